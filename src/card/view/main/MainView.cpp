#include "card/view/main/MainView.h"

#include "card/model/user/UserInfo.h"
#include "card/res/main/MainUIMc.h"
#include "platform/display/TextField.h"

namespace card::main {

MainView::MainView() {
  setName("MainView");
  layout_ = addNew<MainUIMc>();
  for (const char* hidden : {"btn_thief", "btn_dwarfShop"})
    if (auto* b = layout_->getChildByName(hidden)) b->setVisible(false);
}

void MainView::updateUserInfo() {
  const user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  if (auto* gold = dynamic_cast<platform::TextField*>(layout_->getChildByName("txt_gold")))
    gold->setText(std::to_string(profile.Coins));
  if (auto* cash = dynamic_cast<platform::TextField*>(layout_->getChildByName("txt_diamond")))
    cash->setText(std::to_string(profile.Cash));
}

}  // namespace card::main
