#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::dwarfShop {

// A row of the point-exchange ranking on the arena's list screen: the
// player's portrait, rank ("--" unranked), name, points and level. It also
// fills a legion ranking (leader and badge in place of level and portrait).
class DwarfShop_RankPlayerInfoBar : public platform::Sprite {
 public:
  static constexpr int kLegionBadges = 8;
  DwarfShop_RankPlayerInfoBar();
  const char* className() const override { return "DwarfShop_RankPlayerInfoBar"; }
  void update(const platform::Json& entry);
  void setRank(int rank);
  void setPlayerName(const std::string& name);
  void setPoint(int64_t points);
  void setLevel(int level);
  void setHeadIcon(int cardId);
  void updateLegionRank(const platform::Json& entry);
  void setLegionLeaderName(const std::string& name);
  // The badge of a legion emblem from the client's own table; an emblem the
  // table lacks shows none.
  void setLegionIcon(int emblem);
  void dispose();
  platform::Json vo;
  // The portrait's card id shown last.
  int headCardId() const { return headCard_; }
  platform::Sprite* clip() const { return clip_; }

 private:
  void centre(platform::Bitmap* b);
  platform::Sprite* clip_ = nullptr;
  platform::Bitmap* head_ = nullptr;
  platform::Bitmap* badge_ = nullptr;
  int headCard_ = 0;
};

}  // namespace card::dwarfShop
