/*
 * Fills one shared popup with the large widget of a card or rune and a text panel that scrolls in
 * a column beside it. setItemVo empties the popup, swaps the widget through ItemManager's pool,
 * builds the panel row by row and then hands it to the column. The lock button comes after that,
 * since filling the popup removes the old one. While closed, the popup is a child of an off-screen
 * holder, and leaving the stage drops its mouse and frame listeners.
 */
#include "card/view/card/ItemSkillView.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/factory/VoFactory.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/CardBase.h"
#include "card/view/card/CardMiddle.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/WidgetParts.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/card/SkillText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::card {

using config::LanConfig;

namespace {

// A weak reference, because the display parent owns the popup; if that parent destroys it,
// getInstance finds the reference empty and makes a new one.
platform::WeakRef<ItemSkillView>& instance() {
  static platform::WeakRef<ItemSkillView> popup;
  return popup;
}

platform::TextField* fieldOf(platform::Sprite& panel, const char* name) {
  return panel.child<platform::TextField>(name);
}

// The format is set before the text, since a default format applies to text assigned after it.
void setWhite(platform::TextField* field, const std::string& text, double size) {
  platform::TextFormat f = field->defaultTextFormat();
  f.size = size;
  f.color = 0xFFFFFF;
  field->setDefaultTextFormat(f);
  util::ExtraTools::setTextField(field, text, LanConfig::FONT_MB);
}

}  // namespace

// Owns the popup whenever no screen shows it; isOpen compares the parent with this sprite.
platform::Sprite* ItemSkillView::holder() {
  static platform::Sprite idle;
  return &idle;
}

ItemSkillView& ItemSkillView::getInstance() {
  if (!instance()) instance() = holder()->addChild(std::make_unique<ItemSkillView>());
  return *instance().get();
}

void ItemSkillView::addTo(platform::DisplayObjectContainer& parent) {
  ItemSkillView& popup = getInstance();
  parent.addChild(&popup);
  // Called directly as well as on ADDED_TO_STAGE, so a parent that is not yet on the stage is
  // covered too; listening_ keeps the second call from doubling the listeners.
  popup.onStage();
}

void ItemSkillView::takeBack(std::unique_ptr<platform::DisplayObject> popup) {
  // An object other than the current popup is not kept: it is destroyed when the argument goes out
  // of scope.
  if (!popup || popup.get() != instance().get()) return;
  holder()->addChild(std::move(popup));
}

void ItemSkillView::resetForTests() {
  ItemSkillView* p = instance().get();
  // removeChild returns ownership, and dropping that result destroys the popup.
  if (p && p->parent()) p->parent()->removeChild(p);
  instance().reset();
}

ItemSkillView::ItemSkillView() {
  setName("ItemSkillView");
  // The dim must stay the first child, because setItemVo inserts the widget at index 1, straight
  // above it.
  auto dim = std::make_unique<platform::Bitmap>(platform::BitmapData::create(960, 640, true, 0xFF000000));
  dim->setName("img_dim");
  dim->setAlpha(0.9);
  addChild(std::move(dim));
  auto tips = res::CardClips::text("tips", 0, 596, 960, 40, 32, 0xFFFFFF, true);
  tips_ = addChild(std::move(tips));
  tips_->setText(_("请点击屏幕"));
  auto column = std::make_unique<util::VerticalAchSlide>(kColumnWidth, kColumnHeight);
  column->setName("slide_desc");
  column->setPosition(kColumnX, kColumnY);
  column_ = addChild(std::move(column));
  column_->addEventListener(util::SlideEvent::CURRENT_CLICK, [this](platform::Event&) { close(); }, false, 0, this);
  auto badge = res::CardClips::cardMaxAnima();
  badge->setPosition(960 - 70, 20);
  badge_ = addChild(std::move(badge));
  badge_->setVisible(false);
  // These listeners are registered under this, not &listening_, so removeListener leaves them
  // alone and the popup can be shown again.
  addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onStage(); }, false, 0, this);
  addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { leftDisplay(); }, false, 0, this);
}

ItemSkillView::~ItemSkillView() = default;

// Runs only when the next record is set, so the widget stays with the popup after a close. It must
// be off its parent before it enters the pool, and MAX has to match the size setItemVo asked for.
// The cast holds because item_ was added as an ItemBase.
void ItemSkillView::giveBackItem() {
  if (!item_) return;
  std::unique_ptr<platform::DisplayObject> owned = removeChild(item_);
  item_ = nullptr;
  if (owned)
    ItemManager::getInstance().collectItem(std::unique_ptr<ItemBase>(static_cast<ItemBase*>(owned.release())),
                                           ItemManager::MAX);
}

platform::Sprite* ItemSkillView::panel() const { return shownPanel_; }

std::vector<std::shared_ptr<SkillVo>> ItemSkillView::getSkillVo(const std::string& text) const {
  return skillsOf(text, factory::VoFactory::skillLookup());
}

// rows_ and shownPanel_ are plain pointers into the panel, so they are dropped together with it.
// lockCard_ and lockWidget_ are kept, which lets setLockRes still update them after a close.
void ItemSkillView::clear() {
  column_->dispose();
  shownPanel_ = nullptr;
  cardPanel_.reset();
  runePanel_.reset();
  rows_.clear();
  if (button_) removeChild(button_);
  button_ = nullptr;
}

void ItemSkillView::setItemVo(const std::any& record, bool isFight, bool isFragment, bool isActivity) {
  clear();
  // Given back before the next getItem, so that the pool already holds this widget when the new
  // one is requested.
  giveBackItem();
  std::unique_ptr<ItemBase> widget = ItemManager::getInstance().getItem(record, ItemManager::MAX);
  // With no widget for the record, the popup stays empty: no panel, no rows.
  if (!widget) return;
  // Centres the widget on y 300: a height of 500 gives a y of 50.
  widget->setPosition(70, std::round(300 - widget->height() / 2));
  // Above the dim, under the column.
  item_ = addChildAt(std::move(widget), 1);
  // The pointer form of any_cast yields null on another type instead of throwing, so the record's
  // type picks the branch.
  if (const auto* card = std::any_cast<std::shared_ptr<CardVo>>(&record))
    fillCard(*card, isFight, isFragment, isActivity);
  else if (const auto* rune = std::any_cast<std::shared_ptr<RuneVo>>(&record))
    fillRune(*rune, isFight);
}

void ItemSkillView::fillCard(const std::shared_ptr<CardVo>& card, bool isFight, bool isFragment, bool isActivity) {
  cardPanel_ = res::CardClips::maxCardDesc();
  platform::Sprite& panel = *cardPanel_;
  parts::setFitted(fieldOf(panel, "txt_cardName"), card->CardName);
  setWhite(fieldOf(panel, "txt_level"), "Lv. " + std::to_string(card->Level), 24);
  setWhite(fieldOf(panel, "txt_cardRace"), _("种族:") + ItemManager::RACE(card->Race), 24);
  double y = 100;
  platform::TextField* wash = fieldOf(panel, "txt_washTimes");
  if (card->Evolution == 1) {
    wash->setVisible(true);
    util::ExtraTools::setTextField(wash, LanConfig::replace(_("maxCardwashTimes$0"), card->WashTime),
                                   LanConfig::FONT_MB);
    // Rows start 30 lower to leave room for the wash line.
    y = 130;
  } else {
    wash->setVisible(false);
  }
  struct Group {
    const std::string* text;
    int unlock;
    const char* note;
  };
  // The pointers refer to strings inside the card, which outlives this list. A note is added only
  // below its unlock level: at level 7 the skills of LockSkill1 show plain, while those of
  // LockSkill2 carry the level 10 note.
  std::vector<Group> groups = {{&card->Skill, 0, nullptr},
                               {&card->LockSkill1, 5, "(强化5级时解锁)"},
                               {&card->LockSkill2, 10, "(强化10级时解锁)"}};
  if (card->Evolution == 1 && !card->SkillNew.empty()) groups.push_back({&card->SkillNew, 15, "强化15级时解锁"});
  if (!card->NewSkill.empty()) groups.push_back({&card->NewSkill, 0, nullptr});
  for (const Group& g : groups) {
    for (const auto& skill : getSkillVo(*g.text)) {
      std::string title = skill->Name;
      if (g.note && card->Level < g.unlock) title += _(g.note);
      // Each row starts 15 below the last: a row at 100 that is 40 high puts the next at 155.
      y = addRow(panel, title, skill->Desc, y) + 15;
    }
  }
  // A top-level card has no progress, and showBar is then told to draw a full bar with "max".
  const auto progress = card->isTopLevel() ? std::nullopt : card->levelProgress();
  showBar(panel, progress ? double(progress->progress) : 0, progress ? double(progress->span) : 0, !progress,
          isFight);
  giveToColumn(std::move(cardPanel_));
  // A deck limit takes precedence over the activity mark.
  if (card->MaxInDeck > 0) {
    badge_->setVisible(true);
    if (card->MaxInDeck == 1) badge_->gotoAndStop("oneCardMax");
    if (card->MaxInDeck == 2) badge_->gotoAndStop("twoCardMax");
  } else if (isActivity) {
    badge_->setVisible(true);
    badge_->gotoAndStop("activity");
  } else {
    badge_->setVisible(false);
  }
  if (isFragment) {
    if (auto* max = dynamic_cast<CardBase*>(item_)) max->addFragment();
  }
}

void ItemSkillView::fillRune(const std::shared_ptr<RuneVo>& rune, bool isFight) {
  badge_->setVisible(false);
  runePanel_ = res::CardClips::maxRuneDesc();
  platform::Sprite& panel = *runePanel_;
  setWhite(fieldOf(panel, "txt_name"), rune->RuneName, 28);
  setWhite(fieldOf(panel, "txt_level"), "Lv. " + std::to_string(rune->Level), 28);
  setWhite(fieldOf(panel, "txt_prop"), _("rune_prop") + ":" + ItemManager::PROP_SORT(rune->Property), 28);
  const auto skills = rune->getSkills(factory::VoFactory::skillLookup());
  // A level that names no known skill leaves the skill's name empty.
  const std::string first = skills.empty() ? std::string() : skills.front()->Name;
  // $0 is the condition and $1 the first skill's name; the limit $2 appears only when SkillTimes
  // is above 0.
  const std::string condition =
      rune->SkillTimes > 0 ? LanConfig::replace(_("$0时,发动$1(每局最多发动$2次)"), rune->Condition, first, rune->SkillTimes)
                           : LanConfig::replace(_("$0时,发动无限次$1"), rune->Condition, first);
  double y = addRow(panel, _("发动条件"), condition, 100) + 10;
  for (const auto& skill : skills) y = addRow(panel, skill->Name, skill->Desc, y) + 10;
  const auto progress = rune->isTopLevel() ? std::nullopt : rune->levelProgress();
  showBar(panel, progress ? double(progress->progress) : 0, progress ? double(progress->span) : 0, !progress,
          isFight);
  giveToColumn(std::move(runePanel_));
}

double ItemSkillView::addRow(platform::Sprite& panel, const std::string& title, const std::string& text, double y) {
  platform::Sprite* row = panel.addChild(res::CardClips::maxRuneSkillItem());
  row->setY(y);
  util::ExtraTools::setTextField(row->child<platform::TextField>("txt_skillName"), title, LanConfig::FONT_MB);
  auto* desc = row->child<platform::TextField>("txt_skillDesc");
  desc->setText(text);
  // The height follows the wrapped text, and must be set before row->height() is read below.
  desc->setHeight(desc->textHeight() + 5);
  rows_.push_back(row);
  // The plate grows with its rows.
  const double bottom = y + row->height() + 15;
  // Cleared first, or each row would draw another plate over the previous one. The plate ends 15
  // below the newest row and is never shorter than 100.
  panel.graphics().clear();
  res::drawFramedPlate(panel.graphics(), kColumnWidth, std::max(100.0, bottom), 10, 0x1E2A3A, 1, 2, 0xC8A050);
  return y + row->height();
}

void ItemSkillView::showBar(platform::Sprite& panel, double progress, double span, bool top, bool isFight) {
  auto* bar = panel.getChildByName("bar_exp");
  auto* back = panel.getChildByName("mc_expBack");
  auto* text = fieldOf(panel, "txt_exp");
  auto mask = std::make_unique<platform::Sprite>();
  mask->setName("mc_expMask");
  mask->graphics().beginFill(0xFFFFFF, 1);
  mask->graphics().drawRect(0, 0, res::CardClips::kBarWidth, res::CardClips::kBarHeight);
  mask->graphics().endFill();
  // Below the top level the experience taken as 0 when it lies below the
  // start of the level.
  const double shown = std::max(0.0, progress);
  // The share of the bar still missing, by which the mask is shifted left. With 30 of 120 it is
  // 0.75, so a quarter of the bar shows; at the top level it is 0 and the bar is full. The span
  // test also prevents a division by zero.
  const double needed = top || span <= 0 ? 0 : (span - shown) / span;
  mask->setPosition(bar->x() - needed * res::CardClips::kBarWidth, bar->y());
  bar->setMask(panel.addChild(std::move(mask)));
  text->setText(top ? "max" : std::to_string(int64_t(shown)) + "/" + std::to_string(int64_t(span)));
  bar->setVisible(!isFight);
  back->setVisible(!isFight);
  text->setVisible(!isFight);
}

void ItemSkillView::giveToColumn(std::unique_ptr<platform::Sprite> panel) {
  // Measured now, because the panel is moved away on the next line.
  const double height = panel->height();
  // std::function needs a copyable callable, so the unique_ptr sits behind a shared_ptr. The panel
  // can be moved out only once, which suits the single item given here.
  auto held = std::make_shared<std::unique_ptr<platform::Sprite>>(std::move(panel));
  column_->setItems(
      {util::SlideDatum(0)},
      [this, held](const util::SlideDatum&) -> std::unique_ptr<platform::DisplayObject> {
        shownPanel_ = held->get();
        return std::move(*held);
      },
      [this](std::unique_ptr<platform::DisplayObject> dropped) {
        if (dropped.get() == shownPanel_) shownPanel_ = nullptr;
      },
      1, 0);
  // A panel no taller than the column's 570 has nothing to scroll.
  column_->setPause(height <= kColumnHeight);
}

// Call after setItemVo: without a widget, the card comes from the item shown.
void ItemSkillView::showLockButton(int lock, CardMiddle* widget) {
  lockWidget_ = widget;
  lockCard_ = widget ? widget->cardVo() : (item_ ? item_->cardVo() : nullptr);
  placeButton(lock == 1);
}

void ItemSkillView::placeButton(bool unlock) {
  if (button_) {
    // Taken off the column's list before removeChild destroys it, so that no dangling pointer
    // stays there.
    column_->removeJumpObject(button_);
    removeChild(button_);
  }
  button_ = addChild(res::CardClips::lockButton(unlock));
  button_->setPosition(820, 500);
  column_->addJumpObject(button_);
  button_->addEventListener(
      platform::MouseEvent::CLICK,
      [this, unlock](platform::Event&) {
        // This only sends the request; the record changes in setLockRes.
        if (lockCard_) cardGroup::CardEditModel::getInstance().setLock(unlock ? 0 : 1, lockCard_->UserCardId);
      },
      false, 0, this);
}

// Flips the lock: 0 becomes 1, anything else 0. The button is rebuilt only while the popup is
// open, and the weak reference skips a widget that is gone.
void ItemSkillView::setLockRes() {
  if (!lockCard_) return;
  lockCard_->Lock = lockCard_->Lock == 0 ? 1 : 0;
  if (isOpen() && button_) placeButton(lockCard_->Lock == 1);
  if (auto* w = lockWidget_.get()) w->showLock();
}

void ItemSkillView::onStage() {
  if (listening_) return;
  listening_ = true;
  // Keyed by &listening_, so that removeListener drops just these two.
  addEventListener(
      platform::MouseEvent::MOUSE_UP,
      [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) released(*m);
      },
      false, 0, &listening_);
  addEventListener(
      platform::Event::ENTER_FRAME,
      [this](platform::Event&) {
        if (stage()) column_->update();
      },
      false, 0, &listening_);
}

void ItemSkillView::removeListener() {
  removeListenersOf(&listening_);
  listening_ = false;
}

void ItemSkillView::released(platform::MouseEvent& e) {
  // Only x is tested: a release at 600 is left to the column and the lock button, which starts at
  // 820, while one at 300 closes the popup.
  if (e.stageX > kColumnX && e.stageX < kColumnX + kColumnWidth) return;
  e.stopImmediatePropagation();
  close();
}

void ItemSkillView::close() {
  column_->dispose();
  // Moves the popup off the stage, which runs leftDisplay before clear; the column is therefore
  // disposed more than once per close.
  holder()->addChild(this);
  clear();
  // Cleared on every close, whether or not a fight opened the popup.
  fight::FightController::getInstance().isPause = false;
}

void ItemSkillView::closeView() {
  if (!stage()) return;
  platform::MouseEvent up(platform::MouseEvent::MOUSE_UP, true, 0, 0);
  // Listeners on the stage may close the popup during this call, hence the isOpen test after it.
  stage()->dispatchEvent(up);
  if (isOpen()) close();
}

void ItemSkillView::leftDisplay() {
  column_->dispose();
  removeListener();
  util::SlideEvent stop(util::SlideEvent::SLIDE_STOP);
  dispatchEvent(stop);
}

}  // namespace card::card
