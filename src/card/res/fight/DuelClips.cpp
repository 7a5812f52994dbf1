/*
 * Builds three clips in code for duel invitations: a waiting box with a progress bar, a list panel
 * and one row of that list. Each builder draws a framed plate, adds named children and hands the
 * finished tree to the caller, who owns it. Captions are looked up while a clip is being built, so
 * the language texts have to be loaded by then. Nothing here handles taps or keeps state; a caller
 * reaches the parts by child name and moves the bar through drawLoading.
 */
#include "card/res/fight/DuelClips.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/res/FramedPlate.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

// Adds a text field that takes no mouse input and returns a plain pointer to it; the parent owns
// the field, so the pointer is good only while the parent keeps it.
platform::TextField* addText(platform::Sprite& into, const char* name, double x, double y, double w, double h,
                             double size, uint32_t colour, bool centred) {
  auto field = std::make_unique<platform::TextField>();
  field->setName(name);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  platform::TextFormat format("_sans", size, colour);
  if (centred) format.align = platform::TextFormatAlign::Center;
  field->setDefaultTextFormat(format);
  field->setWidth(w);
  field->setHeight(h);
  field->setPosition(x, y);
  return into.addChild(std::move(field));
}

// A rounded button with its label; the label lets taps through.
void addButton(platform::Sprite& into, const char* name, const std::string& label, double x, double y, double w,
               double h, uint32_t fill) {
  auto button = std::make_unique<platform::Sprite>();
  button->setName(name);
  button->setButtonMode(true);
  drawFramedPlate(button->graphics(), w, h, 14, fill, 1.0, 2, 0xE8D9A8);
  // The 28 high label is centred on the button's height: for h 46 it starts at 9 and ends at 37.
  auto* text = addText(*button, "txt_label", 0, h / 2 - 14, w, 28, 18, 0xFFFFFF, true);
  text->setText(label);
  button->setPosition(x, y);
  into.addChild(std::move(button));
}

}  // namespace

std::unique_ptr<platform::Sprite> DuelClips::inviteWaiting() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_InviteWaiting");
  drawFramedPlate(clip->graphics(), kWaitingWidth, kWaitingHeight, 22, 0x1E2A3A, 1, 3, 0xC8A050);
  // Left empty here; the caller fills in the message.
  addText(*clip, "txt_info", 20, 26, kWaitingWidth - 40, 34, 22, 0xFFFFFF, true);
  // The groove the bar fills, then the bar itself.
  auto groove = std::make_unique<platform::Sprite>();
  groove->setName("mc_loadingGroove");
  groove->graphics().beginFill(0x0C121A, 1);
  groove->graphics().drawRoundRect(0, 0, kLoadingWidth, 18, 9);
  groove->graphics().endFill();
  const double barX = (kWaitingWidth - kLoadingWidth) / 2;
  groove->setPosition(barX, 80);
  clip->addChild(std::move(groove));
  auto bar = std::make_unique<platform::Sprite>();
  bar->setName("mc_loading");
  bar->setPosition(barX, 80);
  // Starts empty, so only the groove shows until the caller passes a width.
  drawLoading(*bar, 0);
  clip->addChild(std::move(bar));
  addButton(*clip, "btn_cancel", config::LanConfig::get("dialog_btnCANCEL"), kWaitingWidth / 2 - 70, 122, 140, 46, 0x7A2E2E);
  return clip;
}

// Redraws the bar from scratch at a width in units, not a fraction; values outside 0 to
// kLoadingWidth are clamped.
void DuelClips::drawLoading(platform::Sprite& bar, double width) {
  width = std::clamp(width, 0.0, kLoadingWidth);
  bar.graphics().clear();
  if (width <= 0) return;
  bar.graphics().beginFill(0x4FB34F, 1);
  // The corner value shrinks with a narrow bar: width 10 gives 5, and from 18 up it stays 9.
  bar.graphics().drawRoundRect(0, 0, width, 18, std::min(9.0, width / 2));
  bar.graphics().endFill();
}

std::unique_ptr<platform::Sprite> DuelClips::inviteList() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("InviteList");
  drawFramedPlate(clip->graphics(), kListWidth, kListHeight, 24, 0x1E2A3A, 1, 3, 0xC8A050);
  addText(*clip, "txt_title", 20, 14, kListWidth - 40, 34, 24, 0xF2D27A, true)->setText(config::LanConfig::get("mf_inviteListTitle"));
  // The button overlaps the right end of the title's field, which ignores the mouse and so cannot
  // block it.
  addButton(*clip, "btn_close", "X", kListWidth - 58, 10, 46, 40, 0x7A2E2E);
  return clip;
}

std::unique_ptr<platform::Sprite> DuelClips::inviteRow() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_ManualFightInviteInfo");
  drawFramedPlate(clip->graphics(), kRowWidth, kRowHeight, 16, 0x2C3D52, 1.0, 2, 0x8A7440);
  auto frame = std::make_unique<platform::Sprite>();
  frame->setName("mc_headIcon");
  frame->setMouseEnabled(false);
  // Only an outline is drawn, with no fill, so the middle of the frame stays open.
  frame->graphics().lineStyle(3, 0xC8A050);
  frame->graphics().drawRoundRect(0, 0, kHeadSize, kHeadSize, 10);
  frame->setPosition(10, (kRowHeight - kHeadSize) / 2);
  clip->addChild(std::move(frame));
  addText(*clip, "txt_name", 100, kRowHeight / 2 - 16, 250, 32, 20, 0xFFFFFF, false);
  addButton(*clip, "btn_yes", config::LanConfig::get("mf_inviteAccept"), 360, (kRowHeight - 44) / 2, 84, 44, 0x2E7A3A);
  // Starts 10 units right of the accept button, which ends at 360 + 84 = 444.
  addButton(*clip, "btn_no", config::LanConfig::get("mf_inviteRefuse"), 454, (kRowHeight - 44) / 2, 84, 44, 0x7A2E2E);
  return clip;
}

}  // namespace card::res
