#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "card/controller/peakWar/PeakViewStack.h"
#include "card/model/peakWar/PeakednessModel.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::peakWar {

class PeakednessEntranceView;
class PeakednessPrepareView;
class PeakednessOnlookerView;
class OrderListView;
class OrderAwardView;

// The peak war's screens: the entrance with its three modes, the prepare
// screen of a match mode (deck, standing, match button), the watch list,
// and from the arena's prepare screen the promotion and rank lists and the
// season rewards. The open screens stand on a view stack whose top alone
// is on the display; a live battle takes the top off and its end puts it
// back. Choices go to the model or to the match protocol, answers to the
// screen that shows them; update() steps the screens once a frame while
// the feature is open.
class PeakednessController : public ria::Controller<PeakednessController> {
 public:
  static const ria::ActionTable<PeakednessController>& actions();
  PeakednessController();
  ~PeakednessController() override;

  std::vector<PeakDeckEntry> groupNames;
  std::string battleName;
  int32_t defaultIndex = -1;
  int32_t isAreanFight = 0;

  // The feature's opener.
  void init();
  void countDownAction();
  void setPeakednessInfo(const platform::Json& info);
  void relaxModeAction();
  void arenaModeAction();
  void onLookerModeAction();
  void closeMainViewAction();
  void getBattleListAction(int type);
  void setBattleList(const platform::Json& rows);
  void refreshOnlookerList();
  void onlooker(const platform::Json& row);
  void onlookerViewCloseAction();
  void getGroupInfoAction();
  void setGroupsName(std::vector<PeakDeckEntry> names, const std::string& name, int32_t index);
  void updateGroupName();
  void setDefaultGroupAction(int groupId);
  void setMyInfo(const platform::Json& record);
  void matchAction(int mode);
  void removeMathView();
  void reback();
  void advanceListAction();
  void rankAction();
  void renovateAction(int type, int start, int amount = 10);
  void setUsersList(const platform::Json& rows, int32_t myRank = 0);
  void AwardAction();
  void setAwardList(const platform::Json& rankRows, const platform::Json& levelRows, int32_t myLevel, int32_t myRank);
  void closePrepareViewAction();
  void update();

  // The view stack.
  void show(std::unique_ptr<PeakScreen> view, bool replaceTop = false);
  void closeFromTop(bool dispose = false);
  void readdTopView();
  void removeTopView();

  // A live battle's end (fight types 95 to 97, left by a tap): every
  // connection goes, the record is forgotten, the top screen comes back
  // and the watch list or the pair-server record is asked again.
  void battleLeft(int fightType);

  // What the tests and the frame loop read.
  bool isOpen() const { return stack_.size() > 0; }
  const PeakViewStack& stack() const { return stack_; }
  PeakednessEntranceView* entranceView() const { return entrance_.get(); }
  PeakednessPrepareView* prepareView() const { return prepare_.get(); }
  PeakednessOnlookerView* onlookerView() const { return onlooker_.get(); }
  OrderListView* orderListView() const { return orderList_.get(); }
  OrderAwardView* awardView() const { return award_.get(); }

 private:
  void openPrepare(int mode);
  void openList(int type);
  bool current(const PeakScreen* view) const { return view && stack_.top() == view; }

  PeakViewStack stack_;
  platform::WeakRef<PeakednessEntranceView> entrance_;
  platform::WeakRef<PeakednessPrepareView> prepare_;
  platform::WeakRef<PeakednessOnlookerView> onlooker_;
  platform::WeakRef<OrderListView> orderList_;
  platform::WeakRef<OrderAwardView> award_;
};

}  // namespace card::peakWar
