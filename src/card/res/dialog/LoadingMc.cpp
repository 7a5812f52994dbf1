#include "card/res/dialog/LoadingMc.h"

#include <cmath>
#include <string>

#include "card/res/dialog/DialogParts.h"
#include "platform/display/TextField.h"

namespace card::dialog {

namespace {

constexpr double kCentreX = 480;
constexpr double kCentreY = 300;
constexpr double kRing = 36;
constexpr double kDigitWidth = 22;
// Round the ring and the figures below it (down to 34 under the ring).
constexpr double kPlateMargin = 18;
constexpr double kPlateWidth = 2 * kRing + 2 * kPlateMargin + 10;
constexpr double kPlateHeight = 2 * kRing + 16 + 34 + 2 * kPlateMargin;

// A ten-frame clip showing one digit: digit d on frame d + 1.
std::unique_ptr<platform::MovieClip> digitClip(const std::string& name) {
  auto clip = std::make_unique<platform::MovieClip>(10);
  clip->setName(name);
  auto field = std::make_unique<platform::TextField>();
  field->setName("txt_digit");
  field->setMouseEnabled(false);
  field->setSelectable(false);
  platform::TextFormat format("_sans", 26, 0xFFFFFF);
  format.bold = true;
  format.align = platform::TextFormatAlign::Center;
  field->setDefaultTextFormat(format);
  field->setWidth(kDigitWidth);
  field->setHeight(34);
  platform::TextField* digit = clip->addChild(std::move(field));
  digit->setText("0");
  clip->setFrameHandler([digit](int frame) { digit->setText(std::to_string(frame - 1)); });
  clip->gotoAndStop(1);
  return clip;
}

}  // namespace

LoadingMc::LoadingMc() : platform::MovieClip(kFrames) {
  setName("LoadingMc");
  graphics().beginFill(0x000000, 0.35);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  // The ring and the figures stand on a plate: the screen only dims around
  // them, and reads through nothing they show.
  auto* plate = addNew<platform::Shape>();
  plate->setName("mc_plate");
  DialogParts::drawPlate(plate->graphics(), kPlateWidth, kPlateHeight);
  plate->setPosition(kCentreX - kPlateWidth / 2, kCentreY - kRing - kPlateMargin);

  constexpr double kPi = 3.14159265358979323846;
  for (int i = 0; i < kFrames; ++i) {
    auto dot = std::make_unique<platform::Shape>();
    dot->graphics().beginFill(0xF2D98C);
    dot->graphics().drawCircle(0, 0, 5);
    dot->graphics().endFill();
    double angle = 2 * kPi * i / kFrames - kPi / 2;
    dot->setPosition(kCentreX + kRing * std::cos(angle), kCentreY + kRing * std::sin(angle));
    dots_.push_back(addChild(std::move(dot)));
  }

  auto percent = std::make_unique<platform::Sprite>();
  percent->setName("mc_percent");
  percent->setMouseEnabled(false);
  percent->setMouseChildren(false);
  percent->setPosition(kCentreX - 1.5 * kDigitWidth, kCentreY + kRing + 16);
  const char* names[] = {"mc_1", "mc_2", "mc_3"};
  for (int i = 0; i < 3; ++i) {
    platform::MovieClip* d = percent->addChild(digitClip(names[i]));
    d->setX(i * kDigitWidth);
  }
  addChild(std::move(percent));

  setFrameHandler([this](int frame) { pose(frame); });
  pose(1);
}

// The dot of the frame is bright, the ones behind it fade out.
void LoadingMc::pose(int frame) {
  for (int i = 0; i < kFrames; ++i) {
    int behind = ((frame - 1) - i + kFrames) % kFrames;
    dots_[i]->setAlpha(1.0 - 0.07 * behind);
  }
}

}  // namespace card::dialog
