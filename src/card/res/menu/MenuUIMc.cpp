#include "card/res/menu/MenuUIMc.h"

#include "platform/display/TextField.h"

namespace card::menu {

namespace {
platform::Sprite* button(platform::Sprite& parent, const char* name, const char* label, double x, double y,
                         double w = 170, double h = 60) {
  auto* b = parent.addNew<platform::Sprite>();
  b->setName(name);
  b->setButtonMode(true);
  b->setPosition(x, y);
  b->graphics().beginFill(0x5A4630);
  b->graphics().drawRoundRect(0, 0, w, h, 14);
  b->graphics().endFill();
  auto* t = b->addNew<platform::TextField>();
  t->setMouseEnabled(false);
  t->setSelectable(false);
  platform::TextFormat f("_sans", 18, 0xFFFFFF);
  f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  t->setWidth(w);
  t->setHeight(28);
  t->setY(h / 2 - 13);
  t->setText(label);
  return b;
}

platform::TextField* text(platform::Sprite& parent, const char* name, double x, double y, double w, double h,
                          bool input = false) {
  auto* t = parent.addNew<platform::TextField>();
  t->setName(name);
  t->setDefaultTextFormat(platform::TextFormat("_sans", 20, input ? 0x000000 : 0xFFFFFF));
  t->setPosition(x, y);
  t->setWidth(w);
  t->setHeight(h);
  t->setWordWrap(!input);
  t->setMultiline(!input);
  if (input) {
    t->setType(platform::TextFieldType::Input);
    t->setBackground(true);
    t->setBackgroundColor(0xF0EAD8);
  } else {
    t->setMouseEnabled(false);
    t->setSelectable(false);
  }
  return t;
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
    button(*this, e.name, e.label, 60 + (i % 4) * 215, 90 + (i / 4) * 80);
    ++i;
  }
  for (const char* hidden : {"btn_ppCenter", "btn_manage", "btn_fbInvite"})
    button(*this, hidden, "", 0, 0, 10, 10)->setVisible(false);
  button(*this, "btn_back", "BACK", 800, 20, 130, 50);
}

GSCodeUIMc::GSCodeUIMc() {
  setName("mc_gsCodeUI");
  graphics().beginFill(0x2A2218, 0.97);
  graphics().drawRoundRect(180, 120, 600, 380, 20);
  graphics().endFill();
  text(*this, "txt_tips", 210, 140, 540, 60);
  auto* input = addNew<platform::Sprite>();
  input->setName("mc_input");
  text(*input, "txt_code1", 230, 230, 150, 36, true);
  text(*input, "txt_code2", 405, 230, 150, 36, true);
  text(*input, "txt_code3", 580, 230, 150, 36, true);
  text(*this, "txt_error", 210, 290, 540, 40);
  text(*this, "txt_result", 210, 150, 540, 260);
  button(*this, "btn_send", "SEND", 300, 420, 150, 56);
  button(*this, "btn_return", "RETURN", 510, 420, 150, 56);
}

}  // namespace card::menu
