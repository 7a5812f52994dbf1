/*
 * Runs the screen where anger is exchanged for a buff, with a row of offers, the held buff and a
 * countdown that governs refreshing. The setters bring in the data: setUserInfo() the player's
 * state, setBuffers() the offers, setCd() the countdown and its price, and setBuffer() the state
 * with a newly held buff. update() has to be called regularly to run the countdown. tapped() reads
 * the kept offers and the time left and turns a tap into a question, a tip or a call for the
 * controller; nothing is deducted here.
 */
#include "card/view/dungeons/ExchangeAngerView.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/dungeons/DungeonClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/arena/ArenaUI.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dungeons {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {
platform::TextField* textOf(platform::DisplayObjectContainer* c, const char* name) {
  return dynamic_cast<platform::TextField*>(c->getChildByName(name));
}
}  // namespace

ExchangeAngerView::ExchangeAngerView() {
  setName("ExchangeAngerView");
  addChild(res::IllustratedClips::background());
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_dungeonAngerExchangeMainView");
  ui_ = addChild(std::move(clip));
  ui_->addChild(DungeonClips::text("txt_desc", 60, 80, 700, 60, 20));
  util::ExtraTools::setTextField(textOf(ui_, "txt_desc"), LanConfig::get("dungeonAngerDesc"), LanConfig::FONT_MB);
  ui_->addChild(DungeonClips::text("txt_angerNum", 700, 200, 200, 40, 30, 0xFF7040));
  ui_->addChild(DungeonClips::text("txt_time", 560, 560, 160, 32, 22, 0xFFE070));
  const std::pair<const char*, const char*> buttons[] = {
      {"btn_clearCd", "CLEAR"}, {"btn_refresh", "REFRESH"}, {"btn_addAnger", "+ANGER"}};
  double x = 300;
  for (const auto& [name, label] : buttons) {
    auto b = DungeonClips::button(name, label);
    // The name is a char pointer, so it is compared through std::string; comparing pointers would
    // test addresses. CLEAR lands at x = 300 and REFRESH at 430, while the anger button has its
    // own place.
    b->setPosition(name == std::string("btn_addAnger") ? 800 : x, name == std::string("btn_addAnger") ? 140 : 550);
    ui_->addChild(std::move(b));
    x += 130;
  }
  for (int i = 0; i < SLOTS; ++i) {
    auto slot = DungeonClips::plate("mc_anger" + std::to_string(i), 200, 300);
    // Slots are 200 wide with gaps of 30: slot 1 starts at 290.
    slot->setPosition(60 + i * 230, 200);
    slot->addChild(DungeonClips::text("txt_angerDesc", 10, 170, 180, 60, 16));
    slot->addChild(DungeonClips::text("txt_needAnger", 10, 236, 180, 28, 20, 0xFF7040, true));
    auto b = DungeonClips::button("btn_exchangeBtn", "EXCHANGE");
    b->setPosition(44, 244 + 4);
    // setBuffers() shows it once the slot has an offer that is not disabled.
    b->setVisible(false);
    slot->addChild(std::move(b));
    ui_->addChild(std::move(slot));
  }
  auto held = std::make_unique<platform::Sprite>();
  held->setName("mc_heldBuff");
  held->setPosition(826, 285);
  held->setButtonMode(true);
  // The plain pointer is taken before the move and stays good: the sprite belongs first to
  // heldOff_ and later to the view.
  held_ = held.get();
  heldOff_ = std::move(held);
  DungeonClips::addReturnButton(*this, [this](platform::DisplayObject* target) { tapped(target); });
}

ExchangeAngerView::~ExchangeAngerView() = default;

// The sprite joins the view with the first buff that is not 0, which empties heldOff_. From then
// on an id of 0 just removes the icon and the empty sprite stays a child.
void ExchangeAngerView::showHeld(int id) {
  while (held_->numChildren() > 0) held_->removeChildAt(0);
  if (id == 0) return;
  held_->addChild(DungeonClips::buffIcon(id));
  if (heldOff_) addChild(std::move(heldOff_));
}

void ExchangeAngerView::setUserInfo(const UserDungeonInfo& record) {
  DungeonClips::showText(textOf(ui_, "txt_angerNum"), std::to_string(record.Anger), LanConfig::FONT_NUM);
  showHeld(record.BuffId);
  // Kept as the text of the tip that a tap on the held buff opens.
  content = record.Content;
  buffId = record.BuffId;
}

// A list that is no array disables nothing.
bool ExchangeAngerView::disabledIn(const Json& disabled, const Json& id) {
  if (!disabled.is_array()) return false;
  const int64_t want = platform::toInt(id);
  for (const Json& d : disabled)
    if (platform::toInt(d) == want) return true;
  return false;
}

void ExchangeAngerView::setBuffers(const Json& buffers, const Json& disabled) {
  for (int i = 0; i < SLOTS; ++i) {
    auto* slot = static_cast<platform::Sprite*>(ui_->getChildByName("mc_anger" + std::to_string(i)));
    // Removed before the slot is checked, so that a slot left without an offer loses its icon as
    // well.
    if (platform::DisplayObject* old = slot->getChildByName("mc_offerIcon")) slot->removeChild(old);
    const bool has = buffers.is_array() && static_cast<size_t>(i) < buffers.size() && buffers[static_cast<size_t>(i)].is_object();
    // The slot keeps its own copy of the offer, or null for none; setBuffer() and tapped() rely on
    // is_object() to tell the two apart.
    offers_[static_cast<size_t>(i)] = has ? buffers[static_cast<size_t>(i)] : Json();
    platform::DisplayObject* button = slot->getChildByName("btn_exchangeBtn");
    if (!has) {
      button->setVisible(false);
      textOf(slot, "txt_angerDesc")->setText("");
      textOf(slot, "txt_needAnger")->setText("");
      continue;
    }
    const Json& offerJson = offers_[static_cast<size_t>(i)];
    util::ExtraTools::setTextField(textOf(slot, "txt_angerDesc"), platform::toText(member(offerJson, "Content")),
                                   LanConfig::FONT_MB);
    DungeonClips::showText(textOf(slot, "txt_needAnger"), platform::toText(member(offerJson, "Anger")),
                                    LanConfig::FONT_MB);
    auto icon = DungeonClips::buffIcon(platform::toInt32(member(offerJson, "BuffId")));
    icon->setName("mc_offerIcon");
    icon->setPosition(46 + 24, 85);
    slot->addChild(std::move(icon));
    button->setVisible(!disabledIn(disabled, member(offerJson, "BuffId")));
  }
}

void ExchangeAngerView::setCd(int seconds, int price, int step) {
  bufferTime = step;
  bufferPrice = price;
  cdTime = seconds;
  // Starts a fresh second, so the new countdown loses nothing to time that passed before.
  time = platform::Runtime::current().wallMs();
  if (cdTime <= 0) {
    ui_->getChildByName("btn_clearCd")->setVisible(false);
    DungeonClips::showText(textOf(ui_, "txt_time"), "00:00:00", LanConfig::FONT_MB);
  } else {
    // The text is left to showTime() at the next update.
    ui_->getChildByName("btn_clearCd")->setVisible(true);
  }
}

// The offers stay as they are; only their buttons are set again, as the list of disabled buffs may
// have changed.
void ExchangeAngerView::setBuffer(int anger, int id, const std::string& description, const Json& disabled) {
  showHeld(id);
  DungeonClips::showText(textOf(ui_, "txt_angerNum"), std::to_string(anger), LanConfig::FONT_NUM);
  content = description;
  buffId = id;
  for (int i = 0; i < SLOTS; ++i) {
    auto* slot = static_cast<platform::Sprite*>(ui_->getChildByName("mc_anger" + std::to_string(i)));
    const Json& o = offers_[static_cast<size_t>(i)];
    slot->getChildByName("btn_exchangeBtn")->setVisible(o.is_object() && !disabledIn(disabled, member(o, "BuffId")));
  }
}

void ExchangeAngerView::showTime() {
  // Tests for 0 or less because update() goes on subtracting after the end. The button is only
  // ever hidden here; setCd() is what brings it back.
  if (cdTime <= 0) {
    ui_->getChildByName("btn_clearCd")->setVisible(false);
    DungeonClips::showText(textOf(ui_, "txt_time"), "00:00:00", LanConfig::FONT_MB);
  } else {
    DungeonClips::showText(textOf(ui_, "txt_time"), arena::ArenaUI::formToTimeString(cdTime),
                                    LanConfig::FONT_MB);
  }
}

void ExchangeAngerView::update() {
  const double now = platform::Runtime::current().wallMs();
  // Calls may come at any rate: a second is taken off only once 1000 ms have passed since the last
  // one.
  if (now - time >= 1000) {
    time = now;
    --cdTime;
  }
  showTime();
}

int ExchangeAngerView::clearPrice() const {
  // A step of 0 seconds would divide by zero: the price of one step.
  if (bufferTime <= 0) return bufferPrice;
  // Every step begun is charged in full. With a price of 10 and steps of 600, 1199 seconds cost 20
  // and 1250 cost 30. An exact multiple already counts the next step, so 1200 cost 30 too.
  return bufferPrice * static_cast<int>(std::floor(static_cast<double>(cdTime) / bufferTime + 1));
}

void ExchangeAngerView::tapped(platform::DisplayObject* target) {
  auto& dialogs = dialog::DialogController::getInstance();
  // The price is worked out when the question opens. The inner callback captures only the view,
  // not the local dialogs reference, so it does not depend on tapped() still running.
  auto askClear = [this, &dialogs] {
    dialogs.showInfo(LanConfig::replace(LanConfig::get("clearBufferCDDesc$0"), clearPrice()),
                     std::vector<std::string>{"OK", "CANCEL", "PAY"}, [this](const std::string& button) {
                       if (button == "OK") callMethod("clearBufferCd");
                       if (button == "PAY") callMethod("openPayView");
                     });
  };
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_exchangeBtn") {
      // The exchange buttons all share one name, so the parent slot's name tells which offer is
      // meant.
      const std::string slotName = o->parent() ? o->parent()->name() : "";
      for (int i = 0; i < SLOTS; ++i)
        if (slotName == "mc_anger" + std::to_string(i)) {
          const Json& offer = offers_[static_cast<size_t>(i)];
          if (!offer.is_object()) return;
          // Id, cost and description go along, so the receiver need not look the offer up again.
          callMethod("exchangeBuffer", platform::toInt32(member(offer, "BuffId")),
                     platform::toInt32(member(offer, "Anger")), platform::toText(member(offer, "Content")));
        }
      return;
    }
    if (name == "btn_clearCd") return askClear();
    if (name == "btn_refresh") {
      // While the countdown runs, refreshing first offers to clear it; the offers are not
      // refreshed by this tap.
      if (cdTime > 0) return askClear();
      return callMethod("refreshBuffer");
    }
    if (name == "btn_addAnger") {
      dialogs.showInfo(LanConfig::get("buyAngerTips"), std::vector<std::string>{"OK", "CANCEL", "PAY"},
                       [this](const std::string& button) {
                         if (button == "OK") callMethod("buyAnger");
                         // The purchase screen, as the other questions with these buttons.
                         if (button == "PAY") callMethod("openPayView");
                       });
      return;
    }
    if (name == "mc_heldBuff") {
      // Without a description there is nothing to show, and the tap is simply used up.
      if (!content.empty()) dialogs.showTip(content);
      return;
    }
    if (name == "btn_returnBtn") {
      // The controller keeps the screen for the next opening.
      return callMethod("closeAngerView");
    }
  }
}

void ExchangeAngerView::setNull() { removeListenersOf(this); }

}  // namespace card::dungeons
