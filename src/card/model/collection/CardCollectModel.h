#pragma once
#include <cstdint>

namespace card::collection {

// The card-collection event's three requests, each under the busy overlay;
// the answers go to CardCollectController. Error answers stay with the
// answer filter.
class CardCollectModel {
 public:
  static CardCollectModel& getInstance();
  void getInfo();
  void getCardCollectInfoReq(int32_t activityId);
  // The exchange; its answer banners the card and asks for the list again.
  void collectCardReq(int32_t activityId);
};

}  // namespace card::collection
