/*
 * Shows a chat line in a bubble that starts at scale 0 and grows frame by frame, while a
 * one-second timer counts its life. A new line replaces the running timer and restarts both. The
 * bubble is hidden by alpha, and dispose() ends the timer that isShowing() reports.
 */
#include "card/view/fight/FightChatPanel.h"

#include "card/config/LanConfig.h"
#include "card/res/fight/LiveClips.h"
#include "card/util/ExtraTools.h"
#include "platform/app/Runtime.h"
#include "platform/display/TextField.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"

namespace card::fight {

FightChatPanel::FightChatPanel(int flipped) {
  auto clip = ::card::res::LiveClips::chatPanel(flipped == 1);
  auto* raw = addChild(std::move(clip));
  info_ = raw->child<platform::TextField>("txt_info");
  setMouseEnabled(false);
  setMouseChildren(false);
  setVisible(false);
}

FightChatPanel::~FightChatPanel() { dispose(); }

bool FightChatPanel::isShowing() const { return timer_ != nullptr; }

void FightChatPanel::showChat(const std::string& text) {
  ::card::util::ExtraTools::setTextField(info_, text, ::card::config::LanConfig::FONT_MB);
  setVisible(true);
  setAlpha(1);
  dispose();
  elapsed_ = 0;
  timer_ = std::make_unique<platform::Timer>(1000);
  timer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { onTimer(); });
  timer_->start();
  setScaleX(0);
  setScaleY(0);
  // The frame step ends when a newer line has raised run_ or the panel is gone and life_ with it.
  const uint64_t run = ++run_;
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) {
    std::weak_ptr<char> alive = life_;
    rt->addFrameStep(life_, [this, run, alive] {
      if (alive.expired() || run != run_) return false;
      grow();
      return scaleX() < 1;
    });
  }
}

void FightChatPanel::grow() {
  const double s = scaleX();
  // Covers a third of the rest per frame: 0.33, 0.56, 0.70 and so on, jumping to 1 on the ninth.
  const double next = s < 0.95 ? s + (1 - s) / 3 : 1;
  setScaleX(next);
  setScaleY(next);
}

// The fifth tick finds 4000 and hides the bubble; the sixth finds 5000 and disposes the timer.
void FightChatPanel::onTimer() {
  if (elapsed_ >= 5000) {
    dispose();
    return;
  }
  if (elapsed_ >= 4000) hide();
  elapsed_ += 1000;
}

void FightChatPanel::hide() { setAlpha(0); }

void FightChatPanel::dispose() {
  if (!timer_) return;
  timer_->stop();
  // The timer may end inside its own tick.
  if (auto* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::Timer>(std::move(timer_)));
  timer_.reset();
}

}  // namespace card::fight
