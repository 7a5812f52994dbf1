#pragma once
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace card::resource {

// The fixed interface bitmaps (frames, stars, digits, icons, row
// backgrounds), class-wide. Each getter makes its bitmap on the first
// request and hands out the very same bitmap afterwards, so callers may
// recognise a picture by comparing pointers; no caller frees or draws into
// them. The evolution frames are the exception (a new bitmap each time),
// and the compendium background can be let go with
// cleatrIllustratedBackGround. Getters by code answer nullptr outside their
// tables.
class BitmapResource {
 public:
  using Picture = std::shared_ptr<platform::BitmapData>;

  // Card frames by race: 1 to 4, 100, 98 and 99 (one shared bitmap), 97 (a
  // new evolution frame each call).
  static Picture getMaxCardFrame(int race);
  static Picture getMiddleCardFrame(int race);
  static Picture getSmallCardFrame(int race);
  // A new evolution frame of the size (0 to 2 by race, 3 one frame for all
  // races); nullptr for another size or a race without a frame.
  static Picture getEvoFrame(int size, int race);

  // Digits 0 to 9.
  static Picture getGoldNum(int digit);
  // The gold digit at half size, drawn once per digit.
  static Picture getGoldScaleNum(int digit);
  static Picture getCardTimeNum(int digit);
  static Picture getCardTimeSmallNum(int digit);

  static Picture getGoodsImg(int kind);
  static Picture getRuneSkillIcon(int kind);
  static Picture getRunePropIconMiddle(int property);
  static Picture getRunePropIconMax(int property);
  static Picture getIllustratedRuneMask(int property);

  // Reduced copies, drawn once.
  static Picture getCardStarScale();
  static Picture getAtkTxtScale();
  static Picture getHPTxtScale();

  // Frees the compendium background; the next getter call makes it again.
  static void cleatrIllustratedBackGround();

  static Picture getPhotoCardFrame();
  static Picture getCardStar();
  static Picture getCardSmallStar();
  static Picture getATKTxt();
  static Picture getHPTxt();
  static Picture getCardTimeIcon();
  static Picture getCardTimeSmallIcon();
  static Picture getCardTimeFrame();
  static Picture getCardTimeSmallFrame();
  static Picture getCardSkillFrame();
  static Picture getPlayerPhotoFrame();
  static Picture getRuneBackGround();
  static Picture getRuneMiddleFrame();
  static Picture getRuneSmallFrame();
  static Picture getRuneMaxFrame();
  static Picture getRuneAtkSkillIcon();
  static Picture getRuneMagicSkillIcon();
  static Picture getRnneDefenseSkillIcon();
  static Picture getRuneCureSkillIcon();
  static Picture getRuneBuffSkillIcon();
  static Picture getFrameUnlock();
  static Picture getFrameLock();
  static Picture getCardFrame();
  static Picture getCardFrameLock();
  static Picture getEditRuneFrame();
  static Picture getEditRuneLockFrame();
  static Picture getEditLock();
  static Picture getSortBackGround();
  static Picture getEquippedIdentify();
  static Picture getMenuSlideBackGround();
  static Picture getMenuArrow();
  static Picture getMenuBar();
  static Picture getMenuSelectedIcon();
  static Picture getFriendItemBlackSkin();
  static Picture getFriendItemBlueSkin();
  static Picture getNewIcon();
  static Picture getFightRecordItemWin();
  static Picture getFightRecordItemLost();
  static Picture getAchBlueItem();
  static Picture getAchBackGround();
  static Picture getShopItemGround();
  static Picture getShopItemBlueGround();
  static Picture getGoodsItemFrame();
  static Picture getRMBIcon();
  static Picture getShopCoinIcon();
  static Picture getShopTicketIcon();
  static Picture getShopDiamondIcon();
  static Picture getShopBigCoinIcon();
  static Picture getShopBigTicketIcon();
  static Picture getShopBigDiamondIcon();
  static Picture getShopPrimaryGoodsIcon();
  static Picture getShopExpertGoodsIcon();
  static Picture getShopTicketGoodsIcon();
  static Picture getCashIcon();
  static Picture getIllustratedBackGround();
  static Picture getCardIllustratedTitle();
  static Picture getRuneIllustratedTitile();
  static Picture getIllustratedCardKind();
  static Picture getIllustratedCardNature();
  static Picture getIllustratedCardWild();
  static Picture getIllustratedCardHell();
  static Picture getMuseNpcSelectIcon();

  // The slot of the embedded picture of that name, filled on first use. A
  // name without a picture gets a plain plate (and a debug line), never
  // nothing: every name asked for here is one the client should draw.
  static Picture sharedPicture(const std::string& name);

  // Empties every slot (tests only).
  static void resetForTests();

 private:
  // A slot of its own holding the source reduced by the factor.
  static Picture scaled(const std::string& slot, const Picture& source, double factor);
};

}  // namespace card::resource
