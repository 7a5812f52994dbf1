#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "ria/utils/managers/PictureCache.h"

namespace platform {
class Bitmap;
class BitmapData;
class TextField;
class UrlLoader;
}  // namespace platform

namespace card::arena {

class HpRankVo;
class ThiefInfoVo;

// The list screen's detail of one thief or journey boss: the title, the
// kind of thief or the boss's name in its grade's colour, the level, the HP
// as text and as a bar, the flee countdown; for a journey boss also its
// picture (from the shared picture cache, else downloaded and kept there
// as the file that came, a black placeholder meanwhile) and a pager through its damage ranking, the MVP
// first. The busy overlay stays up until every picture asked for has come
// or failed. A thief's HP, status and flee time are written back into the
// thief list, which gains the thief when it lacks it.
class ThiefDetailBar : public platform::Sprite {
 public:
  static constexpr int kBossWidth = 290;
  static constexpr int kBossHeight = 250;
  // Where the figure stands: its foot on this line of the screen.
  static constexpr double kFigureFoot = 341;

  ThiefDetailBar();
  ~ThiefDetailBar() override;
  const char* className() const override { return "ThiefDetailBar"; }

  // Draws a record (none draws nothing).
  void update(const std::shared_ptr<ThiefInfoVo>& vo);
  // "current/max", and the bar at current's share of max.
  void setAbility(int32_t current, int32_t max);
  // The bar's shown part, in percent of its width (kept within 0 to 100).
  void setPercent(double percent);
  void setPlayerName(const ThiefInfoVo& vo);
  void setLevel(int32_t level);
  // The flee countdown; below 0 "00:00".
  void setTime(int32_t seconds);
  // The boss picture of the address.
  void setThiefIcon(const std::string& address);
  // The boss's figure over the screen (no caller in this edition's screens).
  void setThiefFigure(const std::string& address);
  // Draws the ranking entry rankIdx; hides the pager without one.
  void updateGveRankBar();
  // The bar falls to hp, a point a frame (enterFrameHandler).
  void updateHp(int32_t hp);
  void enterFrameHandler();
  void clearLoader();
  // Lets go of the pictures, the loaders, the mask and the taps; no
  // picture is loaded afterwards.
  void dispose();

  // The HP bar's state.
  double curPercentValue = 0;
  double changePercentValue = 0;
  int32_t curHp = 0;
  int32_t maxHp = 0;
  bool isAnimation = false;
  // Pictures still awaited before the busy overlay comes down.
  int loadCount = 0;
  // The ranking entry shown, and the ranking.
  int rankIdx = 0;
  std::vector<std::shared_ptr<HpRankVo>> hpRankList;

  // What the panel shows (tests and diagnostics).
  platform::TextField* field(const std::string& name) const;
  platform::DisplayObject* part(const std::string& name) const;
  platform::Bitmap* bossPicture() const { return boss_; }
  platform::Bitmap* figure() const { return figure_; }
  // The width of the bar's shown part.
  double maskWidth() const;
  // The record drawn last.
  const std::shared_ptr<ThiefInfoVo>& shown() const { return vo_; }

 private:
  void build();
  void pagerTapped(platform::Event& e);
  void showBoss(const std::shared_ptr<platform::BitmapData>& picture);
  void showFigure(const std::shared_ptr<platform::BitmapData>& picture);
  void bossLoaded();
  void figureLoaded();
  void loadFailed();
  void pictureDone();
  void writeBack(const ThiefInfoVo& vo);
  std::unique_ptr<platform::UrlLoader> newLoader(void (ThiefDetailBar::*loaded)(),
                                                 const ria::PictureCache::Folder& folder);

  platform::Sprite* clip_ = nullptr;
  platform::Sprite* pager_ = nullptr;
  platform::DisplayObject* icon_ = nullptr;
  platform::Sprite* hp_ = nullptr;
  platform::Sprite* mask_ = nullptr;
  platform::Bitmap* boss_ = nullptr;
  platform::Bitmap* figure_ = nullptr;
  std::unique_ptr<platform::UrlLoader> iconLoader_;
  std::unique_ptr<platform::UrlLoader> figureLoader_;
  // The cache names the running downloads are kept under.
  std::string iconName_;
  std::string figureName_;
  std::shared_ptr<ThiefInfoVo> vo_;
};

}  // namespace card::arena
