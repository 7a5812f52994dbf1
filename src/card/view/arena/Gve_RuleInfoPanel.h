#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"

namespace card::util {
class HorizontalAchSlide;
}

namespace card::card {
class ItemSkillView;
}

namespace card::arena {

// The journey boss's rules over the list screen: the rule text and a row
// of the event's cards, whose detail a tap opens (the row holds still until
// the detail closes). CLOSE takes the panel down and lets the list screen's
// list scroll again. The list screen makes it once, hidden; the hub shows it
// over the arena view with the cards of the answer.
class Gve_RuleInfoPanel : public platform::Sprite {
 public:
  static constexpr double kListWidth = 650;
  static constexpr double kListHeight = 180;
  static constexpr double kListY = 370;

  Gve_RuleInfoPanel();
  ~Gve_RuleInfoPanel() override;
  const char* className() const override { return "Gve_RuleInfoPanel"; }

  void setHome(platform::DisplayObjectContainer* home) { home_ = home; }
  // Clears what an earlier opening left, then opens on top of the container
  // with the rule text and an empty row of cards.
  void show(platform::DisplayObjectContainer* container);
  // One card frame per id (none: a hidden frame), all made at once.
  void setItems(const std::vector<std::optional<std::string>>& cardIds);
  void update();
  void hide();
  void clearAchSlide();
  void dispose() { clearAchSlide(); }
  bool isOpen() const { return visible() && list_ != nullptr; }
  util::HorizontalAchSlide* list() const { return list_; }

 private:
  void cardTapped(platform::Event& e);

  platform::Sprite* clip_ = nullptr;
  util::HorizontalAchSlide* list_ = nullptr;
  platform::WeakRef<platform::DisplayObjectContainer> home_;
  // The detail popup listened to while the panel is open.
  platform::WeakRef<card::ItemSkillView> popup_;
};

}  // namespace card::arena
