#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace card::app {

// The library clip KEY, whose children btn_key0, btn_key1 and so on sit at
// the places that make one share of the request-signing key. The places
// come from the setting that stands for the clip as drawn ("x,y;x,y;...",
// in child order); without it the clip is empty. Neither the setting nor
// the places are ever logged.
class KeyMc : public platform::Sprite {
 public:
  explicit KeyMc(const std::string& layout);
  const char* className() const override { return "KEY"; }
  // The number of places read from the layout; reading stops at the first
  // entry that is not two numbers.
  int keyCount() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace card::app
