#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
class TextField;
struct RenderContext;
}  // namespace platform

namespace card::arena {

class CompetitorVo;

// The row of one rival (CompetitorVo) in the arena's free-fight, ranked
// and rank lists, and in the faction battle's camp list: rank, name, win
// rate, fights, level and the head picture, with the fragment mark when the
// rival drops fragments. The row takes taps as a whole.
//
// Long lists of these rows scroll every frame, so the row is drawn from a
// picture of itself: the clip with its texts stays in the tree (found by
// name, laid out as ever) but is not drawn itself; the picture is made
// again, at the screen's scale, the next time the row is drawn after a
// change. The head picture is drawn live over it, so that a portrait that
// arrives later shows at once.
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
  void setNum(int64_t count);
  // An empty name leaves the text as it was.
  void setPlayerName(const std::string& name);
  void setLevel(int32_t level);
  void setHeadIcon(int32_t cardId);
  void setIconVisible(bool show);
  void dispose();

  void renderContent(platform::RenderContext& ctx) override;

  // The card whose portrait is shown (tests).
  int32_t headCardId() const { return headCardId_; }
  // The win rate of so many wins and losses: the whole percent, 0 without
  // fights.
  static int32_t winRate(int32_t win, int32_t lose);
  // Times the row's picture was made (tests and diagnostics).
  int pictureMade() const { return made_; }

 protected:
  platform::Rectangle contentBounds() const override;

 private:
  platform::TextField* field(const char* name) const;
  // The clip changed: the picture is made again before the next drawing.
  void changed();

  platform::Sprite* clip_ = nullptr;
  platform::Bitmap* head_ = nullptr;
  platform::DisplayObject* fragment_ = nullptr;
  int32_t headCardId_ = 0;
  std::shared_ptr<platform::BitmapData> picture_;
  double pictureScale_ = 0;
  bool stale_ = true;
  int made_ = 0;
};

}  // namespace card::arena
