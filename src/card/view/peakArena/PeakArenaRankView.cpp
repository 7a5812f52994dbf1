/*
 * Keeps the rank screen's state: show() and hide() move status between the challenge state and -1
 * and add or drop the click listener with it. The row builders draw on nothing but their argument
 * and status, and hand the new row to the caller, who owns it. rowTapped() likewise works on rows
 * the caller holds.
 */
#include "card/view/peakArena/PeakArenaRankView.h"

#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/PlayerInfoBar.h"
#include "card/view/arena/RankRewardInfoBar.h"
#include "platform/events/MouseEvent.h"

namespace card::peakArena {

PeakArenaRankView::PeakArenaRankView() { setName("PeakArenaRankView"); }
PeakArenaRankView::~PeakArenaRankView() = default;

void PeakArenaRankView::show() {
  setStatus(STATE_CHALLENGE);
  // A second show() without a hide() between them must not add another listener; hide() clears the
  // flag so that the next show() adds it again.
  if (!listening_)
    addEventListener(
        platform::MouseEvent::CLICK, [](platform::Event&) {}, false, 0, this);
  listening_ = true;
}

void PeakArenaRankView::hide() {
  removeListenersOf(this);
  listening_ = false;
  status = -1;
}

void PeakArenaRankView::setStatus(int s) { status = s; }

std::unique_ptr<platform::DisplayObject> PeakArenaRankView::makeCompetitorRow(const arena::CompetitorVo& vo) const {
  auto row = std::make_unique<arena::PlayerInfoBar>();
  row->update(&vo);
  return row;
}

std::unique_ptr<platform::DisplayObject> PeakArenaRankView::makeRewardRow(const platform::Json& entry) const {
  // Null in the challenge and my-rank states and while hidden, so a caller has to check the
  // result.
  if (status != STATE_RANK_REWARD) return nullptr;
  auto row = std::make_unique<arena::RankRewardInfoBar>(2);
  row->update(entry);
  return row;
}

void PeakArenaRankView::rowTapped(int index, const std::vector<platform::DisplayObject*>& rows) {
  currentIdx = index;
  for (size_t i = 0; i < rows.size(); ++i)
    if (auto* bar = dynamic_cast<arena::PlayerInfoBar*>(rows[i])) {
      if (int(i) == index)
        bar->selected();
      else
        bar->unSelected();
    }
}

void PeakArenaRankView::buyCountAnswered(const std::string& button) {
  if (button == "OK") callMethod("addCount");
}

void PeakArenaRankView::buyTimeAnswered(const std::string& button) {
  if (button == "OK") callMethod("clearRankFightTime");
}

std::string PeakArenaRankView::formToTimeString(double seconds, const std::string& hourSep,
                                                const std::string& minuteSep) {
  return arena::ArenaUI::formToTimeString(seconds, hourSep, minuteSep);
}

}  // namespace card::peakArena
