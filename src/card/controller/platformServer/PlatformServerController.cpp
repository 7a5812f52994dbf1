/*
 * Keeps the two server screens on the application's main clip, which owns them, and holds only
 * weak references itself. callCreateCharView comes first: it stores the server list and the type,
 * which later actions read to fill the choice screen and to pick the passport controller. Both
 * screens are taken down through release().
 */
#include "card/controller/platformServer/PlatformServerController.h"

#include <nlohmann/json.hpp>

#include "card/controller/app/Application.h"
#include "card/controller/user/MpassportController.h"
#include "card/controller/user/PassportController.h"
#include "card/view/platformServer/PlatformCharacterCreateView.h"
#include "card/view/platformServer/PlatformServerChoiceView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::platformServer {

using platform::Json;

namespace {
// Clears the reference first, then detaches the view and hands it to the runtime to be freed
// later, because a close action may be running inside the view's own event handler. Without a
// runtime the view is destroyed at the end of the block.
template <class V>
void release(platform::WeakRef<V>& ref) {
  V* view = ref.get();
  ref.reset();
  if (!view) return;
  view->setNull();
  if (auto* parent = view->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}
}  // namespace

const ria::ActionTable<PlatformServerController>& PlatformServerController::actions() {
  static const ria::ActionTable<PlatformServerController> table{
      RIA_OP(callServerViewAction),
      RIA_OP(choiceServerAction),
      RIA_OP(createCharAction),
      RIA_OP(closeServerSelectedAction),
  };
  return table;
}

void PlatformServerController::callCreateCharView(const Json& data, const std::string& type) {
  type_ = type;
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  // Built on the first call and reused after that; later calls only add it again and refresh its
  // content.
  if (!createView_) createView_ = main->addChild(std::make_unique<PlatformCharacterCreateView>());
  createView_->setContainer(this);
  main->addChild(createView_.get());
  createView_->setRecommend(platform::member(data, "current"));
  servers_ = platform::member(data, "list");
}

void PlatformServerController::callServerViewAction() {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  // Any earlier choice screen goes first, so there is one at a time, and the new one gets its
  // servers before it is added.
  release(choiceView_);
  auto view = std::make_unique<PlatformServerChoiceView>();
  view->setContainer(this);
  view->setServers(servers_);
  choiceView_ = main->addChild(std::move(view));
}

void PlatformServerController::choiceServerAction(const Json& server) {
  // The confirmation screen shows the pick as well; the choice screen stays open until
  // closeServerSelectedAction.
  if (createView_) createView_->setRecommend(server);
  if (type_ == user::MpassportController::PLAT)
    user::MpassportController::getInstance().setServer(server);
  else
    user::PassportController::getInstance().setServer(server);
}

void PlatformServerController::createCharAction() {
  if (type_ == user::MpassportController::PLAT)
    user::MpassportController::getInstance().createRole();
  else
    user::PassportController::getInstance().platformSelect();
}

void PlatformServerController::closeServerSelectedAction() { release(choiceView_); }

void PlatformServerController::dispose() { release(createView_); }

}  // namespace card::platformServer
