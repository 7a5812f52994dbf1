#pragma once

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/events/EventDispatcher.h"
#include "ria/controller/Controller.h"

namespace card::guide {

class GuideSprite;

// Short story dialogues on the guide overlay that explain a feature the
// first time the player meets it. This edition plays one: the
// magic-fragment story (guide 12) after a reward slideshow that handed out
// chips. It is saved as done when it starts, and shown at most once per run
// whatever the profile says afterwards. While it runs the profile's
// tutorial check starts nothing; at its end the check runs again, without
// the activities panel, so that a tutorial it held back can start.
class GuideStoryController : public ria::Controller<GuideStoryController> {
 public:
  static constexpr int kFragmentGuide = 12;
  static constexpr int kFragmentSaved = 6;

  // A story is on screen.
  static inline bool isInGuide = false;

  ~GuideStoryController() override;

  // Whether the progress record marks the magic-fragment story done (a
  // true value under 12).
  static bool fragmentStoryDone(const platform::Json& freshStep);
  // Starts the magic-fragment story when it is due; whether it started.
  bool magicFragmentGuide();
  // The legion story of another edition: switched off here, so false.
  bool legionGuide(bool immediate = false, int level = -1);
  // The card-decompose result's story: none in this edition.
  void cardChipGuide() {}

  // The story's overlay while it runs.
  GuideSprite* overlay() const { return mazeGuideSprite_.get(); }
  // Shown since the program started (tests only read it).
  bool shown() const { return hasGuide_; }

 private:
  void storyOver();

  bool hasGuide_ = false;
  platform::WeakRef<GuideSprite> mazeGuideSprite_;
  platform::ListenerId overId_ = 0;
};

}  // namespace card::guide
