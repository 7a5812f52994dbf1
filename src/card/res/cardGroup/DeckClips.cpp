/*
 * Builds the deck screens' display pieces from vector drawing and text fields. The builders return
 * a unique_ptr, so the caller owns a piece until it is added to a parent, and the parts inside are
 * reached by child name, which makes those names part of the contract. cardMainWindow assembles
 * the largest piece from slot, expBar and the local helpers. Two functions act on pieces already
 * built: fillBar shifts the mask that expBar made, and pressable switches between the two frames
 * that pressButton draws.
 */
#include "card/res/cardGroup/DeckClips.h"

#include "platform/events/MouseEvent.h"

#include <algorithm>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace card::res {

namespace {

// Shared by expBar and fillBar: the mask has to travel exactly the width that was drawn, so both
// must use the same constant.
constexpr double kBarWidth = 180;
constexpr double kBarHeight = 23;

// The label box is 28 high and centred by h / 2 - 14, so a 50-high button puts it at y 11. With
// mouse children off, a tap on the label arrives as a tap on the button itself.
std::unique_ptr<platform::Sprite> plateButton(const std::string& name, const std::string& label, double w, double h,
                                              uint32_t fill) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  drawFramedPlate(s->graphics(), w, h, 12, fill, 1, 2, 0xC8A050);
  s->addChild(CardClips::text("txt_label", 0, h / 2 - 14, w, 28, 20, 0xFFFFFF, true))->setText(label);
  s->setButtonMode(true);
  s->setMouseChildren(false);
  return s;
}

// The parent owns the field; the returned pointer is only for further setup and lives as long as
// the parent keeps the child. The box is 10 higher than the font size, so size 20 gets a height of
// 30.
platform::TextField* addText(platform::Sprite& parent, const std::string& name, double x, double y, double w,
                             double size = 20, uint32_t color = 0xFFFFFF) {
  return parent.addChild(CardClips::text(name, x, y, w, size + 10, size, color));
}

}  // namespace

// The translucent fill gives an empty holder a visible area of its own. Its origin is the top left
// corner, so content added at 0, 0 lines up with the frame.
std::unique_ptr<platform::Sprite> DeckClips::slot(const std::string& name, double width, double height) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x000000, 0.35);
  s->graphics().drawRect(0, 0, width, height);
  s->graphics().endFill();
  return s;
}

// Three layers of the same size: a dark back, the blue fill, and a mask that limits what is seen
// of the fill. The mask starts at x 0 and covers the whole fill, so a new bar looks full until
// fillBar is called.
std::unique_ptr<platform::Sprite> DeckClips::expBar() {
  auto bar = std::make_unique<platform::Sprite>();
  bar->setName("bar_exp");
  auto* back = bar->addNew<platform::Sprite>();
  back->graphics().beginFill(0x202020, 1);
  back->graphics().drawRect(0, 0, kBarWidth, kBarHeight);
  back->graphics().endFill();
  auto* fill = bar->addNew<platform::Sprite>();
  fill->setName("mc_fill");
  fill->graphics().beginFill(0x3FA0FF, 1);
  fill->graphics().drawRect(0, 0, kBarWidth, kBarHeight);
  fill->graphics().endFill();
  auto* mask = bar->addNew<platform::Sprite>();
  mask->setName("mc_expMask");
  mask->graphics().beginFill(0xFFFFFF, 1);
  mask->graphics().drawRect(0, 0, kBarWidth, kBarHeight);
  mask->graphics().endFill();
  fill->setMask(mask);
  return bar;
}

// Slides the mask left by the part that is missing. A fraction of 0.25 gives x = -(0.75 * 180) =
// -135, so the mask spans -135 to 45 and 45 units of the fill show. Values outside 0 to 1 are
// clamped, and a null bar, one that is not a Sprite or one without the mask is left alone.
void DeckClips::fillBar(platform::DisplayObject* bar, double fraction) {
  auto* sprite = dynamic_cast<platform::Sprite*>(bar);
  if (!sprite) return;
  if (auto* mask = sprite->getChildByName("mc_expMask")) mask->setX(-(1 - std::clamp(fraction, 0.0, 1.0)) * kBarWidth);
}

std::unique_ptr<platform::Sprite> DeckClips::cardMainWindow() {
  auto w = std::make_unique<platform::Sprite>();
  w->setName("mc_CardMainWindowUI");
  w->graphics().beginFill(0x141A26, 1);
  w->graphics().drawRect(0, 0, 960, 640);
  w->graphics().endFill();
  // The player's card on the left.
  auto* panel = w->addNew<platform::Sprite>();
  drawFramedPlate(panel->graphics(), 250, 560, 14, 0x22304A, 1, 2, 0xC8A050);
  panel->setPosition(10, 70);
  // The panel is only a backdrop, so it takes no mouse events itself. The photo, texts and bar
  // over it are children of the window, not of the panel, and use window coordinates.
  panel->setMouseEnabled(false);
  auto photo = slot("playerPhoto", 110, 110);
  // The position is set before the move, because the unique_ptr is empty once addChild has taken
  // it. The same order holds for the pieces below.
  photo->setPosition(80, 90);
  w->addChild(std::move(photo));
  addText(*w, "playerName_txt", 20, 210, 230, 22);
  addText(*w, "txt_level", 20, 245, 230);
  addText(*w, "hp_txt", 20, 280, 230);
  addText(*w, "leader_txt", 20, 315, 230);
  auto bar = expBar();
  bar->setPosition(45, 360);
  w->addChild(std::move(bar));
  addText(*w, "txt_userExp", 45, 388, 200, 18);
  addText(*w, "txt_serverName", 20, 590, 230, 18);
  addText(*w, "txt_cardGroupNo", 290, 14, 200, 24, 0xFFCC33);
  addText(*w, "hpAddition_txt", 520, 14, 180, 22);
  addText(*w, "atkAddition_txt", 720, 14, 180, 22);
  // Ten card slots in two rows of five, four rune slots below them.
  for (int i = 0; i < kCardSlots; ++i) {
    auto s = slot("card" + std::to_string(i), 110, 170);
    // The remainder picks the column and the quotient the row: card7 lands at x 280 + 2 * 134 =
    // 548 and y 60 + 184 = 244. The second row ends at 414, just above the rune slots at 430.
    s->setPosition(280 + (i % 5) * 134, 60 + (i / 5) * 184);
    w->addChild(std::move(s));
  }
  for (int i = 0; i < kRuneSlots; ++i) {
    auto s = slot("magicFigure" + std::to_string(i), 100, 100);
    // The four slots end at x 740, which leaves the column from 790 free for the three buttons.
    s->setPosition(280 + i * 120, 430);
    w->addChild(std::move(s));
  }
  auto deployCard = plateButton("btn_deployCard", "Cards", 150, 50, 0x2A6040);
  deployCard->setPosition(790, 440);
  w->addChild(std::move(deployCard));
  auto deployRune = plateButton("btn_deployRune", "Runes", 150, 50, 0x2A4060);
  deployRune->setPosition(790, 500);
  w->addChild(std::move(deployRune));
  auto change = plateButton("btn_changeGroup", "Decks", 150, 50, 0x604A2A);
  change->setPosition(790, 560);
  w->addChild(std::move(change));
  auto ret = plateButton("btn_return", "RETURN", 112, 50, 0x2A4060);
  ret->setPosition(12, 8);
  w->addChild(std::move(ret));
  // An empty sprite: it draws nothing, but a lookup of the name finds a child.
  auto peak = std::make_unique<platform::Sprite>();
  peak->setName("mc_dianfeng");
  w->addChild(std::move(peak));
  return w;
}

std::unique_ptr<platform::MovieClip> DeckClips::slotUnlockAnim() {
  constexpr int kFrames = 12;
  auto clip = std::make_unique<platform::MovieClip>(kFrames);
  clip->setName("mc_slotUnlockAnim");
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  for (int f = 1; f <= kFrames; ++f) {
    auto ring = std::make_unique<platform::Shape>();
    // The ring fades as it grows: alpha is 12/13 on frame 1 and 1/13 on frame 12, so it is still
    // faintly there at the end. Moving the origin by -2f while the side grows by 4f keeps it
    // centred on a 110 by 110 area.
    ring->graphics().lineStyle(4, 0xFFE080, 1.0 - f / double(kFrames + 1));
    ring->graphics().drawRect(-f * 2, -f * 2, 110 + f * 4, 110 + f * 4);
    clip->addChildOnFrames(std::move(ring), f, f);
  }
  platform::MovieClip* raw = clip.get();
  // The script belongs to the clip it points at, so the raw pointer lives long enough. The event
  // is a local, valid only during the dispatch, and the script does not stop the clip.
  clip->addFrameScript(kFrames, [raw] {
    platform::Event done(platform::Event::COMPLETE);
    raw->dispatchEvent(done);
  });
  return clip;
}

std::unique_ptr<platform::MovieClip> DeckClips::roundButtonEffect() {
  constexpr int kFrames = 20;
  auto clip = std::make_unique<platform::MovieClip>(kFrames);
  clip->setName("anim_roundButtonEffect");
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  for (int f = 1; f <= kFrames; ++f) {
    auto ring = std::make_unique<platform::Shape>();
    // Grows by 1.5 a frame up to 15 on frame 10, then shrinks to 0 on frame 20. Frame 1 follows
    // with 1.5, so a repeat shows no jump. The base of 150 by 50 matches the default size of
    // pressButton.
    const double grow = (f <= kFrames / 2 ? f : kFrames - f) * 1.5;
    ring->graphics().lineStyle(3, 0xFFCC33, 1);
    ring->graphics().drawRoundRect(-grow, -grow, 150 + grow * 2, 50 + grow * 2, 14);
    clip->addChildOnFrames(std::move(ring), f, f);
  }
  return clip;
}

std::unique_ptr<platform::MovieClip> DeckClips::pressButton(const std::string& name, const std::string& label,
                                                            double width, double height) {
  auto clip = std::make_unique<platform::MovieClip>(2);
  clip->setName(name);
  platform::MovieClip* raw = clip.get();
  // The plate is the clip's own drawing, so that the label stays above it
  // on both frames.
  auto draw = [raw, width, height](int frame) {
    // Without the clear, each frame change would add another plate to the drawing.
    raw->graphics().clear();
    if (frame == 2)
      drawFramedPlate(raw->graphics(), width, height, 12, 0x4A70A0, 1, 2, 0xFFE080);
    else
      drawFramedPlate(raw->graphics(), width, height, 12, 0x2A4060, 1, 2, 0xC8A050);
  };
  clip->setFrameHandler(draw);
  // Draws the first plate directly, so that the look does not depend on the handler being called
  // for the starting frame.
  draw(1);
  auto* text = clip->addChild(CardClips::text("txt_label", 0, height / 2 - 14, width, 28, 20, 0xFFFFFF, true));
  text->setText(label);
  text->setMouseEnabled(false);
  clip->gotoAndStop(1);
  clip->setButtonMode(true);
  return clip;
}

// Returns its argument, null included, so the call can be wrapped around a lookup. Each call adds
// a further set of listeners, so once per button is enough. The listeners hold the raw pointer but
// are registered on that same button.
platform::MovieClip* DeckClips::pressable(platform::MovieClip* b) {
  if (!b) return b;
  b->addEventListener(platform::MouseEvent::MOUSE_DOWN, [b](platform::Event&) { b->gotoAndStop(2); });
  // MOUSE_OUT is needed as well: a finger that slides off before lifting may give the button no
  // MOUSE_UP, and it would stay on frame 2.
  for (const char* up : {platform::MouseEvent::MOUSE_UP, platform::MouseEvent::MOUSE_OUT})
    b->addEventListener(up, [b](platform::Event&) { b->gotoAndStop(1); });
  return b;
}

std::unique_ptr<platform::Sprite> DeckClips::showDetail(const std::string& label) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_showDetialUI");
  drawFramedPlate(s->graphics(), 120, 44, 10, 0x604A2A, 1, 2, 0xC8A050);
  s->addChild(CardClips::text("txt_showDetial", 0, 8, 120, 28, 20, 0xFFFFFF, true))->setText(label);
  s->setButtonMode(true);
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> DeckClips::cardMaxTips() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_cardMaxTips");
  drawFramedPlate(s->graphics(), 110, 40, 10, 0x000000, 1, 2, 0xC8A050);
  // The counter starts without text; whoever shows it fills in txt_maxInDeck.
  s->addChild(CardClips::text("txt_maxInDeck", 0, 6, 110, 28, 20, 0xFFFFFF, true));
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<platform::Sprite> DeckClips::changeDeckInput(const std::string& title, const std::string& confirm,
                                                             const std::string& cancel) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("cardEdit_chanegDeckInput");
  // A dim layer over the editor: taps stop here while the form is up.
  s->graphics().beginFill(0x000000, 0.55);
  s->graphics().drawRect(0, 0, 960, 640);
  s->graphics().endFill();
  auto panel = std::make_unique<platform::Sprite>();
  panel->setName("mc_deckNamePanel");
  panel->setPosition(260, 200);
  drawFramedPlate(panel->graphics(), 440, 230, 20, 0x2A2016, 1, 3, 0xC8A050);
  // The panel goes in first so that the fields and buttons lie over it. They are children of the
  // form rather than of the panel, so their positions count from the form's corner: the title at x
  // 290 is 30 inside the panel's edge at 260.
  s->addChild(std::move(panel));
  addText(*s, "txt_title", 290, 220, 380, 24, 0xF8E8B0)->setText(title);
  auto input = CardClips::text("txt_deckName", 290, 275, 380, 40, 24, 0x1A1A1A);
  // Turns the plain text field into one that can be tapped and typed in; the light background goes
  // with its dark text.
  input->setType(platform::TextFieldType::Input);
  input->setMouseEnabled(true);
  input->setSelectable(true);
  input->setBackground(true);
  input->setBackgroundColor(0xF4F1E8);
  input->setMaxChars(kDeckNameMaxChars);
  s->addChild(std::move(input));
  s->addChild(plateButton("btn_confirm", confirm, 150, 50, 0x2E7D32))->setPosition(300, 350);
  s->addChild(plateButton("btn_cancel", cancel, 150, 50, 0x555555))->setPosition(510, 350);
  return s;
}

}  // namespace card::res
