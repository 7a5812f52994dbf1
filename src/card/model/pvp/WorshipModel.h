#pragma once
#include "ria/model/Model.h"

namespace card::pvp {

// Worship's two requests: the list of the three top players, and a worship
// of one category, after which the list is asked again and the coins gained
// go into the profile. Both show the busy overlay; an error answer stops at
// the answer filter and reaches neither handler.
class WorshipModel : public ria::Model<WorshipModel> {
 public:
  void getPlayers();
  void worship(int type);
};

}  // namespace card::pvp
