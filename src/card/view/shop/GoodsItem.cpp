/*
 * Lays out one row in the constructor and then rewrites its texts, pictures and plate for
 * whichever kind of record it is given. The fillings setData, paymentProduct, setWelfare and
 * setToolsData share the same child objects, and each hides or blanks fields it has no use for.
 * Selection is shown by redrawing the plate through setBackground. After setNull the child
 * pointers are null, so no filling may follow it; a change of background is still accepted.
 */
#include "card/view/shop/GoodsItem.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/model/shop/ShopModel.h"
#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/shop/AndroidPayView.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "card/vo/shop/GoodsVo.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::shop {

using config::LanConfig;
using platform::Json;
using resource::BitmapResource;

namespace {

constexpr uint32_t kOrange = 0xFF6633;
constexpr uint32_t kYellow = 0xFFFF00;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: "Q币卡" is 7
// bytes and gives 3. setToolDescription needs such counts for its colour range.
int codePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void fitPicture(platform::Bitmap* b, double box) {
  // The scale goes back to 1 first because width and height include it; a row filled twice would
  // otherwise measure the picture as already scaled.
  b->setScaleX(1);
  b->setScaleY(1);
  const double w = b->width(), h = b->height();
  if (w <= 0 || h <= 0) return;
  // The smaller ratio keeps the whole picture inside the box with its proportions. For 220 by 110
  // in a box of 110, k is 0.5 and the 110 by 55 result goes to x 10, y 37.5. Pictures smaller than
  // the box are enlarged.
  const double k = std::min(box / w, box / h);
  b->setScaleX(k);
  b->setScaleY(k);
  b->setPosition(10 + (box - w * k) / 2, 10 + (box - h * k) / 2);
}

}  // namespace

bool GoodsItem::centCurrency(const std::string& c) {
  for (const char* code : {"360", "xiaomi", "cwan", "wdj", "yyh", "sohu", "lj"})
    if (c == code) return true;
  return false;
}

// Hours are not wrapped into days and grow past two digits when needed: 3725 gives "01:02:05",
// 360000 gives "100:00:00". A negative time counts as 0.
std::string GoodsItem::clock(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return buf;
}

GoodsItem::GoodsItem() {
  setName("GoodsItem");
  setMouseChildren(false);
  // Children are drawn in the order they are added, so the plate must come first and the picture
  // after its frame.
  background_ = addNew<platform::Sprite>();
  background_->setName("img_background");
  frame_ = addNew<platform::Bitmap>(BitmapResource::getGoodsItemFrame());
  frame_->setName("img_goodsFrame");
  frame_->setPosition(10, 10);
  picture_ = addNew<platform::Bitmap>();
  picture_->setName("img_goods");
  nameTxt = addChild(res::CardClips::text("txt_name", 140, 10, 440, 34, 24, 0xFFFFFF));
  desc_ = addChild(res::CardClips::text("txt_desc", 140, 46, 440, 52, 16, 0xC8D8F0));
  desc_->setMultiline(true);
  desc_->setWordWrap(true);
  extra_ = addChild(res::CardClips::text("txt_extra", 140, 98, 440, 26, 16, kYellow));
  icon_ = addNew<platform::Bitmap>();
  icon_->setName("img_currency");
  icon_->setPosition(600, 50);
  price_ = addChild(res::CardClips::text("txt_price", 636, 46, 100, 34, 24, 0xFFFFFF));
  setBackground(false);
}

GoodsItem::~GoodsItem() = default;

// The old drawing is cleared first, or plates would pile up in the same graphics with each change.
// blue_ is recorded even when setNull has already taken the plate away.
void GoodsItem::setBackground(bool blue) {
  blue_ = blue;
  if (!background_) return;
  // Drawn to the row's size: the shared row pictures are card-shaped.
  background_->graphics().clear();
  res::drawFramedPlate(background_->graphics(), kWidth, kHeight, 12, blue ? 0x2A5A8A : 0x1E2C40, 1, 2,
                       blue ? 0xFFD070 : 0x50607A);
}

void GoodsItem::setData(const GoodsVo& goods) {
  id = goods.GoodsId;
  // Scripts and tests pick a row by its goods.
  setName("goods_" + std::to_string(id));
  util::FontUtil::setEmbeddedFons(nameTxt, goods.Name, LanConfig::FONT_MB, true);
  nameTxt->setText(goods.Name);
  std::string count = LanConfig::replace(LanConfig::get("今天已经购买了$0个"), goods.Count);
  type = GoodsVo::NONE;
  price = 0;
  // One price is shown, the first positive one in the order cash, coins, ticket: Cash 0, Coins
  // 500, Ticket 3 gives type COINS and price 500. With none, type stays NONE, the price text is
  // blank and the icon is removed.
  if (goods.Cash > 0) {
    type = GoodsVo::CASH;
    price = goods.Cash;
    icon_->setBitmapData(BitmapResource::getShopDiamondIcon());
  } else if (goods.Coins > 0) {
    type = GoodsVo::COINS;
    price = goods.Coins;
    icon_->setBitmapData(BitmapResource::getShopCoinIcon());
  } else if (goods.Ticket > 0) {
    type = GoodsVo::TICKET;
    price = goods.Ticket;
    icon_->setBitmapData(BitmapResource::getShopTicketIcon());
    count = LanConfig::replace(LanConfig::get("今天已经兑换了$0个"), goods.Count);
  } else {
    icon_->setBitmapData(nullptr);
  }
  util::FontUtil::setEmbeddedFons(price_, std::to_string(price), LanConfig::FONT_NUM, true);
  price_->setText(type == GoodsVo::NONE ? std::string() : std::to_string(price));
  picture_->setBitmapData(BitmapResource::getGoodsImg(goods.GoodsId));
  fitPicture(picture_, 110);
  desc_->setText(goods.Content + count);
  extra_->setText(goods.ExtraContent);
  extra_->setVisible(!goods.ExtraContent.empty());
  setBackground(false);
}

// The price text is settled in steps, later ones overriding earlier: the raw price, hundredths,
// free, then the product's kind. A null product leaves the row unchanged.
void GoodsItem::paymentProduct(const std::shared_ptr<ProductVo>& product) {
  if (!product) return;
  // The whole product is kept because the recharge screen sends vo, not the texts shown here.
  vo = product;
  productId = product->id;
  std::string name = product->name;
  std::string shown = product->price;
  const std::string currency = product->currency.value_or("");
  const double value = platform::toNumber(Json(product->price));
  // A price of "1250" in "sohu" is shown as 12.5.
  if (centCurrency(currency)) shown = platform::toText(Json(value / 100));
  if (value <= 0) {
    shown = LanConfig::get("免费");
    name = LanConfig::get("免费晶钻");
  }
  picture_->setBitmapData(BitmapResource::getShopBigDiamondIcon());
  icon_->setBitmapData(currency == "USD" || currency == "RBS" ? BitmapResource::sharedPicture("img_shopUSDIcon")
                                                              : BitmapResource::getRMBIcon());
  // Shown again in case an earlier filling of this row hid it for a card kind.
  icon_->setVisible(true);
  const auto* android = dynamic_cast<const AndroidProdtcuVo*>(product.get());
  const int kind = android ? android->kind : ShopModel::ALIPAY;
  // Scripts and tests pick a row by its product (and a card kind's row by
  // its kind, since those share the product).
  const bool cardKind = android && android->type == ShopModel::YIBAO;
  setName("product_" + product->id + (cardKind ? "_" + product->name : std::string()));
  if (kind == ShopModel::MYCARD) {
    picture_->setBitmapData(BitmapResource::sharedPicture("img_shopMyCardIcon"));
  } else if (kind == ShopModel::TAPJOY) {
    shown = LanConfig::get("免费");
    name = LanConfig::get("免费晶钻");
  } else if (kind == ShopModel::YIBAO || cardKind) {
    // Card kinds show a logo instead of a price, so even a free text set above is cleared. The
    // logo is looked up by product->name because the local name may have become the free title.
    icon_->setVisible(false);
    shown.clear();
    picture_->setBitmapData(AndroidPayView::getLogo(product->name));
  }
  fitPicture(picture_, 110);
  nameTxt->setText(name);
  util::ExtraTools::setTextField(desc_, product->desc, LanConfig::FONT_MB);
  price_->setText(shown);
  extra_->setVisible(false);
  setBackground(false);
}

void GoodsItem::setWelfare(const Json& entry) {
  setBackground(true);
  const int32_t welfareId = platform::toInt32(platform::member(entry, "WelfareId"));
  BitmapResource::Picture pic;
  // WelfareId picks the picture for types 1 and 2, a card and a rune; types 3 to 5 use fixed
  // icons. Any other type leaves pic null, so the row has no picture.
  switch (platform::toInt32(platform::member(entry, "WelfareType"))) {
    case 1:
      pic = resource::ImageFactory::getInstance().getCardBitmapData(welfareId, resource::ImageFactory::PHOTO);
      break;
    case 2:
      pic = resource::ImageFactory::getInstance().getRuneBitmapData(welfareId, resource::ImageFactory::PHOTO);
      break;
    case 3:
      pic = BitmapResource::getShopBigTicketIcon();
      break;
    case 4:
      pic = BitmapResource::getShopBigCoinIcon();
      break;
    case 5:
      pic = BitmapResource::getShopBigDiamondIcon();
      break;
    default:
      break;
  }
  picture_->setBitmapData(pic);
  fitPicture(picture_, 110);
  nameTxt->setText(platform::toText(platform::member(entry, "Name")));
  desc_->setText(platform::toText(platform::member(entry, "Content")));
  price_->setText("");
  icon_->setBitmapData(nullptr);
  extra_->setVisible(false);
}

void GoodsItem::setToolDescription(const std::string& text) {
  const size_t bar = text.find('|');
  // A copy of the field's own format with the colour changed, so font and size are kept.
  platform::TextFormat orange = desc_->getTextFormat();
  orange.color = kOrange;
  if (bar == std::string::npos) {
    desc_->setText(text);
    desc_->setTextFormat(orange);
    return;
  }
  const std::string first = text.substr(0, bar);
  desc_->setText(first + "\n" + text.substr(bar + 1));
  // Positions count characters, not bytes, and the 1 stands for the line break that replaces the
  // bar: "币卡|xy" gives from 3 and end 5, so just "xy" turns orange. Further bars stay in the text.
  const int from = codePoints(first) + 1;
  desc_->setTextFormat(orange, from, codePoints(desc_->text()));
}

void GoodsItem::setToolsData(Json& record) {
  id = platform::toInt32(platform::member(record, "PropId"));
  // An empty info tells updateAllMapInfoTime that the row has no countdown, so filling it for
  // another tool must drop the old template.
  info.clear();
  if (id == 4) {
    // Saved before the record's text is replaced, because each refresh needs the placeholder
    // again. With no time left, the description is shown as it came.
    info = platform::toText(platform::member(record, "Description"));
    const int32_t cd = factionBattle::FactionBattleController::getInstance().allMapInfoShowCdTime;
    if (cd > 0 && record.is_object()) record["Description"] = LanConfig::replace(info, clock(cd));
  }
  nameTxt->setWordWrap(false);
  nameTxt->setMultiline(false);
  util::ExtraTools::setTextField(nameTxt, platform::toText(platform::member(record, "Name")), LanConfig::FONT_MB);
  setToolDescription(platform::toText(platform::member(record, "Description")));
  price_->setText(platform::toText(platform::member(record, "Price")));
  icon_->setBitmapData(BitmapResource::getShopDiamondIcon());
  // Held within range: an id past either end shows no picture rather
  // than a figure that wraps round.
  picture_->setBitmapData(factionBattle::FactionBattleController::getToolsIcon(platform::plus32(id, -1)));
  fitPicture(picture_, 110);
  extra_->setVisible(false);
  setBackground(false);
}

// Fills the saved template afresh rather than editing desc_, whose text already has a time in
// place of the placeholder.
void GoodsItem::updateAllMapInfoTime() {
  if (info.empty()) return;
  setToolDescription(
      LanConfig::replace(info, clock(factionBattle::FactionBattleController::getInstance().allMapInfoShowCdTime)));
}

// Here 1 alone selects, and isSelected follows; selected takes any nonzero number and leaves
// isSelected untouched.
void GoodsItem::selectedTools(int n) {
  isSelected = n == 1;
  setBackground(isSelected);
}

void GoodsItem::selected(int n) { setBackground(n != 0); }

// These pointers do not own the children, so they are nulled together with the removal. The record
// data, such as vo, id and info, stays.
void GoodsItem::setNull() {
  removeChildren();
  background_ = nullptr;
  frame_ = picture_ = icon_ = nullptr;
  nameTxt = desc_ = price_ = extra_ = nullptr;
}

}  // namespace card::shop
