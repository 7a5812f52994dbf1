/*
 * Builds three screens by adding named children to a sprite in its constructor, so that other code
 * can find a button or field by its name. The two local helpers pass on to the shared plain
 * controls, which attach the new control to the given parent. No handlers are attached here and no
 * state is kept besides the display tree, so the child names are the contract with the code that
 * uses the screens.
 */
#include "card/res/menu/MenuUIMc.h"

#include "card/res/menu/PlainControls.h"
#include "platform/display/TextField.h"

namespace card::menu {

namespace {
using res::plainButton;
platform::Sprite* button(platform::Sprite& parent, const char* name, const char* label, double x, double y,
                         double w = 170, double h = 60) {
  return plainButton(parent, name, label, x, y, w, h);
}
platform::TextField* text(platform::Sprite& parent, const char* name, double x, double y, double w, double h,
                          bool input = false) {
  return res::plainText(parent, name, x, y, w, h, input);
}
}  // namespace

MenuUIMc::MenuUIMc() {
  setName("mc_menuUI");
  struct Entry {
    const char* name;
    const char* label;
  };
  const Entry entries[] = {
      {"btn_cardPic", "CARDS"},      {"btn_runePic", "RUNES"},      {"btn_vs", "FIGHT RECORDS"},
      {"btn_archievement", "ACHIEVEMENTS"}, {"btn_setting", "SETTINGS"}, {"btn_updateRecord", "UPDATES"},
      {"btn_help", "HELP"},          {"btn_thief", "THIEVES"},      {"btn_appeal", "SUPPORT"},
      {"btn_bbs", "FORUM"},          {"btn_share", "FAN PAGE"},     {"btn_pt", "PLAYING TIPS"},
      {"btn_gsCode", "GIFT CODE"},   {"btn_idApply", "ACCOUNT ID"}, {"btn_strategy", "STRATEGY"},
      {"btn_bind", "BIND"},          {"btn_out", "LOG OUT"},
  };
  int i = 0;
  for (const Entry& e : entries) {
    // Four columns: i % 4 picks the column and the integer division i / 4 the row. Entry 6,
    // btn_help, lands at x = 60 + 2 * 215 = 490, y = 90 + 1 * 80 = 170; inserting an entry shifts
    // those after it.
    button(*this, e.name, e.label, 60 + (i % 4) * 215, 90 + (i / 4) * 80);
    ++i;
  }
  for (const char* hidden : {"btn_ppCenter", "btn_manage", "btn_fbInvite"})
    button(*this, hidden, "", 0, 0, 10, 10)->setVisible(false);
  button(*this, "btn_back", "BACK", 800, 20, 130, 50);
}

GSCodeUIMc::GSCodeUIMc() {
  setName("mc_gsCodeUI");
  graphics().beginFill(0x2A2218, 1);
  graphics().drawRoundRect(180, 120, 600, 380, 20);
  graphics().endFill();
  text(*this, "txt_tips", 210, 140, 540, 60);
  auto* input = addNew<platform::Sprite>();
  input->setName("mc_input");
  text(*input, "txt_code1", 230, 230, 150, 36, true);
  text(*input, "txt_code2", 405, 230, 150, 36, true);
  text(*input, "txt_code3", 580, 230, 150, 36, true);
  text(*this, "txt_error", 210, 290, 540, 40);
  // Covers y 150 to 410, over the tips, the code boxes and the error line. As a display text it
  // takes no taps, so the boxes beneath stay reachable.
  text(*this, "txt_result", 210, 150, 540, 260);
  button(*this, "btn_send", "SEND", 300, 420, 150, 56);
  button(*this, "btn_return", "RETURN", 510, 420, 150, 56);
}

ApplyIdUIMc::ApplyIdUIMc() {
  setName("mc_ApplyIdUI");
  graphics().beginFill(0x2A2218, 1);
  graphics().drawRoundRect(150, 60, 660, 520, 20);
  graphics().endFill();
  auto* info = text(*this, "txt_info", 180, 80, 600, 80);
  info->setMultiline(true);
  struct Group {
    const char* name;
    const char* label;
    const char* result;
  };
  const Group groups[] = {{"mc_id", "User name", "txt_id"},
                          {"mc_password", "Password", "txt_password"},
                          {"mc_confirm", "Confirm", nullptr},
                          {"mc_mail", "E-mail", "txt_mail"}};
  double y = 180;
  for (const Group& g : groups) {
    auto* group = addNew<platform::Sprite>();
    group->setName(g.name);
    text(*group, "txt_label", 180, y + 4, 170, 32)->setText(g.label);
    auto* input = text(*group, "txt_info", 360, y, 400, 36, true);
    // Compared as std::string because == on two const char* would compare addresses.
    if (std::string(g.name) == "mc_password" || std::string(g.name) == "mc_confirm") input->setDisplayAsPassword(true);
    // The result lies exactly over the input box but belongs to the form, so it can show while the
    // group is hidden. The null check skips mc_confirm, which has no result text.
    if (g.result) text(*this, g.result, 360, y, 400, 36)->setVisible(false);
    y += 70;
  }
  auto* mailTitle = addNew<platform::Sprite>();
  mailTitle->setName("mc_mailTitle");
  mailTitle->setMouseEnabled(false);
  button(*this, "btn_login", "OK", 250, 490, 170, 56);
  button(*this, "btn_return", "RETURN", 540, 490, 170, 56);
}

}  // namespace card::menu
