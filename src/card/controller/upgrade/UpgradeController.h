#pragma once
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::upgrade {

class NewUpgradeMainView;
class StrengItem;
class UpgradeMainView;

// The improvement hub: the menu from which card and rune enhancement,
// evolution, composing, decomposing, the fragments and selling open, each
// behind its level gate; it also keeps the pool of material rows that the
// enhancement and sell screens share, and steps those screens each frame.
class UpgradeController : public ria::Controller<UpgradeController> {
 public:
  // The screens of other features the menu opens, and the sell screen's
  // reset and per-frame step. An empty hook does nothing.
  struct Hooks {
    std::function<void()> evolution, compose, decompose, fragments, sell, sellReset, sellUpdate;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();
  static const ria::ActionTable<UpgradeController>& actions();

  // The level from which composing and decomposing open.
  static constexpr int32_t kComposeLevel = 30;

  UpgradeController();
  ~UpgradeController() override;

  platform::WeakRef<NewUpgradeMainView> menuView;
  // The older menu while it is shown.
  platform::WeakRef<UpgradeMainView> oldMenuView;

  // Makes the menu once and puts it on top of the main movie.
  void init();
  void closeNewAction();
  // The older menu, made for the player's level and put on top of the
  // main movie.
  void initOldMenu();
  // The sell screen opens: the menus go and both pickers are reset.
  void closeAction();
  void update();

  void strengCardAction();
  void strengRuneAction();
  void cardEvoAction();
  void composeAction();
  void decomposeAction();
  void magicCardAction();
  void sellAction();
  void refineAction() {}
  void setNullAction();

  // The row pool: the first free row (or a new one) filled with the record;
  // a row given back is emptied and queued last.
  std::unique_ptr<StrengItem> getStrengItem(const std::any& record);
  void collectItem(std::unique_ptr<StrengItem> row);
  size_t freeRows() const { return collectStrengItems.size(); }
  // Lays the records into a list as pooled rows, 25 at a time, no gap; the
  // list's old rows go back to the pool first.
  void fillRows(util::VerticalAchSlide& list, const std::vector<std::any>& records);

 private:
  std::deque<std::unique_ptr<StrengItem>> collectStrengItems;
  std::unique_ptr<NewUpgradeMainView> offscreen_;
};

}  // namespace card::upgrade
