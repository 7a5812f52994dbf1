#pragma once
#include "platform/display/Geom.h"

typedef struct _cairo cairo_t;

namespace platform {

class DisplayObject;

// Walks a display subtree onto a cairo context.
class Renderer {
 public:
  // Draws obj and its children. parentToDevice maps obj's parent space to
  // the context's device space (obj's own transform is applied).
  // frame: the device area a whole frame covers (layers are placed from it);
  // nullptr: the current clip.
  static void render(cairo_t* cr, DisplayObject& obj, const Matrix& parentToDevice, const ColorTransform& parentColour,
                     const Rectangle* frame = nullptr);
  // As render, but obj's own position, scale, rotation, colour and visibility
  // are ignored: rootToDevice maps obj's local space (BitmapData.draw).
  // cull, in obj's local space, skips every object whose drawn area (as the
  // stage's last walk found it) lies outside: only for the stage itself,
  // right after that walk.
  static void renderRoot(cairo_t* cr, DisplayObject& obj, const Matrix& rootToDevice, const ColorTransform& colour,
                         const Rectangle* cull = nullptr, const Rectangle* frame = nullptr);
};

}  // namespace platform
