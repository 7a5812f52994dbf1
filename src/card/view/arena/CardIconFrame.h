#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::card {
class CardVo;
}

namespace card::arena {

// One card of the journey boss's rule panel: the card's photo in its frame
// and its name. A frame without an id reads "null"; a card that the static
// data lacks keeps the name the frame had and shows no picture.
class CardIconFrame : public platform::Sprite {
 public:
  CardIconFrame();
  ~CardIconFrame() override;
  const char* className() const override { return "CardIconFrame"; }

  void update(const std::optional<std::string>& cardId);
  void dispose();

  // The card shown (a copy of the static record), or none.
  const std::shared_ptr<card::CardVo>& vo() const { return vo_; }
  platform::Bitmap* picture() const { return picture_; }
  platform::TextField* nameField() const;

 private:
  platform::DisplayObject* head_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  std::shared_ptr<card::CardVo> vo_;
};

}  // namespace card::arena
