#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class MovieClip;
}  // namespace platform

namespace card::card {
class CardVo;
class ItemBase;
class RuneVo;
}  // namespace card::card

namespace card::util {
class CardEditSlide;
class MenuSlide;
}  // namespace card::util

namespace card::pvp {

// The season's deployment: up to ten drafted cards and four of the season's
// runes in the deck's slots, the drafted cards or the runes in the carousel
// below with their filters and sorting, and each card's PvP skill. A tap on
// a list item puts it into the first free slot or takes it out; the cost
// line only informs (the server's answer to the save decides), and the
// save sends whatever the slots hold.
class PvpDeployCard : public ria::ViewComponent {
 public:
  static constexpr int CARD_SLOTS = 10;
  static constexpr int RUNE_SLOTS = 4;

  PvpDeployCard();
  ~PvpDeployCard() override;
  const char* className() const override { return "PvpDeployCard"; }

  int groupId = 0;
  double maxCost = 0;

  void setGroups(const std::vector<std::shared_ptr<card::CardVo>>& cards,
                 const std::vector<std::shared_ptr<card::RuneVo>>& runes);
  void setList(const std::vector<std::any>& records, int type, double limit);
  void saveSkillSucceed(int userCardId, int skillId);
  void showItemDetail(const std::any& record);
  void update();
  void dispose() override;

  // The player's taps.
  void toggle(const std::any& record);
  void save();
  void openMenu(const std::string& sign);
  void choose(const std::string& sign, int value);
  void showCurrentDetail();
  void openSkillForCurrent();
  void discharge();

  int listType() const { return listType_; }
  int cost() const { return cost_; }
  // The deck's records by slot; empty slots hold none.
  std::vector<std::shared_ptr<card::CardVo>> deckCards() const;
  std::vector<std::shared_ptr<card::RuneVo>> deckRunes() const;
  const std::vector<std::any>& listed() const { return current_; }
  int setting(int type, const std::string& sign) const;
  util::CardEditSlide* list() const { return slide_; }
  util::MenuSlide* menu() const { return menu_; }
  platform::MovieClip* skillGlow() const { return skillGlow_; }
  bool attentionShown() const { return attention_ != nullptr; }

 private:
  struct Seat {
    card::ItemBase* widget = nullptr;
    std::any record;
  };
  void arrange();
  void fillList();
  void drawCost();
  void putCard(int slot, const std::shared_ptr<card::CardVo>& card);
  void putRune(int slot, const std::shared_ptr<card::RuneVo>& rune, bool plain);
  void clearSeat(Seat& seat, int size);
  bool inDeck(const std::any& record) const;
  void mark(card::ItemBase* widget, bool on);
  void remarkList();
  void updateSkillGlow();
  void closeMenu();
  void takePopupPartsOff();
  platform::Sprite* slot(const std::string& prefix, int i) const;

  platform::Sprite* ui_ = nullptr;
  util::CardEditSlide* slide_ = nullptr;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
  platform::DisplayObject* detailButton_ = nullptr;
  platform::DisplayObject* skillButton_ = nullptr;
  platform::MovieClip* skillGlow_ = nullptr;
  platform::DisplayObject* attention_ = nullptr;
  std::array<Seat, CARD_SLOTS> cards_{};
  std::array<Seat, RUNE_SLOTS> runes_{};
  std::vector<card::ItemBase*> listWidgets_;
  std::vector<std::any> records_;
  std::vector<std::any> current_;
  std::any shownInPopup_;
  int listType_ = 0;
  int cost_ = 0;
  // Sort, colour and race (property) codes, cards then runes.
  std::array<int, 3> cardSettings_{0, 0, 0};
  std::array<int, 3> runeSettings_{1, 0, 0};
  bool disposed_ = false;
};

}  // namespace card::pvp
