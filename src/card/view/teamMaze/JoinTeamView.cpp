/*
 * Lists the waiting rooms of a tower and lets the player pick one, join at random or create a
 * room. show takes over the tower but does not fill the list; initTeam builds the rows from the
 * model's roomArr. Taps arrive at one click listener, and tapped walks from the tapped object up
 * through its parents until it meets a row or a known button name. A picked row leaves a copy of
 * its room in joinTarget, which the join button uses. Joining, creating and leaving go through the
 * model.
 */
#include "card/view/teamMaze/JoinTeamView.h"

#include <any>
#include <nlohmann/json.hpp>

#include "card/controller/chat/ChatController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/res/teamMaze/TeamMazeClips.h"
#include "card/resource/Sounds.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/main/MainView.h"
#include "card/view/teamMaze/TowerPanel.h"
#include "platform/core/Random.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::teamMaze {

namespace {

TeamMazeController& lobby() { return TeamMazeController::getInstance(); }
TeamMazeModel& model() { return TeamMazeModel::getInstance(); }

// A name that is missing or belongs to something other than a text field is passed over silently.
void setText(platform::DisplayObjectContainer& c, const char* name, const std::string& text) {
  if (auto* f = dynamic_cast<platform::TextField*>(c.getChildByName(name))) f->setText(text);
}

// A room row keeps its room record as it was when the row was made.
class RoomRow : public platform::Sprite {
 public:
  explicit RoomRow(const TeamVo& room) : room(room) {
    setName("roomRow");
    // The whole row takes the tap; its marks and texts let it through.
    graphics().beginFill(0x000000, 0.01);
    graphics().drawRect(0, 0, res::TeamMazeClips::kRowWidth, res::TeamMazeClips::kRowHeight);
    graphics().endFill();
    auto* item = addChild(res::TeamMazeClips::partyItem());
    setText(*item, "txt_LegionName", room.Uname);
    // The limit of 3 stands here and again in joinable; the two have to change together.
    setText(*item, "txt_num", std::to_string(room.Unum) + "/3");
    setText(*item, "txt_condition", TeamMazeController::lang(room.JoinCnd == 1 ? "同军团" : "无"));
    setButtonMode(true);
  }
  // Exactly one of the two backgrounds shows afterwards. The lookups are not checked, so the row's
  // clip must keep these names.
  void mark(bool on) {
    auto* item = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("mc_TeamMazePartyItem"));
    item->getChildByName("mc_blue")->setVisible(on);
    item->getChildByName("mc_gray")->setVisible(!on);
  }
  TeamVo room;
};

int32_t legionId() { return chat::ChatController::getInstance().currentLegionId; }

void playRoundButton() { resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON); }

}  // namespace

CreateTeamTipsView::CreateTeamTipsView() {
  setName("CreateTeamTipsView");
  addChild(res::TeamMazeClips::createTeamTips());
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

// The popup must already be a child of the container passed in, as this only moves it to the top
// index there.
void CreateTeamTipsView::show(platform::DisplayObjectContainer& on) {
  auto* mc = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("mc_CreateTeamTips"));
  setText(*mc, "tipsTxt", TeamMazeController::lang("是否需要设定加入房间的条件？"));
  setVisible(true);
  on.setChildIndex(this, on.numChildren() - 1);
}

void CreateTeamTipsView::hide() { setVisible(false); }

// The tap may land on a part inside a button, so the parents are searched too. btn_Legion creates
// the room with condition 1, btn_noCnd with 0.
void CreateTeamTipsView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& n = o->name();
    if (n == "btn_noCnd" || n == "btn_Legion") {
      hide();
      model().createTeam(n == "btn_Legion" ? 1 : 0, lobby().currentTowerId());
      return;
    }
    if (n == "btn_close") return hide();
  }
}

JoinTeamView::JoinTeamView() {
  setName("JoinTeamView");
  mc_ = addChild(res::TeamMazeClips::joinTeam());
  auto list = std::make_unique<util::VerticalAchSlide>(kListWidth, kListHeight);
  list->setName("roomList");
  list->setPosition(395, 90);
  list_ = addChild(std::move(list));
  // The popup lives on the team list, above its rows.
  tips_ = addChild(std::make_unique<CreateTeamTipsView>());
  tips_->setVisible(false);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

JoinTeamView::~JoinTeamView() = default;

// Joining, ranking and leaving later use the tower taken here, while creating a room asks the
// lobby for its current one. An earlier choice is dropped, so the join button does nothing until a
// row is picked.
void JoinTeamView::show() {
  towerData = lobby().currentTower;
  TowerPanel::fill(*mc_, towerData);
  isShow = true;
  joinTarget.reset();
  selected_ = nullptr;
  tips_->hide();
  // The list needs an update each frame to move. The check keeps a repeated show from adding a
  // second listener, which would update it twice per frame.
  if (!frameListener_)
    frameListener_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { list_->update(); });
  lobby().place(*this, true);
}

void JoinTeamView::hide() {
  if (frameListener_) removeEventListener(frameListener_);
  frameListener_ = 0;
  isShow = false;
  tips_->hide();
  lobby().place(*this, false);
}

// selected_ points at a row of the old list, so it must be cleared with that list, or selectRow
// would reach for a row that is gone.
void JoinTeamView::initTeam() {
  list_->dispose();
  selected_ = nullptr;
  joinTarget.reset();
  std::vector<util::SlideDatum> data;
  for (const TeamVo& r : model().roomArr) data.emplace_back(r);
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        // The cast must name the type stored above, TeamVo; any other type throws
        // std::bad_any_cast.
        return std::make_unique<RoomRow>(std::any_cast<const TeamVo&>(d));
      },
      nullptr, kVisibleRows, kRowGap);
}

// Searches the list's whole tree with a stack, without looking inside a row once found, and sorts
// by y so that the result runs from top to bottom.
std::vector<platform::Sprite*> JoinTeamView::rows() const {
  std::vector<platform::Sprite*> out;
  std::vector<platform::DisplayObject*> stack{list_};
  // Rows sit somewhere under the list (its content layer).
  while (!stack.empty()) {
    platform::DisplayObject* o = stack.back();
    stack.pop_back();
    if (auto* row = dynamic_cast<RoomRow*>(o)) {
      out.push_back(row);
      continue;
    }
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(o))
      for (int i = c->numChildren() - 1; i >= 0; --i) stack.push_back(c->getChildAt(i));
  }
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
  return out;
}

// Keeps rooms with a free place whose condition the player meets. For legion 7, a room of two with
// JoinCnd 1 stays if its LegionID is 7 and drops out if it is 9; a room of three always drops out.
std::vector<TeamVo> JoinTeamView::joinable(const std::vector<TeamVo>& rooms, int32_t legion) {
  std::vector<TeamVo> out;
  for (const TeamVo& r : rooms)
    if (r.Unum < 3 && (r.JoinCnd != 1 || r.LegionID == legion)) out.push_back(r);
  return out;
}

void JoinTeamView::randomJoin() {
  const std::vector<TeamVo> open = joinable(model().roomArr, legionId());
  if (open.empty()) {
    dialog::DialogController::getInstance().showTip(TeamMazeController::lang("当前没有可以加入的房间，请稍后再试。"));
    return;
  }
  // The empty case has returned above, so there is at least one room to draw and the index stays
  // within the list.
  const TeamVo& pick = open[static_cast<size_t>(platform::randomBelow(open.size()))];
  lobby().currentTeam = pick;
  model().joinTeam(pick.Id, TeamMazeController::towerId(towerData));
}

// The row must be a RoomRow, as the cast is unchecked. The old row is unmarked before the new one
// is marked, so tapping the same row twice leaves it marked.
void JoinTeamView::selectRow(platform::Sprite* row) {
  if (auto* old = dynamic_cast<RoomRow*>(selected_)) old->mark(false);
  auto* r = static_cast<RoomRow*>(row);
  r->mark(true);
  selected_ = r;
  joinTarget = r->room;
}

void JoinTeamView::tapped(platform::DisplayObject* target) {
  const int32_t tower = TeamMazeController::towerId(towerData);
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (o == tips_) return;
    if (auto* row = dynamic_cast<RoomRow*>(o)) return selectRow(row);
    const std::string& n = o->name();
    if (n == "btn_joinTeam") {
      if (!joinTarget) return;
      lobby().currentTeam = *joinTarget;
      model().joinTeam(joinTarget->Id, tower);
      return;
    }
    if (n == "btn_Join") return randomJoin();
    if (n == "btn_create") {
      // A player in a legion is first asked for the joining condition; without one the room is
      // created at once with condition 0.
      if (legionId() > 0) return tips_->show(*this);
      model().createTeam(0, lobby().currentTowerId());
      return;
    }
    if (n == "btn_rank") return lobby().getDayRank(tower);
    if (n == "btn_close") {
      model().exitHall(tower);
      return hide();
    }
    // Rebuilds the rows from the rooms the model holds now, which also drops the selection.
    if (n == "btn_left" || n == "btn_light") return initTeam();
    if (n == "btn_cardGroup" || n == "btn_shop") {
      playRoundButton();
      // The hook may be unset; then the tap just plays its sound.
      if (TeamMazeController::hooks().showUIAction)
        TeamMazeController::hooks().showUIAction(n == "btn_shop" ? main::MainView::ENTRANCE_MALL
                                                                 : main::MainView::ENTRANCE_CARD_GROUP);
      return;
    }
  }
}

}  // namespace card::teamMaze
