#pragma once
#include <cstdint>
#include <optional>

#include "card/controller/guide/StepLesson.h"
#include "card/util/OffscreenView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::guide {

class MuseGudieView;

// The meditation tutorial (guide 5), from level 21: a dialogue, a gift of
// 6,000 coins, the pointer into the temple, two meditations and one quick
// sale whose results are scripted here (nothing of them reaches the game
// server), and closing lines. There is no skip.
//
// The meditation screen moves it on through the operations at the end:
// the screen's data arrived (step 5), a meditation asked for (steps 7 and
// 12), its result shown, the quick sale asked for (step 15) and its result
// list closed (step 16).
class MuseGuideController : public ria::Controller<MuseGuideController>, public StepLesson {
 public:
  static const ria::ActionTable<MuseGuideController>& actions();

  static constexpr int kGuide = 5;
  static constexpr int kLevel = 21;
  static constexpr int kDone = 16;
  static constexpr int kGiftCoins = 6000;

  MuseGuideController();
  ~MuseGuideController() override;

  bool inGuide = false;

  void guide(int n, platform::DisplayObjectContainer* container);
  void guide(int n) override { guide(n, nullptr); }
  // Below level 21 or from step 16: false, inGuide unchanged. Otherwise due
  // while guide 5 is missing or below 16 (the sign-in popup then closes);
  // inGuide takes the answer.
  bool checkGuide(const platform::Json& progress, int level);
  void saveStepAction(int n) { step = n; }
  // 6,000 coins on the profile; nothing is sent.
  void getGiftAction();
  // Saves 5_n (the view asks with 16).
  void guideStepReqAction(int n);
  // The scripted results, of the same form as the server's answers' data,
  // made with the profile's coins as they stand.
  platform::Json getMuseStep7() const;
  platform::Json getMuseStep12() const;
  platform::Json getDealResult() const;
  void overAction();
  // Logout (spelled so): step 0, the view back to step 1.
  void clearGudie();

  // --- what the meditation screen asks ---
  // Its data arrived: at step 5 the tutorial moves on first.
  void museScreenOpened();
  // A meditation is asked for: at step 7 or 12 the scripted result to use
  // in place of a request; none otherwise.
  std::optional<platform::Json> scriptedMuse() const;
  // A meditation result (scripted or the server's) is about to show: at
  // steps 7 and 12 the tutorial moves on; otherwise a fragment award starts
  // the fragment tutorial when it is due.
  void museResult(const platform::Json& result);
  // The quick sale is asked for: at step 15 the scripted sale.
  std::optional<platform::Json> scriptedDeal() const;
  // The scripted sale has been shown (step 16 follows).
  void dealShown();
  // The sale's result list was closed (at step 16, step 17 follows).
  void saleListClosed();

  MuseGudieView* view() const { return view_.get(); }

 private:
  util::OffscreenView<MuseGudieView> view_;
};

}  // namespace card::guide
