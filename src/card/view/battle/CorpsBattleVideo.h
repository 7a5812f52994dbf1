#pragma once
#include <vector>

#include "card/vo/battle/CorpsBattleRecords.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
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

// The list of a territory's recorded corps battles.
class CorpsBattleVideo : public platform::Sprite {
 public:
  CorpsBattleVideo();
  void init(const std::vector<CorpsVideoItem>& rows);
  void updateVideoList(const std::vector<CorpsVideoItem>& rows);
  void hideVideoSearchPanel();
  void update() {}
  void dispose();
  CorpsVideoSearchPanel* searchPanel() const { return panel_; }
  std::vector<CorpsBattleRecord*> rows() const;

 private:
  platform::Sprite* list_ = nullptr;
  CorpsVideoSearchPanel* panel_ = nullptr;
};

}  // namespace card::battle
