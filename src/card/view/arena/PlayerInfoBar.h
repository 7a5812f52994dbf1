#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::arena {

class CompetitorVo;

// The row of one rival (CompetitorVo) in the arena's free-fight, ranked
// and rank lists, and in the faction battle's camp list: rank, name, win
// rate, fights, level and the head picture, with the fragment mark when the
// rival drops fragments. The row takes taps as a whole. Its texts and the
// row itself are kept as bitmaps, since long lists of them scroll.
class PlayerInfoBar : public platform::Sprite {
 public:
  PlayerInfoBar();
  ~PlayerInfoBar() override;
  const char* className() const override { return "PlayerInfoBar"; }

  // A rival, or the empty row for none.
  void update(const CompetitorVo* vo);
  void selected();
  void unSelected();
  bool isSelected() const;
  // "--" for 0 or less.
  void setRank(int32_t rank);
  void setPercent(int32_t percent);
  void setNum(int32_t count);
  // An empty name leaves the text as it was.
  void setPlayerName(const std::string& name);
  void setLevel(int32_t level);
  void setHeadIcon(int32_t cardId);
  void setIconVisible(bool show);
  void dispose();

  // The card whose portrait is shown (tests).
  int32_t headCardId() const { return headCardId_; }
  // The win rate of so many wins and losses: the whole percent, 0 without
  // fights.
  static int32_t winRate(int32_t win, int32_t lose);

 private:
  platform::TextField* field(const char* name) const;

  platform::Sprite* clip_ = nullptr;
  platform::Bitmap* head_ = nullptr;
  platform::DisplayObject* fragment_ = nullptr;
  int32_t headCardId_ = 0;
};

}  // namespace card::arena
