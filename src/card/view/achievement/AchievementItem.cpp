/*
 * Fills one list row from an achievement record and can do so again and again for different
 * records. setInfo() sets texts, picture, background and claim state in one pass, claimed()
 * switches only the claim state, and dispose() drops the record between uses. A picture may arrive
 * later through a callback, so record_ also serves to tell whether the row still shows the
 * achievement that asked for it.
 */
#include "card/view/achievement/AchievementItem.h"

#include "card/config/LanConfig.h"
#include "card/res/achievement/AchievementClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/vo/achievement/AchievementInfoVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/managers/FileCache.h"

namespace card::achievement {

using config::LanConfig;

namespace {
constexpr double kPictureSize = 90;
platform::TextField* field(AchItemMc* clip, const char* name) {
  return dynamic_cast<platform::TextField*>(clip->getChildByName(name));
}
}  // namespace

// Children are added back to front: background, picture, then the clip, whose texts and button so
// lie over the picture.
AchievementItem::AchievementItem(Claim claim) : claim_(std::move(claim)) {
  setName("AchievementItem");
  background_ = addNew<platform::Bitmap>(resource::BitmapResource::getAchBackGround());
  background_->setWidth(AchItemMc::kWidth);
  background_->setHeight(AchItemMc::kHeight);
  picture_ = addNew<platform::Bitmap>();
  picture_->setName("img_achievement");
  picture_->setPosition(12, 10);
  clip_ = addChild(std::make_unique<AchItemMc>());
  if (auto* b = clip_->getChildByName("btn_get"))
    b->addEventListener(
        platform::MouseEvent::CLICK,
        [this](platform::Event& e) {
          // Keeps the tap from going on to listeners further up, such as those of the list around
          // the row.
          e.stopPropagation();
          if (claim_ && record_) claim_(*this);
        },
        false, 0, this);
}

AchievementItem::~AchievementItem() = default;

// 5 of 5 counts as reached, 4 of 5 does not; an amount beyond the target still counts.
bool AchievementItem::reached(const AchievementInfoVo& r) { return r.Amount >= r.Count; }

// A null picture clears the one shown before; the size is set only when there is something to
// scale.
void AchievementItem::showPicture(const std::shared_ptr<platform::BitmapData>& picture) {
  picture_->setBitmapData(picture);
  if (picture) {
    picture_->setWidth(kPictureSize);
    picture_->setHeight(kPictureSize);
  }
}

void AchievementItem::setInfo(std::shared_ptr<AchievementInfoVo> record) {
  record_ = std::move(record);
  // A null record leaves the texts and pictures as they were, but the claim button no longer acts.
  if (!record_) return;
  const AchievementInfoVo& r = *record_;
  util::ExtraTools::setTextField(field(clip_, "txt_name"), r.Name, LanConfig::FONT_MB);
  const bool isReached = reached(r);
  // A record of Type 2 keeps its condition, progress and picture hidden until it is reached; its
  // name is shown all the same.
  const bool hidden = r.Type == 2 && !isReached;
  platform::TextField* progress = field(clip_, "txt_progress");
  // A target of 1 has no progress worth showing. With Amount 3 and Count 10 the field reads "3 /
  // 10".
  progress->setVisible(r.Count != 1 && !hidden);
  if (progress->visible())
    util::ExtraTools::setTextField(progress, std::to_string(r.Amount) + " / " + std::to_string(r.Count),
                                   LanConfig::FONT_NUM);
  util::ExtraTools::setTextField(field(clip_, "txt_desc"), hidden ? LanConfig::get("achievementHideDesc") : r.Condition,
                                 LanConfig::FONT_MB);
  auto& images = resource::ImageFactory::getInstance();
  if (hidden) {
    showPicture(images.getAchievementIcon("Hide"));
  } else {
    // The picture belongs to the achievement it was asked for: a row reused
    // for another one meanwhile keeps its own, and the cache name is the
    // asked id's.
    const int32_t id = r.AchievementId;
    // The row may be destroyed before the picture comes, so the callback holds it weakly.
    platform::WeakRef<AchievementItem> self(this);
    showPicture(images.getAchievementIcon(std::to_string(id), [self, id](const std::shared_ptr<platform::BitmapData>& p) {
      if (!p) return;
      const std::string name = "achievement/" + std::to_string(id) + ".png";
      ria::FileCache& cache = ria::FileCache::getInstance();
      // Saved before the row is checked, so the picture is kept for later even if this row has
      // moved on.
      if (!cache.appdirread(name)) cache.savePicture(name, *p);
      AchievementItem* row = self.get();
      if (row && row->record_ && row->record_->AchievementId == id) row->showPicture(p);
    }));
  }
  background_->setBitmapData(isReached ? resource::BitmapResource::getAchBlueItem()
                                       : resource::BitmapResource::getAchBackGround());
  // Set again after the swap, so that either background fills the row at the same size.
  background_->setWidth(AchItemMc::kWidth);
  background_->setHeight(AchItemMc::kHeight);
  const bool claimedAlready = r.IsReward >= 1;
  // Reached and claimed shows the seal, reached and unclaimed the button, and an unreached record
  // neither.
  clip_->getChildByName("mc_got")->setVisible(isReached && claimedAlready);
  clip_->getChildByName("btn_get")->setVisible(isReached && !claimedAlready);
}

// Only the two children change here; a later setInfo() again decides by the record's IsReward.
void AchievementItem::claimed() {
  clip_->getChildByName("mc_got")->setVisible(true);
  clip_->getChildByName("btn_get")->setVisible(false);
}

void AchievementItem::dispose() {
  // Without a record the claim button does nothing until the row is filled
  // again from the pool.
  record_.reset();
}

}  // namespace card::achievement
