#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::pvp {

// The war-zone season's one line to the game server: every request of the
// season goes out here, under the busy overlay, and every good answer goes
// to the season controller's method for it (or to the callback the caller
// gave). Error answers stay with the answer filter, which shows them.
//
// Paid requests (a skill refresh, a deck reset, a fight purchase) take off
// the profile's cash only after the server's success, exactly the price the
// player confirmed for that request and never below 0; while one of a kind
// is out, another of that kind is not sent.
class PvpModel : public ria::Model<PvpModel> {
 public:
  using Json = platform::Json;
  using AnswerCallback = std::function<void(const Json& answer)>;

  static constexpr int BATTLEFIELD1 = 1;
  static constexpr int BATTLEFIELD2 = 2;
  static constexpr int BATTLEFIELD3 = 3;
  static constexpr int BATTLEFIELD4 = 4;
  static constexpr int BATTLEFIELD5 = 5;
  static constexpr int BATTLEFIELD6 = 6;
  static constexpr int RANK_PAGE = 15;
  static constexpr int MY_RANK_AMOUNT = 150;
  // The settings that name further hosts a report's replay may come from,
  // comma separated ("replays.example", "replays.example:8080").
  static constexpr const char* REPLAY_HOSTS_SETTING = "pvp_replay_hosts";

  PvpModel();

  // The zone names: index 0 the empty text, 1 to 6 the zones' names.
  std::vector<std::string> BATTLEFILED_NAME;
  // The name of a zone; the empty text outside 1 to 6.
  std::string zoneName(int zone) const;
  // The data of the last player-info answer; nothing reads it.
  Json pvpInfo;

  void getProgress(AnswerCallback callback);
  void getUserPvpInfo();
  void choiceCardView();
  void getExtraCardReq();
  void selectCard(int cardId);
  void extraCardReq();
  void getDeployCards();
  void getPlayerCards();
  void saveCardGroup(const std::string& userCardIds, const std::string& runeIds, int groupId);
  void getDeploySkills(int userCardId);
  void skillRefresh(int userCardId, int price);
  void saveSkill(int userCardId, int skillId);
  void loadCardGroup();
  void switchGroupReq(int groupId);
  void resetCardGroup(int price);
  void buyBattles(int price);
  void getPlayers();
  void toFight(int opponent);
  void getRanks(int startRank, int zoneId, AnswerCallback callback = nullptr);
  void getMyRanks();
  void getRankRewards();
  void getReports();
  void getRevengeList();
  void revenge(int opponent);
  // A report's replay. Only an http or https address on the game server's
  // host or on a replay host of the settings is fetched; anything else is
  // refused with a tip. False when refused.
  bool getFightData(const std::string& url);
  void getBattleField();

  // Whether the address may be fetched as a replay.
  static bool replayAllowed(const std::string& url);

  // Paid requests out now, by kind.
  bool refreshOut() const { return refreshOut_; }
  bool resetOut() const { return resetOut_; }
  bool buyOut() const { return buyOut_; }

 private:
  void post(const std::string& path, const Json& vars, AnswerCallback answer);
  // A paid request: its error answer comes back here too (the address is
  // on the answer filter's pass list), so that the request is known to be
  // over; the filter still shows it.
  void postPaid(const std::string& path, const Json& vars, bool& out, AnswerCallback answer);
  static void spend(int price);

  bool refreshOut_ = false;
  bool resetOut_ = false;
  bool buyOut_ = false;
};

}  // namespace card::pvp
