/*
 * Builds the maze panel around a ready-made clip and keeps it hidden until showUI. StageView
 * routes the taps by child name and calls setStageName when a maze stage is entered, while
 * setLevelInfo and setEnable change the texts and buttons. The constructor sets clip_, stageName
 * and btn_clearMaze, which the other methods use without a null check; parts looked up by name in
 * the clip may be absent.
 */
#include "card/view/stage/MazeUI.h"

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/maze/MazeController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/stage/StageClips.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/stage/StageView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/TextField.h"

namespace card::stage {

using res::StageClips;

MazeUI::MazeUI() {
  setName("MazeUI");
  addChild(StageClips::panelBackground(StageClips::kPanelWidth, StageClips::kPanelHeight));
  clip_ = addChild(StageClips::mazeUI());
  stageName = addNew<platform::Bitmap>();
  stageName->setName("stageName");
  stageName->setY(15);
  auto clear = StageClips::clearMazeButton();
  clear->setName("btn_clearMaze");
  // Stands 15 below the reset button's lower edge: a reset button at y 300 and 40 high puts it at
  // 355.
  if (auto* reset = clip_->getChildByName("btn_reset"))
    clear->setPosition(reset->x(), reset->y() + reset->height() + 15);
  // StageView::tapped compares the name set above, so a renamed button would lose its action.
  btn_clearMaze = clip_->addChild(std::move(clear));
  if (auto* info = dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_mazeInfo"))) {
    const std::string text = app::Application::langFunc("mazeInfo");
    info->setText(text);
    util::FontUtil::setEmbeddedFons(info, text, config::LanConfig::FONT_MB, true);
  }
  for (const char* quiet : {"mc_freeInfo", "txt_levelInfo"})
    if (auto* p = dynamic_cast<platform::InteractiveObject*>(clip_->getChildByName(quiet))) p->setMouseEnabled(false);
  setPosition((960 - StageClips::kPanelWidth) / 2, 95);
  setVisible(false);
}

MazeUI::~MazeUI() = default;

platform::DisplayObject* MazeUI::part(const char* name) const { return clip_->getChildByName(name); }

void MazeUI::setLevelInfo(const std::string& text) {
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(part("txt_levelInfo")), text,
                                 config::LanConfig::FONT_MB);
}

void MazeUI::setEnable(bool enabled) {
  auto* explore = part("btn_explore");
  if (enabled) {
    if (explore) explore->setFilters({});
    const auto& vo = user::UserInfo::getInstance().userInfoVo;
    btn_clearMaze->setVisible(maze::MazeController::isOpen && vo.Level >= vo.LevelToMonster);
  } else {
    // The greyed explore button still takes taps: the maze's answer then
    // says the maze is passed.
    if (explore) util::BitmapClip::setBlackFilters(*explore);
    btn_clearMaze->setVisible(false);
  }
}

void MazeUI::setStageName(const StageVo* stage) {
  if (!stage) return;
  // A null picture still replaces the old one, so the former stage's name does not stay; only the
  // centring is skipped, as it needs a width.
  auto picture = StageView::stageNamePicture(*stage);
  stageName->setBitmapData(picture);
  if (picture) stageName->setX(static_cast<int>((StageClips::kPanelWidth - picture->width()) / 2));
}

void MazeUI::dispose() { stageName->setBitmapData(nullptr); }

}  // namespace card::stage
