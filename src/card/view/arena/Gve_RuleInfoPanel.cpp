/*
 * Shows the boss's rule text with a sideways list of cards whose details can be opened. show opens
 * the panel and creates the list, and only then does setItems have something to fill. A tap on a
 * card opens the shared detail popup and pauses the list, and the popup's SLIDE_STOP event lets it
 * move again. hide closes the panel and lets the arena's own list resume.
 */
#include "card/view/arena/Gve_RuleInfoPanel.h"

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/res/arena/ThiefClips.h"
#include "card/util/BuildCounts.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/arena/ArenaPanel.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/CardIconFrame.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/CardVo.h"
#include "platform/app/Runtime.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::arena {

Gve_RuleInfoPanel::Gve_RuleInfoPanel() {
  setName("Gve_RuleInfoPanel");
  util::BuildCounts::note("Gve_RuleInfoPanel");
  clip_ = addChild(res::ThiefClips::ruleInfoPanel());
  setVisible(false);
}

Gve_RuleInfoPanel::~Gve_RuleInfoPanel() {
  // The detail popup outlives the panel: it must not call back into it.
  if (card::ItemSkillView* popup = popup_.get()) popup->removeListenersOf(this);
}

void Gve_RuleInfoPanel::show(platform::DisplayObjectContainer* container) {
  dispose();
  ArenaPanel::open(*this, container, [this] { hide(); });
  auto list = std::make_unique<util::HorizontalAchSlide>(kListWidth, kListHeight);
  list->setName("ruleCardList");
  // Centres the list across a width of 960: a list 800 wide would start at 80.
  list->setPosition((960 - kListWidth) / 2, kListY);
  list->addEventListener(
      util::SlideEvent::CURRENT_CLICK, [this](platform::Event& e) { cardTapped(e); }, false, 0, this);
  list_ = addChild(std::move(list));
  // The popup is a shared instance, so the listener is registered with this as its owner and can
  // be taken off without touching anyone else's.
  popup_ = &card::ItemSkillView::getInstance();
  popup_->addEventListener(
      util::SlideEvent::SLIDE_STOP,
      [this](platform::Event&) {
        if (list_) list_->setPause(false);
      },
      false, 0, this);
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_rule")),
                                 ArenaController::getInstance()._("ruleInfo"), config::LanConfig::FONT_MB);
}

void Gve_RuleInfoPanel::setItems(const std::vector<std::optional<std::string>>& cardIds) {
  // Without a list, before show or after clearAchSlide, the call does nothing.
  if (!list_) return;
  list_->dispose();
  std::vector<util::SlideDatum> data(cardIds.begin(), cardIds.end());
  const int all = static_cast<int>(data.size());
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto frame = std::make_unique<CardIconFrame>();
        // Makes the frame itself the target of a tap, which cardTapped relies on when it casts
        // clickTarget.
        frame->setMouseChildren(false);
        // The cast has to name the exact type stored, the optional and not the string inside it;
        // otherwise it gives null and the frame is hidden. An entry without an id also gets a
        // hidden frame and still counts as an item.
        const auto* id = std::any_cast<std::optional<std::string>>(&d);
        if (id && *id)
          frame->update(*id);
        else
          frame->setVisible(false);
        return frame;
      },
      ArenaPanel::release<CardIconFrame>, std::max(1, all), 0);
}

void Gve_RuleInfoPanel::cardTapped(platform::Event& e) {
  auto* slide = dynamic_cast<util::SlideEvent*>(&e);
  if (!slide) return;
  auto* frame = dynamic_cast<CardIconFrame*>(slide->clickTarget);
  // A frame whose card was not found has no record, so the tap opens nothing and the list is not
  // paused.
  if (!frame || !frame->vo()) return;
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(frame->vo(), true, false, true);
  if (platform::DisplayObjectContainer* main = ArenaController::getInstance().screenClip())
    card::ItemSkillView::addTo(*main);
  if (list_) list_->setPause(true);
}

void Gve_RuleInfoPanel::update() {
  if (list_) list_->update();
}

void Gve_RuleInfoPanel::hide() {
  dispose();
  ArenaPanel::putBack(*this, home_.get());
  // Tells the arena screen to go on only if it still has its vertical list.
  if (ArenaUI* ui = ArenaController::getInstance().arenaUI(); ui && ui->verticalAchSlide) ui->onSlideStop();
}

void Gve_RuleInfoPanel::clearAchSlide() {
  if (list_) {
    util::HorizontalAchSlide* list = list_;
    // Cleared before the list is taken down, so that update, setItems and the SLIDE_STOP handler,
    // which all test list_, no longer reach it.
    list_ = nullptr;
    list->removeListenersOf(this);
    list->setNull();
    list->removeFromParentLater();
  }
  if (card::ItemSkillView* popup = popup_.get()) popup->removeListenersOf(this);
  popup_.reset();
  removeListenersOf(this);
}

}  // namespace card::arena
