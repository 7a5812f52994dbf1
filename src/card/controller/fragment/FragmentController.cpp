/*
 * Opens the fragment board in two steps: show() only asks the model for data, and applyData()
 * fills the board and puts it on the main clip. A board already on display is just refilled.
 */
#include "card/controller/fragment/FragmentController.h"

#include "card/model/fragment/FragmentModel.h"
#include "card/util/MainClip.h"
#include "card/view/fragment/FragmentView.h"

namespace card::fragment {

const ria::ActionTable<FragmentController>& FragmentController::actions() {
  static const ria::ActionTable<FragmentController> table{RIA_OP(closeAction)};
  return table;
}

FragmentController::FragmentController() = default;
FragmentController::~FragmentController() = default;

// Makes the view at first use and links it to this controller; later calls return the same one.
FragmentView* FragmentController::board() {
  if (!view_) view_.make()->setContainer(this);
  return view_.get();
}

void FragmentController::show() { FragmentModel::getInstance().getFragment(); }

void FragmentController::applyData(const platform::Json& answer) {
  board()->applyData(answer);
  if (!view_.shown()) view_.show(util::MainClip::get());
}

void FragmentController::closeAction() { view_.hide(); }

}  // namespace card::fragment
