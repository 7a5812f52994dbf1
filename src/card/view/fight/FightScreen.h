#pragma once
#include <memory>
#include <string>
#include <vector>

#include "card/view/fight/FightEvent.h"
#include "card/view/fight/FightScreenCard.h"
#include "card/view/fight/FightScreenRegion.h"
#include "card/view/fight/FightTarget.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/fight/RewardArray.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::fight {

class RuneData;

// What the battle playback asks of the battle screen. The controller makes
// one screen per battle, ticks it, and moves on only when the screen or its
// parts raise the FightEvent that ends an animation; so the playback runs
// the same under the real screen and under a stand-in that ends every
// animation at once.
class FightScreen : public ria::ViewComponent {
 public:
  // The viewer's side (lower half) and the other side (upper half).
  virtual FightScreenRegion& playerCardRegion() = 0;
  virtual FightScreenRegion& opponentCardRegion() = 0;

  // A new battle card for the record (its pictures are fetched by card id
  // and level), held by the screen, hidden, until a region takes it.
  virtual FightScreenCard* makeCard(std::shared_ptr<card::CardVo> cardVo) = 0;
  // Gives the card the frame of that race and form; none when the screen
  // has no frame for them.
  virtual void setCardFrame(FightScreenCard& card, int32_t race, int32_t evolution) = 0;

  // Set-up: the round indicator (true: the opponent acts first) and the
  // auto-fight buttons.
  virtual void initFightSetting(bool opponentFirst, bool autoFight) = 0;
  // One tick of both regions and of the effect layer.
  virtual void updateHandler() = 0;
  // One step of the round indicator; FIGHT_ROUND_CHANGE_OVER at its far end.
  virtual void goNextRound() = 0;

  // Buttons.
  virtual void setAutoFight(bool greyed) = 0;
  virtual void setSkipEnable(bool shown) = 0;
  virtual bool isSkipShown() const = 0;
  virtual void showAttackButton(bool shown) = 0;
  virtual void showEndButton(bool shown) = 0;
  // Glows over the playable hand cards, or none.
  virtual void showShineFrame(bool on) = 0;
  // Ends a hand choice: chosen cards back on their hand slots, choice
  // emptied, glows off.
  virtual void clearReadyCardCache() = 0;

  // Result panel: made hidden by setFightResult, shown by showFightResult
  // (which also pauses the playback); a tap on it raises FIGHT_CLICK_RESULT.
  virtual void setFightResult(bool win, const RewardArray& rewards, const std::string& text) = 0;
  virtual void setPeakednessWarResult(int32_t first, int32_t second, const std::string& winner,
                                      const std::string& loser) = 0;
  virtual void showFightResult() = 0;

  // The rune name box.
  virtual void showRuneInfo(const card::RuneVo& rune) = 0;
  virtual void hideRuneInfo() = 0;

  // The effect layer. A skill effect on targets (wholeScreen: a rune's
  // activation clip) ends with FIGHT_FINISH_ALL_SKILL_EFFECT.
  virtual void initEffects(const std::vector<std::shared_ptr<card::CardVo>>& cards,
                           const std::vector<RuneData*>& runes) = 0;
  virtual void showSkillEffect(const std::string& name, const std::vector<FightTarget>& targets, bool wholeScreen) = 0;
  virtual void showBuffEffect(int32_t buff, const std::vector<FightTarget>& targets) = 0;
  virtual void stopBuffEffect(int32_t buff, FightScreenCard& card) = 0;
  virtual void stopAllBuffEffect(FightScreenCard& card) = 0;
  virtual void clearEffectCache() = 0;

  // --- live battles (the real-time battles between players) ---
  static constexpr int COMMENT_FREQUENCY = 15;
  // A spectator may comment once it is full; the playback raises it, a
  // comment sent sets it back to 0.
  int commentFre = COMMENT_FREQUENCY;
  // One tick of the turn bar, and one step of the chat input's slide and of
  // the spectators' comments.
  virtual void dealManualFightLoading() {}
  virtual void updateTextContent() {}
  // The turn bar: 0 counts the player's turn down, 1 waits for the other
  // side.
  virtual void showDealLoading(int kind) { (void)kind; }
  virtual void hideDealLoading() {}
  // Whose turn the buttons show.
  virtual void exchangePlayerRound(bool ownTurn) { (void)ownTurn; }
  // A chat line in the lower (0, the player's) or upper (1) bubble; a
  // bubble that is still busy answers true.
  virtual void showChat(int side, const std::string& text) {
    (void)side;
    (void)text;
  }
  virtual bool ifChatPanelIsShowing(int side) const {
    (void)side;
    return false;
  }
  // A spectator's comment for the comment layer.
  virtual void addComment(const std::string& text) { (void)text; }
  // The marks at a side's head, the side named by its live identity: auto
  // play, lost connection, surrender (which hides the other two).
  virtual void setDepositIcon(const std::string& id, bool shown) {
    (void)id;
    (void)shown;
  }
  virtual void setDisconnectionIcon(const std::string& id, bool shown) {
    (void)id;
    (void)shown;
  }
  virtual void setSurrenderIcon(const std::string& id) { (void)id; }
  virtual bool ifHasSomeOneSurrender() const { return false; }
  // Puts the board as a restore answer's data left it: hand, field with
  // buffs, grave and rune fills.
  virtual void resetCurrentFightStatus(const platform::Json& data) { (void)data; }

  // The hand choice, read and written by the controller and the screen.
  bool isSelectCard = false;
  // 0 none, 1 a chosen card went to the field, 2 one was taken back.
  int32_t selectCardState = 0;
  // The chosen card and its field slot waiting while the row pages.
  platform::WeakRef<FightScreenCard> tmp_Card;
  int32_t select_EmptyIdx = 0;
  std::vector<platform::WeakRef<FightScreenCard>> selectReadyCard;
};

}  // namespace card::fight
