#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "card/util/OffscreenView.h"
#include "card/view/upgrade/SelectView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::card {
class CardVo;
}
namespace card::pvp {
class PvpDeploySkill;
}

namespace card::evolution {

class EvolutionMainView;
class EvoResultView;

// Card evolution and skill re-rolls. An evolution turns a level-10 card
// into its evolved form by consuming a material card; a re-roll gives an
// evolved card new evolved skills, and once its re-roll count reaches
// evolution_wash_times the player picks the new skill from the server's
// offers in the skill chooser. The server prices and performs both; the
// client lists the cards that qualify, shows the price, previews and
// results, and takes the coins charged off the profile. It owns the
// evolution screen, its own card picker, the result screen (kept for
// reuse) and the skill chooser.
//
// An answer that arrives after its screen, picker or chooser went is
// dropped, the coins an operation cost excepted: those leave the profile
// whatever became of the screen.
class EvolutionController : public ria::Controller<EvolutionController> {
 public:
  using CardPtr = std::shared_ptr<card::CardVo>;
  static const ria::ActionTable<EvolutionController>& actions();

  // From this many skill re-rolls of a card on, the evolution screen offers
  // the skill choice instead of another re-roll; the profile answer sets it.
  static inline int32_t evolution_wash_times = 0;

  EvolutionController();
  ~EvolutionController() override;

  // The highest colour a target may have; 0 until the server names it.
  int32_t evoColor = 0;

  // Opens the evolution screen in evolution mode and asks for the colour
  // limit and the deck list, side by side.
  void initEvoView();
  void update();

  void choiceTargetAction(int mode, const CardPtr& card, bool inDeckOnly);
  void choiceStuffAction(const CardPtr& target, int mode, const CardPtr& material);
  void getGroupVosAction(int type);
  void getItemReqAction(int type);
  void setStrengItemAction(const upgrade::SelectView::Picked& picked);
  void closeSelectViewAction();
  void previewAction(const CardPtr& target, const CardPtr& material);
  void EvoAction(const CardPtr& target, const CardPtr& material);
  void rushAction(const CardPtr& target, const CardPtr& material);
  void getSkillsAction(int userCardId, int materialUserCardId);
  void refreshSkillAction(const CardPtr& card, int price);
  void washSkillAction(int userCardId, int materialUserCardId, int skillId);
  void closeDeploySkillAction();
  void closeResultViewAction();
  void closeAction();

  int mode() const { return mode_; }
  const CardPtr& currentTarget() const { return target_; }
  bool inDeckOnly() const { return inDeckOnly_; }
  EvolutionMainView* view() const { return view_.get(); }
  EvoResultView* resultView() const { return result_.get(); }
  upgrade::SelectView* picker() const { return picker_.get(); }
  pvp::PvpDeploySkill* chooser() const { return chooser_.get(); }

 private:
  using Answer = std::function<void(const platform::Json&)>;
  // The handler, run only while the opening it was asked in lasts.
  Answer live(Answer handler);
  // The same, also only while the picker of that listing is the last one
  // asked for.
  Answer livePicker(Answer handler);
  // The same, also only while a skill chooser is open.
  Answer liveChooser(Answer handler);
  void requestTargets();
  void showList(const std::vector<CardPtr>& list);
  EvoResultView* makeResult();
  // The answer of a re-roll or chosen skill.
  void rushRes(const platform::Json& answer, const CardPtr& target);
  void takeCoins(int32_t coins);
  void skillOffersRes(const platform::Json& answer);

  util::OffscreenView<EvolutionMainView> view_;
  util::OffscreenView<EvoResultView> result_;
  util::OffscreenView<upgrade::SelectView> picker_;
  util::OffscreenView<pvp::PvpDeploySkill> chooser_;
  int mode_ = 0;
  CardPtr target_;
  bool targetRole_ = true;
  bool inDeckOnly_ = false;
  // Counts the openings and closings of the screen, and the listings of
  // the picker, so that late answers find out they are stale.
  uint64_t opening_ = 0;
  uint64_t listing_ = 0;
};

}  // namespace card::evolution
