/*
 * Draws one friend's row and decides what a tap on it means. setData loads a record and sets
 * texts, portrait and button states; which buttons show is set apart from it, by the visibility
 * methods. Taps come in through tapButton, which works on the shown buttons and reports whether
 * one was hit. The flags sendOn_ and getOn_ decide whether a button acts, and enable only changes
 * its look, so the two are set together.
 */
#include "card/view/friends/FriendItem.h"

#include <array>

#include "card/config/LanConfig.h"
#include "card/controller/friends/FriendController.h"
#include "card/model/friends/FriendModel.h"
#include "card/res/friends/FriendClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/TextField.h"

namespace card::friends {

using res::FriendClips;
using resource::BitmapResource;

namespace {

platform::TextField* field(platform::DisplayObjectContainer* clip, const char* name) {
  return dynamic_cast<platform::TextField*>(clip->getChildByName(name));
}

// The tap may land on a label or shape inside the button, so the parents are climbed; a null
// target gives false.
bool within(platform::DisplayObject* target, const platform::DisplayObject* button) {
  for (platform::DisplayObject* o = target; o; o = o->parent())
    if (o == button) return true;
  return false;
}

}  // namespace

FriendItem::FriendItem() {
  setName("FriendItem");
  background_ = addNew<platform::Bitmap>(BitmapResource::getFriendItemBlackSkin());
  background_->setName("img_background");
  background_->setWidth(FriendClips::kRowWidth);
  background_->setHeight(FriendClips::kRowHeight);
  portrait_ = addNew<platform::Bitmap>();
  portrait_->setName("img_portrait");
  portrait_->setPosition(10, 5);
  platform::Sprite* clip = addChild(FriendClips::row());
  // Both buttons are used without a null test from here on, so the row clip must contain them as
  // sprites.
  send_ = dynamic_cast<platform::Sprite*>(clip->getChildByName("presentBtn"));
  get_ = dynamic_cast<platform::Sprite*>(clip->getChildByName("getBtn"));
  // The duel button stands where the collect button is, level with the send
  // button's bottom.
  invite_ = addChild(FriendClips::button("Btn_InviteFight", "DUEL", 100, 44, 0x6A2F3A));
  invite_->setPosition(get_->x(), send_->y() + send_->height() - invite_->height());
  invite_->setVisible(false);
}

FriendItem::~FriendItem() = default;

void FriendItem::enable(platform::Sprite* button, bool on) {
  if (on) {
    button->setFilters({});
    return;
  }
  // Each colour becomes half the sum of the three.
  const std::array<double, 20> grey = {0.5, 0.5, 0.5, 0, 0, 0.5, 0.5, 0.5, 0, 0, 0.5, 0.5, 0.5, 0, 0, 0, 0, 0, 1, 0};
  button->setFilters({std::make_shared<platform::ColorMatrixFilter>(grey)});
}

void FriendItem::setData(std::shared_ptr<FriendVo> record) {
  data = std::move(record);
  // Without a record tapButton refuses every tap; the texts of the previous record stay.
  if (!data) return;
  getOn_ = data->FEnergySurplus == 1;
  enable(get_, getOn_);
  // Sending needs the record's flag at 1 and no cap: a flag of 1 while capHolds is true still
  // disables the button.
  sendable(data->FEnergySend == 1 && !FriendModel::getInstance().capHolds() ? 1 : 0);
  auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("mc_FriendItem"));
  util::ExtraTools::setTextField(field(clip, "txt_friendName"), data->NickName, config::LanConfig::FONT_MB);
  field(clip, "txt_level")->setText("Level " + std::to_string(data->Level));
  field(clip, "txt_rank")->setText(data->Rank == 0 ? "-" : std::to_string(data->Rank));
  field(clip, "txt_winRate")->setText(std::to_string(data->winRate()) + "%");
  // Refilling a row drops the blue skin left from an earlier selection.
  setSelected(false);
  portrait_->setBitmapData(
      resource::ImageFactory::getInstance().getCardBitmapData(data->portraitCardId(), resource::ImageFactory::PHOTO));
  portrait_->setWidth(90);
  portrait_->setHeight(90);
}

void FriendItem::sendable(int flag) {
  sendOn_ = flag == 1;
  enable(send_, sendOn_);
}

void FriendItem::disableGetButton() {
  // Collecting stays off until the next setData reads the record again.
  getOn_ = false;
  enable(get_, false);
}

void FriendItem::setButtonsVisible(bool energy) {
  send_->setVisible(energy);
  get_->setVisible(energy);
  invite_->setVisible(!energy);
}

void FriendItem::setInviteFightBtnVisible(bool invite) { setButtonsVisible(!invite); }

// With no button shown, tapButton returns false and the tap is left to the caller.
void FriendItem::allBtnsUnvisible() {
  send_->setVisible(false);
  get_->setVisible(false);
  invite_->setVisible(false);
}

void FriendItem::setSelected(bool blue) {
  blue_ = blue;
  background_->setBitmapData(blue ? BitmapResource::getFriendItemBlueSkin() : BitmapResource::getFriendItemBlackSkin());
  background_->setWidth(FriendClips::kRowWidth);
  background_->setHeight(FriendClips::kRowHeight);
}

void FriendItem::dispose() { data.reset(); }

bool FriendItem::tapButton(platform::DisplayObject* target) {
  if (!data) return false;
  if (send_->visible() && within(target, send_)) {
    // A disabled button still returns true, so the tap does not go on to act on the row itself.
    if (sendOn_) FriendModel::getInstance().sendEnergy(data->Uid, this);
    return true;
  }
  if (get_->visible() && within(target, get_)) {
    if (getOn_) FriendModel::getInstance().getEnergy(data->Uid, this);
    return true;
  }
  if (invite_->visible() && within(target, invite_)) {
    FriendController::getInstance().inviteToDuel(*data);
    return true;
  }
  return false;
}

}  // namespace card::friends
