#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
class TextField;
}  // namespace platform

namespace card::arena {

// A row of the journey-boss point rankings: a player (update: rank, name,
// points, level and head picture) or a legion (updateLegionRank: rank,
// name, points, the legion head's name and the legion's badge). The row
// takes no taps of its own.
class Gve_RankPlayerInfoBar : public platform::Sprite {
 public:
  // The badges' pictures: this name and the emblem's number.
  static constexpr const char* kBadgePrefix = "com.velmora.res.legion.badge";

  Gve_RankPlayerInfoBar();
  ~Gve_RankPlayerInfoBar() override;
  const char* className() const override { return "Gve_RankPlayerInfoBar"; }

  // {rank, nickName, point, level, avatar, sex}; null draws the empty row.
  void update(const platform::Json& vo);
  // {rank, legionName, point, headName, emblem}; null draws the empty row.
  void updateLegionRank(const platform::Json& vo);
  // "--" for 0 or less.
  void setRank(int64_t rank);
  void setPoint(int64_t points);
  // An empty name keeps the one shown.
  void setPlayerName(const std::string& name);
  void setLevel(int64_t level);
  void setLegionLeaderName(const std::string& name);
  void setHeadIcon(int32_t cardId);
  // The legion's badge; none when no badge has that number.
  void setLegionIcon(int64_t emblem);
  void dispose();

  // The head picture's card of a player entry: its avatar, or the default
  // portrait of its sex.
  static int32_t headCardId(const platform::Json& vo);

  platform::TextField* field(const std::string& name) const;
  platform::Bitmap* headIcon() const { return head_; }
  platform::Bitmap* badge() const { return badge_; }

 private:
  void centre(platform::Bitmap* b, const std::shared_ptr<platform::BitmapData>& picture);

  platform::Sprite* clip_ = nullptr;
  platform::DisplayObject* place_ = nullptr;
  platform::Bitmap* head_ = nullptr;
  platform::Bitmap* badge_ = nullptr;
  platform::Json vo_;
};

}  // namespace card::arena
