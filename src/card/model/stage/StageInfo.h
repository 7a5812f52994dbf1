#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/stage/MapVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::stage {

// The campaign model: every map of the static map table in campaign order
// (the same record objects, so the progress written here is seen through the
// table too), the stage look-ups, and the campaign's own requests: the
// player's stage progress, the deck check before stages "4" and "10", and
// the one-key clearing of monster counter-attacks. Error answers stop at the
// answer filter; the handlers only see answers without error.
class StageInfo : public ria::Model<StageInfo> {
 public:
  using AnswerCallback = std::function<void(const platform::Json& answer)>;

  // All maps in ascending Rank; index i is the map's place on the map bar.
  // Empty until the first progress answer.
  std::vector<std::shared_ptr<MapVo>> stageData;

  // Rebuilds stageData from the static map table with every stage's
  // progress back to 0, sorted by Rank.
  void resetMapVo();
  // The first stage of that id over all maps in list order; null for none.
  StageVo* getStageVoById(const std::string& stageId) const;
  static StageVo* getStageVoByMapVo(const MapVo& map, const std::string& stageId);

  // A fresh, hidden campaign screen, then the progress request; the answer
  // goes to StageController.getUserStageData.
  void requestUserStageData();
  // The deck request of the deck check; the answer goes to the check.
  void getUserCardGroup();
  // The one-key clearing; the answer goes to
  // StageController.responseClearAllMonster.
  void clearAllMonster();

  // The deck check's verdict on a deck answer: whether the player's default
  // deck holds a card of the required grade (2 for stage "4", else 3).
  static bool defaultDeckHasGrade(const platform::Json& answer, int grade);
  // Runs the deck check's answer: the fight at once when the default deck
  // holds a card of the grade, else the "fightWarning" question.
  void onUserCardGroup(const platform::Json& answer);

 private:
  void post(const std::string& path, AnswerCallback callback);
};

}  // namespace card::stage
