/*
 * Draws the vector content of both types through the cached renderer, passing the context's
 * transform and colour.
 */
#include "platform/display/Sprite.h"

#include "platform/display/RenderContext.h"

namespace platform {

void Sprite::renderContent(RenderContext& ctx) { graphics_.renderCached(ctx.cr, ctx.world, ctx.colour); }
void Shape::renderContent(RenderContext& ctx) { graphics_.renderCached(ctx.cr, ctx.world, ctx.colour); }

}  // namespace platform
