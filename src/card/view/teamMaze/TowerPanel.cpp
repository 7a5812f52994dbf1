/*
 * Fills a tower's side panel from one tower record. The banner and the texts are updated in place,
 * while the two reward pictures are taken out by name and built again. Parts are found by child
 * name, and a missing banner or marker is passed over.
 */
#include "card/view/teamMaze/TowerPanel.h"

#include <nlohmann/json.hpp>

#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/res/teamMaze/TeamMazeClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::teamMaze {

void TowerPanel::fill(platform::DisplayObjectContainer& clip, const platform::Json& tower) {
  if (auto* name = dynamic_cast<platform::MovieClip*>(clip.getChildByName("mc_name")))
    name->gotoAndStop(TeamMazeController::towerId(tower));
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(clip.getChildByName("txt_Desc")),
                                 platform::toText(platform::member(tower, "desc")));
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(clip.getChildByName("txt_Exp")),
                                 TeamMazeController::passExp(tower));
  // These are the names placeBelow gives its pictures, so a second fill finds the first one's
  // pair; without this loop pictures would pile up.
  for (const char* n : {"rewardPicture1", "rewardPicture2"})
    if (auto* old = clip.getChildByName(n)) clip.removeChild(old);
  // The first reward is the same fixed record for every tower; nothing of it is read from the
  // tower.
  platform::Json reward = platform::Json::object();
  reward["type"] = 7;
  reward["id"] = 6002;
  reward["num"] = 1;
  auto placeBelow = [&clip](const char* marker, std::unique_ptr<platform::DisplayObject> picture, const char* name) {
    platform::DisplayObject* m = clip.getChildByName(marker);
    if (!m || !picture) return;
    picture->setName(name);
    picture->setPosition(m->x(), m->y());
    // Inserting at the marker's own index pushes the marker up by one, leaving the picture
    // directly beneath it.
    clip.addChildAt(std::move(picture), clip.getChildIndex(m));
  };
  if (auto icon = resource::ImageFactory::getInstance().getRewardIcon(reward))
    placeBelow("mc_reward1", std::make_unique<platform::Bitmap>(icon), "rewardPicture1");
  placeBelow("mc_reward2", res::TeamMazeClips::rewardChest(), "rewardPicture2");
}

}  // namespace card::teamMaze
