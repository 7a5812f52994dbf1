#pragma once
#include <functional>
#include <string>

#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::social {

class RatingView;

// The prompt that asks the player to rate the game in the store: rate opens
// the store page in the system browser, later closes it, and the tick box
// makes the closing remembered too. Nothing in this edition opens it.
class RatingController : public ria::Controller<RatingController> {
 public:
  static const ria::ActionTable<RatingController>& actions();
  // The main clip (default: the application's).
  static std::function<platform::DisplayObjectContainer*()>& mainClipSource();

  RatingController();
  ~RatingController() override;

  std::string url;

  // Called when the level-up message closes above level 7 and at the ends
  // of the strengthen and meditation tutorials; opens nothing here.
  void showRating() {}
  // The store address has come: the prompt is shown, centred.
  void ratingUrlRes(const std::string& address);
  void toRatingAction();
  void closeAction(bool tick);
  RatingView* view() const { return view_.get(); }

 private:
  platform::WeakRef<RatingView> view_;
};

}  // namespace card::social
