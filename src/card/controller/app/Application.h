#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Event;
class KeyboardEvent;
}  // namespace platform

namespace card::app {

class FrameLoop;

// Runs the client from the logo tap to the end of the process: keeps the
// main clip under which every screen is placed; at start installs the
// framework's hooks, opens the login and takes over the back key and the
// tap sounds; after each game-server login fetches the signing module's
// names, makes sure the static game data is loaded, starts the lobby and
// its companions, places the bottom bar and starts the per-frame loop; at
// logout resets the per-player state of the features.
class Application : public ria::Controller<Application> {
 public:
  // Where the back key's "OK" ends the program; the entry point installs the
  // host's quit. Unset, "OK" only writes a line to the "app" log.
  using ExitHandler = std::function<void(int exitCode)>;
  static void setExitHandler(ExitHandler handler);
  // Ends the program through that handler (the chat's duplicate login).
  static void quit(int exitCode);

  // The static-data layer: loading the game data from the local files
  // (false when something is missing or unreadable), downloading it again
  // (calling done once it ended well), starting the download for a new data
  // version that the answer filter saw, and pointing the battle effects'
  // lookup at the application's own assets. The service hooks point these
  // at the static-data controller; unset, the data counts as loaded.
  struct StaticData {
    std::function<bool()> loadFromFiles;
    std::function<void(std::function<void()> done)> download;
    std::function<void(const std::string& version)> update;
    std::function<void()> useOwnEffects;
  };
  static void setStaticData(StaticData data);

  Application();
  ~Application() override;

  // The login channel: always the passport.
  int usepassport = 1;

  // The main clip, root of every screen and popup; none before init.
  platform::DisplayObjectContainer* mainMc() const { return mainMc_.get(); }

  // Starts the application on the main clip. Runs once; a second call is
  // ignored.
  void init(platform::DisplayObjectContainer* main);
  // Opens the passport login; with autoLogin and a saved passport result
  // the login signs in again at once by itself.
  void showLogin(bool autoLogin = true);
  // The after-login start, called by the login flow once the game-server
  // login has succeeded.
  void initControllers();
  // Resets the per-player state; screens, controllers, the bottom bar and
  // the per-frame loop stay.
  void logout();
  // Ends every lesson of the new-player chain, so that no tutorial sheet
  // stays over the login.
  static void freshGuideClear();

  // The text of a localisation key; "TODO" followed by the key when the
  // table has none.
  static std::string langFunc(const std::string& key);
  // The key-clip text, one share of the request-signing key.
  static std::string getKey();
  // The signing module's load-complete handler: installs the signing key.
  void complete();

  // The per-frame loop's body: every step in its fixed order.
  void updateHandler();
  FrameLoop& frameLoop() { return *loop_; }
  bool loopStarted() const { return loopStarted_; }
  bool isStarted() const { return started_; }

  // The names the last key answer gave for the signing module (entry class
  // and key function); kept as data only.
  const std::string& moduleClassName() const { return moduleClass_; }
  const std::string& moduleFunctionName() const { return moduleFunction_; }

  // The sound a tap on this object plays: the close-view sound for a back
  // button, the round-button sound for any other button, a campaign map
  // point or an arena player or thief bar; none for anything else.
  static std::optional<std::string> clickSoundFor(const platform::DisplayObject* target);

 private:
  void initFrameSet();
  void onTap(platform::Event& e);
  void onKey(platform::KeyboardEvent& e);
  void keyAnswer(const platform::Json& answer);
  void loadStaticData();
  void realInitControllers();
  void startLoop();

  platform::WeakRef<platform::DisplayObjectContainer> mainMc_;
  platform::WeakRef<platform::DisplayObjectContainer> keyListener_;
  std::unique_ptr<FrameLoop> loop_;
  bool started_ = false;
  bool loopStarted_ = false;
  std::string moduleClass_;
  std::string moduleFunction_;
};

}  // namespace card::app
