#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/view/legion/LegionChosenRow.h"
#include "card/vo/legion/LegionRecords.h"
#include "platform/core/Trackable.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
class Sprite;
class TextField;
}  // namespace platform
namespace card::util {
class VerticalAchSlide;
}

namespace card::legion {

class LegionEmblem;

// A tab button of the legion screen: a tap calls the callback and selects
// it; a selected button ignores taps until it is unselected.
class LegionButtonView : public ria::ViewComponent {
 public:
  using Callback = std::function<void(LegionButtonView&)>;
  LegionButtonView(const std::string& label, Callback callback);
  const char* className() const override { return "LegionButtonView"; }
  void clickHandler();
  void setSelected(bool on);
  bool selected() const;
  void setLocation(double x, double y) { setPosition(x, y); }
  void setContainer(platform::DisplayObjectContainer* parent);

 private:
  platform::MovieClip* clip_ = nullptr;
  Callback callback_;
  bool listening_ = true;
};

// One row of the legion list.
class LegionItemView : public ria::ViewComponent {
 public:
  LegionItemView();
  ~LegionItemView() override;
  const char* className() const override { return "LegionItemView"; }
  void setData(const LegionInfoVo* vo);
  void setSelected(bool on);
  LegionInfoVo vo;
  // The row last tapped; it survives every refill of the list.
  static inline platform::WeakRef<LegionItemView> selectedItem;
  static inline std::optional<LegionInfoVo> selectedVo;

 private:
  platform::Sprite* ui_ = nullptr;
  LegionEmblem* emblem_ = nullptr;
};

// The list tab: the server's legions ten to a page, the search, the way into
// founding a legion and the application to join one.
class LegionListView : public ria::ViewComponent {
 public:
  LegionListView();
  ~LegionListView() override;
  const char* className() const override { return "LegionListView"; }
  void setVisible(bool show);
  void showLegionList(const std::vector<LegionInfoVo>& legions);
  void setItems(const std::vector<LegionInfoVo>& legions);
  void setPage();
  void setAppliable(bool on);
  bool hiddenSearch();
  bool searchOpen() const { return searchOpen_; }
  void update();
  void showCreateDialog(bool show);
  void setCreateDialogVisible(bool show);
  void release();
  size_t rowCount() const { return rows_; }

 private:
  void previous();
  void next();
  void create();
  void apply();
  void find();
  void search();
  util::VerticalAchSlide* list_ = nullptr;
  platform::Sprite* searchBox_ = nullptr;
  std::unique_ptr<platform::Sprite> searchOff_;
  platform::Sprite* pager_ = nullptr;
  bool searchOpen_ = false;
  size_t rows_ = 0;
};

// The my-legion tab: the legion beside the member's own standing, with the
// buttons the member's duty offers.
class LegionInfoView : public ria::ViewComponent {
 public:
  LegionInfoView();
  ~LegionInfoView() override;
  const char* className() const override { return "LegionInfoView"; }
  void setVisible(bool show);
  void applyPanelData();
  void setPriviledge();
  void setBadge(const std::string& emblem, const std::string& level);
  void setJobTitle(const std::string& text);
  void refreshLegionSlogan();
  void setHeadIcon();
  // The member's own contribution and honour after an asset donation.
  void showMyFigures(const MaybeText& contribute, const MaybeText& honor);
  platform::Sprite* panel = nullptr;
  bool OnlyOneMemeber = false;
  LegionEmblem& emblem() { return *emblem_; }

 private:
  void exit();
  LegionEmblem* emblem_ = nullptr;
  platform::MovieClip* jobButton_ = nullptr;
};

// A row of the members tab or of the applicants tab.
class LegionMemberItemView : public LegionChosenRow<LegionMemberItemView, LegionMemberVo> {
 public:
  LegionMemberItemView();
  const char* className() const override { return "LegionMemberItemView"; }
  void setData(const LegionMemberVo& vo);
};

class LegionApplicantItemView : public LegionChosenRow<LegionApplicantItemView, ApplicantVo> {
 public:
  LegionApplicantItemView();
  const char* className() const override { return "LegionApplicantItemView"; }
  void setData(const ApplicantVo& vo);
};

// The members tab: add friend, expel and hand over the headship, on the
// selected member.
class LegionMemberView : public ria::ViewComponent {
 public:
  LegionMemberView();
  const char* className() const override { return "LegionMemberView"; }
  void setVisible(bool show);
  void setPriviledge();
  void setItems(const std::vector<LegionMemberVo>& members);
  void CleanMember();
  void update();
  void blackHandler();
  void resellHandler();
  void addHandler();
  size_t rowCount() const { return rows_; }

 private:
  util::VerticalAchSlide* list_ = nullptr;
  size_t rows_ = 0;
};

// The applicants tab: the join requests, accepted or denied by duties 1 to 3.
class LegionApplyView : public ria::ViewComponent {
 public:
  LegionApplyView();
  const char* className() const override { return "LegionApplyView"; }
  void setVisible(bool show);
  void setPriviledge();
  void setData();
  void setItems(const std::vector<ApplicantVo>& applicants);
  void update();
  void okHandler();
  void denyHandler();
  size_t rowCount() const { return rows_; }

 private:
  util::VerticalAchSlide* list_ = nullptr;
  size_t rows_ = 0;
};

// The technology grid: one cell per technology, three to a row.
class LegionTechItemsView : public ria::ViewComponent {
 public:
  LegionTechItemsView();
  const char* className() const override { return "LegionTechItemsView"; }
  void setData();
  // The type the player last tapped; none at start.
  static inline std::optional<std::string> selectedTechType;
  std::function<void(const TechVo&)> onShow;
};

// The technology tab: the legion's summary, the technologies with the
// chosen one's detail, the donations and the door to the honour shop.
class LegionTechView : public ria::ViewComponent {
 public:
  LegionTechView();
  ~LegionTechView() override;
  const char* className() const override { return "LegionTechView"; }
  void setVisible(bool show);
  void setData(const MyLegionInfoVo& legion);
  void setTechItemsData();
  void showDetail(const TechVo& tech);
  void updateLegionAsset();
  void setBadge(const std::string& emblem, const std::string& level);
  void shopHandler();
  void coinHandler();
  void update();
  std::optional<TechVo> currentTechVo;
  platform::Sprite* ui = nullptr;

 private:
  LegionEmblem* emblem_ = nullptr;
  platform::DisplayObjectContainer* detailIcon_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  platform::WeakRef<LegionTechItemsView> grid_;
  std::unique_ptr<LegionTechItemsView> gridOff_;
};

}  // namespace card::legion
