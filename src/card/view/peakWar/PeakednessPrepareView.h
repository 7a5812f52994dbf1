#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/model/peakWar/PeakednessModel.h"
#include "card/view/peakWar/PeakScreen.h"
#include "platform/core/Json.h"

namespace card::util {
class MenuSlide;
}

namespace card::peakWar {

// The prepare screen of a match mode (1 relaxed, 2 arena): the default
// deck with its picker, the rules, the match button and, for the arena,
// the standing from the stars, the rank, the daily reward and the lists.
// Actions: "getGroupInfo", "setDefaultGroup", "match", "closePrepareView",
// "advanceList", "rank".
class PeakednessPrepareView : public PeakScreen {
 public:
  explicit PeakednessPrepareView(int type);
  ~PeakednessPrepareView() override;
  const char* className() const override { return "PeakednessPrepareView"; }

  const int Type;

  void setBattleGroup(const std::string& name);
  void setGroupNames(const std::vector<PeakDeckEntry>& entries, int32_t index);
  void setMyInfo(const platform::Json& record);
  void update() override;
  void dispose() override;

  // The arena standing of a star count: lit stars and level.
  struct Standing {
    int lit = 0;
    int level = 1;
  };
  static Standing standingOf(int32_t star);

  util::MenuSlide* picker() const { return menu_; }
  platform::Sprite* rules() const { return rules_; }
  platform::Sprite* ui() const { return ui_; }

 private:
  void showRules();
  void closeRules();
  void choose(int groupId);

  platform::Sprite* ui_ = nullptr;
  platform::Sprite* rules_ = nullptr;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
};

}  // namespace card::peakWar
