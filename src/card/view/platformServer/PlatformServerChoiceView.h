#pragma once
#include <vector>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::platformServer {

class PlatformServerItem;

// The server choice, mc_selectedServerView: the servers in pairs, one row
// each, on a touch list of 680 by 400 at (170, 150) with the scroll thumb
// mc_scrollButton, and btn_return ("closeServerSelected"). A tap on a row
// whose press landed on a server button chooses that server
// ("choiceServer") and closes the view.
class PlatformServerChoiceView : public ria::ViewComponent {
 public:
  static constexpr double kWindowX = 170;
  static constexpr double kWindowY = 150;
  static constexpr double kWindowWidth = 680;
  static constexpr double kWindowHeight = 400;
  static constexpr double kRowGap = 40;

  PlatformServerChoiceView();
  ~PlatformServerChoiceView() override;
  const char* className() const override { return "PlatformServerChoiceView"; }

  // Every row is made at once.
  void setServers(const platform::Json& list);
  void setNull();
  // The per-frame step: the list moves and the thumb follows it.
  void update();
  // The thumb's y for the window's top and the number of rows.
  static double thumbY(double top, size_t rows);
  const std::vector<PlatformServerItem*>& rows() const { return rows_; }
  util::VerticalAchSlide* list() const { return list_; }

 private:
  void onItemClick(platform::Event& e);

  util::VerticalAchSlide* list_ = nullptr;
  std::vector<PlatformServerItem*> rows_;
  std::vector<platform::Json> data_;
};

}  // namespace card::platformServer
