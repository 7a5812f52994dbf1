/*
 * Holds the state of an enhancement, a target widget and a shared list of materials, and keeps the
 * rows, texts and cost estimate in step with it. Choices arrive through setStrengItem and
 * setSelectedItems in either order, and whichever completes the pair asks the controller for an
 * estimate. Preview and start both refuse to run until target and materials are present. Widgets
 * are borrowed from ItemManager, so a target must be released from the display list and collected
 * before it is replaced.
 */
#include "card/view/upgrade/StrengView.h"

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/controller/upgrade/UpgradeController.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/resource/Sounds.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/upgrade/StrengItem.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::upgrade {

using card::ItemManager;
using config::LanConfig;

namespace {

using CardPtr = std::shared_ptr<card::CardVo>;
using RunePtr = std::shared_ptr<card::RuneVo>;

// Keeps the order of the list and drops entries that hold another type or a null pointer, so the
// result can be shorter than the input.
template <class T>
std::vector<std::shared_ptr<T>> recordsOf(const std::vector<std::any>& items) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& i : items)
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&i); p && *p) out.push_back(*p);
  return out;
}

// Shows frame 2 while the button is pressed and frame 1 on release; leaving the button also
// counts, or it would stay pressed when the pointer slides off. Objects that are not movie clips
// are ignored.
void twoFrames(platform::DisplayObject* o) {
  auto* b = dynamic_cast<platform::MovieClip*>(o);
  if (!b) return;
  b->addEventListener(platform::MouseEvent::MOUSE_DOWN, [b](platform::Event&) { b->gotoAndStop(2); });
  for (const char* up : {platform::MouseEvent::MOUSE_UP, platform::MouseEvent::MOUSE_OUT})
    b->addEventListener(up, [b](platform::Event&) { b->gotoAndStop(1); });
}

void tip(const std::string& key) { dialog::DialogController::getInstance().showTip(LanConfig::get(key)); }

}  // namespace

// A card with colour 3 and level 5 is precious by its level, while colour 3 and level 4 is not.
// For runes the level plays no part. A record that does not match kind gives false.
bool StrengView::preciousMaterial(const std::any& m, int kind) {
  if (kind == ItemManager::CARD) {
    const auto* c = std::any_cast<CardPtr>(&m);
    return c && *c && ((*c)->Color >= 4 || (*c)->Level >= 5);
  }
  const auto* r = std::any_cast<RunePtr>(&m);
  return r && *r && (*r)->Color >= 4;
}

// The material list starts empty rather than null because the button actions dereference it
// without a check.
StrengView::StrengView() : strengMaterial(std::make_shared<std::vector<std::any>>()) {
  setName("StrengView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::UpgradeClips::strengUI());
  auto on = [this](const char* name, std::function<void()> fn) {
    if (auto* b = ui_->getChildByName(name))
      b->addEventListener(
          platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); }, false, 0, this);
  };
  twoFrames(ui_->getChildByName("btn_selectedStreng"));
  twoFrames(ui_->getChildByName("btn_selected"));
  on("btn_selectedStreng", [this] { selectTarget(); });
  on("btn_selected", [this] { selectMaterials(); });
  on("btn_preview", [this] { preview(); });
  on("btn_streng", [this] { start(); });
  util::ExtraTools::setTextField(text("txt_strengGold"), _("strengGoldTips"), LanConfig::FONT_MB);
  text("txt_costCoin")->setText("0");

  auto list = std::make_unique<util::VerticalAchSlide>(356, 415);
  list->setName("materialList");
  list->setPosition(542, 100);
  list_ = addChild(std::move(list));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* s = dynamic_cast<util::SlideEvent*>(&e);
        // The tap may land on something inside a row, so the search climbs the parents until it
        // meets a StrengItem; a tap with no row above it removes nothing.
        for (auto* o = s ? s->clickTarget : nullptr; o; o = o->parent())
          if (auto* row = dynamic_cast<StrengItem*>(o)) return removeMaterial(row->data);
      },
      false, 0, this);

  auto* backButton = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  backButton->setPosition(12, 8);
  backButton->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { back(); }, false, 0, this);
  auto detail = res::DeckClips::showDetail(_("查看详情"));
  detail->setPosition(318, 96);
  detail->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { showDetail(); }, false, 0, this);
  // Taken before the move, this raw pointer stays usable whether the display list or detailOff_
  // owns the tab.
  detail_ = detail.get();
  // The details tab is on the screen only while a target is set.
  detailOff_ = std::move(detail);
}

StrengView::~StrengView() = default;

// A filled detailOff_ means the tab is off the screen, so asking for the state it already has
// changes nothing.
void StrengView::showDetailTab(bool on) {
  if (on && detailOff_) {
    addChild(std::move(detailOff_));
  } else if (!on && !detailOff_) {
    detailOff_.reset(static_cast<platform::Sprite*>(removeChild(detail_).release()));
  }
}

platform::TextField* StrengView::text(const char* name) const {
  return dynamic_cast<platform::TextField*>(ui_->getChildByName(name));
}

std::any StrengView::target() const { return strengTarget ? strengTarget->getData() : std::any(); }

void StrengView::init(int kind) {
  type = kind;
  list_->dispose();
  const bool cards = kind == ItemManager::CARD;
  auto label = [this](const char* button, const char* key) {
    auto* b = dynamic_cast<platform::Sprite*>(ui_->getChildByName(button));
    util::ExtraTools::setTextField(b ? dynamic_cast<platform::TextField*>(b->getChildByName("txt_label")) : nullptr,
                                   _(key), LanConfig::FONT_MB);
  };
  label("btn_selectedStreng", cards ? "选择强化卡牌" : "选择强化符文");
  label("btn_selected", cards ? "选择材料卡牌" : "选择材料符文");
  showTargetParts(strengTarget != nullptr);
}

void StrengView::showTargetParts(bool on) {
  for (const char* name : {"mc_expFrame", "bar_exp", "txt_strengLevel", "txt_exp"})
    if (auto* o = ui_->getChildByName(name)) o->setVisible(on);
}

void StrengView::setUserInfo(const user::UserInfoVo& profile) {
  util::ExtraTools::setTextField(text("txt_userCoin"), std::to_string(profile.Coins), LanConfig::FONT_NUM);
}

// The old target goes back to the pool before the new record is looked at. An empty or unknown
// record then empties the bar, hides the target's parts and returns early, so it neither asks for
// an estimate nor advances the guide.
void StrengView::setStrengItem(const std::any& record) {
  if (strengTarget) {
    removeChild(strengTarget).release();
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(strengTarget), ItemManager::MIDDLE);
    strengTarget = nullptr;
  }
  std::optional<card::LevelProgress> progress;
  int32_t level = 0;
  if (const auto* c = std::any_cast<CardPtr>(&record); c && *c) {
    progress = (*c)->levelProgress();
    level = (*c)->Level;
  } else if (const auto* r = std::any_cast<RunePtr>(&record); r && *r) {
    progress = (*r)->levelProgress();
    level = (*r)->Level;
  } else {
    res::DeckClips::fillBar(ui_->getChildByName("bar_exp"), 0);
    showDetailTab(false);
    showTargetParts(false);
    return;
  }
  showTargetParts(true);
  auto widget = ItemManager::getInstance().getItem(record, ItemManager::MIDDLE);
  if (widget) {
    widget->setPosition(110, 150);
    strengTarget = addChild(std::move(widget));
  }
  text("txt_strengLevel")->setText("Lv." + std::to_string(level));
  res::UpgradeClips::showExp(ui_->getChildByName("bar_exp"), text("txt_exp"), progress);
  // An estimate needs both sides; setSelectedItems makes the matching check for a target, so the
  // order of choosing does not matter.
  if (!strengMaterial->empty()) askEstimate();
  showDetailTab(true);
  guide::StrengGuideController::getInstance().advance(10, 11);
}

void StrengView::setSelectedItems(const std::shared_ptr<std::vector<std::any>>& list) {
  list_->dispose();
  if (!list || list->empty()) {
    // A fresh list is made instead of clearing the old one, which the picker may still share.
    strengMaterial = std::make_shared<std::vector<std::any>>();
    setFree(0);
    return;
  }
  // The list is shared, not copied, so a row removed here also disappears from the list the caller
  // holds.
  strengMaterial = list;
  fillRows();
  if (strengTarget) askEstimate();
  guide::StrengGuideController::getInstance().advance(16, 17);
}

void StrengView::fillRows() { UpgradeController::getInstance().fillRows(*list_, *strengMaterial); }

// The kind set by init selects the call. A target of the other type is passed as null, and
// materials of the other type are left out.
void StrengView::askEstimate() {
  StrengController& c = StrengController::getInstance();
  const std::any t = target();
  if (type == ItemManager::CARD) {
    const auto* card = std::any_cast<CardPtr>(&t);
    c.strengCardFreeCountAction(card ? *card : nullptr, recordsOf<card::CardVo>(*strengMaterial));
  } else {
    const auto* rune = std::any_cast<RunePtr>(&t);
    c.strengRuneFreeAction(rune ? *rune : nullptr, recordsOf<card::RuneVo>(*strengMaterial));
  }
}

void StrengView::setFree(int32_t coins) {
  strengFree = coins;
  platform::TextField* t = text("txt_costCoin");
  t->setText(std::to_string(coins));
}

void StrengView::removeMaterial(const std::any& record) {
  auto& list = *strengMaterial;
  for (auto it = list.begin(); it != list.end(); ++it) {
    const auto* a = std::any_cast<CardPtr>(&*it);
    const auto* b = std::any_cast<CardPtr>(&record);
    const auto* ra = std::any_cast<RunePtr>(&*it);
    const auto* rb = std::any_cast<RunePtr>(&record);
    // Shared pointers are compared, so this finds the very same record and not another with equal
    // contents. The loop must stop after the erase, which invalidates the iterator.
    if ((a && b && *a == *b) || (ra && rb && *ra == *rb)) {
      list.erase(it);
      break;
    }
  }
  // A tap passes the row's own data by reference, so record must not be read once the rows are
  // being refilled.
  fillRows();
  if (strengTarget) askEstimate();
}

void StrengView::selectTarget() {
  resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
  // The single-choice picker gets a list of its own holding at most the current target, which
  // keeps strengMaterial out of that choice.
  auto selected = std::make_shared<std::vector<std::any>>();
  if (strengTarget) selected->push_back(target());
  StrengController::getInstance().callSlectedViewAction(selected, false, type, nullptr);
}

void StrengView::selectMaterials() {
  resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
  if (!strengTarget) return tip(type == ItemManager::CARD ? "请先选择强化卡牌" : "请先选择强化符文");
  // The material list itself is handed over, so the picker opens with the current choice and works
  // on the same list.
  StrengController::getInstance().callSlectedViewAction(strengMaterial, true, type, strengTarget);
}

void StrengView::preview() {
  if (strengMaterial->empty()) return tip("没有强化材料");
  if (!strengTarget) return tip("没有强化目标");
  StrengController::getInstance().strengPreviewAction(target(), *strengMaterial, type);
}

void StrengView::start() {
  if (strengMaterial->empty()) return tip("没有强化材料");
  if (!strengTarget) return tip("没有强化目标");
  bool warn = false;
  for (const auto& m : *strengMaterial) warn = warn || preciousMaterial(m, type);
  // Only this is captured, so target and materials are read when the call runs; after the dialog
  // that is the moment OK is pressed.
  auto go = [this] { StrengController::getInstance().startStrengAction(target(), *strengMaterial, type); };
  if (!warn) return go();
  // One precious material is enough to ask, and any answer other than OK leaves the choice
  // untouched.
  dialog::DialogController::getInstance().showInfo(
      LanConfig::get(type == ItemManager::CARD ? "强化材料包含4星卡牌提示" : "材料包含4星或以上符文提示"),
      std::vector<std::string>{"OK", "CANCEL"}, [go](const std::string& button) {
        if (button == "OK") go();
      });
}

void StrengView::showDetail() {
  if (!strengTarget) return;
  card::ItemSkillView::getInstance().setItemVo(target());
  card::ItemSkillView::addTo(*this);
}

void StrengView::back() {
  callMethod("closeStrengView");
  disposeMaterial();
  // Clearing the materials does not touch the cost text, so it is reset here.
  text("txt_costCoin")->setText("0");
}

void StrengView::disposeMaterial() {
  list_->dispose();
  strengMaterial = std::make_shared<std::vector<std::any>>();
  setStrengItem(std::any());
}

void StrengView::update() { list_->update(); }

void StrengView::setNull() {
  disposeMaterial();
  for (int i = 0; i < ui_->numChildren(); ++i) ui_->getChildAt(i)->removeListenersOf(this);
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  // Clearing the target above took the details tab off the screen, so the loop over the children
  // cannot reach it and its listeners are removed separately.
  detail_->removeListenersOf(this);
}

}  // namespace card::upgrade
