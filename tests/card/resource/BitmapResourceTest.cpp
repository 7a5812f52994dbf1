/*
 * Checks the static picture getters of BitmapResource: which calls share one bitmap, which build a
 * new one and which codes have no picture. What the getters keep lives in the class, not in an
 * object, so the fixture resets it around each test. Comparing the returned pointers tells a
 * reused bitmap from a new one, and comparing widths checks sizes and scaling.
 */
#include <gtest/gtest.h>

#include "card/res/pictures/EmbeddedPictures.h"
#include "card/resource/BitmapResource.h"
#include "platform/display/BitmapData.h"

namespace {

using card::resource::BitmapResource;

class BitmapResourceTest : public ::testing::Test {
 protected:
  // A bitmap kept from an earlier test would make the identity checks depend on test order, so the
  // store is emptied on both sides of a test.
  void SetUp() override { BitmapResource::resetForTests(); }
  void TearDown() override { BitmapResource::resetForTests(); }
};

TEST_F(BitmapResourceTest, GettersHandOutTheSameBitmapEveryTime) {
  auto star = BitmapResource::getCardSmallStar();
  ASSERT_TRUE(star);
  EXPECT_EQ(BitmapResource::getCardSmallStar(), star);
  EXPECT_EQ(BitmapResource::getSmallCardFrame(98), BitmapResource::getSmallCardFrame(99));
  EXPECT_NE(BitmapResource::getSmallCardFrame(1), BitmapResource::getSmallCardFrame(2));
  EXPECT_EQ(BitmapResource::getGoodsImg(1), BitmapResource::getShopPrimaryGoodsIcon());
  EXPECT_EQ(BitmapResource::getGoodsImg(101), BitmapResource::sharedPicture("img_shopGoods101"));
  EXPECT_EQ(BitmapResource::getRuneSkillIcon(3), BitmapResource::getRnneDefenseSkillIcon());
  EXPECT_EQ(BitmapResource::getRunePropIconMax(4), BitmapResource::sharedPicture("img_runeMaxPropIconFire"));
  EXPECT_EQ(BitmapResource::getIllustratedRuneMask(2), BitmapResource::sharedPicture("img_IllustratedWaterMask"));
  // Every getter without arguments has its picture.
  for (auto getter : {&BitmapResource::getPhotoCardFrame, &BitmapResource::getMenuSlideBackGround,
                      &BitmapResource::getMuseNpcSelectIcon, &BitmapResource::getShopBigDiamondIcon,
                      &BitmapResource::getCashIcon, &BitmapResource::getEditLock}) {
    EXPECT_TRUE(getter());
  }
}

TEST_F(BitmapResourceTest, CodesOutsideTheTablesAnswerNone) {
  // A code without a picture is answered with null, not with a placeholder, so callers must test
  // the result. Valid codes need not be contiguous: getGoodsImg answers 1 and 101 but not 10 or
  // 105.
  EXPECT_EQ(BitmapResource::getMiddleCardFrame(5), nullptr);
  EXPECT_EQ(BitmapResource::getGoldNum(10), nullptr);
  EXPECT_EQ(BitmapResource::getGoldNum(-1), nullptr);
  EXPECT_EQ(BitmapResource::getGoodsImg(10), nullptr);
  EXPECT_EQ(BitmapResource::getGoodsImg(105), nullptr);
  EXPECT_EQ(BitmapResource::getRuneSkillIcon(6), nullptr);
  EXPECT_EQ(BitmapResource::getRunePropIconMiddle(0), nullptr);
  EXPECT_EQ(BitmapResource::getEvoFrame(4, 1), nullptr);
}

TEST_F(BitmapResourceTest, EvolutionFramesAreNewEachTime) {
  auto a = BitmapResource::getMaxCardFrame(97);
  auto b = BitmapResource::getMaxCardFrame(97);
  ASSERT_TRUE(a && b);
  // Both results are still held here, so different pointers mean two live bitmaps, not one address
  // used again.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->width(), 370);
  EXPECT_EQ(BitmapResource::getEvoFrame(3, 1)->width(), BitmapResource::getEvoFrame(3, 4)->width());
  EXPECT_EQ(BitmapResource::getSmallCardFrame(97)->width(), 110);
}

TEST_F(BitmapResourceTest, ScaledPicturesAreDrawnOnceAtTheirFactor) {
  auto gold = BitmapResource::getGoldNum(7);
  auto half = BitmapResource::getGoldScaleNum(7);
  ASSERT_TRUE(gold && half);
  EXPECT_EQ(half->width(), gold->width() / 2);
  EXPECT_EQ(half->height(), gold->height() / 2);
  EXPECT_EQ(BitmapResource::getGoldScaleNum(7), half);
  auto star = BitmapResource::getCardStar();
  auto small = BitmapResource::getCardStarScale();
  // The scaled width is cut off, not rounded: a star 21 pixels wide would give 21 * 0.55 = 11.55,
  // so 11.
  EXPECT_EQ(small->width(), static_cast<int>(star->width() * 0.55));
  EXPECT_EQ(BitmapResource::getCardStarScale(), small);
  EXPECT_EQ(BitmapResource::getHPTxtScale()->width(), static_cast<int>(BitmapResource::getHPTxt()->width() * 0.4));
}

TEST_F(BitmapResourceTest, TheCompendiumBackgroundCanBeLetGo) {
  auto before = BitmapResource::getIllustratedBackGround();
  BitmapResource::cleatrIllustratedBackGround();
  // The clearing call disposes the bitmap itself, so whoever still holds the old pointer, as this
  // test does, is left with a disposed picture and must ask again.
  EXPECT_TRUE(before->disposed());
  auto after = BitmapResource::getIllustratedBackGround();
  EXPECT_NE(after, before);
  EXPECT_FALSE(after->disposed());
}

}  // namespace
