/*
 * Shows one stage's progress on a panel whose parts are looked up by name in a clip. The
 * constructor finds the three level bars and creates the star bitmaps, then setStageData fills
 * everything from a stage record, with the number of finished levels deciding stars, buttons and
 * the look of each bar. StageView makes a fresh panel for each stage it opens this way, calls
 * setStageData and then show, and compares taps with selectBarList.
 */
#include "card/view/stage/SelectStageView.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/res/stage/StageClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/view/stage/StageView.h"
#include "card/vo/stage/StageVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::stage {

using res::StageClips;

SelectStageView::SelectStageView() {
  setName("SelectStageView");
  addChild(StageClips::panelBackground(StageClips::kPanelWidth, StageClips::kPanelHeight));
  clip_ = addChild(StageClips::stageSelectUI());
  stageName = addNew<platform::Bitmap>();
  stageName->setName("stageName");
  stageName->setY(15);
  starPicture_ = StageClips::star();
  for (auto& star : stars_) {
    star = addNew<platform::Bitmap>(starPicture_);
    star->setName("mc_StageStar");
    star->setVisible(false);
  }
  for (int i = 0; i < 3; ++i) {
    auto* bar = dynamic_cast<platform::MovieClip*>(clip_->getChildByName("mc_level" + std::to_string(i + 1)));
    // A bar the clip lacks stays null here, and setStageData skips it.
    selectBarList[static_cast<size_t>(i)] = bar;
    if (!bar) continue;
    bar->gotoAndStop(1);
    if (auto* treasure = bar->getChildByName("mc_treasure")) treasure->setVisible(false);
    // The difficulty frames run against the bar order: bar 1 stops at frame 3, bar 2 at frame 2
    // and bar 3 at frame 1.
    if (auto* dif = dynamic_cast<platform::MovieClip*>(bar->getChildByName("mc_dif"))) dif->gotoAndStop(3 - i);
  }
  // The panel stands in the middle of the screen, above the bottom bar.
  setPosition((960 - StageClips::kPanelWidth) / 2, 95);
  setVisible(false);
}

SelectStageView::~SelectStageView() = default;

// Frame 1 with the dark filter is the locked look. Cleared and open share frame 2 and differ only
// in the tag; both must drop the filter, since the bar may have been locked before.
void SelectStageView::setStageState(platform::MovieClip& bar, int look) {
  if (auto* tag = bar.getChildByName("mc_tag")) tag->setVisible(look == 1);
  bar.gotoAndStop(look == 0 ? 1 : 2);
  if (look == 0)
    util::BitmapClip::setBlackFilters(bar);
  else
    bar.setFilters({});
}

void SelectStageView::setStageData(const StageVo* stage) {
  if (!stage) return;
  // s is both the number of cleared levels and the index of the next one to fight, so 3 means that
  // none is left.
  const int s = std::clamp(stage->FinishedStage, 0, 3);
  if (auto* find = clip_->getChildByName("btn_find")) find->setVisible(s > 0);
  if (auto* fight = clip_->getChildByName("btn_fight")) fight->setVisible(s < 3);
  if (auto* video = clip_->getChildByName("btn_video")) video->setVisible(true);

  auto picture = StageView::stageNamePicture(*stage);
  stageName->setBitmapData(picture);
  // Centred on the 960 wide screen, then turned into panel coordinates: a picture 200 wide starts
  // at screen x 380, less the panel's own x.
  if (picture) stageName->setX(static_cast<int>((960 - picture->width()) / 2) - x());

  for (int i = 0; i < 3; ++i) {
    platform::Bitmap* star = stars_[static_cast<size_t>(i)];
    star->setVisible(i < s);
    if (auto* frame = clip_->getChildByName("mc_starFrame" + std::to_string(i + 1)))
      star->setPosition(frame->x() + 3, frame->y() + 4);
  }

  // With all three levels cleared, s is 3 and the cost shown stays that of the third level, index
  // 2.
  const size_t next = static_cast<size_t>(std::min(s, 2));
  if (auto* move = dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_move")))
    move->setText(next < stage->Levels.size() && stage->Levels[next]
                      ? platform::formatNumber(stage->Levels[next]->EnergyExpend)
                      : std::string());

  for (int i = 0; i < 3; ++i) {
    platform::MovieClip* bar = selectBarList[static_cast<size_t>(i)];
    if (!bar) continue;
    const LevelVo* level =
        static_cast<size_t>(i) < stage->Levels.size() ? stage->Levels[static_cast<size_t>(i)].get() : nullptr;
    bar->setVisible(level != nullptr);
    if (!level) continue;
    auto* condition = dynamic_cast<platform::TextField*>(bar->getChildByName("txt_passCondition"));
    util::ExtraTools::setTextField(condition, level->AchievementText.empty() ? "--" : level->AchievementText,
                                   config::LanConfig::FONT_MB);
    const bool treasure = level->FirstBonusWin.find("Card") != std::string::npos ||
                          level->FirstBonusWin.find("Rune") != std::string::npos;
    auto* icon = bar->getChildByName("mc_treasure");
    if (icon) icon->setVisible(treasure);
    // With s = 1, bar 0 is cleared, bar 1 open and bar 2 locked. The cleared case must come after
    // the treasure test above, because it hides the icon again.
    if (i < s) {
      setStageState(*bar, 1);
      if (icon) icon->setVisible(false);
    } else {
      setStageState(*bar, i == s ? 2 : 0);
    }
  }
}

void SelectStageView::dispose() {
  stageName->setBitmapData(nullptr);
  for (auto* star : stars_) star->setBitmapData(nullptr);
  starPicture_.reset();
}

}  // namespace card::stage
