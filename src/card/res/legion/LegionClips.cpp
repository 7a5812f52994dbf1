/*
 * Draws the legion screens' clips in code and hands each one to its caller as an owned tree
 * without a parent. The makers build on a few shared ones: text and input for fields, plate and
 * button for frames, twoPlates for clips with two looks. The file-local put and txt then place the
 * results in a parent. Fixed captions are set on the spot, while the other fields are left for the
 * caller to fill under their names. No clip is kept between calls, so a caller can build as many
 * rows or dialogs as it needs.
 */
#include "card/res/legion/LegionClips.h"

#include <cmath>

#include "card/res/ClipParts.h"
#include "card/res/FramedPlate.h"
#include "card/res/MarkShapes.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "platform/core/Concat.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace card::legion {

using platform::MovieClip;
using platform::Sprite;
using res::MarkShapes;

namespace {

constexpr uint32_t kGold = MarkShapes::kGold;
// The rings of the six emblem levels: bronze, silver, gold, jade, sapphire, ruby.
constexpr uint32_t kLevelColours[] = {0x9A6A3A, 0xB8BEC8, 0xD4AF37, 0x3E9A6A, 0x3E6AC0, 0xB0303A};

// The child moves into the parent, which owns it from then on. A caller that must alter it does so
// before the call or through the returned pointer, since its own unique_ptr is empty afterwards.
template <class T>
T* put(platform::DisplayObjectContainer& parent, std::unique_ptr<T> child, double x, double y) {
  child->setPosition(x, y);
  return parent.addChild(std::move(child));
}

// Returns nothing, so a caller that must change the field finds it again by name, as labelled
// does, or builds it with LegionClips::text and adds it itself.
void txt(platform::DisplayObjectContainer& parent, const std::string& name, double x, double y, double w, double h,
         double size = 18, uint32_t colour = 0xFFFFFF, bool centred = false) {
  parent.addChild(LegionClips::text(name, x, y, w, h, size, colour, centred));
}

// A label and its value field side by side.
void labelled(Sprite& s, const std::string& label, const std::string& name, double x, double y, double w = 200) {
  // The caption is named after the value field, so txt_level gets lbl_txt_level and the two never
  // clash.
  txt(s, "lbl_" + name, x, y, 110, 26, 16, 0xE8D8A8);
  // The cast is unchecked; it holds because txt has just added a TextField under this name.
  static_cast<platform::TextField*>(s.getChildByName("lbl_" + name))->setText(label);
  txt(s, name, x + 112, y, w, 26, 17);
}

// Draws a thick coloured band, a thin pale line inside it and then the pips on the band. The
// radius leaves room for the stroke: at size 96 the centre is 48 and the radius 43, so a band 7
// wide ends at 46.5, inside the square.
void ring(platform::Graphics& g, double size, uint32_t colour, int level) {
  const double c = size / 2;
  g.lineStyle(7, colour);
  g.drawCircle(c, c, c - 5);
  g.lineStyle(2, 0xFFF4C0);
  g.drawCircle(c, c, c - 10);
  // Without arguments lineStyle turns the stroke off, so the pips are plain dots without an
  // outline.
  g.lineStyle();
  // One pip per level along the bottom of the ring.
  for (int i = 0; i < level; ++i) {
    // Screen y grows downwards, so pi / 2 points to the bottom of the ring. Subtracting (level -
    // 1) / 2.0 centres the row there: level 3 gives offsets of -0.28, 0 and 0.28 radians, level 2
    // gives -0.14 and 0.14. With an integer division, even levels would sit half a step off
    // centre.
    const double a = M_PI / 2 + (i - (level - 1) / 2.0) * 0.28;
    g.beginFill(0xFFF4C0, 1);
    g.drawCircle(c + (c - 5) * std::cos(a), c + (c - 5) * std::sin(a), 4);
    g.endFill();
  }
}

// A clip of two framed plates of the size: frame 1 the first fill and rim,
// frame 2 the second (a row's or a button's two looks). It stops at 1.
std::unique_ptr<MovieClip> twoPlates(const std::string& name, double w, double h, uint32_t fill1, uint32_t rim1,
                                     uint32_t fill2, uint32_t rim2) {
  auto clip = std::make_unique<MovieClip>(2);
  clip->setName(name);
  for (int f = 1; f <= 2; ++f) {
    auto s = std::make_unique<platform::Shape>();
    res::drawFramedPlate(s->graphics(), w, h, 12, f == 1 ? fill1 : fill2, 1, 2, f == 1 ? rim1 : rim2);
    // The range f to f keeps each plate to one frame, so changing frame swaps the look instead of
    // drawing one plate over the other.
    clip->addChildOnFrames(std::move(s), f, f);
  }
  clip->gotoAndStop(1);
  return clip;
}

// A row of the member and applicant lists: its background and the frame of
// the player's head.
std::unique_ptr<Sprite> memberRow(const std::string& name) {
  auto s = std::make_unique<Sprite>();
  s->setName(name);
  // The background goes in first, so that the head frame and the texts added later by memberItem
  // and applicantItem lie over it.
  s->addChild(LegionClips::rowBackground(720, 84));
  auto head = std::make_unique<Sprite>();
  head->setName("mc_headIcon");
  head->graphics().lineStyle(2, kGold);
  head->graphics().drawRoundRect(0, 0, 70, 70, 8);
  // At y 7 the 70 high frame has equal margins of 7 in the 84 high row.
  put(*s, std::move(head), 8, 7);
  return s;
}

}  // namespace

// Fields made here ignore the pointer whatever the shared maker sets, so a caption laid over a
// button or a row does not take its taps.
std::unique_ptr<platform::TextField> LegionClips::text(const std::string& name, double x, double y, double w, double h,
                                                       double size, uint32_t colour, bool centred) {
  auto t = res::CardClips::text(name, x, y, w, h, size, colour, centred);
  t->setMouseEnabled(false);
  return t;
}

// Calls the shared maker directly, because text would close the field to the pointer.
std::unique_ptr<platform::TextField> LegionClips::input(const std::string& name, double x, double y, double w,
                                                        double h) {
  auto t = res::CardClips::text(name, x, y, w, h, 20, 0x202020);
  t->setType(platform::TextFieldType::Input);
  // The shared text maker makes labels that ignore the pointer; an input
  // must take it, or a tap never gives it the focus and typing goes nowhere.
  t->setMouseEnabled(true);
  t->setSelectable(true);
  t->setBackground(true);
  t->setBackgroundColor(0xF4ECD8);
  t->setBorder(true);
  t->setBorderColor(kGold);
  return t;
}

std::unique_ptr<MovieClip> LegionClips::button(const std::string& name, const std::string& label, double w, double h) {
  return res::DeckClips::pressButton(name, label, w, h);
}

// The sprite stays open to change: callers move it, add children or, as socialPage does, draw
// further on its graphics.
std::unique_ptr<Sprite> LegionClips::plate(const std::string& name, double w, double h, uint32_t colour) {
  return MarkShapes::screenPlate(name, w, h, colour);
}

// Shares the compendium's backdrop, so the sprite is named UI_BG and covers 960 by 640.
std::unique_ptr<Sprite> LegionClips::background() { return res::IllustratedClips::background(); }

std::unique_ptr<MovieClip> LegionClips::returnButton() { return res::ClipParts::returnButton(); }

std::unique_ptr<MovieClip> LegionClips::badgeBorder(const std::string& name) {
  auto clip = std::make_unique<MovieClip>(6);
  clip->setName(name);
  for (int level = 1; level <= 6; ++level) {
    auto s = std::make_unique<platform::Shape>();
    // Frames count from 1 but the colour table from 0, so level 6 reads entry 5, the last. The
    // frame count, the loop's bound and the table's length must change together.
    ring(s->graphics(), kBorderSize, kLevelColours[level - 1], level);
    clip->addChildOnFrames(std::move(s), level, level);
  }
  // The stop keeps the clip from running through the levels; the caller then goes to the frame it
  // wants.
  clip->gotoAndStop(1);
  // Closes the clip and its contents to the pointer, so a tap on a border laid over something else
  // reaches what lies beneath.
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  return clip;
}

// The fixed name bgMc lets the owner of a row find its background and switch the frame when the
// selection changes.
std::unique_ptr<MovieClip> LegionClips::rowBackground(double w, double h) {
  return twoPlates("bgMc", w, h, 0x263444, 0x6A7A8A, 0x4A5A2A, kGold);
}

std::unique_ptr<Sprite> LegionClips::techIcon(int type) {
  // The guard keeps the index inside the ten colours below and must move with their number. A
  // caller that cannot rule out other types has to test for null before adding the icon.
  if (type < 0 || type > 9) return nullptr;
  static const uint32_t kColours[] = {0xD4AF37, 0xB03A2E, 0x3E78C0, 0x3E9A5A, 0x8A4FC0,
                                      0xC07A2E, 0x2E9AA0, 0xA03A7A, 0x7A8A99, 0x5A7A2E};
  auto s = std::make_unique<Sprite>();
  s->setName("tech" + std::to_string(type));
  platform::Graphics& g = s->graphics();
  g.beginFill(0x1A2230, 1);
  g.drawRoundRect(0, 0, 66, 62, 10);
  g.endFill();
  g.lineStyle(2, 0xFFF4C0);
  // This fill serves either branch: the coffer closes it and opens another for the coin, while the
  // gem keeps it until the shared endFill. The gem gets 2 + type corners, so type 1 is a triangle
  // and type 9 has 11.
  g.beginFill(kColours[type], 1);
  if (type == 0) {
    // The asset fund: a coffer with a coin on its lid.
    g.drawRect(12, 24, 42, 26);
    g.endFill();
    g.beginFill(0xFFE070, 1);
    g.drawCircle(33, 20, 9);
  } else {
    // A gem whose number of facets tells the technology.
    MarkShapes::polygon(g, 33, 31, 22, 2 + type);
  }
  g.endFill();
  s->setMouseChildren(false);
  return s;
}

std::unique_ptr<Sprite> LegionClips::socialPage() {
  auto s = std::make_unique<Sprite>();
  s->setName("SocialPage");
  const char* names[] = {"friendMc", "legionMc"};
  for (int i = 0; i < 2; ++i) {
    auto b = plate(names[i], 300, 220, i == 0 ? 0x2A4A6A : 0x5A2A2A);
    b->setButtonMode(true);
    // Two heads for the friends, a banner for the legion.
    platform::Graphics& g = b->graphics();
    // Clears any stroke left over from drawing the plate on these same graphics, which would
    // otherwise outline the figures.
    g.lineStyle();
    g.beginFill(0xF2E2B0, 1);
    if (i == 0) {
      g.drawCircle(120, 80, 26);
      g.drawCircle(180, 80, 26);
      g.drawRoundRect(86, 110, 68, 50, 20);
      g.drawRoundRect(146, 110, 68, 50, 20);
    } else {
      g.drawRect(146, 40, 6, 120);
      g.endFill();
      g.beginFill(0xB0303A, 1);
      // The pennant's path is left open at its lower corner; endFill closes it along the pole.
      g.moveTo(152, 44);
      g.lineTo(220, 64);
      g.lineTo(152, 90);
    }
    g.endFill();
    b->addChild(text("txt", 0, 170, 300, 36, 24, 0xFFFFFF, true));
    // The plates start at 150 and 510, which leaves 60 between them and margins of 150 on a screen
    // 960 wide.
    put(*s, std::move(b), 150 + i * 360, 220);
  }
  return s;
}

std::unique_ptr<Sprite> LegionClips::legionFrame() {
  auto s = plate("UI_Legion", 900, 560, 0x1E2836);
  s->setPosition(30, 64);
  // The panel's own surface takes no taps, but children placed in it still can.
  s->setMouseEnabled(false);
  return s;
}

// Both looks share the gold rim and differ only in fill. Tabs are all named LegionButton, so a
// screen with several must keep their pointers rather than look them up by name.
std::unique_ptr<MovieClip> LegionClips::tabButton(const std::string& label) {
  auto clip = twoPlates("LegionButton", 150, 46, 0x2A3A4C, kGold, 0x8A6A2A, kGold);
  auto t = text("txt_label", 0, 8, 150, 30, 20, 0xFFFFFF, true);
  t->setText(label);
  clip->addChild(std::move(t));
  return clip;
}

std::unique_ptr<Sprite> LegionClips::searchBox() {
  auto s = plate("LegionSearchBox", 720, 100, 0x2A3A4C);
  // The field and the button are both centred on y 50, the middle of the plate: 30 + 40 / 2 and 25
  // + 50 / 2.
  s->addChild(input("input_search", 20, 30, 480, 40));
  put(*s, button("btn_search", "SEARCH", 160, 50), 530, 25);
  return s;
}

std::unique_ptr<Sprite> LegionClips::pageNavigation() {
  auto s = std::make_unique<Sprite>();
  s->setName("PageNavigation");
  // The three parts span 0 to 60, 66 to 176 and 182 to 242, so a wider page text would run under
  // the next button.
  put(*s, button("previrousBtn", "<", 60, 44), 0, 0);
  s->addChild(text("txt_page", 66, 8, 110, 30, 22, 0xFFFFFF, true));
  put(*s, button("nextBtn", ">", 60, 44), 182, 0);
  return s;
}

std::unique_ptr<Sprite> LegionClips::legionItem() {
  auto s = std::make_unique<Sprite>();
  s->setName("LegionItem");
  s->addChild(rowBackground(720, 100));
  // No text starts left of x 110, so whatever a caller adds at the row's left end stays uncovered.
  txt(*s, "txt_name", 110, 10, 260, 30, 22, 0xFFE8A0);
  txt(*s, "txt_level", 380, 10, 100, 30, 18);
  txt(*s, "txt_leader", 110, 42, 200, 26, 17);
  txt(*s, "txt_leaderLevel", 320, 42, 80, 26, 17);
  txt(*s, "txt_member", 480, 10, 120, 30, 18);
  txt(*s, "txt_slogan", 110, 68, 600, 26, 16, 0xC8D0D8);
  return s;
}

std::unique_ptr<Sprite> LegionClips::legionInfoItem() {
  auto s = plate("LegionInfoItem", 817, 330, 0x243040);
  // The captions Level and Contribution occur in both columns, so only the field names tell the
  // legion's values from the player's own: txt_contribution here, txt_myContribution on the right.
  labelled(*s, "Legion", "txt_legionName", 140, 20);
  labelled(*s, "Level", "txt_headLv", 140, 52);
  labelled(*s, "Members", "txt_member", 140, 84);
  labelled(*s, "Head", "txt_head", 140, 116);
  labelled(*s, "Contribution", "txt_contribution", 140, 148);
  txt(*s, "txt_slogan", 20, 190, 380, 120, 17, 0xC8D0D8);
  // txt gives no pointer back, so the field is fetched by name to let a long slogan wrap.
  static_cast<platform::TextField*>(s->getChildByName("txt_slogan"))->setMultiline(true);
  static_cast<platform::TextField*>(s->getChildByName("txt_slogan"))->setWordWrap(true);
  auto head = std::make_unique<platform::Sprite>();
  head->setName("mc_head");
  head->graphics().lineStyle(3, kGold);
  head->graphics().drawRoundRect(0, 0, 96, 96, 10);
  put(*s, std::move(head), 440, 20);
  // The width of 150 ends these values at 550 + 112 + 150 = 812, inside the 817 wide plate; the
  // default of 200 would pass its edge.
  labelled(*s, "Name", "txt_myName", 550, 20, 150);
  labelled(*s, "Duty", "txt_job", 550, 52, 150);
  labelled(*s, "Contribution", "txt_myContribution", 550, 84, 150);
  labelled(*s, "Level", "txt_myLv", 550, 116, 150);
  labelled(*s, "Honour", "txt_honor", 550, 148, 150);
  return s;
}

std::unique_ptr<MovieClip> LegionClips::jobUpgradeButton() {
  auto clip = twoPlates("UI_JobUpgradeBtn", 170, 56, 0x3A5A2A, kGold, 0x5A8A3A, kGold);
  // Unlike tabButton's, this caption is named txt and gets no wording here; the caller sets it.
  clip->addChild(text("txt", 0, 18, 170, 28, 18, 0xFFFFFF, true));
  return clip;
}

std::unique_ptr<Sprite> LegionClips::modifySlogan() {
  auto s = plate("ModifyLegionSlogan", 560, 300, 0x223040);
  // Centres the dialog on a 960 by 640 screen: (960 - 560) / 2 and (640 - 300) / 2.
  s->setPosition(200, 170);
  txt(*s, "txt_title", 0, 16, 560, 30, 22, 0xFFE8A0, true);
  s->addChild(input("txt_slogan", 30, 60, 500, 140));
  put(*s, button("btnOK", "OK", 150, 50), 90, 226);
  put(*s, button("btnCANCEL", "CANCEL", 150, 50), 320, 226);
  return s;
}

std::unique_ptr<Sprite> LegionClips::memberItem() {
  auto s = memberRow("LegionMember");
  // Texts start at x 90, clear of the head frame, which ends at 78.
  txt(*s, "txt_name", 90, 8, 200, 28, 20, 0xFFE8A0);
  txt(*s, "txt_level", 90, 44, 100, 26, 17);
  txt(*s, "txt_position", 300, 8, 130, 28, 18);
  txt(*s, "txt_time", 300, 44, 200, 26, 15, 0xC8D0D8);
  txt(*s, "txt_resource", 440, 8, 130, 28, 18);
  txt(*s, "txt_login", 520, 44, 200, 26, 15, 0xC8D0D8);
  txt(*s, "txt_rank", 560, 8, 150, 28, 18);
  return s;
}

std::unique_ptr<Sprite> LegionClips::applicantItem() {
  auto s = memberRow("ApplicantItem");
  txt(*s, "txt_name", 90, 8, 240, 28, 20, 0xFFE8A0);
  txt(*s, "txt_level", 90, 44, 120, 26, 17);
  // The ranking is txt_ranking here but txt_rank in memberItem, so code filling both kinds of row
  // cannot share that name.
  txt(*s, "txt_ranking", 360, 8, 180, 28, 18);
  txt(*s, "txt_login", 360, 44, 300, 26, 15, 0xC8D0D8);
  return s;
}

// Stacks two panels of equal size at the same place, with sloganMc over createMc. Both are visible
// as built, so the caller decides which one to show.
std::unique_ptr<Sprite> LegionClips::createLegion() {
  auto s = std::make_unique<Sprite>();
  s->setName("UI_CreateLegion");
  auto create = plate("createMc", 600, 360, 0x223040);
  txt(*create, "txt_tip", 30, 20, 540, 30, 20, 0xFFE8A0, true);
  txt(*create, "txt_tip1", 30, 60, 540, 26, 17, 0xFFFFFF, true);
  txt(*create, "txt_tip2", 30, 90, 540, 26, 17, 0xFFFFFF, true);
  create->addChild(input("txt_name", 100, 140, 400, 44));
  put(*create, button("createBtn", "CREATE", 160, 50), 110, 270);
  put(*s, std::move(create), 180, 140);
  auto slogan = plate("sloganMc", 600, 360, 0x223040);
  slogan->addChild(input("txt_slogan", 160, 40, 410, 180));
  put(*s, std::move(slogan), 180, 140);
  return s;
}

std::unique_ptr<Sprite> LegionClips::badgeUpgrade() {
  auto s = plate("BadgeUpgradeView", 700, 420, 0x223040);
  s->setPosition(130, 120);
  txt(*s, "txt_title", 0, 20, 700, 34, 24, 0xFFE8A0, true);
  // Both borders start at level 1; their separate names let the caller set each to its own level.
  put(*s, badgeBorder("curBorder"), 150, 80);
  put(*s, badgeBorder("nextBorder"), 450, 80);
  auto arrow = std::make_unique<platform::Shape>();
  // The tip lies at y 128, the middle of the 96 high rings placed at y 80.
  arrow->graphics().beginFill(kGold, 1);
  arrow->graphics().moveTo(300, 110);
  arrow->graphics().lineTo(390, 128);
  arrow->graphics().lineTo(300, 146);
  arrow->graphics().endFill();
  s->addChild(std::move(arrow));
  auto t = text("txt", 60, 200, 580, 120, 18);
  t->setMultiline(true);
  t->setWordWrap(true);
  s->addChild(std::move(t));
  put(*s, button("upBtn", "UPGRADE", 170, 54), 265, 340);
  return s;
}

std::unique_ptr<Sprite> LegionClips::badgeSelection() {
  auto s = plate("BadgeSelection", 900, 540, 0x1E2836);
  s->setPosition(30, 70);
  // Name, border and button share the centre line x 770: 660 + 220 / 2, 722 + 96 / 2 and 690 + 160
  // / 2. The wide area to their left is free for the caller.
  txt(*s, "txt_name", 660, 40, 220, 30, 22, 0xFFE8A0, true);
  put(*s, badgeBorder("border"), 722, 90);
  auto slogan = text("txt_slogan", 660, 200, 220, 160, 16, 0xC8D0D8);
  slogan->setMultiline(true);
  slogan->setWordWrap(true);
  s->addChild(std::move(slogan));
  put(*s, button("saveBtn", "SAVE", 160, 50), 690, 440);
  return s;
}

std::unique_ptr<Sprite> LegionClips::selectionItemBorder() {
  auto s = std::make_unique<Sprite>();
  s->setName("LegionSelectionItemBorder");
  // This fill can hardly be seen but gives the cell a surface to hit; with the outline alone, a
  // tap inside the border would find nothing.
  s->graphics().beginFill(0x000000, 0.01);
  s->graphics().drawRect(0, 0, kCellBorder, kCellBorder - 4);
  s->graphics().endFill();
  s->graphics().lineStyle(2, kGold);
  s->graphics().drawRoundRect(0, 0, kCellBorder, kCellBorder - 4, 8);
  return s;
}

std::unique_ptr<Sprite> LegionClips::legionTech() {
  auto s = plate("LegionTech", 817, 440, 0x243040);
  txt(*s, "txt_name", 120, 14, 250, 30, 22, 0xFFE8A0);
  // A value width of 100 ends this column at 332, before the next one starts at 420.
  labelled(*s, "Level", "txt_level", 120, 48, 100);
  labelled(*s, "Members", "txt_member", 120, 76, 100);
  labelled(*s, "Head", "txt_leader", 420, 14, 150);
  labelled(*s, "Assets", "txt_asset", 420, 48, 150);
  labelled(*s, "Contribution", "txt_contribution", 420, 76, 150);
  auto intro = text("txt_intro", 560, 230, 240, 120, 16, 0xC8D0D8);
  intro->setMultiline(true);
  intro->setWordWrap(true);
  s->addChild(std::move(intro));
  // Grouping the two rows lets a caller hide or move them together. Their positions count from the
  // group's corner, so they land at y 350 and 378 on the plate.
  auto sub = std::make_unique<Sprite>();
  sub->setName("subMc");
  labelled(*sub, "Level", "txt_techLevel", 0, 0, 100);
  labelled(*sub, "Progress", "txt_progress", 0, 28, 100);
  put(*s, std::move(sub), 560, 350);
  return s;
}

std::unique_ptr<Sprite> LegionClips::contributeCoin() {
  auto s = plate("ContributeCoin", 760, 400, 0x223040);
  s->setPosition(100, 120);
  for (int k = 1; k <= 3; ++k) {
    // Each panel repeats the names txt_tip0 to txt_tip2, so a tip is looked up through its own
    // panel, c1Mc to c3Mc. The buttons are children of the dialog, not of the panels.
    auto panel = plate(platform::concat("c", std::to_string(k), "Mc"), 220, 250, 0x2E4052);
    for (int i = 0; i < 3; ++i)
      panel->addChild(text("txt_tip" + std::to_string(i), 10, 20 + i * 60, 200, 50, 17, 0xFFFFFF, true));
    // Panels stand 245 apart, at x 20, 265 and 510. The button below is 35 further right, which
    // centres its 150 under the panel's 220.
    put(*s, std::move(panel), 20 + (k - 1) * 245, 40);
    put(*s, button("btn" + std::to_string(k), "DONATE", 150, 46), 55 + (k - 1) * 245, 305);
  }
  // Added last so that it lies over the third panel, whose top right corner it overlaps.
  put(*s, button("closeBtn", "X", 44, 40), 708, 6);
  return s;
}

std::unique_ptr<Sprite> LegionClips::techDialog() {
  auto s = plate("LegionTechDialog", 520, 280, 0x223040);
  s->setPosition(220, 180);
  auto num = input("txt_num", 110, 60, 300, 44);
  // Limits typing to digits, yet the player can still empty the field, so code that reads a number
  // from it must allow for blank text.
  num->setRestrict("0-9");
  num->setText("0");
  s->addChild(std::move(num));
  put(*s, button("addBtn", "+10000", 140, 46), 110, 120);
  put(*s, button("maxBtn", "MAX", 140, 46), 270, 120);
  put(*s, button("btnOK", "OK", 150, 50), 80, 200);
  put(*s, button("btnCANCEL", "CANCEL", 150, 50), 290, 200);
  return s;
}

std::unique_ptr<Sprite> LegionClips::legionShop() {
  auto s = std::make_unique<Sprite>();
  s->setName("LegionShop");
  txt(*s, "txt_refreshTitle", 80, 90, 200, 28, 18, 0xE8D8A8);
  txt(*s, "txt_time", 280, 90, 120, 28, 20);
  auto lbl = text("lbl_next", 80, 126, 200, 28, 18, 0xE8D8A8);
  lbl->setText("Exchange again in");
  s->addChild(std::move(lbl));
  txt(*s, "txt_nextTime", 280, 126, 120, 28, 20);
  put(*s, button("cdBtn", "CLEAR", 130, 44), 410, 118);
  auto hl = text("lbl_honor", 580, 90, 100, 28, 18, 0xE8D8A8);
  hl->setText("Honour");
  s->addChild(std::move(hl));
  txt(*s, "txt_honor", 680, 90, 150, 28, 20, 0xFFE070);
  // The level text is a child of this small plate, so it is reached through lvMc and moves with
  // it.
  auto lv = plate("lvMc", 110, 40, 0x5A3A1A);
  lv->addChild(text("txt_shopLv", 0, 6, 110, 28, 20, 0xFFFFFF, true));
  put(*s, std::move(lv), 580, 124);
  return s;
}

std::unique_ptr<Sprite> LegionClips::shopCardDefault() {
  auto s = plate("LegionShopCardDefault", 120, 160, 0x2A3442);
  // Taps on the empty card pass through to what lies under it.
  s->setMouseEnabled(false);
  return s;
}

}  // namespace card::legion
