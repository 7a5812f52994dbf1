#pragma once
#include <cstdint>

#include "card/util/OffscreenView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::pvp {

class WorshipView;

// Worship of the three top players, opened from the lobby's worship button:
// every opening makes a fresh screen, shown when the list arrives; a worship
// earns coins and, once the list comes back, shows that category's cooldown.
class WorshipController : public ria::Controller<WorshipController> {
 public:
  static const ria::ActionTable<WorshipController>& actions();
  WorshipController();
  ~WorshipController() override;

  // The lobby's entrance: a new screen (the last one let go), and the list
  // asked.
  void init();
  // The list answer's data: its WorshipUsers to the screen, which goes on
  // top of the main movie. Nothing once the screen has closed.
  void getPlayerRes(const platform::Json& data);
  void worshipAction(int type);
  // The worship answer (the name is the one the model has always called).
  void wprshipRes(int32_t coins, int32_t multiplier);
  void closeAction();

  WorshipView* mainView() const { return view_.get(); }

 private:
  util::OffscreenView<WorshipView> view_;
};

}  // namespace card::pvp
