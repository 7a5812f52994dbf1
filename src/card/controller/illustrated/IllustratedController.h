#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/KeyedHash.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::illustrated {

class IllustratedView;

// The card and rune compendium: opened from the menu with the kind (cards
// or runes), it asks for the player's owned ids, shows every card or rune of
// the kind in a grid with the owned ones in colour and the others as
// silhouettes, and closes by its return button.
class IllustratedController : public ria::Controller<IllustratedController> {
 public:
  using Ids = std::vector<int32_t>;
  using IdSet = std::unordered_set<int32_t, platform::KeyedHash>;

  static const ria::ActionTable<IllustratedController>& actions();
  // The main clip the screen goes on. Default: the application's.
  static void setMainClipSource(std::function<platform::DisplayObjectContainer*()> source);

  IllustratedController();
  ~IllustratedController() override;

  // The screen, from the first opening until the return button.
  platform::WeakRef<IllustratedView> illustratedView;

  void init(int kind);
  void addIllustratedView(int kind);
  // The owned ids have come: the screen is filled and put on top.
  void addView(const Ids& ids, const IdSet& idSet, int kind);
  void cardIllustratedAction(const Ids& ids, const IdSet& idSet);
  void runeIllustratedAction(const Ids& ids, const IdSet& idSet);
  // Per-frame step of the screen while it is on the stage.
  void update();
  void closeIllustratedAction();
  void setNullAction();

 private:
  platform::DisplayObjectContainer* mainClip() const;
  // The screen while it is off the main clip (made but not yet shown, or
  // between the two closing actions).
  std::unique_ptr<IllustratedView> offscreen_;
};

}  // namespace card::illustrated
