#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::platformServer {

class PlatformCharacterCreateView;
class PlatformServerChoiceView;

// The platform passport's server confirmation and choice for a new player.
// A choice goes to the platform-passport controller when the screen was
// opened for its platform, otherwise to the passport's store-platform
// variant.
class PlatformServerController : public ria::Controller<PlatformServerController> {
 public:
  static const ria::ActionTable<PlatformServerController>& actions();

  void callCreateCharView(const platform::Json& data, const std::string& type = "");
  void callServerViewAction();
  void choiceServerAction(const platform::Json& server);
  void createCharAction();
  void closeServerSelectedAction();
  void dispose();

  PlatformCharacterCreateView* createView() const { return createView_.get(); }
  PlatformServerChoiceView* choiceView() const { return choiceView_.get(); }
  const platform::Json& servers() const { return servers_; }

 private:
  platform::WeakRef<PlatformCharacterCreateView> createView_;
  platform::WeakRef<PlatformServerChoiceView> choiceView_;
  platform::Json servers_;
  std::string type_;
};

}  // namespace card::platformServer
