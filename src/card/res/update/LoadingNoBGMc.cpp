/*
 * Assembles a three-digit percent display from frame-driven digit clips and a percent sign. It
 * does no counting itself: a caller fetches a clip through digit() and moves it to the frame for
 * its value, so 73 percent means frames 1, 8 and 4.
 */
#include "card/res/update/LoadingNoBGMc.h"

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::update {

namespace {

std::unique_ptr<platform::TextField> figure(const std::string& name, const std::string& text,
                                            double width = LoadingNoBGMc::kDigitWidth) {
  auto field = std::make_unique<platform::TextField>();
  field->setName(name);
  field->setMouseEnabled(false);
  field->setSelectable(false);
  platform::TextFormat format("_sans", 30, 0xF2D98C);
  format.bold = true;
  format.align = platform::TextFormatAlign::Center;
  field->setDefaultTextFormat(format);
  field->setWidth(width);
  field->setHeight(40);
  field->setText(text);
  return field;
}

// A ten-frame clip showing one digit: digit d on frame d + 1.
std::unique_ptr<platform::MovieClip> digitClip(const std::string& name) {
  auto clip = std::make_unique<platform::MovieClip>(10);
  clip->setName(name);
  platform::TextField* digit = clip->addChild(figure("txt_digit", "0"));
  // The handler keeps a plain pointer to the field, which works because the clip owns that field.
  // Frame 1 gives "0" and frame 10 gives "9".
  clip->setFrameHandler([digit](int frame) { digit->setText(std::to_string(frame - 1)); });
  clip->gotoAndStop(1);
  return clip;
}

}  // namespace

LoadingNoBGMc::LoadingNoBGMc() {
  setName("LoadingNoBGMc");
  setMouseEnabled(false);
  setMouseChildren(false);
  auto percent = std::make_unique<platform::Sprite>();
  percent->setName("mc_percent");
  percent->setPosition(kX, kY);
  const char* names[] = {"mc_1", "mc_2", "mc_3"};
  for (int i = 0; i < 3; ++i) {
    digits_[i] = percent->addChild(digitClip(names[i]));
    digits_[i]->setX(i * kDigitWidth);
  }
  platform::TextField* sign = percent->addChild(figure("txt_percent", "%", kSignWidth));
  sign->setX(3 * kDigitWidth);
  percent_ = addChild(std::move(percent));
}

// Returns null for a place outside 0 to 2, so a caller that computes the place has to check the
// result.
platform::MovieClip* LoadingNoBGMc::digit(int place) const {
  return place >= 0 && place < 3 ? digits_[place] : nullptr;
}

}  // namespace card::update
