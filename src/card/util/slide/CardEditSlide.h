#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/util/slide/AchSlide.h"
#include "card/util/slide/StageInput.h"
#include "platform/display/Sprite.h"
#include "platform/display/WheelScroll.h"

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

namespace card::util {

class SlideEvent;

// The card carousel of the pickers (deck deploy, enhancement, selling, PvP
// decks): one front card, enlarged and raised at x 20, smaller cards on both
// sides; a drag or flick moves the row and the nearest card rolls into the
// front. At most ten cards exist; new ones appear as card backs and are
// replaced by the owner's widgets one every second frame. The owner calls
// update() once per rendered frame.
class CardEditSlide : public platform::Sprite {
 public:
  static constexpr int CARD_NUM = 10;
  static constexpr double SCALE_POS = 20;
  static constexpr double LEFT_POS = -130;
  static constexpr double RIGHT_POS = 270;
  static constexpr double GAP = 130;
  static constexpr double MAX_GAP = 250;
  static constexpr double LEFT_GAP = 150;
  static constexpr double SCALE = 0.52;
  static constexpr int MAX_INDEX = 4;
  static constexpr double MAX_Y = -100;
  static constexpr int kTapDistance = 10;

  // A card of the window: a card back standing in for the record, or the
  // owner's widget made for it.
  struct Card {
    platform::DisplayObject* view = nullptr;
    bool isBack = true;
    SlideDatum record;
  };

  // The card backs' pool (the widget pool's, wired at start-up); a drawn
  // back stands in until then.
  struct Backs {
    std::function<std::unique_ptr<platform::DisplayObject>(const SlideDatum& record, double scale)> get;
    std::function<void(std::unique_ptr<platform::DisplayObject>)> collect;
  };
  static void setBacks(Backs backs);

  using Collect = std::function<void(std::unique_ptr<platform::DisplayObject>)>;
  using Retrieval = std::function<void(platform::DisplayObject*)>;

  CardEditSlide();
  ~CardEditSlide() override;
  const char* className() const override { return "CardEditSlide"; }

  // A picker's carousel: made, named, put at (0, y) on owner, a tap on it
  // (CURRENT_CLICK) handed to onTap and a new front card
  // (UPDATE_CURRENT_ITEM) to onFront; either may be empty. The listeners
  // carry tag, so that the owner's removeListenersOf(tag) drops them.
  using Handler = std::function<void(SlideEvent&)>;
  static CardEditSlide* addTo(platform::DisplayObjectContainer& owner, const void* tag, const std::string& name,
                              double y, Handler onTap, Handler onFront = {});

  std::vector<Card> currentCards;
  double speed = 0;
  bool isStart = false;
  bool isRoll = true;
  bool isStopMove = false;

  void setSlideCards(std::vector<SlideDatum> cards, SlideRequest request, Collect collect, Retrieval retrieval = {});
  void update();
  // The front card's view, or null.
  platform::DisplayObject* getCurrentCard() const;
  void slideToItem(platform::DisplayObject* card);
  void dispose();
  const std::vector<SlideDatum>& cards() const { return data_; }

  int currentIndex() const { return current_; }
  int startIndex() const { return start_; }
  int endIndex() const { return end_; }
  bool coasting() const { return coasting_; }

 private:
  void press(platform::MouseEvent& e);
  void release(platform::MouseEvent& e);
  Card back(int index, double scale);
  void giveBack(Card& card);
  void snapRoll();
  void moveCards();
  void keepWindow();
  void layOut();
  void replaceBack();
  void raise(platform::DisplayObject* view);
  void announce();
  // The wheel: the card so many places on rolls into the front.
  bool wheelSteps(int places);
  int indexOf(const platform::DisplayObject* view) const;

  std::vector<SlideDatum> data_;
  SlideRequest request_;
  Collect collect_;
  Retrieval retrieval_;
  int start_ = 0;
  int end_ = 0;
  int current_ = 0;
  bool coasting_ = false;
  int rollFrames_ = 0;
  int pressX_ = 0;
  int lastFrameX_ = 0;
  int moveX_ = 0;
  int sampledX_ = 0;
  int frame_ = 0;
  StageInput input_;
  platform::WheelScroll wheel_;
};

}  // namespace card::util
