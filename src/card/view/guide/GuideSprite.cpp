/*
 * Runs a tutorial as numbered steps on a transparent full-screen sprite that takes the player's
 * taps. make() parks a new overlay off the display, setClickArea() fills the step slots, and
 * openGuide() moves the overlay and its dialogue panel into a container, where update() draws the
 * slot at currentGuildStep. tapped() then feeds the panel, clicks the target, advances or closes.
 * The panel changes owner: panelHeld_ has it while off the display, the container afterwards, and
 * panel_ follows it weakly in both. dispose() sets isGuideOver, after which adding steps, opening,
 * tapping and parking do nothing.
 */
#include "card/view/guide/GuideSprite.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/res/guide/GuideClips.h"
#include "card/util/ExtraTools.h"
#include "card/view/story/DialogPanel.h"
#include "platform/app/Runtime.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::guide {

namespace {

// Overlays wait here while they are on no display.
platform::Sprite* parking() {
  static platform::Sprite idle;
  return &idle;
}

// Ownership turns from unique to shared so that the runtime can drop the object later; without a
// runtime it is destroyed before this returns.
void releaseFromParent(platform::DisplayObject* o) {
  if (!o || !o->parent()) return;
  std::unique_ptr<platform::DisplayObject> owned = o->parent()->removeChild(o);
  // The call may come from one of the object's own handlers.
  if (auto* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
}

void setPaused(bool paused) { fight::FightController::getInstance().isPause = paused; }

}  // namespace

// The parking sprite owns the new overlay, so the pointer returned is not the caller's to delete.
GuideSprite* GuideSprite::make() { return parking()->addChild(std::make_unique<GuideSprite>()); }

GuideSprite::GuideSprite() {
  setName("GuideSprite");
  // Transparent, and hit everywhere on the screen.
  graphics().beginFill(0x000000, 0);
  graphics().drawRect(0, 0, kWidth, kHeight);
  graphics().endFill();
  firstBox_ = adopt(res::GuideClips::guildInfo());
  // The standard box shows until the first step does.
  firstBox_->setVisible(true);
  shownBox_ = firstBox_;
  panelHeld_ = std::make_unique<story::DialogPanel>();
  panelHeld_->setVisible(false);
  // The panel is added above the overlay, so it must let taps through for tapped() to see them.
  panelHeld_->setMouseEnabled(false);
  panelHeld_->setMouseChildren(false);
  panel_ = panelHeld_.get();
  addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
    if (story::DialogPanel* p = panel_.get(); p && !isGuideOver) p->update();
  });
}

GuideSprite::~GuideSprite() {
  // A panel still held is freed with its member; one handed to a container has to be disposed
  // through the weak reference.
  if (panelHeld_) return;
  if (story::DialogPanel* p = panel_.get()) p->dispose();
}

// Parts start hidden until update() picks them, and take no mouse input, so a tap on a box or
// finger still counts as a tap on the overlay. A null part gives null.
platform::DisplayObject* GuideSprite::adopt(std::unique_ptr<platform::DisplayObject> part) {
  if (!part) return nullptr;
  part->setVisible(false);
  if (auto* i = dynamic_cast<platform::InteractiveObject*>(part.get())) i->setMouseEnabled(false);
  if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(part.get())) c->setMouseChildren(false);
  return addChild(std::move(part));
}

void GuideSprite::setClickArea(int step, int type, platform::DisplayObject* showObj, const std::string& text,
                               int fontSize, std::optional<platform::Point> infoPos, bool isClickContinue,
                               bool isDialogStep, std::unique_ptr<platform::DisplayObject> guideUI,
                               std::unique_ptr<platform::DisplayObject> fingerUI, double fingerX, double fingerY) {
  if (step < 0 || step > 1000 || isGuideOver) return;
  // Slots grow to fit the number: step 5 on an empty list makes six slots, 0 to 4 empty, and
  // lastStep() becomes 5.
  if (guildContainer.size() <= static_cast<size_t>(step)) guildContainer.resize(static_cast<size_t>(step) + 1);
  std::optional<Step>& slot = guildContainer[static_cast<size_t>(step)];
  if (slot) {
    // The replaced step's own parts go; the box shown first is kept.
    for (platform::DisplayObject* part : {slot->guideUI.get(), slot->fingerUI.get()})
      if (part && part->parent() == this && part != firstBox_.get()) releaseFromParent(part);
  }
  Step s;
  s.type = type;
  s.showObj = showObj;
  // Kept apart from showObj, which may empty by itself: a step whose target is gone must not be
  // taken for a plain box step.
  s.hasTarget = showObj != nullptr;
  s.showText = text;
  s.fontSize = fontSize;
  s.infoPos = infoPos;
  s.isClickContinue = isClickContinue;
  s.isDialog = isDialogStep;
  s.guideUI = adopt(guideUI ? std::move(guideUI) : res::GuideClips::guildInfo());
  s.fingerUI = adopt(fingerUI ? std::move(fingerUI) : res::GuideClips::fingerDown());
  s.fingerX = fingerX;
  s.fingerY = fingerY;
  slot = std::move(s);
}

void GuideSprite::openGuide(platform::DisplayObjectContainer* container) {
  if (isGuideOver) return;
  if (!container) container = dialog::DialogController::mainClip();
  if (!container) return;
  setVisible(true);
  container->addChild(this);
  // The first opening hands the panel to the container, which empties panelHeld_; a reopening
  // without park() only moves the panel that is already out.
  if (panelHeld_)
    container->addChild(std::move(panelHeld_));
  else if (story::DialogPanel* p = panel_.get())
    container->addChild(p);
  update();
  taking_ = true;
  // Added once for the overlay's life, since a second handler would treat each tap twice after a
  // reopening.
  if (!listening_) {
    listening_ = true;
    addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { tapped(e); });
  }
  setPaused(true);
}

void GuideSprite::hideContent() {
  if (auto* b = shownBox_.get()) b->setVisible(false);
  if (auto* f = shownFinger_.get()) f->setVisible(false);
  if (story::DialogPanel* p = panel_.get()) p->setVisible(false);
}

void GuideSprite::closeGuide() {
  hideContent();
  taking_ = false;
  setPaused(false);
  // Sent last, when the state is already closed, because a handler may dispose the overlay.
  platform::Event over(GUIDE_STEP_OVER, true);
  dispatchEvent(over);
}

// Cuts at the first three bars only: "2$1_1$Ann$a$b" gives "2", "1_1", "Ann" and "a$b", while "hi"
// gives "hi" and three empty strings. The result has four entries for every input, so update() can
// index it unchecked.
std::vector<std::string> GuideSprite::splitLine(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t bar = line.find('$', start);
    if (bar == std::string::npos) {
      out.push_back(start <= line.size() ? line.substr(start) : std::string());
      // One past the end marks the line as used up; later rounds find no bar and add empty strings
      // instead of calling substr() out of range.
      start = line.size() + 1;
      continue;
    }
    out.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
  out.push_back(start <= line.size() ? line.substr(start) : std::string());
  return out;
}

void GuideSprite::update() {
  // An empty slot or a number out of range shows nothing, but the overlay stays open.
  if (currentGuildStep < 0 || currentGuildStep > lastStep() || !guildContainer[static_cast<size_t>(currentGuildStep)]) {
    hideContent();
    return;
  }
  Step& s = *guildContainer[static_cast<size_t>(currentGuildStep)];
  isDialog = s.isDialog;
  // The step's box and finger replace the ones shown, the finger on top.
  if (shownBox_.get() != s.guideUI.get() && shownBox_) shownBox_->setVisible(false);
  if (shownFinger_.get() != s.fingerUI.get() && shownFinger_) shownFinger_->setVisible(false);
  shownBox_ = s.guideUI.get();
  shownFinger_ = s.fingerUI.get();
  if (auto* b = shownBox_.get()) setChildIndex(b, numChildren() - 1);
  if (auto* f = shownFinger_.get()) setChildIndex(f, numChildren() - 1);
  story::DialogPanel* panel = panel_.get();

  if (s.isDialog) {
    // Box, finger and panel all go first; only the panel comes back, once its new line is loaded.
    hideContent();
    const std::vector<std::string> f = splitLine(s.showText);
    if (panel) {
      platform::Json entry{{"Orientations", f[0]}, {"Icon", f[1]}, {"NPC", f[2]}, {"Dialogue", "<b>" + f[3] + "</b>"}};
      panel->setDialogs(platform::Json::array({entry}), nullptr);
      panel->setVisible(true);
      panel->guideRun();
    }
    return;
  }
  if (panel) panel->setVisible(false);
  showBox(s);
  platform::DisplayObject* target = s.showObj.get();
  if (s.hasTarget && target) {
    placeFinger(s, *target);
  } else if (auto* finger = shownFinger_.get()) {
    finger->setVisible(false);
  }
}

void GuideSprite::showBox(Step& s) {
  platform::DisplayObject* box = shownBox_.get();
  if (!box) return;
  // Hidden unless a branch below shows it: a step with neither text nor position has no box.
  box->setVisible(false);
  auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(box);
  if (clip && clip->name() == "mc_GuildInfo" && !s.showText.empty()) {
    auto* field = dynamic_cast<platform::TextField*>(clip->getChildByName("txt_guildInfo"));
    platform::DisplayObject* bg = clip->getChildByName("mc_bg1");
    if (field) {
      // The field gets a fixed height for laying out the text, then shrinks to the measured text
      // and is centred. With a background 200 high and text 60 high, the field becomes 64 high at
      // y 70.
      field->setHeight(145);
      util::ExtraTools::setTextField(field, s.showText, config::LanConfig::FONT_MB);
    }
    if (s.infoPos) box->setPosition(s.infoPos->x, s.infoPos->y);
    box->setVisible(true);
    if (field) {
      const double textHeight = field->textHeight();
      field->setHeight(textHeight + 4);
      field->setY(std::floor(((bg ? bg->height() : res::GuideClips::kInfoHeight) - textHeight) / 2));
    }
  } else if (s.infoPos && !s.showText.empty()) {
    if (clip)
      util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(clip->getChildByName("txt_info")), s.showText,
                                     config::LanConfig::FONT_MB);
    box->setPosition(s.infoPos->x, s.infoPos->y);
    box->setVisible(true);
  } else if (s.infoPos) {
    box->setPosition(s.infoPos->x, s.infoPos->y);
    box->setVisible(true);
  }
}

void GuideSprite::placeFinger(Step& s, platform::DisplayObject& target) {
  platform::DisplayObject* finger = shownFinger_.get();
  if (!finger) return;
  auto* clip = dynamic_cast<platform::MovieClip*>(finger);
  // Back to the first frame before measuring, so that the finger's size does not depend on where
  // its animation stood.
  if (clip) clip->gotoAndStop(1);
  // Centres the finger on the target in the target's parent's coordinates: a target at x 100, 80
  // wide, with a finger 50 wide gives 100 + 15 = 115.
  platform::Point at{target.x() + std::floor((target.width() - finger->width()) / 2),
                     target.y() + std::floor((target.height() - finger->height()) / 2)};
  // The target may sit in another container, so the point goes through stage coordinates, where
  // the step's finger offsets are added, and then into the overlay's own.
  if (platform::DisplayObjectContainer* p = target.parent()) at = p->localToGlobal(at);
  at.x += s.fingerX;
  at.y += s.fingerY;
  // This finger is lifted by its whole height: a target at y 200, 40 high, with a finger 60 high
  // gives 190 centred, then 130.
  if (finger->name() == "fingerDown") at.y -= finger->height();
  const platform::Point local = globalToLocal(at);
  finger->setPosition(local.x, local.y);
  finger->setVisible(true);
  if (clip) clip->play();
}

bool GuideSprite::hits(const platform::DisplayObject& target, double stageX, double stageY) {
  // A target off the stage cannot be hit. Otherwise, one at (100, 200) sized 80 by 40 accepts x
  // from 100 to 180 and y from 200 to 240.
  if (!target.stage()) return false;
  platform::Point at{target.x(), target.y()};
  if (platform::DisplayObjectContainer* p = target.parent()) at = p->localToGlobal(at);
  return stageX >= at.x && stageX <= at.x + target.width() && stageY >= at.y && stageY <= at.y + target.height();
}

// Called after the target's handlers have run, so it reads whichever step is current by then. On
// the last step the number stays and the same step is drawn again.
void GuideSprite::moveOn() {
  Step& s = *guildContainer[static_cast<size_t>(currentGuildStep)];
  if (!s.isClickContinue) {
    closeGuide();
    return;
  }
  if (currentGuildStep < lastStep()) ++currentGuildStep;
  update();
}

void GuideSprite::tapped(platform::Event& event) {
  if (!taking_ || isGuideOver) return;
  auto* mouse = dynamic_cast<platform::MouseEvent*>(&event);
  if (!mouse) return;
  if (currentGuildStep < 0 || currentGuildStep > lastStep() || !guildContainer[static_cast<size_t>(currentGuildStep)])
    return;
  Step& s = *guildContainer[static_cast<size_t>(currentGuildStep)];
  // The dispatches below run foreign handlers that may destroy this overlay; the weak reference
  // tells whether members can still be touched.
  platform::WeakRef<GuideSprite> self(this);
  if (s.hasTarget) {
    platform::DisplayObject* target = s.showObj.get();
    // A tap beside the target, or after the target has gone, is swallowed and the step stays.
    if (!target || !hits(*target, mouse->stageX, mouse->stageY)) return;
    platform::MouseEvent click(platform::MouseEvent::CLICK, true, mouse->stageX, mouse->stageY);
    target->dispatchEvent(click);
    // The click itself may have closed or disposed the guide; advancing then would redraw a guide
    // that is over.
    if (!self || isGuideOver || !taking_) return;
    moveOn();
    return;
  }
  story::DialogPanel* panel = panel_.get();
  // While the panel has lines and is not paused, the tap belongs to it and the step number does
  // not move.
  if (panel && !panel->dialogArray.empty() && !panel->pause) {
    panel->run();
    return;
  }
  if (!s.isClickContinue) {
    closeGuide();
    return;
  }
  if (currentGuildStep < lastStep()) ++currentGuildStep;
  update();
  // Checks the overlay before its member, then notifies the panel once the next step is already
  // drawn.
  if (!self || !panel_) return;
  platform::Event next(story::DialogPanel::EVENT_NEXT_DIALOG, true);
  panel_->dispatchEvent(next);
}

void GuideSprite::park() {
  if (isGuideOver) return;
  taking_ = false;
  // Takes the panel back from its container into panelHeld_, so the next openGuide() can hand it
  // over again. The cast holds because removeChild() is asked for this very panel.
  if (story::DialogPanel* p = panel_.get(); p && !panelHeld_ && p->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = p->parent()->removeChild(p);
    panelHeld_.reset(static_cast<story::DialogPanel*>(owned.release()));
  }
  parking()->addChild(this);
}

void GuideSprite::dispose() {
  if (isGuideOver) return;
  // Set before anything is released, so a nested dispose() returns at once.
  isGuideOver = true;
  taking_ = false;
  for (auto& slot : guildContainer) {
    if (!slot) continue;
    for (platform::DisplayObject* part : {slot->guideUI.get(), slot->fingerUI.get()})
      if (part && part->parent() == this) releaseFromParent(part);
  }
  guildContainer.clear();
  if (auto* b = firstBox_.get(); b && b->parent() == this) releaseFromParent(b);
  graphics().clear();
  if (panelHeld_) {
    panelHeld_->dispose();
    panelHeld_.reset();
  } else if (story::DialogPanel* p = panel_.get()) {
    p->dispose();
  }
  // With both panel references empty, the destructor has no panel left to dispose.
  panel_.reset();
  // Must stay last: without a runtime this destroys the overlay on the spot.
  releaseFromParent(this);
}

}  // namespace card::guide
