#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::peakWar {

// One entry of the peak war's deck picker: the text shown, the deck's
// GroupId and 1 for the battle deck (0 for the others).
struct PeakDeckEntry {
  std::string label;
  int32_t value = 0;
  int32_t type = 0;
};

// The peak war's requests: the home game server's info, decks, pair-server
// record and rewards, and the master servers' watch list and rankings. A
// master request goes out only to an http or https root that the info
// answer named; before that answer, or for a root of any other kind, it
// is not sent (debug log). Every request shows the busy overlay; error
// answers stop at the answer filter.
class PeakednessModel : public ria::Model<PeakednessModel> {
 public:
  using AnswerCallback = std::function<void(const platform::Json& answer)>;

  std::vector<PeakDeckEntry> groupNames;
  // data of the last pair-server answer; null before the first.
  platform::Json pairServerInfo;
  // 1 relaxed, 2 arena: the Type of the last pair-server or list request.
  int32_t gameType = 0;
  // masterserver of the info answer ("1" and "2"); null before it.
  platform::Json masterSerevr;
  platform::Json onlookerData;
  platform::Json rankUsersData;
  int32_t changeGroup = 0;

  void getPeakednessInfos();
  void getGroupInfoReq();
  void setDefaultGroup(int32_t groupId);
  void getPairServer(int32_t type);
  void refreshPairServerData(int32_t type, AnswerCallback callback);
  void getBattleList(int32_t type);
  void getUserServer(int32_t type, int32_t startRank, int32_t amount = 10);
  void getRanksServer(int32_t type, int32_t startRank);
  void getAwardServer();

  // The deck entries of a deck-list answer's Groups for the profile's
  // default deck: the list, the default's label and its place (-1: none).
  struct Decks {
    std::vector<PeakDeckEntry> entries;
    std::string battleName;
    int32_t defaultIndex = -1;
  };
  static Decks buildDecks(const platform::Json& groups, int32_t defaultGroupId);

  // The master root of a key, or "" when none may be asked.
  std::string masterRoot(const std::string& key) const;
  // HTTPROOT as the host parameter of the watch list: without its first
  // seven characters and its last one, as the master servers expect.
  static std::string hostParameter();
};

}  // namespace card::peakWar
