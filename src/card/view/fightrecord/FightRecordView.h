#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Sprite;
}
namespace card::util {
class MenuSlide;
class TouchVerticalScroll;
}

namespace card::fightrecord {

// The player's fight record: the own summary row with the fight count and
// win rate, one row per recent battle against another player, a filter by
// battle type, and replay, add-friend and free-fight actions on the
// selected row. Rows scroll under an opaque header that keeps the title
// band and the own row clear.
class FightRecordView : public ria::ViewComponent {
 public:
  static constexpr double kOwnRowY = 100;
  static constexpr double kHeaderHeight = 225;

  FightRecordView();
  ~FightRecordView() override;
  const char* className() const override { return "FightRecordView"; }

  // The answer's FightRecords: element 0 the own summary, then the battles.
  void setDate(const platform::Json& list);
  void update();
  void dispose() override;

  // The filter (0 all, 1 and 2 the two battle types); the picker's choice.
  void sift(int value);
  // The win rate text: Win x 100 / Total cut toward zero, "0%" with Total 0.
  static std::string winRate(const platform::Json& row);
  // The replay fight type of a battle type: 94 for a live duel (4), else 10.
  static int replayType(int type);

  // What the screen shows, for tests and tools.
  const platform::Json& shownList() const { return fightRecordList_; }
  std::vector<platform::Sprite*> rows() const;
  platform::Sprite* selectItem() const { return selectItem_.get(); }
  platform::Sprite* ownRow() const { return ownRow_; }
  bool isPopUp() const { return picker_ != nullptr; }
  // The type picker while it is open.
  util::MenuSlide* picker() const { return picker_; }
  double rowsTop() const;
  int siftClass() const { return siftClass_; }

 private:
  void draw();
  platform::Sprite* makeRow(const platform::Json& row);
  void select(platform::Sprite* row);
  void openPicker();
  void tapped(platform::DisplayObject* target);
  void tip(const std::string& key);

  platform::Json oldList_;
  platform::Json fightRecordList_;
  platform::Sprite* ui_ = nullptr;
  platform::Sprite* header_ = nullptr;
  platform::Sprite* ownRow_ = nullptr;
  platform::Sprite* rowsBox_ = nullptr;
  // The type picker: the shared picker wheel, kept while closed.
  util::MenuSlide* picker_ = nullptr;
  std::unique_ptr<util::MenuSlide> pickerSpare_;
  platform::WeakRef<platform::Sprite> selectItem_;
  std::unordered_map<const platform::DisplayObject*, int> rowTypes_;
  std::unique_ptr<util::TouchVerticalScroll> scroll_;
  int siftClass_ = 0;
  bool disposed_ = false;
};

}  // namespace card::fightrecord
