/*
 * Runs a tutorial step by step: guide() clears the last step, calls the subclass's run(), reports
 * the step and counts on. run() opens a line, a banner or a pointer; the end events of the overlay
 * and the banner call guide() again, while a pointer step needs that call from elsewhere. The
 * banner and the pointer clips belong either to the display list or to parked_, and stepChildren_
 * records which of them clearStep() must take back.
 */
#include "card/view/guide/FeatureGuideView.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/guide/GuidePointer.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/guide/GuideMessage.h"
#include "card/view/guide/GuideSprite.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace card::guide {

namespace {

// The first visible object of that name under the container, depth first,
// through visible containers only.
platform::DisplayObject* visibleByName(const platform::DisplayObjectContainer& in, const std::string& name) {
  // A child's subtree is searched before its next sibling, so a match deep under child 0 wins over
  // child 1 itself.
  for (int i = 0; i < in.numChildren(); ++i) {
    platform::DisplayObject* c = in.getChildAt(i);
    if (!c->visible()) continue;
    if (c->name() == name) return c;
    if (auto* cc = dynamic_cast<platform::DisplayObjectContainer*>(c))
      if (platform::DisplayObject* f = visibleByName(*cc, name)) return f;
  }
  return nullptr;
}

// Exact comparison is enough: a target that has not moved gives the same numbers on the next
// frame, and any difference only places the pointer again.
bool same(const platform::Rectangle& a, const platform::Rectangle& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

FeatureGuideView::FeatureGuideView(const std::string& name, int firstStep) : _step(firstStep), firstStep_(firstStep) {
  setName(name);
  overlay_ = GuideSprite::make();
  overlay_->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this](platform::Event&) {
    // Parked before the next step runs, as that step may open the same overlay again.
    if (GuideSprite* o = overlay_.get()) o->park();
    if (!resetting_) guide(_step);
  });
  auto banner = std::make_unique<GuideMessage>();
  banner_ = banner.get();
  banner_->addEventListener(util::SlideEvent::SLIDE_OVER, [this](platform::Event&) {
    // Only while it is this step's banner: one taken away before it ran out
    // moves nothing on.
    if (GuideMessage* b = banner_.get(); b && b->parent() == this) guide(_step);
  });
  // parked_ owns the banner until showBanner() first puts it up; banner_ is only a weak reference.
  parked_[banner.get()] = std::move(banner);
  for (const char* type : {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_UP})
    addEventListener(type, [this](platform::Event& e) {
      if (listening_) e.stopPropagation();
    });
  addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { follow(); });
}

FeatureGuideView::~FeatureGuideView() {
  if (GuideSprite* o = overlay_.get()) o->dispose();
}

void FeatureGuideView::setUserInfo(const platform::Json& record) {
  record_ = record;
  sex_ = platform::toInt32(platform::member(record, "Sex"));
}

std::string FeatureGuideView::text(const std::string& key) { return config::LanConfig::get(key); }

// playerLine("1", "0_0", key) gives "1$0_0$player_name$<text>"; the word player_name goes out as
// it is, and no name is filled in here.
std::string FeatureGuideView::playerLine(const std::string& side, const std::string& icon, const std::string& key) {
  return side + "$" + icon + "$player_name$" + text(key);
}

std::string FeatureGuideView::characterLine(const std::string& side, const std::string& icon,
                                            const std::string& speakerKey, const std::string& key) {
  return side + "$" + icon + "$" + text(speakerKey) + "$" + text(key);
}

// Does nothing for a null child or one that is not on this view, so clearStep() can pass
// references that have expired or clips already parked.
void FeatureGuideView::park(platform::DisplayObject* child) {
  if (!child || child->parent() != this) return;
  parked_[child] = removeChild(child);
}

void FeatureGuideView::showKept(platform::DisplayObject* child) {
  if (!child) return;
  auto it = parked_.find(child);
  if (it != parked_.end()) {
    // The owner is moved out and its entry erased before addChild(), so parked_ keeps no empty
    // pointer under this key.
    std::unique_ptr<platform::DisplayObject> owned = std::move(it->second);
    parked_.erase(it);
    addChild(std::move(owned));
  } else {
    addChild(child);
  }
  stepChildren_.emplace_back(child);
}

// Dropping target_ stops follow(), and dropping placed_ makes sure the next pointer is placed even
// when its rectangle equals the last one.
void FeatureGuideView::clearStep() {
  for (auto& ref : stepChildren_) park(ref.get());
  stepChildren_.clear();
  pointer_.reset();
  target_ = nullptr;
  placed_.reset();
}

// With _step at 5, guide(3) only clears the screen, while guide(5) runs step 5, reports 5 and
// leaves 6. The counter moves after run(), so an end event that comes later asks for the following
// step.
void FeatureGuideView::guide(int n) {
  clearStep();
  if (n != _step) return;
  run(n);
  callMethod("saveStep", _step);
  ++_step;
}

void FeatureGuideView::line(const std::string& content, bool onStage) {
  GuideSprite* o = overlay_.get();
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  if (!o || !main) return;
  platform::DisplayObjectContainer* container = main;
  // The stage is used only when the main clip is on one; otherwise the line opens on the main clip
  // after all.
  if (onStage && main->stage()) container = main->stage();
  o->setClickArea(0, 0, nullptr, content, 24, std::nullopt, false, true);
  o->currentGuildStep = 0;
  o->openGuide(container);
}

void FeatureGuideView::showBanner(std::deque<std::any> items, std::deque<platform::Json> texts,
                                  std::deque<int> types) {
  GuideMessage* b = banner_.get();
  if (!b) return;
  // Put on the view before the messages are set, because the SLIDE_OVER handler ignores a banner
  // whose parent is not this view.
  showKept(b);
  b->setMsg(std::move(items), std::move(texts), std::move(types));
}

void FeatureGuideView::point(const std::string& clipName, Target target) {
  res::GuidePointer* clip = clips_[clipName].get();
  if (!clip) {
    auto made = std::make_unique<res::GuidePointer>(clipName);
    clip = made.get();
    clips_[clipName] = clip;
    // A new clip goes through parked_ first, so showKept() finds it there just like one used
    // before.
    parked_[clip] = std::move(made);
  }
  showKept(clip);
  pointer_ = clip;
  target_ = std::move(target);
  placed_.reset();
  // Hidden until follow() finds the target; the direct call below saves waiting for the next
  // frame.
  clip->setVisible(false);
  follow();
}

void FeatureGuideView::follow() {
  res::GuidePointer* clip = pointer_.get();
  if (!clip || !target_) return;
  std::optional<platform::Rectangle> at = target_();
  if (!at) {
    clip->setVisible(false);
    // Forgetting the place makes the pointer frame the control afresh when it comes back, even at
    // the same spot.
    placed_.reset();
    return;
  }
  // Into this view's coordinates, where the clip lies.
  const platform::Point topLeft = globalToLocal({at->x, at->y});
  // Both corners are converted, not just the position, so the size follows the view's scale: in a
  // view at 0, 0 scaled by 2, a stage span from 100 to 140 becomes 50 to 70, width 20.
  const platform::Point bottomRight = globalToLocal({at->x + at->width, at->y + at->height});
  const platform::Rectangle local{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  clip->setVisible(true);
  if (placed_ && same(*placed_, local)) return;
  placed_ = local;
  clip->pointAt(local);
}

// When run() calls this, as CardGuideView does at step 18, "over" is sent before guide() reports
// that step.
void FeatureGuideView::finish() {
  listen(false);
  callMethod("over");
}

std::optional<platform::Rectangle> FeatureGuideView::boundsOf(const platform::DisplayObject* from,
                                                              const std::vector<std::string>& path) {
  const platform::Stage* stage = from ? from->stage() : nullptr;
  if (!stage || path.empty()) return std::nullopt;
  const platform::DisplayObjectContainer* in = stage;
  platform::DisplayObject* found = nullptr;
  for (const std::string& name : path) {
    // The previous name matched something that is not a container, so nothing can lie below it.
    if (!in) return std::nullopt;
    found = visibleByName(*in, name);
    if (!found) return std::nullopt;
    in = dynamic_cast<const platform::DisplayObjectContainer*>(found);
  }
  const platform::Rectangle b = found->getBounds(stage);
  if (b.width <= 0 || b.height <= 0) return std::nullopt;
  return b;
}

// The path is searched again on each call, so a control that its screen has rebuilt is found anew.
FeatureGuideView::Target FeatureGuideView::byPath(std::vector<std::string> path) const {
  return [this, path = std::move(path)] { return boundsOf(this, path); };
}

FeatureGuideView::Target FeatureGuideView::slideCard(std::vector<std::string> path, int index) const {
  return [this, path = std::move(path), index]() -> std::optional<platform::Rectangle> {
    const platform::Stage* stage = this->stage();
    // boundsOf() checks that the carousel is visible and has a size but returns only a rectangle,
    // so the path is walked again for the object.
    if (!stage || !boundsOf(this, path)) return std::nullopt;
    const platform::DisplayObjectContainer* in = stage;
    platform::DisplayObject* found = nullptr;
    for (const std::string& name : path) {
      found = in ? visibleByName(*in, name) : nullptr;
      in = dynamic_cast<const platform::DisplayObjectContainer*>(found);
    }
    auto* slide = dynamic_cast<util::CardEditSlide*>(found);
    if (!slide) return std::nullopt;
    platform::DisplayObject* card = nullptr;
    if (index < 0)
      card = slide->getCurrentCard();
    else if (static_cast<size_t>(index) < slide->currentCards.size())
      card = slide->currentCards[static_cast<size_t>(index)].view;
    // An index past the end leaves card null, so index 2 in a row of two gives no target and the
    // pointer waits.
    if (!card || !card->visible()) return std::nullopt;
    const platform::Rectangle b = card->getBounds(stage);
    if (b.width <= 0 || b.height <= 0) return std::nullopt;
    return b;
  };
}

void FeatureGuideView::reset() {
  // While this is set, a GUIDE_STEP_OVER raised by closing the line does not start the next step.
  resetting_ = true;
  clearStep();
  if (GuideSprite* o = overlay_.get()) {
    if (o->isOpen()) o->closeGuide();
    o->park();
  }
  resetting_ = false;
  listening_ = false;
  _step = firstStep_;
}

void FeatureGuideView::dispose() {
  clearStep();
  if (GuideSprite* o = overlay_.get()) o->dispose();
  // Emptied so that the destructor does not dispose of the overlay a second time.
  overlay_.reset();
}

}  // namespace card::guide
