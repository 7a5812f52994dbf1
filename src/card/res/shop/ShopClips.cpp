/*
 * Builds the shop's screens, dialogs and controls as trees of named sprites and text fields, with
 * fixed positions and no behaviour attached. The screen builders share a few helpers for the money
 * figures, plates, buttons and inputs, and return the finished tree to a caller that owns it. That
 * caller finds children by name to fill in texts and attach listeners. Some builders put
 * alternatives on the same spot and leave all of them visible, so the caller also has to choose
 * which ones show.
 */
#include "card/res/shop/ShopClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

// Lays out three label and value pairs 190 apart. With x at 170 the labels start at 170, 360 and
// 550 and the values 80 further right; a value is 100 wide, so the first ends at 350, 10 before
// the next label. Only the labels get text here, the values wait for the screen.
void figures(platform::Sprite& clip, double x) {
  const char* names[] = {"txt_cash", "txt_coin", "txt_gift"};
  const char* labels[] = {"CASH", "COINS", "TICKETS"};
  for (int i = 0; i < 3; ++i) {
    clip.addChild(CardClips::text(std::string("lbl_") + names[i], x + i * 190, 12, 80, 26, 16, 0xC8A050))
        ->setText(labels[i]);
    clip.addChild(CardClips::text(names[i], x + i * 190 + 80, 10, 100, 30, 22, 0xFFFFFF));
  }
}

// The base of the dialogs: it leaves position at 0, 0, so the caller centres the dialog, and child
// coordinates count from the plate's corner.
std::unique_ptr<platform::Sprite> plate(const std::string& name, double w, double h) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), w, h, 16, 0x182434, 1, 3, 0xC8A050);
  return s;
}

}  // namespace

std::unique_ptr<platform::Sprite> ShopClips::button(const std::string& name, const std::string& label, double width,
                                                    double height) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), width, height, 12, 0x2A4060, 1, 2, 0xC8A050);
  // Centres the label by height: 50 gives a top of 12, and the 44 high close buttons give 9.
  s->addChild(CardClips::text("txt_label", 0, (height - 26) / 2, width, 28, 20, 0xFFFFFF, true))->setText(label);
  s->setButtonMode(true);
  // Keeps the label from becoming the target of a tap, so the event's target is the named button
  // itself.
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::TextField> ShopClips::input(const std::string& name, double x, double y, double width,
                                                      bool digits) {
  // Starts from a plain text field and switches on what typing needs: input type, selection and
  // mouse. The limit of 40 characters is a default that a caller may lower afterwards, as the
  // birthday fields do.
  auto t = CardClips::text(name, x, y, width, 34, 22, 0xFFFFFF);
  t->setType(platform::TextFieldType::Input);
  t->setSelectable(true);
  t->setMouseEnabled(true);
  t->setBorder(true);
  t->setBorderColor(0xC8A050);
  t->setBackground(true);
  t->setBackgroundColor(0x0C121A);
  t->setMaxChars(40);
  // The pattern is a character range, so only the digits 0 to 9 can be typed; signs, points and
  // spaces are refused.
  if (digits) t->setRestrict(std::string("0-9"));
  return t;
}

std::unique_ptr<platform::Sprite> ShopClips::shopMainUI() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_shopMainUI");
  figures(*s, 170);
  auto buy = s->addChild(button("btn_buy", "BUY", 150, 56));
  buy->setPosition(790, 570);
  auto recharge = s->addChild(button("btn_recharge", "RECHARGE", 150, 56));
  recharge->setPosition(620, 570);
  // Shares its place with btn_recharge. Being added later it lies on top and takes the taps while
  // both are visible, so the screen has to hide one of them.
  auto welfare = s->addChild(button("btn_welfare", "WELFARE", 150, 56));
  welfare->setPosition(620, 570);
  auto fragment = s->addChild(button("btn_Fragment", "FRAGMENTS", 150, 56));
  fragment->setPosition(450, 570);
  return s;
}

std::unique_ptr<platform::Sprite> ShopClips::welfareUI() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_welfareUI");
  figures(*s, 170);
  return s;
}

std::unique_ptr<platform::Sprite> ShopClips::shopListUI() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_shopListUI");
  figures(*s, 170);
  // Uses the same two right-hand places along the foot as the main screen's buttons, at 790 and
  // 620, so they line up when the screens change.
  s->addChild(button("btn_continueBuy", "AGAIN", 150, 56))->setPosition(790, 570);
  s->addChild(button("sbshilianchou", "TEN DRAW", 150, 56))->setPosition(620, 570);
  return s;
}

std::unique_ptr<platform::Sprite> ShopClips::shopListItem() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_shopListItem");
  drawFramedPlate(s->graphics(), 740, 120, 12, 0x1E2C40, 1, 2, 0x50607A);
  // The texts begin at 130, which leaves the left end of the row free.
  s->addChild(CardClips::text("txt_cardName", 130, 12, 400, 32, 24, 0xFFFFFF));
  s->addChild(CardClips::text("txt_atk", 130, 56, 180, 28, 20, 0xFF9966));
  s->addChild(CardClips::text("txt_hp", 320, 56, 180, 28, 20, 0x66FF99));
  s->addChild(CardClips::text("txt_race", 510, 56, 220, 28, 20, 0xC8D8F0));
  // Makes the whole row one target, so a tap on a text counts as a tap on the row.
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> ShopClips::skipButton() { return button("btn_skip", "SKIP", 120, 50); }

std::unique_ptr<platform::MovieClip> ShopClips::channelTab(const std::string& name, const std::string& label) {
  auto m = std::make_unique<platform::MovieClip>(2);
  m->setName(name);
  // Makes a fresh sprite at each call because a display object can have only one parent. It
  // borrows label by reference, which is fine as both calls happen before channelTab returns.
  auto look = [&label](uint32_t fill, uint32_t rim) {
    auto s = std::make_unique<platform::Sprite>();
    drawFramedPlate(s->graphics(), 140, 52, 10, fill, 1, 2, rim);
    s->addChild(CardClips::text("txt_label", 0, 12, 140, 28, 18, 0xFFFFFF, true))->setText(label);
    return s;
  };
  // Each frame has its own sprite with its own txt_label, so changing the caption later means
  // changing it on both. The tab starts on frame 2, not chosen.
  m->addChildOnFrames(look(0x3A6A9A, 0xFFD070), 1, 1);
  m->addChildOnFrames(look(0x1E2C40, 0x50607A), 2, 2);
  m->gotoAndStop(2);
  m->setButtonMode(true);
  m->setMouseChildren(false);
  return m;
}

std::unique_ptr<platform::Sprite> ShopClips::androidPayView() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("shop_androidPayView");
  // Fully opaque, so nothing of the screen beneath shows through.
  s->graphics().beginFill(0x10141C, 1);
  s->graphics().drawRect(0, 0, 960, 640);
  s->graphics().endFill();
  s->addChild(CardClips::text("lbl_cash", 40, 20, 200, 30, 20, 0xC8A050))->setText("YOUR DIAMONDS");
  s->addChild(CardClips::text("txt_cash", 240, 18, 200, 34, 26, 0xFFFFFF));
  auto tabs = std::make_unique<platform::Sprite>();
  tabs->setName("mc_twoView");
  tabs->setPosition(40, 100);
  // The first of each pair is the lookup name and the second only the caption; they need not
  // match, as btn_yibao reads PREPAID.
  const std::pair<const char*, const char*> channels[] = {
      {"btn_alipay", "ALIPAY"},  {"btn_yibao", "PREPAID"},    {"btn_paypal", "PAYPAL"},   {"btn_myCard", "MYCARD"},
      {"btn_google", "STORE"},   {"btn_tenpay", "TENPAY"},    {"btn_junwang", "JUNWANG"}, {"btn_mo9", "MO9"},
      {"btn_uppay", "UNIONPAY"}, {"btn_CreditCard", "CREDIT"}};
  // Sets no positions: the tabs all lie at the corner of mc_twoView until the code using the view
  // spreads out those it offers. Their order here is their child order.
  for (const auto& [name, label] : channels) tabs->addChild(channelTab(name, label));
  s->addChild(std::move(tabs));
  s->addChild(button("btn_recharge", "BUY", 150, 56))->setPosition(800, 240);
  s->addChild(button("btn_welfare", "WELFARE", 150, 56))->setPosition(800, 320);
  return s;
}

std::unique_ptr<platform::Sprite> ShopClips::myCardMainView() {
  auto s = plate("UI_myCardMainView", 520, 320);
  s->addChild(CardClips::text("lbl_title", 0, 20, 520, 32, 24, 0xFFFFFF, true))->setText("MyCard");
  s->addChild(CardClips::text("lbl_cardNum", 30, 86, 150, 30, 20, 0xC8D8F0))->setText("CARD NO.");
  s->addChild(input("txt_cardNum", 190, 82, 290));
  s->addChild(CardClips::text("lbl_passNum", 30, 146, 150, 30, 20, 0xC8D8F0))->setText("PASSWORD");
  auto pass = s->addChild(input("txt_passNum", 190, 142, 290));
  pass->setDisplayAsPassword(true);
  // Two buttons of the default width 112 at 110 and 298 leave 110 free at both ends of the 520
  // wide plate.
  s->addChild(button("btn_confirm", "OK"))->setPosition(110, 230);
  s->addChild(button("btn_cancel", "CANCEL"))->setPosition(298, 230);
  s->addChild(button("btn_close", "X", 44, 44))->setPosition(466, 10);
  return s;
}

std::unique_ptr<platform::Sprite> ShopClips::yibaoInputView() {
  auto s = plate("shop_yibaoInputView", 560, 420);
  s->addChild(CardClips::text("lbl_denomination", 30, 40, 160, 30, 20, 0xC8D8F0))->setText("AMOUNT");
  s->addChild(input("input_denomination", 200, 36, 320));
  s->addChild(CardClips::text("lbl_cardNo", 30, 100, 160, 30, 20, 0xC8D8F0))->setText("CARD NO.");
  s->addChild(input("input_cardNo", 200, 96, 320));
  s->addChild(CardClips::text("lbl_pass", 30, 160, 160, 30, 20, 0xC8D8F0))->setText("PASSWORD");
  auto pass = s->addChild(input("input_pass", 200, 156, 320));
  pass->setDisplayAsPassword(true);
  auto tips = s->addChild(CardClips::text("txt_tips", 30, 210, 500, 110, 16, 0xC8D8F0));
  // Word wrap breaks long tips at the field's 500 width, and multiline lets the text hold line
  // breaks of its own.
  tips->setMultiline(true);
  tips->setWordWrap(true);
  s->addChild(button("btn_confirm", "OK"))->setPosition(130, 340);
  s->addChild(button("btn_cancel", "CANCEL"))->setPosition(318, 340);
  s->addChild(button("btn_close", "X", 44, 44))->setPosition(506, 10);
  return s;
}

std::unique_ptr<platform::Sprite> ShopClips::minorWarningTips() {
  auto s = plate("minorWarningTips", 560, 360);
  // The three texts fill the same area, one for each use of the dialog, and all start visible. The
  // caller shows one at a time.
  for (const char* name : {"txt_birthdayInfo", "txt_moneyLimit", "txt_agreement"}) {
    auto t = s->addChild(CardClips::text(name, 30, 24, 500, 150, 20, 0xFFFFFF));
    t->setMultiline(true);
    t->setWordWrap(true);
  }
  auto birthday = std::make_unique<platform::Sprite>();
  birthday->setName("mv_birthdayInput");
  birthday->setPosition(60, 190);
  // The lower limits replace the 40 set by input(), to fit a four-digit year and two-digit month
  // and day. The fields sit inside mv_birthdayInput, so they are looked up through it and can be
  // hidden together.
  birthday->addChild(input("txt_year", 0, 0, 140, true))->setMaxChars(4);
  birthday->addChild(input("txt_month", 170, 0, 100, true))->setMaxChars(2);
  birthday->addChild(input("txt_day", 300, 0, 100, true))->setMaxChars(2);
  s->addChild(std::move(birthday));
  // Three sets of buttons share this row: send with cancel, yes with no on exactly the same
  // places, and ok alone in the middle at (560 - 112) / 2 = 224. As ok overlaps its neighbours,
  // only one set can be shown at a time.
  s->addChild(button("btn_send", "SEND"))->setPosition(130, 280);
  s->addChild(button("btn_cancel", "CANCEL"))->setPosition(318, 280);
  s->addChild(button("btn_ok", "OK"))->setPosition(224, 280);
  s->addChild(button("btn_yes", "YES"))->setPosition(130, 280);
  s->addChild(button("btn_no", "NO"))->setPosition(318, 280);
  return s;
}

}  // namespace card::res
