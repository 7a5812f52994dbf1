/*
 * Builds a fixed set of display objects under one sprite placed at the bottom of the stage's child
 * list. Parents own their children, so the raw pointers kept here are for further set-up and for
 * the button's listener. Later children draw over earlier ones, so the background is added first.
 */
#include "TestScene.h"

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/DisplayTween.h"
#include "platform/events/MouseEvent.h"

namespace card {

using namespace platform;

void buildTestScene(Stage& stage) {
  auto root = std::make_unique<Sprite>();
  root->setName("testScene");
  Sprite* scene = stage.addChildAt(std::move(root), 0);

  auto* bg = scene->addNew<Shape>();
  bg->setName("background");
  bg->graphics().beginFill(0x1d2b44);
  bg->graphics().drawRect(0, 0, 960, 640);
  bg->graphics().beginFill(0x2f4a73);
  bg->graphics().drawRect(0, 520, 960, 120);

  // A checkered picture.
  auto pic = BitmapData::create(128, 128, true, 0);
  // The parity of the 16-pixel cell indices picks the colour: pixel (0, 0) gives 0 and the brown,
  // (16, 0) gives 1 and the yellow, (16, 16) gives 2 and the brown again.
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) pic->setPixel32(x, y, ((x / 16 + y / 16) % 2) ? 0xffe8c547 : 0xff7a4e1d);
  auto* bmp = scene->addNew<Bitmap>(pic);
  bmp->setName("img_picture");
  bmp->setPosition(80, 120);

  // A round window onto a second picture, through a mask.
  auto* masked = scene->addNew<Sprite>();
  masked->setName("masked");
  masked->setPosition(300, 120);
  masked->graphics().beginFill(0x3fa34d);
  masked->graphics().drawRect(0, 0, 128, 128);
  masked->graphics().beginFill(0xffffff);
  masked->graphics().drawRect(0, 56, 128, 16);
  auto* maskShape = scene->addNew<Shape>();
  maskShape->setName("mask");
  maskShape->graphics().beginFill(0);
  // The mask is a child of the scene, not of the panel, so its circle is in scene coordinates: 300
  // + 64 = 364 and 120 + 64 = 184 is the panel's centre.
  maskShape->graphics().drawCircle(364, 184, 60);
  masked->setMask(maskShape);

  // A rotated card.
  auto* card = scene->addNew<Sprite>();
  card->setName("card");
  card->setPosition(600, 180);
  card->setRotation(15);
  card->graphics().lineStyle(3, 0xffffff);
  card->graphics().beginFill(0xb33a3a);
  // Drawn around the origin, so the rotation turns the card about its own centre at (600, 180).
  card->graphics().drawRoundRect(-50, -70, 100, 140, 16);

  // A clip of four frames, each a different colour.
  auto* clip = scene->addNew<MovieClip>(4);
  clip->setName("mc_anim");
  clip->setPosition(780, 120);
  const uint32_t colours[4] = {0xd94848, 0x48d96a, 0x4886d9, 0xd9c848};
  // Frames count from 1, the array from 0: frame 3 shows colours[2] in a square of side 40 + 20 *
  // 3 = 100.
  for (int f = 1; f <= 4; ++f) {
    auto s = std::make_unique<Shape>();
    s->graphics().beginFill(colours[f - 1]);
    s->graphics().drawRect(0, 0, 40 + 20 * f, 40 + 20 * f);
    clip->addChildOnFrames(std::move(s), f, f);
  }
  clip->gotoAndStop(3);

  // A glowing button that answers taps.
  auto* button = scene->addNew<Sprite>();
  button->setName("btn_start");
  button->setButtonMode(true);
  button->setPosition(380, 420);
  button->graphics().beginFill(0xf0a030);
  button->graphics().drawRoundRect(0, 0, 200, 64, 20);
  button->setFilters({std::make_shared<GlowFilter>(0xffffff, 0.8, 12, 12, 2, 2)});
  auto* mark = scene->addNew<Shape>();
  mark->setName("tapMark");
  mark->setVisible(false);
  mark->graphics().beginFill(0x40e040);
  mark->graphics().drawCircle(480, 560, 24);
  // Holds plain pointers to two siblings of the button, so both must stay alive while the button
  // can still be tapped.
  button->addEventListener(MouseEvent::CLICK, [mark, clip](Event&) {
    mark->setVisible(!mark->visible());
    // Wraps without reaching frame 0: 3 % 4 + 1 = 4, then 4 % 4 + 1 = 1.
    clip->gotoAndStop(clip->currentFrame() % clip->totalFrames() + 1);
  });
  auto* label = button->addNew<TextField>();
  label->setName("txt_start");
  // Keeps the label from becoming the target of a tap meant for the button under it.
  label->setMouseEnabled(false);
  TextFormat lf("_sans", 26, 0x3a2000);
  lf.bold = true;
  lf.align = TextFormatAlign::Center;
  label->setDefaultTextFormat(lf);
  label->setWidth(200);
  label->setHeight(40);
  label->setY(14);
  label->setText("TAP HERE");
  tweenFrom(button, 0.6, {{"alpha", 0}}, TweenOptions{});

  auto* title = scene->addNew<TextField>();
  title->setName("txt_title");
  TextFormat tf("_sans", 30, 0xffffff);
  tf.bold = true;
  title->setDefaultTextFormat(tf);
  title->setAutoSize(TextFieldAutoSize::Left);
  title->setPosition(80, 40);
  title->setText("card-client test scene");
  title->setFilters({std::make_shared<DropShadowFilter>(3, 45, 0, 0.8, 4, 4)});

  auto* note = scene->addNew<TextField>();
  note->setName("txt_note");
  note->setDefaultTextFormat(TextFormat("_sans", 16, 0xc8d4e8));
  // Wrapping needs a fixed width, so this field gets one below, while the title sizes itself to
  // its text.
  note->setWordWrap(true);
  note->setMultiline(true);
  note->setPosition(80, 300);
  note->setWidth(800);
  note->setHeight(80);
  note->setText("A picture, a masked panel, a rotated card and a clip on its third frame. "
                "Tap the button: the mark below it comes and goes, and the clip moves on.");
}

}  // namespace card
