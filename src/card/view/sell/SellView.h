#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::user {
class UserInfoVo;
}

namespace card::util {
class VerticalAchSlide;
}

namespace card::sell {

// The sell screen: the cards and the runes chosen for sale in two lists of
// the hub's material rows, the price the server asked for the choice, the
// sell button and the player's coins. A choose button opens the picker on
// its list; a tap on a row takes its record out of the sale. The actions go
// to the controller by name: cardInfoReq, runeInfoReq, valueCount, sell and
// backToMainView.
class SellView : public ria::ViewComponent {
 public:
  using List = std::shared_ptr<std::vector<std::any>>;

  SellView();
  ~SellView() override;
  const char* className() const override { return "SellView"; }

  // The sale lists (std::shared_ptr<CardVo>, std::shared_ptr<RuneVo>); the
  // picker works on the very list it is handed.
  List saleCards;
  List saleRunes;
  // The last price received.
  int32_t totalValue = 0;

  void setUserInfo(const user::UserInfoVo& profile);
  void setSelectedCards(List list);
  void setSelectedRunes(List list);
  void setTotalValue(const std::string& text);
  void update();
  // Both lists give their rows back and empty; the value reads "0".
  void dispose() override;
  void setNull();

  // The controls, open to the tests.
  void chooseCards();
  void chooseRunes();
  // The four- and five-star question, then the sale.
  void sell();
  void back();
  // A row's record leaves its sale list.
  void removeRecord(const std::any& record);
  util::VerticalAchSlide* cardList() const { return cardList_; }
  util::VerticalAchSlide* runeList() const { return runeList_; }
  platform::Sprite* ui() const { return ui_; }

 private:
  void fill(util::VerticalAchSlide* list, const List& records);
  void countValue();
  platform::TextField* text(const char* name) const;
  util::VerticalAchSlide* addList(const char* name, double x);

  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* cardList_ = nullptr;
  util::VerticalAchSlide* runeList_ = nullptr;
};

}  // namespace card::sell
