#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/treating/ChipAnswers.h"
#include "platform/core/Trackable.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Sprite;
}
namespace card::user {
class UserInfoVo;
}
namespace card::util {
class VerticalAchSlide;
}

namespace card::treating {

class ComposeItem;

// The compose screen: the player's chips in rows of two cells, ten rows to
// a page, the player's coins and usable universal cards of colour 3, 4 and
// 5, the universal switch, the chosen cell's price and the compose button,
// which asks first when universal cards would be used.
class ComposeMainView : public ria::ViewComponent {
 public:
  static constexpr int kRowsPerPage = 10;

  ComposeMainView();
  ~ComposeMainView() override;
  const char* className() const override { return "ComposeMainView"; }

  void setUserInfo(const user::UserInfoVo& profile);
  void setList(const std::vector<ChipRow>& rows, int32_t num3, int32_t num4, int32_t num5);
  void update();
  void dispose() override;

  // The controls, as a tap runs them.
  void leftPage();
  void rightPage();
  void toggleSuper();
  void compose();
  void choose(const std::string& cardId, ComposeItem* row);

  int page() const { return page_; }
  int pageCount() const;
  bool useSuper() const;
  const std::string& targetId() const { return targetId_; }
  ComposeItem* targetItem() const { return targetItem_.get(); }
  // The rows made for the page shown.
  std::vector<ComposeItem*> items() const;
  platform::Sprite* ui() const { return ui_; }
  util::VerticalAchSlide* list() const { return list_; }

 private:
  void showPage(int page);
  void cardTapped(const std::shared_ptr<card::CardVo>& card);

  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  std::vector<platform::WeakRef<ComposeItem>> items_;
  std::vector<ChipRow> allChips_;
  std::string targetId_;
  platform::WeakRef<ComposeItem> targetItem_;
  int32_t num3_ = 0, num4_ = 0, num5_ = 0;
  int page_ = 0;
  bool disposed_ = false;
};

}  // namespace card::treating
