#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::video {

// One row of a record list: the opponent, level, date, title, result and,
// on arena rows, the change of rank; its play button plays the record by
// address (arena and peak-arena rows) or by id (faction and cross-server).
class ArenaVideoInfo : public platform::Sprite {
 public:
  ArenaVideoInfo();
  const char* className() const override { return "ArenaVideoInfo"; }
  // An arena or peak-arena row.
  void setValue(const platform::Json& row);
  // A faction or cross-server row; crossServer picks its title.
  void setFactionBattleVideo(const platform::Json& row, bool crossServer);
  void setResult(bool won);
  void setRank(int rank);
  void setHeadIcon(int cardId);
  void selected();
  void unSelected();
  // The play button's tap.
  void play();

  const std::string& url() const { return url_; }
  const std::string& id() const { return id_; }
  int headId() const { return headId_; }
  bool isSelected() const { return selected_; }

 private:
  void common(const platform::Json& row);
  platform::Sprite* clip_ = nullptr;
  std::string url_;
  std::string id_;
  int headId_ = 0;
  bool selected_ = false;
};

}  // namespace card::video
