#pragma once
#include <set>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::pvp {

// The season's ranking: the player's own standing (one answer of up to 150
// rows) or a zone's ranking from the top, paged as the list is scrolled to
// its end. Rows show rank, name, score, win rate and the zone each player
// is heading for.
class PvpRankView : public ria::ViewComponent {
 public:
  PvpRankView();
  ~PvpRankView() override;
  const char* className() const override { return "PvpRankView"; }

  int fieldId = 0;
  void setIsMyRank(bool own);
  void setRanks(const platform::Json& rows);
  void addRanks(const platform::Json& rows);
  void slideWakeup();
  void update();
  void dispose() override;

  bool isMyRank() const { return own_; }
  size_t rowCount() const;
  bool pagingStopped() const { return stopped_; }
  util::VerticalAchSlide* list() const { return list_; }
  // The list was scrolled to its end.
  void rollBottom();

 private:
  void showTitle();
  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  std::set<int> ranks_;
  bool own_ = true;
  bool stopped_ = false;
  bool disposed_ = false;
};

}  // namespace card::pvp
