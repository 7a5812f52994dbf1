#pragma once
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "ria/view/ViewComponent.h"

namespace card::res {
class GuidePointer;
}

namespace card::guide {

class GuideMessage;
class GuideSprite;

// What the feature tutorials' views share (runes, strengthening,
// meditation, fragments, the first-generation deck tutorial): the step
// they expect next, run only when asked for it; dialogue steps on one
// overlay that chain by themselves when a line is closed; banner steps on
// one banner of their own that chain when it has slid out; pointer steps
// that frame a control of another screen and wait for that screen to move
// the tutorial on. Every step is reported to the controller ("saveStep").
// From the first step to the last, presses and releases on the view's clips
// stop at the view; a tap beside them reaches the screen below.
class FeatureGuideView : public ria::ViewComponent {
 public:
  // Where a pointer step's control is, in stage coordinates; none while the
  // control is not there (the pointer then waits, hidden).
  using Target = std::function<std::optional<platform::Rectangle>()>;

  FeatureGuideView(const std::string& name, int firstStep);
  ~FeatureGuideView() override;

  // The step it expects next.
  int _step;
  int firstStep() const { return firstStep_; }

  // The profile record, kept with the player's sex.
  void setUserInfo(const platform::Json& record);
  const platform::Json& record() const { return record_; }
  int sex() const { return sex_; }

  // Takes the previous step's clips and banner away; when n is the step it
  // expects, runs it, reports it and expects the next.
  void guide(int n);
  // Back to the first step with nothing on screen: the step's clips and
  // banner away, an open line closed without moving on (logout).
  virtual void reset();
  void dispose() override;

  GuideSprite* overlay() const { return overlay_.get(); }
  GuideMessage* banner() const { return banner_.get(); }
  // The pointer clip of the current step, or none.
  res::GuidePointer* pointer() const { return pointer_.get(); }
  bool takesInput() const { return listening_; }

  // The stage rectangle of the first visible object named last in the path,
  // each name searched under the one before (the first under the stage).
  static std::optional<platform::Rectangle> boundsOf(const platform::DisplayObject* from,
                                                     const std::vector<std::string>& path);

 protected:
  virtual void run(int n) = 0;

  // The localised text of a key.
  static std::string text(const std::string& key);
  // The player's line ("<side>$<icon>$player_name$<text>") and a
  // character's ("<side>$<icon>$<speaker>$<text>").
  static std::string playerLine(const std::string& side, const std::string& icon, const std::string& key);
  static std::string characterLine(const std::string& side, const std::string& icon, const std::string& speakerKey,
                                   const std::string& key);
  // Opens the overlay on one dialogue line, on the main clip or on the
  // stage above every screen.
  void line(const std::string& content, bool onStage);
  // The banner, as this step's child, with its messages.
  void showBanner(std::deque<std::any> items, std::deque<platform::Json> texts, std::deque<int> types);
  // The pointer clip of that name (made the first time), as this step's
  // child, framing the target; it follows the target every frame.
  void point(const std::string& clipName, Target target);
  // The last step: input handling off and "over".
  void finish();
  void listen(bool on) { listening_ = on; }
  // A target on the stage by path (see boundsOf).
  Target byPath(std::vector<std::string> path) const;
  // A card of the carousel found by path: the one in front (index -1) or
  // the one at that place of the carousel's row.
  Target slideCard(std::vector<std::string> path, int index) const;

 private:
  void clearStep();
  void follow();
  void park(platform::DisplayObject* child);
  void showKept(platform::DisplayObject* child);

  const int firstStep_;
  platform::Json record_;
  int sex_ = 0;
  platform::WeakRef<GuideSprite> overlay_;
  platform::WeakRef<GuideMessage> banner_;
  std::map<std::string, platform::WeakRef<res::GuidePointer>> clips_;
  // The clips and the banner while they are off the view.
  std::map<const platform::DisplayObject*, std::unique_ptr<platform::DisplayObject>> parked_;
  std::vector<platform::WeakRef<platform::DisplayObject>> stepChildren_;
  platform::WeakRef<res::GuidePointer> pointer_;
  Target target_;
  std::optional<platform::Rectangle> placed_;
  bool listening_ = false;
  bool resetting_ = false;
};

}  // namespace card::guide
