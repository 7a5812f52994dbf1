#pragma once
#include <functional>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::video {

// The record list: arena and peak-arena records (kind 0, by address) or
// faction and cross-server records (kind 1, by id, with a tip line).
class ArenaVideoView : public platform::Sprite {
 public:
  explicit ArenaVideoView(int kind = 0, bool crossServer = false);
  ~ArenaVideoView() override;
  const char* className() const override { return "ArenaVideoView"; }
  void setIsFromPeakArena(bool flag) { isFromPeakArena_ = flag; }
  bool isFromPeakArena() const { return isFromPeakArena_; }
  int kind() const { return kind_; }
  void init();
  void setData(const platform::Json& rows);
  void update();
  void dispose();
  void clearVerticalAchSlide();
  util::VerticalAchSlide* list() const { return list_; }
  std::function<void()> closed;

 private:
  int kind_;
  bool crossServer_;
  bool isFromPeakArena_ = false;
  bool disposed_ = false;
  util::VerticalAchSlide* list_ = nullptr;
};

}  // namespace card::video
