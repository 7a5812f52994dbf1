#pragma once

#include "card/model/user/UserInfo.h"

namespace card::guide {

class NewGuideController;

// The new-player chain and where the rest of the client reaches it: the
// profile model's check order starts its lessons (fill), the stage list and
// the battle screen test and end them, the shop and the level-up message
// call into them (install), and the logout ends them all (freshGuideClear).
class GuideRegistry {
 public:
  // The lessons of the chain, 1 to 6: first fight, first deck lesson,
  // second fight, second deck lesson, third fight, shop.
  static NewGuideController* lesson(int index);
  static bool lessonActive(int index);
  static bool anyLessonActive();

  // The profile model's entries of the chain (newPlayerGuide,
  // newPlayerGuideStep).
  static void fill(user::UserInfo::Hooks& profile);
  // The battle screen's entry and exit, the stage list's re-check, the
  // shop's steps and the level-up message.
  static void install();
  // Ends every lesson of the chain and takes the banners down (logout).
  static void freshGuideClear();

  // The re-check after a stage list: lessons 1 to 4 in order, then 5.
  static void stageListChecks();
  // The battle record is on screen: the guided fight that led to it ends.
  static void closeEntryGuide();
  // The player left the battle of that stage.
  static void afterExitGuide(const std::string& stageId);
};

}  // namespace card::guide
