/*
 * Checks the pictures that the program draws for itself: that each name in the table gives a
 * picture of the stated size, that the bitmap cache's getters reach real drawings, that related
 * icons can be told apart, and that a drawing is made once and shared. Pictures are compared pixel
 * by pixel through two helpers, one counting colours and one measuring the share of differing
 * pixels. Drawings, log settings and counters are shared by the process, so tests that depend on
 * sharing or counts clear the asset registry and reset the counters first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/res/card/CardPictures.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/res/pictures/PictureTable.h"
#include "card/resource/BitmapResource.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "support/Fixtures.h"

namespace {

using card::res::EmbeddedPictures;
using card::resource::BitmapResource;
using Picture = std::shared_ptr<platform::BitmapData>;

// Distinct colours of the pixels that are not fully transparent.
size_t coloursIn(const platform::BitmapData& b) {
  // A set keeps each colour once, so an empty picture gives 0, a flat one 1, and the tests' demand
  // for at least 2 rules out both. Alpha is part of the colour.
  std::set<uint32_t> seen;
  for (uint32_t px : b.getPixels(b.rect()))
    if (px >> 24) seen.insert(px);
  return seen.size();
}

// The share of the drawn pixels of two same-sized pictures whose colour
// differs clearly.
double differentShare(const platform::BitmapData& a, const platform::BitmapData& b) {
  const auto pa = a.getPixels(a.rect()), pb = b.getPixels(b.rect());
  // Pictures with different pixel counts, or with none, count as wholly different. For the
  // families test below this means that icons of unequal size pass as distinct.
  if (pa.size() != pb.size() || pa.empty()) return 1;
  size_t differ = 0, drawn = 0;
  for (size_t i = 0; i < pa.size(); ++i) {
    // Pixels transparent in both are left out, so a small icon on a large empty ground is judged
    // by its figure and not by the ground.
    if (!(pa[i] >> 24) && !(pb[i] >> 24)) continue;
    ++drawn;
    // The largest gap of the four channels decides, alpha included. 0xFF804020 against 0xFF805020
    // differs by 16 in green and counts as alike; a solid pixel against an empty one differs by
    // 255.
    int worst = 0;
    for (int shift : {24, 16, 8, 0})
      worst = std::max(worst, std::abs(int((pa[i] >> shift) & 0xff) - int((pb[i] >> shift) & 0xff)));
    if (worst > 40) ++differ;
  }
  // With nothing drawn in either picture the answer is 0, alike. A result of 0 means that no
  // channel is more than 40 apart, not that the pixels are identical.
  return drawn ? double(differ) / double(drawn) : 0;
}

// Collects the log messages of the pictures category for as long as it lives. The sink keeps this
// object's address, so the object has to stay in place and outlive the logging under test.
class LogLines {
 public:
  LogLines() {
    platform::Log::setEnabled("pictures");
    platform::Log::setSink([this](platform::Log::Level, const std::string& category, const std::string& message) {
      if (category == "pictures") lines.push_back(message);
    });
  }
  ~LogLines() {
    // The sink goes first, so that no message can be added to the list once it is being destroyed.
    platform::Log::setSink(nullptr);
    platform::Log::setEnabled("");
  }
  std::vector<std::string> lines;
};

// The bitmap cache is static, so it is emptied on both sides of a test: pictures cached by one
// must not answer for the next.
class EmbeddedPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { BitmapResource::resetForTests(); }
  void TearDown() override { BitmapResource::resetForTests(); }
};

// Names the code asks for outside the bitmap cache's getters.
const char* const kAskedByName[] = {"img_minCard_default",
                                    "img_middleCard_default",
                                    "img_maxCard_default",
                                    "img_photoCard_default",
                                    "img_photoCard_10002",
                                    "img_photoCard_10005",
                                    "RuneBgMin",
                                    "RuneBgMax",
                                    "bm_npc_1_7",
                                    "AchImgHide",
                                    "MoneyIcon",
                                    "MagicCoinIcon",
                                    "bm_chipIcon",
                                    "img_cardSmallStar",
                                    "img_slideArrowUp",
                                    "img_slideArrowDown",
                                    "img_shopUSDIcon",
                                    "img_shopMyCardIcon",
                                    "FontStyle3_7",
                                    "FontStyle4_X",
                                    "img_smallCardFrameEvo97",
                                    "img_middleCardFrameEvo3",
                                    "img_maxCardFrameEvo100",
                                    "img_photoCardFrameEvo",
                                    "bmd_chipsBmd",
                                    "bmd_dungeonChipMaskBmd",
                                    "mc_ChipIcon",
                                    "bmd_Award_Item_0",
                                    "bmd_Award_Item_1",
                                    "yibao_yidong",
                                    "yibao_souhu"};

TEST_F(EmbeddedPicturesTest, EveryPictureIsDrawnAtItsSizeAsAPictureWithoutText) {
  // Looks for a table entry without drawing anything, so the paint counts taken below are not
  // affected.
  for (const char* name : kAskedByName) EXPECT_TRUE(card::res::findPicture(name)) << name << " has no drawing";
  size_t pictures = 0, texts = 0;
  for (const card::res::PictureSpec& spec : card::res::pictureTable()) {
    // The counter belongs to the whole process, so the difference around the call is what counts.
    // It grows while a picture is being drawn, which means a text picture has to be drawn here and
    // not handed out from an earlier request.
    const uint64_t before = platform::TextField::paintsInProcess();
    Picture picture = EmbeddedPictures::make(spec.name);
    const uint64_t painted = platform::TextField::paintsInProcess() - before;
    ASSERT_TRUE(picture) << spec.name;
    EXPECT_EQ(picture->width(), spec.width) << spec.name;
    EXPECT_EQ(picture->height(), spec.height) << spec.name;
    EXPECT_GE(coloursIn(*picture), 2u) << spec.name << " is blank";
    // The two kinds are held to opposite rules: a text picture must paint at least one text field,
    // and any other must paint none, so that no icon is a mere label.
    if (EmbeddedPictures::isText(spec.name)) {
      ++texts;
      EXPECT_GT(painted, 0u) << spec.name << ": a digit is its character";
    } else {
      ++pictures;
      EXPECT_EQ(painted, 0u) << spec.name << " drew a text";
    }
  }
  // Floors on both counts, since a loop over an emptied table would otherwise pass without
  // checking a thing.
  EXPECT_GT(pictures, 150u);
  EXPECT_GT(texts, 30u);
  // The library pictures of the widgets come from the same drawings.
  for (const char* name : {"bmd_chipsBmd", "mc_ChipIcon", "bmd_Award_Item_1"}) {
    Picture a = card::res::CardPictures::make(name), b = EmbeddedPictures::make(name);
    ASSERT_TRUE(a && b) << name;
    // Compares the pointers, while the next check compares the pixels: the same drawing, but in a
    // bitmap of the caller's own.
    EXPECT_NE(a, b) << name << ": a new bitmap each call";
    EXPECT_EQ(differentShare(*a, *b), 0) << name;
  }
  // This name has an embedded drawing, yet the widgets' library does not answer for it.
  EXPECT_EQ(card::res::CardPictures::make("img_cardStar"), nullptr);
}

TEST_F(EmbeddedPicturesTest, EveryGetterOfTheBitmapCacheFindsItsDrawing) {
  // Has to exist before the first getter runs, because a line logged earlier would be missed.
  LogLines log;
  std::vector<std::pair<std::string, Picture>> got;
  // Collects the label with the picture, so that all getters are called first and judged together
  // in the loop at the end.
  auto take = [&](const std::string& what, Picture p) { got.emplace_back(what, std::move(p)); };
  // The getters without arguments as plain function pointers; the label appears in the failure
  // message and plays no part in the look-up.
  const std::pair<const char*, Picture (*)()> plain[] = {
      {"PhotoCardFrame", BitmapResource::getPhotoCardFrame},
      {"CardStar", BitmapResource::getCardStar},
      {"CardSmallStar", BitmapResource::getCardSmallStar},
      {"ATKTxt", BitmapResource::getATKTxt},
      {"HPTxt", BitmapResource::getHPTxt},
      {"CardTimeIcon", BitmapResource::getCardTimeIcon},
      {"CardTimeSmallIcon", BitmapResource::getCardTimeSmallIcon},
      {"CardTimeFrame", BitmapResource::getCardTimeFrame},
      {"CardTimeSmallFrame", BitmapResource::getCardTimeSmallFrame},
      {"CardSkillFrame", BitmapResource::getCardSkillFrame},
      {"PlayerPhotoFrame", BitmapResource::getPlayerPhotoFrame},
      {"RuneBackGround", BitmapResource::getRuneBackGround},
      {"RuneMiddleFrame", BitmapResource::getRuneMiddleFrame},
      {"RuneSmallFrame", BitmapResource::getRuneSmallFrame},
      {"RuneMaxFrame", BitmapResource::getRuneMaxFrame},
      {"FrameUnlock", BitmapResource::getFrameUnlock},
      {"FrameLock", BitmapResource::getFrameLock},
      {"CardFrame", BitmapResource::getCardFrame},
      {"CardFrameLock", BitmapResource::getCardFrameLock},
      {"EditRuneFrame", BitmapResource::getEditRuneFrame},
      {"EditRuneLockFrame", BitmapResource::getEditRuneLockFrame},
      {"EditLock", BitmapResource::getEditLock},
      {"SortBackGround", BitmapResource::getSortBackGround},
      {"EquippedIdentify", BitmapResource::getEquippedIdentify},
      {"MenuSlideBackGround", BitmapResource::getMenuSlideBackGround},
      {"MenuArrow", BitmapResource::getMenuArrow},
      {"MenuBar", BitmapResource::getMenuBar},
      {"MenuSelectedIcon", BitmapResource::getMenuSelectedIcon},
      {"FriendItemBlackSkin", BitmapResource::getFriendItemBlackSkin},
      {"FriendItemBlueSkin", BitmapResource::getFriendItemBlueSkin},
      {"NewIcon", BitmapResource::getNewIcon},
      {"FightRecordItemWin", BitmapResource::getFightRecordItemWin},
      {"FightRecordItemLost", BitmapResource::getFightRecordItemLost},
      {"AchBlueItem", BitmapResource::getAchBlueItem},
      {"AchBackGround", BitmapResource::getAchBackGround},
      {"ShopItemGround", BitmapResource::getShopItemGround},
      {"ShopItemBlueGround", BitmapResource::getShopItemBlueGround},
      {"GoodsItemFrame", BitmapResource::getGoodsItemFrame},
      {"RMBIcon", BitmapResource::getRMBIcon},
      {"ShopCoinIcon", BitmapResource::getShopCoinIcon},
      {"ShopTicketIcon", BitmapResource::getShopTicketIcon},
      {"ShopDiamondIcon", BitmapResource::getShopDiamondIcon},
      {"ShopBigCoinIcon", BitmapResource::getShopBigCoinIcon},
      {"ShopBigTicketIcon", BitmapResource::getShopBigTicketIcon},
      {"ShopBigDiamondIcon", BitmapResource::getShopBigDiamondIcon},
      {"CashIcon", BitmapResource::getCashIcon},
      {"IllustratedBackGround", BitmapResource::getIllustratedBackGround},
      {"CardIllustratedTitle", BitmapResource::getCardIllustratedTitle},
      {"RuneIllustratedTitile", BitmapResource::getRuneIllustratedTitile},
      {"IllustratedCardKind", BitmapResource::getIllustratedCardKind},
      {"IllustratedCardNature", BitmapResource::getIllustratedCardNature},
      {"IllustratedCardWild", BitmapResource::getIllustratedCardWild},
      {"IllustratedCardHell", BitmapResource::getIllustratedCardHell},
      {"MuseNpcSelectIcon", BitmapResource::getMuseNpcSelectIcon},
      {"CardStarScale", BitmapResource::getCardStarScale},
      {"AtkTxtScale", BitmapResource::getAtkTxtScale},
      {"HPTxtScale", BitmapResource::getHPTxtScale}};
  for (const auto& [what, getter] : plain) take(what, getter());
  // The frames exist for races 1 to 4 and 97 to 100. Each race is asked for in three card sizes
  // and in the four evolution frames, sizes 0 to 3.
  for (int race : {1, 2, 3, 4, 97, 98, 99, 100}) {
    take("MaxCardFrame", BitmapResource::getMaxCardFrame(race));
    take("MiddleCardFrame", BitmapResource::getMiddleCardFrame(race));
    take("SmallCardFrame", BitmapResource::getSmallCardFrame(race));
    for (int size = 0; size <= 3; ++size) take("EvoFrame", BitmapResource::getEvoFrame(size, race));
  }
  for (int d = 0; d <= 9; ++d) {
    take("GoldNum", BitmapResource::getGoldNum(d));
    take("GoldScaleNum", BitmapResource::getGoldScaleNum(d));
    take("CardTimeNum", BitmapResource::getCardTimeNum(d));
    take("CardTimeSmallNum", BitmapResource::getCardTimeSmallNum(d));
  }
  // The kinds are not continuous: 1 to 9 and then 101 to 104, which is why they are listed and not
  // counted through.
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 102, 103, 104}) take("GoodsImg", BitmapResource::getGoodsImg(kind));
  for (int kind = 1; kind <= 5; ++kind) take("RuneSkillIcon", BitmapResource::getRuneSkillIcon(kind));
  for (int p = 1; p <= 4; ++p) {
    take("RunePropIconMiddle", BitmapResource::getRunePropIconMiddle(p));
    take("RunePropIconMax", BitmapResource::getRunePropIconMax(p));
    take("IllustratedRuneMask", BitmapResource::getIllustratedRuneMask(p));
  }
  for (int tool = 0; tool < 7; ++tool)
    take("ToolsIcon", card::factionBattle::FactionBattleController::getToolsIcon(tool));
  EXPECT_EQ(card::factionBattle::FactionBattleController::getToolsIcon(7), nullptr);
  for (const auto& [what, picture] : got) {
    ASSERT_TRUE(picture) << what;
    EXPECT_GE(coloursIn(*picture), 2u) << what;
  }
  // The real proof that the drawings exist. A getter that fell back to the plain plate would still
  // return a picture with two colours and pass the loop above, but it would have logged a line.
  // The message after the check is evaluated on failure only, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(EmbeddedPicturesTest, ANameWithoutADrawingGetsAPlainPlateAndOneLogLine) {
  LogLines log;
  const std::string name = "img_aPictureNobodyDrew";
  // The two ways of asking differ here: make() reports an unknown name with null, while
  // sharedPicture() and makeOrPlate() hand out a plate.
  EXPECT_EQ(EmbeddedPictures::make(name), nullptr) << "a look-up by name may find nothing";
  const uint64_t before = platform::TextField::paintsInProcess();
  Picture plate = BitmapResource::sharedPicture(name);
  ASSERT_TRUE(plate);
  // The same pointer again: the plate is kept under its name like a real picture.
  EXPECT_EQ(BitmapResource::sharedPicture(name), plate);
  // The caller's size is used for the plate, since an unknown name has none of its own.
  Picture again = EmbeddedPictures::makeOrPlate(name, 30, 20);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->width(), 30);
  EXPECT_EQ(again->height(), 20);
  EXPECT_EQ(platform::TextField::paintsInProcess(), before) << "the plate shows no name";
  EXPECT_GE(coloursIn(*plate), 2u);
  // Nothing of the plate stands out: its colours are greys.
  for (uint32_t px : plate->getPixels(plate->rect())) {
    // Pixels less than about half opaque are not judged.
    if ((px >> 24) < 0x80) continue;
    const int r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
    // A grey has nearly equal channels. A pixel of 60, 66, 78 has a spread of 18 and passes; 60,
    // 66, 90 has 30 and fails.
    EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), 24) << std::hex << px;
  }
  // The name was asked for four times above, in three ways, and is reported once, so a picture
  // missing from a busy screen does not flood the log.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(name), std::string::npos) << log.lines[0];
}

// Two kinds of a family never look alike: the five skill kinds, the four
// properties, the races' frames, the currencies.
TEST_F(EmbeddedPicturesTest, KindsOfOneFamilyLookApart) {
  const std::vector<std::vector<std::string>> families = {
      {"img_runeSkillAtkIcon", "img_runeSkillMagicIcon", "img_runeSkillDefenseIcon", "img_runeSkillCureIcon",
       "img_runeSkillBuffIcon"},
      {"img_runeMaxPropIconGround", "img_runeMaxPropIconWater", "img_runeMaxPropIconWind", "img_runeMaxPropIconFire"},
      {"img_middleCardFrame1", "img_middleCardFrame2", "img_middleCardFrame3", "img_middleCardFrame4",
       "img_middleCardFrame99", "img_middleCardFrame100", "img_middleCardFrameEvo1"},
      {"img_shopCoinIcon", "img_shopTicketIcon", "img_shopDiamondIcon", "img_shopRMBIcon", "img_shopUSDIcon"},
      {"img_shopGoods101", "img_shopGoods102", "img_shopGoods103", "img_shopGoods104", "img_shopPrimaryGoods",
       "img_shopExpertGoods", "img_shopTicketGoods"},
      {"img_cardContainerImg", "img_cardLockContainerImg"},
      {"icon_rewardCoin", "icon_rewardExp", "icon_rewardPoint", "icon_rewardCash", "icon_rewardTicket",
       "icon_rewardCooldown", "icon_rewardAnger", "icon_rewardEnergy", "icon_rewardHonour"},
      {"yibao_yidong", "yibao_liantong", "yibao_dianxin", "yibao_qq", "yibao_souhu"}};
  // Each picture is compared with those after it in its family, so a pair is looked at once: five
  // names make ten comparisons.
  for (const auto& family : families) {
    std::vector<Picture> pictures;
    for (const std::string& name : family) pictures.push_back(EmbeddedPictures::make(name));
    for (size_t i = 0; i < pictures.size(); ++i)
      for (size_t j = i + 1; j < pictures.size(); ++j) {
        ASSERT_TRUE(pictures[i] && pictures[j]);
        // More than 15 percent of the drawn pixels must differ clearly. Two icons that share a
        // frame therefore need a visibly different figure, not just a changed detail.
        EXPECT_GT(differentShare(*pictures[i], *pictures[j]), 0.15) << family[i] << " looks like " << family[j];
      }
  }
}

// An icon sits inside its rectangle with its edge in view: nothing is cut
// off at the border, down to the smallest star.
TEST_F(EmbeddedPicturesTest, IconsFitInsideTheirRectangles) {
  for (const char* name : {"img_cardSmallStar", "img_cardStar", "img_cardSmallTime", "img_cardTime",
                           "img_equippedItemIden", "img_runeSkillAtkIcon", "img_runeMiddlePropIconFire",
                           "img_shopCoinIcon", "img_shopDiamondIcon", "icon_menuSelectedIcon", "bm_chipIcon"}) {
    Picture p = EmbeddedPictures::make(name);
    ASSERT_TRUE(p) << name;
    // Counts the border pixels and those of them that are nearly opaque. The four corners are met
    // in both loops and count twice, so a picture of 20 by 20 has 80 border pixels.
    int edge = 0, solid = 0;
    for (int x = 0; x < p->width(); ++x)
      for (int y : {0, p->height() - 1}) {
        ++edge;
        // An alpha above 192 of 255 counts as solid; the faint rim of a smoothed edge may touch
        // the border.
        if ((p->getPixel32(x, y) >> 24) > 0xC0) ++solid;
      }
    for (int y = 0; y < p->height(); ++y)
      for (int x : {0, p->width() - 1}) {
        ++edge;
        if ((p->getPixel32(x, y) >> 24) > 0xC0) ++solid;
      }
    // A few solid pixels are allowed, for a star's tip that just reaches the border: with 80
    // border pixels the limit is 10, so 9 pass and 10 do not.
    EXPECT_LT(solid, edge / 8) << name << " runs into its border";
    // The middle of an icon is drawn.
    EXPECT_GT(p->getPixel32(p->width() / 2, p->height() / 2) >> 24, 0x80u) << name;
  }
}

// Every drawn picture on one sheet with its name under it, for the docs
// (CARD_SCREENSHOT_DIR, as scripts/card-screenshots.sh sets it) or a
// temporary folder.
TEST_F(EmbeddedPicturesTest, ContactSheetOfAllPictures) {
  const char* dir = std::getenv("CARD_SCREENSHOT_DIR");
  // A variable that is set but empty counts as not set, so the sheet is not written to a path
  // starting at the root.
  const bool keep = dir && *dir;
  const std::string out = keep ? std::string(dir) : testsupport::makeTempDir("pictures");
  std::filesystem::create_directories(out);
  constexpr int kCell = 124, kBox = 104, kCaption = 30, kColumns = 14;
  const auto& table = card::res::pictureTable();
  // Rounds up so that a partly filled last row gets its space: 200 pictures in 14 columns give 213
  // / 14 = 15 rows.
  const int rows = int((table.size() + kColumns - 1) / kColumns);
  platform::Sprite sheet;
  sheet.graphics().beginFill(0x2A303C, 1);
  sheet.graphics().drawRect(0, 0, kColumns * kCell, rows * (kCell + kCaption));
  sheet.graphics().endFill();
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& spec = table[i];
    // Column from the remainder, row from the whole division. Picture 15 lands in column 1 of row
    // 1, at x 124 and y 154, a row being the cell plus its caption.
    const double x = double(i % kColumns) * kCell, y = double(i / kColumns) * (kCell + kCaption);
    auto* tile = sheet.addNew<platform::Sprite>();
    tile->setPosition(x + (kCell - kBox) / 2.0, y + 8);
    tile->graphics().beginFill(0x1A1E26, 1);
    tile->graphics().drawRect(0, 0, kBox, kBox);
    tile->graphics().endFill();
    auto* picture = tile->addNew<platform::Bitmap>(EmbeddedPictures::make(spec.name));
    // Shrinks to fit the box but never enlarges, so small icons are shown at their true size. A
    // picture of 208 by 52 gets min(0.5, 2) = 0.5, becomes 104 by 26 and is then set 39 units down
    // to stand in the middle.
    const double scale = std::min(1.0, std::min(double(kBox) / spec.width, double(kBox) / spec.height));
    picture->setScale(scale);
    picture->setSmoothing(true);
    picture->setPosition((kBox - spec.width * scale) / 2, (kBox - spec.height * scale) / 2);
    auto* caption = sheet.addNew<platform::TextField>();
    platform::TextFormat f("_sans", 9, 0xC8D0DC);
    f.align = platform::TextFormatAlign::Center;
    caption->setDefaultTextFormat(f);
    caption->setWordWrap(true);
    caption->setMultiline(true);
    caption->setPosition(x + 2, y + kBox + 10);
    caption->setWidth(kCell - 4);
    // Starting 114 units down and 36 high, the caption ends at 150, inside the 154 units of its
    // row, so long names do not run into the row below.
    caption->setHeight(kCaption + 6);
    caption->setText(spec.name);
  }
  // Opaque and filled with the sheet's own background colour, so the image has no transparent
  // places.
  auto bitmap = platform::BitmapData::create(kColumns * kCell, rows * (kCell + kCaption), false, 0xFF2A303C);
  bitmap->draw(sheet);
  const std::string path = out + "/pictures-sheet.png";
  {
    std::string png = bitmap->encodePng();
    // Checked before the file is opened, so that a failed encoding leaves no empty file behind.
    ASSERT_FALSE(png.empty());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f) << path;
    std::fwrite(png.data(), 1, png.size(), f);
    // Closed before the size is read below, as bytes still in the stream's buffer would not be
    // counted.
    std::fclose(f);
  }
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
  // The temporary folder is removed after a pass; a folder named by the caller, or one from a
  // failed run, stays.
  if (!keep && !HasFailure()) testsupport::removeTree(out);
}

// A drawing is made once per name and size and then handed to everyone who
// asks; a holder that writes into it anyway spoils only its own copy: the
// next request gets a clean drawing again.
TEST_F(EmbeddedPicturesTest, EachDrawingIsMadeOnceAndSharedUntilAHolderSpoilsIt) {
  // Drops drawings held from earlier tests before the counters are reset. Otherwise the first
  // request could be answered without drawing, and the count of 1 expected below would not be
  // reached.
  platform::Assets::instance().clear();
  EmbeddedPictures::resetCounts();
  const std::string name = "img_cardSmallStar";
  Picture a = EmbeddedPictures::make(name), b = EmbeddedPictures::make(name);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b) << "one drawing, shared";
  // Compared by pointer: the cache adds no copy of its own, so writing into what a getter returned
  // spoils the picture for the other holders too.
  EXPECT_EQ(BitmapResource::getCardSmallStar(), a) << "the bitmap cache hands out the same drawing";
  EXPECT_EQ(EmbeddedPictures::drawsOf(name), 1);

  // At another size: made once from the drawing, as smoothly as a scaled draw.
  Picture small = EmbeddedPictures::make(name, 10, 10);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width(), 10);
  EXPECT_EQ(EmbeddedPictures::make(name, 10, 10), small);
  EXPECT_EQ(EmbeddedPictures::make(name, a->width(), a->height()), a) << "its own size is the drawing";
  // A size with a zero side gives null even for a known name, and so does an unknown name at a
  // good size; this way of asking has no plate to fall back on.
  EXPECT_EQ(EmbeddedPictures::make(name, 0, 10), nullptr);
  EXPECT_EQ(EmbeddedPictures::make("img_aPictureNobodyDrew", 10, 10), nullptr);
  // The expected result made by hand: the full drawing scaled to 10 by 10 on an empty bitmap with
  // smoothing on. The scaled picture has to match it.
  auto byHand = platform::BitmapData::create(10, 10, true, 0);
  const platform::Matrix m = platform::Matrix::scaling(10.0 / a->width(), 10.0 / a->height());
  byHand->draw(*a, &m, nullptr, std::nullopt, true);
  EXPECT_EQ(differentShare(*small, *byHand), 0);
  // A scaled picture is counted under its name with the size added, apart from the drawing it was
  // made from.
  EXPECT_EQ(EmbeddedPictures::drawsOf(name + "@10x10"), 1);

  // A holder draws on the shared picture: the next to ask gets a fresh,
  // clean drawing (and a new size of it), and the spoiling is counted.
  const Picture clean = a->clone();
  // Paints the whole shared bitmap red. The clone was taken just before, so it still shows what a
  // clean drawing looks like.
  a->fillRect(a->rect(), 0xFFFF0000);
  Picture fresh = EmbeddedPictures::make(name);
  ASSERT_TRUE(fresh);
  // The spoilt picture is still held here, so a different pointer really means another bitmap and
  // not a reused address.
  EXPECT_NE(fresh, a);
  EXPECT_EQ(differentShare(*fresh, *clean), 0);
  EXPECT_EQ(EmbeddedPictures::make(name), fresh);
  // The scaled picture itself was never written to, but it came from the drawing that was
  // replaced, so it is replaced along with it.
  EXPECT_NE(EmbeddedPictures::make(name, 10, 10), small) << "made again from the new drawing";
  // One spoiling, although two pictures were made again: the small one was not itself spoilt.
  EXPECT_EQ(EmbeddedPictures::counts().spoilt, 1);
  // Disposing of a shared picture counts as spoiling it as well, and the next request must not be
  // handed the dead bitmap.
  fresh->dispose();
  EXPECT_FALSE(EmbeddedPictures::make(name)->disposed());
  EXPECT_EQ(EmbeddedPictures::counts().spoilt, 2);
  // By now the full drawing has been made three times and the small one twice; the list names each
  // once, however often it was repeated.
  EXPECT_EQ(EmbeddedPictures::drawnTwice(), (std::vector<std::string>{name, name + "@10x10"}));

  // Let go of by name, or with the whole registry: drawn again when asked.
  Picture kept = EmbeddedPictures::make(name);
  // Releasing drops the registry's hold, not the picture. The old one is kept in a variable so
  // that the comparison after it cannot be fooled by a reused address.
  EmbeddedPictures::release(name);
  EXPECT_NE(EmbeddedPictures::make(name), kept);
  kept = EmbeddedPictures::make(name);
  // Clearing the asset registry lets go of the drawings too, which is why the other tests use it
  // to start afresh.
  platform::Assets::instance().clear();
  EXPECT_NE(EmbeddedPictures::make(name), kept);
  EXPECT_FALSE(kept->disposed()) << "a holder keeps what it was given";

  // A picture registered under the name first is not one of the drawings.
  platform::Assets::instance().clear();
  // Makes a new bitmap on each call and takes the place of the built-in drawing of that name.
  platform::Assets::instance().registerPictureFactory(name, [] { return platform::BitmapData::create(4, 4, true, 0); });
  // Both results live until the end of the statement, so two different pointers mean two calls of
  // the factory and nothing kept in between.
  EXPECT_NE(EmbeddedPictures::make(name), EmbeddedPictures::make(name)) << "the registrant's factory decides";
  EXPECT_NE(EmbeddedPictures::make(name, 2, 2), EmbeddedPictures::make(name, 2, 2)) << "and no size of it is kept";
  // Removes the registered factory, which would otherwise answer for this name in later tests.
  platform::Assets::instance().clear();
}

// The budget holds every drawing of the table at its own size, so that a
// client that shows them all still draws each once.
TEST_F(EmbeddedPicturesTest, EveryDrawingFitsTheBudgetAtOnce) {
  // Scaled pictures and drawings left by other tests would take up part of the budget and be
  // counted among those kept.
  platform::Assets::instance().clear();
  EmbeddedPictures::resetCounts();
  for (const std::string& name : EmbeddedPictures::names()) ASSERT_TRUE(EmbeddedPictures::make(name)) << name;
  // A snapshot by value, so the second round below can be compared with the state after the first.
  const EmbeddedPictures::Counts c = EmbeddedPictures::counts();
  EXPECT_EQ(c.evicted, 0);
  // Together with no evictions, this shows that the whole table is held at once and that no name
  // was passed over.
  EXPECT_EQ(c.kept, EmbeddedPictures::names().size());
  // Asks for everything a second time. Had the budget been too small, an early drawing would have
  // made way for a later one and be drawn again here, raising the count.
  for (const std::string& name : EmbeddedPictures::names()) EmbeddedPictures::make(name);
  EXPECT_EQ(EmbeddedPictures::counts().drawn, c.drawn);
  // Lets go of the whole table's bitmaps, so they neither hold memory nor answer requests in later
  // tests.
  platform::Assets::instance().clear();
}

}  // namespace
