#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class InteractiveObject;
class Sprite;
}  // namespace platform

namespace ria {

// Pop-up windows on the 960 by 640 stage: a window goes into a container
// over an optional modal mask with an entrance animation and leaves with an
// exit animation; each container keeps a stack of its masks; an object can
// be raised with its ancestors to the top of the drawing order; an
// interactive object can be greyed out and cut off from taps.
//
// Every table here holds its display objects weakly: an entry never keeps
// an object alive, and an entry whose object is gone is dropped.
// A width or height of 0 always stands for the measured size: the
// container's for an area or a mask, the window's own for a window.
class WindowManager {
 public:
  // Takes (window, width, height).
  using AnimateHandler = std::function<void(platform::DisplayObject*, double, double)>;

  // Where popWindowToStage puts windows, and the area size it uses.
  static void setDefaultParent(platform::DisplayObjectContainer* container);
  static platform::DisplayObjectContainer* defaultParent();
  static inline double defaultWindowWidth = 0;
  static inline double defaultWindowHeight = 0;
  // The animations used when a call names none (at start the ones of
  // AnimateManager); an empty handler restores those.
  static void setDefaultShowAnimateHandler(AnimateHandler handler);
  static void setDefaultHideAnimateHandler(AnimateHandler handler);

  // popWindow into the default parent with the default area size. Throws
  // ArgumentError when no default parent is set.
  static void popWindowToStage(platform::DisplayObject* window, bool modal = true, bool animate = true,
                               double windowWidth = 0, double windowHeight = 0, AnimateHandler show = nullptr);

  // A window that has a parent (any container) is moved into the container
  // unless it is already a child of it; a window without a parent cannot be
  // taken and is left alone (the overload below takes a new one).
  static void popWindow(platform::DisplayObject* window, platform::DisplayObjectContainer* container, bool modal = true,
                        bool animate = true, double areaWidth = 0, double areaHeight = 0, double windowWidth = 0,
                        double windowHeight = 0, AnimateHandler show = nullptr);
  // Adds a new window to the container, then pops it as above.
  static platform::DisplayObject* popWindow(std::unique_ptr<platform::DisplayObject> window,
                                            platform::DisplayObjectContainer* container, bool modal = true,
                                            bool animate = true, double areaWidth = 0, double areaHeight = 0,
                                            double windowWidth = 0, double windowHeight = 0,
                                            AnimateHandler show = nullptr);

  // Hides a popped window (and removes its mask); it stays in its container.
  static void closeWindow(platform::DisplayObject* window, bool animate = true, AnimateHandler hide = nullptr);

  // A filled rectangle on top of the container that catches the taps landing
  // on it, pushed on the container's stack. The container owns it.
  static platform::Sprite* addMask(platform::DisplayObjectContainer* container, double width = 0, double height = 0,
                                   uint32_t color = 0, double alpha = 0.1);
  static void removeLastMask(platform::DisplayObjectContainer* container, bool all = false);
  static void removeMaskByObj(platform::DisplayObject* mask);

  // Moves the object to the top of its parent, then the parent to the top
  // of its own parent, and so on, until the stop object (or the root).
  static void setFront(platform::DisplayObject* obj, const platform::DisplayObject* stopAt = nullptr);

  // Greys the object out and stops it (and, for a container, its children)
  // taking taps; enabling restores what it had. Not counted.
  static void disableDisplayObject(platform::InteractiveObject* obj, bool disable = true);

  // What the tables hold now, for tests and diagnostics.
  static bool isPopped(const platform::DisplayObject* window);
  static bool isDisabled(const platform::InteractiveObject* obj);
  static int maskCount(const platform::DisplayObjectContainer* container);

  // Forgets every table entry and setting. Only tests call this.
  static void resetForTests();
};

}  // namespace ria
