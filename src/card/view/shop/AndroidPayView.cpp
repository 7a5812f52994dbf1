/*
 * Builds the recharge clip, turns taps on it into callMethod messages and shows the products of
 * one payment channel at a time. A tab tap just reports "changePay"; the highlighted tab, pay_type
 * and the rows change when setProducts is called for the new channel. A row tap goes through the
 * list's CURRENT_CLICK event to tapped, which records the row in current_, and buy later sends
 * that row's product with pay_type as "recharge". The listeners are registered with the view as
 * owner, which is how setNull detaches them.
 */
#include "card/view/shop/AndroidPayView.h"

#include <map>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/shop/ShopClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/shop/GoodsItem.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::shop {

namespace {

// The owner pointer serves as a key: setNull passes the same pointer to removeListenersOf to take
// these handlers off again.
void onClick(platform::DisplayObject* button, const void* owner, std::function<void()> fn) {
  button->addEventListener(
      platform::MouseEvent::CLICK, [fn = std::move(fn)](platform::Event&) { fn(); }, false, 0, owner);
}

}  // namespace

const std::vector<std::pair<std::string, int>>& AndroidPayView::channelButtons() {
  // Other editions' channels have tabs of their own that this screen does
  // not draw; only tabs present in the clip take part.
  static const std::vector<std::pair<std::string, int>> table = {
      {"btn_alipay", 1}, {"btn_yibao", 4},    {"btn_paypal", 2}, {"btn_myCard", 3}, {"btn_google", 5},
      {"btn_tenpay", 7}, {"btn_junwang", 19}, {"btn_mo9", 22},   {"btn_uppay", 26}, {"btn_CreditCard", 37}};
  return table;
}

std::shared_ptr<platform::BitmapData> AndroidPayView::getLogo(const std::string& cardKind) {
  // Keys are compared whole, so a name must match byte for byte: "Q币卡" gives "yibao_qq", while the
  // same text with a space added gives null. GoodsItem::paymentProduct passes the product's name
  // as the key.
  static const std::map<std::string, std::string> logos = {
      {"移动充值卡", "yibao_yidong"},   {"联通充值卡", "yibao_liantong"},
      {"电信充值卡", "yibao_dianxin"},  {"Q币卡", "yibao_qq"},
      {"骏网卡", "yibao_junwang"},      {"盛大卡", "yibao_shengda"},
      {"征途卡", "yibao_juren"},        {"易宝一卡通", "yibao_yibao"},
      {"久游卡", "yibao_jiuyou"},       {"完美卡", "yibao_wanmei"},
      {"网易一卡通", "yibao_wangyi"},   {"纵游一卡通", "yibao_zhongyou"},
      {"天宏一卡通", "yibao_tianhong"}, {"天下一卡通", "yibao_tianxia"},
      {"搜狐一卡通", "yibao_souhu"}};
  auto it = logos.find(cardKind);
  return it == logos.end() ? nullptr : resource::BitmapResource::sharedPicture(it->second);
}

AndroidPayView::AndroidPayView() {
  setName("AndroidPayView");
  ui_ = addChild(res::ShopClips::androidPayView());
  tabs_ = static_cast<platform::Sprite*>(ui_->getChildByName("mc_twoView"));
  rechargeBtn_ = static_cast<platform::Sprite*>(ui_->getChildByName("btn_recharge"));
  welfareBtn_ = static_cast<platform::Sprite*>(ui_->getChildByName("btn_welfare"));
  returnBtn_ = addChild(res::ShopClips::button("btn_returnBtn", "RETURN", 150, 56));
  // Takes its x from the recharge button, so that lookup has to come first.
  returnBtn_->setPosition(rechargeBtn_->x(), 500);
  auto list = std::make_unique<util::VerticalAchSlide>(740, 460);
  list->setName("productList");
  list->setPosition(40, 180);
  list_ = addChild(std::move(list));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        if (auto* s = dynamic_cast<util::SlideEvent*>(&e)) tapped(s->clickTarget);
      },
      false, 0, this);
  for (const auto& [name, channel] : channelButtons())
    if (platform::MovieClip* t = tab(name)) onClick(t, this, [this, n = name] { tabTapped(n); });
  onClick(rechargeBtn_, this, [this] { buy(); });
  onClick(returnBtn_, this, [this] { callMethod("close"); });
  onClick(welfareBtn_, this, [this] { callMethod("welfare"); });
}

AndroidPayView::~AndroidPayView() = default;

platform::MovieClip* AndroidPayView::tab(const std::string& name) const {
  return dynamic_cast<platform::MovieClip*>(tabs_->getChildByName(name));
}

void AndroidPayView::updateCash(int cash) {
  auto* t = static_cast<platform::TextField*>(ui_->getChildByName("txt_cash"));
  util::FontUtil::setEmbeddedFons(t, std::to_string(cash), config::LanConfig::FONT_NUM, true);
  t->setText(std::to_string(cash));
}

// Tabs stand in the order of the channels passed in, not of the table: {4, 1, 4} puts btn_yibao at
// x 0 and btn_alipay one tab width to its right.
void AndroidPayView::setPayChannel(const std::vector<int>& channels) {
  shownTabs_.clear();
  for (const auto& [name, channel] : channelButtons())
    if (platform::MovieClip* t = tab(name)) t->setVisible(false);
  for (int listed : channels) {
    for (const auto& [name, channel] : channelButtons()) {
      platform::MovieClip* t = tab(name);
      // A visible tab was already placed by an earlier entry, so a repeated channel gets no second
      // place. This relies on the tabs having been hidden above.
      if (channel != listed || !t || t->visible()) continue;
      t->setVisible(true);
      shownTabs_.push_back(t);
    }
  }
  for (size_t i = 0; i < shownTabs_.size(); ++i) shownTabs_[i]->setX(static_cast<double>(i) * shownTabs_[i]->width());
}

void AndroidPayView::setProducts(const Products& records, int channel) {
  pay_type = channel;
  platform::MovieClip* chosen = nullptr;
  for (const auto& [name, number] : channelButtons()) {
    platform::MovieClip* t = tab(name);
    if (!t) continue;
    // Each tab first goes to frame 2 and to the back; the chosen one then goes to frame 1 and is
    // added again, which puts it in front of its neighbours. A channel without a tab leaves them
    // all on frame 2.
    t->gotoAndStop(2);
    tabs_->setChildIndex(t, 0);
    if (number == channel) chosen = t;
  }
  if (chosen) {
    chosen->gotoAndStop(1);
    tabs_->addChild(chosen);
  }
  // The selection refers to a row of the old list, so it is cleared before the list is disposed;
  // until a new tap, buy just shows its tip.
  current_.reset();
  list_->dispose();
  std::vector<util::SlideDatum> data(records.begin(), records.end());
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<GoodsItem>();
        // The cast must name the exact type stored from records: std::any_cast throws for any
        // other, even a shared_ptr to the base ProductVo.
        row->paymentProduct(std::any_cast<std::shared_ptr<AndroidProdtcuVo>>(d));
        row->selected(0);
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> row) {
        if (auto* item = dynamic_cast<GoodsItem*>(row.get())) item->setNull();
      },
      20, 10);
}

void AndroidPayView::tabTapped(const std::string& name) {
  int channel = -1;
  // A tab that stands twice in the table reports its later number.
  for (const auto& [n, number] : channelButtons())
    if (n == name) channel = number;
  if (channel < 0) return;
  // Cleared at once, so that a product of the old channel cannot be bought while the new products
  // are awaited.
  current_.reset();
  callMethod("changePay", channel);
}

// Climbs from the tapped object through its parents to the nearest GoodsItem; a tap outside any
// row leaves the selection as it was. The list's current rows are unmarked before the new one is
// marked, so that one stays highlighted.
void AndroidPayView::tapped(platform::DisplayObject* target) {
  GoodsItem* row = nullptr;
  for (platform::DisplayObject* o = target; o && !row; o = o->parent()) row = dynamic_cast<GoodsItem*>(o);
  if (!row) return;
  for (platform::DisplayObject* o : list_->currentItems)
    if (auto* r = dynamic_cast<GoodsItem*>(o)) r->selected(0);
  row->selected(1);
  current_ = row;
}

void AndroidPayView::buy() {
  GoodsItem* row = current_.get();
  if (!row) return dialog::DialogController::getInstance().showTip(config::LanConfig::get("请先选择商品"));
  callMethod("recharge", std::dynamic_pointer_cast<AndroidProdtcuVo>(row->vo), pay_type);
}

void AndroidPayView::update() {
  if (list_->stage()) list_->update();
}

// Empties the list and cuts off the taps, but leaves the view and its clip where they are on the
// display list.
void AndroidPayView::setNull() {
  list_->dispose();
  list_->removeListenersOf(this);
  for (const auto& [name, channel] : channelButtons())
    if (platform::MovieClip* t = tab(name)) t->removeListenersOf(this);
  for (platform::Sprite* b : {rechargeBtn_, returnBtn_, welfareBtn_}) b->removeListenersOf(this);
  current_.reset();
}

}  // namespace card::shop
