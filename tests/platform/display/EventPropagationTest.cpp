/*
 * Checks how events travel through nested sprites and how pointer input picks its target. Custom
 * "ping" events are dispatched straight at a sprite to test the phases and the two ways of
 * stopping, while mouse events come from taps or from moves, presses and releases on the stage,
 * which finds the target by position. Listeners append to a log or a counter in the test body, so
 * the expected values prove order as well as delivery.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "support/Harness.h"

using namespace platform;

namespace {
// Three levels on the stage: outer > middle > inner, each a 100x100 square at the origin.
struct Tree {
  // Plain pointers into the tree the stage owns; each is valid only until its sprite is removed
  // and destroyed.
  Sprite* outer;
  Sprite* middle;
  Sprite* inner;
  explicit Tree(Stage& stage) {
    outer = stage.addNew<Sprite>();
    outer->setName("outer");
    middle = outer->addNew<Sprite>();
    middle->setName("middle");
    inner = middle->addNew<Sprite>();
    inner->setName("inner");
    // The squares coincide, so a tap inside them hits all three and the choice of target depends
    // on nesting and mouse settings alone.
    for (Sprite* s : {outer, middle, inner}) {
      s->graphics().beginFill(0x808080);
      s->graphics().drawRect(0, 0, 100, 100);
    }
  }
};

std::string phaseName(EventPhase p) {
  switch (p) {
    case EventPhase::Capturing: return "capture";
    case EventPhase::AtTarget: return "target";
    case EventPhase::Bubbling: return "bubble";
    default: return "none";
  }
}
}  // namespace

class EventPropagation : public testsupport::VirtualTest {};

TEST_F(EventPropagation, CaptureTargetBubbleAcrossThreeLevels) {
  Tree t(stage());
  std::vector<std::string> log;
  for (Sprite* s : {t.outer, t.middle, t.inner}) {
    std::string n = s->name();
    // Registered for the capture phase. Each sprite gets both kinds of listener, yet the target
    // logs just once: its capture listener is not called there.
    s->addEventListener("ping", [&log, n](Event& e) { log.push_back(n + ":" + phaseName(e.eventPhase())); }, true);
    s->addEventListener("ping", [&log, n](Event& e) { log.push_back(n + ":" + phaseName(e.eventPhase())); });
  }
  // The second argument makes the event bubble. It is a named object so that its target can be
  // read after dispatch.
  Event e("ping", true);
  t.inner->dispatchEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"outer:capture", "middle:capture", "inner:target", "middle:bubble",
                                           "outer:bubble"}));
  EXPECT_EQ(e.target(), t.inner);

  // A non-bubbling event stops at the target after the capture phase.
  log.clear();
  Event quiet("ping", false);
  t.inner->dispatchEvent(quiet);
  EXPECT_EQ(log, (std::vector<std::string>{"outer:capture", "middle:capture", "inner:target"}));
}

TEST_F(EventPropagation, StopPropagationFinishesTheCurrentNodeStopImmediateDoesNot) {
  Tree t(stage());
  std::vector<std::string> log;
  t.middle->addEventListener("ping", [&](Event& e) {
    log.push_back("middle1");
    e.stopPropagation();
  });
  t.middle->addEventListener("ping", [&](Event&) { log.push_back("middle2"); });
  t.outer->addEventListener("ping", [&](Event&) { log.push_back("outer"); });
  t.inner->dispatchEvent(Event("ping", true));
  EXPECT_EQ(log, (std::vector<std::string>{"middle1", "middle2"}));

  log.clear();
  // Clears only the middle sprite. The listener on the outer one stays, so the second half also
  // proves that the immediate stop keeps the event from the ancestors.
  t.middle->removeAllEventListeners();
  t.middle->addEventListener("ping", [&](Event& e) {
    log.push_back("middle1");
    e.stopImmediatePropagation();
  });
  t.middle->addEventListener("ping", [&](Event&) { log.push_back("middle2"); });
  t.inner->dispatchEvent(Event("ping", true));
  EXPECT_EQ(log, (std::vector<std::string>{"middle1"}));
}

TEST_F(EventPropagation, TapPassesThroughObjectsThatTakeNoMouse) {
  auto* below = stage().addNew<Sprite>();
  below->setName("below");
  below->graphics().beginFill(0xff0000);
  below->graphics().drawRect(0, 0, 200, 200);
  // Added later and of equal size, so it lies over the first sprite and takes the tap until its
  // mouse input is turned off.
  auto* cover = stage().addNew<Sprite>();
  cover->setName("cover");
  cover->graphics().beginFill(0x00ff00);
  cover->graphics().drawRect(0, 0, 200, 200);

  int belowClicks = 0, coverClicks = 0;
  below->addEventListener(MouseEvent::CLICK, [&](Event&) { ++belowClicks; });
  cover->addEventListener(MouseEvent::CLICK, [&](Event&) { ++coverClicks; });

  h.tap(50, 50);
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(belowClicks, 0);

  cover->setMouseEnabled(false);
  h.tap(50, 50);
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(belowClicks, 1);
  EXPECT_EQ(stage().hitTarget(50, 50), below);
  // Outside everything the stage itself is the target.
  EXPECT_EQ(stage().hitTarget(500, 500), &stage());
}

TEST_F(EventPropagation, WithoutMouseChildrenTheContainerIsTheTarget) {
  Tree t(stage());
  InteractiveObject* target = nullptr;
  t.outer->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
    // The casts are unchecked; they hold because what is pressed under the outer sprite is a
    // Sprite.
    target = static_cast<InteractiveObject*>(static_cast<DisplayObject*>(e.target()));
  });
  h.tap(10, 10);
  EXPECT_EQ(target, t.inner);
  // The inner sprite can no longer be a target, so a press on the same spot now goes to the middle
  // one.
  t.middle->setMouseChildren(false);
  h.tap(10, 10);
  EXPECT_EQ(target, t.middle);
}

TEST_F(EventPropagation, ClickNeedsPressAndReleaseOnTheSameObjectAndRollsFollowThePointer) {
  auto* a = stage().addNew<Sprite>();
  a->graphics().beginFill(0);
  a->graphics().drawRect(0, 0, 100, 100);
  auto* b = stage().addNew<Sprite>();
  b->setX(200);
  b->graphics().beginFill(0);
  b->graphics().drawRect(0, 0, 100, 100);
  std::vector<std::string> log;
  for (auto [s, n] : {std::pair<Sprite*, std::string>{a, "a"}, {b, "b"}}) {
    // A plain copy, because C++17 lambdas cannot capture structured bindings.
    std::string name = n;
    for (const char* type : {MouseEvent::CLICK, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
      s->addEventListener(type, [&log, name, type](Event&) { log.push_back(name + ":" + type); });
  }
  stage().mouseMove(50, 50);
  stage().mouseDown(50, 50);
  // Moves from the first square, x 0 to 100, to the second, x 200 to 300, with the button held.
  // The log must show the roll out before the roll over, and no click on either sprite.
  stage().mouseMove(250, 50);
  stage().mouseUp(250, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"a:rollOver", "a:rollOut", "b:rollOver"}));
}

TEST_F(EventPropagation, ObjectRemovingItselfInItsOwnHandlerIsSafe) {
  Tree t(stage());
  int outerHeard = 0;
  t.outer->addEventListener(MouseEvent::CLICK, [&](Event&) { ++outerHeard; });
  t.inner->addEventListener(MouseEvent::CLICK, [&](Event&) {
    // Drops the inner sprite for good while its own click is being delivered.
    auto gone = t.middle->removeChild(t.inner);
    gone.reset();
  });
  h.tap(10, 10);
  EXPECT_EQ(t.middle->numChildren(), 0);
  // The event still reaches the ancestors on its path.
  EXPECT_EQ(outerHeard, 1);
}
