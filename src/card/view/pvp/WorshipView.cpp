/*
 * Fills three fixed slots from an answer's rows and runs their cooldowns locally between answers.
 * setPlayers stores the seconds left per slot and shows either the countdown clip or the button;
 * tick, driven by the frame event, takes the seconds down and swaps the two back at zero. Button
 * taps go out through callMethod, and worshipRes plays the outcome as a floating text and, for two
 * multipliers, a clip. dispose ends the frame listener and the text's tween and detaches the
 * buttons.
 */
#include "card/view/pvp/WorshipView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/pvp/WorshipClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/card/ItemManager.h"
#include "platform/app/Runtime.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::pvp {

using config::LanConfig;
using platform::Json;
using res::WorshipClips;

namespace {

double now() {
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  return rt ? rt->now() : 0;
}

std::string slotName(const char* stem, int slot) { return stem + std::to_string(slot); }

// The portrait's card: Avatar, or the default of the player's sex.
int portraitId(const Json& row) {
  const int avatar = platform::toInt32(platform::member(row, "Avatar"));
  if (avatar != 0) return avatar;
  return platform::toInt32(platform::member(row, "Sex")) == 0 ? 10000 : 10001;
}

}  // namespace

WorshipView::WorshipView() {
  setName("WorshipView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(WorshipClips::mainView());
  util::ExtraTools::setTextField(text("txt_desc"), _("worshipDesc"), LanConfig::FONT_MB);
  for (int n = 1; n <= kSlots; ++n) {
    if (platform::DisplayObject* b = worshipButton(n))
      b->addEventListener(
          platform::MouseEvent::CLICK,
          [this, n](platform::Event&) {
            // The category is the last character of the button's name.
            const std::string name = slotName("btn_worship", n);
            // With three slots the last character is the whole number: "btn_worship2" gives '2' -
            // '0' = 2. A two-digit slot would lose its first digit, "btn_worship12" sending 2.
            callMethod("worship", name.back() - '0');
          },
          false, 0, this);
  }
  if (platform::DisplayObject* close = ui_->findByName("btn_close"))
    close->addEventListener(
        platform::MouseEvent::CLICK,
        [this](platform::Event&) {
          // The countdown stops before the owner hears of the close, so no further tick is started
          // by a frame while the screen is being taken down.
          removeEventListeners(platform::Event::ENTER_FRAME);
          callMethod("close");
        },
        false, 0, this);
  // Set before the frame listener is added, so that the first step waits a full second; against a
  // stamp of 0 the elapsed time would be the whole runtime clock.
  stamp_ = now();
  addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { tick(); }, false, 0, this);
}

WorshipView::~WorshipView() = default;

platform::TextField* WorshipView::text(const std::string& name) const {
  return ui_ ? dynamic_cast<platform::TextField*>(ui_->findByName(name)) : nullptr;
}

platform::DisplayObject* WorshipView::worshipButton(int slot) const {
  return ui_ && slot >= 1 && slot <= kSlots ? ui_->findByName(slotName("btn_worship", slot)) : nullptr;
}

platform::DisplayObject* WorshipView::timeClip(int slot) const {
  return ui_ && slot >= 1 && slot <= kSlots ? ui_->findByName(slotName("mc_time", slot)) : nullptr;
}

int32_t WorshipView::cdTime(int slot) const { return slot >= 1 && slot <= kSlots ? cd_[size_t(slot - 1)] : 0; }

void WorshipView::setPlayers(const Json& rows) {
  // The new seconds count from now; with the old stamp, the first step could come a moment after
  // the answer and cut a second short.
  stamp_ = now();
  for (int n = 1; n <= kSlots; ++n) {
    // The flags are cleared for all slots and set again by the rows, which makes tick leave alone
    // a slot that this answer does not mention.
    present_[size_t(n - 1)] = false;
    for (const char* stem : {"txt_name", "txt_num", "txt_today"})
      if (platform::TextField* t = text(slotName(stem, n))) t->setText("");
  }
  // An object is accepted as well as an array, its values then being the rows. Any other kind,
  // null included, leaves the texts cleared and the slots marked absent.
  if (!rows.is_array() && !rows.is_object()) return;
  for (const Json& row : rows) {
    const int n = platform::toInt32(platform::member(row, "Type"));
    // Only the three slots exist: any other category is not shown.
    if (n < 1 || n > kSlots) continue;
    const size_t i = size_t(n - 1);
    present_[i] = true;

    auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(ui_->findByName(slotName("mc_user", n)));
    if (holder) {
      // The former portrait goes first, or portraits would pile up with each answer. If two rows
      // carry the same Type, the later one replaces the earlier in this way too.
      if (portraits_[i]) holder->removeChild(portraits_[i]);
      auto picture = std::make_unique<platform::Bitmap>(
          resource::ImageFactory::getInstance().getCardBitmapData(portraitId(row), card::ItemManager::PHOTO));
      picture->setName("img_portrait");
      picture->setWidth(110);
      picture->setHeight(110);
      // Index 0 puts the picture beneath whatever else the holder shows. The holder owns it, and
      // portraits_ keeps a borrowed pointer for the next removal.
      portraits_[i] = holder->addChildAt(std::move(picture), 0);
    }

    cd_[i] = platform::toSecondsLeft(platform::member(row, "CdTime"));
    // The clip and the button exclude each other: 30 seconds left shows the clip and hides the
    // button, 0 does the reverse.
    const bool cooling = cd_[i] > 0;
    if (platform::DisplayObject* clip = timeClip(n)) clip->setVisible(cooling);
    if (platform::DisplayObject* button = worshipButton(n)) button->setVisible(!cooling);
    if (cooling) showTime(n);

    util::ExtraTools::setTextField(text(slotName("txt_desc", n)), _("worshipDescType" + std::to_string(n)),
                                   LanConfig::FONT_MB);
    util::ExtraTools::setTextField(text(slotName("txt_name", n)), platform::toText(platform::member(row, "NickName")),
                                   LanConfig::FONT_MB);
    std::string figure = platform::toText(platform::member(row, "Value"));
    // Slot 1's figure is a percentage, so a Value of 12 reads "12%"; the other slots show the bare
    // value.
    if (n == 1) figure += "%";
    util::ExtraTools::setTextField(text(slotName("txt_num", n)), figure, LanConfig::FONT_MB);
    util::ExtraTools::setTextField(text(slotName("txt_today", n)),
                                   LanConfig::replace(_("worshipTodayNum$0"), platform::toText(platform::member(row, "Count"))),
                                   LanConfig::FONT_MB);
  }
}

void WorshipView::showTime(int slot) {
  auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(timeClip(slot));
  auto* field = clip ? dynamic_cast<platform::TextField*>(clip->getChildByName("txt_time")) : nullptr;
  // A slot outside 1 to kSlots has no clip and so no field, which ends the call here before cd_ is
  // indexed.
  if (!field) return;
  const std::string time = arena::ArenaUI::formToTimeString(cd_[size_t(slot - 1)]);
  field->setText(time);
  util::FontUtil::setEmbeddedFons(field, time, LanConfig::FONT_MB, true);
}

void WorshipView::tick() {
  if (disposed_) return;
  const double t = now();
  // Frames come far more often than once a second, so most calls end here. The stamp then takes
  // the current time, which puts the next step at least 1000 ms after this one.
  if (t - stamp_ < 1000) return;
  stamp_ = t;
  for (int n = 1; n <= kSlots; ++n) {
    const size_t i = size_t(n - 1);
    if (!present_[i] || cd_[i] <= 0) continue;
    --cd_[i];
    // A slot at 1 drops to 0 here and its button returns in the same step; from then on the check
    // above skips it.
    if (cd_[i] == 0) {
      if (platform::DisplayObject* clip = timeClip(n)) clip->setVisible(false);
      if (platform::DisplayObject* button = worshipButton(n)) button->setVisible(true);
    }
    showTime(n);
  }
}

void WorshipView::worshipRes(int32_t coins, int32_t multiplier) {
  platform::TextField* reward = text("txt_reward");
  if (reward) {
    // A tween still running from the previous reward would go on changing alpha and y, so it is
    // killed before both are put back to their starting values.
    platform::killTweensOf(reward);
    reward->setAlpha(1);
    reward->setVisible(true);
    reward->setY(WorshipClips::kRewardTop);
    util::ExtraTools::setTextField(reward, LanConfig::replace(_("worshipyouget$0"), coins),
                                   LanConfig::FONT_MB);
    platform::TweenOptions options;
    options.delaySec = 0.5;
    // After half a second's rest the text takes 3 seconds to rise 80 pixels and fade out.
    rewardTween_ = platform::tweenTo(reward, 3, {{"alpha", 0}, {"y", WorshipClips::kRewardTop - 80}}, options);
  }
  // Other multipliers show the text alone and leave an effect that is still playing untouched.
  if (multiplier != 3 && multiplier != 10) return;
  if (platform::MovieClip* old = effect_.get())
    if (old->parent()) old->parent()->removeChild(old);
  auto clip = WorshipClips::effect(multiplier);
  clip->setPosition(480, 320);
  platform::MovieClip* shown = addChild(std::move(clip));
  // The display list owns the clip; effect_ refers to it weakly, while lastEffect_ copies the name
  // and so keeps it after the clip is gone.
  effect_ = shown;
  lastEffect_ = shown->name();
  shown->addEventListener(
      platform::Event::COMPLETE,
      [this](platform::Event&) {
        platform::MovieClip* done = effect_.get();
        // Cleared before the clip is released, so effect() already answers null while the clip
        // waits for its destruction.
        effect_.reset();
        if (!done) return;
        done->stop();
        // The clip's own frame script is running: it goes at the end of the
        // frame.
        if (done->parent()) {
          std::shared_ptr<platform::DisplayObject> owned = done->parent()->removeChild(done);
          if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(owned));
        }
      },
      false, 0, this);
  // Started after the listener is in place, so that the completion is not missed.
  shown->play();
}

void WorshipView::dispose() {
  // The flag also stops a tick that is called directly, without the frame event.
  disposed_ = true;
  removeEventListeners(platform::Event::ENTER_FRAME);
  if (platform::TextField* reward = text("txt_reward")) platform::killTweensOf(reward);
  for (int n = 1; n <= kSlots; ++n)
    if (platform::DisplayObject* b = worshipButton(n)) b->removeListenersOf(this);
  if (ui_)
    if (platform::DisplayObject* close = ui_->findByName("btn_close")) close->removeListenersOf(this);
}

}  // namespace card::pvp
