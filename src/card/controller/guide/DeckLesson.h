#pragma once
#include <string>
#include <vector>

#include "card/controller/guide/NewGuideController.h"
#include "platform/core/Trackable.h"

namespace card::guide {

class GuideSprite;

// A deck lesson of the new-player chain, after the battle that won a card:
// the card's banner, its detail popup with an explanation, then the deck
// editor step by step (the bottom bar's deck button, the edit-card button,
// the card at the centre of the list, save, return), and at the end the
// test of the next guided fight. Steps below the current one are ignored.
class DeckLesson : public NewGuideController {
 public:
  struct Plan {
    int mark = 0;                        // the lesson mark of NewFreshStep
    std::string cardId;                  // the card won and presented
    std::vector<std::string> openLines;  // step 0's dialogue
    std::string closingLine;             // the line after the popup
    int cardFunnel = 0, deckFunnel = 0, editFunnel = 0, saveFunnel = 0;
  };

  DeckLesson(Plan plan, bool& active) : plan_(std::move(plan)), active_(active) {}
  ~DeckLesson() override;

  void guide(int n) override;
  bool itemClick(bool inside) override;
  void dispose() override;

  GuideSprite* overlay() const { return overlay_.get(); }

 protected:
  // Step -1 (the lesson with a level-up banner first).
  virtual void levelUpBanner() {}
  // The tap on the presented card: the popup and what explains it.
  virtual void presentCard() = 0;
  // The popup has closed: the lesson's own clips go.
  virtual void popupClosed() = 0;
  // The test of the next guided fight, at the last tap.
  virtual void testNextLesson() = 0;
  // The edit-card step's funnel point goes after the editor was asked to open.
  virtual bool editFunnelAfter() const { return false; }

  // The popup's closing ends the presentation (listened to from presentCard).
  void listenToPopup();
  void openDialogue(const std::vector<std::string>& lines, int next);
  bool& active() { return active_; }
  const Plan& plan() const { return plan_; }

 private:
  void popupStopped();

  Plan plan_;
  bool& active_;
  platform::WeakRef<GuideSprite> overlay_;
  platform::ListenerId overId_ = 0;
  platform::ListenerId popupId_ = 0;
};

}  // namespace card::guide
