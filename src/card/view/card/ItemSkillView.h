#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class MovieClip;
class MouseEvent;
class TextField;
}  // namespace platform

namespace card::util {
class VerticalAchSlide;
}

namespace card::card {

class CardMiddle;
class CardVo;
class ItemBase;
class RuneVo;
class SkillVo;

// The full-screen detail popup of one card or rune: the large widget on
// the left and, in a scrolling column on the right, the name, level, race
// or element, wash count, every skill with its description and unlock
// level, the rune's condition and the experience bar. A release outside
// the column, or a tap inside it, closes it; the lock buttons of the deck
// screens stay clear of both.
//
// One popup for the program. It is handed to a parent with addTo and comes
// back to its holder when it closes; a screen that removes it itself hands
// it back with takeBack.
class ItemSkillView : public ria::ViewComponent {
 public:
  static constexpr double kColumnX = 475;
  static constexpr double kColumnY = 20;
  static constexpr double kColumnWidth = 450;
  static constexpr double kColumnHeight = 570;

  static ItemSkillView& getInstance();
  // Puts the popup on top of the parent.
  static void addTo(platform::DisplayObjectContainer& parent);
  static void takeBack(std::unique_ptr<platform::DisplayObject> popup);
  // Frees the popup (tests).
  static void resetForTests();

  ItemSkillView();
  ~ItemSkillView() override;
  const char* className() const override { return "ItemSkillView"; }

  // Fills the popup for a card (std::shared_ptr<CardVo>) or rune
  // (std::shared_ptr<RuneVo>) record.
  void setItemVo(const std::any& record, bool isFight = false, bool isFragment = false, bool isActivity = false);
  // lock 1 shows the unlock button, anything else the lock button; widget
  // is the middle widget whose lock mark follows.
  void showLockButton(int lock, CardMiddle* widget);
  // The lock request succeeded.
  void setLockRes();
  void closeView();
  void onStage();
  void removeListener();
  std::vector<std::shared_ptr<SkillVo>> getSkillVo(const std::string& text) const;

  ItemBase* item() const { return item_; }
  platform::TextField* tips() const { return tips_; }
  // The panel shown (card or rune), the rows, the badge and the button.
  platform::Sprite* panel() const;
  const std::vector<platform::Sprite*>& rows() const { return rows_; }
  platform::MovieClip* badge() const { return badge_; }
  platform::Sprite* lockButton() const { return button_; }
  util::VerticalAchSlide* column() const { return column_; }
  bool isOpen() const { return parent() && parent() != holder(); }

 private:
  static platform::Sprite* holder();
  void clear();
  void fillCard(const std::shared_ptr<CardVo>& card, bool isFight, bool isFragment, bool isActivity);
  void fillRune(const std::shared_ptr<RuneVo>& rune, bool isFight);
  double addRow(platform::Sprite& panel, const std::string& title, const std::string& text, double y);
  void showBar(platform::Sprite& panel, double progress, double span, bool top, bool isFight);
  void giveToColumn(std::unique_ptr<platform::Sprite> panel);
  void placeButton(bool unlock);
  void released(platform::MouseEvent& e);
  void close();
  void leftDisplay();
  void giveBackItem();

  ItemBase* item_ = nullptr;
  platform::TextField* tips_ = nullptr;
  util::VerticalAchSlide* column_ = nullptr;
  std::unique_ptr<platform::Sprite> cardPanel_;
  std::unique_ptr<platform::Sprite> runePanel_;
  platform::Sprite* shownPanel_ = nullptr;
  std::vector<platform::Sprite*> rows_;
  platform::MovieClip* badge_ = nullptr;
  platform::Sprite* button_ = nullptr;
  platform::WeakRef<CardMiddle> lockWidget_;
  std::shared_ptr<CardVo> lockCard_;
  bool listening_ = false;
};

}  // namespace card::card
