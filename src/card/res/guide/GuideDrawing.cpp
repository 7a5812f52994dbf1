/*
 * Gives captions their centred format and builds mouse-free looping clips that a callback redraws
 * from the current phase.
 */
#include "card/res/guide/GuideDrawing.h"

#include "card/res/StaticText.h"
#include "platform/display/TextField.h"

namespace card::res::guideDrawing {

platform::TextField* centredText(platform::DisplayObjectContainer& parent, const std::string& name, double x, double y,
                                 double w, double h, double size, uint32_t colour, bool multiline) {
  platform::TextField* t = addStaticText(parent, name, x, y, w, h, size, multiline);
  platform::TextFormat f("_sans", size, colour);
  f.align = platform::TextFormatAlign::Center;
  t->setDefaultTextFormat(f);
  return t;
}

std::unique_ptr<platform::MovieClip> looping(const std::string& name, int frames,
                                             std::function<void(platform::MovieClip&, double)> pose) {
  auto clip = std::make_unique<platform::MovieClip>(frames);
  clip->setName(name);
  quiet(clip.get());
  platform::MovieClip* raw = clip.get();
  // With 24 frames the phase runs from 0 at frame 1 to 23/24 at frame 24. It never reaches 1, so
  // the loop does not show the same pose twice in a row.
  clip->setFrameHandler([raw, frames, pose](int frame) { pose(*raw, static_cast<double>(frame - 1) / frames); });
  // Draws the first pose now, so the clip is not blank before its handler runs.
  pose(*raw, 0);
  return clip;
}

}  // namespace card::res::guideDrawing
