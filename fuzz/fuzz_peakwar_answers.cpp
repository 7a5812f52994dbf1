// Arbitrary texts as the peak war's web answers, handed to its model,
// controller and screens as the answers' callbacks hand them: the info
// answer (master servers, season, countdown) on the entrance, the deck
// list built into the deck picker, the pair-server record on a prepare
// screen, the watch list with a watch of each row, the promotion and rank
// lists, and the season rewards; every screen stepped on the frame clock,
// then the view stack closed from the top. No crash, no hang; the deck
// picker holds at most twenty decks with its default among them, the watch
// list one row per listed battle, no master server or fight server outside
// the allowed hosts is taken, and the stack empties.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/TransportRules.h"
#include "card/controller/peakWar/FightSocketProxy.h"
#include "card/controller/peakWar/PeakednessController.h"
#include "card/model/peakWar/PeakednessModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/peakWar/OrderListView.h"
#include "card/view/peakWar/PeakednessOnlookerView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/SocketController.h"

namespace {

using card::peakWar::PeakednessController;
using card::peakWar::PeakednessModel;
using platform::Json;
using platform::member;

void check(bool ok) {
  if (!ok) std::abort();
}

struct World {
  platform::Runtime runtime{std::make_unique<platform::VirtualClock>(1.5e12)};
  platform::Stage stage;
  // On the stage, so that the open screens are stepped.
  platform::Sprite* main = stage.addChild(std::make_unique<platform::Sprite>());
  World() {
    // Only this host (and loopback) may be named; the fuzzer never names
    // it, so nothing named is ever asked.
    platform::Settings::instance().set(card::config::TransportRules::kGameServerHosts, "peak.invalid");
    card::util::MainClip::setSource([this] { return main; });
    card::user::UserInfo::getInstance().userInfoVo.Uid = "7";
    card::peakWar::FightSocketProxy::Hooks proxy;
    proxy.showMessage = [](const std::string&) {};
    proxy.showWaiting = [](int, const std::string&) {};
    proxy.hideWaiting = [] {};
    card::peakWar::FightSocketProxy::setHooks(proxy);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  const Json answer = Json::parse(data + 1, data + size, nullptr, false);
  if (answer.is_discarded()) return 0;
  const Json& d = member(answer, "data");
  PeakednessController& c = PeakednessController::getInstance();
  PeakednessModel& model = PeakednessModel::getInstance();
  auto frames = [](int n) {
    for (int i = 0; i < n; ++i) {
      PeakednessController::getInstance().update();
      world.runtime.advance(world.runtime.frameIntervalMs());
    }
  };

  // The entrance and its info answer; the master servers it names.
  c.init();
  model.masterSerevr = member(d, "masterserver");
  c.setPeakednessInfo(d);
  for (const char* key : {"1", "2"}) {
    const std::string root = model.masterRoot(key);
    if (!root.empty()) {
      std::string why;
      check(card::config::TransportRules::namedServerAllowed(root, why));
    }
  }

  // A prepare screen with the deck list and the pair-server record.
  (mode & 1) ? c.arenaModeAction() : c.relaxModeAction();
  const auto decks = PeakednessModel::buildDecks(member(d, "Groups"), platform::toInt32(member(d, "DefaultGroupId")));
  check(decks.entries.size() <= 20);
  check(decks.defaultIndex >= -1 && decks.defaultIndex < static_cast<int32_t>(decks.entries.size()));
  model.groupNames = decks.entries;
  c.setGroupsName(decks.entries, decks.battleName, decks.defaultIndex);
  c.getGroupInfoAction();
  model.pairServerInfo = d;
  c.setMyInfo(d);
  frames(2);

  // The watch list, and a watch of its first rows. The row's fight server
  // is one the rules refuse, so the record is read and nothing connects.
  c.onLookerModeAction();
  model.onlookerData = d;
  const Json& rows = member(d, "List");
  c.setBattleList(rows);
  if (auto* v = c.onlookerView()) check(v->rowCount() == (rows.is_array() ? rows.size() : 0) || !rows.is_array());
  if (rows.is_array()) {
    for (size_t i = 0; i < rows.size() && i < 4; ++i) {
      Json row = rows[i];
      if (row.is_object()) row["battlehost"] = "refused.example";
      c.onlooker(row);
      check(!card::peakWar::FightSocketProxy::getInstance().fightDatas);
      check(!ria::SocketController::getInstance().isSocketExcist(ria::SocketController::FIGHTING));
    }
  }
  frames(2);
  c.onlookerViewCloseAction();

  // The rank lists and the season rewards, from the arena's prepare screen.
  (mode & 2) ? c.rankAction() : c.advanceListAction();
  model.rankUsersData = d;
  c.setUsersList(member(d, (mode & 2) ? "RankUsers" : "Users"), platform::toInt32(member(d, "MyRank")));
  frames(2);
  c.AwardAction();
  c.setAwardList(member(d, "RankReward"), member(d, "LevelReward"), platform::toInt32(member(d, "MyLevel")),
                 platform::toInt32(member(d, "MyRank")));
  frames(2);

  // Closed from the top: every screen goes.
  for (int i = 0; i < 8 && c.isOpen(); ++i) c.closeFromTop(true);
  check(!c.isOpen());
  ria::SocketController::getInstance().disposeAllSocketClients();
  ria::HttpLoader::release();
  world.runtime.advance(world.runtime.frameIntervalMs());
  return 0;
}
