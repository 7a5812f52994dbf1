#pragma once
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::pvp {

// Past war-zone battles: in reports mode with the score won or lost and a
// replay; in revenge mode with a replay and a revenge fight against the
// listed player.
class PvpBattleReportView : public ria::ViewComponent {
 public:
  PvpBattleReportView();
  ~PvpBattleReportView() override;
  const char* className() const override { return "PvpBattleReportView"; }

  void setIsRevenge(bool revenge);
  void setReports(const platform::Json& reports);
  void update();
  void dispose() override;

  bool isRevenge() const { return revenge_; }
  util::VerticalAchSlide* list() const { return list_; }

 private:
  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  bool revenge_ = false;
  bool disposed_ = false;
};

}  // namespace card::pvp
