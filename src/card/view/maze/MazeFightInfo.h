#pragma once
#include <string>

#include "card/controller/maze/MazeController.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::maze {

class ClearMazeView;

// One row of the automatic clearing: its countdown, then the outcome and
// the rewards of its battle. The row record is the only state, so a widget
// can be dropped and built again from it at any time.
class MazeFightInfo : public platform::Sprite {
 public:
  explicit MazeFightInfo(AutoClearRowPtr row);
  const char* className() const override { return "MazeFightInfo"; }

  AutoClearRowPtr mazeData;

  void updateInitData(const AutoClearRowPtr& row);
  // One tick of the countdown; at 0 the row's battle goes out, once.
  void enterFrame(ClearMazeView* screen);
  void updateRewardData(const AutoClearRowPtr& row) { setDatas(row->reward, false); }
  // The result view. Live (a fight answer that has just arrived) also puts
  // its figures into the profile.
  void setDatas(const platform::Json& reward, bool live);

  // The fight answer of a row. It works on the record, so that an answer
  // arriving after the widget or the screen went still applies its profile
  // effects once; the screen, while it exists, hears of the outcome.
  static void updateReward(const AutoClearRowPtr& row, const platform::Json& answer,
                           platform::WeakRef<ClearMazeView> screen);
  // The reward line of a battle's extra data; empty when there is nothing.
  static std::string rewardLine(const platform::Json& ext);
  // The row's item code as its text key.
  static std::string typeKey(int type);

 private:
  platform::TextField* field(const char* name) const;
  void show(const char* name, bool visible) const;
};

}  // namespace card::maze
