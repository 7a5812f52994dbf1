/*
 * Draws the battle effects as vector graphics with fixed frame counts. The skill, buff and rune
 * clips redraw one child sprite from a frame handler, while the two glows, made by pulse, hold a
 * prepared shape for each frame. A handler keeps a raw pointer to a child that its clip owns, so
 * that child must stay in the clip as long as frames are drawn. The strips take another path:
 * ensureStrips registers factories with the asset library, and the drawing happens when a factory
 * runs.
 */
#include "card/res/fight/EffectClips.h"

#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace card::res {

int EffectClips::runeHideFrame(int property) {
  // The default equals property 1, so an unknown property still gets a non-zero frame, which rune
  // divides by.
  switch (property) {
    case 1: return 27;
    case 2: return 36;
    case 3: return 29;
    case 4: return 28;
    default: return 27;
  }
}

int EffectClips::skillFrames(const std::string& type) {
  if (type == "Empty") return 1;
  if (type == "0_0" || type == "0_1") return kAttackFrames;
  return kSkillFrames;
}

std::unique_ptr<platform::MovieClip> EffectClips::skill(const std::string& type) {
  const int frames = skillFrames(type);
  auto clip = std::make_unique<platform::MovieClip>(frames);
  clip->setName("Skill_" + type);
  uint32_t colour = 0xFFD040;
  if (type == "0_1") colour = 0xFF8040;
  // The mask adds at most 0x3F to green and 0x3F to blue. Blue starts at 0xFF, so a non-zero
  // addition carries one into green, which ends at 0xE0 at most; red stays 0x60. std::hash is only
  // stable within one run, so the tint of a type may differ between runs.
  if (type != "0_0" && type != "0_1") colour = 0x60A0FF + static_cast<uint32_t>(std::hash<std::string>{}(type) & 0x3F3F);
  auto* burst = clip->addNew<platform::Sprite>();
  // The empty type leaves with a blank child and no frame handler, so nothing is ever drawn for
  // it.
  if (type == "Empty") return clip;
  // A ring that widens and fades over the clip's frames.
  clip->setFrameHandler([burst, frames, colour](int frame) {
    // t runs from 1/frames to 1. With 12 frames, frame 6 gives a ring of radius 37 at alpha 0.65;
    // frame 12 gives radius 60 at alpha 0.3, and the inner disc has faded to 0.
    const double t = static_cast<double>(frame) / frames;
    auto& g = burst->graphics();
    g.clear();
    g.lineStyle(6, colour, 1 - 0.7 * t);
    g.drawCircle(0, 0, 14 + 46 * t);
    g.beginFill(colour, 0.5 * (1 - t));
    g.drawCircle(0, 0, 10 + 20 * t);
    g.endFill();
  });
  clip->gotoAndStop(1);
  return clip;
}

std::unique_ptr<platform::MovieClip> EffectClips::buff(int code) {
  auto clip = std::make_unique<platform::MovieClip>(kBuffFrames);
  clip->setName("Buff_" + std::to_string(code));
  auto* ring = clip->addNew<platform::Sprite>();
  // The XOR touches the blue byte alone: code 1 gives 0x80 ^ 0xF3 = 0x73, so 0x40FF73. Codes 256
  // apart share a colour.
  const uint32_t colour = 0x40FF80 ^ static_cast<uint32_t>((code * 0x1F3) & 0xFF);
  auto draw = [ring, colour](int frame) {
    auto& g = ring->graphics();
    g.clear();
    g.lineStyle(3, colour, 0.8);
    // The inset goes 1, 2, 3, 0 over the frames and is taken off both sides, so the ring stays
    // centred on the origin. At inset 0 the 3 px stroke brings it to 119 by 174, just inside
    // kBuffWidth by kBuffHeight.
    g.drawRoundRect(-58 + frame % 4, -85.5 + frame % 4, 116 - 2 * (frame % 4), 171 - 2 * (frame % 4), 12);
  };
  // Drawn at once: the mark is measured for its scale as it is made.
  draw(1);
  clip->setFrameHandler(draw);
  clip->gotoAndStop(1);
  return clip;
}

namespace {
// A ring that pulses over frames frames.
std::unique_ptr<platform::MovieClip> pulse(const std::string& name, int frames, double w, double h, double r,
                                           uint32_t colour) {
  auto clip = std::make_unique<platform::MovieClip>(frames);
  clip->setName(name);
  // One full sine cycle spans the frames, so the loop closes without a jump. With 8 frames the
  // glow peaks at frame 2 (stroke 7, alpha 0.9) and is faintest at frame 6 (stroke 4, alpha 0.4).
  for (int f = 1; f <= frames; ++f) {
    auto ring = std::make_unique<platform::Shape>();
    const double t = 0.5 + 0.5 * std::sin(f * 6.2831853 / frames);
    ring->graphics().lineStyle(4 + 3 * t, colour, 0.4 + 0.5 * t);
    // The 4 px inset holds the outer half of the widest stroke, 3.5 px, inside w by h.
    ring->graphics().drawRoundRect(4, 4, w - 8, h - 8, r);
    clip->addChildOnFrames(std::move(ring), f, f);
  }
  return clip;
}
}  // namespace

std::unique_ptr<platform::MovieClip> EffectClips::shineFrame() {
  return pulse("mc_ShineFrame", 8, 201.2, 205.6, 30, 0xFFFF80);
}

std::unique_ptr<platform::MovieClip> EffectClips::runeShine() { return pulse("mc_RuneShine", 8, 70, 70, 70, 0xFFE0A0); }

std::unique_ptr<platform::MovieClip> EffectClips::rune(int property) {
  const int hideAt = runeHideFrame(property);
  // At least one frame must follow hideAt. With hide frames up to 36 the result is
  // kRuneClipFrames.
  auto clip = std::make_unique<platform::MovieClip>(std::max(kRuneClipFrames, hideAt + 1));
  clip->setName("Rune_" + std::to_string(property));
  static constexpr uint32_t kColours[5] = {0xC0A060, 0xC08040, 0x40C8FF, 0x60E060, 0xFF5030};
  // Entry 0 is the fallback colour, which also keeps the index inside the table.
  const uint32_t colour = kColours[property >= 1 && property <= 4 ? property : 0];
  auto* band = clip->addNew<platform::Sprite>();
  // The script lives in the clip itself, so it takes a plain pointer; moving the unique_ptr out to
  // the caller does not change the address.
  auto* raw = clip.get();
  clip->setFrameHandler([band, colour, hideAt](int frame) {
    auto& g = band->graphics();
    g.clear();
    // t reaches 1 at hideAt, when the light bar is centred on the right edge. For property 2,
    // frame 18 of 36 puts the bar at x 440 to 520.
    const double t = static_cast<double>(frame) / hideAt;
    g.beginFill(colour, 0.35 * (1 - t) + 0.1);
    g.drawRect(0, 0, 960, 190);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.6);
    g.drawRect(960 * t - 40, 0, 80, 190);
    g.endFill();
  });
  // Nothing here makes the clip visible again, so a replay has to call setVisible(true) first.
  clip->addFrameScript(hideAt, [raw] {
    raw->setVisible(false);
    raw->stop();
  });
  clip->gotoAndStop(1);
  return clip;
}

void EffectClips::ensureStrips(platform::Assets& library) {
  static constexpr const char* kStrips[] = {"di", "bing", "feng", "huo"};
  static constexpr uint32_t kColours[] = {0xC08040, 0x40C8FF, 0x60E060, 0xFF5030};
  const std::string prefix = "com.velmora.card.res.";
  // This is the last name the loops below register, so finding it means the other 511 are in
  // place. A change to the loop order or the counts has to keep the probe on the last one.
  if (library.picture(prefix + "huo" + std::to_string(kStripFrames) + "_7")) return;
  for (size_t s = 0; s < 4; ++s) {
    for (int f = 1; f <= kStripFrames; ++f) {
      for (int c = 0; c < 8; ++c) {
        const uint32_t colour = kColours[s];
        library.registerPictureFactory(prefix + kStrips[s] + std::to_string(f) + "_" + std::to_string(c),
                                       [colour, f, c] {
                                         // A wave that runs across the columns
                                         // as the frames go on.
                                         platform::Sprite column;
                                         const double t = static_cast<double>(f) / kStripFrames;
                                         // Eight columns span one full wave, so column 7 leads
                                         // back into column 0. The crest moves to lower columns as
                                         // frames advance: column 1 at frame 2, column 0 at frame
                                         // 4. The rectangle's bottom stays at y 130, since what
                                         // lift takes from the top it adds to the height.
                                         const double lift = std::sin((c / 8.0 + t) * 6.2831853);
                                         column.graphics().beginFill(colour, 0.25 + 0.35 * (1 - t));
                                         column.graphics().drawRect(0, 60 - 40 * lift, 120, 70 + 40 * lift);
                                         column.graphics().endFill();
                                         auto picture = platform::BitmapData::create(120, kStripHeight, true, 0);
                                         picture->draw(column);
                                         return picture;
                                       });
      }
    }
  }
}

}  // namespace card::res
