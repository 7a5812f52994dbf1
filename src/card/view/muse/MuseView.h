#pragma once
#include <memory>
#include <vector>

#include "card/util/OffscreenView.h"
#include "card/view/muse/MuseResultView.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::card {
class ItemBase;
}

namespace card::user {
class UserInfoVo;
}

namespace card::muse {

// The temple's board: the row of four masters (the open ones shown, the
// selected one in a glowing frame), ten seats that meditations fill in
// order, the coins, the automatic-meditation switch and the buttons to
// meditate, settle the board in one go and open the exchange. Its actions
// go to the controller by name: startMuse, deal, enter, enterExchange,
// closeMuse, setNull, and dealResultClosed when the one-key result list is
// closed.
class MuseView : public ria::ViewComponent {
 public:
  static constexpr int kSeats = 10;
  // The coins from which automatic meditation may be switched on.
  static constexpr int32_t kAutoMuseCoins = 80000;

  MuseView();
  ~MuseView() override;
  const char* className() const override { return "MuseView"; }

  // Automatic meditation, off when the board is made.
  bool autoMuse = false;
  // The last coins of the profile.
  int32_t userCoin = 0;

  // The enter reply: every seat freed, the awards of AwardList placed in
  // order, the masters of NpcList, the reply's coins.
  void setEnterData(const platform::Json& data);
  // A meditation's reply: the masters, the coins and the award.
  void museAward(const platform::Json& data);
  void userInfo(const user::UserInfoVo& profile);
  // The one-key reply: with anything handed over or sold, the result list
  // over the board, the board entered again and its labels cleared.
  void dealResult(const platform::Json& data);
  void update();
  void setNull();

  // The controls and what the tutorials point at, open to them and the
  // tests.
  void meditate();
  void toggleAuto();
  void selectMaster(int npcId);
  int selectedMaster() const { return selected_; }
  int freeSeats() const { return freeSeats_; }
  // The label of a seat (0 to 9).
  std::string seatLabel(int seat) const;
  // The pictures placed, in placing order.
  const std::vector<platform::DisplayObject*>& awardPictures() const { return pictures_; }
  bool masterShown(int npcId) const;
  platform::DisplayObject* master(int npcId) const;
  platform::DisplayObject* museButton() const;
  platform::DisplayObject* oneKeyButton() const;
  platform::DisplayObject* exchangeButton() const;
  platform::Sprite* autoSwitch() const;
  MuseResultView* resultView() const { return result_.get(); }
  std::string coinLabel() const;

 private:
  void showMasters(const platform::Json& list);
  void place(int type, int value);
  void clearSeats();
  void setCoins(int64_t coins);
  void closeResult();
  platform::TextField* text(const std::string& name) const;

  platform::Sprite* ui_ = nullptr;
  platform::Sprite* shine_ = nullptr;
  platform::Sprite* seats_ = nullptr;
  std::vector<platform::DisplayObject*> pictures_;
  // Rune photos on the board, given back to the widget pool.
  std::vector<card::ItemBase*> runePhotos_;
  int freeSeats_ = kSeats;
  int selected_ = 0;
  util::OffscreenView<MuseResultView> result_;
};

}  // namespace card::muse
