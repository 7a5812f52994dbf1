#pragma once
#include <string>

#include "card/vo/dungeons/UserDungeonInfo.h"
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::dungeons {

// One row of the layer list: the layer's title, its condition (or the plain
// win text), and the passed mark, the condition box and the selection tick.
class DungeonFightItem : public platform::Sprite {
 public:
  // The run of spaces that keeps the condition text clear of its label.
  static inline std::string TXT_WIDTH;

  DungeonFightItem();
  const char* className() const override { return "DungeonFightItem"; }

  platform::Json layerInfo;
  // "blue", "gray" or "yellow".
  std::string frame;

  void setInfo(const platform::Json& entry, const UserDungeonInfo& record);
  void clearSelect(bool selected);
  int layer() const;

 private:
  void paint();
};

}  // namespace card::dungeons
