/*
 * Runs the worship screen from opening to closing: init builds a view and asks the model for the
 * players, the answer fills that view and puts it on the main movie, and a worship goes through
 * the model and back to the view. The held view is the only state here, so answers check for it
 * first.
 */
#include "card/controller/pvp/WorshipController.h"

#include <nlohmann/json.hpp>

#include "card/model/pvp/WorshipModel.h"
#include "card/util/MainClip.h"
#include "card/view/pvp/WorshipView.h"
#include "platform/core/Value.h"

namespace card::pvp {

const ria::ActionTable<WorshipController>& WorshipController::actions() {
  static const ria::ActionTable<WorshipController> table{RIA_OP(worshipAction), RIA_OP(closeAction)};
  return table;
}

WorshipController::WorshipController() = default;
WorshipController::~WorshipController() = default;

// The new view exists before the request goes out, because getPlayerRes drops a list that finds no
// view.
void WorshipController::init() {
  if (WorshipView* old = view_.get()) old->dispose();
  view_.release();
  view_.make()->setContainer(this);
  WorshipModel::getInstance().getPlayers();
}

void WorshipController::getPlayerRes(const platform::Json& data) {
  WorshipView* view = view_.get();
  if (!view) return;
  view->setPlayers(platform::member(data, "WorshipUsers"));
  view_.show(util::MainClip::get());
}

void WorshipController::worshipAction(int type) { WorshipModel::getInstance().worship(type); }

void WorshipController::wprshipRes(int32_t coins, int32_t multiplier) {
  if (WorshipView* view = view_.get()) view->worshipRes(coins, multiplier);
}

void WorshipController::closeAction() {
  if (WorshipView* view = view_.get()) view->dispose();
  view_.release();
}

}  // namespace card::pvp
