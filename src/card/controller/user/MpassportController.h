#pragma once
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::user {

class PassportView;

// The platform-passport login of editions sold through a store or a
// publisher: the kit's login result goes to the platform passport, which
// answers with the player's record and game server; a new player first
// confirms (or changes) the offered server. No kit is attached in this
// edition, so nothing reaches it here.
class MpassportController : public ria::Controller<MpassportController> {
 public:
  static const ria::ActionTable<MpassportController>& actions();
  using Callback = std::function<void(const platform::Json& answer)>;

  // The platform passport's root (a setting, ending in "/").
  static constexpr const char* kRootSetting = "ndpassport_root";
  static std::string NDPASSPORT_HTTP();
  // The platform code sent as "plat".
  static inline std::string PLAT;

  // Sets the platform, keeps the show callback and opens the login view of
  // the platform-passport kind.
  void init(const std::string& plat, std::function<void()> showCallback);
  void showAction(const std::string& kind);
  // The platform-passport login with the kit's fields.
  void getServer(const platform::Json& fields, Callback callback = nullptr);
  // The new player's choice, confirmation and its answer.
  void setServer(const platform::Json& server);
  void createRole();
  void Start(const platform::Json& answer);
  // The game login at a server record.
  void initGame(const platform::Json& server);
  // The game login of a channel whose kit hands over the server itself.
  void initChannelGame(const platform::Json& server);
  void close();
  const platform::Json& getLoginUinfo() const { return uinfo_; }
  const platform::Json& getServerInfo() const { return serverInfo_; }
  const platform::Json& currentServer() const { return current_; }
  PassportView* loginView() const { return view_.get(); }

 private:
  platform::Json withUinfo() const;

  platform::WeakRef<PassportView> view_;
  std::function<void()> showCallback_;
  platform::Json uinfo_;
  platform::Json current_;
  platform::Json serverInfo_;
};

}  // namespace card::user
