#pragma once
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class CenterHorizontalSlide;
}

namespace card::pvp {

// The zones screen over the ranking: the six zones in a centred row that
// the player swipes, the locked ones marked; a tap on an open zone (or the
// rank button under the centred one) turns the ranking to that zone.
class PvpBattleFieldView : public ria::ViewComponent {
 public:
  PvpBattleFieldView();
  ~PvpBattleFieldView() override;
  const char* className() const override { return "PvpBattleFieldView"; }

  void myField(int zoneId);
  void setBattleFields(const platform::Json& zones);
  void update();
  void dispose() override;

  int myFieldId = 0;
  util::CenterHorizontalSlide* row() const { return row_; }
  // The zone whose icon stands at the centre, or 0.
  int centredZone(bool* locked = nullptr) const;

 private:
  void openZone(int zoneId);
  void showCentredName();
  util::CenterHorizontalSlide* row_ = nullptr;
  platform::Sprite* ui_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::pvp
