/*
 * Registers mouse listeners on the stage, passes their events on as MouseEvents and keeps each
 * listener's id for its removal. Press and release share one weak stage reference while moves have
 * their own, so a drag can start and stop tracking without touching the other two. Both
 * registering methods first remove what they registered before.
 */
#include "card/util/slide/StageInput.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace card::util {

namespace {
platform::Listener asMouse(StageInput::Handler handler) {
  return [handler = std::move(handler)](platform::Event& e) {
    if (auto* m = e.as<platform::MouseEvent>()) handler(*m);
  };
}
}  // namespace

platform::Rectangle viewOnStage(const platform::DisplayObject& list, double width, double height) {
  platform::Point origin{list.x(), list.y()};
  if (list.parent()) origin = list.parent()->localToGlobal(origin);
  return {origin.x, origin.y, width, height};
}

void StageInput::attach(platform::Stage* stage, Handler press, Handler release) {
  detach();
  // The old listeners are already gone here, so attaching to a null stage works as a detach.
  if (!stage) return;
  stage_ = stage;
  pressId_ = stage->addEventListener(platform::MouseEvent::MOUSE_DOWN, asMouse(std::move(press)));
  releaseId_ = stage->addEventListener(platform::MouseEvent::MOUSE_UP, asMouse(std::move(release)));
}

void StageInput::detach() {
  stopMoves();
  if (auto* s = stage_.get()) {
    s->removeEventListener(pressId_);
    s->removeEventListener(releaseId_);
  }
  stage_.reset();
  pressId_ = releaseId_ = 0;
}

void StageInput::trackMoves(platform::Stage* stage, Handler move) {
  stopMoves();
  if (!stage) return;
  moveStage_ = stage;
  moveId_ = stage->addEventListener(platform::MouseEvent::MOUSE_MOVE, asMouse(std::move(move)));
}

void StageInput::stopMoves() {
  if (auto* s = moveStage_.get()) s->removeEventListener(moveId_);
  moveStage_.reset();
  moveId_ = 0;
}

}  // namespace card::util
