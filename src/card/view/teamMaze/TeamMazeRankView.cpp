#include "card/view/teamMaze/TeamMazeRankView.h"

#include <any>
#include <nlohmann/json.hpp>

#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/res/teamMaze/TeamMazeClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::teamMaze {

using platform::Json;
using platform::member;

TeamMazeRankListView::TeamMazeRankListView() {
  setName("TeamMazeRankListView");
  addChild(res::TeamMazeClips::rankRow());
}

void TeamMazeRankListView::deploy(const Json& entry) {
  auto* mc = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("mc_TeamMazeRankList"));
  auto text = [mc](const char* n) { return dynamic_cast<platform::TextField*>(mc->getChildByName(n)); };
  for (const char* n : {"mc_1", "mc_2", "mc_3", "txt_rank"}) mc->getChildByName(n)->setVisible(false);
  const int rank = platform::toInt32(member(entry, "Rank"));
  if (rank >= 1 && rank <= 3) {
    mc->getChildByName("mc_" + std::to_string(rank))->setVisible(true);
  } else {
    text("txt_rank")->setVisible(true);
    text("txt_rank")->setText(std::to_string(rank));
  }
  text("txt_time")->setText(arena::ArenaUI::formToTimeString(platform::toInt32(member(entry, "UseTime"))));
  const char* names[] = {"txt_name1", "txt_name2", "txt_name3"};
  for (const char* n : names) text(n)->setText("");
  const Json& members = member(entry, "Member");
  if (!members.is_array()) return;
  for (size_t i = 0; i < members.size() && i < 3; ++i)
    text(names[i])->setText(platform::toText(member(members[i], "NickName")));
}

TeamMazeRankView::TeamMazeRankView() {
  setName("TeamMazeRankView");
  addChild(res::TeamMazeClips::teamMazeRank());
  auto list = std::make_unique<util::VerticalAchSlide>(kListWidth, kListHeight);
  list->setName("rankList");
  list_ = addChildAt(std::move(list), 1);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent())
          if (o->name() == "btn_close") return hide();
      },
      false, 0, this);
}

TeamMazeRankView::~TeamMazeRankView() = default;

void TeamMazeRankView::show(const Json& data) {
  list_->dispose();
  std::vector<util::SlideDatum> rows;
  const Json& ranks = member(data, "Ranks");
  if (ranks.is_array())
    for (const Json& r : ranks) rows.emplace_back(r);
  list_->setItems(
      std::move(rows),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<TeamMazeRankListView>();
        row->deploy(std::any_cast<const Json&>(d));
        return row;
      },
      nullptr, kVisibleRows, kRowGap);
  if (!frameListener_)
    frameListener_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { list_->update(); });
  TeamMazeController::getInstance().place(*this, true);
}

void TeamMazeRankView::hide() {
  if (frameListener_) removeEventListener(frameListener_);
  frameListener_ = 0;
  TeamMazeController::getInstance().place(*this, false);
}

}  // namespace card::teamMaze
