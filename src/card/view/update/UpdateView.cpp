/*
 * Shows a blocking notice whose parts depend on the mode given to setData, and sends the player to
 * a web page when a button is tapped. The constructor hides the optional parts and setData turns
 * on those of its mode. In data-update mode a timer owned by the view draws a new tip at each
 * tick, while setPercent feeds the digits. A page that opened arms a listener on the application,
 * which runs the shared exit function at the next deactivation. That listener sits outside the
 * view, so both dispose and the destructor remove it.
 */
#include "card/view/update/UpdateView.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/res/update/LoadingNoBGMc.h"
#include "card/res/update/UpdatestopMc.h"
#include "card/util/FontUtil.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "platform/time/Timer.h"

namespace card::update {

namespace {

constexpr const char* kLog = "update";

UpdateView::ExitFunction& exitFunction() {
  // One function serves all views. Being a local static, it exists from its first use, whether
  // that is the installer or the listener.
  static UpdateView::ExitFunction fn;
  return fn;
}

void showDigit(platform::MovieClip* clip, int digit, bool visible) {
  if (!clip) return;
  // Frames count from 1, so digit 0 is on frame 1 and digit 9 on frame 10.
  clip->gotoAndStop(digit + 1);
  clip->setVisible(visible);
}

}  // namespace

void UpdateView::setExitFunction(ExitFunction fn) { exitFunction() = std::move(fn); }

UpdateView::UpdateView() {
  setName("UpdateView");
  layout_ = addChild(std::make_unique<UpdatestopMc>());
  for (platform::Sprite* part :
       {layout_->noticeButton(), layout_->downloadButton(), layout_->stopPicture(), layout_->updatePicture()}) {
    part->setVisible(false);
  }
  for (platform::Sprite* b : {layout_->noticeButton(), layout_->downloadButton()}) {
    b->addEventListener(
        platform::MouseEvent::CLICK, [this](platform::Event&) { buttonTapped(); }, false, 0, this);
  }
}

UpdateView::~UpdateView() {
  stopTimer();
  // The listener carries this as its owner and would otherwise outlive the view on the
  // application. The runtime may already be gone, hence the null check.
  if (auto* rt = platform::Runtime::currentOrNull()) rt->application().removeListenersOf(this);
}

void UpdateView::setData(int mode, const std::string& text, std::optional<std::string> url) {
  type_ = mode;
  url_ = std::move(url);
  if (!layout_) return;
  showText(text);
  switch (mode) {
    case TYPE_STOP:
      layout_->noticeButton()->setVisible(true);
      layout_->stopPicture()->setVisible(true);
      break;
    case TYPE_UPDATE:
      layout_->updatePicture()->setVisible(true);
      // An empty address is no address.
      layout_->downloadButton()->setVisible(url_.has_value() && !url_->empty());
      break;
    case TYPE_DATA_UPDATE: {
      layout_->updatePicture()->setVisible(true);
      // A repeated call in this mode reuses the indicator, hides its digits again and starts the
      // tip interval afresh.
      if (!progress_) progress_ = addChild(std::make_unique<LoadingNoBGMc>());
      for (int place = 0; place < 3; ++place) progress_->digit(place)->setVisible(false);
      stopTimer();
      timer_ = std::make_unique<platform::Timer>(TIP_INTERVAL_MS);
      timer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { showTip(); });
      timer_->start();
      // The timer first fires after a whole interval, so one tip is drawn at once. It replaces the
      // text written above.
      showTip();
      break;
    }
    default:
      break;
  }
}

void UpdateView::setPercent(int percent) {
  if (!progress_) return;
  // Negative input counts as 0. 42 gives tens 42 / 10 % 10 = 4 and units 2. The hundreds digit is
  // fixed at 1, so the display can express 0 to 199.
  percent = std::max(0, percent);
  showDigit(progress_->digit(0), 1, percent >= 100);
  showDigit(progress_->digit(1), percent / 10 % 10, true);
  showDigit(progress_->digit(2), percent % 10, true);
}

void UpdateView::dispose() {
  stopTimer();
  if (auto* rt = platform::Runtime::currentOrNull()) rt->application().removeListenersOf(this);
  if (progress_) {
    removeChild(progress_);
    progress_ = nullptr;
  }
  if (layout_) {
    // Dropping the layout drops its buttons and their listeners with it.
    removeChild(layout_);
    // The cleared pointers make a second dispose harmless and let setData, setPercent and showText
    // return early afterwards.
    layout_ = nullptr;
  }
}

void UpdateView::showText(const std::string& text) {
  platform::TextField* field = layout_ ? layout_->message() : nullptr;
  if (!field) return;
  field->setText(text);
  util::FontUtil::setEmbeddedFons(field, text, config::LanConfig::FONT_MB);
}

void UpdateView::showTip() {
  // Each draw stands alone, so two tips in a row may be the same.
  int count = std::max(1, config::LanConfig::HINT_NUM);
  // With 5 hints a draw of 0.99 gives floor(4.95) = 4 and so hint5. The min keeps a draw of
  // exactly 1 in range, and a HINT_NUM of 0 or less still yields hint1.
  int k = 1 + std::min(count - 1, static_cast<int>(std::floor(platform::random() * count)));
  showText(_(kTipKey) + " " + _("hint" + std::to_string(k)));
}

void UpdateView::buttonTapped() {
  if (!url_ || url_->empty()) return;
  platform::PortResult opened = platform::Ports::browser().open(*url_);
  if (!opened.ok) {
    // No browser took the screen, so the application stays.
    platform::Log::warn(kLog, "the browser did not open the page: " + opened.error);
    return;
  }
  // Further taps open the page again but must not add a second exit listener.
  if (endsOnBackground_) return;
  endsOnBackground_ = true;
  if (auto* rt = platform::Runtime::currentOrNull()) {
    // The exit function is looked up when the event comes, so one installed after the tap is still
    // used.
    rt->application().addEventListener(
        platform::Event::DEACTIVATE,
        [](platform::Event&) {
          if (exitFunction()) {
            exitFunction()();
          } else {
            platform::Log::info(kLog, "the application ends (no exit installed)");
          }
        },
        false, 0, this);
  }
}

void UpdateView::stopTimer() {
  if (!timer_) return;
  timer_->stop();
  timer_.reset();
}

}  // namespace card::update
