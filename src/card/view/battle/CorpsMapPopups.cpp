/*
 * Runs the popups of the territory map and passes their button taps on to the controller and the
 * battle model. The shared base draws the plate, centres and raises the popup, and turns a click
 * on a named button into tapped(), which each popup answers in its own way. Signing up takes two
 * steps: the list's button asks the controller for the bid popup, and a readable bid goes to the
 * model together with the controller's selectedMapId. hide() also sets the controller's
 * canDragMap, so a popup that closes itself does it through hide().
 */
#include "card/view/battle/CorpsMapPopups.h"

#include "card/config/LanConfig.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/battle/CorpsBattleModel.h"
#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "card/res/menu/PlainControls.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/legion/LegionEmblem.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::battle {

using config::LanConfig;

namespace {
CorpsBattleController& controller() { return CorpsBattleController::getInstance(); }
// A name with no child, or with a child that is not a text field, is passed over silently.
void setText(platform::DisplayObjectContainer& in, const std::string& name, const std::string& text) {
  if (auto* t = dynamic_cast<platform::TextField*>(in.getChildByName(name))) t->setText(text);
}
}  // namespace

void showEveryRow(util::VerticalAchSlide& list, std::vector<util::SlideDatum> data, util::SlideRequest make,
                  util::SlideRelease release, int gap) {
  list.dispose();
  // Taken before data is moved into the call, because the size of a moved-from vector can't be
  // relied on.
  const int count = static_cast<int>(data.size());
  list.setItems(std::move(data), std::move(make), std::move(release), count, gap);
}

CorpsPopup::CorpsPopup(const std::string& name, double w, double h) {
  setName(name);
  res::drawFramedPlate(graphics(), w, h, 20, 0x1E1A14, 1, 4, 0xC8A050);
  setVisible(false);
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    // The target may be a label or shape inside a button, so the search climbs from it towards the
    // popup. The first name starting with "btn_" wins; a click on the bare plate finds none and
    // does nothing.
    for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent())
      if (o->name().rfind("btn_", 0) == 0) return tapped(o->name());
  });
}

// Without a parent the popup is only made visible, neither centred nor raised. With bounds of 560
// by 440 it lands at (200, 100). The shown() hook runs last, when the popup is already visible and
// takes the mouse.
void CorpsPopup::show() {
  if (platform::DisplayObjectContainer* p = parent()) {
    setPosition((960 - width()) / 2, (640 - height()) / 2);
    p->setChildIndex(this, p->numChildren() - 1);
  }
  setVisible(true);
  setMouseEnabled(true);
  setMouseChildren(true);
  shown();
}

// The popup stays in its parent, so a later show() needs no new one.
void CorpsPopup::hide() {
  setVisible(false);
  controller().canDragMap = true;
  hidden();
}

void CorpsPopup::dispose() { setVisible(false); }

// --- sign-up list --------------------------------------------------------------

CorpsSignPopup::CorpsSignPopup() : CorpsPopup("popupBox_Sign", 560, 440) {
  res::addStaticText(*this, "txt_mapName", 20, 16, 320, 36, 26);
  res::addStaticText(*this, "txt_date", 340, 20, 200, 30, 20);
  auto list = std::make_unique<util::VerticalAchSlide>(kListWidth, kListHeight);
  list->setName("list");
  list->setPosition(20, 64);
  // The popup's child list owns the slide from here on; list_ is a plain pointer kept for later
  // calls.
  list_ = addChild(std::move(list));
  // Hidden, it takes no drags.
  list_->setPause(true);
  res::plainButton(*this, "btn_sign", "SIGN UP", 90, 366, 170, 56);
  res::plainButton(*this, "btn_cancel", "CANCEL", 300, 366, 170, 56);
}

CorpsSignPopup::~CorpsSignPopup() = default;

void CorpsSignPopup::init(const std::vector<SignRow>& rows, const std::string& territory, const std::string& time) {
  // Each row is copied into a datum and the row maker captures nothing, so neither depends on the
  // caller's vector after this call.
  showEveryRow(
      *list_, std::vector<util::SlideDatum>(rows.begin(), rows.end()),
      [](const util::SlideDatum& d) {
        // The cast must name the very type stored above; another type throws std::bad_any_cast.
        const SignRow& row = std::any_cast<const SignRow&>(d);
        auto bar = std::make_unique<platform::Sprite>();
        bar->setName("CorpsInfoBar");
        res::drawFramedPlate(bar->graphics(), kListWidth, kRowHeight, 10, 0x2E2A20, 1, 2, 0x8A7040);
        platform::TextField* n1 = res::addStaticText(*bar, "txt_name1", 10, 8, 240, 30, 20);
        platform::TextField* n2 = res::addStaticText(*bar, "txt_name2", 270, 8, 240, 30, 20);
        // An absent legion leaves its name blank.
        if (row[0]) n1->setText(row[0]->LegionName);
        if (row[1]) n2->setText(row[1]->LegionName);
        return bar;
      },
      nullptr, kRowGap);
  setText(*this, "txt_mapName", territory);
  setText(*this, "txt_date", time);
}

void CorpsSignPopup::update() { list_->update(); }

void CorpsSignPopup::shown() { list_->setPause(false); }
void CorpsSignPopup::hidden() { list_->setPause(true); }

int CorpsSignPopup::rowCount() const { return static_cast<int>(list_->datas.size()); }

void CorpsSignPopup::tapped(const std::string& button) {
  if (button == "btn_sign") {
    // Closing comes first because hide() sets canDragMap to true. Run after the next popup opens,
    // it would overwrite a value set during that opening.
    hide();
    controller().openPricePopupBox();
  } else if (button == "btn_cancel") {
    hide();
  }
}

// --- bid -------------------------------------------------------------------------

CorpsPricePopup::CorpsPricePopup() : CorpsPopup("popupBox_Price", 520, 360) {
  res::addStaticText(*this, "txt_minPrice", 20, 16, 480, 30, 20)->setText(LanConfig::get("corps_min_price"));
  res::addStaticText(*this, "txt_content", 20, 52, 480, 150, 18, true)->setText(LanConfig::get("corps_price_rules"));
  input_ = res::plainText(*this, "txt_input", 110, 214, 300, 40, true, 24);
  res::plainButton(*this, "btn_sign", "BID", 70, 286, 170, 56);
  res::plainButton(*this, "btn_cancel", "CANCEL", 280, 286, 170, 56);
}

// This class's show() calls it before the base one. The base show() is not virtual, so a call
// through a CorpsPopup reference keeps the old text.
void CorpsPricePopup::clearInput() { input_->setText(""); }

void CorpsPricePopup::tapped(const std::string& button) {
  if (button == "btn_cancel") return hide();
  if (button != "btn_sign") return;
  const std::optional<int32_t> bid = readBid(input_->text());
  if (!bid) {
    // The popup stays open with the typed text in place, so the player can correct it.
    dialog::DialogController::getInstance().showTip(LanConfig::get("illegalNumber"));
    return;
  }
  hide();
  CorpsBattleModel::getInstance().corpsBattleSign(controller().selectedMapId, *bid);
}

// --- fight or watch ---------------------------------------------------------------

CorpsFightPopup::CorpsFightPopup() : CorpsPopup("popupBox_Fight", 600, 380) {
  res::addStaticText(*this, "txt_mapName", 20, 16, 560, 36, 26);
  res::addStaticText(*this, "txt_userName1", 30, 200, 250, 30, 20);
  res::addStaticText(*this, "txt_userName2", 320, 200, 250, 30, 20);
  emblem1_ = addNew<legion::LegionEmblem>();
  emblem1_->setPosition(150, 130);
  emblem2_ = addNew<legion::LegionEmblem>();
  emblem2_->setPosition(450, 130);
  // All three buttons start at x 0, one over the other; show(fight, watch) spreads out the ones in
  // use.
  res::plainButton(*this, "btn_fight", "FIGHT", 0, 300, 150, 56);
  res::plainButton(*this, "btn_watch", "WATCH", 0, 300, 150, 56);
  res::plainButton(*this, "btn_exit", "CLOSE", 0, 300, 150, 56);
}

// Changes texts and emblems only; which buttons appear is settled by show().
void CorpsFightPopup::update(const CorpsMapItem& item, const std::string& territory) {
  setText(*this, "txt_mapName", territory);
  setText(*this, "txt_userName1", item.AttackLegion.Name);
  setText(*this, "txt_userName2", item.DefendLegion.Name);
  emblem1_->setBadge(item.AttackLegion.Emblem, item.AttackLegion.EmblemLevel);
  emblem2_->setBadge(item.DefendLegion.Emblem, item.DefendLegion.EmblemLevel);
}

void CorpsFightPopup::show(bool fight, bool watch) {
  std::vector<platform::DisplayObject*> shown;
  // The close button is on in every case, so there is at least one button to place. The names must
  // match those given in the constructor, since the lookup result is used directly.
  for (auto [name, on] : {std::pair<const char*, bool>{"btn_fight", fight}, {"btn_watch", watch}, {"btn_exit", true}}) {
    platform::DisplayObject* b = getChildByName(name);
    b->setVisible(on);
    if (on) shown.push_back(b);
  }
  // Button i of n centred at width * (i + 1) / (n + 1).
  const double w = 600;
  // On a width of 600 a lone button is centred at 300, two at 200 and 400, three at 150, 300 and
  // 450.
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->setX(w * double(i + 1) / double(shown.size() + 1) - shown[i]->width() / 2);
  CorpsPopup::show();
}

// Fight and watch differ only in the last argument, 1 or 2, and neither closes the popup here.
void CorpsFightPopup::tapped(const std::string& button) {
  if (button == "btn_fight") CorpsBattleModel::getInstance().joinCorpsFight(controller().selectedMapId, 1);
  if (button == "btn_watch") CorpsBattleModel::getInstance().joinCorpsFight(controller().selectedMapId, 2);
  if (button == "btn_exit") hide();
}

}  // namespace card::battle
