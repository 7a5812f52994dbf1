#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
class MouseEvent;
class TextField;
}  // namespace platform

namespace card::arena {

// One row of a rank-reward list: the rank range that earns the reward, its
// count and name, its picture with the card's or rune's stars, and the
// badge of its kind. Layout 0 is the players' journey-boss point-rank
// rewards, 1 the legions', 2 the arena's; another layout is an empty row. A
// tap on the picture of a card, chip or rune opens its detail.
//
// The record: {range {start, end}, type 1 coins, 2 diamonds, 3 tickets,
// 4 card, 5 rune, 6 honour, 7 card chip, id, value}.
class RankRewardInfoBar : public platform::Sprite {
 public:
  explicit RankRewardInfoBar(int layout = 0);
  ~RankRewardInfoBar() override;
  const char* className() const override { return "RankRewardInfoBar"; }

  // A record, or the empty row for null.
  void update(const platform::Json& vo);
  void setRank(const std::string& text);
  void setReward(const std::string& text);
  void setIcon(const platform::Json& vo);
  virtual void dispose();

  // What the row shows (tests): the rank range's text of a record, the
  // reward's, the badge's kind, the stars, and the detail a tap opens.
  static std::string rankText(const platform::Json& vo);
  int layout() const { return layout_; }
  int badgeType() const { return badgeType_; }
  int stars() const { return stars_; }
  bool chipShown() const;
  const std::any& tapItem() const { return item_; }
  platform::Bitmap* picture() const { return picture_; }

 protected:
  // The picture and the badge of a reward kind; a row of another list may
  // draw a kind its own way.
  virtual std::shared_ptr<platform::BitmapData> kindPicture(int type) const;
  virtual std::unique_ptr<platform::Sprite> kindBadge(int type) const;
  // The picture of a card or rune that the static data lack; none here.
  virtual std::shared_ptr<platform::BitmapData> missingPicture() { return nullptr; }

 private:
  platform::TextField* field(const char* name) const;
  void tapped(platform::MouseEvent& e);
  void drawStars(int count);

  int layout_;
  platform::Sprite* clip_ = nullptr;
  platform::DisplayObject* frame_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  platform::Bitmap* chip_ = nullptr;
  platform::Sprite* starStrip_ = nullptr;
  platform::DisplayObject* badge_ = nullptr;
  // The row's own pictures, made once.
  std::shared_ptr<platform::BitmapData> coins_, tickets_, diamonds_, smallStar_;
  platform::Json vo_;
  std::any item_;
  int badgeType_ = 0;
  int stars_ = 0;
};

}  // namespace card::arena
