#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::dungeons {

// A ranking row: rank, level, deepest layer, name, time and the head.
class DungeonsRankItem : public platform::Sprite {
 public:
  DungeonsRankItem();
  const char* className() const override { return "DungeonsRankItem"; }
  void setData(const platform::Json& row);
  // The card id of the head picture.
  int headId = 0;
};

// The dungeon's ranking, page by page: the first answer fills it, the later
// ones (asked for when the player reaches the end) are appended. The day's
// and the previous ranking differ in their controls and in the previous one
// showing no times.
class DungeonRankView : public ria::ViewComponent {
 public:
  explicit DungeonRankView(bool previous);
  ~DungeonRankView() override;
  const char* className() const override { return previous_ ? "PreviouslyRankView" : "DailyRankView"; }

  util::VerticalAchSlide* list = nullptr;
  bool firstIn = true;
  int dataLen = 0;

  void addRanks(const platform::Json& rows);
  void update();
  void dispose() override;
  void listStart() {}
  void setNull();
  // The list's end was reached: the next page.
  void rollBottom();

 private:
  void tapped(platform::DisplayObject* target);
  void fill(const std::vector<std::any>& rows, bool append);
  bool previous_;
};

class DailyRankView : public DungeonRankView {
 public:
  DailyRankView() : DungeonRankView(false) {}
};

class PreviouslyRankView : public DungeonRankView {
 public:
  PreviouslyRankView() : DungeonRankView(true) {}
};

}  // namespace card::dungeons
