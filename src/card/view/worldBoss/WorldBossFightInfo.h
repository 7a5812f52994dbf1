#pragma once
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::worldBoss {

// One result of the automatic attack: its number, the coins, experience and
// honour it won, and whether the battle was won or lost. The row is
// {coins, exp, honor, win (1 won, 2 lost), seq (its place, from 1)}.
class WorldBossFightInfo : public platform::Sprite {
 public:
  WorldBossFightInfo();
  const char* className() const override { return "WorldBossFightInfo"; }

  void setDatas(const platform::Json& row);
  void dispose() {}
  platform::TextField* field(const char* name) const;
  bool shows(const char* name) const;

 private:
  platform::Sprite* mc_ = nullptr;
};

}  // namespace card::worldBoss
