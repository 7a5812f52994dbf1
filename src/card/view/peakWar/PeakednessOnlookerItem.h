#pragma once
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::peakWar {

// A row of the watch list: the two players of a running battle and the
// watch button, which starts watching that battle.
class PeakednessOnlookerItem : public platform::Sprite {
 public:
  PeakednessOnlookerItem();
  ~PeakednessOnlookerItem() override;
  const char* className() const override { return "PeakednessOnlookerItem"; }

  void setData(const platform::Json& row);
  void dispose();
  const platform::Json& row() const { return row_; }

 private:
  platform::Sprite* ui_ = nullptr;
  platform::Json row_;
};

}  // namespace card::peakWar
