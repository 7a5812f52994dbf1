/*
 * Fills one login-reward row from a JSON entry and carries out its claim. update keeps a copy of
 * the entry in vo_, and the claim later reads its day, type, id and value from that copy. A tap on
 * the button sends the request, the answer opens a slideshow, and closing it marks the row
 * received and passes the answer's state to ActionController. Both waits hold the row through a
 * weak reference, because the list may drop it in the meantime.
 */
#include "card/view/action/LoginRewardInfoBar.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/BitmapDefault.h"
#include "card/config/LanConfig.h"
#include "card/controller/action/ActionController.h"
#include "card/controller/fight/FightController.h"
#include "card/model/action/ActionModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/action/ActionClips.h"
#include "card/res/arena/ArenaClips.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/view/action/ActionParts.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/action/ActionAnswers.h"
#include "card/vo/action/AwardCodes.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::action {

using platform::Json;
using platform::member;
using res::ActionClips;

namespace {
constexpr double kFrame = ActionClips::kLoginFrameSize;
constexpr double kStar = 18;
// The claim button's column, which the kind badge stays clear of.
constexpr double kButtonColumn = ActionClips::kLoginRowWidth - 170;
}  // namespace

LoginRewardInfoBar::LoginRewardInfoBar() {
  setName("LoginRewardInfoBar");
  mc_ = addChild(ActionClips::loginRewardBanner());
  head_ = ActionParts::find<platform::Sprite>(mc_, "mc_headGroup");
  coins_ = res::EmbeddedPictures::make("MoneyIcon");
  tickets_ = res::EmbeddedPictures::make("MagicCoinIcon");
  star_ = res::EmbeddedPictures::make("img_cardSmallStar");
  // Picture, chip mark and stars lie beneath the frame, centred on it.
  const int under = head_->getChildIndex(head_->getChildByName("mc_headIcon"));
  // Inserting at the frame's own index pushes the frame up. With mc_headIcon at 1, the picture
  // takes 1, the chip mark 2 and the stars 3, and the frame ends at 4.
  picture_ = head_->addChildAt(std::make_unique<platform::Bitmap>(), under);
  picture_->setSmoothing(config::BitmapDefault::smoothing);
  chip_ = head_->addChildAt(std::make_unique<platform::Bitmap>(res::EmbeddedPictures::make("bm_chipIcon")), under + 1);
  chip_->setVisible(false);
  if (chip_->bitmapData())
    chip_->setPosition((kFrame - chip_->bitmapData()->width()) / 2, (kFrame - chip_->bitmapData()->height()) / 2);
  starLayer_ = head_->addChildAt(std::make_unique<platform::Sprite>(), under + 2);
  update(nullptr);
}

LoginRewardInfoBar::~LoginRewardInfoBar() = default;

// A count of 0 is written as 1. Cards, runes and card chips get a name; another type with value
// 500 gives "500 X " with nothing after the last space.
std::string LoginRewardInfoBar::rewardText(const Json& entry) {
  const int type = platform::toInt32(member(entry, "type"));
  const int32_t id = platform::toInt32(member(entry, "id"));
  int32_t count = platform::toInt32(member(entry, "value"));
  if (count == 0) count = 1;
  const bool named = type == AwardCodes::CARD || type == AwardCodes::RUNE || type == AwardCodes::CARD_CHIP;
  return std::to_string(count) + " X " + (named ? AwardCodes::name(type, id) : std::string());
}

void LoginRewardInfoBar::update(const Json& entry) {
  vo_ = entry;
  if (!entry.is_object()) {
    setDay(-1);
    setReward("--");
    setStatus(-1);
    return;
  }
  setDay(platform::toInt32(member(entry, "range")));
  setReward(rewardText(entry));
  setIcon(entry);
  setStatus(platform::toInt32(member(entry, "status")));
}

// At most one of the three parts shows. A status outside 0 to 2, such as the -1 of the empty row,
// hides them all.
void LoginRewardInfoBar::setStatus(int status) {
  ActionParts::show(mc_, "btn_receive", status == 1);
  ActionParts::show(mc_, "mc_received", status == 2);
  ActionParts::show(mc_, "mc_unreceived", status == 0);
}

void LoginRewardInfoBar::setDay(int day) {
  util::ExtraTools::setTextField(ActionParts::textField(mc_, "txt_day"), std::to_string(day), config::LanConfig::FONT_MB);
}

void LoginRewardInfoBar::setReward(const std::string& text) {
  // The space decides the font: text from rewardText contains " X " and so takes FONT_MB, while
  // the placeholder "--" takes FONT_NUM.
  const bool words = text.find(' ') != std::string::npos;
  util::ExtraTools::setTextField(ActionParts::textField(mc_, "txt_reward"), text,
                                 words ? config::LanConfig::FONT_MB : config::LanConfig::FONT_NUM);
}

void LoginRewardInfoBar::setIcon(const Json& entry) {
  // What the last entry left is cleared first; without this a second call would add another badge
  // on top of the old one.
  if (badge_) {
    mc_->removeChild(badge_);
    badge_ = nullptr;
  }
  record_.reset();
  chip_->setVisible(false);
  const int type = platform::toInt32(member(entry, "type"));
  const int32_t id = platform::toInt32(member(entry, "id"));
  std::shared_ptr<platform::BitmapData> diamonds;
  // Cash shows a clone of the shop's big diamond when there is one, else the picture awardPicture
  // gives.
  if (type == AwardCodes::CASH)
    if (auto big = resource::BitmapResource::getShopBigDiamondIcon()) diamonds = big->clone();
  ActionParts::AwardPicture shown = ActionParts::awardPicture(type, id, coins_, tickets_);
  if (diamonds) shown.picture = diamonds;
  record_ = shown.record;
  picture_->setBitmapData(shown.picture);
  if (shown.picture && shown.picture->width() > 0) {
    // The longer side is fitted to the frame and the shorter one centred. Were kFrame 100, a 200
    // by 100 picture would get scale 0.5 and sit at (0, 25). The width check above keeps the
    // divisor from being zero.
    const double scale = kFrame / std::max(shown.picture->width(), shown.picture->height());
    picture_->setScale(scale);
    picture_->setPosition((kFrame - shown.picture->width() * scale) / 2, (kFrame - shown.picture->height() * scale) / 2);
  }
  chip_->setVisible(shown.chip);
  drawStars(shown.stars);
  // The range test relies on the order of the award codes; a type outside it gets badge 0.
  badgeType_ = type >= AwardCodes::COINS && type <= AwardCodes::CARD_CHIP ? type : 0;
  badge_ = mc_->addChild(res::ArenaClips::rewardBadge(badgeType_));
  // The badge ends the reward's line, clear of the claim button; the text
  // stops 15 pixels before it.
  if (platform::TextField* reward = ActionParts::textField(mc_, "txt_reward")) {
    badge_->setPosition(kButtonColumn - 30 - res::ArenaClips::kBadgeSize,
                        reward->y() + (reward->height() - res::ArenaClips::kBadgeSize) / 2);
    // With the text at x 100 and the badge at 300, the width becomes 185; the floor of 0 keeps it
    // from going negative.
    reward->setWidth(std::max(0.0, badge_->x() - 15 - reward->x()));
  }
}

void LoginRewardInfoBar::drawStars(int count) {
  // A count of 7 becomes 5 and a negative one 0. The number is kept even when there is no star
  // picture to draw.
  stars_ = std::max(0, std::min(count, 5));
  while (starLayer_->numChildren() > 0) starLayer_->removeChildAt(0);
  if (!star_) return;
  // Right to left from the frame's bottom right.
  for (int i = 0; i < stars_; ++i) {
    auto* s = starLayer_->addNew<platform::Bitmap>(star_);
    // The left edges fall 23, 41, 59, 77 and 95 pixels short of kFrame, and the tops 26 short of
    // it.
    s->setPosition(kFrame - 5 - kStar * (i + 1), kFrame - 8 - kStar);
  }
}

bool LoginRewardInfoBar::chipShown() const { return chip_->visible(); }

void LoginRewardInfoBar::tap(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (o == head_) {
      // Without a record no detail opens, so the list must not be paused: LoginRewardPanel lifts
      // its pause when the detail view reports SLIDE_STOP.
      if (!record_.has_value()) return;
      ActionController::getInstance().pauseLoginRewardsList();
      ActionParts::showDetail(record_, nullptr);
      return;
    }
    if (o->name() == "btn_receive") {
      if (!o->visible() || !vo_.is_object()) return;
      platform::WeakRef<LoginRewardInfoBar> self(this);
      ActionModel::getInstance().receiveLoginReward(platform::toInt32(member(vo_, "range")), [self](const Json& a) {
        if (LoginRewardInfoBar* row = self.get()) row->receiveRewardsSuccess(a);
      });
      return;
    }
  }
}

void LoginRewardInfoBar::receiveRewardsSuccess(const Json& answer) {
  const int state = ActionAnswers::actStatus(answer);
  // What the slideshow shows comes from the row's own entry.
  const int type = platform::toInt32(member(vo_, "type"));
  AwardCodes::Slides slides;
  slides.add(type, platform::toInt32(member(vo_, "id")), platform::toInt32(member(vo_, "value")));
  // With nothing to show there is no slideshow whose closing could mark the row, so it is marked
  // at once.
  if (slides.empty()) {
    markReceived(state);
    return;
  }
  platform::WeakRef<LoginRewardInfoBar> self(this);
  fight::FightController::getInstance().showRewards(slides.amounts, slides.cards, slides.runes, Json::array(),
                                                    Json::array(), slides.cardChips, [self, state] {
                                                      // If the row is gone by the time the slideshow
                                                      // closes, the controller still has to learn the new
                                                      // state.
                                                      if (LoginRewardInfoBar* row = self.get())
                                                        row->markReceived(state);
                                                      else
                                                        ActionController::lastingLogin(state);
                                                    });
}

void LoginRewardInfoBar::markReceived(int actStatus) {
  // The kept entry must agree with the parts on screen. The check matters because indexing a null
  // JSON value would turn it into an object, and tap takes an object for a real entry.
  if (vo_.is_object()) vo_["status"] = 2;
  setStatus(2);
  ActionController::lastingLogin(actStatus);
}

// Meant as the row's last call: the chip, coin, ticket and star pictures are loaded in the
// constructor alone, so a later update would lack them.
void LoginRewardInfoBar::dispose() {
  picture_->setBitmapData(nullptr);
  chip_->setBitmapData(nullptr);
  while (starLayer_->numChildren() > 0) starLayer_->removeChildAt(0);
  if (badge_) {
    mc_->removeChild(badge_);
    badge_ = nullptr;
  }
  coins_.reset();
  tickets_.reset();
  star_.reset();
  record_.reset();
}

}  // namespace card::action
