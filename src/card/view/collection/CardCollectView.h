#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::card {
class CardVo;
}
namespace card::card {
class CardPhoto;
}
namespace card::util {
class HorizontalAchSlide;
class VerticalAchSlide;
}  // namespace card::util

namespace card::collection {

class CollectMainMc;

// The card-collection screen: the event's target cards with their progress
// on the left; for the chosen one, its materials (counts held and needed,
// where each is found), its portrait and the get button that exchanges.
// Actions: "getCardCollectInfo", "collectCard", "closeView".
class CardCollectView : public ria::ViewComponent {
 public:
  CardCollectView();
  ~CardCollectView() override;
  const char* className() const override { return "CardCollectView"; }

  void setInfo(const platform::Json& entries);
  void setCollectCardInfo(const platform::Json& materials);
  void update();
  void dispose() override;

  // The chosen entry's portrait (none before a choice) and its ActivityId.
  card::CardPhoto* targetCard = nullptr;
  int32_t targetAtivityId = 0;
  std::shared_ptr<card::CardVo> targetCardVo() const { return targetVo_; }

  CollectMainMc* layout() const { return layout_; }
  util::VerticalAchSlide* entryList() const { return entries_; }
  util::HorizontalAchSlide* materialList() const { return materials_; }

  // The row text of an entry and the get button's text and visibility.
  static std::string rowText(const platform::Json& entry);
  struct GetButton {
    std::string text;
    bool shown = true;
  };
  static GetButton getButton(const platform::Json& entry);

 private:
  void getItemInfo(int32_t cardId, const platform::Json& entry);
  void markChosen(int index);
  void dropPortrait();
  void tapped(platform::DisplayObject* target);

  CollectMainMc* layout_ = nullptr;
  util::VerticalAchSlide* entries_ = nullptr;
  util::HorizontalAchSlide* materials_ = nullptr;
  std::shared_ptr<card::CardVo> targetVo_;
  int chosen_ = -1;
};

}  // namespace card::collection
