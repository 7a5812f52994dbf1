#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::card {
class ItemBase;
}

namespace card::user {
class UserInfoVo;
}

namespace card::util {
class VerticalAchSlide;
}

namespace card::upgrade {

// The enhancement screen: the chosen target with its level and experience
// bar, the chosen materials as rows, the coin estimate against the player's
// coins, and the buttons that open the picker, preview and enhance. Every
// action goes to StrengController by name.
class StrengView : public ria::ViewComponent {
 public:
  StrengView();
  ~StrengView() override;
  const char* className() const override { return "StrengView"; }

  int type = 0;
  card::ItemBase* strengTarget = nullptr;
  // The very list the picker fills.
  std::shared_ptr<std::vector<std::any>> strengMaterial;
  int32_t strengFree = 0;

  void init(int kind);
  void setUserInfo(const user::UserInfoVo& profile);
  // Sets the target (an empty record clears it).
  void setStrengItem(const std::any& record);
  void setSelectedItems(const std::shared_ptr<std::vector<std::any>>& list);
  void setFree(int32_t coins);
  void disposeMaterial();
  void update();
  void setNull();

  std::any target() const;
  // A material that asks before it is consumed: for cards 4 stars or level
  // 5 and more, for runes 4 stars and more.
  static bool preciousMaterial(const std::any& material, int kind);
  platform::Sprite* ui() const { return ui_; }
  util::VerticalAchSlide* materialList() const { return list_; }

  // The buttons' actions, open to the tests.
  void selectTarget();
  void selectMaterials();
  void preview();
  void start();
  void showDetail();
  void back();
  void removeMaterial(const std::any& record);

 private:
  void askEstimate();
  void fillRows();
  void showTargetParts(bool on);
  void showDetailTab(bool on);
  platform::TextField* text(const char* name) const;

  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  platform::Sprite* detail_ = nullptr;
  std::unique_ptr<platform::Sprite> detailOff_;
};

}  // namespace card::upgrade
