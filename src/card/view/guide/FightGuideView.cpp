/*
 * Plays the scripted fight tutorial one numbered step at a time. guide() clears what the previous
 * step showed, runs the step, saves its number through callMethod and moves _step on. A spoken
 * line opens on the overlay sprite, whose GUIDE_STEP_OVER event calls guide() with the next
 * number. A picture step opens no overlay, so the script rests there until other code calls
 * guide() with the value of _step.
 */
#include "card/view/guide/FightGuideView.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/guide/GuideClips.h"
#include "card/view/guide/GuideMessage.h"
#include "card/view/guide/GuideSprite.h"
#include "platform/core/Value.h"
#include "platform/events/MouseEvent.h"

namespace card::guide {

namespace {
std::string text(const std::string& key) { return config::LanConfig::get(key); }
// Ends in the $ separator, so a step appends its text directly.
const std::string kPlayer = "1$0_0$player_name$";
std::string wolf(const std::string& key) { return "1$2_0$" + text("森林狼") + "$" + text(key); }
std::string sprite(const std::string& key) { return "2$1_4$" + text("魔法精灵") + "$" + text(key); }
}  // namespace

FightGuideView::FightGuideView() {
  setName("FightGuideView");
  overlay_ = GuideSprite::make();
  overlay_->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this](platform::Event&) {
    if (GuideSprite* o = overlay_.get()) o->park();
    guide(_step);
  });
  banner_ = addChild(std::make_unique<GuideMessage>());
  banner_->setVisible(false);
  for (const char* type : {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_UP})
    addEventListener(type, [this](platform::Event& e) {
      // A picture step turns takesTaps_ off, which lets presses travel on past this view.
      if (listening_ && takesTaps_) e.stopPropagation();
    });
}

FightGuideView::~FightGuideView() {
  // After dispose() the reference is empty, so the overlay is not disposed a second time.
  if (GuideSprite* o = overlay_.get()) o->dispose();
}

void FightGuideView::setUserInfo(const platform::Json& record) {
  record_ = record;
  sex_ = platform::toInt32(platform::member(record, "Sex"));
}

void FightGuideView::listen(bool on) { listening_ = on; }

void FightGuideView::line(const std::string& content) {
  GuideSprite* o = overlay_.get();
  if (!o) return;
  o->setClickArea(0, 0, nullptr, content, 24, std::nullopt, false, true);
  o->currentGuildStep = 0;
  o->openGuide(dialog::DialogController::mainClip());
}

void FightGuideView::picture(int step) {
  stepChildren_.emplace_back(addChild(res::GuideClips::fightStep(step)));
  takesTaps_ = false;
}

void FightGuideView::guide(int n) {
  for (auto& ref : stepChildren_)
    if (platform::DisplayObject* c = ref.get(); c && c->parent() == this) removeChild(c);
  stepChildren_.clear();
  takesTaps_ = true;
  // A number other than _step ends here, after the old children have gone: with _step at 4,
  // guide(3) removes the picture but saves and advances nothing.
  if (n != _step) return;
  switch (n) {
    case 1:
      listen(true);
      line(kPlayer + text("战斗引导第一句"));
      break;
    case 2: line(kPlayer + text("战斗引导第二句")); break;
    case 3: picture(3); break;
    case 4: line(wolf("战斗引导第三句")); break;
    case 5: line(sprite("战斗引导第四句")); break;
    case 6: line(wolf("战斗引导第五句")); break;
    case 7: line(kPlayer + text("战斗引导第六句")); break;
    case 8: line(sprite("战斗引导第七句")); break;
    case 9: picture(4); break;
    case 10:
      callMethod("saveProgress", 10);
      picture(10);
      listen(false);
      break;
    case 11: listen(false); break;
    default: break;
  }
  callMethod("saveStep", n);
  ++_step;
}

void FightGuideView::dispose() {
  if (GuideSprite* o = overlay_.get()) o->dispose();
  overlay_.reset();
}

}  // namespace card::guide
