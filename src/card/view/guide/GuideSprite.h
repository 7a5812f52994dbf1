#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"

namespace card::story {
class DialogPanel;
}

namespace card::guide {

// The overlay through which every tutorial talks to the player: numbered
// steps, each a dialogue line (typed in the story panel, which lies beside
// the overlay in its container), a pointer at a target control (a finger,
// with an optional info box), or a plain info box. It covers the screen and
// takes every tap: on a pointer step only a tap inside the target passes,
// as a synthetic click on the target; on the other steps a tap completes
// the typed page or moves on. Tapping through a step that does not
// continue closes the overlay and sends GUIDE_STEP_OVER; the overlay stays
// in its container, covering the screen, until its owner disposes it.
// While it is open, battle playback stands still.
//
// Overlays are made with make() and wait off the display until opened;
// their owners hold them by weak reference.
class GuideSprite : public platform::Sprite {
 public:
  static constexpr const char* GUIDE_STEP_OVER = "guideStepOver";
  static constexpr double kWidth = 960;
  static constexpr double kHeight = 640;

  // One step as setClickArea gives it.
  struct Step {
    int type = 0;
    platform::WeakRef<platform::DisplayObject> showObj;
    bool hasTarget = false;
    std::string showText;
    int fontSize = 0;
    std::optional<platform::Point> infoPos;
    bool isClickContinue = true;
    bool isDialog = false;
    // The step's info box and finger, children of the overlay (hidden
    // while another step shows).
    platform::WeakRef<platform::DisplayObject> guideUI;
    platform::WeakRef<platform::DisplayObject> fingerUI;
    double fingerX = 0;
    double fingerY = 0;
  };

  // A new overlay, waiting off the display.
  static GuideSprite* make();

  GuideSprite();
  ~GuideSprite() override;
  const char* className() const override { return "GuideSprite"; }

  // Stores (or replaces) the step. Without a box the standard info box is
  // made, without a finger the standard finger.
  void setClickArea(int step, int type, platform::DisplayObject* showObj, const std::string& text, int fontSize,
                    std::optional<platform::Point> infoPos, bool isClickContinue = true, bool isDialog = false,
                    std::unique_ptr<platform::DisplayObject> guideUI = {},
                    std::unique_ptr<platform::DisplayObject> fingerUI = {}, double fingerX = 0, double fingerY = 0);
  // Shows the current step and takes taps, in the container (default: the
  // main clip). Nothing once disposed.
  void openGuide(platform::DisplayObjectContainer* container = nullptr);
  // Hides the content, stops taking taps, lets battles play and sends
  // GUIDE_STEP_OVER.
  void closeGuide();
  // Shows step currentGuildStep.
  void update();
  // Frees every step, leaves the container with the panel; cannot be
  // opened again.
  void dispose();
  // Back off the display (still usable).
  void park();

  // The steps, by number; empty slots are numbers never given.
  std::vector<std::optional<Step>> guildContainer;
  int currentGuildStep = 0;
  bool isGuideOver = false;
  bool isDialog = false;
  bool isOpen() const { return taking_; }
  int lastStep() const { return static_cast<int>(guildContainer.size()) - 1; }

  story::DialogPanel* dialogPanel() const { return panel_.get(); }
  // The info box and the finger of the step shown (or the first box).
  platform::DisplayObject* guildInfo() const { return shownBox_.get(); }
  platform::DisplayObject* finger() const { return shownFinger_.get(); }

  // The dialogue line's four fields (side, icon, speaker, text); missing
  // fields are empty and the text keeps any further "$".
  static std::vector<std::string> splitLine(const std::string& line);
  // Whether the stage point lies inside the target's rectangle, edges in.
  static bool hits(const platform::DisplayObject& target, double stageX, double stageY);

 private:
  void tapped(platform::Event& event);
  void moveOn();
  void showBox(Step& step);
  void placeFinger(Step& step, platform::DisplayObject& target);
  void hideContent();
  platform::DisplayObject* adopt(std::unique_ptr<platform::DisplayObject> part);

  platform::WeakRef<story::DialogPanel> panel_;
  std::unique_ptr<story::DialogPanel> panelHeld_;
  platform::WeakRef<platform::DisplayObject> shownBox_;
  platform::WeakRef<platform::DisplayObject> shownFinger_;
  platform::WeakRef<platform::DisplayObject> firstBox_;
  bool taking_ = false;
  bool listening_ = false;
};

}  // namespace card::guide
