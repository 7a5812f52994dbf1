#include "card/controller/main/MainController.h"

#include "card/controller/app/Application.h"
#include "card/model/user/UserInfo.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/main/MainView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/Singleton.h"

namespace card::main {

void MainController::init() {
  user::UserInfo& profile = user::UserInfo::getInstance();
  if (!mainView) {
    if (platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc()) {
      auto view = std::make_unique<MainView>();
      view->setContainer(this);
      mainView = main->addChild(std::move(view));
    }
    profile.addDataHandler(user::UserInfo::USER_DATA_CHANGE, this, [this](const platform::Json&) {
      if (MainView* view = mainView.get()) view->updateUserInfo();
    });
    profile.addDataHandler(user::UserInfo::USER_ENERGY_CHANGE, this, [](const platform::Json&) {
      ria::Singleton::getInstance<bottomBar::BottomBar>().startAnimation();
    });
  }
  dialog::DataLoading::show();
  profile.getUserInfo();
  if (MainView* view = mainView.get()) {
    if (auto* dwarf = view->findByName("btn_dwarfShop")) dwarf->setVisible(false);
  }
}

void MainController::update() {
  const int64_t now = platform::Runtime::current().getTimer();
  if (lastTick_ < 0) lastTick_ = now;
  if (now - lastTick_ < kTickMs) return;
  lastTick_ = now;
  tick();
}

void MainController::tick() {
  ++ticks_;
  user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  if (profile.JourneyActStatus && profile.JourneyActStatus->countDown >= 0) --profile.JourneyActStatus->countDown;
}

void MainController::backToMainView() { platform::Log::debug("main", "backToMainView"); }

}  // namespace card::main
