#pragma once
#include <cstdint>

#include "ria/model/Model.h"

namespace card::user {

// Reports numbered funnel points to the game server, so that the operator
// sees where new players stop. Sent without waiting, never retried; the
// answer is ignored (an error answer still passes the answer filter).
class MonitorModel : public ria::Model<MonitorModel> {
 public:
  void setMonitor(int32_t point);
};

}  // namespace card::user
