#pragma once
#include "platform/display/Geom.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// What a display object needs to draw its own content. The cairo matrix is
// the object's world matrix (stage transform and window fit included);
// colour is the concatenated colour transform, alpha included.
struct RenderContext {
  cairo_t* cr = nullptr;
  Matrix world;
  ColorTransform colour;
  // Device pixels per stage unit, for caches that render at device size.
  double deviceScale = 1;
  // The device area of the whole frame being drawn (see Renderer::render).
  const Rectangle* frame = nullptr;
  // Paints an ARGB surface whose pixel (0,0) sits at local (x, y), with
  // the colour transform applied (alpha cheaply, tints per pixel).
  void paintSurface(cairo_surface_t* surface, double x, double y, bool smoothing) const;
};

}  // namespace platform
