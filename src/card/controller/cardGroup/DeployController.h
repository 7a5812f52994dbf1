#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/view/cardGroup/DeployDeck.h"
#include "card/vo/cardGroup/CardGroupVo.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::card {
class ItemBase;
}
namespace card::util {
class SlideEvent;
}
namespace platform {
class DisplayObject;
}

namespace card::cardGroup {

// Deployment: puts the player's cards and runes into one deck under the
// slot, race, copy and rune rules and saves it. The deck being edited is
// held in `deck`; the deployment screen draws it.
class DeployView;

class DeployController : public ria::Controller<DeployController> {
 public:
  static const ria::ActionTable<DeployController>& actions();
  DeployController();
  ~DeployController() override;

  // What deployment reaches of features that are not there yet. An empty
  // hook does nothing (costGuide: the cost lesson is done).
  struct Hooks {
    // checkGudie of the cost lesson; true when it started and takes over.
    std::function<bool()> costGuide;
    // saveDefCardGroupAction / showCurCardViewAction of the peak-arena
    // team screen.
    std::function<void(const std::string& cards, const std::string& runes)> peakArenaSave;
    std::function<void()> peakArenaReturn;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  // Makes the screen once.
  void init();
  // Puts the screen on top of the main movie.
  void showEditCard();
  // The screen, from init until setNull.
  platform::WeakRef<DeployView> editView;

  // Sets the deck up for the profile's level and cost limit and keeps the
  // deck and its type; a stored deck (groupId not 0) is loaded into it.
  void setDeployGroup(std::shared_ptr<CardGroupVo> group, int kind, int32_t type);
  // The list the player chooses from (records of that kind, as std::any).
  void setUserItem(const std::vector<std::any>& items, int kind);
  const std::vector<std::any>& userItems() const { return items_; }
  int editType() const { return editType_; }

  // A tap on an item of the list: out of the deck when it is in it, else in
  // under the rules; a refusal with a message shows it. True when the deck
  // changed.
  bool toggleItem(const std::any& item);
  // The Save button: cost and content checks, then the save request (or the
  // peak-arena save).
  void saveEdit();
  // The Return button.
  void returnMainView();

  // The screen's switch between the card and rune lists; the answers come
  // back through setUserItem. The deck stays as it is.
  void editUserCardAction();
  void editUserRuneAction();
  void saveEditAction() { saveEdit(); }
  void returnMainViewAction() { returnMainView(); }
  void showDetailAction();
  void closeDetailAction() {}
  // Back to the editor: its deck list answer closes deployment.
  void callMainViewAction();
  // Peak-arena mode's return to its team screen.
  void callShowCurCardViewAction();

  // The card widget at the centre of the list, and a list tap handled as a
  // real one (the deck lessons).
  card::ItemBase* getCurrentMaxCard() const;
  void imitateCardClick(util::SlideEvent& event);
  // The save button of the screen; null without it.
  platform::DisplayObject* saveBtn() const;

  // Saves the given deck; nothing without a card.
  void editGroupAction(const std::vector<std::shared_ptr<card::CardVo>>& cards,
                       const std::vector<std::shared_ptr<card::RuneVo>>& runes);
  // The save's answer: the saved deck becomes the default deck.
  void editGroupRes(int32_t groupId);
  void editPeakArenaGroupAction(const std::vector<std::shared_ptr<card::CardVo>>& cards,
                                const std::vector<std::shared_ptr<card::RuneVo>>& runes);
  void setFromPeakArena() { isFromPeakArena = true; }
  // Takes the screen off the display and empties the deck and the list.
  void closeDeployView();
  void reset() {}
  // Per-frame step of the screen while it is on the stage.
  void update();
  void setNull();

  DeployDeck deck;
  std::shared_ptr<CardGroupVo> currentGroup;
  int32_t type = 0;
  bool isFromPeakArena = false;

 private:
  // Places one record of the deck, showing the refusal's message.
  bool place(const std::any& item);
  std::unique_ptr<DeployView> offscreen_;
  std::vector<std::any> items_;
  int editType_ = 0;
};

}  // namespace card::cardGroup
