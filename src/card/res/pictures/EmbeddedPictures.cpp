#include "card/res/pictures/EmbeddedPictures.h"

#include <algorithm>
#include <vector>

#include "card/res/FramedPlate.h"
#include "card/res/pictures/AvatarSilhouettes.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

// What a plate shows it is, by its colours.
enum class Kind { Card, Portrait, Rune, Frame, Icon, Star, Digit, Row, RowSelected, Mask, Title, Background };

struct Drawn {
  std::string name;
  int width;
  int height;
  Kind kind;
  std::string label;
};

struct Colours {
  uint32_t fill;
  double fillAlpha;
  uint32_t rim;
  uint32_t text;
};

Colours coloursOf(Kind kind) {
  switch (kind) {
    case Kind::Card:
      return {0x5A3A22, 1, 0xC8A050, 0xF0E0C0};
    case Kind::Portrait:
      return {0x3A5A7A, 1, 0xC8C8C8, 0xFFFFFF};
    case Kind::Rune:
      return {0x20384E, 1, 0x7AA8D0, 0xD0E4F4};
    // A frame lies over a picture: only its rim and name are drawn.
    case Kind::Frame:
      return {0x000000, 0, 0xC8A050, 0xF0D890};
    case Kind::Icon:
      return {0x2E6E3E, 1, 0xE0E0A0, 0xFFFFFF};
    case Kind::Star:
      return {0xE8B820, 1, 0xFFF0A0, 0x503000};
    case Kind::Digit:
      return {0x000000, 0, 0x000000, 0xF8D048};
    case Kind::Row:
      return {0x1E2A3A, 0.95, 0x6A7A8A, 0xC0C8D0};
    case Kind::RowSelected:
      return {0x1E4A8A, 0.95, 0x9AC0F0, 0xFFFFFF};
    case Kind::Mask:
      return {0x202020, 0.85, 0x606060, 0xA0A0A0};
    case Kind::Title:
      return {0x3A2410, 1, 0xD8B060, 0xF8E8B0};
    case Kind::Background:
      return {0x141C28, 1, 0x3A4A5A, 0x5A6A7A};
  }
  return {0x404040, 1, 0xFFFFFF, 0xFFFFFF};
}

std::string labelOf(const std::string& name) {
  for (const char* prefix : {"img_", "icon_", "bm_"}) {
    const std::string p(prefix);
    if (name.compare(0, p.size(), p) == 0) return name.substr(p.size());
  }
  return name;
}

std::shared_ptr<platform::BitmapData> draw(const Drawn& d) {
  const Colours c = coloursOf(d.kind);
  platform::Sprite art;
  const double shorter = std::min(d.width, d.height);
  const double rim = d.kind == Kind::Digit ? 0 : std::clamp(shorter / 20, 1.0, 6.0);
  if (rim > 0) {
    drawFramedPlate(art.graphics(), d.width, d.height, std::clamp(shorter / 6, 2.0, 16.0), c.fill, c.fillAlpha, rim,
                    c.rim);
  }
  auto* text = art.addNew<platform::TextField>();
  const bool digit = d.kind == Kind::Digit;
  platform::TextFormat format("_sans", digit ? d.height * 0.7 : std::clamp(shorter / 6, 6.0, 22.0), c.text);
  format.bold = true;
  format.align = platform::TextFormatAlign::Center;
  text->setDefaultTextFormat(format);
  text->setWordWrap(!digit);
  text->setMultiline(!digit);
  text->setWidth(d.width);
  text->setHeight(d.height);
  text->setText(d.label);
  // The name sits in the middle of the plate.
  text->setY(std::max(0.0, (d.height - text->textHeight() - 4) / 2));
  auto picture = platform::BitmapData::create(d.width, d.height, true, 0);
  picture->draw(art);
  return picture;
}

void addCardGroup(std::vector<Drawn>& out) {
  const struct {
    const char* prefix;
    int w, h;
  } sizes[] = {{"img_minCard_", 110, 170},
               {"img_middleCard_", 225, 322},
               {"img_maxCard_", 370, 570},
               {"img_photoCard_", 110, 110}};
  for (const auto& s : sizes) out.push_back({std::string(s.prefix) + "default", s.w, s.h, Kind::Card, "?"});
  // The silhouettes of locked avatars, 10002 to 10005, are AvatarSilhouettes.
}

void addFrames(std::vector<Drawn>& out) {
  const struct {
    const char* stem;
    int w, h;
  } frames[] = {{"img_maxCardFrame", 370, 570}, {"img_middleCardFrame", 225, 322}, {"img_smallCardFrame", 110, 170}};
  for (const auto& f : frames) {
    for (int race : {1, 2, 3, 4, 99, 100}) {
      const std::string name = f.stem + std::to_string(race);
      out.push_back({name, f.w, f.h, Kind::Frame, labelOf(name)});
    }
    // Evolved cards of every race a card can have.
    const std::string evo = std::string(f.stem) + "Evo";
    for (int race : {1, 2, 3, 4, 97, 98, 99, 100})
      out.push_back({evo + std::to_string(race), f.w, f.h, Kind::Frame, labelOf(evo) + std::to_string(race)});
  }
  out.push_back({"img_photoCardFrameEvo", 110, 110, Kind::Frame, "photoCardFrameEvo"});
}

void addDigits(std::vector<Drawn>& out) {
  for (int d = 0; d <= 9; ++d) {
    const std::string s = std::to_string(d);
    out.push_back({"img_" + s + "GoldNum", 24, 32, Kind::Digit, s});
    out.push_back({"img_timeNum" + s, 20, 28, Kind::Digit, s});
    out.push_back({"img_timeSmallNum" + s, 14, 20, Kind::Digit, s});
  }
  // The digit-font sets of figures drawn as pictures.
  for (char ch : std::string("0123456789+-/:%X.")) {
    const std::string s(1, ch);
    out.push_back({"FontStyle3_" + s, 28, 38, Kind::Digit, s});
    out.push_back({"FontStyle4_" + s, 22, 30, Kind::Digit, s});
  }
}

void addSingles(std::vector<Drawn>& out) {
  const struct {
    const char* name;
    int w, h;
    Kind kind;
  } singles[] = {
      {"RuneBgMin", 225, 322, Kind::Rune},
      {"RuneBgMax", 370, 570, Kind::Rune},
      {"AchImgHide", 100, 100, Kind::Mask},
      {"bm_npc_1_7", 437, 632, Kind::Portrait},
      {"MoneyIcon", 110, 110, Kind::Icon},
      {"MagicCoinIcon", 110, 110, Kind::Icon},
      {"bm_chipIcon", 44, 44, Kind::Icon},
      {"img_photoCardFrame", 110, 110, Kind::Frame},
      {"img_cardStar", 36, 36, Kind::Star},
      {"img_cardSmallStar", 18, 18, Kind::Star},
      {"img_ATKTxt", 60, 30, Kind::Title},
      {"img_HPTxt", 60, 30, Kind::Title},
      {"img_cardTime", 40, 40, Kind::Icon},
      {"img_cardSmallTime", 24, 24, Kind::Icon},
      {"img_timeNumFrame", 60, 40, Kind::Frame},
      {"img_timeNumSmallFrame", 40, 28, Kind::Frame},
      {"img_cardBlackFrame", 370, 160, Kind::Mask},
      {"img_playerPhotoFrame", 120, 120, Kind::Frame},
      {"img_runeBackGround", 225, 322, Kind::Rune},
      {"img_middleRuneFrame", 225, 322, Kind::Frame},
      {"img_smallRuneFrame", 113, 164, Kind::Frame},
      {"img_maxRuneFrame", 370, 570, Kind::Frame},
      {"img_runeSkillAtkIcon", 40, 40, Kind::Icon},
      {"img_runeSkillMagicIcon", 40, 40, Kind::Icon},
      {"img_runeSkillDefenseIcon", 40, 40, Kind::Icon},
      {"img_runeSkillCureIcon", 40, 40, Kind::Icon},
      {"img_runeSkillBuffIcon", 40, 40, Kind::Icon},
      {"img_runeMiddlePropIconGround", 40, 40, Kind::Icon},
      {"img_runeMiddlePropIconWater", 40, 40, Kind::Icon},
      {"img_runeMiddlePropIconWind", 40, 40, Kind::Icon},
      {"img_runeMiddlePropIconFire", 40, 40, Kind::Icon},
      {"img_runeMaxPropIconGround", 60, 60, Kind::Icon},
      {"img_runeMaxPropIconWater", 60, 60, Kind::Icon},
      {"img_runeMaxPropIconWind", 60, 60, Kind::Icon},
      {"img_runeMaxPropIconFire", 60, 60, Kind::Icon},
      {"img_IllustratedGroundMask", 110, 110, Kind::Mask},
      {"img_IllustratedWaterMask", 110, 110, Kind::Mask},
      {"img_IllustratedWindMask", 110, 110, Kind::Mask},
      {"img_IllustratedFireMask", 110, 110, Kind::Mask},
      {"img_runeContainerImg", 113, 164, Kind::Frame},
      {"img_lockRuneContainer", 113, 164, Kind::Mask},
      {"img_cardContainerImg", 110, 170, Kind::Frame},
      {"img_cardLockContainerImg", 110, 170, Kind::Mask},
      {"img_editRuneFrame", 90, 90, Kind::Frame},
      {"img_editRuneLocakFrame", 90, 90, Kind::Mask},
      {"img_editLock", 40, 48, Kind::Icon},
      {"img_sortButtonBackGround", 120, 44, Kind::Row},
      {"img_equippedItemIden", 40, 40, Kind::Icon},
      {"img_menuSlideBackGround", 950, 480, Kind::Row},
      {"img_menuSlideArrow", 30, 30, Kind::Icon},
      {"img_menuSlideBar", 200, 10, Kind::RowSelected},
      {"icon_menuSelectedIcon", 30, 30, Kind::Icon},
      {"img_friendItemBlackGround", 600, 100, Kind::Row},
      {"img_friendItemBlueGround", 600, 100, Kind::RowSelected},
      {"img_newIcon", 48, 24, Kind::Star},
      {"img_FightRecordItemWin", 600, 90, Kind::RowSelected},
      {"img_FightRecordItemLost", 600, 90, Kind::Row},
      {"img_achBackGroundBlue", 700, 110, Kind::RowSelected},
      {"img_achBackGround", 700, 110, Kind::Row},
      {"img_shopItemBackGround", 280, 380, Kind::Row},
      {"img_shopItemBlueBackGround", 280, 380, Kind::RowSelected},
      {"img_goodsItemFrame", 110, 110, Kind::Frame},
      {"img_shopRMBIcon", 30, 30, Kind::Icon},
      {"img_shopCoinIcon", 30, 30, Kind::Icon},
      {"img_shopTicketIcon", 30, 30, Kind::Icon},
      {"img_shopDiamondIcon", 30, 30, Kind::Icon},
      {"img_shopBigCoinIcon", 80, 80, Kind::Icon},
      {"img_shopBigTicketIcon", 80, 80, Kind::Icon},
      {"img_shopBigDiamondIcon", 80, 80, Kind::Icon},
      {"img_shopPrimaryGoods", 160, 160, Kind::Icon},
      {"img_shopExpertGoods", 160, 160, Kind::Icon},
      {"img_shopTicketGoods", 160, 160, Kind::Icon},
      {"icon_userCashIcon", 30, 30, Kind::Icon},
      {"img_IllustratedBackGround", 960, 640, Kind::Background},
      {"img_IllustratedCardTitle", 300, 60, Kind::Title},
      {"img_IllustratedRuneTitle", 300, 60, Kind::Title},
      {"img_IllustratedKindCardMask", 110, 170, Kind::Mask},
      {"img_IllustratedNatureCardMask", 110, 170, Kind::Mask},
      {"img_IllustratedWildCardMask", 110, 170, Kind::Mask},
      {"img_IllustratedHellCardMask", 110, 170, Kind::Mask},
      {"img_museNpcSelected", 60, 60, Kind::Icon},
      {"img_slideArrowUp", 30, 24, Kind::Icon},
      {"img_slideArrowDown", 30, 24, Kind::Icon},
  };
  for (const auto& s : singles) out.push_back({s.name, s.w, s.h, s.kind, labelOf(s.name)});
  for (int kind = 4; kind <= 9; ++kind) {
    const std::string name = "img_shopGoods" + std::to_string(kind);
    out.push_back({name, 160, 160, Kind::Icon, labelOf(name)});
  }
  for (int kind = 101; kind <= 104; ++kind) {
    const std::string name = "img_shopGoods" + std::to_string(kind);
    out.push_back({name, 160, 160, Kind::Icon, labelOf(name)});
  }
  // The recharge screen's currency and payment-channel logos.
  for (const char* name : {"img_shopUSDIcon", "img_shopMyCardIcon", "yibao_yidong", "yibao_liantong", "yibao_dianxin",
                           "yibao_qq", "yibao_junwang", "yibao_shengda", "yibao_juren", "yibao_yibao", "yibao_jiuyou",
                           "yibao_wanmei", "yibao_wangyi", "yibao_zhongyou", "yibao_tianhong", "yibao_tianxia",
                           "yibao_souhu"}) {
    const bool currency = std::string(name) == "img_shopUSDIcon";
    out.push_back({name, currency ? 30 : 110, currency ? 30 : 80, Kind::Icon, labelOf(name)});
  }
}

const std::vector<Drawn>& table() {
  static const std::vector<Drawn> all = [] {
    std::vector<Drawn> out;
    addCardGroup(out);
    addFrames(out);
    addDigits(out);
    addSingles(out);
    return out;
  }();
  return all;
}

// Registered last: while the registry holds it, it holds the others.
constexpr const char* kSentinel = "__embeddedPictures";

}  // namespace

void EmbeddedPictures::ensureRegistered() {
  platform::Assets& assets = platform::Assets::instance();
  if (assets.picture(kSentinel)) return;
  for (const Drawn& d : table()) {
    if (!assets.picture(d.name)) assets.registerPictureFactory(d.name, [&d] { return draw(d); });
  }
  AvatarSilhouettes::registerMissing(assets);
  assets.registerPictureFactory(kSentinel, [] { return platform::BitmapData::create(1, 1, true, 0); });
}

std::shared_ptr<platform::BitmapData> EmbeddedPictures::make(const std::string& name) {
  ensureRegistered();
  std::optional<platform::Assets::Picture> pic = platform::Assets::instance().picture(name);
  if (!pic) return nullptr;
  if (pic->factory) return pic->factory();
  if (!pic->bytes) return nullptr;
  return platform::BitmapData::decode(std::string(pic->bytes->begin(), pic->bytes->end()));
}

bool EmbeddedPictures::has(const std::string& name) {
  ensureRegistered();
  return platform::Assets::instance().picture(name).has_value();
}

}  // namespace card::res
