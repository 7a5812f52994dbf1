/*
 * Runs the betting screen of one match, from showing odds and balances to sending a stake.
 * setServerInfo stores the currency type, round and battle id, which the popup's limits and the
 * final call depend on, so it has to come before a bet. A tap on a side's button opens the popup
 * for that side, confirm checks the amount, and callMethod passes it on by name. setOdds and
 * pourSucceed both feed betDone_, which takes the bet buttons away.
 */
#include "card/view/teamServerBattle/TeamServerBattlePourView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/teamServer/TeamServerClips.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::teamServerBattle {

using Parts = TeamServerViewParts;

TeamServerBattlePourView::TeamServerBattlePourView() {
  setName("TeamServerBattlePourView");
  graphics().beginFill(0x0C1018);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  panel_ = addChild(TeamServerClips::pourMain());
  leftDigits_ = addNew<platform::Sprite>();
  leftDigits_->setMouseEnabled(false);
  rightDigits_ = addNew<platform::Sprite>();
  rightDigits_->setMouseEnabled(false);
  // Added last so that it lies over the panel and both digit holders.
  popup_ = addChild(TeamServerClips::pourPopPanel());
  popup_->setVisible(false);
  input_ = dynamic_cast<platform::TextField*>(Parts::part(popup_, "txt_input"));
  Parts::text(panel_, "txt_leftRate", "-.-");
  Parts::text(panel_, "txt_rightRate", "-.-");
  Parts::show(panel_, "mc_rate1", false);
  Parts::show(panel_, "mc_rate2", false);
  Parts::text(panel_, "txt_pourTips", _("txt_pourTips"));
  Parts::text(panel_, "txt_rewardTips", _("txt_rewardTips"));
  if (input_) input_->setText("");
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { tapped(e); }, false, 0, this);
}

TeamServerBattlePourView::~TeamServerBattlePourView() = default;

// Splits at the first colon only: "1.5:2.3" gives "1.5" for side 0 and "2.3" for side 1. An empty
// side, as in ":2", comes back as an empty string, not as none.
std::optional<std::string> TeamServerBattlePourView::oddsSide(const std::string& odds, int side) {
  const size_t colon = odds.find(':');
  if (colon == std::string::npos) return std::nullopt;
  return side == 0 ? odds.substr(0, colon) : odds.substr(colon + 1);
}

void TeamServerBattlePourView::setServerInfo(const MatchVo& match, int32_t type, const std::string& round,
                                             const std::string& battleId) {
  // Replaces a holder's digits and centres them over the server name, their bottom edge 10 above
  // it. With the name at x 100 and 120 wide, digits 80 wide go to x 120. Without the name field
  // the holder stays empty.
  auto place = [this](platform::Sprite* holder, const std::string& number, const char* field) {
    while (holder->numChildren() > 0) holder->removeChildAt(0);
    std::unique_ptr<platform::Bitmap> digits = Parts::serverDigits(number);
    const platform::DisplayObject* name = Parts::part(panel_, field);
    if (!name) return;
    holder->setPosition(name->x() + (name->width() - digits->width()) / 2, name->y() - 10 - digits->height());
    holder->addChild(std::move(digits));
  };
  place(leftDigits_, match.BlueTeam.Server, "txt_leftSN");
  place(rightDigits_, match.RedTeam.Server, "txt_rightSN");
  Parts::text(panel_, "txt_leftSN", match.BlueTeam.ServerName);
  Parts::text(panel_, "txt_rightSN", match.RedTeam.ServerName);
  type_ = type;
  round_ = round;
  battleId_ = battleId;
  // Type 1 means cash and every other value coins, the same test that step, cap and balance make;
  // they have to agree or the popup would show one currency and check another.
  const bool cash = type == 1;
  Parts::text(popup_, "txt_tips", _(cash ? "ts_CashMaxPour" : "ts_GoldMaxPour"));
  for (const char* n : {"mc_coin", "mc_leftCoin", "mc_rightCoin"}) {
    Parts::show(popup_, n, !cash);
    Parts::show(panel_, n, !cash);
  }
  for (const char* n : {"mc_cash", "mc_leftCash", "mc_rightCash"}) {
    Parts::show(popup_, n, cash);
    Parts::show(panel_, n, cash);
  }
}

void TeamServerBattlePourView::setOdds(const platform::Json& data) {
  const std::string odds = platform::toText(platform::member(data, "odds"));
  for (int side = 0; side < 2; ++side) {
    const char* text = side == 0 ? "txt_leftRate" : "txt_rightRate";
    const char* mark = side == 0 ? "mc_rate1" : "mc_rate2";
    const std::optional<std::string> value = oddsSide(odds, side);
    // Without a colon there are no odds to show; 0 means none yet.
    const bool shown = value && platform::toNumber(platform::Json(*value)) != 0;
    Parts::show(panel_, text, shown);
    Parts::show(panel_, mark, shown);
    // Each side is judged alone: "1.5:0" shows "1:1.5" on the left and hides the right rate with
    // its mark.
    if (shown) Parts::text(panel_, text, "1:" + *value);
  }
  // The flag is only ever set, so a later record with isBet 0 does not bring the buttons back.
  if (platform::toInt32(platform::member(data, "isBet")) == 1) betDone_ = true;
  if (betDone_) {
    Parts::show(panel_, "btn_leftPour", false);
    Parts::show(panel_, "btn_rightPour", false);
  }
  // The staked totals use the same two-sided form, so "500:1200" puts 500 left and 1200 right;
  // without a colon both become empty.
  const std::string money = platform::toText(platform::member(data, "betMoney"));
  Parts::text(panel_, "txt_leftReward", oddsSide(money, 0).value_or(""), true);
  Parts::text(panel_, "txt_rightReward", oddsSide(money, 1).value_or(""), true);
}

void TeamServerBattlePourView::setUserInfo(const user::UserInfoVo& profile) {
  Parts::text(panel_, "txt_cash", std::to_string(profile.Cash), true);
  Parts::text(panel_, "txt_coin", std::to_string(profile.Coins), true);
}

// Hides the buttons at once, without waiting for the next setOdds to report the bet.
void TeamServerBattlePourView::pourSucceed(const user::UserInfoVo& profile) {
  setUserInfo(profile);
  betDone_ = true;
  Parts::show(panel_, "btn_leftPour", false);
  Parts::show(panel_, "btn_rightPour", false);
}

bool TeamServerBattlePourView::popupOpen() const { return popup_->visible(); }

// The side is 1 for left and 2 for right, unlike the 0 and 1 of oddsSide, and goes out unchanged
// in pourConfirm. The input keeps whatever amount it held before.
void TeamServerBattlePourView::openPopup(int side) {
  slide_ = side;
  popup_->setVisible(true);
  setChildIndex(popup_, numChildren() - 1);
}

void TeamServerBattlePourView::closePopup() { popup_->setVisible(false); }

int64_t TeamServerBattlePourView::inputValue() const {
  if (!input_) return 0;
  // Digits only; an empty input counts as 0, a huge one as the most.
  int64_t v = 0;
  for (char c : input_->text()) {
    if (c < '0' || c > '9') continue;
    // Limiting v after each digit keeps the next multiplication far inside int64 however long the
    // text is. Since other characters are skipped, "12a3" reads as 123 and "-5" as 5.
    v = std::min<int64_t>(v * 10 + (c - '0'), 1'000'000'000'000);
  }
  return v;
}

void TeamServerBattlePourView::setInput(int64_t value) {
  if (input_) input_->setText(std::to_string(value));
}

// Reads the shared user record at the moment of asking, not the profile last given to setUserInfo.
int64_t TeamServerBattlePourView::balance() const {
  const user::UserInfoVo& p = user::UserInfo::getInstance().userInfoVo;
  return type_ == 1 ? p.Cash : p.Coins;
}

void TeamServerBattlePourView::confirm() {
  const int64_t amount = inputValue();
  dialog::DialogController& dialogs = dialog::DialogController::getInstance();
  // The balance is tested before the cap: with 300 cash, 6000 gets the balance tip, while with
  // 9000 cash it gets the cap tip. A refused amount leaves the popup open to be corrected.
  if (amount > balance()) return dialogs.showTip(_("ts_pourOutOfValue"));
  if (amount < 0 || amount > cap()) return dialogs.showTip(_("ts_pourOutOfMax"));
  // A stake of nothing is no bet: it is not sent.
  if (amount == 0) return dialogs.showTip(_("ts_pourNothing"));
  closePopup();
  // The cap check above bounds the amount to 1000000 at most, so the narrowing to int32 loses
  // nothing.
  callMethod("pourConfirm", static_cast<int32_t>(amount), round_, static_cast<int32_t>(slide_), battleId_);
}

void TeamServerBattlePourView::tapped(platform::Event& e) {
  if (!listening_) return;
  platform::DisplayObject* button = Parts::buttonOf(dynamic_cast<platform::DisplayObject*>(e.target()), this);
  if (!button || Parts::greyed(button)) return;
  const std::string& name = button->name();
  // While the popup is open it takes all taps: buttons of the panel behind it are ignored, so the
  // chosen side cannot change under a typed amount.
  if (popup_->visible()) {
    if (!Parts::inside(button, popup_)) return;
    // The sum is not limited here; 4950 cash becomes 5050, which confirm then refuses.
    if (name == "btn_plus") return setInput(inputValue() + step());
    // Takes the smaller of cap and balance, and 0 for a negative balance: 3200 cash gives 3200,
    // 9000 gives 5000.
    if (name == "btn_max") return setInput(std::min<int64_t>(cap(), std::max<int64_t>(0, balance())));
    if (name == "btn_confirm") return confirm();
    if (name == "btn_cancel") return closePopup();
    return;
  }
  if (name == "btn_leftPour") return openPopup(1);
  if (name == "btn_rightPour") return openPopup(2);
  if (name == "btn_myPour") return callMethod("openMyPour");
  if (name == "btn_returnBtn") return callMethod("closePourView");
}

// Only turns taps off; the children stay until the view itself is destroyed.
void TeamServerBattlePourView::dispose() { listening_ = false; }

}  // namespace card::teamServerBattle
