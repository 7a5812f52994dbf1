#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/view/fight/EffectLayer.h"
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
// the glows of the hand choice, the rune info box and the result panel. It
// turns the player's taps into FightEvents for the controller.
class FightView : public FightScreen {
 public:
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
  void placeChosen(FightCard& card, int32_t idx);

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
  // Drawn once per screen; every glow is a clone sharing their pictures.
  std::unique_ptr<::card::util::BitmapClip> shinePrototype_;
  std::unique_ptr<::card::util::BitmapClip> runeEffectbitmapClip_;
  bool roundForward_ = true;
  int roundNumber_ = 0;
  uint64_t tap_ = 0;
};

}  // namespace card::fight
