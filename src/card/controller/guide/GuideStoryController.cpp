#include "card/controller/guide/GuideStoryController.h"

#include <iterator>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/guide/GuideModel.h"
#include "card/model/guide/GuideProgress.h"
#include "card/model/user/UserInfo.h"
#include "card/view/guide/GuideSprite.h"
#include "platform/core/Value.h"

namespace card::guide {

namespace {

// Side and head of each line, in order; the player speaks on the left,
// Medis on the right.
struct Line {
  const char* prefix;
  bool player;
};
constexpr Line kLines[] = {{"1$0_4$", true}, {"2$1_0$", false}, {"1$0_1$", true},
                           {"2$1_0$", false}, {"1$0_1$", true},  {"2$1_3$", false}};

}  // namespace

GuideStoryController::~GuideStoryController() { isInGuide = false; }

bool GuideStoryController::fragmentStoryDone(const platform::Json& freshStep) {
  return platform::toFlag(GuideProgress::entry(freshStep, kFragmentGuide));
}

bool GuideStoryController::magicFragmentGuide() {
  user::UserInfoVo& vo = user::UserInfo::getInstance().userInfoVo;
  if (fragmentStoryDone(vo.FreshStep) || hasGuide_) return false;
  // Nowhere to tell it: not told, and nothing held back.
  if (!dialog::DialogController::mainClip()) return false;
  GuideSprite* overlay = GuideSprite::make();
  const int n = static_cast<int>(std::size(kLines));
  for (int i = 0; i < n; ++i) {
    const std::string speaker = kLines[i].player ? "player_name" : config::LanConfig::get("美狄丝");
    const std::string text = config::LanConfig::get("magibFragmentGuide" + std::to_string(i + 1));
    overlay->setClickArea(i, 0, nullptr, kLines[i].prefix + speaker + "$" + text, 24, std::nullopt, i + 1 < n, true);
  }
  overlay->currentGuildStep = 0;
  overId_ = overlay->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this](platform::Event&) { storyOver(); });
  mazeGuideSprite_ = overlay;
  overlay->openGuide();
  // Saved as the story opens: closing the program during it does not show
  // it again.
  GuideModel::getInstance().editProgress(kFragmentGuide, kFragmentSaved);
  GuideProgress::set(vo.FreshStep, kFragmentGuide, kFragmentSaved);
  hasGuide_ = true;
  isInGuide = true;
  return true;
}

void GuideStoryController::storyOver() {
  isInGuide = false;
  if (GuideSprite* o = mazeGuideSprite_.get()) {
    o->removeEventListener(overId_);
    o->dispose();
  }
  overId_ = 0;
  mazeGuideSprite_.reset();
  user::UserInfo::getInstance().checkGuide(false);
}

bool GuideStoryController::legionGuide(bool, int) { return false; }

}  // namespace card::guide
