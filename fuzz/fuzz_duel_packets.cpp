// Arbitrary duel relay bodies (1002 to 1016), decoded as the chat client
// decodes them and handed to the live battle's flow while a friend duel is
// held on the real battle screen, then an arbitrary restore answer through
// the restore and its board drawing, then a bounded run of frames: no
// crash, no hang, the invitations (also drawn as the lobby's list of
// inviters) and the chat queue stay within their bounds, a relay of a
// player who is neither side never decides the battle, only the partner's
// word fetches new rounds, another battle's state asks for nothing, and
// the board's lists keep their sizes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/chat/ChatDecoder.h"
#include "card/chat/ChatPacks.h"
#include "card/controller/fight/FightController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/fight/FightResult.h"
#include "card/view/fight/FightView.h"
#include "card/view/fight/ManualFightInviteView.h"
#include "platform/app/Runtime.h"
#include "platform/codec/ByteArray.h"
#include "platform/display/Sprite.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/QuietFight.h"

namespace {

using card::fight::FightController;
using card::fight::FightInfo;
using platform::Json;

// The player is 1, the friend 2; anything else is a third player.
const char* kDuel = R"({"status":1,"data":{"BattleId":"b1","Win":0,"round":3,"FirstUid":"1",
  "AttackPlayer":{"Uid":"1","NickName":"a","HP":900,"HeroHP":900,
    "Cards":[{"UUID":"a1","CardId":1,"Attack":10,"HP":50,"Wait":0},{"UUID":"a2","CardId":2,"Attack":5,"HP":40,"Wait":2}],
    "Runes":[{"UUID":"r1","RuneId":1,"RemainSkillTimes":2}]},
  "DefendPlayer":{"Uid":"2","NickName":"b","HP":800,
    "Cards":[{"UUID":"d1","CardId":3,"Attack":7,"HP":30,"Wait":0}],"Runes":[]},
  "Battle":[{"Round":1,"isAttack":true,"Opps":[{"UUID":"a1","Opp":1001,"Target":[],"Value":0}]}]}})";

struct World {
  World() : runtime(std::make_unique<platform::VirtualClock>(1.5e12)) {
    card::factory::VoFactory::initCard(Json::parse(
        R"({"data":{"Cards":[{"CardId":1,"Race":1},{"CardId":2,"Race":3},{"CardId":3,"Race":100,"Evolution":1}]}})"));
    card::factory::VoFactory::initRune(Json::parse(R"({"data":{"Runes":[{"RuneId":1,"Property":2,"SkillTimes":3}]}})"));
    card::user::UserInfo::getInstance().userInfoVo.Uid = "1";
    FightController::Hooks hooks =
        fuzzsupport::quietFightHooks(main, [] { return std::make_unique<card::fight::FightView>(); });
    hooks.showMessage = [](const std::string&) {};
    FightController::setHooks(hooks);
    FightController::maxInvites = 8;
  }
  platform::Runtime runtime;
  platform::Sprite main;
};

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  static const Json duel = Json::parse(kDuel);
  if (size < 1) return 0;
  FightController& fc = FightController::getInstance();
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL;
  fc.initManualPvpFightData(duel);
  check(fc.fightView.get() != nullptr);

  // Packets: (id byte, length byte, body); the first byte counts them.
  const size_t packets = data[0] % 24;
  size_t at = 1;
  for (size_t n = 0; n < packets && at + 2 <= size; ++n) {
    const auto id = static_cast<int16_t>(1000 + data[at] % 20);
    const size_t len = std::min<size_t>(data[at + 1], size - at - 2);
    platform::ByteArray body(platform::Bytes(data + at + 2, data + at + 2 + len));
    at += 2 + len;
    auto pack = card::chat::ChatDecoder::decode(id, body);
    auto* pvp = dynamic_cast<card::chat::ChatPvpPack*>(pack.get());
    if (!pvp) continue;
    const Json fields = pvp->fields();
    auto resultShown = [&fc] {
      auto* view = dynamic_cast<card::fight::FightView*>(fc.fightView.get());
      return view && view->resultPanel() && view->resultPanel()->visible();
    };
    const bool shownBefore = resultShown();
    const bool stranger = fields.contains("uid") && fields["uid"] != "1" && fields["uid"] != "2";
    const bool partner = fields.contains("uid") && fields["uid"] == "2";
    const bool otherBattle = !fields.contains("battleId") || fields["battleId"] != "b1";
    const bool held = fc.fightVo && fc.hasBattle();
    const size_t requests = ria::HttpLoader::pendingCount();
    fc.handlePack_PvpFight(fields);
    check(fc.manualFightInviteList.size() <= FightController::maxInvites);
    check(fc.chatContainer.size() <= FightController::MAX_CHAT_LINES);
    if (stranger && id == 1013) check(resultShown() == shownBefore);
    // Only the partner's 1011 fetches rounds; another battle's 1007 asks
    // for nothing while this one is held.
    if ((id == 1011 && !partner) || (id == 1007 && held && otherBattle))
      check(ria::HttpLoader::pendingCount() == requests);
    for (int i = 0; i < 3; ++i) world.runtime.advance(world.runtime.frameIntervalMs());
  }

  // The invitations received, in the lobby's list: each inviter's name and
  // picture in a row, the list rebuilt as their seconds run out.
  if (!fc.manualFightInviteList.empty()) {
    card::fight::ManualFightInviteView invites([](const std::string&, int) {});
    invites.init(fc.manualFightInviteList);
    for (int second = 0; second < 3; ++second) {
      fc.updateManualFightInvites();
      invites.updateList(fc.manualFightInviteList);
      invites.update();
    }
    invites.dispose();
  }

  // The rest: a restore answer.
  Json restore = Json::parse(data + at, data + size, nullptr, false);
  if (!restore.is_discarded()) {
    fc.reEnterFight(restore);
    if (auto* view = dynamic_cast<card::fight::FightView*>(fc.fightView.get())) {
      check(view->player().fightReadyCardArea.size() == card::fight::FightScreenRegion::HAND_SLOTS);
      check(view->opponent().fightReadyCardArea.size() == card::fight::FightScreenRegion::HAND_SLOTS);
      for (int i = 0; i < 60; ++i) world.runtime.advance(world.runtime.frameIntervalMs());
    }
  }
  fc.resetFight();
  fc.manualFightInviteList.clear();
  fc.fightInitDatasCach.reset();
  ria::HttpLoader::release();
  world.runtime.advance(world.runtime.frameIntervalMs());
  return 0;
}
