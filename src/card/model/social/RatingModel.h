#pragma once
#include "ria/model/Model.h"

namespace card::social {

// Asks the game server for the store page's address; a non-empty answer
// opens the rating prompt. Nothing in this edition sends it.
class RatingModel : public ria::Model<RatingModel> {
 public:
  void getUrlReq();
};

}  // namespace card::social
