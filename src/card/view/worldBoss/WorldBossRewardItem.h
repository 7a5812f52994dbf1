#pragma once
#include <variant>
#include <vector>

#include "card/vo/worldBoss/BossVo.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class MovieClip;
class TextField;
}  // namespace platform

namespace card::card {
class ItemBase;
}

namespace card::worldBoss {

// One row of the world boss's award list: an award by honour rank, the win
// award (in the old layout the record's whole list, of which the first is
// shown), or an award by honour reached.
struct RewardRowData {
  struct WinList {
    std::vector<WinAwardVo> awards;
  };
  std::variant<RankAwardsVo, WinAwardVo, WinList, HonorAwardVo> award;
};

// A row of the award list: the award's picture, or the icon of its kind,
// what it gives, and the rank or honour range that earns it. A card chip in
// a rank or win row shows as the card's chip widget when the profile's
// BossNew is 1.
class WorldBossRewardItem : public platform::Sprite {
 public:
  // The row kinds, as the frames of titleMc.
  static constexpr int TITLE_HONOUR = 1;
  static constexpr int TITLE_RANK = 2;
  static constexpr int TITLE_WIN = 4;

  explicit WorldBossRewardItem(bool chipWidgets);
  ~WorldBossRewardItem() override;
  const char* className() const override { return "WorldBossRewardItem"; }

  void setData(const RewardRowData& row);
  // The rank range's text: the start alone when it equals the end.
  static std::string rankText(const RankAwardsVo& award);
  // The honour range's text.
  static std::string honourText(const HonorAwardVo& award);

  platform::TextField* field(const char* name) const;
  platform::MovieClip* clip(const char* name) const;
  platform::DisplayObject* part(const char* name) const;
  platform::Bitmap* picture() const { return picture_; }
  card::ItemBase* chipWidget() const { return widget_; }

 private:
  void showAward(int32_t type, const std::string& value, int32_t amount, bool chipAsCard);
  void showChipWidget(const std::string& cardId);
  void setText(const char* name, const std::string& text);
  void releaseWidget();

  bool chipWidgets_;
  platform::Sprite* clip_ = nullptr;
  platform::Sprite* head_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  card::ItemBase* widget_ = nullptr;
};

}  // namespace card::worldBoss
