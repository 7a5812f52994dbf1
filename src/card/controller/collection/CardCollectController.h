#pragma once
#include <cstdint>

#include "platform/core/Json.h"
#include "card/controller/dungeons/HeldScreen.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::collection {

class CardCollectView;

// The card-collection event: the lobby's entrance asks for the event's
// target cards; the first answer opens the screen over the lobby, where an
// entry's materials are listed and, once gathered, exchanged for the target
// card, which the reward banner shows before the list is asked for again.
class CardCollectController : public ria::Controller<CardCollectController> {
 public:
  static const ria::ActionTable<CardCollectController>& actions();

  // The lobby's entrance: the entry list.
  void init();
  // The entries: the screen (made at the first answer) shows them.
  void getInfoRes(const platform::Json& entries);
  void getCardCollectInfoAction(int32_t activityId);
  void setCardCollectInfo(const platform::Json& materials);
  void collectCardAction(int32_t activityId);
  // The exchange succeeded: the banner with the portrait's card.
  void collectCardRes();
  void closeViewAction();
  // Per frame: the screen's lists while it is on the stage.
  void update();

  CardCollectView* view() const { return view_.get(); }

  CardCollectController();
  ~CardCollectController() override;

 private:
  dungeons::HeldScreen<CardCollectView> view_;
};

}  // namespace card::collection
