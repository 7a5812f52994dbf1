#include "card/res/start/StartPictures.h"

#include <algorithm>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace card::start {

namespace {

std::shared_ptr<platform::BitmapData> render(platform::Sprite& art, int w, int h) {
  auto pic = platform::BitmapData::create(w, h, true, 0);
  pic->draw(art);
  return pic;
}

void addText(platform::Sprite& art, const std::string& text, double size, uint32_t colour, double x, double y, double w,
             bool bold = true) {
  auto* t = art.addNew<platform::TextField>();
  platform::TextFormat f("_sans", size, colour);
  f.bold = bold;
  f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  t->setWidth(w);
  t->setHeight(size * 1.6);
  t->setPosition(x, y);
  t->setText(text);
}

// Night sky over a dark field, in bands.
std::shared_ptr<platform::BitmapData> background() {
  platform::Sprite art;
  const uint32_t bands[] = {0x0B1830, 0x10213E, 0x16294A, 0x1C3154, 0x213A5C, 0x2A3A4A, 0x2C3328, 0x232A1E};
  for (int i = 0; i < 8; ++i) {
    art.graphics().beginFill(bands[i]);
    art.graphics().drawRect(0, i * 80, 960, 80);
    art.graphics().endFill();
  }
  art.graphics().beginFill(0xF2E6B8, 0.9);
  art.graphics().drawCircle(780, 110, 46);
  art.graphics().endFill();
  return render(art, 960, 640);
}

// The logo's shield: dark wood in a gold line.
void addShield(platform::Sprite& art, double x, double y, double w, double h, double corner) {
  art.graphics().beginFill(0x3A2410);
  art.graphics().drawRoundRect(x, y, w, h, corner);
  art.graphics().endFill();
  art.graphics().lineStyle(6, 0xD8B060);
  art.graphics().drawRoundRect(x + 3, y + 3, w - 6, h - 6, corner - 4);
  art.graphics().lineStyle();
}

// The logo's two crossed cards, red and blue, about a centre.
void addCrossedCards(platform::Sprite& art, double cx, double cy) {
  const std::pair<uint32_t, double> cards[] = {{0x7A1E1E, -1}, {0x1E3A7A, 1}};
  for (const auto& [colour, side] : cards) {
    auto* card = art.addNew<platform::Sprite>();
    card->graphics().beginFill(colour);
    card->graphics().lineStyle(4, 0xF0D890);
    card->graphics().drawRoundRect(-45, -70, 90, 140, 12);
    card->setPosition(cx + side * 55, cy);
    card->setRotation(side * 14);
  }
}

// Two crossed cards on a shield with the game's name.
std::shared_ptr<platform::BitmapData> logo() {
  platform::Sprite art;
  addShield(art, 0, 30, 520, 200, 60);
  addCrossedCards(art, 260, 115);
  addText(art, StartPictures::GAME_NAME, 44, 0xF8E8B0, 0, 180, 520);
  return render(art, 520, 260);
}

std::shared_ptr<platform::BitmapData> pushText() {
  platform::Sprite art;
  addText(art, "TAP THE SCREEN", 30, 0xFFFFFF, 0, 4, 360);
  return render(art, 360, 56);
}

// A portrait picture, as the device's own splash screens are: its landscape
// content lies turned a quarter clockwise, so that the loader's quarter
// turn back shows it upright.
std::shared_ptr<platform::BitmapData> splash() {
  platform::Sprite art;
  art.graphics().beginFill(0x05070C);
  art.graphics().drawRect(0, 0, 640, 960);
  art.graphics().endFill();
  auto* land = art.addNew<platform::Sprite>();
  land->setRotation(90);
  land->setX(640);
  land->graphics().lineStyle(5, 0xD8B060);
  land->graphics().drawCircle(480, 280, 110);
  land->graphics().lineStyle();
  addText(*land, "LOADING", 34, 0xD8B060, 0, 430, 960);
  // Drawn through the art's own tree, so the turn of the child counts.
  auto pic = platform::BitmapData::create(640, 960, true, 0);
  pic->draw(art);
  return pic;
}

// Carved wood around a window of the game area's size.
std::shared_ptr<platform::BitmapData> border() {
  platform::Sprite art;
  const double w = StartPictures::kBorderWidth, h = StartPictures::kBorderHeight;
  const double left = (w - 960) / 2, top = (h - 640) / 2;
  art.graphics().beginFill(0x2A1A0E);
  art.graphics().drawRect(0, 0, w, top);
  art.graphics().drawRect(0, top + 640, w, h - top - 640);
  art.graphics().drawRect(0, top, left, 640);
  art.graphics().drawRect(left + 960, top, w - left - 960, 640);
  art.graphics().endFill();
  art.graphics().lineStyle(3, 0x6A4A2A);
  for (double inset = 12; inset < left; inset += 24)
    art.graphics().drawRect(left - inset, top - inset, 960 + 2 * inset, 640 + 2 * inset);
  return render(art, static_cast<int>(w), static_cast<int>(h));
}

}  // namespace

std::shared_ptr<platform::BitmapData> StartPictures::icon(int size) {
  size = std::clamp(size, 16, 1024);
  // Drawn at the logo's own scale on a square shield, then scaled.
  platform::Sprite frame;
  auto* art = frame.addNew<platform::Sprite>();
  addShield(*art, 0, 0, kIconArt, kIconArt, 64);
  addCrossedCards(*art, kIconArt / 2, kIconArt / 2);
  art->setScale(size / kIconArt);
  return render(frame, size, size);
}

void StartPictures::ensureRegistered() {
  platform::Assets& assets = platform::Assets::instance();
  const std::pair<const char*, platform::Assets::PictureFactory> drawn[] = {
      {SPLASH, &splash}, {BORDER, &border}, {LOGO_BACKGROUND, &background}, {LOGO, &logo}, {PUSH_TEXT, &pushText}};
  for (const auto& [name, factory] : drawn)
    if (!assets.picture(name)) assets.registerPictureFactory(name, factory);
}

std::shared_ptr<platform::BitmapData> StartPictures::get(const std::string& name) {
  ensureRegistered();
  std::optional<platform::Assets::Picture> pic = platform::Assets::instance().picture(name);
  if (!pic) return nullptr;
  if (pic->factory) return pic->factory();
  if (!pic->bytes) return nullptr;
  return platform::BitmapData::decode(std::string(pic->bytes->begin(), pic->bytes->end()));
}

}  // namespace card::start
