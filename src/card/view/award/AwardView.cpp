/*
 * Shows the box of waiting awards as a scrolling list, with buttons for going back and for
 * collecting. The constructor builds the background, layout and list and passes button taps on
 * through callMethod(); it loads no awards itself. setData() then hands the records to the list,
 * which calls makeRow() for its rows, and titleOf() and amountOf() turn a record into the two
 * texts. free() cuts the listeners and drops the layout and list pointers, after which setData()
 * does nothing.
 */
#include "card/view/award/AwardView.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/award/AwardMc.h"
#include "card/res/menu/PlainControls.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/RunePhoto.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"

namespace card::award {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {

int32_t intOf(const Json& record, const char* key) { return platform::toInt32(member(record, key)); }

std::string lan(const std::string& key) { return LanConfig::get(key); }

// The box's own award kinds (not the activities' codes).
std::string kindName(int kind) {
  // Kind 6 has no name here, nor does any kind outside 1 to 9; amountOf() then shows the bare
  // number.
  switch (kind) {
    case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 9:
      return lan("Award_" + std::to_string(kind));
    default:
      return {};
  }
}

std::unique_ptr<platform::TextField> rowText(double w, bool right) {
  auto t = std::make_unique<platform::TextField>();
  platform::TextFormat f("_sans", 38, 0xFFFFFF);
  if (right) f.align = platform::TextFormatAlign::Right;
  t->setDefaultTextFormat(f);
  t->setSelectable(false);
  t->setMouseEnabled(false);
  t->setWidth(w);
  t->setHeight(54);
  return t;
}

// An icon in the goods frame.
std::unique_ptr<platform::Sprite> framedIcon(const std::shared_ptr<platform::BitmapData>& icon) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_icon");
  if (icon) {
    auto* b = s->addNew<platform::Bitmap>(icon);
    b->setPosition(6, 6);
    b->setWidth(98);
    b->setHeight(98);
  }
  // The frame is added after the icon and so lies over its edges; the icon is inset by 6 and
  // forced to 98 by 98 whatever its own size.
  s->addNew<platform::Bitmap>(resource::BitmapResource::getGoodsItemFrame());
  return s;
}

}  // namespace

AwardView::AwardView() {
  setName("AwardView");
  auto* bg = addNew<platform::Sprite>();
  bg->setName("UI_BG");
  res::drawScreenBackground(bg->graphics());
  layout_ = addChild(std::make_unique<res::AwardMc>());
  layout_->setPosition((960 - res::AwardMc::kWidth) / 2, 0);
  if (auto* t = dynamic_cast<platform::TextField*>(layout_->getChildByName("txt_MaxDay")))
    util::ExtraTools::setTextField(t, _("Award_MaxDay"), LanConfig::FONT_MB);

  auto list = std::make_unique<util::VerticalAchSlide>(780, 540);
  list->setName("awardList");
  list->setPosition(20, res::AwardMc::kListTop);
  list_ = layout_->addChild(std::move(list));

  if (auto* b = layout_->getChildByName("btn_back"))
    b->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("close", this); }, false, 0,
                        this);
  if (auto* b = layout_->getChildByName("btn_get"))
    b->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("get", this); }, false, 0,
                        this);
  addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
    // The list is driven from here, and only while the view is on the display.
    if (list_ && stage()) list_->update();
  });
}

AwardView::~AwardView() = default;

std::string AwardView::titleOf(const Json& record) {
  const int type = intOf(record, "Type");
  std::string title = type >= 1 && type <= 30 ? lan("Award_type_" + std::to_string(type)) : std::string();
  // This title replaces the one chosen by Type, but the date prefix below can still go in front of
  // it.
  if (intOf(record, "AwardType") == 6 && !member(record, "ThievesLevel").is_null())
    title = LanConfig::replace(lan("Award_dz"), intOf(record, "ThievesLevel"));
  if (type == 1 || type == 2 || type == 3 || type == 6 || type == 7) {
    const std::time_t when = static_cast<std::time_t>(platform::toInt(member(record, "Time")));
    // The date follows the device's time zone. Months count from 0 in tm_mon, so month 2 and day 5
    // come out as "03/05", followed by the login text, a space and the title.
    std::tm local{};
    localtime_r(&when, &local);
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d", local.tm_mon + 1, local.tm_mday);
    title = date + lan("Award_login") + " " + title;
  }
  return title;
}

std::string AwardView::amountOf(const Json& record) {
  const int kind = intOf(record, "AwardType");
  const int32_t value = intOf(record, "AwardValue");
  auto& vos = factory::VoFactory::getInstance();
  // For these two kinds the value is a card id, not an amount; kind 7 takes its amount from
  // AwardAmount and puts it in brackets. An id the factory does not know leaves the kind's name on
  // its own.
  if (kind == 4 || kind == 7) {
    auto vo = vos.getCardVo(value);
    std::string line = kindName(kind) + "  " + (vo ? vo->CardName : std::string());
    if (kind == 7) line += platform::concat("(", std::to_string(intOf(record, "AwardAmount")), ")");
    return line;
  }
  if (kind == 5) {
    auto vo = factory::VoFactory::getRuneVo(value);
    return kindName(kind) + (vo ? vo->RuneName : std::string());
  }
  // For the other kinds the value is the amount itself: 500 of kind 1 reads "500", two spaces,
  // then the name of kind 1.
  return std::to_string(value) + "  " + kindName(kind);
}

std::unique_ptr<platform::DisplayObject> AwardView::makeRow(const Json& record) const {
  auto row = std::make_unique<res::AwardItemMc>();
  row->setName("AwardItem");
  auto* title = row->addChild(rowText(615, false));
  title->setName("txt_title");
  title->setPosition(130, 12);
  util::ExtraTools::setTextField(title, titleOf(record), LanConfig::FONT_MB);
  if (auto* mark = dynamic_cast<platform::TextField*>(row->getChildByName("txt_noreceive")))
    util::ExtraTools::setTextField(mark, lan("Award_noreceive"), LanConfig::FONT_MB);
  auto* amount = row->addChild(rowText(431, true));
  amount->setName("txt_amount");
  // Right-aligned in a field 431 wide from x 290, so the amounts line up at x 721 before the row
  // is scaled.
  amount->setPosition(290, 90);
  util::ExtraTools::setTextField(amount, amountOf(record), LanConfig::FONT_MB);

  using resource::BitmapResource;
  const int kind = intOf(record, "AwardType");
  const int32_t value = intOf(record, "AwardValue");
  std::unique_ptr<platform::DisplayObject> picture;
  switch (kind) {
    case 1: picture = framedIcon(BitmapResource::getShopBigCoinIcon()); break;
    case 2: picture = framedIcon(BitmapResource::getShopBigDiamondIcon()); break;
    case 3: picture = framedIcon(BitmapResource::getShopBigTicketIcon()); break;
    case 9: picture = framedIcon(BitmapResource::sharedPicture("img_yuanshiIcon")); break;
    case 4:
    case 7:
      // A chip award shows the plain card: no chip mark.
      if (auto vo = factory::VoFactory::getInstance().getCardVo(value)) {
        // The widget gets its own copy of the card, so nothing it changes there reaches the
        // factory's shared record.
        auto widget = card::ItemManager::getInstance().getItem(std::make_shared<card::CardVo>(*vo), card::ItemManager::PHOTO);
        if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) {
          photo->setFrame(1, 1);
          photo->hideTime();
        }
        picture = std::move(widget);
      }
      break;
    case 5:
      if (auto vo = factory::VoFactory::getRuneVo(value)) {
        auto widget = card::ItemManager::getInstance().getItem(std::make_shared<card::RuneVo>(*vo), card::ItemManager::PHOTO);
        if (auto* photo = dynamic_cast<card::RunePhoto*>(widget.get()))
          photo->setContainer(BitmapResource::getGoodsItemFrame(), 6, 6, 1);
        picture = std::move(widget);
      }
      break;
    default:
      break;
  }
  // An unknown kind, or an id without a record, leaves the row with its texts and no picture.
  if (picture) {
    picture->setName("mc_icon");
    picture->setPosition(14, 24);
    row->addChild(std::move(picture));
  }
  // Taps land on the row as a whole, not on the picture or texts inside it.
  row->setMouseChildren(false);
  // One factor for both directions brings the row to kRowHeight without distorting it. The
  // positions above are in the unscaled size.
  const double scale = kRowHeight / res::AwardItemMc::kHeight;
  row->setScaleX(scale);
  row->setScaleY(scale);
  return row;
}

void AwardView::setData(const Json& list) {
  if (!layout_ || !list_) return;
  std::vector<util::SlideDatum> data;
  // Anything but an array counts as no awards: the counter starts at 0 and the list is emptied.
  if (list.is_array())
    for (const Json& record : list) data.emplace_back(record);
  if (auto* t = dynamic_cast<platform::TextField*>(layout_->getChildByName("txt_num")))
    t->setText(std::to_string(data.size()) + "/" + std::to_string(kMaxAwards));
  // The counter above reads data.size() before the move below empties the vector, and the old rows
  // are cleared before the new ones go in.
  list_->dispose();
  list_->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) {
        // Asking by pointer gives null, not an exception, if the item holds something else; the
        // row is then built from an empty record.
        const Json* record = std::any_cast<Json>(&d);
        return makeRow(record ? *record : Json());
      },
      // A row the list lets go of has only its position reset.
      [](std::unique_ptr<platform::DisplayObject> row) {
        // The row belongs to this parameter, so it is destroyed when the callback returns.
        if (row) row->setPosition(0, 0);
      },
      20, 10);
}

void AwardView::free() {
  // The frame listener goes first, so no further update() can reach the list once it is shut down
  // below.
  removeEventListeners(platform::Event::ENTER_FRAME);
  for (const char* name : {"btn_back", "btn_get"})
    if (layout_)
      if (auto* b = layout_->getChildByName(name)) b->removeEventListeners(platform::MouseEvent::CLICK);
  if (list_) list_->setNull();
  list_ = nullptr;
  // The layout goes with the view, at the end of the frame: its back button
  // may be the one closing the box.
  if (layout_) layout_->setVisible(false);
  // Only the pointer is dropped, as the view still owns the layout. A second free() finds both
  // pointers null and skips those steps.
  layout_ = nullptr;
}

}  // namespace card::award
