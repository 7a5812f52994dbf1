#include <gtest/gtest.h>

#include "card/controller/settings/SettingsController.h"
#include "card/controller/user/WorldFixture.h"
#include "card/model/illustrated/IllustratedModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/pictures/AvatarSilhouettes.h"
#include "card/res/settings/SettingsUIMc.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/settings/SettingsView.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace {

using card::settings::SettingsController;
using card::settings::SettingsView;

// The client against the local world, from the lobby's menu to the
// settings' avatar grid: every card the world has not unlocked for the
// player shows the built-in silhouette of its race.
class LockedAvatarsWorldTest : public worldtest::WorldTest {
 protected:
  static bool samePixels(const platform::BitmapData& a, const platform::BitmapData& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); y += 3)
      for (int x = 0; x < a.width(); x += 3)
        if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
  }
};

TEST_F(LockedAvatarsWorldTest, TheAvatarGridShowsTheSilhouetteOfTheRaceForEveryLockedCard) {
  startWorld();
  quickLoginToLobby();
  menuEntry("btn_setting");
  ASSERT_TRUE(waitFor([&] { return SettingsController::getInstance().settingsView.get() != nullptr; }, 20000));
  SettingsView* screen = SettingsController::getInstance().settingsView.get();
  ASSERT_TRUE(settled());
  tapOn(screen->ui()->getChildByName("btn_editHeadIcon"));
  ASSERT_TRUE(waitFor([&] { return screen->gridShown(); }, 20000));

  const auto& cards = card::illustrated::IllustratedModel::getInstance().cardIlls;
  const auto& rows = screen->headIconBitmap();
  int locked = 0;
  int unlocked = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t s = 0; s < rows[r].size(); ++s) {
      const size_t index = r * 4 + s;
      if (index == 0) continue;  // the default avatar
      ASSERT_LT(index - 1, cards.size());
      const auto& c = cards[index - 1];
      const auto& icon = rows[r][s];
      ASSERT_TRUE(icon.picture);
      if (!icon.locked) {
        ++unlocked;
        continue;
      }
      ++locked;
      auto silhouette = card::res::AvatarSilhouettes::draw(c->Race);
      ASSERT_TRUE(silhouette) << "card " << c->CardId;
      EXPECT_TRUE(samePixels(*icon.picture, *silhouette)) << "card " << c->CardId << " of race " << c->Race;
    }
  }
  // The world unlocks five of its cards for the player.
  EXPECT_EQ(unlocked, 5);
  EXPECT_EQ(locked, static_cast<int>(cards.size()) - 5);
  // The first row on the screen shows them as they are.
  auto* grid = screen->headIconGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_FALSE(grid->currentItems.empty());
  auto* first = dynamic_cast<card::settings::HeadIconBar*>(grid->currentItems[0]);
  ASSERT_NE(first, nullptr);
  for (int s = 1; s < 4; ++s) {
    if (!rows[0][static_cast<size_t>(s)].locked) continue;
    EXPECT_EQ(first->picture(s)->bitmapData(), rows[0][static_cast<size_t>(s)].picture);
    EXPECT_TRUE(first->picture(s)->visible());
  }
}

}  // namespace
