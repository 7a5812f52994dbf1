/*
 * Builds single reward rows in a started shell and reads their texts and visibility by clip name.
 * An achievement row is painted from a shared record by setInfo, so after changing the record a
 * test calls setInfo again; a ranking row takes its JSON through update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "card/ShellFixture.h"
#include "card/config/LanConfig.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/res/achievement/AchievementClips.h"
#include "card/view/achievement/AchievementItem.h"
#include "card/view/dwarfShop/DwarfShop_RankPlayerInfoBar.h"
#include "card/vo/achievement/AchievementInfoVo.h"
#include "platform/display/TextField.h"

using card::achievement::AchievementInfoVo;
using card::achievement::AchievementItem;

namespace {

class RewardRowsTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    startToLogin();
  }
  static std::string textOf(platform::DisplayObjectContainer* c, const char* name) {
    auto* t = dynamic_cast<platform::TextField*>(c->findByName(name));
    return t ? t->text() : "<none>";
  }
  // A child that does not exist counts as not shown. Only the child's own flag is read, not that
  // of its parents.
  static bool shown(platform::DisplayObjectContainer* c, const char* name) {
    platform::DisplayObject* o = c->findByName(name);
    return o && o->visible();
  }
};

TEST_F(RewardRowsTest, AchievementRowsShowProgressHiddenOnesAndNoSecondClaimOnceClaimed) {
  int claims = 0;
  AchievementItem row([&](AchievementItem&) { ++claims; });
  auto r = std::make_shared<AchievementInfoVo>();
  r->AchievementId = 7;
  r->Name = "Seeker";
  r->Condition = "Find the room.";
  // Type 2 stays hidden while its target is not reached, here at 3 of 5: a stock text replaces its
  // condition.
  r->Type = 2;
  r->Count = 5;
  r->Amount = 3;
  row.setInfo(r);
  EXPECT_EQ(textOf(row.clip(), "txt_desc"), card::config::LanConfig::get("achievementHideDesc"));
  EXPECT_FALSE(shown(row.clip(), "txt_progress")) << "a hidden one shows no progress";
  EXPECT_FALSE(shown(row.clip(), "btn_get"));

  r->Type = 1;
  row.setInfo(r);
  EXPECT_EQ(textOf(row.clip(), "txt_progress"), "3 / 5");
  EXPECT_EQ(textOf(row.clip(), "txt_desc"), "Find the room.");

  // 5 of 5 is reached but not yet claimed, so the button appears without the seal.
  r->Amount = 5;
  row.setInfo(r);
  EXPECT_TRUE(shown(row.clip(), "btn_get"));
  EXPECT_FALSE(shown(row.clip(), "mc_got"));

  // The claim's answer marks the record: a row made again from it shows the
  // seal and no button.
  card::achievement::AchievementController::getInstance().claimAnswer(r, &row, nlohmann::json::object());
  // The mark is on the record and not just on the row, which is why a new row made from it knows
  // of the claim.
  EXPECT_EQ(r->IsReward, 1);
  AchievementItem again([&](AchievementItem&) { ++claims; });
  again.setInfo(r);
  EXPECT_TRUE(shown(again.clip(), "mc_got"));
  EXPECT_FALSE(shown(again.clip(), "btn_get"));

  r->Count = 1;
  again.setInfo(r);
  EXPECT_FALSE(shown(again.clip(), "txt_progress")) << "a target of 1 shows no figure";
}

TEST_F(RewardRowsTest, RankingRowsShowDashesForTheUnrankedAndTheDefaultAvatars) {
  card::dwarfShop::DwarfShop_RankPlayerInfoBar row;
  // Rank 0 means unranked, and an empty name is replaced by a text. Avatar "0" falls back on a
  // default chosen by sex: 10000 for 0, 10001 for 1.
  row.update({{"rank", 0}, {"nickName", ""}, {"point", 12}, {"level", 3}, {"avatar", "0"}, {"sex", 0}});
  EXPECT_EQ(textOf(row.clip(), "txt_rank"), "--");
  EXPECT_EQ(textOf(row.clip(), "txt_playerName"), card::config::LanConfig::get("none"));
  EXPECT_EQ(textOf(row.clip(), "txt_level"), "LEVEL.3");
  EXPECT_EQ(row.headCardId(), 10000);
  // An avatar that is not a number gets the default too. Level and points are left out here, so
  // update must cope with missing keys.
  row.update({{"rank", 1}, {"nickName", "Brann"}, {"avatar", "x"}, {"sex", 1}});
  EXPECT_EQ(textOf(row.clip(), "txt_rank"), "1");
  EXPECT_EQ(textOf(row.clip(), "txt_playerName"), "Brann");
  EXPECT_EQ(row.headCardId(), 10001);
  row.update({{"rank", 2}, {"avatar", "3"}});
  // A usable avatar is the card id itself, and sex is not needed.
  EXPECT_EQ(row.headCardId(), 3);
}

}  // namespace
