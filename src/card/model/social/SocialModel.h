#pragma once
#include <string>
#include <vector>

#include "ria/model/Model.h"

namespace card::social {

// The game-server requests of the Facebook energy gifts: the friends who
// asked for energy, the gifts waiting, taking gifts and answering requests.
// Each answer goes to the social controller.
class SocialModel : public ria::Model<SocialModel> {
 public:
  void snsGetFriendsHelpList();
  void snsCapacityListFromFriends();
  void snsReceiveCapacity(const std::vector<std::string>& giftIds);
  void snsSendCapacity(const std::vector<std::string>& facebookIds);
  // Every id followed by ",".
  static std::string idList(const std::vector<std::string>& ids);
};

}  // namespace card::social
