/*
 * Runs the battle list screen: it puts the view on the main container, requests the records and
 * hands the answer to the view. The view's buttons come back through the action table to close the
 * screen, apply for a friendship or start a free fight. The container owns the view while this
 * controller keeps a weak reference, and that reference also decides whether an answer still
 * belongs to the open screen.
 */
#include "card/controller/fightrecord/FightRecordController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/fightrecord/FightRecordView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::fightrecord {

using config::UrlConfig;
using platform::Json;

FightRecordController::Hooks& FightRecordController::hooks() {
  static Hooks hooks;
  return hooks;
}

const ria::ActionTable<FightRecordController>& FightRecordController::actions() {
  static const ria::ActionTable<FightRecordController> table{
      // The view's "back", "addfriend" and "fight".
      RIA_OP(backAction),
      RIA_OP(addfriendAction),
      RIA_OP(fightAction),
  };
  return table;
}

namespace {
platform::DisplayObjectContainer* mainMc() {
  auto& h = FightRecordController::hooks();
  return h.mainMc ? h.mainMc() : dialog::DialogController::mainClip();
}
// A player id as the requests send it; none for a text that is not one.
bool playerId(const std::string& uid, int64_t& out) {
  // At most 18 digits are taken because every such number fits in int64_t, so stoll cannot
  // overflow and throw. "1005" gives 1005; an empty text, "-5" and a 19-digit text are refused,
  // and the callers then send nothing.
  if (uid.empty() || uid.size() > 18) return false;
  for (char c : uid)
    if (c < '0' || c > '9') return false;
  out = std::stoll(uid);
  return true;
}
}  // namespace

void FightRecordController::showFightRecord() {
  platform::DisplayObjectContainer* into = mainMc();
  if (!into) return;
  FightRecordView* view = fightRecordView.get();
  if (!view) {
    auto made = std::make_unique<FightRecordView>();
    made->setContainer(this);
    view = into->addChild(std::move(made));
    fightRecordView = view;
  } else if (view->parent() != into) {
    // A view that sits on another container is left alone, and no request goes out.
    return;
  }
  view->setVisible(true);
  // A reused view may lie under later children, so it is moved to the last index, which is the
  // top.
  into->setChildIndex(view, into->numChildren() - 1);
  dialog::DataLoading::show();
  // Both captures are weak, so a pending request keeps neither the controller nor the screen
  // alive.
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + UrlConfig::GET_FIGHT_RECORD,
                            [self = platform::WeakRef<FightRecordController>(this),
                             screen = platform::WeakRef<FightRecordView>(view)](const Json& answer) {
                              // Hidden before the checks, so the loading sign goes away even when
                              // the answer is dropped.
                              dialog::DataLoading::hide();
                              FightRecordController* c = self.get();
                              // A late answer for a closed screen changes nothing.
                              if (!c || !screen.get() || c->fightRecordView.get() != screen.get()) return;
                              screen.get()->setDate(platform::member(platform::member(answer, "data"), "FightRecords"));
                            },
                            Json::object());
}

void FightRecordController::update() {
  if (FightRecordView* view = fightRecordView.get(); view && view->stage()) view->update();
}

void FightRecordController::backAction() {
  FightRecordView* view = fightRecordView.get();
  // Cleared first: from here on a pending list answer no longer matches the screen and is ignored,
  // and a second call returns early.
  fightRecordView.reset();
  if (!view) return;
  view->dispose();
  view->setContainer(nullptr);
  if (auto* parent = view->parent()) {
    // removeChild hands over ownership. The back action can come from the view's own button, so
    // the view is passed to the runtime for later release instead of being destroyed while its
    // code may still be running. Without a runtime it is destroyed at the end of this block.
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

void FightRecordController::addfriendAction(const std::string& uid) {
  int64_t id = 0;
  if (!playerId(uid, id)) return;
  const std::string sent = _("fightrecord_friend_success");
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::FRIEND_APPLY_URL,
      [sent](const Json&) { dialog::DialogController::getInstance().showInfo(sent); },
      Json{{"FUid", id}});
}

void FightRecordController::fightAction(const std::string& uid, int isManual) {
  int64_t id = 0;
  if (!playerId(uid, id)) return;
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::START_FREE_FIGHT_URL,
      [](const Json& answer) { fight::FightController::getInstance().initFightData(answer); },
      Json{{"Competitor", id}, {"isManual", isManual}, {"NoChip", 1}});
  // Set as soon as the request has been issued, not in the answer's handler.
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_FRECORD;
}

}  // namespace card::fightrecord
