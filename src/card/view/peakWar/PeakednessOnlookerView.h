#pragma once
#include "card/view/peakWar/PeakScreen.h"
#include "platform/core/Json.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::peakWar {

// The watch list: the running battles of the relaxed or the arena mode
// (two tabs), one row each with its watch button. Actions:
// "getBattleList" with the tab's type, "onlookerViewClose".
class PeakednessOnlookerView : public PeakScreen {
 public:
  PeakednessOnlookerView();
  ~PeakednessOnlookerView() override;
  const char* className() const override { return "PeakednessOnlookerView"; }

  // 1 relaxed, 2 arena.
  int currentType = 1;

  void setList(const platform::Json& rows);
  void update() override;
  void dispose() override;

  size_t rowCount() const;
  util::VerticalAchSlide* list() const { return list_; }

 private:
  void selectTab(int type);

  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::peakWar
