/*
 * Builds the social page, the legion screen with its five panels, and the dialogs and shop opened
 * over them. A page's setVisible moves it onto or off the main clip through a holder in
 * LegionController instead of setting a flag on the page. Taps arrive by the name of the clicked
 * object and mostly become requests to LegionModel, from whose data the pages draw themselves. The
 * pages share LegionView::updatable: several dialogs clear it to stop the lists beneath from
 * moving and set it again on closing.
 */
#include "card/view/legion/LegionPages.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/legion/LegionController.h"
#include "card/factory/VoFactory.h"
#include "card/model/legion/LegionModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/legion/LegionClips.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/legion/LegionEmblem.h"
#include "card/view/legion/LegionPanels.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/view/user/UserView.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"

namespace card::legion {

using config::LanConfig;
using Parts = pvp::PvpViewParts;
using platform::Json;
using platform::member;

namespace {

LegionModel& model() { return LegionModel::getInstance(); }
LegionController& screens() { return LegionController::getInstance(); }
const user::UserInfoVo& me() { return user::UserInfo::getInstance().userInfoVo; }
void tipKey(const std::string& key) { dialog::DialogController::getInstance().showTip(LanConfig::get(key)); }
platform::DisplayObjectContainer* main() { return screens().mainClip(); }

// Shows or hides a single-instance page on top of the main clip.
template <class T>
void showOnMain(LegionParked<T>& page, bool show) {
  if (show)
    page.show(main());
  else
    page.hide();
}

// Each change of the text masks the abuse-word pattern's matches with "**";
// the field turns multi-line once it is first pressed.
void maskAbuse(platform::TextField* input) {
  if (!input) return;
  // The field is both captured and named as the listener's owner, which ties the listener to the
  // field and not to the page that asked for it.
  input->addEventListener(
      platform::Event::CHANGE,
      [input](platform::Event&) {
        const std::string masked = user::UserView::maskAbuse(input->text());
        // Written back only when the mask altered something, so ordinary typing is left alone.
        if (masked != input->text()) input->setText(masked);
      },
      false, 0, input);
  input->addEventListener(
      platform::MouseEvent::MOUSE_DOWN,
      [input](platform::Event&) {
        input->setMultiline(true);
        input->setWordWrap(true);
      },
      false, 0, input);
}

// A missing field reads as an empty text, so callers can pass the result on without a null check.
std::string inputText(const platform::DisplayObjectContainer* in, const std::string& name) {
  platform::TextField* t = Parts::textField(in, name);
  return t ? t->text() : std::string();
}

}  // namespace

// --- social page ---

SocialView::SocialView() {
  setName("SocialView");
  addChild(LegionClips::background());
  auto page = LegionClips::socialPage();
  platform::Sprite* ui = addChild(std::move(page));
  const std::pair<const char*, const char*> labels[] = {{"friendMc", "socialFriendBtnLabel"},
                                                        {"legionMc", "socialLegionBtnLabel"}};
  for (const auto& [button, key] : labels) {
    auto* holder = Parts::find<platform::Sprite>(ui, button);
    platform::TextField* label = Parts::textField(holder, "txt");
    // A button without its text field is skipped, and the other one still gets its label.
    if (!label) continue;
    label->setText(LanConfig::get(key));
    util::FontUtil::setEmbeddedFons(label, label->text(), LanConfig::FONT_MB);
    // The label would otherwise be a tap target of its own, lying over the button whose name the
    // handler below compares.
    label->setMouseEnabled(false);
  }
  addChild(LegionClips::returnButton());
  // The handler answers true for a name it has dealt with and false for one it leaves. The comma
  // form runs a call without a result and then returns true, here and in the handlers further
  // down.
  Parts::onTap(*this, [](const std::string& name, platform::DisplayObject*) {
    if (name == "friendMc") {
      // The hook is optional; without one the tap still counts as handled.
      if (LegionController::hooks().openFriends) LegionController::hooks().openFriends();
      return true;
    }
    if (name == "legionMc") return screens().setVisible(true), true;
    if (name == "btn_returnBtn") return screens().showSocialPage(false), true;
    return false;
  });
}

void SocialView::setVisible(bool show) { showOnMain(screens().social_, show); }

// --- legion screen ---

LegionView::LegionView() {
  setName("LegionView");
  addChild(LegionClips::background());
  addChild(LegionClips::legionFrame());
  auto panels = std::make_unique<platform::Sprite>();
  panels->setName("mc_panels");
  panels_ = addChild(std::move(panels));
  // The five panels are made at once and start out parked. The raw pointers stay valid throughout,
  // because a panel is only moved between parked_ and panels_ and not destroyed on hiding.
  auto list = std::make_unique<LegionListView>();
  auto info = std::make_unique<LegionInfoView>();
  auto members = std::make_unique<LegionMemberView>();
  auto tech = std::make_unique<LegionTechView>();
  auto apply = std::make_unique<LegionApplyView>();
  list_ = list.get();
  info_ = info.get();
  members_ = members.get();
  tech_ = tech.get();
  apply_ = apply.get();
  parked_.push_back(std::move(list));
  parked_.push_back(std::move(info));
  parked_.push_back(std::move(members));
  parked_.push_back(std::move(tech));
  parked_.push_back(std::move(apply));
  // Tab i carries the text of key "button" plus i + 1 and stands at x = 50 + 160 * i, so the third
  // tab (i = 2) reads "button3" and stands at 370. The index it passes to choose must follow the
  // order of the panels there.
  for (size_t i = 0; i < 5; ++i) {
    auto tab = std::make_unique<LegionButtonView>(LanConfig::get("button" + std::to_string(i + 1)),
                                                  [this, i](LegionButtonView&) { choose(i); });
    tab->setName("LegionTab" + std::to_string(i + 1));
    tab->setLocation(50 + static_cast<double>(i) * 160, 74);
    tabs_[i] = addChild(std::move(tab));
  }
  addChild(LegionClips::returnButton());
  // Comes after the panels and tabs are made, since it touches both list_ and tabs_.
  showAllBtn(false);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name != "btn_returnBtn") return false;
    // The list panel gets the first say: when hiddenSearch answers true, this tap is used up and
    // the screen stays open.
    if (list_->hiddenSearch()) return true;
    callMethod("close");
    return true;
  });
}

LegionView::~LegionView() = default;

// Moves a panel from parked_ to the end of panels_, and so to the top. A panel that is not parked,
// such as one already showing, is left where it is.
void LegionView::showPanel(ria::ViewComponent* panel) {
  auto it = std::find_if(parked_.begin(), parked_.end(), [panel](const auto& p) { return p.get() == panel; });
  if (it == parked_.end()) return;
  // The pointer is taken out before the erase, which would otherwise destroy the panel.
  std::unique_ptr<ria::ViewComponent> owned = std::move(*it);
  parked_.erase(it);
  panels_->addChild(std::move(owned));
}

// The reverse of showPanel. A null panel or one that is not in panels_ is ignored, so hiding twice
// does no harm.
void LegionView::hidePanel(ria::ViewComponent* panel) {
  if (!panel || panel->parent() != panels_) return;
  std::unique_ptr<platform::DisplayObject> owned = panels_->removeChild(panel);
  // The panel goes to the back of parked_, so the order there changes with use; that is why
  // showPanel searches by pointer and not by index.
  parked_.emplace_back(static_cast<ria::ViewComponent*>(owned.release()));
}

void LegionView::hidePanels() {
  list_->setVisible(false);
  info_->setVisible(false);
  members_->setVisible(false);
  tech_->setVisible(false);
  apply_->setVisible(false);
}

// Runs from a tab's callback: it clears the four other tabs and hides their panels, but leaves the
// state of the chosen tab alone. An index above 3 falls to the apply panel.
void LegionView::choose(size_t index) {
  for (size_t i = 0; i < 5; ++i)
    if (i != index) tabs_[i]->setSelected(false);
  ria::ViewComponent* panels[] = {list_, info_, members_, tech_, apply_};
  // Hidden first, so that the chosen panel ends on top.
  for (size_t i = 0; i < 5; ++i)
    if (i != index) {
      if (i == 0) list_->setVisible(false);
      if (i == 1) info_->setVisible(false);
      if (i == 2) members_->setVisible(false);
      if (i == 3) tech_->setVisible(false);
      if (i == 4) apply_->setVisible(false);
    }
  (void)panels;
  switch (index) {
    case 0: list_->setVisible(true); break;
    case 1: info_->setVisible(true); break;
    case 2: members_->setVisible(true); break;
    case 3: tech_->setVisible(true); break;
    default: apply_->setVisible(true); break;
  }
}

// The list tab stays for everybody, the other four need a legion, and applying is open only to a
// player without one.
void LegionView::showAllBtn(bool inLegion) {
  tabs_[0]->setVisible(true);
  for (size_t i = 1; i < 5; ++i) tabs_[i]->setVisible(inLegion);
  list_->setAppliable(!inLegion);
}

void LegionView::showInfoBtn() {
  tabs_[1]->setVisible(true);
  // The tab is cleared first so that the click handler starts from an unselected tab even when
  // this one was the chosen one. The handler then goes the same way as a tap and reaches choose.
  tabs_[1]->setSelected(false);
  tabs_[1]->clickHandler();
}

void LegionView::showListBtn() {
  tabs_[0]->setVisible(true);
  tabs_[0]->setSelected(false);
  tabs_[0]->clickHandler();
}

// One early return stops every list of the screen while a dialog has cleared updatable.
void LegionView::update() {
  if (!updatable) return;
  list_->update();
  members_->update();
  apply_->update();
  // made() is asked first so that a mere update does not reach for a selection page that has not
  // been made yet.
  if (screens().selection_.made()) screens().selectionView().update();
  tech_->update();
}

void LegionView::showCreateDialog(bool show) { list_->showCreateDialog(show); }
void LegionView::setCreateDialogVisible(bool show) { list_->setCreateDialogVisible(show); }

// Hiding also clears the panels and tabs, so the screen comes back with none chosen until
// showInfoBtn, showListBtn or a tap picks one.
void LegionView::setVisible(bool show) {
  if (!show) {
    hidePanels();
    for (LegionButtonView* t : tabs_) t->setSelected(false);
    screens().legion_.hide();
    return;
  }
  screens().legion_.show(main());
}

// --- create dialog ---

LegionCreateView::LegionCreateView() {
  setName("LegionCreateView");
  ui_ = addChild(LegionClips::createLegion());
  auto* create = Parts::find<platform::Sprite>(ui_, "createMc");
  auto* slogan = Parts::find<platform::Sprite>(ui_, "sloganMc");
  auto cancel = LegionClips::button("btnCANCEL", "CANCEL", 160, 50);
  cancel->setPosition(330, 270);
  // Each of the two steps has its own btnCANCEL; sharing the name lets one branch of the tap
  // handler close the dialog from either.
  create->addChild(std::move(cancel));
  auto ok = LegionClips::button("btnOK", "OK", 160, 50);
  ok->setPosition(110, 270);
  slogan->addChild(std::move(ok));
  auto cancel2 = LegionClips::button("btnCANCEL", "CANCEL", 160, 50);
  cancel2->setPosition(330, 270);
  slogan->addChild(std::move(cancel2));
  auto emblem = std::make_unique<LegionEmblem>();
  emblem->setPosition(30, 60);
  emblem_ = slogan->addChild(std::move(emblem));
  emblem_->setBadge(1, 1);
  for (const char* name : {"txt_name", "txt_slogan"})
    if (platform::TextField* t = Parts::textField(ui_, name)) util::FontUtil::setEmbeddedFons(t, "", LanConfig::FONT_MB);
  maskAbuse(Parts::textField(slogan, "txt_slogan"));
  // The dialog has two steps laid over each other, and only one may be visible. The name step
  // comes first.
  create->setVisible(true);
  slogan->setVisible(false);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject* o) {
    // The dialog is not closed here: after the request it stays on the name step until something
    // else changes it.
    if (name == "createBtn") return model().reqCreateLegion(inputText(ui_, "txt_name")), true;
    if (name == "btnCANCEL") return setVisible(false), true;
    if (name == "btnOK" && o) {
      model().reqSlogan(inputText(Parts::find<platform::Sprite>(ui_, "sloganMc"), "txt_slogan"));
      // When changing an existing slogan the dialog closes at once; during the founding of a
      // legion it stays open after the request.
      if (modifyMode) setVisible(false);
      return true;
    }
    return false;
  });
}

// False both in the slogan step and when the clip has no createMc.
bool LegionCreateView::creationStep() const {
  auto* create = ui_->getChildByName("createMc");
  return create && create->visible();
}

void LegionCreateView::fillTips() {
  const LegionModel& m = model();
  // The flag is set only once the settings are there, so a dialog opened too early tries again on
  // its next showing, and one already filled skips the work.
  if (tipsFilled_ || !m.setting) return;
  tipsFilled_ = true;
  auto* create = Parts::find<platform::Sprite>(ui_, "createMc");
  LegionController::setText(Parts::textField(create, "txt_tip"), LanConfig::get("createTip1"));
  LegionController::setText(Parts::textField(create, "txt_tip1"),
                            LanConfig::replace(LanConfig::get("createTip2"), m.setting->create_level_limit));
  LegionController::setText(Parts::textField(create, "txt_tip2"),
                            LanConfig::replace(LanConfig::get("createTip3"), m.setting->create_legion_cash));
}

// Only a dialog that is not yet showing is reset to the name step. Calling this again while it is
// open keeps the current step and the typed name, and merely retries the tips.
void LegionCreateView::setVisible(bool show) {
  LegionView::updatable = !show;
  if (!show) return screens().create_.hide();
  if (!screens().create_.shown()) {
    setCreateWindow(true);
    screens().create_.show(main());
  }
  fillTips();
}

// Switches between the name step (true) and the slogan step (false). Both ways empty the name
// field, so the name must have been read before the switch.
void LegionCreateView::setCreateWindow(bool creation) {
  if (platform::TextField* name = Parts::textField(ui_, "txt_name")) name->setText("");
  Parts::show(ui_, "createMc", creation);
  Parts::show(ui_, "sloganMc", !creation);
  if (!creation) {
    // This step can be entered without setVisible, so the lists beneath are stopped here as well.
    LegionView::updatable = false;
    if (model().myLegionInfo.Emblem) setBadge(*model().myLegionInfo.Emblem, textOf(model().myLegionInfo.EmblemLevel));
  }
  // Made and set already: on top of the main display again.
  if (screens().create_.made()) screens().create_.raise(main());
}

void LegionCreateView::setBadge(const std::string& emblem, const std::string& level) {
  emblem_->setBadge(emblem, level);
}

// --- emblem upgrade page ---

LegionBadgeUpgradeView::LegionBadgeUpgradeView() {
  setName("LegionBadgeUpgradeView");
  addChild(LegionClips::background());
  ui_ = addChild(LegionClips::badgeUpgrade());
  // Both emblems wrap borders that already stand in the clip, so their pictures land beside those
  // borders and not inside the emblem objects added here.
  current_ = ui_->addChild(std::make_unique<LegionEmblem>(Parts::find<platform::MovieClip>(ui_, "curBorder")));
  next_ = ui_->addChild(std::make_unique<LegionEmblem>(Parts::find<platform::MovieClip>(ui_, "nextBorder")));
  addChild(LegionClips::returnButton());
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "upBtn") return model().upgradeLegionBadge(), true;
    if (name == "btn_returnBtn") return setVisible(false), true;
    return false;
  });
}

void LegionBadgeUpgradeView::setVisible(bool show) {
  if (!show) return screens().upgrade_.hide();
  // An open page returns without a redraw; fresh data need a separate call of setData.
  if (screens().upgrade_.shown()) return;
  screens().upgrade_.show(main());
  setData();
}

// Shows the present emblem next to the same one a level higher. At level 3 the borders show 3 and
// 4 and the price is that of emblemFor(3); at level 6 both show 6, need is null, and the button
// disappears.
void LegionBadgeUpgradeView::setData() {
  const LegionModel& m = model();
  if (!m.hasMyLegion) return;
  const int level = LegionEmblem::clampLevel(wholeOf(m.myLegionInfo.EmblemLevel));
  const int emblem = wholeOf(m.myLegionInfo.Emblem);
  current_->setBadge(emblem, level);
  next_->setBadge(emblem, level < 6 ? level + 1 : level);
  platform::TextField* title = Parts::textField(ui_, "txt_title");
  platform::TextField* text = Parts::textField(ui_, "txt");
  // need is also null while the settings are missing, hence the second test of it when the tip is
  // filled.
  const EmblemVo* need = level < 6 && m.setting ? m.setting->emblemFor(level) : nullptr;
  // Without the requirements of this level there is nothing to offer.
  Parts::show(ui_, "upBtn", need != nullptr);
  if (level < 6) {
    LegionController::setText(title, LanConfig::replace(LanConfig::get("LegionUpTitle"), level));
    LegionController::setText(
        text, need ? LanConfig::replace(LanConfig::get("LegionUpTip"), need->Cash, need->Member, need->Contribute,
                                        need->Honor)
                   : std::string());
  } else {
    LegionController::setText(title, LanConfig::get("LegionUpToTop"));
    LegionController::setText(text, std::string());
  }
}

// --- emblem selection ---

namespace {
// The grid of the fifty emblems, five to a row.
std::unique_ptr<platform::Sprite> badgeGrid() {
  auto grid = std::make_unique<platform::Sprite>();
  grid->setName("LegionBageSelectionItem");
  const double step = LegionClips::kCellBorder + 7;
  for (int n = 1; n <= LegionEmblem::kEmblems; ++n) {
    auto cell = std::make_unique<platform::Sprite>();
    // The tap handler reads the emblem number back out of this name, so prefix and number must
    // keep this form.
    cell->setName("badge_" + std::to_string(n));
    cell->setButtonMode(true);
    // Makes the cell itself the target of a tap; otherwise the picture or border inside would be
    // hit, whose names carry no number.
    cell->setMouseChildren(false);
    if (auto data = LegionEmblem::pictureOf(n)) {
      auto pic = std::make_unique<platform::Bitmap>(data);
      pic->setWidth(LegionClips::kCellBorder - 6);
      pic->setHeight(LegionClips::kCellBorder - 10);
      pic->setPosition(2, 4);
      cell->addChild(std::move(pic));
    }
    // Added after the picture, so that it lies over it.
    cell->addChild(LegionClips::selectionItemBorder());
    // Counting from n - 1 makes the first cell 0: emblem 7 gives 6 % 5 = 1 and 6 / 5 = 1, the
    // second column of the second row.
    cell->setPosition(((n - 1) % 5) * step, ((n - 1) / 5) * step);
    grid->addChild(std::move(cell));
  }
  return grid;
}
}  // namespace

LegionBadgeSelectionView::LegionBadgeSelectionView() {
  setName("LegionBadgeSelectionView");
  addChild(LegionClips::background());
  ui_ = addChild(LegionClips::badgeSelection());
  preview_ = ui_->addChild(std::make_unique<LegionEmblem>(Parts::find<platform::MovieClip>(ui_, "border")));
  list_ = Parts::addList(*ui_, "mc_badgeList", 623, 367, 20, 60);
  addChild(LegionClips::returnButton());
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    // rfind with position 0 tests for a prefix only. From "badge_17" the part after six characters
    // is "17".
    if (name.rfind("badge_", 0) == 0) return setBadge(name.substr(6)), true;
    if (name == "saveBtn") {
      // "0" stands for no choice, and saving then sends nothing.
      if (selectedBadgeId != "0") model().modifyBadge(selectedBadgeId);
      return true;
    }
    if (name == "btn_returnBtn") return setVisible(false), true;
    return false;
  });
}

void LegionBadgeSelectionView::setVisible(bool show) {
  if (!show) return screens().selection_.hide();
  if (screens().selection_.shown()) return;
  screens().selection_.show(main());
  setData();
  setLegionName();
  const LegionModel& m = model();
  if (m.hasMyLegion) {
    // The border is set by hand because this page's setBadge changes only the picture. The preview
    // therefore keeps the legion's level while other emblems are tried.
    if (preview_->border()) preview_->border()->gotoAndStop(LegionEmblem::clampLevel(wholeOf(m.myLegionInfo.EmblemLevel)));
    setBadge(textOf(m.myLegionInfo.Emblem));
  }
}

void LegionBadgeSelectionView::setData() {
  // The whole grid is a single item of the list, so the datum 0 is a mere placeholder that the
  // builder ignores. Disposing comes first, while the old data still match the tile on show.
  list_->dispose();
  list_->datas.clear();
  list_->setItems(
      {util::SlideDatum(0)},
      [](const util::SlideDatum&) -> std::unique_ptr<platform::DisplayObject> { return badgeGrid(); }, nullptr, 1,
      0);
}

void LegionBadgeSelectionView::setLegionName() {
  const LegionModel& m = model();
  if (!m.hasMyLegion) return;
  LegionController::setText(Parts::textField(ui_, "txt_name"), m.myLegionInfo.Name);
  LegionController::setText(Parts::textField(ui_, "txt_slogan"), m.myLegionInfo.Slogan);
}

void LegionBadgeSelectionView::setBadge(const std::string& id) {
  // An empty id is stored as "0", the value that the save button refuses.
  selectedBadgeId = id.empty() ? "0" : id;
  preview_->setPicture(wholeOf(id));
}

void LegionBadgeSelectionView::update() {
  if (screens().selection_.shown() && list_->stage() && LegionView::updatable) list_->update();
}

// --- slogan dialog ---

ModifyLegionSloanView::ModifyLegionSloanView() {
  setName("ModifyLegionSloanView");
  ui_ = addChild(LegionClips::modifySlogan());
  if (platform::TextField* t = Parts::textField(ui_, "txt_slogan")) util::FontUtil::setEmbeddedFons(t, "", LanConfig::FONT_MB);
  maskAbuse(Parts::textField(ui_, "txt_slogan"));
  LegionController::setText(Parts::textField(ui_, "txt_title"), LanConfig::get("ModifySloganTitle"));
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "btnOK") {
      model().reqSlogan(inputText(ui_, "txt_slogan"));
      // The mode is kept by the create dialog, not here, so whoever opens this dialog for a change
      // must have set it there.
      if (screens().createView().modifyMode) setVisible(false);
      return true;
    }
    if (name == "btnCANCEL") return setVisible(false), true;
    return false;
  });
}

void ModifyLegionSloanView::setVisible(bool show) {
  LegionView::updatable = !show;
  if (!show) return screens().slogan_.hide();
  // A dialog that is already open returns here, before its field is filled, so a half-typed slogan
  // is not overwritten.
  if (screens().slogan_.shown()) return;
  if (platform::TextField* t = Parts::textField(ui_, "txt_slogan")) t->setText(textOf(model().myLegionInfo.Slogan));
  screens().slogan_.show(main());
}

// --- donation choice ---

ContributionCoinView::ContributionCoinView() {
  setName("ContributionCoinView");
  ui_ = addChild(LegionClips::contributeCoin());
  for (int k = 1; k <= 3; ++k) {
    auto* panel = Parts::find<platform::Sprite>(ui_, platform::concat("c", std::to_string(k), "Mc"));
    const std::string text = LanConfig::get("legionContribution" + std::to_string(k));
    size_t start = 0;
    // Cuts the text at each '_' and puts piece i into txt_tip followed by i: "a_b_c" fills
    // txt_tip0, txt_tip1 and txt_tip2. The loop ends with the piece after the last '_'. A piece
    // without a field is dropped, but the cutting goes on.
    for (int i = 0;; ++i) {
      const size_t cut = text.find('_', start);
      platform::TextField* t = Parts::textField(panel, "txt_tip" + std::to_string(i));
      if (t) LegionController::setText(t, text.substr(start, cut == std::string::npos ? cut : cut - start));
      if (cut == std::string::npos) break;
      start = cut + 1;
    }
  }
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "closeBtn") return setVisible(false), true;
    if (name != "btn1" && name != "btn2" && name != "btn3") return false;
    const std::optional<TechVo>& tech = screens().techView().currentTechVo;
    // Without a chosen technology the tap is used up and nothing is sent.
    if (!tech) return true;
    // Shared by the whole class: it tells the amount dialog's ok to donate to the technology and
    // not to the legion's assets.
    LegionTechDialogView::donateType = 1;
    // Copied, so that the question asked below keeps the technology that was chosen at the tap,
    // even if the choice changes before the answer.
    const std::string type = textOf(tech->Type);
    if (name == "btn1")
      Parts::ask(LanConfig::get("contribution1"), [type] { model().donate(1, type, 0); });
    else if (name == "btn2")
      Parts::ask(LanConfig::get("contribution2"), [type] { model().donate(2, type, 0); });
    else
      screens().dialogView().setVisible(true);
    return true;
  });
}

void ContributionCoinView::setVisible(bool show) { showOnMain(screens().coin_, show); }

// --- amount dialog ---

LegionTechDialogView::LegionTechDialogView() {
  setName("LegionTechDialogView");
  ui_ = addChild(LegionClips::techDialog());
  if (platform::TextField* input = Parts::textField(ui_, "txt_num")) {
    // Typed digits become the amount; the figure is never read back from
    // what the field shows otherwise.
    input->addEventListener(
        platform::Event::CHANGE,
        [this, input](platform::Event&) {
          const std::string digits = input->text();
          int64_t v = 0;
          // Characters other than digits are skipped, so "12a3" gives 123 and an empty field 0.
          // The cap is applied after each digit, which keeps the sum far inside 64 bits and lets
          // ok narrow the amount to int32_t without loss.
          for (char c : digits)
            if (c >= '0' && c <= '9') v = std::min<int64_t>(v * 10 + (c - '0'), 2000000000);
          amount_ = v;
        },
        false, 0, this);
  }
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "addBtn") return add(), true;
    if (name == "maxBtn") return max(), true;
    if (name == "btnOK") return ok(), true;
    if (name == "btnCANCEL") return setVisible(false), true;
    return false;
  });
}

// Changes the stored amount and the field together; a negative value becomes 0.
void LegionTechDialogView::setAmount(int64_t value) {
  amount_ = std::max<int64_t>(0, value);
  if (platform::TextField* input = Parts::textField(ui_, "txt_num")) input->setText(std::to_string(amount_));
}

void LegionTechDialogView::setVisible(bool show) {
  LegionView::updatable = !show;
  showOnMain(screens().dialog_, show);
}

void LegionTechDialogView::add() {
  // With 15000 entered, 30000 coins held and a limit of 20000, the sum of 25000 passes the limit,
  // so the amount becomes 20000.
  const int64_t coins = me().Coins, limit = model().donateCoinsLimit;
  const int64_t sum = amount_ + 10000;
  // Never more than the smaller of the coins held and the limit.
  setAmount(sum <= coins && sum <= limit ? sum : std::min(coins, limit));
}

void LegionTechDialogView::max() { setAmount(std::min<int64_t>(me().Coins, model().donateCoinsLimit)); }

// Typed amounts are not held to the coins or the limit while typing, so both are checked here.
// Coins come first: an amount above both gives the message about coins. The dialog is not closed
// here in either case.
void LegionTechDialogView::ok() {
  const int64_t coins = amount_;
  if (coins > me().Coins) return tipKey("MoreThanCurrentCoins");
  if (coins > model().donateCoinsLimit) return tipKey("InputOverflow");
  if (donateType == 0) return model().donateAssets(static_cast<int32_t>(coins));
  const std::optional<TechVo>& tech = screens().techView().currentTechVo;
  // Kinds 1 and 2 come from the fixed choices with amount 0; kind 3 is the one that carries a
  // typed amount.
  if (tech) model().donate(3, textOf(tech->Type), static_cast<int32_t>(coins));
}

// --- honour shop ---

namespace {

// Read from the model on every call, so it sees the seconds that tick has already counted down.
int64_t shopNumber(const char* key) { return platform::toInt32(member(model().honorShopData, key)); }

// One offered card: the empty frame, the card over it, its price and the
// exchange button.
std::unique_ptr<platform::Sprite> shopCell(size_t index, int cardId) {
  auto cell = std::make_unique<platform::Sprite>();
  cell->setName("item_" + std::to_string(index));
  cell->addChild(LegionClips::shopCardDefault());
  auto record = factory::VoFactory::getInstance().getCardVo(cardId);
  // A cell without a card widget is laid out as if it held one (a small card
  // is 170 high), so that its row lines up with the others.
  double cardHeight = 170;
  auto tap = std::make_unique<platform::Sprite>();
  tap->setName("mc_card_" + std::to_string(cardId));
  tap->setButtonMode(true);
  if (record) {
    // The widget works on a copy, so nothing done to it reaches the record that the factory
    // returned.
    auto copy = std::make_shared<card::CardVo>(*record);
    if (auto widget = card::ItemManager::getInstance().getItem(copy, card::ItemManager::SMALL)) {
      // The price stands directly below the card and the button 30 lower, at 170 and 200 for the
      // default height. The floor of 40 keeps them from sliding to the top when a widget reports
      // little or no height.
      cardHeight = std::max(40.0, widget->height());
      tap->addChild(std::unique_ptr<platform::DisplayObject>(widget.release()));
    }
  } else {
    // A card the static data do not know: its frame with a question mark.
    auto unknown = LegionClips::text("txt_unknown", 0, 60, 120, 40, 32, 0xC8A050, true);
    unknown->setText("?");
    tap->addChild(std::move(unknown));
  }
  // A tap must be reported under the name mc_card_ and the id, which only this sprite carries.
  tap->setMouseChildren(false);
  cell->addChild(std::move(tap));
  auto price = LegionClips::text("txt_price", 0, cardHeight, 120, 25, 16, 0xFFFFFF, true);
  price->setSelectable(false);
  // A card without a record is priced 0 here, but its exchange button is still built.
  price->setText(std::to_string(record ? record->Glory : 0) + LanConfig::get("LegionShopCardHonor"));
  cell->addChild(std::move(price));
  auto exchange = LegionClips::button("Legion_ExchangeBtn", "EXCHANGE", 100, 40);
  // The button's usual label size does not fit the word in 100 units.
  if (platform::TextField* label = Parts::textField(exchange.get(), "txt_label")) {
    platform::TextFormat small = label->defaultTextFormat();
    small.size = 16;
    label->setDefaultTextFormat(small);
    label->setTextFormat(small);
  }
  exchange->setPosition(12, cardHeight + 30);
  // The button's own name is the same in every cell, so a holder around it carries the card id for
  // the tap handler.
  auto holder = std::make_unique<platform::Sprite>();
  holder->setName("btn_exchange_" + std::to_string(cardId));
  holder->addChild(std::move(exchange));
  cell->addChild(std::move(holder));
  return cell;
}

}  // namespace

LegionShopView::LegionShopView() {
  setName("LegionShopView");
  addChild(LegionClips::background());
  ui_ = addChild(LegionClips::legionShop());
  auto ret = LegionClips::returnButton();
  ret->setPosition(820, 500);
  addChild(std::move(ret));
  list_ = Parts::addList(*this, "mc_shopList", 700, 399, 80, 210);
  // Both timers fire once a second and stay idle until setData finds a wait above 0.
  cdTimer_ = std::make_unique<platform::Timer>(1000);
  refreshTimer_ = std::make_unique<platform::Timer>(1000);
  cdTimer_->addEventListener(
      platform::TimerEvent::TIMER, [this](platform::Event&) { tick("BuyTime", "txt_nextTime", *cdTimer_); }, false, 0,
      this);
  refreshTimer_->addEventListener(
      platform::TimerEvent::TIMER, [this](platform::Event&) { tick("RefreshTime", "txt_time", *refreshTimer_); },
      false, 0, this);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "btn_returnBtn") return setVisible(false), true;
    if (name == "cdBtn") return clearTapped(), true;
    if (name.rfind("mc_card_", 0) == 0) {
      // The id follows the eight characters of the prefix: "mc_card_205" gives 205. An id without
      // a record opens no popup.
      auto record = factory::VoFactory::getInstance().getCardVo(static_cast<int64_t>(wholeOf(name.substr(8))));
      if (record && main()) {
        card::ItemSkillView::getInstance().setItemVo(std::any(std::make_shared<card::CardVo>(*record)), true);
        card::ItemSkillView::addTo(*main());
      }
      return true;
    }
    if (name.rfind("btn_exchange_", 0) == 0) {
      // The prefix is 13 characters long. The id is captured by value, as the purchase is sent
      // only once the question has been answered.
      const std::string id = name.substr(13);
      Parts::ask(LanConfig::replace(LanConfig::get("buyCardLegionShopTip"), std::string()),
                 [id] { model().buyCard(id); });
      return true;
    }
    return false;
  });
}

// The timers' listeners capture this, so both are stopped before the members go.
LegionShopView::~LegionShopView() {
  cdTimer_->stop();
  refreshTimer_->stop();
}

void LegionShopView::setVisible(bool show) {
  if (!show) return screens().shop_.hide();
  // The shop data are requested once for each opening; a page already showing sends no second
  // request.
  if (screens().shop_.shown()) return;
  screens().shop_.show(main());
  model().getHonorShop();
}

// Counts one wait down inside the model's own data and shows the result. With 61 left it stores 60
// and shows 60; with 1 left it stores 0 and shows 0, and the next tick stops the timer.
void LegionShopView::tick(const char* key, const char* fieldName, platform::Timer& timer) {
  Json& data = model().honorShopData;
  // Data that are no object count as 0 and leave below, so the indexed write further down is
  // reached only with an object.
  const int64_t left = data.is_object() ? platform::toInt32(member(data, key)) : 0;
  if (left <= 0) {
    timer.stop();
    return;
  }
  data[key] = left - 1;
  LegionController::setText(Parts::textField(ui_, fieldName), arena::ArenaUI::formToTimeString(left - 1), "");
}

void LegionShopView::setData() {
  const Json& data = model().honorShopData;
  // A running timer is not started again: tick reads the model every second and picks up a new
  // figure by itself.
  if (shopNumber("RefreshTime") > 0 && !refreshTimer_->running()) refreshTimer_->start();
  if (shopNumber("BuyTime") > 0 && !cdTimer_->running()) cdTimer_->start();
  LegionController::setText(Parts::textField(ui_, "txt_honor"), textOf(model().myInfo.Honor));
  // Both times go back to zero first, so that no old figure stays when no wait is running. Where
  // one is, the next tick writes the real time.
  LegionController::setText(Parts::textField(ui_, "txt_nextTime"), arena::ArenaUI::formToTimeString(0));
  LegionController::setText(Parts::textField(ui_, "txt_time"), arena::ArenaUI::formToTimeString(0));
  LegionController::setText(Parts::textField(ui_, "txt_refreshTitle"), LanConfig::get("LegionShopCd"));
  const int64_t level = shopNumber("ShopLevel");
  Parts::show(ui_, "lvMc", level > 0);
  LegionController::setText(Parts::textField(ui_, "txt_shopLv"), std::to_string(level));
  // As with the emblem grid, all offered cards form one list item, whose datum is the vector of
  // ids.
  list_->dispose();
  list_->datas.clear();
  std::vector<int> ids;
  const Json& cards = member(data, "CardIds");
  if (cards.is_array())
    for (const Json& id : cards) ids.push_back(platform::toInt32(id));
  cells_ = ids.size();
  list_->setItems(
      {util::SlideDatum(ids)},
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto grid = std::make_unique<platform::Sprite>();
        grid->setName("LegionShopCardsView");
        const auto& list = std::any_cast<const std::vector<int>&>(d);
        for (size_t i = 0; i < list.size(); ++i) {
          // For cells of 120 by 240, card 5 falls in column 1 of row 1 and stands at x = 150, y =
          // 305. Each cell is placed by its own size, so cells of unequal height would break the
          // rows.
          auto cell = shopCell(i, list[i]);
          // Four to a row, spaced by the cell's own size: 30 across, 60 down.
          cell->setPosition(static_cast<double>(i % 4) * (cell->width() + 30),
                            static_cast<double>(i / 4) * (cell->height() + 60) + 5);
          grid->addChild(std::move(cell));
        }
        return grid;
      },
      nullptr, 1, 13);
}

// The price depends on the seconds still left, so it can change while the page is open; without
// settings it is 0.
int64_t LegionShopView::clearingPrice() const {
  const LegionModel& m = model();
  if (!m.setting) return 0;
  return m.setting->clearingPrice(shopNumber("BuyTime"));
}

void LegionShopView::clearTapped() {
  // Nothing is offered unless a buying wait is running.
  if (!model().honorShopData.is_object() || shopNumber("BuyTime") <= 0) return;
  dialog::DialogController::getInstance().showInfo(
      LanConfig::replace(LanConfig::get("LegionShopPayTip"), clearingPrice()),
      std::vector<std::string>{"OK", "CANCEL", "PAY"}, [](const std::string& button) {
        // Only OK and PAY lead to an action; CANCEL falls through both tests. The cash is not
        // compared with the price here.
        if (button == "OK") model().cleanBuyTime();
        if (button == "PAY" && LegionController::hooks().openPurchase) LegionController::hooks().openPurchase();
      });
}

// Books a paid clearing locally: the cash drops by the amount but not below 0, so 50 less 80 gives
// 0, and the wait becomes 0. The timer is left running and stops itself at its next tick.
void LegionShopView::clearingBuyCd(int32_t paid) {
  user::UserInfo& p = user::UserInfo::getInstance();
  p.updateUserCash(std::max(0, platform::minus32(p.userInfoVo.Cash, paid)));
  // A JSON value that is neither null nor an object throws when indexed by a key, so an object is
  // put in place first.
  if (!model().honorShopData.is_object()) model().honorShopData = Json::object();
  model().honorShopData["BuyTime"] = 0;
  LegionController::setText(Parts::textField(ui_, "txt_nextTime"), std::string("00:00:00"));
}

void LegionShopView::update() {
  // The list moves only while the shop is showing, its list is on the stage and no dialog has
  // stopped the updates.
  if (screens().shop_.shown() && list_->stage() && LegionView::updatable) list_->update();
}

}  // namespace card::legion
