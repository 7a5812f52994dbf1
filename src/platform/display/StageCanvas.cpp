/*
 * Creates and frees the Cairo surface behind a canvas; sides below one pixel become one, and the
 * canvas is its only owner.
 */
#include "platform/display/StageCanvas.h"

#include <cairo.h>

#include <algorithm>

namespace platform {

StageCanvas::StageCanvas(int width, int height, bool opaque)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
  surface_ = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width_, height_);
}

StageCanvas::~StageCanvas() { cairo_surface_destroy(surface_); }

}  // namespace platform
