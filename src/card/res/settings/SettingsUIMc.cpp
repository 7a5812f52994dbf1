/*
 * Builds the settings screen and its forms as display trees, drawing plates and frames in code and
 * placing named children at fixed coordinates on a 960 by 640 stage. Each constructor does all the
 * work, so a clip is complete as soon as it exists; listeners and the real values are left to the
 * code that looks the children up by name. Two-frame clips carry state in their frame number, and
 * a frame handler repaints them when the frame changes. The child names are therefore the
 * contract: renaming one cuts it off from its lookup.
 */
#include "card/res/settings/SettingsUIMc.h"

#include "card/res/FramedPlate.h"
#include "card/res/menu/PlainControls.h"
#include "platform/display/TextField.h"

namespace card::settings {

namespace {
constexpr double kSwitchW = 110;
constexpr double kSwitchH = 52;

// Clears first because the handler calls this again on the same graphics; without that each change
// of frame would add another plate over the last.
void drawSwitch(platform::Graphics& g, bool lit) {
  g.clear();
  g.beginFill(lit ? 0xC8A050 : 0x3A3026);
  g.drawRoundRect(0, 0, kSwitchW, kSwitchH, 14);
  g.endFill();
}

// A plate of a form that lies over the screen, with its own title line.
void formPlate(platform::Sprite& form, double x, double y, double w, double h) {
  // The half-black sheet is drawn from the form's own origin, so it covers the screen only while
  // the form stands at 0, 0. The plate is a child added before the fields, which keeps it beneath
  // them, and the fields are placed in the form's coordinates, not the plate's.
  form.graphics().beginFill(0x000000, 0.5);
  form.graphics().drawRect(0, 0, 960, 640);
  form.graphics().endFill();
  auto* plate = form.addNew<platform::Sprite>();
  plate->setName("mc_plate");
  plate->setPosition(x, y);
  res::drawFramedPlate(plate->graphics(), w, h, 20, 0x2A2218, 1, 3, 0xC8A050);
}
}  // namespace

SwitchMc::SwitchMc(const std::string& name, const std::string& label) : platform::MovieClip(2) {
  setName(name);
  setButtonMode(true);
  // Centres the 30 high label roughly in the plate: 52 / 2 - 14 puts its top at 12.
  auto* t = res::plainText(*this, "txt_label", 0, kSwitchH / 2 - 14, kSwitchW, 30);
  platform::TextFormat f("_sans", 20, 0xFFFFFF);
  f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  t->setText(label);
  // Keeps the look and state_ in step with the frame, so code outside switches a button by its
  // frame alone. Capturing this is sound because the handler belongs to the clip itself.
  setFrameHandler([this](int frame) {
    drawSwitch(graphics(), frame == 1);
    state_ = frame == 1 ? "lit" : "dim";
  });
  // Starts dim. The direct draw after it gives the plate its dim look without relying on the
  // handler, and agrees with the initial value of state_.
  gotoAndStop(2);
  drawSwitch(graphics(), false);
}

SettingsUIMc::SettingsUIMc() {
  setName("mc_SettingsUI");
  res::plainText(*this, "txt_title", 60, 24, 500, 44, false, 32)->setText("SETTINGS");

  auto* head = addNew<platform::Sprite>();
  head->setName("mc_headIcon");
  head->setPosition(90, 110);
  head->setMouseEnabled(false);
  head->graphics().lineStyle(3, 0xC8A050);
  head->graphics().drawRect(0, 0, kHeadSize, kHeadSize);
  res::plainButton(*this, "btn_editHeadIcon", "CHANGE AVATAR", 60, 260);
  res::plainButton(*this, "btn_nick", "CHANGE NAME", 60, 340);

  struct Row {
    const char* label;
    const char* on;
    const char* off;
  };
  // Each setting has two separate buttons, one for on and one for off, and both start dim. The
  // code that uses the screen has to light one and dim the other.
  const Row rows[] = {{"Music", "mc_musicOpen", "mc_musicClose"},
                      {"Sound effects", "mc_audioOpen", "mc_audioClose"},
                      {"Auto battle", "mc_autoFightOpen", "mc_autoFightClose"}};
  double y = 120;
  // Rows stand 90 apart, at y 120, 210 and 300. A 110 wide switch at 610 ends at 720, 20 short of
  // its partner at 740. The caption's name is built from the on button's, as in txt_mc_musicOpen.
  for (const Row& r : rows) {
    res::plainText(*this, std::string("txt_") + r.on, 360, y + 10, 230, 34, false, 24)->setText(r.label);
    addChild(std::make_unique<SwitchMc>(r.on, "ON"))->setPosition(610, y);
    addChild(std::make_unique<SwitchMc>(r.off, "OFF"))->setPosition(740, y);
    y += 90;
  }

  auto fb = std::make_unique<platform::MovieClip>(2);
  fb->setName("btn_facebookConnect");
  fb->setButtonMode(true);
  fb->setPosition(360, 420);
  platform::MovieClip* fbClip = fb.get();
  auto* label = res::plainText(*fb, "txt_label", 0, 16, 490, 30);
  platform::TextFormat f("_sans", 20, 0xFFFFFF);
  f.align = platform::TextFormatAlign::Center;
  label->setDefaultTextFormat(f);
  // The raw pointers outlive the move into the parent below, since moving the unique_ptr hands
  // over ownership and leaves the clip where it is in memory. The label gets its text only here,
  // so it stays empty until a frame change runs the handler.
  fb->setFrameHandler([fbClip, label](int frame) {
    platform::Graphics& g = fbClip->graphics();
    g.clear();
    g.beginFill(frame == 1 ? 0x3B5998 : 0x5A4630);
    g.drawRoundRect(0, 0, 490, 60, 14);
    g.endFill();
    label->setText(frame == 1 ? "BIND FACEBOOK" : "UNBIND FACEBOOK");
  });
  // Passing through frame 2 makes the step to frame 1 a real change, so the handler paints the
  // plate and writes the label for the unbound state.
  fb->gotoAndStop(2);
  fb->gotoAndStop(1);
  addChild(std::move(fb));

  res::plainButton(*this, "btn_Return", "BACK", 800, 20, 130, 50);
}

HeadIconSelectMc::HeadIconSelectMc() {
  setName("mc_HeadIconSelect");
  // Places itself, unlike the other clips here: 600 by 560 from 320, 60 ends at 920, 620, inside
  // the screen. Children added to it count from that corner.
  setPosition(320, 60);
  res::drawFramedPlate(graphics(), kWidth, kHeight, 20, 0x2A2218, 1, 3, 0xC8A050);
}

LockedHeadIconMc::LockedHeadIconMc() {
  setName("mc_LockedHeadIcon");
  // Lies over an avatar slot, so it takes no mouse and leaves the tap to what is beneath.
  setMouseEnabled(false);
  graphics().lineStyle(4, 0xC8A050);
  graphics().drawRoundRect(0, 0, kSize, kSize, 10);
}

ChangeNickMc::ChangeNickMc() {
  setName("ChangeNickMc");
  // The plate spans x 230 to 730, so fields 440 wide from 260 leave 30 on both sides, and the two
  // 170 wide buttons leave 60.
  formPlate(*this, 230, 150, 500, 340);
  res::plainText(*this, "txt_oldnickTitle", 260, 170, 440, 30)->setText("Current name");
  res::plainText(*this, "txt_oldnick", 260, 200, 440, 34, false, 24);
  res::plainText(*this, "txt_nick", 260, 250, 440, 40, true, 22);
  res::plainText(*this, "txt_tip", 260, 300, 440, 90);
  res::plainButton(*this, "btn_ok", "OK", 290, 410, 170, 56);
  res::plainButton(*this, "btn_cancel", "CANCEL", 500, 410, 170, 56);
}

FacebookConnectMc::FacebookConnectMc() {
  setName("mc_facebookConnectView");
  formPlate(*this, 200, 130, 560, 380);
  res::plainText(*this, "txt_userName", 230, 150, 500, 34, false, 24);
  res::plainText(*this, "txt_tips", 230, 195, 500, 130);
  auto* pass = res::plainText(*this, "input_pass", 230, 340, 500, 40, true, 22);
  // Masks what is typed on screen; the field's text still holds the plain characters.
  pass->setDisplayAsPassword(true);
  res::plainButton(*this, "btn_confirm", "OK", 270, 420, 170, 56);
  res::plainButton(*this, "btn_cancel", "RETURN", 520, 420, 170, 56);
}

}  // namespace card::settings
