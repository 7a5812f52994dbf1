#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "card/factory/StaticData.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace platform {
class Assets;
class DisplayObjectContainer;
}  // namespace platform
namespace ria {
class MutiFileLoader;
}
namespace card::update {
class UpdateView;
}

namespace card::local {

// Keeps the static game data: fills the tables of VoFactory from the four
// cached files after each login, and downloads the four answers again when
// the files cannot be read or the game server names a new data version.
// A download runs under the data-update screen; afterwards it fetches the
// pictures the first screens need that the device lacks, and stores the
// new version. One download at a time.
class LocalController : public ria::Controller<LocalController> {
 public:
  // Up to this many pictures load at once after a download.
  static constexpr int32_t PICTURE_LOADS = 20;
  // The cards whose pictures every new player sees first.
  static constexpr std::array<int32_t, 11> PREFETCH_CARDS = {1, 3, 4, 10, 14, 31, 33, 59, 63, 74, 138};
  // Maps whose ids are not above this get their pictures fetched.
  static constexpr int32_t PREFETCH_LAST_MAP = 2;

  // What the download shows, and where it sends the player after a failure.
  // The defaults put the update screen (UpdateView) and the dialog
  // service's notices on the top layer; tests put in their own.
  struct Screens {
    // The layer above the main screen and its dialogs (the stage).
    std::function<platform::DisplayObjectContainer*()> topLayer;
    // The data-update screen (mode 3) with the text, on top of everything.
    std::function<void(const std::string& text)> openUpdateScreen;
    std::function<void(int percent)> setUpdatePercent;
    // Takes the screen off and releases it.
    std::function<void()> closeUpdateScreen;
    // A one-tap notice on top of everything, above the update screen;
    // tapped runs after the tap that closes it.
    std::function<void(const std::string& text, std::function<void()> tapped)> showNotice;
    // A one-tap notice without a follow-up.
    std::function<void(const std::string& text)> showTip;
    // The login screen (signing in again with a saved login when asked to).
    // Default: a line in the log, until the application installs its own.
    std::function<void(bool autoLogin)> showLogin;
    // Whether the application's installed pictures hold the relative path.
    std::function<bool(const std::string& path)> isInstalledPicture;
  };
  static Screens& screens();
  // Every screen back to its default.
  static void resetScreens();

  // Where battle and effect clips are looked up by class name; the
  // application sets it to its own at start.
  static inline platform::Assets* effectDomain = nullptr;

  // True while a download runs.
  bool updateLock = false;
  // The update screen of the running download (the default screens'), or
  // none.
  platform::WeakRef<update::UpdateView> view;
  // The data version to store when the download ends.
  std::string saveVersion;
  // Called once the running download has ended well.
  std::function<void()> callback;

  // Made only through getInstance().
  LocalController();
  ~LocalController() override;

  // Builds the tables from the cached files, in the order cards, runes,
  // skills, maps. False as soon as a file is missing or does not read (the
  // tables built before it stay); true when all four were built, or at once
  // while a download runs. The stored version is not compared here.
  bool InitLocaleStaticData();

  // Starts a download, unless one runs (then this one, callback and all, is
  // dropped). The version to store comes from the card answer; newVersion,
  // the version the caller saw, stands in only when that answer names none.
  void updateLocaleStaticData(const std::string& newVersion = "", std::function<void()> callback = nullptr);

  // Add the pictures of one map that the device lacks to a file queue: its
  // background, name and stage names, or its story portraits. True when
  // any was added.
  bool loadServerStageImage(ria::MutiFileLoader& queue, const std::string& mapId);
  bool loadServerDialogueImage(ria::MutiFileLoader& queue, const std::string& mapId);

  // The update screen is up (a download runs or its failure is shown).
  bool showsUpdateScreen() const { return screenShown_; }
  // Tables still to answer in the running download.
  int pendingTables() const { return pending_; }

 private:
  void tableText(factory::StaticTable table, const std::string& url, const std::string& text);
  // read and text: the records and the text of an answer that read, or
  // none for one that did not.
  void tableAnswered(factory::StaticTable table, const platform::Json& answer, factory::StaticData* read,
                     std::string* text);
  void tablesDone();
  bool writeFiles();
  void gatherPictures();
  void addCardImages(ria::MutiFileLoader& queue);
  bool addPicture(ria::MutiFileLoader& queue, const std::string& fileId, const std::string& path, int32_t rate);
  void pictureLoaded(ria::MutiFileLoader& queue, const std::string& fileId);
  void finish();
  void fail();
  void showProgress(int percent);
  void closeScreen();

  // The running download.
  int pending_ = 0;
  bool failed_ = false;
  int progress_ = 0;
  bool screenShown_ = false;
  std::string newVersion_;
  factory::StaticData staged_;
  // Each answer's text, written to its file once all four have been read.
  std::array<std::optional<std::string>, 4> answers_;
  std::unique_ptr<ria::MutiFileLoader> queue_;
  // The local name of each queued picture, by its queue id.
  std::map<std::string, std::string> localNames_;
};

}  // namespace card::local
