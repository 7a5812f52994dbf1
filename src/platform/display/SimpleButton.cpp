/*
 * Shows one of several owned pictures according to the pointer. Mouse events go through setState,
 * which invalidates on a real change; drawing and bounds then both ask currentState, so they agree
 * on the picture. Hit testing uses its own picture and does not depend on the state.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/RenderContext.h"
#include "platform/display/Renderer.h"
#include "platform/events/MouseEvent.h"

namespace platform {

SimpleButton::SimpleButton(std::unique_ptr<DisplayObject> up, std::unique_ptr<DisplayObject> over,
                           std::unique_ptr<DisplayObject> down, std::unique_ptr<DisplayObject> hit)
    : up_(std::move(up)), over_(std::move(over)), down_(std::move(down)), hit_(std::move(hit)) {
  // ROLL_OUT leaves pressed_ alone, so a pointer that returns before MOUSE_UP shows Down again.
  addEventListener(MouseEvent::ROLL_OVER, [this](Event&) { setState(pressed_ ? State::Down : State::Over); });
  addEventListener(MouseEvent::ROLL_OUT, [this](Event&) { setState(State::Up); });
  addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) {
    pressed_ = true;
    setState(State::Down);
  });
  addEventListener(MouseEvent::MOUSE_UP, [this](Event&) {
    pressed_ = false;
    setState(State::Over);
  });
}

SimpleButton::~SimpleButton() = default;

void SimpleButton::setUpState(std::unique_ptr<DisplayObject> s) {
  up_ = std::move(s);
  invalidate();
}
void SimpleButton::setOverState(std::unique_ptr<DisplayObject> s) {
  over_ = std::move(s);
  invalidate();
}
void SimpleButton::setDownState(std::unique_ptr<DisplayObject> s) {
  down_ = std::move(s);
  invalidate();
}
void SimpleButton::setHitTestState(std::unique_ptr<DisplayObject> s) {
  hit_ = std::move(s);
  invalidate();
}

void SimpleButton::setEnabled(bool v) {
  enabled_ = v;
  if (!v) setState(State::Up);
}

// While disabled, each request becomes Up, so mouse events cannot change the picture.
void SimpleButton::setState(State s) {
  if (!enabled_) s = State::Up;
  if (s == state_) return;
  state_ = s;
  invalidate();
}

// Falls back from down to over to up: with no down picture, a pressed button shows over. Null only
// if up is missing too.
DisplayObject* SimpleButton::currentState() const {
  DisplayObject* d = nullptr;
  if (state_ == State::Down) d = down_ ? down_.get() : over_.get();
  if (state_ == State::Over) d = over_.get();
  return d ? d : up_.get();
}

void SimpleButton::renderContent(RenderContext& ctx) {
  if (DisplayObject* s = currentState()) Renderer::render(ctx.cr, *s, ctx.world, ctx.colour, ctx.frame);
}

Rectangle SimpleButton::contentBounds() const {
  DisplayObject* s = currentState();
  if (!s) return {};
  return s->matrix().transformRect(s->localBounds());
}

// The point is taken into the picture's own space: with the picture moved to x = 10, a local x of
// 15 is tested as 5.
bool SimpleButton::hitTestLocal(const Point& local) const {
  DisplayObject* h = hit_ ? hit_.get() : up_.get();
  if (!h) return false;
  return h->hitTestLocal(h->matrix().inverted().apply(local));
}

}  // namespace platform
