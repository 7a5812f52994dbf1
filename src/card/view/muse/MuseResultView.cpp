/*
 * Builds a column of text rows from a reply and shows it in a draggable list until a tap closes
 * it. Both fillers follow one order: dispose, add the rows, then show. The column changes hands on
 * the way: column_ owns it while rows are written, the list owns it while it is shown, and shown_
 * then points at it, so row access goes through rowsOf. Press and release together tell a drag
 * from a closing tap, and the owner reacts to the event that release raises.
 */
#include "card/view/muse/MuseResultView.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/BitmapResource.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/muse/MuseAwards.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::muse {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {

// Characters, not bytes, of a UTF-8 text.
int characters(const std::string& s) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are skipped, so
  // "金色碎片", 12 bytes long, counts as 4.
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The rows live in the column, which the list holds while it is shown.
platform::Sprite* rowsOf(platform::Sprite* shown, platform::Sprite* column) { return shown ? shown : column; }

template <class F>
void eachEntry(const Json& list, F fn) {
  // Lists may arrive as an array or as an object, whose values are then visited; anything else,
  // such as null, gives no calls.
  if (list.is_array() || list.is_object())
    for (const Json& e : list) fn(e);
}

}  // namespace

MuseResultView::MuseResultView() : column_(std::make_unique<platform::Sprite>()) {
  setName("MuseResultView");
  // The layer under the list takes every tap while it is shown.
  graphics().beginFill(0x000000, 0);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  auto* ground = addNew<platform::Bitmap>(resource::BitmapResource::getMenuSlideBackGround());
  ground->setName("img_listGround");
  ground->setPosition(5, 80);
  // A light sheet under the rows, on which the black and dark red names read.
  auto* sheet = addNew<platform::Sprite>();
  sheet->setName("img_rowSheet");
  sheet->setMouseEnabled(false);
  sheet->graphics().beginFill(0xEFE4C8, 1);
  sheet->graphics().lineStyle(2, 0x8A6A2E);
  // The sheet overhangs the window by 10 at each side and 12 above and below, so it starts at x 70
  // and is 820 wide.
  sheet->graphics().drawRoundRect(kWindowX - 10, kWindowY - 12, kWindowWidth + 20, kWindowHeight + 24, 18);
  sheet->graphics().endFill();
  auto list = std::make_unique<util::VerticalAchSlide>(kWindowWidth, kWindowHeight);
  list->setName("resultList");
  list->setPosition(kWindowX, kWindowY);
  list_ = addChild(std::move(list));
  column_->setName("mc_rows");
  column_->setMouseChildren(false);
  addEventListener(
      platform::MouseEvent::MOUSE_DOWN,
      [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) press(m->stageX, m->stageY);
      },
      false, 0, this);
  addEventListener(
      platform::MouseEvent::MOUSE_UP,
      [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) release(m->stageY);
      },
      false, 0, this);
}

MuseResultView::~MuseResultView() = default;

// The window test needs local coordinates, but pressY_ stays in stage coordinates because release
// compares it with a stage y. The window is half open: x from 80 up to but not including 880, y
// from 115 up to but not including 525.
void MuseResultView::press(double x, double y) {
  const platform::Point local = globalToLocal({x, y});
  pressed_ = true;
  pressInside_ = local.x >= kWindowX && local.x < kWindowX + kWindowWidth && local.y >= kWindowY &&
                 local.y < kWindowY + kWindowHeight;
  pressY_ = y;
}

void MuseResultView::release(double y) {
  if (!pressed_) return;
  // Cleared before the event goes out, because the listener may dispose this list during the
  // dispatch. A release without a press of its own, such as the end of a tap begun elsewhere, is
  // dropped by the check above.
  pressed_ = false;
  // A drag inside the window scrolls; a tap, or a press from outside it,
  // closes the list.
  if (pressInside_ && std::abs(y - pressY_) >= util::AchSlide::kTapDistance) return;
  util::SlideEvent e(util::SlideEvent::CURRENT_CLICK);
  dispatchEvent(e);
}

int MuseResultView::lineCount() const { return rowsOf(shown_, column_.get())->numChildren(); }

std::string MuseResultView::lineText(int i) const {
  platform::Sprite* rows = rowsOf(shown_, column_.get());
  if (i < 0 || i >= rows->numChildren()) return {};
  auto* t = dynamic_cast<platform::TextField*>(rows->getChildAt(i));
  return t ? t->text() : std::string();
}

// Returns 0 for a missing row or colour, which cannot be told apart from a black character.
uint32_t MuseResultView::lineColour(int i, int index) const {
  platform::Sprite* rows = rowsOf(shown_, column_.get());
  if (i < 0 || i >= rows->numChildren()) return 0;
  auto* t = dynamic_cast<platform::TextField*>(rows->getChildAt(i));
  return t ? t->getTextFormat(index, index + 1).color.value_or(0) : 0;
}

void MuseResultView::row(const std::string& name, uint32_t nameColour, const std::string& rest) {
  platform::Sprite* rows = rowsOf(shown_, column_.get());
  auto* t = rows->addNew<platform::TextField>();
  t->setName("txt_line");
  platform::TextFormat format("_sans", 32, MuseAwards::kDarkRed);
  format.bold = true;
  format.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(format);
  t->setWidth(kRowWidth);
  t->setHeight(kRowPitch - 8);
  // The new field already counts as a child, hence the minus one: the third row lands at 2 * 60 =
  // 120.
  t->setY((rows->numChildren() - 1) * kRowPitch);
  t->setText(name + rest);
  // The row starts out wholly dark red, so a name in another colour is repainted over its first
  // characters, and the rest keeps the default. Headers pass an empty name, and their colour
  // argument is ignored.
  if (!name.empty() && nameColour != MuseAwards::kDarkRed) {
    platform::TextFormat colour;
    colour.color = nameColour;
    t->setTextFormat(colour, 0, characters(name));
  }
}

void MuseResultView::header(const std::string& key) { row("", 0, LanConfig::get(key)); }

void MuseResultView::entry(int type, int value, const Json& num) {
  const MuseAwards::Name name = MuseAwards::resultName(type, value);
  row(name.text, name.colour, " * " + platform::toText(num));
}

// The list gets a single dummy item whose display object is the entire column, so rows are laid
// out here and the list just scrolls them. The first callback hands the column over and the second
// takes it back into column_. The last argument centres the rows: (800 - 650) / 2 = 75.
void MuseResultView::show() {
  if (shown_) return;
  list_->dispose();
  list_->setItems(
      {std::any(0)},
      [this](const std::any&) -> std::unique_ptr<platform::DisplayObject> {
        // Must come before the move, after which column_ is null.
        shown_ = column_.get();
        return std::move(column_);
      },
      [this](std::unique_ptr<platform::DisplayObject> column) {
        shown_ = nullptr;
        column_.reset(static_cast<platform::Sprite*>(column.release()));
      },
      1, 0, 0, int((kWindowWidth - kRowWidth) / 2));
}

void MuseResultView::setInfo(const Json& data) {
  dispose();
  auto& profile = user::UserInfo::getInstance();
  const int32_t coins = platform::toInt32(member(data, "Coins"));
  // Taken before the profile is overwritten, or the difference would be 0. With 500 coins in the
  // profile and 800 in the reply, the sales row shows 300.
  const int64_t gain = int64_t(coins) - profile.userInfoVo.Coins;
  profile.updateUserCoins(coins);
  const Json& rewards = member(data, "Rewards");
  if ((rewards.is_array() || rewards.is_object()) && !rewards.empty()) {
    header("恭喜你,获得:");
    eachEntry(rewards, [this](const Json& e) {
      entry(platform::toInt32(member(e, "Type")), platform::toInt32(member(e, "Value")), member(e, "Num"));
    });
  }
  const Json& sells = member(data, "Sells");
  if ((sells.is_array() || sells.is_object()) && !sells.empty()) {
    header("你出售了以下物品：");
    eachEntry(sells, [this](const Json& e) {
      entry(platform::toInt32(member(e, "Type")), platform::toInt32(member(e, "Value")), member(e, "Num"));
    });
    row("", 0, LanConfig::get("共获得金币：") + std::to_string(gain));
  }
  show();
}

void MuseResultView::dungeonAward(const Json& award) {
  dispose();
  header("恭喜你,获得:");
  // Coins, experience and anger get a row even when the amount is 0. Their value argument is 0
  // because resultName does not read it for these types.
  entry(MuseAwards::GOLD, 0, platform::toInt32(member(award, "Coins")));
  entry(MuseAwards::EXP, 0, platform::toInt32(member(award, "Exp")));
  entry(MuseAwards::ANGER, 0, platform::toInt32(member(award, "Anger")));
  eachEntry(member(award, "Cards"), [this](const Json& c) {
    entry(MuseAwards::CARD, platform::toInt32(member(c, "CardId")), member(c, "Num"));
  });
  eachEntry(member(award, "Chips"), [this](const Json& c) {
    entry(MuseAwards::CHIPS, platform::toInt32(member(c, "ChipId")), member(c, "Num"));
  });
  show();
}

void MuseResultView::update() { list_->update(); }

void MuseResultView::dispose() {
  // The list goes first because its release callback gives the column back; until then column_ is
  // null and cannot be emptied.
  list_->dispose();
  column_->removeChildren();
  // Forgets a press still held, so its release cannot close the list after it is filled again.
  pressed_ = false;
}

}  // namespace card::muse
