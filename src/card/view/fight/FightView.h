#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card/view/fight/CommentPanel.h"
#include "card/view/fight/DealTimeLoading.h"
#include "card/view/fight/EffectLayer.h"
#include "card/view/fight/FightChatPanel.h"
#include "card/view/fight/FightCard.h"
#include "card/view/fight/FightCardRegion.h"
#include "card/view/fight/FightResult.h"
#include "card/view/fight/FightScreen.h"
#include "card/view/fight/FightSpdSetting.h"
#include "platform/display/MovieClip.h"

namespace platform {
class TextField;
}

namespace card::fight {

// The 960 by 640 battle board the controller plays a battle record on: both
// sides' regions, the round indicator, the speed control, the effect layer,
// the glows of the hand choice, the rune info box and the result panel, and
// the widgets of live battles (turn bar, chat, auto-play, surrender and
// comments; hidden in every other battle). It turns the player's taps into
// FightEvents for the controller.
class FightView : public FightScreen {
 public:
  // What the live-battle widgets reach of the chat connection and of the
  // peak war. A hook left empty keeps its default, noted at each.
  struct LiveHooks {
    // Sends the player's live status (3 auto-play on, 4 off, 5 surrender);
    // true when it went out. Default: nothing goes out.
    std::function<bool(int status)> sendStatus;
    // Tells the chat server that comments are switched off; true when that
    // may go ahead. Default: yes.
    std::function<bool()> closeComments;
    // Sends a chat line or spectator comment; true when it went out.
    // Default: nothing goes out.
    std::function<bool(const std::string& text)> sendChat;
    // The chat's word filter. Default: the text as it is.
    std::function<std::string(const std::string& text)> filterWords;
    // Puts the peak war's screen back after a watched battle is left.
    // Default: nothing.
    std::function<void()> readdTopView;
  };
  static void setLiveHooks(LiveHooks hooks);
  static LiveHooks& liveHooks();

  FightView();
  ~FightView() override;

  FightScreenRegion& playerCardRegion() override { return *player_; }
  FightScreenRegion& opponentCardRegion() override { return *opponent_; }
  FightCardRegion& player() { return *player_; }
  FightCardRegion& opponent() { return *opponent_; }

  FightScreenCard* makeCard(std::shared_ptr<card::CardVo> cardVo) override;
  void setCardFrame(FightScreenCard& card, int32_t race, int32_t evolution) override;
  // The frame colour of a race and form, 0 for none.
  static uint32_t frameColour(int32_t race, int32_t evolution);

  void initFightSetting(bool opponentFirst, bool autoFight) override;
  void updateHandler() override;
  void goNextRound() override;

  void setAutoFight(bool greyed) override;
  void setSkipEnable(bool shown) override;
  bool isSkipShown() const override;
  void showAttackButton(bool shown) override;
  void showEndButton(bool shown) override;
  void showShineFrame(bool on) override;
  void clearReadyCardCache() override;

  void setFightResult(bool win, const RewardArray& rewards, const std::string& text) override;
  void setPeakednessWarResult(int32_t first, int32_t second, const std::string& winner,
                              const std::string& loser) override;
  void showFightResult() override;
  void hideFightResult();

  void showRuneInfo(const card::RuneVo& rune) override;
  void hideRuneInfo() override;

  void initEffects(const std::vector<std::shared_ptr<card::CardVo>>& cards,
                   const std::vector<RuneData*>& runes) override;
  void showSkillEffect(const std::string& name, const std::vector<FightTarget>& targets, bool wholeScreen) override;
  void showBuffEffect(int32_t buff, const std::vector<FightTarget>& targets) override;
  void stopBuffEffect(int32_t buff, FightScreenCard& card) override;
  void stopAllBuffEffect(FightScreenCard& card) override;
  void clearEffectCache() override;
  void dispose() override;

  // The player's tap on whatever lies under the point.
  void mouseClicked(platform::DisplayObject* target, double stageX, double stageY);
  // Opens the detail popup of a tapped card (the battle is paused first).
  std::function<void(FightCard&)> onCardDetail;
  void openCardDetail(FightCard& card);
  void openRuneDetail(const RuneData& rune);
  // Chooses a hand card during the choice.
  void chooseCard(FightCard& card);

  // --- live battles ---
  static constexpr int DEAL_TIME = 30;
  // Adds every playable hand card not chosen yet to the choice.
  void getDepositDealCards();
  void exchangePlayerRound(bool ownTurn) override;
  void showDealLoading(int kind) override;
  void hideDealLoading() override;
  void dealManualFightLoading() override;
  void showChat(int side, const std::string& text) override;
  bool ifChatPanelIsShowing(int side) const override;
  // The markers at a side's head icon; the id names the player's side or,
  // any other id, the opponent's.
  void setDepositIcon(const std::string& id, bool shown) override;
  void setDisconnectionIcon(const std::string& id, bool shown) override;
  void setSurrenderIcon(const std::string& id) override;
  bool ifHasSomeOneSurrender() const override;
  void updateTextContent() override;
  // The board of a battle restored after a lost connection, as the
  // restore answer's data left it (FightViewRestore.cpp).
  void resetCurrentFightStatus(const platform::Json& data) override;
  void setCommentPanelVisible(bool shown);
  void addComment(const std::string& text) override;
  void updateDepositBtn();
  void updateCommentBtn();
  void updateCommentSmallBtn();
  // The live buttons, the chat input and its slide; registered for every
  // battle, it does nothing outside live battles but close the input.
  void manualFightClick(platform::DisplayObject* target);

  // A live widget by its name (Btn_Deposit, mc_ChatContent, mc_Surrender,
  // mc_Depositing0 for the player's marker, mc_Depositing1 ...).
  platform::DisplayObject* liveWidget(const std::string& name) const;
  FightChatPanel& chatPanel(int side) const { return side == 1 ? *upChatPanel_ : *downChatPanel_; }
  DealTimeLoading& dealLoading() const { return *fightLoading_; }
  CommentPanel* commentPanel() const { return commentPanel_; }
  bool dealLoadingRunning() const { return dealRunning_; }
  // 0 still, 1 sliding in, 2 sliding out.
  int chatMotion() const { return chatMotion_; }

  EffectLayer& effectLayer() { return *effectLayer_; }
  FightResult* resultPanel() const { return resultPanel_; }
  platform::MovieClip& roundController() { return *round_; }
  FightSpdSetting* speedControl() const { return speed_; }
  platform::DisplayObject* button(const std::string& name) const;
  bool isGreyed(const std::string& name) const;
  platform::TextField* runeInfoText() const;
  size_t glowCount() const;
  int roundShown() const { return roundNumber_; }
  bool roundForward() const { return roundForward_; }

 private:
  platform::DisplayObject* targetOf(const FightTarget& t) const;
  void requestRound(int isManual);
  void buildLiveWidgets();
  void setupLiveBattle();
  // Whether a live id names the player's own side.
  bool isPlayerId(const std::string& id) const;
  void placeAtHead(platform::DisplayObject& marker, bool playerSide);
  void slideChat();
  void sendChatText();
  void chooseCommentButtons(platform::DisplayObject* open, platform::DisplayObject* close);
  void placeChosen(FightCard& card, int32_t idx);
  // One side of the restore: its hand, field, grave, hero life and runes.
  void restoreSide(FightCardRegion& region, const platform::Json& side);

  platform::Sprite* skin_ = nullptr;
  FightCardRegion* player_ = nullptr;
  FightCardRegion* opponent_ = nullptr;
  platform::MovieClip* round_ = nullptr;
  FightSpdSetting* speed_ = nullptr;
  EffectLayer* effectLayer_ = nullptr;
  platform::Sprite* store_ = nullptr;
  platform::Sprite* runeInfo_ = nullptr;
  FightResult* resultPanel_ = nullptr;
  std::array<::card::util::BitmapClip*, FightScreenRegion::HAND_SLOTS> glows_{};
  // Drawn once per process (drawing them was most of what building a
  // screen cost); every glow is a clone sharing their pictures.
  const ::card::util::BitmapClip* shinePrototype_ = nullptr;
  const ::card::util::BitmapClip* runeEffectbitmapClip_ = nullptr;
  // The live widgets (all hidden outside live battles).
  FightChatPanel* upChatPanel_ = nullptr;
  FightChatPanel* downChatPanel_ = nullptr;
  DealTimeLoading* fightLoading_ = nullptr;
  platform::Sprite* chatContent_ = nullptr;
  platform::MovieClip* roundGlow_ = nullptr;
  CommentPanel* commentPanel_ = nullptr;
  std::array<platform::Sprite*, 2> depositing_{};
  std::array<platform::Sprite*, 2> disconnection_{};
  platform::Sprite* surrender_ = nullptr;
  std::map<std::string, platform::DisplayObject*> live_;
  bool dealRunning_ = false;
  double dealStart_ = 0;
  double dealLast_ = 0;
  int chatMotion_ = 0;
  uint64_t liveTap_ = 0;
  bool roundForward_ = true;
  int roundNumber_ = 0;
  uint64_t tap_ = 0;
};

}  // namespace card::fight
