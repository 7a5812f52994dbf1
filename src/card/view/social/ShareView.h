#pragma once
#include <memory>
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class BitmapData;
}

namespace card::social {

// The share dialog (ShareMc): the player's picture, nickname and the text of
// the post, the reward mark of a map share, and share, close and cancel.
// It lies on a sheet that keeps taps from the screens below.
class ShareView : public ria::ViewComponent {
 public:
  ShareView();
  const char* className() const override { return "ShareView"; }
  int type = 0;
  void setData(std::shared_ptr<platform::BitmapData> head, const std::string& nick, const std::string& text,
               bool award, int shareType);
  void dispose() override;
};

}  // namespace card::social
