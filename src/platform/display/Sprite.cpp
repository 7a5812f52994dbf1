#include "platform/display/Sprite.h"

#include "platform/display/RenderContext.h"

namespace platform {

void Sprite::renderContent(RenderContext& ctx) { graphics_.render(ctx.cr, ctx.colour); }
void Shape::renderContent(RenderContext& ctx) { graphics_.render(ctx.cr, ctx.colour); }

}  // namespace platform
