/*
 * Draws one stage of the map from the record in stageVo. StageView creates the points once, sets
 * stageVo and calls update, which sets texts, stars, marks and position anew each time, so a point
 * can be reused for another map's stage. The setters go through show, which passes over a part the
 * clip does not have.
 */
#include "card/view/stage/StagePoint.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/controller/stage/StageController.h"
#include "card/res/stage/StageClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/vo/stage/StageVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::stage {

StagePoint::StagePoint() {
  setName("mc_StagePoint");
  // With its children closed to the mouse, the point itself is the target of a tap, whichever part
  // was hit.
  setMouseChildren(false);
  setButtonMode(true);
  res::StageClips::fillStagePoint(*this);
  starPicture_ = res::StageClips::star();
  // The three bitmaps share one picture; they are added after the clip's parts and so stand above
  // them.
  for (auto& star : stars_) {
    star = addNew<platform::Bitmap>(starPicture_);
    star->setName("mc_StageStar");
    star->setVisible(false);
  }
}

StagePoint::~StagePoint() = default;

void StagePoint::show(const char* name, bool on) {
  if (auto* child = getChildByName(name)) child->setVisible(on);
}

// The usable span is 125 - 2 * 8 = 109. An odd n puts each star in the middle of one of n equal
// cells: one star at 62.5, three at about 26.2, 62.5 and 98.8. An even n divides the span at n + 1
// steps, so two stars stand closer together, at about 44.3 and 80.7.
double StagePoint::starCentre(int i, int n) {
  const double span = kWidth - 2 * kStarMargin;
  if (n % 2 == 1) return kStarMargin + span * (2 * i + 1) / (2.0 * n);
  return kStarMargin + span * (i + 1) / (n + 1.0);
}

void StagePoint::setStageStarCount(int count) {
  // The progress comes from the server: only 0 to 3 stars exist.
  const int n = std::clamp(count, 0, 3);
  for (int i = 0; i < 3; ++i) {
    platform::Bitmap* star = stars_[static_cast<size_t>(i)];
    star->setVisible(i < n);
    if (i < n) star->setPosition(starCentre(i, n) - star->width() / 2, kStarTop);
  }
}

int StagePoint::starsShown() const {
  return static_cast<int>(std::count_if(stars_.begin(), stars_.end(), [](auto* s) { return s->visible(); }));
}

void StagePoint::setStageName(const std::string& name) {
  auto* field = dynamic_cast<platform::TextField*>(getChildByName("stageName"));
  if (!field) return;
  util::ExtraTools::setTextField(field, name, config::LanConfig::FONT_MB);
  // Read after the name is set, so a name that changes the field's height moves the number along
  // with it.
  if (auto* number = getChildByName("stageId")) number->setY(field->y() + field->height());
}

void StagePoint::setStageId(const std::string& text) {
  auto* field = dynamic_cast<platform::TextField*>(getChildByName("stageId"));
  if (!field) return;
  if (text.empty())
    field->setText("");
  else {
    field->setText(text);
    util::FontUtil::setEmbeddedFons(field, text, config::LanConfig::FONT_NUM, true);
  }
}

void StagePoint::setStagePos(double x, double y) { setPosition(x, y); }
void StagePoint::setMonsterIconVisible(bool on) { show("mc_monsterIcon", on); }
void StagePoint::setBossIconVisible(bool on) { show("mc_bossIcon", on); }
void StagePoint::setMazeIconVisible(bool on) { show("mc_mazeIcon", on); }
void StagePoint::setTeamMazeIconVisible(bool on) { show("mc_TeamMaze", on); }
void StagePoint::setHideStageIconVisible(bool on) { show("mc_hideStageIcon", on); }
void StagePoint::setLockVisible(bool on) { show("mc_lock", on); }

// Without a stage a point counts as neither locked nor under attack; callers that need a stage
// test stageVo themselves.
bool StagePoint::isLock() const { return stageVo && StageController::isStageLocked(*stageVo); }
bool StagePoint::isMonsterAttack() const { return stageVo && stageVo->CounterAttackTime > 0; }

void StagePoint::update() {
  if (!stageVo) return;
  const StageVo& s = *stageVo;
  setStageName(s.Name);
  // Types 0 and 3 carry no number. Others join the map's id and the rank counted from 1: map "2"
  // with Rank 4 gives "2-5".
  const bool numbered = s.Type != 0 && s.Type != 3;
  setStageId(numbered ? s.MapStageId + "-" + std::to_string(s.Rank + 1) : std::string());
  setStageStarCount(s.FinishedStage);
  setMonsterIconVisible(s.CounterAttackTime > 0);
  const bool locked = isLock();
  setBossIconVisible(s.Type == 2 && !locked);
  setMazeIconVisible(s.Type == 3 && !locked);
  setTeamMazeIconVisible(s.Type == 4 && !locked);
  setHideStageIconVisible(s.Type == 0 && !locked);
  for (const char* part : {"stageName", "stageId", "mc_stageFrame"}) show(part, !locked);
  // The lock mark of the clip is never shown: a locked point is the bare spot.
  setLockVisible(false);
  setStagePos(s.X, s.Y + 20);
}

// Lets go of the pictures and the record, which the point does not own; update does nothing from
// then on.
void StagePoint::dispose() {
  for (auto* star : stars_) star->setBitmapData(nullptr);
  starPicture_.reset();
  stageVo = nullptr;
}

}  // namespace card::stage
