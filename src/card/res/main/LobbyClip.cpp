/*
 * Builds the lobby's small clips from one rounded plate with an optional caption. The constructor
 * draws the plate and caption, and the factories then add what sets each clip apart: button
 * behaviour, a countdown field, a shine or an inner button. Captions and countdowns both go
 * through addText, which centres a white line across the given width.
 */
#include "card/res/main/LobbyClip.h"

#include "platform/display/TextField.h"

namespace card::main {

namespace {
platform::TextField* addText(platform::Sprite& parent, const char* name, const std::string& text, double y,
                             double width, double size) {
  auto* t = parent.addNew<platform::TextField>();
  t->setName(name);
  t->setMouseEnabled(false);
  t->setSelectable(false);
  platform::TextFormat format("_sans", size, 0xFFFFFF);
  format.align = platform::TextFormatAlign::Center;
  // The default format applies to text set afterwards, so it must come before setText.
  t->setDefaultTextFormat(format);
  t->setPosition(0, y);
  t->setWidth(width);
  t->setHeight(size * 1.5);
  t->setText(text);
  return t;
}
}  // namespace

LobbyClip::LobbyClip(std::string clipClass, double width, double height, uint32_t colour, const std::string& label)
    : clipClass_(std::move(clipClass)) {
  // The parameter has been moved from by now, so the name is read from the member.
  setName(clipClass_);
  graphics().beginFill(colour);
  graphics().drawRoundRect(0, 0, width, height, 16);
  graphics().endFill();
  if (!label.empty()) addText(*this, "txt_label", label, 6, width, 18);
}

// The field takes the clip's width at the time of the call, so the plate must be drawn first and a
// wider child added earlier would shift the centre.
platform::TextField* LobbyClip::addTimer(const char* name) { return addText(*this, name, "", 44, width(), 16); }

std::unique_ptr<LobbyClip> LobbyClip::actionIcon(const std::string& clipClass) {
  struct Look {
    const char* clip;
    const char* label;
    uint32_t colour;
    const char* timer;
  };
  static const Look looks[] = {
      {"mc_Action_PVP", "WAR ZONE", 0x7A2A2A, "txt_gveTimer"},
      {"mc_Action_GVE", "JOURNEY", 0x2A5A7A, "txt_gveTimer"},
      {"mc_Action_DWARF_SHOP", "EXCHANGE", 0x6A5A2A, nullptr},
      {"mc_Action_FACTION_BATTLE", "FACTION WAR", 0x4A2A6A, nullptr},
      {"mc_Action_COLLECT", "COLLECTION", 0x2A6A4A, nullptr},
      {"mc_Action_TEAMSERVER_BATTLE", "CROSS-SERVER", 0x6A3A1A, "txt_teamServerBattleTimer"},
      {"mc_Action_PEAK_WAR", "PEAK WAR", 0x2A3A7A, nullptr},
  };
  for (const Look& look : looks) {
    if (clipClass != look.clip) continue;
    auto icon = std::make_unique<LobbyClip>(look.clip, 240, 90, look.colour, look.label);
    icon->setButtonMode(true);
    if (look.timer) icon->addTimer(look.timer);
    return icon;
  }
  // An unknown class still gives a clip, never null: a grey plate under the requested name,
  // without caption, countdown or button mode.
  return std::make_unique<LobbyClip>(clipClass, 240, 90, 0x404040, "");
}

std::unique_ptr<LobbyClip> LobbyClip::awardBox() {
  auto box = std::make_unique<LobbyClip>("AwardBoxMc", 90, 80, 0xC08A2A, "REWARD");
  box->setButtonMode(true);
  return box;
}

std::unique_ptr<LobbyClip> LobbyClip::awardBoxEffect() {
  auto effect = std::make_unique<LobbyClip>("AwardBoxEffect", 120, 120, 0xF0D060, "");
  effect->setMouseEnabled(false);
  effect->setMouseChildren(false);
  return effect;
}

std::unique_ptr<LobbyClip> LobbyClip::loginRewardButton() {
  auto button = std::make_unique<LobbyClip>("btn_LoginSignReward", 70, 40, 0x3A7A3A, "LOGIN");
  button->setButtonMode(true);
  auto* shine = button->addNew<platform::Sprite>();
  shine->setName("mc_shine");
  shine->graphics().lineStyle(3, 0xFFFF80);
  // The outline stands 3 outside the 70 by 40 plate on each side.
  shine->graphics().drawRoundRect(-3, -3, 76, 46, 18);
  shine->setMouseEnabled(false);
  return button;
}

std::unique_ptr<LobbyClip> LobbyClip::inviteButton() {
  auto button = std::make_unique<LobbyClip>("Btn_InviteAttension", 70, 60, 0x8A2A6A, "DUEL");
  button->setButtonMode(true);
  return button;
}

// The outer plate is no button itself; btn_gve covers its top 40, and the countdown at y 44 lies
// just below.
std::unique_ptr<LobbyClip> LobbyClip::gveButton() {
  auto clip = std::make_unique<LobbyClip>("mc_gve_mainBtn", 120, 70, 0x2A5A7A, "");
  auto* button = clip->addNew<platform::Sprite>();
  button->setName("btn_gve");
  button->setButtonMode(true);
  button->graphics().beginFill(0x3A6A8A);
  button->graphics().drawRoundRect(0, 0, 120, 40, 12);
  button->graphics().endFill();
  clip->addTimer("txt_gveTimer");
  return clip;
}

}  // namespace card::main
