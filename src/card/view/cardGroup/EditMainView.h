#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "card/vo/cardGroup/CardGroupVo.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace card::user {
class UserInfoVo;
}

namespace card::card {
class ItemBase;
}

namespace card::util {
class MenuSlide;
}

namespace card::cardGroup {

// The deck editor's screen: one deck's ten card slots and four rune slots
// with their locks by level, the deck's total HP and attack, the player's
// header, the deck menu, and the flashes of slots opened by a level-up.
// Actions go to EditMainController by name.
class EditMainView : public ria::ViewComponent {
 public:
  // One slot opened by a level-up: the kind (card 0, rune 1) and the
  // table's seat count that opened.
  struct Unlock {
    int type = 0;
    int32_t seat = 0;
  };

  EditMainView();
  ~EditMainView() override;
  const char* className() const override { return "EditMainView"; }

  // The window clip with the named children.
  platform::Sprite* cardMainView = nullptr;
  std::vector<std::shared_ptr<CardGroupVo>> groups;
  std::map<int32_t, std::shared_ptr<CardGroupVo>> groupsId;
  int32_t currentGroupId = 0;
  std::vector<Unlock> unlockInfo;
  bool newUnlock = false;

  // Header and slot locks from the profile.
  void setPlayerData(const user::UserInfoVo& profile);
  // Shows the deck whose groupId is defaultId, numbering it among the
  // normal decks; nothing changes when none matches.
  void setGroups(const std::vector<std::shared_ptr<CardGroupVo>>& list,
                 const std::map<int32_t, std::shared_ptr<CardGroupVo>>& table, int32_t defaultId);
  void setCardGroupNo(int number);
  // Empties the slots and shows the deck's cards and runes (none: empty).
  void showGroup(const std::shared_ptr<CardGroupVo>& deck);
  // Gives every slot widget back to the pool.
  void dispose() override;

  // The deck menu for the player's level; a choice goes to the controller.
  void openMenu(int32_t level);
  void chooseEntry(const platform::Json& entry);
  util::MenuSlide* menuSlide() const { return menu_; }

  // The highlight over the deck button after a level-up opened a deck.
  void newCardGroupUnlock();
  platform::MovieClip* newDeckEffect() const { return effect_; }
  // Plays the pending slot flashes (when the pending flag is set).
  void playUnlocks();
  int playingUnlocks() const;

  // The deck's name form over the editor, filled with the shown deck's
  // name; its confirm button sends "changeGroupName" with the name typed.
  void showChangeName(const std::string& current);
  void closeChangeName();
  platform::Sprite* changeNameInput() const { return nameInput_; }

  // The slot holders.
  platform::Sprite* cardSlot(int i) const;
  platform::Sprite* runeSlot(int i) const;
  // A tap on a slot widget: its detail popup with the editor's buttons.
  void showDetail(card::ItemBase* widget);
  // The editor's buttons leave the detail popup (the editor leaves the
  // display).
  void takeButtonsOff();

  void update();
  void setNull();

 private:
  void setCardsInfo(const std::vector<std::shared_ptr<card::CardVo>>& cards);
  void setRuneInfo(const std::vector<std::shared_ptr<card::RuneVo>>& runes);
  void setLevelText(platform::Sprite* slot, const std::string& text);
  void closeMenu();
  platform::TextField* field(const char* name) const;

  std::vector<std::pair<card::ItemBase*, int>> widgets_;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
  platform::MovieClip* effect_ = nullptr;
  platform::Sprite* nameInput_ = nullptr;
};

}  // namespace card::cardGroup
