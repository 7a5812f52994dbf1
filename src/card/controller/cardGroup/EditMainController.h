#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/cardGroup/CardGroupVo.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObject;
}

namespace card::cardGroup {

class EditMainView;

// The deck editor: asks for the deck list, shows the default deck with the
// player's header, switches decks through the deck menu (the chosen deck
// becomes the default), sends the player on to deployment, and records the
// slots a level-up opened so that the editor flashes them next time.
class EditMainController : public ria::Controller<EditMainController> {
 public:
  static const ria::ActionTable<EditMainController>& actions();

  EditMainController();
  ~EditMainController() override;

  // The screen, from the first opening (or level-up check) until the
  // player leaves the editor.
  platform::WeakRef<EditMainView> cardMainView;

  // Opening: makes the screen once, then asks for the deck list; its
  // answer shows the editor.
  void callMainViewAction();
  // The deck list answer: header, default deck, the editor on top;
  // deployment closes.
  void getUserCardGroupRes(const std::map<int32_t, std::shared_ptr<CardGroupVo>>& decks);
  void setGroupNames(const std::vector<std::shared_ptr<CardGroupVo>>& /*decks*/) {}
  // The user card or rune list has gone to deployment: the editor makes
  // way for it.
  void getUserCardRes();
  void getUserRuneRes();
  // The rename's answer: the deck takes its new name and the form closes.
  void changeGroupNameRes();

  // The screen's actions.
  void setGroupAction(const std::shared_ptr<CardGroupVo>& deck, int type);
  void setDefaultAction(int groupId);
  // A menu entry without a deck: no deck shown, deploying builds a new one
  // of the entry's type.
  void noGroupAction(int type);
  void changeGroupAction();
  void deployCardAction();
  void deployRuneAction();
  void showDetailAction();
  void closeDetailAction() {}
  void hideMainViewAction();
  void overEditAction();

  // The deck screen's edit-card and return buttons, for the deck lessons;
  // null without the screen.
  platform::DisplayObject* getEditCardBtn() const;
  platform::DisplayObject* getReturnBtn() const;
  // The shown deck's name form.
  void showChangeNameAction();
  // Renames the shown deck: a deck never saved, the battle deck and an
  // empty name are refused with their tips; otherwise the deck's cards and
  // runes go out with the name.
  void changeGroupNameAction(const std::string& name);
  // The question that offers energy for diamonds, as the lobby asks it.
  void buyEnergyAction();

  // A level-up to this level: true when it opened a slot or a deck.
  bool unlockNewSlot(int32_t level);

  // The deck shown and its type, kept from one opening to the next.
  std::shared_ptr<CardGroupVo> shownGroup() const { return shown_; }
  int shownType() const { return type_; }
  void update();

 private:
  void makeView();
  std::shared_ptr<CardGroupVo> shown_;
  int type_ = 0;
  // The deck being renamed and its new name, until the answer.
  std::shared_ptr<CardGroupVo> renaming_;
  std::string newName_;
  std::unique_ptr<EditMainView> offscreen_;
};

}  // namespace card::cardGroup
