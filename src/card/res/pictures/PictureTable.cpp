/*
 * Builds the list of embedded pictures, giving each name a size, a kind, a variant and, for
 * digits, a text, and finds a row by its name. Four helpers append their rows to one vector: card
 * pictures, frames, digits, then the rest. pictureTable runs them once, on its first call, and
 * hands out the same vector from then on. findPicture builds an index over that vector, also once,
 * whose pointers lead straight into it. The rows must therefore stay in place after the build, and
 * a name should occur once, because the index keeps the first row of a name.
 */
#include "card/res/pictures/PictureTable.h"

#include <map>

namespace card::res {

namespace {

// Adds eight rows: the default picture in four sizes, then the four race portraits, whose numbers
// run from 10002 for race 1 to 10005 for race 4.
void addCardGroup(std::vector<PictureSpec>& out) {
  const struct {
    const char* prefix;
    int w, h;
  } sizes[] = {{"img_minCard_", 110, 170},
               {"img_middleCard_", 225, 322},
               {"img_maxCard_", 370, 570},
               {"img_photoCard_", 110, 110}};
  // The prefix is made a std::string first, since two character pointers cannot be added. The
  // first row comes out as img_minCard_default, 110 by 170.
  for (const auto& s : sizes) out.push_back({std::string(s.prefix) + "default", s.w, s.h, Art::CardBack});
  // The race portraits of avatars not unlocked: 10001 + race.
  for (int race = 1; race <= 4; ++race)
    out.push_back({"img_photoCard_" + std::to_string(10001 + race), 110, 110, Art::LockedAvatar, race});
}

// Adds 43 rows: three sizes with six plain and eight evolved frames each, which makes 42, and the
// evolved photo frame. The number that ends a card frame's name is also its variant, so
// img_maxCardFrameEvo97 carries 97.
void addFrames(std::vector<PictureSpec>& out) {
  const struct {
    const char* stem;
    int w, h;
  } frames[] = {{"img_maxCardFrame", 370, 570}, {"img_middleCardFrame", 225, 322}, {"img_smallCardFrame", 110, 170}};
  for (const auto& f : frames) {
    // 97 and 98 stand only in the evolved list below, so findPicture gives nullptr for
    // img_maxCardFrame97 but finds img_maxCardFrameEvo97.
    for (int race : {1, 2, 3, 4, 99, 100})
      out.push_back({f.stem + std::to_string(race), f.w, f.h, Art::CardFrame, race});
    // Evolved cards of every race a card can have.
    for (int race : {1, 2, 3, 4, 97, 98, 99, 100})
      out.push_back({std::string(f.stem) + "Evo" + std::to_string(race), f.w, f.h, Art::EvolvedFrame, race});
  }
  // Photo frames have one kind for both looks, told apart by the variant: 1 here, and 0 for
  // img_photoCardFrame among the single rows.
  out.push_back({"img_photoCardFrameEvo", 110, 110, Art::PhotoFrame, 1});
}

// Adds 64 rows: ten digits in three sets make 30, and 17 characters in two sets make 34.
void addDigits(std::vector<PictureSpec>& out) {
  for (int d = 0; d <= 9; ++d) {
    const std::string s = std::to_string(d);
    // The digit sits inside this name, as in img_7GoldNum, but at the end of the next two, as in
    // img_timeNum7. The 0 before the text is the variant, which has to be given because the text
    // comes after it in the constructor.
    out.push_back({"img_" + s + "GoldNum", 24, 32, Art::Digit, 0, s});
    out.push_back({"img_timeNum" + s, 20, 28, Art::Digit, 0, s});
    out.push_back({"img_timeSmallNum" + s, 14, 20, Art::Digit, 0, s});
  }
  // The digit-font sets of figures drawn as pictures.
  for (char ch : std::string("0123456789+-/:%X.")) {
    // Makes a string of one character, which goes into the name unchanged. Signs therefore appear
    // in names too, such as FontStyle3_+ and FontStyle4_%, and the X is found in upper case only.
    const std::string s(1, ch);
    out.push_back({"FontStyle3_" + s, 28, 38, Art::Digit, 0, s});
    out.push_back({"FontStyle4_" + s, 22, 30, Art::Digit, 0, s});
  }
}

// Lists rows by hand first, then makes further numbered names in loops. A kind wanted at several
// sizes has a row for each, as the coin has at 30, 44 and 80, so a name fixes its size.
void addSingles(std::vector<PictureSpec>& out) {
  // A row of four values gets variant 0 from the constructor's default, and a fifth value sets it.
  // MoneyIcon, with 1, is thus a heap of coins, while bm_Reward_Type1 is a single coin.
  const PictureSpec singles[] = {
      {"RuneBgMin", 225, 322, Art::RuneStone},
      {"RuneBgMax", 370, 570, Art::RuneStone},
      {"AchImgHide", 100, 100, Art::HiddenMedal},
      // Rewards and events: the raw stone of the award box, the
      // point-exchange master and title before their pictures arrive, and
      // the kind badges of the rank rewards.
      {"img_yuanshiIcon", 110, 110, Art::Item, 1},
      {"bm_defaultNPC", 437, 632, Art::Figure, 3},
      {"bm_defaultTitle", 360, 90, Art::TitlePlate},
      {"bm_Reward_Type1", 44, 44, Art::Coin},
      {"bm_Reward_Type2", 44, 44, Art::Gem},
      {"bm_Reward_Type3", 44, 44, Art::MagicCoin},
      {"bm_Reward_Type4", 44, 44, Art::CardBack},
      {"bm_Reward_Type5", 44, 44, Art::RuneStone},
      {"bm_Reward_Type6", 44, 44, Art::Item},
      {"bm_Reward_Type7", 44, 44, Art::Chip},
      {"legionBadge1", 90, 90, Art::Honour, 1},
      {"legionBadge2", 90, 90, Art::Honour, 2},
      {"legionBadge3", 90, 90, Art::Honour, 3},
      {"legionBadge4", 90, 90, Art::Honour, 4},
      {"legionBadge5", 90, 90, Art::Honour, 5},
      {"legionBadge6", 90, 90, Art::Honour, 6},
      {"legionBadge7", 90, 90, Art::Honour, 7},
      {"legionBadge8", 90, 90, Art::Honour, 8},
      {"bm_npc_1_7", 437, 632, Art::Figure, 7},
      {"MoneyIcon", 110, 110, Art::Coin, 1},
      {"MagicCoinIcon", 110, 110, Art::MagicCoin},
      {"bm_chipIcon", 44, 44, Art::Chip},
      {"img_photoCardFrame", 110, 110, Art::PhotoFrame},
      {"img_cardStar", 36, 36, Art::Star},
      {"img_cardSmallStar", 18, 18, Art::Star},
      {"img_ATKTxt", 60, 30, Art::AttackLabel},
      {"img_HPTxt", 60, 30, Art::HealthLabel},
      {"img_cardTime", 40, 40, Art::Hourglass},
      {"img_cardSmallTime", 24, 24, Art::Hourglass},
      {"img_timeNumFrame", 60, 40, Art::WaitBadge},
      {"img_timeNumSmallFrame", 40, 28, Art::WaitBadge},
      {"img_cardBlackFrame", 370, 160, Art::SkillPanel},
      {"img_playerPhotoFrame", 120, 120, Art::PortraitFrame},
      {"img_runeBackGround", 225, 322, Art::RuneStone},
      {"img_middleRuneFrame", 225, 322, Art::RuneFrame},
      {"img_smallRuneFrame", 113, 164, Art::RuneFrame},
      {"img_maxRuneFrame", 370, 570, Art::RuneFrame},
      {"img_runeSkillAtkIcon", 40, 40, Art::SkillIcon, 1},
      {"img_runeSkillMagicIcon", 40, 40, Art::SkillIcon, 2},
      {"img_runeSkillDefenseIcon", 40, 40, Art::SkillIcon, 3},
      {"img_runeSkillCureIcon", 40, 40, Art::SkillIcon, 4},
      {"img_runeSkillBuffIcon", 40, 40, Art::SkillIcon, 5},
      {"img_runeMiddlePropIconGround", 40, 40, Art::ElementIcon, 1},
      {"img_runeMiddlePropIconWater", 40, 40, Art::ElementIcon, 2},
      {"img_runeMiddlePropIconWind", 40, 40, Art::ElementIcon, 3},
      {"img_runeMiddlePropIconFire", 40, 40, Art::ElementIcon, 4},
      {"img_runeMaxPropIconGround", 60, 60, Art::ElementIcon, 1},
      {"img_runeMaxPropIconWater", 60, 60, Art::ElementIcon, 2},
      {"img_runeMaxPropIconWind", 60, 60, Art::ElementIcon, 3},
      {"img_runeMaxPropIconFire", 60, 60, Art::ElementIcon, 4},
      {"img_IllustratedGroundMask", 110, 110, Art::RuneMask, 1},
      {"img_IllustratedWaterMask", 110, 110, Art::RuneMask, 2},
      {"img_IllustratedWindMask", 110, 110, Art::RuneMask, 3},
      {"img_IllustratedFireMask", 110, 110, Art::RuneMask, 4},
      {"img_runeContainerImg", 113, 164, Art::EmptySlot, 1},
      {"img_lockRuneContainer", 113, 164, Art::LockedSlot, 1},
      {"img_cardContainerImg", 110, 170, Art::EmptySlot, 0},
      {"img_cardLockContainerImg", 110, 170, Art::LockedSlot, 0},
      {"img_editRuneFrame", 90, 90, Art::EmptySlot, 2},
      {"img_editRuneLocakFrame", 90, 90, Art::LockedSlot, 2},
      {"img_editLock", 40, 48, Art::Padlock},
      {"img_sortButtonBackGround", 120, 44, Art::Button},
      {"img_equippedItemIden", 40, 40, Art::Tick},
      {"img_menuSlideBackGround", 950, 480, Art::Panel},
      {"img_menuSlideArrow", 30, 30, Art::Arrow, 0},
      {"img_menuSlideBar", 200, 10, Art::Bar},
      {"icon_menuSelectedIcon", 30, 30, Art::SelectedMark},
      {"img_friendItemBlackGround", 600, 100, Art::Row, 0},
      {"img_friendItemBlueGround", 600, 100, Art::Row, 1},
      {"img_newIcon", 48, 24, Art::NewBadge},
      {"img_FightRecordItemWin", 600, 90, Art::Row, 2},
      {"img_FightRecordItemLost", 600, 90, Art::Row, 3},
      {"img_achBackGroundBlue", 700, 110, Art::Row, 5},
      {"img_achBackGround", 700, 110, Art::Row, 4},
      {"img_shopItemBackGround", 280, 380, Art::Row, 6},
      {"img_shopItemBlueBackGround", 280, 380, Art::Row, 7},
      {"img_goodsItemFrame", 110, 110, Art::GoodsFrame},
      {"img_shopRMBIcon", 30, 30, Art::Banknote},
      {"img_shopCoinIcon", 30, 30, Art::Coin},
      {"img_shopTicketIcon", 30, 30, Art::Ticket},
      {"img_shopDiamondIcon", 30, 30, Art::Gem},
      {"img_shopBigCoinIcon", 80, 80, Art::Coin, 1},
      {"img_shopBigTicketIcon", 80, 80, Art::Ticket},
      {"img_shopBigDiamondIcon", 80, 80, Art::Gem},
      {"img_shopPrimaryGoods", 160, 160, Art::GoodsPack, 1},
      {"img_shopExpertGoods", 160, 160, Art::GoodsPack, 2},
      {"img_shopTicketGoods", 160, 160, Art::GoodsPack, 3},
      {"icon_userCashIcon", 30, 30, Art::Gem},
      {"img_IllustratedBackGround", 960, 640, Art::Backdrop},
      {"img_IllustratedCardTitle", 300, 60, Art::TitlePlate, 0},
      {"img_IllustratedRuneTitle", 300, 60, Art::TitlePlate, 1},
      // Shown in a photo widget: the silhouette fills the top square.
      {"img_IllustratedKindCardMask", 110, 170, Art::CardMask, 1},
      {"img_IllustratedNatureCardMask", 110, 170, Art::CardMask, 2},
      {"img_IllustratedWildCardMask", 110, 170, Art::CardMask, 3},
      {"img_IllustratedHellCardMask", 110, 170, Art::CardMask, 4},
      {"img_museNpcSelected", 60, 60, Art::SelectedMark, 1},
      {"img_slideArrowUp", 30, 24, Art::Arrow, 1},
      {"img_slideArrowDown", 30, 24, Art::Arrow, 2},
      // Library pictures of the card widgets and the reward slideshow.
      {"bmd_chipsBmd", 105, 120, Art::ChipVeil},
      {"bmd_dungeonChipMaskBmd", 98, 98, Art::ChipVeil},
      {"mc_ChipIcon", 100, 100, Art::MagicChip},
      {"bmd_Award_Item_0", 60, 60, Art::Item, 0},
      {"bmd_Award_Item_1", 60, 60, Art::Item, 1},
  };
  // The array is local to this call, so its rows are copied into the table.
  out.insert(out.end(), std::begin(singles), std::end(singles));
  // Goes on from the variants 1 to 3 that the list above gives to its three goods packs;
  // img_shopGoods4 carries 4.
  for (int kind = 4; kind <= 9; ++kind)
    out.push_back({"img_shopGoods" + std::to_string(kind), 160, 160, Art::GoodsPack, kind});
  // The kinds jump from 9 to 101, so a name such as img_shopGoods10 has no row and is not found.
  for (int kind = 101; kind <= 104; ++kind)
    out.push_back({"img_shopGoods" + std::to_string(kind), 160, 160, Art::GoodsPack, kind});
  // Reward and currency icons of the clips drawn in code (the reward
  // slideshow, the battle result, the lobby), one symbol and colour each.
  const PictureSpec rewards[] = {
      {"icon_rewardCoin", 48, 48, Art::Coin},     {"icon_rewardExp", 48, 48, Art::Experience},
      {"icon_rewardPoint", 48, 48, Art::Point},   {"icon_rewardCash", 48, 48, Art::Gem},
      {"icon_rewardTicket", 48, 48, Art::Ticket}, {"icon_rewardCooldown", 48, 48, Art::Hourglass},
      {"icon_rewardAnger", 48, 48, Art::Rage},    {"icon_rewardEnergy", 48, 48, Art::Energy},
      {"icon_rewardHonour", 48, 48, Art::Honour}};
  out.insert(out.end(), std::begin(rewards), std::end(rewards));
  // The honour icon of the journey boss's point rewards, and the legions'
  // badges by emblem number.
  out.push_back({"bm_honorIcon", 110, 110, Art::Honour});
  // Both ends count, which gives fifty badges; an emblem number of 0 or 51 has no row.
  for (int emblem = 1; emblem <= 50; ++emblem)
    out.push_back({"com.velmora.res.legion.badge" + std::to_string(emblem), 80, 80, Art::LegionBadge, emblem});
  // The tools of the faction war.
  for (int tool = 1; tool <= 7; ++tool)
    out.push_back({"img_factionTool" + std::to_string(tool), 80, 80, Art::FactionTool, tool});
  // The recharge screen's currency, its prepaid card and the payment-channel
  // emblems (each channel its own colour and sign).
  // The temple: the fragments and spent runes a meditation lays on the
  // board, a pouch for an award it does not know, and its four masters; the
  // nine pieces of the magic card on the fragment board.
  out.push_back({"item_museBlueFragment", 90, 90, Art::RuneShard, 3});
  // The variant is a colour number, so this kind runs from 3 to 5 and does not start at 1.
  out.push_back({"item_musePurpleFragment", 90, 90, Art::RuneShard, 4});
  out.push_back({"item_museGoldFragment", 90, 90, Art::RuneShard, 5});
  // A spent rune's variant is its place in the list of names, counted from 1: item_museRuneCrush
  // gets 1 and item_museRuneChild gets 5. Putting the names in another order would change what
  // each of them shows.
  int gray = 1;
  for (const char* name :
       {"item_museRuneCrush", "item_museRuneLost", "item_museRuneTxt", "item_museRuneBroke", "item_museRuneChild"})
    out.push_back({name, 90, 90, Art::GrayRune, gray++});
  out.push_back({"item_museUnknown", 90, 90, Art::Item, 0});
  for (int n = 1; n <= 4; ++n) out.push_back({"img_museNpc" + std::to_string(n), 130, 160, Art::Master, n});
  // The pieces lie three to a row, so nine of 120 by 160 make a card of 360 by 480, and variant 6
  // is the right end of the middle row.
  for (int n = 1; n <= 9; ++n)
    out.push_back({"img_magicCardPiece" + std::to_string(n), 120, 160, Art::MagicCardPiece, n});
  out.push_back({"img_shopUSDIcon", 30, 30, Art::Dollar});
  out.push_back({"img_shopMyCardIcon", 110, 80, Art::PrepaidCard});
  // Channels count from 0, unlike the runes above: the first name gets 0 and the fifteenth 14. A
  // new name belongs at the end, as one put in the middle would shift the number of every name
  // after it.
  int channel = 0;
  for (const char* name : {"yibao_yidong", "yibao_liantong", "yibao_dianxin", "yibao_qq", "yibao_junwang",
                           "yibao_shengda", "yibao_juren", "yibao_yibao", "yibao_jiuyou", "yibao_wanmei",
                           "yibao_wangyi", "yibao_zhongyou", "yibao_tianhong", "yibao_tianxia", "yibao_souhu"})
    out.push_back({name, 110, 80, Art::ChannelLogo, channel++});
}

}  // namespace

// Hands out a reference to the one shared vector, so a caller has nothing to free and may keep
// pointers to its rows while the program runs.
const std::vector<PictureSpec>& pictureTable() {
  // The lambda fills a vector that can still change, and the result is const afterwards. C++ runs
  // the initialiser of a local static once, even if several threads arrive together.
  static const std::vector<PictureSpec> all = [] {
    std::vector<PictureSpec> out;
    // The order of these calls is the order of the rows, and so decides which row findPicture
    // returns if two share a name: the earlier one.
    addCardGroup(out);
    addFrames(out);
    addDigits(out);
    addSingles(out);
    return out;
  }();
  return all;
}

const PictureSpec* findPicture(const std::string& name) {
  // The index holds pointers, not copies. They stay valid because the vector is static and const,
  // so it cannot grow and move its rows.
  static const std::map<std::string, const PictureSpec*> byName = [] {
    std::map<std::string, const PictureSpec*> m;
    // This call builds the table if it is not there yet, so findPicture may be called first.
    // emplace leaves a name that is already in the map as it is.
    for (const PictureSpec& s : pictureTable()) m.emplace(s.name, &s);
    return m;
  }();
  // The match is exact, upper and lower case included. An unknown name gives nullptr, so the
  // result has to be tested before use.
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

}  // namespace card::res
