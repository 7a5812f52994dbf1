#pragma once
#include <vector>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::platformServer {

class PlatformServerItem;

// The server choice, mc_selectedServerView: the servers in pairs, one row
// each, in a 680 by 400 window at (170, 150) with the scroll thumb
// mc_scrollButton, and btn_return ("closeServerSelected"). A click on a row
// whose press landed on a server button chooses that server
// ("choiceServer") and closes the view.
class PlatformServerChoiceView : public ria::ViewComponent {
 public:
  static constexpr double kWindowX = 170;
  static constexpr double kWindowY = 150;
  static constexpr double kWindowHeight = 400;
  static constexpr double kRowGap = 40;

  PlatformServerChoiceView();
  const char* className() const override { return "PlatformServerChoiceView"; }

  void setServers(const platform::Json& list);
  void setNull();
  // Scrolls the rows so that the window's top is at top.
  void scrollTo(double top);
  // The thumb's y for the window's top and the number of rows.
  static double thumbY(double top, size_t rows);
  const std::vector<PlatformServerItem*>& rows() const { return rows_; }

 private:
  void onClick(platform::Event& e);

  platform::Sprite* list_ = nullptr;
  std::vector<PlatformServerItem*> rows_;
};

}  // namespace card::platformServer
