#include "card/controller/guide/CostGuideController.h"

#include "card/controller/guide/FeatureGuide.h"
#include "card/model/guide/GuideModel.h"
#include "card/model/guide/GuideProgress.h"
#include "card/view/guide/CostGuideView.h"

namespace card::guide {

const ria::ActionTable<CostGuideController>& CostGuideController::actions() {
  static const ria::ActionTable<CostGuideController> table{RIA_OP(saveGuideAction), RIA_OP(overAction)};
  return table;
}

CostGuideController::CostGuideController() = default;

CostGuideController::~CostGuideController() = default;

bool CostGuideController::checkGudie() {
  // A record of no shape at all counts as none: every value is missing.
  if (!feature::below(kGuide, kDone)) return false;
  guide(1);
  return true;
}

void CostGuideController::guide(int n) {
  CostGuideView* v = view_.make();
  v->setContainer(this);
  view_.show(feature::placeFor(nullptr));
  v->guide(n);
}

void CostGuideController::saveGuideAction() {
  GuideModel::getInstance().editProgress(kGuide, kDone);
  GuideProgress::set(user::UserInfo::getInstance().userInfoVo.FreshStep, kGuide, kDone);
}

void CostGuideController::overAction() { view_.hide(); }

void CostGuideController::clearGuide() {
  // Its background takes every tap: it must not stay over the login.
  if (CostGuideView* v = view_.get()) v->reset();
  view_.hide();
}

}  // namespace card::guide
