#pragma once
#include <vector>

#include "card/vo/battle/CorpsBattleRecords.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}
namespace card::util {
class VerticalAchSlide;
}

namespace card::battle {

// One recorded battle: both legions, both players with their photos, the
// win and loss marks, and the play button that replays it.
class CorpsBattleRecord : public platform::Sprite {
 public:
  static constexpr double kWidth = 840;
  static constexpr double kHeight = 110;
  CorpsBattleRecord();
  void update(const CorpsVideoItem& row);
  const CorpsVideoItem& row() const { return row_; }
  // A tap the list reported on this row: its play button replays the
  // battle.
  void tapped(const platform::DisplayObject* target);
  void dispose() {}

 private:
  CorpsVideoItem row_;
};

// The search panel of the video list: the player's own battles, or those
// of a typed nickname.
class CorpsVideoSearchPanel : public platform::Sprite {
 public:
  CorpsVideoSearchPanel();
  void show();
  void hide() { setVisible(false); }
  platform::TextField* search() const { return search_; }
  void dispose() {}

 private:
  platform::TextField* search_ = nullptr;
};

// The list of a territory's recorded corps battles, in a touch list that
// stands still while the search panel shows.
class CorpsBattleVideo : public platform::Sprite {
 public:
  static constexpr int kRowGap = 7;
  CorpsBattleVideo();
  ~CorpsBattleVideo() override;
  void init(const std::vector<CorpsVideoItem>& rows);
  void updateVideoList(const std::vector<CorpsVideoItem>& rows);
  void hideVideoSearchPanel();
  void update();
  void dispose();
  CorpsVideoSearchPanel* searchPanel() const { return panel_; }
  util::VerticalAchSlide* list() const { return list_; }
  std::vector<CorpsBattleRecord*> rows() const;

 private:
  util::VerticalAchSlide* list_ = nullptr;
  CorpsVideoSearchPanel* panel_ = nullptr;
};

}  // namespace card::battle
