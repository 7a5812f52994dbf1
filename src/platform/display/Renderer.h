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
  // nullptr: the current clip. cull, in the stage's space, skips every object
  // (obj included) whose drawn area as the stage's last walk found it lies
  // outside: only for the stage's own children, right after that walk.
  static void render(cairo_t* cr, DisplayObject& obj, const Matrix& parentToDevice, const ColorTransform& parentColour,
                     const Rectangle* frame = nullptr, const Rectangle* cull = nullptr);
  // As render, but obj's own position, scale, rotation, colour and visibility
  // are ignored: rootToDevice maps obj's local space (BitmapData.draw).
  static void renderRoot(cairo_t* cr, DisplayObject& obj, const Matrix& rootToDevice, const ColorTransform& colour);
};

}  // namespace platform
