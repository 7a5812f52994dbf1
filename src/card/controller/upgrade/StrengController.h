#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "card/util/OffscreenView.h"
#include "card/view/upgrade/SelectView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::card {
class ItemBase;
}

namespace card::upgrade {

class StrengView;
class CardStrengResult;
class RuneStrengResult;

// Card and rune enhancement: a target raised by consuming materials of its
// kind. The server computes the result; the client estimates the coins
// while the player chooses (itself for cards, by asking for runes), sends
// previews and enhancements, and takes the coins spent off the profile.
// It owns the enhancement screen, its picker and the two result views.
class StrengController : public ria::Controller<StrengController> {
 public:
  static const ria::ActionTable<StrengController>& actions();
  StrengController();
  ~StrengController() override;

  // The player level from which enhancement opens.
  static constexpr int32_t OPEN_LEVEL = 4;

  // The share of a card material's experience that counts, by its stars,
  // and the coins per point of experience, by the target's stars.
  static double cardExpRatio(int32_t color);
  static int32_t cardCoins(int32_t color);

  // The card estimate for the target and materials with a legion bonus in
  // percent. No materials: 0.
  static int32_t cardCoinEstimate(const card::CardVo& target,
                                  const std::vector<std::shared_ptr<card::CardVo>>& materials, double bonusPercent);

  // Makes the screens once; asks for the legion bonus and the ids of the
  // cards and runes in decks; shows the screen reset for the kind.
  void init(int kind);
  void addStrengView();
  // Leaving a real result: the screen again, the result view away.
  void returnStrengViewAction(int kind);
  // Opens the picker on the selection (materials, or the target).
  void callSlectedViewAction(const SelectView::List& selected, bool isMaterial, int kind, card::ItemBase* target);
  void getItemReqAction(int kind);
  // The model's list of the records in no deck.
  void setItemInfos(const std::vector<std::any>& list, int kind);
  void getGroupVosAction(int kind);
  void setSelectedMaterialAction(const SelectView::List& list);
  void setStrengItemAction(const SelectView::Picked& picked);
  void closeSelectViewAction();
  void closeStrengViewAction();
  // A preview result's return: the view goes, the screen stays as it was.
  void closeResultAction(int kind);
  // The target after a real result, or none at the top level (then the
  // maximum banner).
  void setStrengedItemAction(const std::any& item, int kind);

  // The legion answer's data, kept whole; its StrengExpAdd is the bonus. A
  // data without it, or no answer yet, counts as no bonus.
  platform::Json legionInfo;
  double strengExpAdd() const;

  // The estimate shown, for cards computed here, for runes the latest
  // answer of the server.
  void strengCardFreeCountAction(const std::shared_ptr<card::CardVo>& target,
                                 const std::vector<std::shared_ptr<card::CardVo>>& materials);
  void strengRuneFreeAction(const std::shared_ptr<card::RuneVo>& target,
                            const std::vector<std::shared_ptr<card::RuneVo>>& materials);
  // The rune estimate's answer to request number ticket.
  void runeFreeRes(uint64_t ticket, int32_t coins);
  int32_t shownEstimate() const { return estimate_; }

  // Preview (changes nothing) and enhancement of the kind; nothing without
  // a target or materials. An enhancement is sent only while every
  // material is still in the list last offered and none is locked; true
  // when it went out.
  void strengPreviewAction(const std::any& target, const std::vector<std::any>& materials, int kind);
  bool startStrengAction(const std::any& target, const std::vector<std::any>& materials, int kind);

  // What a result view shows: the record, its level and experience after
  // the enhancement, and whether it is a preview.
  struct Result {
    std::any record;
    int32_t level = 0;
    int32_t exp = 0;
    bool preview = false;
    bool topLevel = false;
  };
  void cardPreviewRes(const std::shared_ptr<card::CardVo>& card, int32_t level, int32_t exp);
  void runePreviewRes(const std::shared_ptr<card::RuneVo>& rune, int32_t level, int32_t exp);
  // A real result writes the new level and experience into the record the
  // screen holds.
  void cardStrengResult(const std::shared_ptr<card::CardVo>& card, int32_t level, int32_t exp);
  void runeStrengResult(const std::shared_ptr<card::RuneVo>& rune, int32_t level, int32_t exp);
  const std::optional<Result>& lastResult() const { return result_; }

  void update();
  void reset();
  void setNull();

  StrengView* strengView() const { return view_.get(); }
  SelectView* selectView() const { return picker_.get(); }
  CardStrengResult* cardResult() const { return cardResult_.get(); }
  RuneStrengResult* runeResult() const { return runeResult_.get(); }

 private:
  util::OffscreenView<StrengView> view_;
  util::OffscreenView<SelectView> picker_;
  util::OffscreenView<CardStrengResult> cardResult_;
  util::OffscreenView<RuneStrengResult> runeResult_;
  void showEstimate(int32_t coins);
  int32_t estimate_ = 0;
  // The number of the latest rune estimate asked; older answers are stale.
  uint64_t runeTicket_ = 0;
  std::optional<Result> result_;
};

}  // namespace card::upgrade
