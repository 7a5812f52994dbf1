#pragma once

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::arena {

// A row of the journey-boss point rankings of players (update) and of
// legions (updateLegionRank). So far it shows the rank, the name and the
// points; the legion badge comes with the journey-boss screens.
class Gve_RankPlayerInfoBar : public platform::Sprite {
 public:
  Gve_RankPlayerInfoBar();
  const char* className() const override { return "Gve_RankPlayerInfoBar"; }
  void update(const platform::Json& vo);
  void updateLegionRank(const platform::Json& vo);
  void dispose() {}

 private:
  void show(const platform::Json& vo, const char* nameKey);
};

}  // namespace card::arena
