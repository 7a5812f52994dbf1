#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class Timer;
class TextField;
}  // namespace platform

namespace card::update {

class UpdatestopMc;
class LoadingNoBGMc;

// The full-screen notice that covers everything else, in three modes:
//   1 stop: the service is stopped; a button opens the operator's notice page.
//   2 update: another application version is required; a button opens the
//     page of the new application when the server gave one.
//   3 data update: the static data is downloading; a percentage and a tip
//     that changes every 3 seconds.
// Its users put it on top of everything, above the main screen and its
// dialogs. Modes 1 and 2 stay for the rest of the run; after the player
// followed the button, the application ends as soon as it goes to the
// background. Mode 3 is taken down by the download.
class UpdateView : public ria::ViewComponent {
 public:
  static constexpr int TYPE_STOP = 1;
  static constexpr int TYPE_UPDATE = 2;
  static constexpr int TYPE_DATA_UPDATE = 3;
  static constexpr double TIP_INTERVAL_MS = 3000;
  // The tip's first part; the tips themselves are "hint1" to "hint<HINT_NUM>".
  static constexpr const char* kTipKey = "Server_update";

  // Ends the application (the start-up installs the host's quit). Without
  // one, the end is only noted in the "update" log.
  using ExitFunction = std::function<void()>;
  static void setExitFunction(ExitFunction fn);

  UpdateView();
  ~UpdateView() override;
  const char* className() const override { return "UpdateView"; }

  // Keeps the mode and the address and shows the text. Mode 1 shows the
  // notice button and the stop picture; mode 2 the update picture and, only
  // with an address, the download button; mode 3 the update picture, the
  // progress indicator with its digits hidden, and a tip in place of text,
  // drawn anew every 3 seconds.
  void setData(int mode, const std::string& text, std::optional<std::string> url = std::nullopt);
  // Mode 3: shows the percentage (an integer from 0). The hundreds digit
  // shows 1 from 100 on and is hidden below; the tens always show, so that
  // 5 reads 05.
  void setPercent(int percent);
  // Stops the tip timer, removes the progress indicator and the layout and
  // ends the button handling.
  void dispose() override;

  int type() const { return type_; }
  const std::optional<std::string>& url() const { return url_; }
  UpdatestopMc* layout() const { return layout_; }
  LoadingNoBGMc* progress() const { return progress_; }
  // True once the player followed the button: the next trip to the
  // background ends the application.
  bool endsOnBackground() const { return endsOnBackground_; }

 private:
  void showText(const std::string& text);
  void showTip();
  void buttonTapped();
  void stopTimer();

  int type_ = 0;
  std::optional<std::string> url_;
  UpdatestopMc* layout_ = nullptr;
  LoadingNoBGMc* progress_ = nullptr;
  std::unique_ptr<platform::Timer> timer_;
  bool endsOnBackground_ = false;
};

}  // namespace card::update
