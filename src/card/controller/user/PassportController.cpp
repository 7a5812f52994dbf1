#include "card/controller/user/PassportController.h"

#include "card/controller/app/Application.h"
#include "card/view/user/PassportView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/WindowManager.h"

namespace card::user {

void PassportController::init(bool autoLogin) {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  if (!loginView_) {
    auto view = std::make_unique<PassportView>(PassportView::TYPE_DEFAULT);
    view->setContainer(this);
    loginView_ = main->addChild(std::move(view));
  }
  ria::WindowManager::setFront(loginView_.get(), main);
  if (autoLogin && !ria::ShareObjManager::getInstance().getPassportResult().is_null())
    platform::Log::info("passport", "a saved passport result waits for the game-server login");
}

bool PassportController::closePayment() {
  if (auto* main = app::Application::getInstance().mainMc()) main->setVisible(true);
  return false;
}

void PassportController::close() {
  PassportView* view = loginView_.get();
  if (!view) return;
  loginView_.reset();
  view->dispose();
  if (auto* parent = view->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

}  // namespace card::user
