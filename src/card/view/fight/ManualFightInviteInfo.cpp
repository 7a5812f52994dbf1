/*
 * Shows one invitation and reports which button was tapped. setData() keeps a copy of the
 * invitation, and the tap handler reads the uid from that copy at the time of the tap, so the
 * answer names the invitation set last.
 */
#include "card/view/fight/ManualFightInviteInfo.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/resource/ImageFactory.h"
#include "card/res/fight/DuelClips.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemManager.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::fight {

ManualFightInviteInfo::ManualFightInviteInfo(Answer answer) : answer_(std::move(answer)) {
  setName("ManualFightInviteInfo");
  clip_ = addChild(res::DuelClips::inviteRow());
  name_ = dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_name"));
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    // Only the two buttons answer; the row as such does nothing.
    for (auto* at = dynamic_cast<platform::DisplayObject*>(e.target()); at && at != this; at = at->parent()) {
      const std::string& name = at->name();
      if (name != "btn_yes" && name != "btn_no") continue;
      if (answer_) answer_(platform::toText(platform::member(vo_, "uid")), name == "btn_yes" ? 1 : 2);
      return;
    }
  });
}

// May be called again on the same row: text and picture are replaced, while the tap listener from
// the constructor stays.
void ManualFightInviteInfo::setData(const platform::Json& invite) {
  vo_ = invite;
  const std::string text = platform::toText(platform::member(invite, "userName")) + "    " +
                           std::to_string(platform::toInt32(platform::member(invite, "time")));
  util::ExtraTools::setTextField(name_, text, config::LanConfig::FONT_MB);
  setHeadIcon(platform::toInt32(platform::member(invite, "avatar")), platform::toInt32(platform::member(invite, "sex")));
}

void ManualFightInviteInfo::setHeadIcon(int avatar, int sex) {
  // A picture held before is released first.
  if (head_) {
    // The old picture must go before the frame's index is read below, because it lies beneath the
    // frame and its removal shifts that index.
    clip_->removeChild(head_);
    head_ = nullptr;
  }
  // Avatar 57 gives 57 whatever the sex; avatar 0 gives 10000 for sex 0 and 10001 for any other
  // value.
  headId_ = headIconId(avatar, sex);
  auto picture = std::make_unique<platform::Bitmap>(
      resource::ImageFactory::getInstance().getCardBitmapData(headId_, card::ItemManager::PHOTO));
  picture->setName("img_head");
  // Sized before the centring below, which reads the picture's width and height. In a frame
  // exactly kHeadSize wide the offset is 6 / 2 = 3.
  picture->setWidth(res::DuelClips::kHeadSize - 6);
  picture->setHeight(res::DuelClips::kHeadSize - 6);
  platform::DisplayObject* frame = clip_->getChildByName("mc_headIcon");
  // Centred on the frame, just beneath it.
  const double x = frame ? frame->x() + static_cast<int>((frame->width() - picture->width()) / 2) : 0;
  const double y = frame ? frame->y() + static_cast<int>((frame->height() - picture->height()) / 2) : 0;
  picture->setPosition(x, y);
  // Inserting at the frame's own index pushes the frame one place up, so it draws over the
  // picture's edge. Without a frame the picture goes to the bottom of the clip at 0, 0.
  const int at = frame ? clip_->getChildIndex(frame) : 0;
  head_ = clip_->addChildAt(std::move(picture), at);
}

}  // namespace card::fight
