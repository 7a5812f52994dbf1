// The answers of the thief and journey-boss requests that arrive at the
// arena hub. The thief screens (list rows, detail panel, point strip) are
// not part of this client yet: each answer is logged and leaves the models
// and the open screen as they are.
#include <nlohmann/json.hpp>

#include "card/controller/arena/ArenaController.h"
#include "platform/core/Log.h"

namespace card::arena {

namespace {
void notShown(const char* what) {
  platform::Log::debug("arena", std::string(what) + " came; the thief screens are not here yet");
}
}  // namespace

void ArenaController::responseExplore(const Json&) { notShown("an exploration's result"); }
void ArenaController::responseThieves(const Json&) { notShown("the thief list"); }
void ArenaController::responseThievesDetail(const Json&) { notShown("a thief's detail"); }
void ArenaController::responseGveBossList(const Json&) { notShown("the journey-boss list"); }
void ArenaController::responseGveBossDetail(const Json&) { notShown("a journey boss's detail"); }
void ArenaController::showGvePointStatus(const Json&) { notShown("the journey-boss point rewards"); }
void ArenaController::responseGveRule(const Json&) { notShown("the journey-boss rules"); }
void ArenaController::responseGveReceiveBossReward(const Json&) { notShown("a journey boss's reward"); }
void ArenaController::responseGveGetContributionPoint(const Json&) { notShown("a friend's contribution"); }
void ArenaController::responseGveFriendContribution(const Json&) { notShown("the friends' contributions"); }
void ArenaController::responseGveRank(const Json&) { notShown("the journey-boss ranking"); }
void ArenaController::responseGveRankReward(const Json&) { notShown("the journey-boss rank rewards"); }
void ArenaController::responseGveLegionRank(const Json&) { notShown("the journey-boss legion ranking"); }
void ArenaController::responseGveLegionRankReward(const Json&) { notShown("the journey-boss legion rewards"); }

}  // namespace card::arena
