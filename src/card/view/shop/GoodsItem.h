#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::shop {

class GoodsVo;
class ProductVo;

// The one row of the shop's lists: the goods of the shop screen, the
// recharge screen's products, the pay-welfare entries and the faction
// battle's tools, each set up by its own filling. The row takes no taps
// itself; the list that holds it reports the row as the tapped target.
class GoodsItem : public platform::Sprite {
 public:
  static constexpr double kWidth = 740;
  static constexpr double kHeight = 130;
  // Price texts of these currencies are in hundredths.
  static bool centCurrency(const std::string& currency);

  GoodsItem();
  ~GoodsItem() override;
  const char* className() const override { return "GoodsItem"; }

  int32_t id = 0;
  int32_t type = 0;
  int32_t price = 0;
  std::shared_ptr<ProductVo> vo;
  std::string productId;
  // Tool 4's description template, kept for the countdown refresh.
  std::string info;
  bool isSelected = false;
  platform::TextField* nameTxt = nullptr;

  void setData(const GoodsVo& goods);
  void paymentProduct(const std::shared_ptr<ProductVo>& product);
  void setWelfare(const platform::Json& entry);
  // The record's Description is changed for tool 4 while its countdown runs.
  void setToolsData(platform::Json& record);
  void updateAllMapInfoTime();
  void selectedTools(int n);
  void selected(int n);
  void setNull();

  // What the row shows, for the screens and tests.
  platform::TextField* descTxt() const { return desc_; }
  platform::TextField* priceTxt() const { return price_; }
  platform::TextField* extraTxt() const { return extra_; }
  platform::Bitmap* picture() const { return picture_; }
  platform::Bitmap* currencyIcon() const { return icon_; }
  bool blue() const { return blue_; }

  // Hours, minutes and seconds, two digits each.
  static std::string clock(int32_t seconds);

 private:
  void setBackground(bool blue);
  // The first "|" ends the plain part; the rest is orange. Without one the
  // whole text is orange.
  void setToolDescription(const std::string& text);

  platform::Sprite* background_ = nullptr;
  platform::Bitmap* frame_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  platform::Bitmap* icon_ = nullptr;
  platform::TextField* desc_ = nullptr;
  platform::TextField* price_ = nullptr;
  platform::TextField* extra_ = nullptr;
  bool blue_ = false;
};

}  // namespace card::shop
