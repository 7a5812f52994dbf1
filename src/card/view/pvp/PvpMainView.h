#pragma once
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::pvp {

// The season's main screen, for a player whose decks are not ready yet: the
// season's rules, the time until its fights open (counted down here, apart
// from the controller's own count) and the create button that leads on to
// the draft or the deployment.
class PvpMainView : public ria::ViewComponent {
 public:
  PvpMainView();
  const char* className() const override { return "PvpMainView"; }

  void setData(const platform::Json& record);
  void update();

  int reduceTime = 0;
  double timeCount = 0;

 private:
  void step(double now);
  platform::Sprite* ui_ = nullptr;
};

}  // namespace card::pvp
