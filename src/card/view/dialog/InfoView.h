#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class BitmapData;
}

namespace card::dialog {

class InfoMc;

// Gets the upper-cased name of the button tapped.
using InfoHandler = std::function<void(const std::string&)>;

// One message box: a transparent backdrop over the whole screen, so that
// nothing beneath can be touched while the box is open, and the box clip
// with its message and buttons. A tap on a button hands the box, the
// button's name and the handler to the controller ("infook"); nothing else
// closes a box.
class InfoView : public ria::ViewComponent {
 public:
  static constexpr double stageWidth = 960;
  static constexpr double stageHeight = 640;
  // Around the message and below the buttons.
  static constexpr double kMargin = 15;

  // The fully transparent 960 by 640 backdrop, made on first use and shared
  // by every box and tip.
  static std::shared_ptr<platform::BitmapData> backdrop();

  InfoView();
  const char* className() const override { return "InfoView"; }

  // Fills the box: the buttons of the names that have a clip ("btn" + the
  // upper-cased name), an empty list counting as "ok" and a list without any
  // such name getting "OK" alone; the message in bold,
  // as tall as its text about its old middle; the background grown when the
  // message needs it; the buttons in a centred row at its bottom; and the
  // box centred on the screen.
  void setMessage(const std::string& message, const std::vector<std::string>& buttons, InfoHandler handler);

  InfoMc* box() const { return box_; }
  // The buttons made, in row order.
  const std::vector<platform::DisplayObject*>& buttons() const { return buttons_; }

 private:
  void buttonTapped(const std::string& name);

  InfoMc* box_ = nullptr;
  std::vector<platform::DisplayObject*> buttons_;
  InfoHandler handler_;
};

}  // namespace card::dialog
