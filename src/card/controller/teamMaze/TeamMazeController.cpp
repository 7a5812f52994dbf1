/*
 * Connects the team maze's screens with the game server and the chat: it requests team ids,
 * rankings and joins, keeps the chosen tower and team, and builds and reads invitation links. A
 * link made by sendInvite comes back through getChatInvite, which stores CharTower and ChatTeam
 * and asks to join; the answer goes through jionTeamRes to chatEnterHall. Answers reach the
 * controller through getInstance, so the state they rely on is set before each request. Screens
 * are kept between uses, and reset hides them and clears that state.
 */
#include "card/controller/teamMaze/TeamMazeController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/stage/StageController.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/teamMaze/JoinTeamView.h"
#include "card/view/teamMaze/TeamMazeMainView.h"
#include "card/view/teamMaze/TeamMazeRankView.h"
#include "card/view/teamMaze/TeamPrepareView.h"
#include "platform/codec/Base64.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::teamMaze {

using platform::Json;
using platform::member;

namespace {

constexpr const char* kLog = "teammaze";

TeamMazeController::Hooks& hookTable() {
  static TeamMazeController::Hooks h;
  return h;
}

using ListedHooks = TeamMazeController::Hooks;
// The table is handed over as a function, so it is built on first use even if this registration
// runs before other static data is ready.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "TeamMazeController", &hookTable,
    {
        RIA_HOOK(ListedHooks, createTower),
        RIA_HOOK(ListedHooks, enterTower),
        RIA_HOOK(ListedHooks, stateReceive),
        RIA_HOOK(ListedHooks, removeRole),
        RIA_HOOK(ListedHooks, showUIAction),
    });

TeamMazeModel& model() { return TeamMazeModel::getInstance(); }

// Puts up the loading display before the request leaves. The path is joined to HTTPROOT as it is,
// so it is written without a leading slash.
void post(const std::string& path, const Json& vars, ria::HttpLoader::JsonCallback answer) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + path, std::move(answer), vars);
}

Json didVars(int32_t towerId) {
  Json v = Json::object();
  v["did"] = towerId;
  return v;
}

// The link payload travels as Base64url without padding: quotes, "@" and
// angle brackets of names and descriptions survive the chat's filter.
std::string toBase64Url(const std::string& text) { return platform::Base64::encodeUrl(text); }

std::optional<std::string> fromBase64Url(std::string s) {
  // Maps the link alphabet back to the standard one, so "a-b_" becomes "a+b/". Characters that
  // toBase64Url does not produce ("+", "/", "=") make the whole text invalid.
  for (char& c : s) {
    if (c == '-') {
      c = '+';
    } else if (c == '_') {
      c = '/';
    } else if (c == '+' || c == '/' || c == '=') {
      return std::nullopt;
    }
  }
  auto decoded = platform::Base64::decodeText(s);
  if (!decoded) return std::nullopt;
  return *decoded;
}

}  // namespace

void TeamMazeController::setHooks(Hooks h) { hookTable() = std::move(h); }
TeamMazeController::Hooks& TeamMazeController::hooks() { return hookTable(); }

TeamMazeController::TeamMazeController() = default;
TeamMazeController::~TeamMazeController() = default;

int32_t TeamMazeController::towerId(const Json& tower) { return platform::toInt32(member(tower, "id")); }

std::string TeamMazeController::passExp(const Json& tower) {
  const Json& exp = member(tower, "passexp");
  // passexp is used when it counts as set; otherwise the value under the second key is taken.
  return platform::toText(platform::toFlag(exp) ? exp : member(tower, "pas**p"));
}

std::string TeamMazeController::lang(const std::string& key) { return config::LanConfig::get(key); }

platform::DisplayObjectContainer* TeamMazeController::container() { return dialog::DialogController::mainClip(); }

TeamMazeMainView& TeamMazeController::mainView() { return main_.get(); }
JoinTeamView& TeamMazeController::joinTeamView() { return join_.get(); }
TeamPrepareView& TeamMazeController::teamPrepareView() { return prepare_.get(); }
TeamMazeRankView& TeamMazeController::teamMazeRankView() { return rank_.get(); }

namespace {
template <class T>
void placeOn(KeptScreen<T>& screen, bool on) {
  if (on) {
    screen.show(TeamMazeController::container());
  } else {
    screen.hide();
  }
}
}  // namespace

// The unnamed view argument serves only to pick the overload: its type decides which kept screen
// is shown or hidden.
void TeamMazeController::place(TeamMazeMainView&, bool on) { placeOn(main_, on); }
void TeamMazeController::place(JoinTeamView&, bool on) { placeOn(join_, on); }
void TeamMazeController::place(TeamPrepareView&, bool on) { placeOn(prepare_, on); }
void TeamMazeController::place(TeamMazeRankView&, bool on) { placeOn(rank_, on); }

bool TeamMazeController::towerChoiceShowing(bool testA) const {
  // ptr() may be null, so asking whether the screen shows does not need one to exist.
  const TeamMazeMainView* v = main_.ptr();
  if (!v || !v->visible()) return false;
  // With testA the tower choice counts as showing while a campaign screen exists; without it the
  // view must itself have a parent.
  if (testA) return stage::StageController::getInstance().view() != nullptr;
  return v->parent() != nullptr;
}

void TeamMazeController::reset() {
  currentTower = Json::object();
  currentTeam = {};
  currentPHPTeamId = 0;
  ChatTeam = {};
  CharTower = Json::object();
  joinPHPData = Json::object();
  // Hides the screens that exist and leaves the others unmade, which is why ptr() is used and not
  // the accessors above.
  if (auto* v = join_.ptr()) v->hide();
  if (auto* v = prepare_.ptr()) v->hide();
  if (auto* v = rank_.ptr()) v->hide();
  if (auto* v = main_.ptr()) v->hideUI();
}

void TeamMazeController::showMazeList(const Json& answer) {
  // The list is filled before the screen appears.
  mainView().init(answer);
  mainView().showUI();
}

void TeamMazeController::getPHPTeamId() {
  post("towerdup.php?do=GetTeamId", didVars(currentTowerId()),
       [](const Json& a) { TeamMazeController::getInstance().getPHPTeamIdRes(a); });
}

void TeamMazeController::getPHPTeamIdRes(const Json& answer) {
  const Json& data = member(answer, "data");
  // Stored before the view is told, so code run by createTowerRes already finds the new team id.
  currentPHPTeamId = platform::toInt32(member(data, "tid"));
  teamPrepareView().createTowerRes(data);
}

void TeamMazeController::getDayRank(int32_t id) {
  post("towerdup.php?do=DayRank", didVars(id),
       [](const Json& a) { TeamMazeController::getInstance().getDayRankRes(a); });
}

void TeamMazeController::getDayRankRes(const Json& answer) { teamMazeRankView().show(member(answer, "data")); }

std::string TeamMazeController::invitePayload(const Json& tower, const TeamVo& team) {
  Json j = Json::object();
  // Tower and team travel whole, although getChatInvite takes just three ids from them.
  j["tower"] = tower;
  j["team"] = team.toJson();
  return toBase64Url(j.dump());
}

std::string TeamMazeController::inviteLine(const Json& tower, const TeamVo& team) {
  // The payload can itself contain "_", so whoever handles the event must take everything after
  // "teammaze_" and not split at a later underscore.
  return lang("邀请队友加入") + platform::toText(member(tower, "name")) + "   <a href=\"event:teammaze_" +
         invitePayload(tower, team) + "\"><u><font color=\"#FFFF00\">" + lang("点击加入") + "</font></u></a>";
}

bool TeamMazeController::sendInvite() {
  chat::ChatController& chat = chat::ChatController::getInstance();
  const bool legionOnly = currentTeam.JoinCnd == 1;
  // A team with JoinCnd 1 invites through the legion channel, so it also needs a legion: connected
  // but with currentLegionId 0 gives false. The message is handed to the chat in either case;
  // canSend decides the tip and the result.
  const bool canSend = chat.client() && chat.client()->isConnected() && (!legionOnly || chat.currentLegionId > 0);
  chat.sendAction(legionOnly ? chat::ChatController::MENU_LEGION : chat::ChatController::MENU_ALL,
                  inviteLine(currentTower, currentTeam), 0);
  dialog::DialogController::getInstance().showTip(canSend ? lang("邀请发送成功") : lang("聊天未连接，邀请未能发出。"));
  return canSend;
}

void TeamMazeController::getChatInvite(const std::string& payload) {
  // Only the tower id, the room id and the leader's id are taken from a
  // link; the tower object is the tower list's own and the room is the one
  // the hall lists.
  std::optional<std::string> text = fromBase64Url(payload);
  // A payload that does not decode becomes a null value, so the object check below turns away both
  // bad Base64 and bad JSON.
  const Json j = text ? platform::parseJson(*text) : Json();
  const Json& tower = member(j, "tower");
  const Json& team = member(j, "team");
  if (!tower.is_object() || !team.is_object()) {
    platform::Log::debug(kLog, "an invitation link that does not read");
    return;
  }
  const int32_t id = towerId(tower);
  // Static because known is a reference that is still read further down; a temporary would be gone
  // by then.
  static const Json kNone;
  const Json& known = member(member(mainViewMade() ? main_.ptr()->data() : kNone, "data"), "towers");
  Json found;
  if (known.is_array()) {
    for (const Json& t : known)
      if (towerId(t) == id) found = t;
    // A tower list exists but lacks this tower: the player is told, and neither the stored
    // invitation nor the server is touched.
    if (found.is_null()) {
      dialog::DialogController::getInstance().showTip(lang("邀请无效。"));
      return;
    }
  } else {
    // No tower list yet (the invitation came before any tower choice): the
    // tower is known by its id alone and the server judges it.
    if (id <= 0) return;
    found = Json::object();
    found["id"] = id;
  }
  // Set before the request, because chatEnterHall reads the tower id from here once the answer is
  // in.
  CharTower = found;
  // Starts from a fresh TeamVo, so every field except Id and Uid keeps its default, whatever the
  // link says.
  TeamVo t;
  t.Id = platform::toInt32(member(team, "Id"));
  t.Uid = platform::toText(member(team, "Uid"));
  ChatTeam = t;
  post("towerdup.php?do=JoinTeam", didVars(id), [](const Json& a) { TeamMazeController::getInstance().jionTeamRes(a); });
}

void TeamMazeController::jionTeamRes(const Json& answer) {
  joinPHPData = answer;
  // With Earn set the hall opens at once. Otherwise the player is warned that the run brings no
  // reward, and only "OK" goes on; "CANCEL" leaves things as they are.
  if (platform::toFlag(member(member(answer, "data"), "Earn"))) return chatEnterHall();
  dialog::DialogController::getInstance().showInfo(
      lang("今日次数已经用完，继续下副本不会获得任何收益！"), std::vector<std::string>{"OK", "CANCEL"},
      [](const std::string& button) {
        if (button == "OK") TeamMazeController::getInstance().chatEnterHall();
      });
}

// Needs the CharTower stored by getChatInvite; after reset it is an empty object without an id.
void TeamMazeController::chatEnterHall() { model().enterHall(towerId(CharTower), true); }

}  // namespace card::teamMaze
