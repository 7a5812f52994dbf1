/*
 * Draws content pictures by their path, decodes them and checks their size, colours, repeatability
 * and differences. The helpers boil a picture down to one value, such as its number of colours,
 * the share of pixels that differ or its average sky, and the tests hold these against thresholds.
 * PictureHints brings facts such as a card's race into the drawing: some tests fill it by hand,
 * one reads it from the scenario files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/display/BitmapData.h"
#include "support/world/WorldPictures.h"

namespace {

using testsupport::drawContentPicture;
using testsupport::PictureHints;

std::shared_ptr<platform::BitmapData> picture(const std::string& path, const PictureHints& hints = {}) {
  return platform::BitmapData::decode(drawContentPicture(path, hints));
}

// Counts distinct 32-bit pixel values, so two pixels that differ in alpha alone count as two
// colours.
size_t colours(const platform::BitmapData& b) {
  std::set<uint32_t> seen;
  for (uint32_t px : b.getPixels(b.rect())) seen.insert(px);
  return seen.size();
}

// The share of pixels, from 0 to 1, where red, green or blue differs by more than 40. 0x102030
// against 0x10205A counts, as blue is 42 apart; alpha is not looked at. Pictures with unequal
// pixel counts are wholly different.
double differentShare(const platform::BitmapData& a, const platform::BitmapData& b) {
  const auto pa = a.getPixels(a.rect()), pb = b.getPixels(b.rect());
  if (pa.size() != pb.size()) return 1;
  size_t differ = 0;
  for (size_t i = 0; i < pa.size(); ++i) {
    int worst = 0;
    for (int shift : {16, 8, 0})
      worst = std::max(worst, std::abs(int((pa[i] >> shift) & 0xff) - int((pb[i] >> shift) & 0xff)));
    if (worst > 40) ++differ;
  }
  return double(differ) / double(pa.size());
}

// The average colour of a strip across the top of a picture: its sky.
uint32_t skyOf(const platform::BitmapData& b) {
  double sum[3] = {0, 0, 0};
  const auto px = b.getPixels({0, 0, double(b.width()), 6});
  for (uint32_t p : px)
    for (int c = 0; c < 3; ++c) sum[c] += (p >> (16 - 8 * c)) & 0xff;
  // Each average is cut to a whole number and put back in its place, giving 0xRRGGBB with the top
  // byte zero.
  uint32_t out = 0;
  for (int c = 0; c < 3; ++c) out |= uint32_t(sum[c] / double(px.size())) << (16 - 8 * c);
  return out;
}

// A file that cannot be opened gives an empty string, which the hint reader below reports as a
// failure.
std::string scenarioFile(const std::string& name) {
  std::ifstream f(std::string(CARD_TEST_DATA_DIR) + "/world/default/" + name);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(WorldPictures, EachKindHasItsSize) {
  const struct {
    const char* path;
    int width, height;
  } cases[] = {{"card/110_170/img_minCard_3.jpg", 110, 170},
               {"card/225_322/img_middleCard_3.jpg", 225, 322},
               {"card/370_570/img_maxCard_3.jpg", 370, 570},
               {"card/110_110/img_photoCard_3.jpg", 110, 110},
               {"card/110_110/img_photoCard_10001.jpg", 110, 110},
               {"rune//rune_2.png", 64, 64},
               {"rune/110_110_no/rune_2.png", 110, 110},
               {"rune/220_220/rune_2.png", 220, 220},
               {"map/1.jpg", 960, 640},
               {"map/EN/map/1.png", 200, 80},
               {"map/EN/stage/1_2.png", 300, 100},
               {"story/f_1_3.png", 437, 632},
               {"lobby/960_640/mainBg.png", 960, 640},
               {"achievement/5.png", 64, 64}};
  for (const auto& c : cases) {
    auto p = picture(c.path);
    ASSERT_TRUE(p) << c.path;
    EXPECT_EQ(p->width(), c.width) << c.path;
    EXPECT_EQ(p->height(), c.height) << c.path;
    // Art, not a plate: many colours.
    EXPECT_GT(colours(*p), 40u) << c.path;
  }
}

TEST(WorldPictures, TheSameIdAlwaysGivesTheSamePictureAndOthersDiffer) {
  // The encoded bytes are compared, so the encoding has to be repeatable as well as the drawing.
  EXPECT_EQ(drawContentPicture("card/110_170/img_minCard_7.jpg", {}),
            drawContentPicture("card/110_170/img_minCard_7.jpg", {}));
  EXPECT_EQ(drawContentPicture("rune/220_220/rune_4.png", {}), drawContentPicture("rune/220_220/rune_4.png", {}));
  // Cards of one race (the same sky) still show different creatures.
  PictureHints hints;
  // All six cards get race 2, so the sky cannot supply the difference asked of the 15 pairs below.
  for (int id = 1; id <= 6; ++id) hints.cardRace[id] = 2;
  for (int a = 1; a <= 6; ++a)
    for (int b = a + 1; b <= 6; ++b) {
      auto pa = picture("card/225_322/img_middleCard_" + std::to_string(a) + ".jpg", hints);
      auto pb = picture("card/225_322/img_middleCard_" + std::to_string(b) + ".jpg", hints);
      ASSERT_TRUE(pa && pb);
      EXPECT_GT(differentShare(*pa, *pb), 0.1) << a << " and " << b;
    }
  auto r1 = picture("rune/220_220/rune_1.png"), r2 = picture("rune/220_220/rune_2.png");
  EXPECT_GT(differentShare(*r1, *r2), 0.02);
}

TEST(WorldPictures, ACardsRaceSetsItsSky) {
  // Five slots let the race number be the index; slot 0 is never read.
  uint32_t skies[5];
  for (int race = 1; race <= 4; ++race) {
    PictureHints hints;
    // The card id stays 9 in every round, so the race alone changes.
    hints.cardRace[9] = race;
    auto p = picture("card/110_170/img_minCard_9.jpg", hints);
    ASSERT_TRUE(p);
    skies[race] = skyOf(*p);
  }
  for (int a = 1; a <= 4; ++a)
    for (int b = a + 1; b <= 4; ++b) {
      int worst = 0;
      for (int shift : {16, 8, 0})
        worst = std::max(worst, std::abs(int((skies[a] >> shift) & 0xff) - int((skies[b] >> shift) & 0xff)));
      EXPECT_GT(worst, 30) << "races " << a << " and " << b << " share a sky";
    }
  // Hell's sky is dark red, kingdom's blue.
  EXPECT_GT((skies[4] >> 16) & 0xff, skies[4] & 0xff);
  EXPECT_GT(skies[1] & 0xff, (skies[1] >> 16) & 0xff);
}

TEST(WorldPictures, HintsComeFromTheScenarioAndTheMapsRoadRunsThroughItsStages) {
  const PictureHints hints = testsupport::readPictureHints([](const std::string& file, std::string& out) {
    out = scenarioFile(file);
    return !out.empty();
  });
  EXPECT_EQ(hints.cardRace.at(1), 2);
  EXPECT_EQ(hints.cardRace.at(4), 1);
  EXPECT_EQ(hints.runeProperty.at(1), 2);
  ASSERT_TRUE(hints.mapStages.count(1));
  // Also keeps the loop below from passing with no stage to look at.
  ASSERT_GE(hints.mapStages.at(1).size(), 3u);
  auto map = picture("map/1.jpg", hints);
  ASSERT_TRUE(map);
  for (const auto& [x, y] : hints.mapStages.at(1)) {
    // Each stage's marker on the road.
    const uint32_t px = map->getPixel32(int(x) + 60, int(y) + 34);
    // The mask drops alpha. A stage at 100,200 is read at 160,234.
    EXPECT_EQ(px & 0xFFFFFF, 0x8A6A3Au) << "no road marker at the stage at " << x << "," << y;
  }
  // Damaged files leave their part empty.
  const PictureHints none = testsupport::readPictureHints([](const std::string&, std::string& out) {
    // The reader reports success here, so it is the parsing that has to cope with the bad text.
    out = "{not json";
    return true;
  });
  EXPECT_TRUE(none.cardRace.empty());
  EXPECT_TRUE(none.mapStages.empty());
}

TEST(WorldPictures, StoryFiguresStandOnClearGround) {
  // On a picture of 437 by 632 the points read are 2,2 and 434,2 near the top corners and 218,474
  // in the figure.
  auto p = picture("story/m_1_3.png");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->getPixel32(2, 2) >> 24, 0u) << "the corners stay clear";
  EXPECT_EQ(p->getPixel32(p->width() - 3, 2) >> 24, 0u);
  EXPECT_EQ(p->getPixel32(p->width() / 2, p->height() * 3 / 4) >> 24, 0xFFu) << "the figure stands in the middle";
  EXPECT_NE(drawContentPicture("story/m_1_3.png", {}), drawContentPicture("story/f_1_3.png", {}));
}

}  // namespace
