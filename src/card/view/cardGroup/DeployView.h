#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class MovieClip;
class TextField;
}  // namespace platform

namespace card::card {
class ItemBase;
}

namespace card::util {
class CardEditSlide;
class MenuSlide;
}  // namespace card::util

namespace card::cardGroup {

class DeployDeck;

// The deployment screen: the deck's card and rune slots along the top, the
// player's cards or runes in the carousel below with their sort and filter
// pickers, the cost against the limit, the copy counter, Save and Return.
// A tap on a list item puts it in or takes it out of the deck (the rules
// live in DeployDeck); a tap on a slot shows the item's detail with Remove,
// and a press held for a second on a slot removes the item at once.
class DeployView : public ria::ViewComponent {
 public:
  static constexpr double kHoldMs = 1000;

  explicit DeployView(DeployDeck& deck);
  ~DeployView() override;
  const char* className() const override { return "DeployView"; }

  int editType = 0;
  std::vector<std::any> allItems;
  std::vector<std::any> currentVos;
  int cardSortCon = 0, cardSiftColor = 0, cardSiftProp = 0;
  int runeSortCon = 0, runeSiftColor = 0, runeSiftProp = 0;
  bool isPress = false;
  double pressTime = 0;
  bool isFromPeakArena = false;

  // The cost texts and the limit, and the slots' open and locked frames.
  void init();
  // The slot widgets drawn again from the working deck.
  void refreshDeck();
  void setEditItem(const std::vector<std::any>& items, int kind);
  void arrange();
  // A tap on a list widget: in or out of the deck.
  void toggle(card::ItemBase* widget);
  card::ItemBase* getCurrentMaxCard() const;
  void setFromPeakArena(bool on) { isFromPeakArena = on; }

  // The pickers: "sort", "color" or "prop"; a choice stores the value in
  // the shown kind's code and arranges again.
  void openPicker(const std::string& sign);
  void choose(const std::string& sign, int value);
  util::MenuSlide* picker() const { return menu_; }

  // A press on a slot widget; each frame's update ends a hold of 1000 ms.
  void pressSlot(card::ItemBase* widget);
  void releaseSlot();
  void showSlotDetail(card::ItemBase* widget);
  // Remove on the slot detail: takes the shown item out of the deck.
  void dischargeShown();
  void showCardDetail();
  void switchList(int kind);

  void updateDeckCardMax();
  platform::Sprite* cardSlot(int i) const;
  platform::Sprite* runeSlot(int i) const;
  util::CardEditSlide* editSlide() const { return slide_; }
  platform::Sprite* control(const std::string& name) const;

  void update(double nowMs);
  void dispose() override;
  void setNull();

 private:
  void removeFromDeck(const std::any& record);
  // The tutorials' hold on the list: the rune tutorial's gift rune in
  // front, the first-generation deck tutorial's frozen card list.
  void lessonList();
  void freeze(bool on);
  void clearSlots();
  bool inDeck(const std::any& record) const;
  void mark(card::ItemBase* widget, bool on);
  void remarkList();
  void fillList();
  void setCostTexts();
  void closePicker();
  void takePopupButtonsOff();
  platform::TextField* text(const char* name) const;

  DeployDeck& deck_;
  util::CardEditSlide* slide_ = nullptr;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
  std::vector<std::pair<card::ItemBase*, int>> deckWidgets_;
  std::vector<card::ItemBase*> listWidgets_;
  std::vector<std::unique_ptr<platform::Bitmap>> selectedFlags_;
  card::ItemBase* currentItem = nullptr;
  std::any shownSlotItem_;
  bool wasTouched_ = false;
};

}  // namespace card::cardGroup
