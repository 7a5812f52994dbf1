#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
class Sprite;
class TextField;
class Timer;
}  // namespace platform
namespace card::util {
class VerticalAchSlide;
}

namespace card::legion {

class LegionEmblem;
class LegionButtonView;
class LegionListView;
class LegionInfoView;
class LegionMemberView;
class LegionTechView;
class LegionApplyView;

// The social page: the way to the friends and to the legion.
class SocialView : public ria::ViewComponent {
 public:
  SocialView();
  const char* className() const override { return "SocialView"; }
  void setVisible(bool show);
};

// The legion screen: the five tabs (list, my legion, members, technology,
// applicants) over the common background; the panels live in it.
class LegionView : public ria::ViewComponent {
 public:
  LegionView();
  ~LegionView() override;
  const char* className() const override { return "LegionView"; }
  // Off while a dialog over the legion screens is open: the lists stop
  // scrolling.
  static inline bool updatable = true;

  void showAllBtn(bool inLegion);
  void showInfoBtn();
  void showListBtn();
  void update();
  void showCreateDialog(bool show);
  void setCreateDialogVisible(bool show);
  void setVisible(bool show);
  // Tells every panel to hide.
  void hidePanels();
  // The panels' own show and hide.
  void showPanel(ria::ViewComponent* panel);
  void hidePanel(ria::ViewComponent* panel);

  LegionButtonView* tab(size_t i) const { return tabs_[i]; }
  LegionListView& list() { return *list_; }
  LegionInfoView& info() { return *info_; }
  LegionMemberView& members() { return *members_; }
  LegionTechView& tech() { return *tech_; }
  LegionApplyView& apply() { return *apply_; }

 private:
  void choose(size_t index);
  LegionButtonView* tabs_[5] = {};
  // The panels, held here while they are off the screen.
  std::vector<std::unique_ptr<ria::ViewComponent>> parked_;
  LegionListView* list_ = nullptr;
  LegionInfoView* info_ = nullptr;
  LegionMemberView* members_ = nullptr;
  LegionTechView* tech_ = nullptr;
  LegionApplyView* apply_ = nullptr;
  platform::DisplayObjectContainer* panels_ = nullptr;
};

// The founding dialog, with its slogan step after a creation.
class LegionCreateView : public ria::ViewComponent {
 public:
  LegionCreateView();
  const char* className() const override { return "LegionCreateView"; }
  void setVisible(bool show);
  void setBadge(const std::string& emblem, const std::string& level);
  void setCreateWindow(bool creation);
  bool modifyMode = false;
  bool creationStep() const;

 private:
  void fillTips();
  platform::Sprite* ui_ = nullptr;
  LegionEmblem* emblem_ = nullptr;
  bool tipsFilled_ = false;
};

// The emblem upgrade page.
class LegionBadgeUpgradeView : public ria::ViewComponent {
 public:
  LegionBadgeUpgradeView();
  const char* className() const override { return "LegionBadgeUpgradeView"; }
  void setVisible(bool show);
  void setData();

 private:
  platform::Sprite* ui_ = nullptr;
  LegionEmblem* current_ = nullptr;
  LegionEmblem* next_ = nullptr;
};

// The fifty emblems to choose from, with a preview at the legion's level.
class LegionBadgeSelectionView : public ria::ViewComponent {
 public:
  LegionBadgeSelectionView();
  const char* className() const override { return "LegionBadgeSelectionView"; }
  void setVisible(bool show);
  void setData();
  void setLegionName();
  void setBadge(const std::string& id);
  void update();
  std::string selectedBadgeId = "0";

 private:
  platform::Sprite* ui_ = nullptr;
  LegionEmblem* preview_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
};

// The slogan dialog of the my-legion tab.
class ModifyLegionSloanView : public ria::ViewComponent {
 public:
  ModifyLegionSloanView();
  const char* className() const override { return "ModifyLegionSloanView"; }
  void setVisible(bool show);

 private:
  platform::Sprite* ui_ = nullptr;
};

// The three ways of donating to a technology.
class ContributionCoinView : public ria::ViewComponent {
 public:
  ContributionCoinView();
  const char* className() const override { return "ContributionCoinView"; }
  void setVisible(bool show);

 private:
  platform::Sprite* ui_ = nullptr;
};

// The amount of coins to donate. The amount is kept as a number; the shown
// text only follows it.
class LegionTechDialogView : public ria::ViewComponent {
 public:
  LegionTechDialogView();
  const char* className() const override { return "LegionTechDialogView"; }
  // 0 the asset fund, 1 the technology in the detail.
  static inline int donateType = 0;
  void setVisible(bool show);
  int64_t amount() const { return amount_; }
  void setAmount(int64_t value);
  void add();
  void max();
  void ok();

 private:
  platform::Sprite* ui_ = nullptr;
  int64_t amount_ = 0;
};

// The honour shop: cards for honour, renewed after a countdown, with a
// cool-down after each exchange that cash clears early.
class LegionShopView : public ria::ViewComponent {
 public:
  LegionShopView();
  ~LegionShopView() override;
  const char* className() const override { return "LegionShopView"; }
  void setVisible(bool show);
  void setData();
  void clearingBuyCd(int32_t paid);
  void update();
  // The price of clearing the running cool-down.
  int64_t clearingPrice() const;
  size_t cellCount() const { return cells_; }
  platform::Timer& cdTimer() { return *cdTimer_; }
  platform::Timer& refreshTimer() { return *refreshTimer_; }

 private:
  void tick(const char* key, const char* fieldName, platform::Timer& timer);
  void clearTapped();
  void buildGrid(platform::Sprite& grid);
  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  std::unique_ptr<platform::Timer> cdTimer_;
  std::unique_ptr<platform::Timer> refreshTimer_;
  size_t cells_ = 0;
};

}  // namespace card::legion
