#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::update {
class UpdateView;
}

namespace card::error {

// The filter that every answer of the request layer passes before its
// caller sees it. For each answer it takes the busy overlay down, handles
// an error answer (status 0) by its type and keeps it from the caller
// unless the address is on its pass list, takes the content-server root and
// the packing switch from the game server's answers, checks their version
// block (a stop notice or another application version puts up the stop or
// update screen and ends the answer there; a new data version starts the
// static-data download) and raises the achievement notices the answer
// carries. Everything it does not end reaches the caller.
class ErrorController : public ria::Controller<ErrorController> {
 public:
  using Json = platform::Json;

  // What the filter reaches of services that other parts of the client
  // own and that are not there yet. A hook left empty keeps its default,
  // which (but for topLayer) only writes a line to the "error" log.
  struct Hooks {
    // Resets the per-player state (Application.logout).
    std::function<void()> logout;
    // Opens the passport login; true lets a saved result sign in again at
    // once (Application.showLogin).
    std::function<void(bool autoLogin)> showLogin;
    // Starts the static-data download for the new data version, without a
    // callback (LocalController.updateLocaleStaticData); a download under
    // way ignores it.
    std::function<void(const std::string& version)> updateStaticData;
    // The layer above the main screen and its dialogs that takes the stop
    // and update screens. Default: the stage of the dialogs' main clip; with
    // none the screen is dropped with a warning.
    std::function<platform::DisplayObjectContainer*()> topLayer;
  };
  static void setHooks(Hooks hooks);

  // Error types the filter knows.
  static constexpr int TYPE_LOGOUT_LOGIN = 1;
  static constexpr int TYPE_FORGET_LOGIN = 2;
  static constexpr int TYPE_PAY = 3;
  static constexpr int TYPE_MAZE_STOP = 4;
  static constexpr int TYPE_FORGET_LOGIN_TOO = 5;
  static constexpr int TYPE_LOGOUT = 6;
  static constexpr int TYPE_UPDATE = 600;
  static constexpr int TYPE_SILENT = 1313;
  static constexpr int TYPE_SILENT_TOO = 1314;
  static constexpr int TYPE_FACEBOOK_LOGIN = 1315;
  static constexpr int TYPE_BACK_TO_LOBBY = 1316;

  // Localisation keys of the stop and update screens.
  static constexpr const char* kStopKey = "Server_stop";
  static constexpr const char* kUpdateKey = "Server_down";

  // Installs filterFunction as the request layer's answer filter. The
  // start-up calls this once; the filter is made at its first answer.
  static void install();

  // True when the filter has dealt with the answer and the caller must not
  // get it; false to pass it on. url is the address as the caller gave it
  // to the request layer.
  bool filterFunction(const std::string& url, const Json& answer);

  // on false puts url on the pass list, so that its error answers reach the
  // caller; on true takes it off again. The maze keeps its addresses on the
  // list and lets each request choose when its answer comes (takeError),
  // since the board's and the automatic clearing's requests share them.
  void setMaze(const std::string& url, bool on);
  // The whole pass list in order: the four static-data addresses under the
  // game-server root in force, then the addresses features put on it.
  std::vector<std::string> passList() const;
  bool isOnPassList(const std::string& url) const;
  // For a caller whose address is on the pass list but whose own request
  // wants the filter's handling: an error answer is dealt with as if the
  // address were off the list (true: the caller must drop it). The maze
  // decides this per request, since its two shared addresses serve both
  // ways at once.
  bool takeError(const Json& answer);
  // An error answer: status 0, as a number or as the text "0".
  static bool isErrorAnswer(const Json& answer);

  // The stop or update screen put up last, while it exists.
  update::UpdateView* screen() const { return screen_.get(); }

 private:
  void handleError(const Json& answer);
  // True when the check put up a screen.
  bool checkVersion(const Json& version);
  void takeEncrypt(const Json& value);
  void takeCdnUrl(const Json& data);
  void raiseAchievements(const Json& answer);
  void openScreen(int mode, const std::string& text, std::optional<std::string> link);
  void showMessage(const Json& message);

  std::vector<std::string> passList_;
  platform::WeakRef<update::UpdateView> screen_;
};

}  // namespace card::error
