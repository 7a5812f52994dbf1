/*
 * Keeps the lobby's award button in step with the profile and runs the award box from opening to
 * claim. showAward makes a fresh box and fills it when the list arrives; getAction claims, shows a
 * tip, then closes the box and reloads the profile, whose change event leads back to
 * profileChanged. Answers may outlive the box they were asked for, so the callbacks hold weak
 * references to it.
 */
#include "card/controller/award/AwardController.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/main/MainController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/award/AwardView.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::award {

using config::UrlConfig;

// Constructor and destructor are defined here because the header only forward-declares AwardView,
// while the held screen needs the complete type.
AwardController::AwardController() = default;

AwardController::~AwardController() { view_.drop(); }

const ria::ActionTable<AwardController>& AwardController::actions() {
  static const ria::ActionTable<AwardController> table{
      RIA_OP(getAction),
      RIA_OP(closeAction),
  };
  return table;
}

void AwardController::init() {
  user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this,
                                               [this](const platform::Json&) { profileChanged(); });
}

void AwardController::profileChanged() {
  ++changes_;
  if (user::UserInfo::getInstance().userInfoVo.SalaryCount > 0)
    main::MainController::getInstance().showSalary();
  else
    main::MainController::getInstance().hideSalary();
}

void AwardController::showAward() {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  // A box still open (a second tap through the effect) makes way for the new one.
  if (AwardView* old = view_.get()) closeAction(old);
  view_.make()->setContainer(this);
  view_.putOn(main);
  dialog::DataLoading::show();
  // A closed box lives on until the frame ends, so a live reference alone does not prove it is
  // current; the answer also compares it with view_.
  platform::WeakRef<AwardView> asked(view_.get());
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::GET_USER_SALARY,
      [this, asked](const platform::Json& answer) {
        dialog::DataLoading::hide();
        // A list for a box closed meanwhile has nowhere to go.
        if (AwardView* v = asked.get(); v && v == view_.get()) v->setData(platform::member(platform::member(answer, "data"), "SalaryInfos"));
      },
      platform::Json::object());
}

void AwardController::getAction(AwardView* view) {
  dialog::DataLoading::show();
  platform::WeakRef<AwardView> asked(view);
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::AWARD_SALARY,
      [this, asked](const platform::Json&) {
        dialog::DataLoading::hide();
        // The box stays open behind the tip and closes from the tip's callback, by which time it
        // may already be gone.
        dialog::DialogController::getInstance().showInfo(_("award_success"), std::nullopt, [this, asked](const std::string&) {
          if (AwardView* v = asked.get()) closeAction(v);
          dialog::DataLoading::show();
          user::UserInfo::getInstance().getUserInfo();
        });
      },
      platform::Json::object());
}

void AwardController::closeAction(AwardView* view) {
  if (!view) return;
  view->free();
  // Detached from the controller, so a box waiting to be destroyed no longer has it as its
  // container.
  view->setContainer(nullptr);
  // The box goes at the end of the frame: its own button may be closing it.
  if (view == view_.get()) view_.drop();
}

}  // namespace card::award
