#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class Event;
}
namespace card::util {
class VerticalAchSlide;
}

namespace card::teamServerBattle {

class MatchInformation;

// The knockout bracket of the cross-server battle, by the current round:
// the plain list of pairs (round 1), sixteen server slots joined through
// fourteen bet markers to the champion box (rounds 16, 8, 4), or the final
// panel (round 2). Every side that won its match has its line drawn thick
// and yellow; a bet button opens betting on its match and round.
class TeamServerBattleVsView : public platform::Sprite {
 public:
  static constexpr int STATUS_MATCH_NORMAL = 0;
  static constexpr int STATUS_MATCH_16 = 1;
  static constexpr int STATUS_MATCH_8 = 2;
  static constexpr int STATUS_MATCH_4 = 3;
  static constexpr int STATUS_MATCH_FINAL = 4;
  static constexpr double BOLD_LINE_SIZE1 = 5;
  static constexpr double BOLD_LINE_SIZE2 = 8;
  static constexpr uint32_t COLOR_LINE_VICTORY = 16776960;
  static constexpr uint32_t COLOR_LINE_LOSE = 16777215;

  // One straight piece of a line as painted, in the panel's coordinates.
  struct Segment {
    double x1, y1, x2, y2;
    double thickness;
    uint32_t colour;
    bool winner() const { return colour == COLOR_LINE_VICTORY; }
  };

  TeamServerBattleVsView();
  ~TeamServerBattleVsView() override;
  const char* className() const override { return "TeamServerBattleVsView"; }

  void setGameTitle(const std::string& number);
  void setStatus(int mode);
  int status() const { return status_; }
  void setItems(const platform::Json& matchInfos);
  void calculateMatchResult();
  void updateStatus();
  void setAllServersInMatch();
  void update();
  void dispose();

  // The mode of a round ("16" ... "2", "1"), or -1 for a round that has none.
  static int modeOfRound(int round);

  const std::array<std::array<int, 2>, 15>& pathDatas() const { return pathDatas_; }
  const std::array<double, 14>& betInfosPos() const { return betInfosPos_; }
  const std::vector<Segment>& segments() const { return segments_; }
  platform::Sprite* matchPanel() const { return matchPanel_; }
  util::VerticalAchSlide* list() const { return list_; }
  platform::Bitmap* gameIdBitmap() const { return gameIdBitmap_; }
  // The bet state a marker (1 to 14) or, with 0, the final panel shows:
  // 1 bet, 2 stake placed, 0 none.
  int betStateOf(int marker) const;

 private:
  platform::Sprite* marker(int k) const;
  platform::Sprite* slot(int k) const;
  platform::Rectangle rectOf(const platform::DisplayObject* o) const;
  void setBetStatus(platform::Sprite* holder, int state);
  void line(double x1, double y1, double x2, double y2, bool winner);
  void paintLinesBetween2Sprite(platform::DisplayObject* first, platform::DisplayObject* second,
                                platform::DisplayObject* target, int pair);
  void paintAllMatchLines();
  void tapped(platform::Event& e);
  void listTapped();
  void openBet(const MatchVo& match, const std::string& round);
  // The four rounds of the match infos with every element in its place
  // (an element that is not a match is none); missing rounds are empty.
  using Round = std::vector<std::optional<MatchVo>>;
  std::array<Round, 4> rounds() const;

  int status_ = STATUS_MATCH_NORMAL;
  platform::Sprite* matchPanel_ = nullptr;
  platform::Sprite* layer_ = nullptr;
  platform::Bitmap* gameIdBitmap_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  std::array<std::array<int, 2>, 15> pathDatas_{};
  std::array<double, 14> betInfosPos_{};
  std::vector<Segment> segments_;
  double pressX_ = 0;
  double pressY_ = 0;
  bool listening_ = true;
};

}  // namespace card::teamServerBattle
