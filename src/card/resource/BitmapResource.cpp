/*
 * Hands out the game's interface bitmaps by name, drawing each on first request and keeping it in
 * one process-wide map of slots. The plain getters name a picture and go through sharedPicture,
 * while the numbered ones first turn a race, digit, kind or property into a name and give null for
 * a number they don't know. Reduced pictures take the full-size one as source and keep their own
 * slot under a "scaled:" key. Evolved frames bypass the map, so each caller gets a separate copy.
 * Nothing here locks the map, so calls must not overlap across threads.
 */
#include "card/resource/BitmapResource.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "card/res/pictures/EmbeddedPictures.h"
#include "platform/display/BitmapData.h"

namespace card::resource {

namespace {

// Returned by reference because callers insert into and erase from the one map; a copy would lose
// their changes.
std::map<std::string, BitmapResource::Picture>& slots() {
  // Built on the first call, so a getter also works while other static objects are still being
  // initialised.
  static std::map<std::string, BitmapResource::Picture> s;
  return s;
}

// Takes the number itself, not a character: 5 passes, while '5' (53 in ASCII) is refused.
bool isDigit(int d) { return d >= 0 && d <= 9; }

// The stem of a picture named by a rune's property.
const char* propertyName(int property) {
  // A null result is the signal for "no such property", which each caller must test before joining
  // it to a name, since building a string from a null pointer is undefined.
  switch (property) {
    case 1:
      return "Ground";
    case 2:
      return "Water";
    case 3:
      return "Wind";
    case 4:
      return "Fire";
    default:
      return nullptr;
  }
}

// Races 1 to 4 and 100 have a frame each, 98 and 99 share the frame of 99,
// and 97 (evolved) is a new copy each time.
BitmapResource::Picture cardFrame(const std::string& stem, int size, int race) {
  // Only race 97 uses the size; the others are told apart by the stem, so a caller has to pass a
  // stem and a size that mean the same format.
  switch (race) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 99:
    case 100:
      return BitmapResource::sharedPicture(stem + std::to_string(race));
    case 98:
      // With the stem "img_maxCardFrame", race 98 asks for "img_maxCardFrame99" and so finds the
      // same slot as race 99.
      return BitmapResource::sharedPicture(stem + "99");
    case 97:
      return BitmapResource::getEvoFrame(size, 97);
    default:
      return nullptr;
  }
}

}  // namespace

// Returns the slot's own picture, not a copy: everyone who asks for the name shares one bitmap,
// and drawing on it or disposing of it shows everywhere.
BitmapResource::Picture BitmapResource::sharedPicture(const std::string& name) {
  auto& s = slots();
  auto it = s.find(name);
  if (it != s.end()) return it->second;
  Picture picture = res::EmbeddedPictures::makeOrPlate(name);
  // Stored whatever the maker returned, so the name is not tried again until its slot is erased.
  s[name] = picture;
  return picture;
}

// The slot alone identifies the result. On a hit the source and the factor are ignored, so a
// different source or factor needs a slot name of its own.
BitmapResource::Picture BitmapResource::scaled(const std::string& slot, const Picture& source, double factor) {
  auto& s = slots();
  auto it = s.find(slot);
  if (it != s.end()) return it->second;
  // Checked before anything is stored, so a missing source leaves the slot empty and a later call
  // can still fill it.
  if (!source) return nullptr;
  // Rounded down: a source 30 wide at 0.55 gives 16.5, hence 16.
  const int w = static_cast<int>(std::floor(source->width() * factor));
  const int h = static_cast<int>(std::floor(source->height() * factor));
  // At least one pixel each way, as a tiny source could round down to nothing: 2 wide at 0.4 gives
  // 0.8, floored to 0 and raised to 1.
  auto picture = platform::BitmapData::create(std::max(w, 1), std::max(h, 1), true, 0);
  // Scales by the exact factor rather than by the rounded size, so the fraction of a pixel lost in
  // rounding falls off the right and bottom edges.
  const platform::Matrix m = platform::Matrix::scaling(factor, factor);
  picture->draw(*source, &m, nullptr, std::nullopt, true);
  s[slot] = picture;
  return picture;
}

// The stem serves the ordinary races and the size the evolved one; 2, 1 and 0 here must match the
// cases in getEvoFrame.
BitmapResource::Picture BitmapResource::getMaxCardFrame(int race) { return cardFrame("img_maxCardFrame", 2, race); }
BitmapResource::Picture BitmapResource::getMiddleCardFrame(int race) {
  return cardFrame("img_middleCardFrame", 1, race);
}
BitmapResource::Picture BitmapResource::getSmallCardFrame(int race) { return cardFrame("img_smallCardFrame", 0, race); }

// The race becomes part of the name for sizes 0 to 2, so size 1 with race 97 asks for
// "img_middleCardFrameEvo97". Size 3 ignores the race, and any other size gives null.
BitmapResource::Picture BitmapResource::getEvoFrame(int size, int race) {
  std::string name;
  switch (size) {
    case 0:
      name = "img_smallCardFrameEvo" + std::to_string(race);
      break;
    case 1:
      name = "img_middleCardFrameEvo" + std::to_string(race);
      break;
    case 2:
      name = "img_maxCardFrameEvo" + std::to_string(race);
      break;
    case 3:
      name = "img_photoCardFrameEvo";
      break;
    default:
      return nullptr;
  }
  // A bitmap of its own for each request, copied from the one drawing.
  Picture drawing = res::EmbeddedPictures::make(name);
  // The clone lets a caller alter or dispose of its frame without touching the next caller's.
  return drawing ? drawing->clone() : nullptr;
}

BitmapResource::Picture BitmapResource::getGoldNum(int digit) {
  return isDigit(digit) ? sharedPicture("img_" + std::to_string(digit) + "GoldNum") : nullptr;
}
BitmapResource::Picture BitmapResource::getGoldScaleNum(int digit) {
  // Callers pass single digits; anything else has no gold digit to reduce.
  if (!isDigit(digit)) return nullptr;
  // Digit 7 is kept as "scaled:goldNum7", made from "img_7GoldNum". The argument is evaluated even
  // on a hit, so the full-size digit always has its slot too.
  return scaled("scaled:goldNum" + std::to_string(digit), getGoldNum(digit), 0.5);
}
BitmapResource::Picture BitmapResource::getCardTimeNum(int digit) {
  return isDigit(digit) ? sharedPicture("img_timeNum" + std::to_string(digit)) : nullptr;
}
BitmapResource::Picture BitmapResource::getCardTimeSmallNum(int digit) {
  return isDigit(digit) ? sharedPicture("img_timeSmallNum" + std::to_string(digit)) : nullptr;
}

// Kinds 1 to 3 have pictures with names of their own; 4 to 9 and 101 to 104 carry the number in
// the name, as in "img_shopGoods102". Anything else, including 10 to 100, gives null.
BitmapResource::Picture BitmapResource::getGoodsImg(int kind) {
  if (kind == 1) return getShopPrimaryGoodsIcon();
  if (kind == 2) return getShopExpertGoodsIcon();
  if (kind == 3) return getShopTicketGoodsIcon();
  if ((kind >= 4 && kind <= 9) || (kind >= 101 && kind <= 104))
    return sharedPicture("img_shopGoods" + std::to_string(kind));
  return nullptr;
}

BitmapResource::Picture BitmapResource::getRuneSkillIcon(int kind) {
  switch (kind) {
    case 1:
      return getRuneAtkSkillIcon();
    case 2:
      return getRuneMagicSkillIcon();
    case 3:
      return getRnneDefenseSkillIcon();
    case 4:
      return getRuneCureSkillIcon();
    case 5:
      return getRuneBuffSkillIcon();
    default:
      return nullptr;
  }
}

// Property 3 gives "img_runeMiddlePropIconWind"; outside 1 to 4 the result is null and no slot is
// made.
BitmapResource::Picture BitmapResource::getRunePropIconMiddle(int property) {
  const char* p = propertyName(property);
  return p ? sharedPicture(std::string("img_runeMiddlePropIcon") + p) : nullptr;
}
BitmapResource::Picture BitmapResource::getRunePropIconMax(int property) {
  const char* p = propertyName(property);
  return p ? sharedPicture(std::string("img_runeMaxPropIcon") + p) : nullptr;
}
BitmapResource::Picture BitmapResource::getIllustratedRuneMask(int property) {
  const char* p = propertyName(property);
  // Here the property sits inside the name, as in "img_IllustratedFireMask" for 4.
  return p ? sharedPicture(std::string("img_Illustrated") + p + "Mask") : nullptr;
}

// Each reduced picture has a fixed factor tied to its slot, so the slot name needs no factor in
// it.
BitmapResource::Picture BitmapResource::getCardStarScale() { return scaled("scaled:cardStar", getCardStar(), 0.55); }
BitmapResource::Picture BitmapResource::getAtkTxtScale() { return scaled("scaled:atkTxt", getATKTxt(), 0.4); }
BitmapResource::Picture BitmapResource::getHPTxtScale() { return scaled("scaled:hpTxt", getHPTxt(), 0.4); }

// Does nothing if the background has not been requested since it was last cleared. Call it only
// once nobody displays the picture: holders share the very bitmap that is disposed of here.
void BitmapResource::cleatrIllustratedBackGround() {
  auto& s = slots();
  auto it = s.find("img_IllustratedBackGround");
  if (it == s.end()) return;
  // The picture is freed: the shared drawings forget it first, so that the
  // next compendium has it drawn again.
  res::EmbeddedPictures::release("img_IllustratedBackGround");
  if (it->second) it->second->dispose();
  // Without this, sharedPicture would go on finding the slot and return the disposed bitmap.
  s.erase(it);
}

// Empties the slots only: it neither disposes of the bitmaps nor tells EmbeddedPictures to release
// its drawings.
void BitmapResource::resetForTests() { slots().clear(); }

BitmapResource::Picture BitmapResource::getPhotoCardFrame() { return sharedPicture("img_photoCardFrame"); }
BitmapResource::Picture BitmapResource::getCardStar() { return sharedPicture("img_cardStar"); }
BitmapResource::Picture BitmapResource::getCardSmallStar() { return sharedPicture("img_cardSmallStar"); }
BitmapResource::Picture BitmapResource::getATKTxt() { return sharedPicture("img_ATKTxt"); }
BitmapResource::Picture BitmapResource::getHPTxt() { return sharedPicture("img_HPTxt"); }
BitmapResource::Picture BitmapResource::getCardTimeIcon() { return sharedPicture("img_cardTime"); }
BitmapResource::Picture BitmapResource::getCardTimeSmallIcon() { return sharedPicture("img_cardSmallTime"); }
BitmapResource::Picture BitmapResource::getCardTimeFrame() { return sharedPicture("img_timeNumFrame"); }
BitmapResource::Picture BitmapResource::getCardTimeSmallFrame() { return sharedPicture("img_timeNumSmallFrame"); }
BitmapResource::Picture BitmapResource::getCardSkillFrame() { return sharedPicture("img_cardBlackFrame"); }
BitmapResource::Picture BitmapResource::getPlayerPhotoFrame() { return sharedPicture("img_playerPhotoFrame"); }
BitmapResource::Picture BitmapResource::getRuneBackGround() { return sharedPicture("img_runeBackGround"); }
BitmapResource::Picture BitmapResource::getRuneMiddleFrame() { return sharedPicture("img_middleRuneFrame"); }
BitmapResource::Picture BitmapResource::getRuneSmallFrame() { return sharedPicture("img_smallRuneFrame"); }
BitmapResource::Picture BitmapResource::getRuneMaxFrame() { return sharedPicture("img_maxRuneFrame"); }
BitmapResource::Picture BitmapResource::getRuneAtkSkillIcon() { return sharedPicture("img_runeSkillAtkIcon"); }
BitmapResource::Picture BitmapResource::getRuneMagicSkillIcon() { return sharedPicture("img_runeSkillMagicIcon"); }
BitmapResource::Picture BitmapResource::getRnneDefenseSkillIcon() { return sharedPicture("img_runeSkillDefenseIcon"); }
BitmapResource::Picture BitmapResource::getRuneCureSkillIcon() { return sharedPicture("img_runeSkillCureIcon"); }
BitmapResource::Picture BitmapResource::getRuneBuffSkillIcon() { return sharedPicture("img_runeSkillBuffIcon"); }
// The strings, not the getters' names, decide which picture is fetched; this one and the three
// after it ask for container pictures.
BitmapResource::Picture BitmapResource::getFrameUnlock() { return sharedPicture("img_runeContainerImg"); }
BitmapResource::Picture BitmapResource::getFrameLock() { return sharedPicture("img_lockRuneContainer"); }
BitmapResource::Picture BitmapResource::getCardFrame() { return sharedPicture("img_cardContainerImg"); }
BitmapResource::Picture BitmapResource::getCardFrameLock() { return sharedPicture("img_cardLockContainerImg"); }
BitmapResource::Picture BitmapResource::getEditRuneFrame() { return sharedPicture("img_editRuneFrame"); }
// The name is also the slot's key and is passed on exactly as spelled, so changing a letter asks
// for a different picture.
BitmapResource::Picture BitmapResource::getEditRuneLockFrame() { return sharedPicture("img_editRuneLocakFrame"); }
BitmapResource::Picture BitmapResource::getEditLock() { return sharedPicture("img_editLock"); }
BitmapResource::Picture BitmapResource::getSortBackGround() { return sharedPicture("img_sortButtonBackGround"); }
BitmapResource::Picture BitmapResource::getEquippedIdentify() { return sharedPicture("img_equippedItemIden"); }
BitmapResource::Picture BitmapResource::getMenuSlideBackGround() { return sharedPicture("img_menuSlideBackGround"); }
BitmapResource::Picture BitmapResource::getMenuArrow() { return sharedPicture("img_menuSlideArrow"); }
BitmapResource::Picture BitmapResource::getMenuBar() { return sharedPicture("img_menuSlideBar"); }
BitmapResource::Picture BitmapResource::getMenuSelectedIcon() { return sharedPicture("icon_menuSelectedIcon"); }
BitmapResource::Picture BitmapResource::getFriendItemBlackSkin() { return sharedPicture("img_friendItemBlackGround"); }
BitmapResource::Picture BitmapResource::getFriendItemBlueSkin() { return sharedPicture("img_friendItemBlueGround"); }
BitmapResource::Picture BitmapResource::getNewIcon() { return sharedPicture("img_newIcon"); }
BitmapResource::Picture BitmapResource::getFightRecordItemWin() { return sharedPicture("img_FightRecordItemWin"); }
BitmapResource::Picture BitmapResource::getFightRecordItemLost() { return sharedPicture("img_FightRecordItemLost"); }
BitmapResource::Picture BitmapResource::getAchBlueItem() { return sharedPicture("img_achBackGroundBlue"); }
BitmapResource::Picture BitmapResource::getAchBackGround() { return sharedPicture("img_achBackGround"); }
BitmapResource::Picture BitmapResource::getShopItemGround() { return sharedPicture("img_shopItemBackGround"); }
BitmapResource::Picture BitmapResource::getShopItemBlueGround() { return sharedPicture("img_shopItemBlueBackGround"); }
BitmapResource::Picture BitmapResource::getGoodsItemFrame() { return sharedPicture("img_goodsItemFrame"); }
BitmapResource::Picture BitmapResource::getRMBIcon() { return sharedPicture("img_shopRMBIcon"); }
BitmapResource::Picture BitmapResource::getShopCoinIcon() { return sharedPicture("img_shopCoinIcon"); }
BitmapResource::Picture BitmapResource::getShopTicketIcon() { return sharedPicture("img_shopTicketIcon"); }
BitmapResource::Picture BitmapResource::getShopDiamondIcon() { return sharedPicture("img_shopDiamondIcon"); }
BitmapResource::Picture BitmapResource::getShopBigCoinIcon() { return sharedPicture("img_shopBigCoinIcon"); }
BitmapResource::Picture BitmapResource::getShopBigTicketIcon() { return sharedPicture("img_shopBigTicketIcon"); }
BitmapResource::Picture BitmapResource::getShopBigDiamondIcon() { return sharedPicture("img_shopBigDiamondIcon"); }
BitmapResource::Picture BitmapResource::getShopPrimaryGoodsIcon() { return sharedPicture("img_shopPrimaryGoods"); }
BitmapResource::Picture BitmapResource::getShopExpertGoodsIcon() { return sharedPicture("img_shopExpertGoods"); }
BitmapResource::Picture BitmapResource::getShopTicketGoodsIcon() { return sharedPicture("img_shopTicketGoods"); }
BitmapResource::Picture BitmapResource::getCashIcon() { return sharedPicture("icon_userCashIcon"); }
// Obtain it again after cleatrIllustratedBackGround rather than keeping an old handle; the next
// call here refills the slot.
BitmapResource::Picture BitmapResource::getIllustratedBackGround() {
  return sharedPicture("img_IllustratedBackGround");
}
BitmapResource::Picture BitmapResource::getCardIllustratedTitle() { return sharedPicture("img_IllustratedCardTitle"); }
BitmapResource::Picture BitmapResource::getRuneIllustratedTitile() { return sharedPicture("img_IllustratedRuneTitle"); }
BitmapResource::Picture BitmapResource::getIllustratedCardKind() {
  return sharedPicture("img_IllustratedKindCardMask");
}
BitmapResource::Picture BitmapResource::getIllustratedCardNature() {
  return sharedPicture("img_IllustratedNatureCardMask");
}
BitmapResource::Picture BitmapResource::getIllustratedCardWild() {
  return sharedPicture("img_IllustratedWildCardMask");
}
BitmapResource::Picture BitmapResource::getIllustratedCardHell() {
  return sharedPicture("img_IllustratedHellCardMask");
}
BitmapResource::Picture BitmapResource::getMuseNpcSelectIcon() { return sharedPicture("img_museNpcSelected"); }

}  // namespace card::resource
