#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/KeyedHash.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::card {
class CardVo;
class RuneVo;
}  // namespace card::card

namespace card::util {
class MenuSlide;
class TapTileList;
}  // namespace card::util

namespace card::illustrated {

// The compendium screen: the grid of photo widgets of every card (or rune)
// of the kind, the owned ones with picture and stars and the others as the
// silhouette of their race (or property) without stars; the progress text
// counting owned entries against all; the filter button with its picker of
// races (or properties); the return button. A tap on an owned entry opens
// its detail popup above the screen.
class IllustratedView : public ria::ViewComponent {
 public:
  using Ids = std::vector<int32_t>;
  using IdSet = std::unordered_set<int32_t, platform::KeyedHash>;
  using Cards = std::vector<std::shared_ptr<card::CardVo>>;
  using Runes = std::vector<std::shared_ptr<card::RuneVo>>;

  IllustratedView();
  ~IllustratedView() override;
  const char* className() const override { return "IllustratedView"; }

  Cards cards;
  Runes runes;
  Ids userCards;
  Ids userRunes;
  IdSet userCardId;
  IdSet userRuneId;
  Cards currentCards;
  Runes currentRunes;
  int filterType = 0;
  bool isTileTapMove = true;

  void callCardIllustrated(const Cards& list, const Ids& ids, const IdSet& idSet);
  void callRuneIllustrated(const Runes& list, const Ids& ids, const IdSet& idSet);
  void update();
  void setNull();

  // The filter button: the picker with the five options of the kind.
  void openFilter();
  // A choice of the picker: value 0 keeps all.
  void filter(int type, int value);

  platform::TextField* collectProgress() const { return progress_; }
  util::TapTileList* grid() const { return grid_; }
  util::MenuSlide* menuSlide() const { return menu_; }
  platform::Sprite* filterButton() const { return filterBtn_; }
  platform::Sprite* returnButton() const { return returnBtn_; }

 private:
  void fillGrid(std::vector<std::any> data);
  void setProgress(size_t owned, size_t total);
  std::unique_ptr<platform::DisplayObject> request(const std::any& datum);
  void release(std::unique_ptr<platform::DisplayObject> tile);
  void tapped(platform::DisplayObject* target);
  void closeMenu();

  platform::Bitmap* background_ = nullptr;
  platform::Bitmap* title_ = nullptr;
  platform::Sprite* returnBtn_ = nullptr;
  util::TapTileList* grid_ = nullptr;
  platform::Sprite* filterBtn_ = nullptr;
  platform::TextField* progress_ = nullptr;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
};

}  // namespace card::illustrated
