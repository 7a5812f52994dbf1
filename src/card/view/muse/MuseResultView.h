#pragma once
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::muse {

// The full-screen result list of a meditation or a dungeon sweep: a heading,
// then one line each for the coins, the experience, the anger, every card
// and every card's chips. A tap anywhere raises SlideEvent.CURRENT_CLICK.
class MuseResultView : public ria::ViewComponent {
 public:
  MuseResultView();
  const char* className() const override { return "MuseResultView"; }

  void dungeonAward(const platform::Json& award);
  void update() {}
  // Removes the lines.
  void dispose() override;
  void setNull() {}
  int lineCount() const;

 private:
  platform::Sprite* lines_ = nullptr;
};

}  // namespace card::muse
