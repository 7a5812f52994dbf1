/*
 * Draws two full animations by code, a card that breaks apart and a golden burst. Each clip has a
 * frame handler that clears its graphics and paints the whole picture from the frame number alone,
 * so a frame looks the same however it is reached. Frame scripts mark the points that matter: one
 * announces completion, the other stops the clip. Both clips are returned standing on frame 1, so
 * the caller has to start them.
 */
#include "card/res/decompose/DecomposeClips.h"

#include <cmath>
#include <functional>
#include <map>

#include "card/res/MarkShapes.h"
#include "card/res/card/CardClips.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace card::res {

namespace {

constexpr double kCentreX = 480, kCentreY = 300;

void star(platform::Graphics& g, double cx, double cy, double r, uint32_t colour, double alpha) {
  res::MarkShapes::star(g, cx, cy, r, colour, alpha, 0.42);
}

// One frame of the decompose animation: the card glows and shakes, then
// bursts into twelve shards that fly out and fade, with sparks left behind.
void drawDecompose(platform::Graphics& g, int frame) {
  g.clear();
  g.beginFill(0x000000, 0.55);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  constexpr double kW = 150, kH = 214;
  if (frame <= 8) {
    // The sign changes with odd and even frames and the swing widens: frame 3 shifts the card by
    // 2.4, frame 4 by -3.2.
    const double shake = (frame % 2 ? 1 : -1) * frame * 0.8;
    const double glow = 8 + frame * 3;
    g.beginFill(0xFFE8A0, 0.12 + frame * 0.03);
    g.drawRoundRect(kCentreX - kW / 2 - glow + shake, kCentreY - kH / 2 - glow, kW + 2 * glow, kH + 2 * glow, 30);
    g.endFill();
    g.lineStyle(4, 0xC8A050);
    g.beginFill(0x3A2A5A, 1);
    g.drawRoundRect(kCentreX - kW / 2 + shake, kCentreY - kH / 2, kW, kH, 14);
    g.endFill();
    // Drops the outline, which would otherwise also be drawn round the star.
    g.lineStyle();
    star(g, kCentreX + shake, kCentreY, 34, 0xFFE080, 1);
    return;
  }
  const int t = frame - 8;  // 1 ..
  // t runs from 1 on frame 9 to 16 on frame 24, where the fade reaches 0. On the completion frame
  // 20 it is 1 - 12 / 16 = 0.25, so shards are still faintly visible when the event goes out. The
  // max keeps alpha from going negative if the clip is made longer.
  const double fade = std::max(0.0, 1.0 - t / 16.0);
  // The flash of the burst.
  if (t <= 4) {
    g.beginFill(0xFFFFFF, 0.5 - t * 0.1);
    g.drawCircle(kCentreX, kCentreY, 60 + t * 40);
    g.endFill();
  }
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6 + 0.2;
    // Speed, size and colour come from the index instead of random numbers, so each shard keeps
    // its path from frame to frame. The three speeds are 14, 19 and 24 units a frame, which breaks
    // up the even ring of directions 30 degrees apart.
    const double d = t * (14 + (i % 3) * 5);
    const double x = kCentreX + d * std::cos(a), y = kCentreY + d * std::sin(a);
    const double s = 22 - (i % 4) * 3;
    g.lineStyle(2, 0xC8A050, fade);
    g.beginFill(i % 2 ? 0x6A4AA0 : 0x3A2A5A, fade);
    g.moveTo(x, y - s);
    g.lineTo(x + s * 0.8, y);
    g.lineTo(x, y + s * 1.2);
    g.lineTo(x - s * 0.7, y + s * 0.2);
    g.lineTo(x, y - s);
    g.endFill();
    g.lineStyle();
    star(g, kCentreX + d * 0.6 * std::cos(a + 0.3), kCentreY + d * 0.6 * std::sin(a + 0.3), 6, 0xFFF0B0, fade);
  }
}

// One frame of the perfect burst: rays turn out from the middle, a golden
// ring grows and the ribbon with its words settles.
void drawPerfect(platform::Graphics& g, int frame) {
  g.clear();
  // Rays and ring reach full size on frame 10; after that only the slow turn of 0.03 radians a
  // frame goes on.
  const double grow = std::min(1.0, frame / 10.0);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8 + frame * 0.03;
    const double r = 230 * grow;
    g.beginFill(0xFFE080, 0.25);
    g.moveTo(kCentreX, kCentreY);
    g.lineTo(kCentreX + r * std::cos(a - 0.08), kCentreY + r * std::sin(a - 0.08));
    g.lineTo(kCentreX + r * std::cos(a + 0.08), kCentreY + r * std::sin(a + 0.08));
    g.lineTo(kCentreX, kCentreY);
    g.endFill();
  }
  g.lineStyle(6, 0xFFD040, 0.9);
  g.drawCircle(kCentreX, kCentreY, 120 * grow);
  g.lineStyle();
  // The opaque ribbon is painted after the rays and the ring, so it covers them in the middle.
  g.beginFill(0xB03020, 1);
  g.moveTo(kCentreX - 200, kCentreY - 30);
  g.lineTo(kCentreX + 200, kCentreY - 30);
  g.lineTo(kCentreX + 180, kCentreY);
  g.lineTo(kCentreX + 200, kCentreY + 30);
  g.lineTo(kCentreX - 200, kCentreY + 30);
  g.lineTo(kCentreX - 180, kCentreY);
  g.lineTo(kCentreX - 200, kCentreY - 30);
  g.endFill();
  for (double dx : {-150.0, 150.0}) star(g, kCentreX + dx, kCentreY, 16, 0xFFF0B0, 1);
}

}  // namespace

std::unique_ptr<platform::MovieClip> DecomposeClips::effect(const std::string& className) {
  // The table holds makers, not clips: it is built once, and each call returns a new clip that the
  // caller owns. An unknown name gives null, which the caller must check for.
  static const std::map<std::string, std::function<std::unique_ptr<platform::MovieClip>()>> table{
      {ANIM_DECOMPOSE, [] { return decomposeAnim(); }},
  };
  auto it = table.find(className);
  if (it == table.end()) return nullptr;
  return it->second();
}

std::unique_ptr<platform::MovieClip> DecomposeClips::decomposeAnim() {
  auto clip = std::make_unique<platform::MovieClip>(kDecomposeFrames);
  clip->setName("anim_decompose");
  platform::MovieClip* raw = clip.get();
  clip->setFrameHandler([raw](int frame) { drawDecompose(raw->graphics(), frame); });
  // Paints the first picture directly, without waiting for the handler to be called.
  drawDecompose(raw->graphics(), 1);
  clip->addFrameScript(kCompleteFrame, [raw] {
    platform::Event done(platform::Event::COMPLETE);
    raw->dispatchEvent(done);
  });
  clip->gotoAndStop(1);
  return clip;
}

std::unique_ptr<platform::MovieClip> DecomposeClips::perfectDecompose() {
  auto clip = std::make_unique<platform::MovieClip>(kPerfectFrames);
  clip->setName("anim_perfactDecompose");
  platform::MovieClip* raw = clip.get();
  clip->setFrameHandler([raw](int frame) { drawPerfect(raw->graphics(), frame); });
  drawPerfect(raw->graphics(), 1);
  // The words are a child, so they stay above the clip's own drawing and survive the clear on
  // every frame.
  auto* words = clip->addChild(CardClips::text("txt_perfect", kCentreX - 170, kCentreY - 20, 340, 40, 30, 0xFFF4C0, true));
  words->setText("PERFECT!");
  clip->addFrameScript(kPerfectFrames, [raw] { raw->stop(); });
  // Lets taps pass the burst and reach what lies beneath it.
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  clip->gotoAndStop(1);
  return clip;
}

}  // namespace card::res
