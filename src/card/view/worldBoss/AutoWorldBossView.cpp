/*
 * Runs the panel for automatic boss attacks: taps go out to BossModel and WorldBossController,
 * while prices, results and the running state are shown through the public methods. Visibility is
 * the state here, as running reads the loading clip and choiceShown the mode choice, with no flags
 * beside them. The attack button asks for the prices, showAutoFightPriceView opens the choice with
 * them, and picking a paid mode starts the attack and shows the running look. Each result answer
 * replaces the whole list. dispose takes the panel off its parent and ends its use.
 */
#include "card/view/worldBoss/AutoWorldBossView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/model/user/UserInfo.h"
#include "card/model/worldBoss/BossModel.h"
#include "card/res/worldBoss/WorldBossClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/worldBoss/WorldBossFightInfo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::worldBoss {

using config::LanConfig;
using platform::Json;

namespace {
WorldBossController& controller() { return WorldBossController::getInstance(); }

platform::DisplayObject* findIn(platform::DisplayObjectContainer* in, const std::string& name) {
  return in ? in->findByName(name) : nullptr;
}
}  // namespace

AutoWorldBossView::AutoWorldBossView() {
  setName("AutoWorldBossView");
  addChild(res::WorldBossClips::background())->setName("bg");
  mc_ = addChild(res::WorldBossClips::autoAttackView());
  mc_->setName("mc");
  select_ = dynamic_cast<platform::Sprite*>(mc_->getChildByName("mc_autoTypeSelect"));
  auto list = std::make_unique<util::VerticalAchSlide>(res::WorldBossClips::kFightRowWidth, 520);
  list->setName("v");
  list->setPosition(30, 94);
  // Just beneath the mode choice, which covers it while it shows.
  v = mc_->addChildAt(std::move(list), mc_->getChildIndex(select_));
  auto set = [this](const char* name, const std::string& text) {
    util::ExtraTools::setTextField(field(name), text, LanConfig::FONT_MB);
  };
  set("txt_5times", LanConfig::get("autoWorldBossMoney"));
  set("txt_3times", LanConfig::get("autoWorldBossMoney"));
  set("txt_auto", LanConfig::get("autoWorldBossNoMoney"));
  hideChoice();
  setLook(false);
  updateMoney();
  // One listener serves all the buttons: clicks bubble up to the panel, and tapped tells them
  // apart by name.
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

AutoWorldBossView::~AutoWorldBossView() = default;

platform::TextField* AutoWorldBossView::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(part(name));
}

platform::DisplayObject* AutoWorldBossView::part(const char* name) const { return findIn(mc_, name); }

bool AutoWorldBossView::running() const { return part("mc_loading")->visible(); }
bool AutoWorldBossView::choiceShown() const { return select_->visible(); }

// The attack button shows exactly when the loading clip, the pause button and the running text do
// not, so there is no button to start a second attack while one runs.
void AutoWorldBossView::setLook(bool on) {
  for (const char* name : {"mc_loading", "btn_pause", "txt_running"}) part(name)->setVisible(on);
  mc_->getChildByName("btn_attack")->setVisible(!on);
}

void AutoWorldBossView::startAutoFight() { setLook(true); }
void AutoWorldBossView::stopAutoFight() { setLook(false); }
void AutoWorldBossView::hideChoice() { select_->setVisible(false); }

void AutoWorldBossView::endlessStarted() {
  hideChoice();
  setLook(true);
}

void AutoWorldBossView::setWorldBossFightInfos(const Json& answer) {
  const Json& list = platform::member(answer, "fightResultList");
  controller().datas = list.is_array() ? list : Json::array();
  std::vector<util::SlideDatum> rows;
  int seq = 0;
  for (const Json& r : controller().datas) {
    // The number goes into a copy, so the controller's datas stay without it. An entry that is not
    // an object becomes an empty row but still counts: if the second of three is no object, the
    // rows are still numbered 1, 2 and 3.
    Json row = r.is_object() ? r : Json::object();
    row["seq"] = ++seq;
    rows.push_back(row);
  }
  v->dispose();
  v->setItems(
      std::move(rows),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<WorldBossFightInfo>();
        row->setDatas(std::any_cast<const Json&>(d));
        return row;
      },
      nullptr, kLiveRows, kRowGap);
  v->localEnd();
}

// The list stands still while the choice covers it.
void AutoWorldBossView::update() {
  if (disposed_ || choiceShown()) return;
  v->update();
}

void AutoWorldBossView::updateMoney() {
  util::ExtraTools::setTextField(field("txt_money"), std::to_string(user::UserInfo::getInstance().userInfoVo.Cash),
                                 LanConfig::FONT_MB);
}

// The prices must be in the controller before this runs, because they are read here once and put
// into the texts, which hold the bare pattern until then.
void AutoWorldBossView::showAutoFightPriceView() {
  select_->setVisible(true);
  WorldBossController& c = controller();
  util::ExtraTools::setTextField(field("txt_5times"),
                                 LanConfig::replace(LanConfig::get("autoWorldBossMoney"), c.autoAttack5TimesPrice),
                                 LanConfig::FONT_MB);
  util::ExtraTools::setTextField(field("txt_3times"),
                                 LanConfig::replace(LanConfig::get("autoWorldBossMoney"), c.autoAttack3TimesPrice),
                                 LanConfig::FONT_MB);
}

// Climbs from the tapped object towards the panel and acts on the first known name; a null target
// or a tap beside the buttons does nothing.
void AutoWorldBossView::tapped(platform::DisplayObject* target) {
  if (disposed_) return;
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_attack") return BossModel::getInstance().requestAutoAttackWorldBossPrice();
    if (name == "btn_5times" || name == "btn_3times") {
      hideChoice();
      setLook(true);
      return controller().startAutoAttack(name == "btn_5times" ? WorldBossController::kFiveTimes
                                                                 : WorldBossController::kThreeTimes);
    }
    // This branch leaves the choice open; endlessStarted is what hides it and shows the running
    // look.
    if (name == "btn_auto") return controller().startEndlessAttack();
    if (name == "btn_pause") return controller().stopAutoAttack();
    if (name == "btn_return") {
      // Two buttons share this name: the one directly in the choice only closes the choice, the
      // other stops the attack and leaves the panel.
      if (o->parent() == select_) return hideChoice();
      controller().stopAutoAttack();
      return controller().closeAutoAttackView();
    }
  }
}

void AutoWorldBossView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  v->setNull();
  removeListenersOf(this);
  // removeChild hands back the ownership of this panel. Without a Runtime, owned destroys the
  // panel at the end of the block, so no member may be touched after it, and callers must drop
  // their pointer.
  if (platform::DisplayObjectContainer* p = parent()) {
    std::unique_ptr<platform::DisplayObject> owned = p->removeChild(this);
    // The return button's own tap may still be running in this panel.
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

}  // namespace card::worldBoss
