/*
 * Shows the menu's buttons and two forms, one for gift codes and one for an account id, and turns
 * taps into calls to the outside. One click listener on the whole view hands the target to
 * tapped(), which sends a menu choice with callMethod() or runs a form's action. The forms are
 * built on first opening and then hidden rather than removed. Answers come back through
 * responseSuccess(), responseError() and openIdApplyResult(), which do nothing if their form was
 * never opened.
 */
#include "card/view/menu/MenuView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/factory/VoFactory.h"
#include "card/res/menu/MenuUIMc.h"
#include "card/resource/Sounds.h"
#include "card/util/FontUtil.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::menu {

namespace {
struct MenuEntry {
  const char* button;
  int value;
};
// Apart from btn_back, a menu button acts only if its name is listed here; tapped() looks it up
// and sends the value.
const MenuEntry kEntries[] = {
    {"btn_cardPic", MenuView::UI_CARD_PIC},          {"btn_runePic", MenuView::UI_RUNE_PIC},
    {"btn_vs", MenuView::UI_VS_RECORD},              {"btn_archievement", MenuView::UI_ARCHIEVEMENT},
    {"btn_setting", MenuView::UI_SYSTEM_SETTING},    {"btn_updateRecord", MenuView::UI_UPDATE_RECORD},
    {"btn_help", MenuView::UI_HELP},                 {"btn_thief", MenuView::UI_THIEF},
    {"btn_out", MenuView::UI_LOGOUT},                {"btn_appeal", MenuView::UI_APPEAL},
    {"btn_bbs", MenuView::UI_BBS},                   {"btn_share", MenuView::UI_SHARE},
    {"btn_ppCenter", MenuView::UI_PPCENTER},         {"btn_idApply", MenuView::UI_ID_APPLY},
    {"btn_gsCode", MenuView::UI_ID_GSCODE},          {"btn_strategy", MenuView::UI_STRATEGY},
    {"btn_pt", MenuView::UI_PlayingTips},            {"btn_bind", MenuView::UI_Bind},
};

// Null for a missing parent, a missing name or a child that is no TextField, so one check by the
// caller covers all three.
platform::TextField* field(platform::DisplayObjectContainer* parent, const char* name) {
  return parent ? dynamic_cast<platform::TextField*>(parent->findByName(name)) : nullptr;
}

void showText(platform::TextField* t, const std::string& text) {
  if (!t) return;
  t->setText(text);
  util::FontUtil::setEmbeddedFons(t, text, config::LanConfig::FONT_MB);
  t->setHeight(t->textHeight() + 4);
}

// "name x amount" entries of a list, full-width commas between.
std::string listed(const platform::Json& list, const char* idKey, const char* countKey,
                   const std::function<std::string(int)>& nameOf) {
  std::string out;
  if (!list.is_array()) return out;
  bool first = true;
  for (const auto& e : list) {
    if (!first) out += "，";
    first = false;
    // An entry without an id is looked up as 0, and one without an amount shows 0. Two entries
    // named A and B with amounts 2 and 1 give "Ax2，Bx1"; a name that isn't found leaves just "x2".
    const int id = e.is_object() && e.contains(idKey) ? platform::toInt32(e[idKey]) : 0;
    out += nameOf(id) + "x" + (e.is_object() && e.contains(countKey) ? platform::toText(e[countKey]) : "0");
  }
  return out;
}
}  // namespace

MenuView::MenuView() {
  setName("MenuView");
  graphics().beginFill(0x120E0A, 1);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  menu_ = addNew<MenuUIMc>();
  for (const char* hidden : {"btn_ppCenter", "btn_manage", "btn_userCenter", "btn_tieba", "btn_fbInvite",
                             "btn_liuliang", "btn_platform", "btn_about", "btn_more"})
    if (auto* b = menu_->getChildByName(hidden)) b->setVisible(false);
  if (auto* b = menu_->getChildByName("btn_idApply")) b->setVisible(config::UrlConfig::isOpenIDBind);
  if (auto* b = menu_->getChildByName("btn_gsCode")) b->setVisible(config::UrlConfig::isShowGSCode);
  if (auto* b = menu_->getChildByName("btn_share")) b->setVisible(true);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        e.stopPropagation();
        tapped(dynamic_cast<platform::DisplayObject*>(e.target()));
      },
      false, 0, this);
}

// The target can lie deep inside a button, so the search climbs from it and tests each node by its
// parent. A tap on a label in btn_send matches nothing at the label, then reaches btn_send, whose
// parent is gsCode_, and sends the code. A tap on bare ground climbs to this view and does
// nothing.
void MenuView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string name = o->name();
    if (gsCode_ && o->parent() == gsCode_) {
      if (name == "btn_send") return sendCode();
      if (name == "btn_return") return hideGSCodeUI();
    }
    if (idApply_ && o->parent() == idApply_) {
      if (name == "btn_login") return sendIdApply();
      // On the result page the button leads back to the inputs; only from there does it close the
      // form.
      if (name == "btn_return") return idApplyResult_ ? idApplyState(false) : hideIdApplyUI();
    }
    if (o->parent() != menu_) continue;
    if (name == "btn_back") {
      callMethod("back");
      resource::Sounds::playSound(resource::Sounds::CLOSE_VIEW);
      return;
    }
    for (const MenuEntry& e : kEntries)
      if (name == e.button && name != "btn_manage") return callMethod("showUI", e.value);
  }
}

// A missing btn_appeal counts as off, since there is nothing to pin the mark to. Repeated calls
// with on keep the one mark and only place it again.
void MenuView::setNewMail(bool on) {
  platform::DisplayObject* appeal = menu_->getChildByName("btn_appeal");
  if (!on || !appeal) {
    if (mailMark_) {
      removeChild(mailMark_);
      mailMark_ = nullptr;
    }
    return;
  }
  if (!mailMark_) {
    auto mark = std::make_unique<platform::Sprite>();
    mark->setName("appeal_newMailTips");
    mark->graphics().beginFill(0xE02020);
    mark->graphics().drawCircle(12, 12, 12);
    mark->graphics().endFill();
    // The mark is a child of this view, not of menu_, so as a click target it would lead tapped()
    // to no button.
    mark->setMouseEnabled(false);
    mailMark_ = addChild(std::move(mark));
  }
  // Right edges line up and the mark's middle sits on the button's top: a button at 100, 50 and 80
  // wide puts a 24 by 24 mark at 156, 38. The button's position is relative to menu_, so menu_ has
  // to stay at the view's origin, unscaled.
  mailMark_->setPosition(appeal->x() + appeal->width() - mailMark_->width(),
                         appeal->y() - static_cast<int>(mailMark_->height() / 2));
}

void MenuView::openGSCodeUI() {
  if (!gsCode_) gsCode_ = addNew<GSCodeUIMc>();
  gsCode_->setVisible(true);
  // An earlier success has hidden the inputs and shown the result, so every part is reset on each
  // opening.
  for (const char* shown : {"txt_tips", "btn_send", "mc_input"}) gsCode_->findByName(shown)->setVisible(true);
  for (const char* hidden : {"txt_error", "txt_result"}) gsCode_->findByName(hidden)->setVisible(false);
  for (const char* code : {"txt_code1", "txt_code2", "txt_code3", "txt_code4"})
    if (auto* t = field(gsCode_, code)) t->setText("");
  showText(field(gsCode_, "txt_tips"), config::LanConfig::get("gsCodeTip"));
}

void MenuView::hideGSCodeUI() {
  if (gsCode_) gsCode_->setVisible(false);
}

// Joins the parts without a separator, so AB, CD, EF and GH go out as ABCDEFGH. A form may lack
// the fourth field and then sends three parts; a field that is there but empty stops the sending
// with a message.
void MenuView::sendCode() {
  std::string code;
  for (const char* name : {"txt_code1", "txt_code2", "txt_code3", "txt_code4"}) {
    platform::TextField* t = field(gsCode_, name);
    if (!t && std::string(name) == "txt_code4") break;
    if (!t || t->text().empty()) {
      dialog::DialogController::getInstance().showInfo(config::LanConfig::get("pleaseInputGSCode"));
      return;
    }
    code += t->text();
  }
  callMethod("sendGSCode", code);
}

std::string MenuView::errorKey(int code) {
  switch (code) {
    case 10:
    case 19:
    case 20:
      return "gsCodeError1";
    case 30:
    case 50:
      return "gsCodeError2";
    case 31:
      return "gsCodeError3";
    case 33:
      return "gsCodeError4";
    case 35:
      return "gsCodeError5";
    case 55:
    case 95:
    case 96:
    case 98:
      return "gsCodeError6";
    default:
      // A reason this client does not know still tells the player it failed.
      return "gsCodeFailed";
  }
}

void MenuView::responseError(int code) {
  if (!gsCode_) return;
  platform::TextField* error = field(gsCode_, "txt_error");
  if (!error) return;
  error->setVisible(true);
  showText(error, config::LanConfig::get(errorKey(code)));
}

// Each part starts with its own line break and the text ends with one: data with only Coins 50
// gives a break, the Award_1 label, " x50" and a break. With no known part a single break is left.
std::string MenuView::rewardText(const platform::Json& data) {
  auto cardName = [&](int id) {
    auto card = factory::VoFactory::getInstance().getCardVo(static_cast<int64_t>(id));
    return card ? card->CardName : std::string();
  };
  auto runeName = [&](int id) {
    auto rune = factory::VoFactory::getRuneVo(id);
    return rune ? rune->RuneName : std::string();
  };
  std::string out;
  // Must pass before data[key] is read: on a const nlohmann json, operator[] with a missing key is
  // undefined. Null counts as absent, zero doesn't.
  auto has = [&](const char* key) { return data.is_object() && data.contains(key) && !data[key].is_null(); };
  if (has("Cards"))
    out += platform::concat("\n", config::LanConfig::get("Award_4"), "：",
                            listed(data["Cards"], "CardId", "Amount", cardName));
  if (has("CardChip"))
    out += platform::concat("\n", config::LanConfig::get("Award_7"), "：",
                            listed(data["CardChip"], "ChipId", "Num", cardName));
  if (has("Runes"))
    out += platform::concat("\n", config::LanConfig::get("Award_5"), "：",
                            listed(data["Runes"], "RuneId", "Amount", runeName));
  const std::pair<const char*, const char*> amounts[] = {
      {"Cash", "Award_2"}, {"Coins", "Award_1"}, {"Ticket", "Award_3"}, {"Energy", "Award_6"}};
  for (const auto& [key, label] : amounts)
    if (has(key)) out += platform::concat("\n", config::LanConfig::get(label), " x", platform::toText(data[key]));
  return out + "\n";
}

void MenuView::responseSuccess(const platform::Json& data) {
  if (!gsCode_) return;
  for (const char* hidden : {"txt_error", "mc_input", "btn_send", "txt_tips"}) gsCode_->findByName(hidden)->setVisible(false);
  platform::TextField* result = field(gsCode_, "txt_result");
  if (!result) return;
  result->setVisible(true);
  const std::string shown = config::LanConfig::replace(config::LanConfig::get("gsCodeResult"), rewardText(data));
  showText(result, shown);
  // Colours what stands between the first pair of corner brackets. The positions are byte offsets,
  // and in UTF-8 the opening bracket takes three bytes: for 「AB」 the range is 3 to 5. If either
  // bracket is missing, close is npos and the text keeps its colour.
  const size_t open = shown.find("「");
  const size_t close = open == std::string::npos ? open : shown.find("」", open);
  if (close != std::string::npos) {
    platform::TextFormat red;
    red.color = 0xFF0000;
    result->setTextFormat(red, static_cast<int>(open + std::string("「").size()), static_cast<int>(close));
  }
}

void MenuView::openIdApplyUI() {
  if (!idApply_) idApply_ = addNew<ApplyIdUIMc>();
  idApply_->setVisible(true);
  idApplyState(false);
}

// Swaps the inputs and the result texts by visibility alone. The typed text stays in the fields;
// openIdApplyResult() reads it from there after this call has hidden them.
void MenuView::idApplyState(bool result) {
  idApplyResult_ = result;
  for (const char* input : {"mc_id", "mc_password", "mc_confirm", "mc_mail", "btn_login"})
    idApply_->getChildByName(input)->setVisible(!result);
  for (const char* shown : {"txt_id", "txt_password", "txt_mail"}) idApply_->getChildByName(shown)->setVisible(result);
  platform::TextField* info = field(idApply_, "txt_info");
  const std::string html = config::LanConfig::get(result ? "idApplyResultInfo" : "idApplyInfo");
  // A formatted text of this client's own table, through the small html set.
  info->setHtmlText(html);
  util::FontUtil::setEmbeddedFons(info, info->text(), config::LanConfig::FONT_MB);
  info->setHeight(info->textHeight() + 4);
}

std::string MenuView::idApplyInput(const char* group) const {
  auto* g = idApply_ ? dynamic_cast<platform::DisplayObjectContainer*>(idApply_->getChildByName(group)) : nullptr;
  platform::TextField* t = field(g, "txt_info");
  return t ? t->text() : std::string();
}

void MenuView::sendIdApply() {
  const std::string id = idApplyInput("mc_id"), password = idApplyInput("mc_password"),
                    confirm = idApplyInput("mc_confirm");
  // The first failed check decides the message, and equality comes last so that an empty
  // confirmation gets its own. Mail has no check and may be empty.
  const char* problem = id.empty()               ? "idNull"
                        : password.empty()       ? "passNull"
                        : confirm.empty()        ? "passConfirmNull"
                        : confirm != password    ? "passNotEqual"
                                                 : nullptr;
  if (problem) {
    dialog::DialogController::getInstance().showTip(config::LanConfig::get(problem));
    return;
  }
  callMethod("idApply", id, password, idApplyInput("mc_mail"));
}

void MenuView::openIdApplyResult(const platform::Json&) {
  if (!idApply_) return;
  idApplyState(true);
  field(idApply_, "txt_id")->setText(idApplyInput("mc_id"));
  // One star per byte of the typed text: abc shows as ***.
  field(idApply_, "txt_password")->setText(std::string(idApplyInput("mc_password").size(), '*'));
  field(idApply_, "txt_mail")->setText(idApplyInput("mc_mail"));
}

void MenuView::hideIdApplyUI() {
  if (idApply_) idApply_->setVisible(false);
}

void MenuView::dispose() {
  removeChildren();
  // The raw pointers go null with the children they point to; the open methods test them for null
  // to decide whether to build a form.
  menu_ = nullptr;
  gsCode_ = nullptr;
  idApply_ = nullptr;
  mailMark_ = nullptr;
}

}  // namespace card::menu
