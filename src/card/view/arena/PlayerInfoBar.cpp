#include "card/view/arena/PlayerInfoBar.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/res/arena/ArenaClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/vo/arena/CompetitorVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::arena {

using config::LanConfig;

namespace {
constexpr double kHeadSize = 80;
// The empty row shows this card's portrait.
constexpr int32_t kEmptyRowCard = 5;
}  // namespace

PlayerInfoBar::PlayerInfoBar() {
  setName("PlayerInfoBar");
  clip_ = addChild(res::ArenaClips::playerInfoBar());
  fragment_ = clip_->addChild(res::ArenaClips::fragmentIcon());
  fragment_->setPosition(res::ArenaClips::kRowWidth - 48, 8);
  fragment_->setVisible(false);
  if (platform::TextField* t = field("txt_rankTitle")) {
    const std::string title = ArenaController::getInstance()._("rank");
    t->setText(title);
    util::FontUtil::setEmbeddedFons(t, title, LanConfig::FONT_MB);
  }
  for (int i = 0; i < clip_->numChildren(); ++i)
    if (auto* t = dynamic_cast<platform::TextField*>(clip_->getChildAt(i))) t->setCacheAsBitmap(true);
  setCacheAsBitmap(true);
  setMouseChildren(false);
  update(nullptr);
  unSelected();
}

PlayerInfoBar::~PlayerInfoBar() = default;

platform::TextField* PlayerInfoBar::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

int32_t PlayerInfoBar::winRate(int32_t win, int32_t lose) {
  const double fights = static_cast<double>(win) + lose;
  if (fights == 0) return 0;
  const double rate = std::trunc(win * 100.0 / fights);
  return std::isfinite(rate) ? static_cast<int32_t>(rate) : 0;
}

void PlayerInfoBar::update(const CompetitorVo* vo) {
  if (!vo) {
    setRank(0);
    setPlayerName(ArenaController::getInstance()._("none"));
    setPercent(0);
    setNum(0);
    setLevel(0);
    setHeadIcon(kEmptyRowCard);
    return;
  }
  setIconVisible(vo->Chip);
  setRank(vo->Rank);
  setPlayerName(vo->JourneyName.empty() ? vo->NickName : vo->JourneyName);
  setPercent(winRate(vo->Win, vo->Lose));
  setNum(vo->Win + vo->Lose);
  setLevel(vo->Level);
  setHeadIcon(vo->portraitCardId());
}

void PlayerInfoBar::selected() {
  clip_->getChildByName("mc_bg1")->setVisible(false);
  clip_->getChildByName("mc_bg2")->setVisible(true);
}

void PlayerInfoBar::unSelected() {
  clip_->getChildByName("mc_bg1")->setVisible(true);
  clip_->getChildByName("mc_bg2")->setVisible(false);
}

bool PlayerInfoBar::isSelected() const { return clip_->getChildByName("mc_bg2")->visible(); }

void PlayerInfoBar::setRank(int32_t rank) {
  util::ExtraTools::setTextField(field("txt_rank"), rank <= 0 ? "--" : std::to_string(rank), LanConfig::FONT_NUM);
}

void PlayerInfoBar::setPercent(int32_t percent) {
  util::ExtraTools::setTextField(field("txt_percent"), std::to_string(percent) + "%", LanConfig::FONT_NUM);
}

void PlayerInfoBar::setNum(int32_t count) {
  util::ExtraTools::setTextField(field("txt_num"), std::to_string(count), LanConfig::FONT_NUM);
}

void PlayerInfoBar::setPlayerName(const std::string& name) {
  if (name.empty()) return;
  util::ExtraTools::setTextField(field("txt_playerName"), name, LanConfig::FONT_MB);
}

void PlayerInfoBar::setLevel(int32_t level) {
  platform::TextField* t = field("txt_level");
  const std::string text = "LEVEL." + std::to_string(level);
  t->setText(text);
  util::FontUtil::setEmbeddedFons(t, text, LanConfig::FONT_MB);
}

void PlayerInfoBar::setHeadIcon(int32_t cardId) {
  headCardId_ = cardId;
  auto picture = resource::ImageFactory::getInstance().getCardBitmapData(cardId, resource::ImageFactory::PHOTO);
  platform::DisplayObject* frame = clip_->getChildByName("mc_headIcon");
  if (!head_) {
    // Under the frame, so that the frame's rim lies over the picture.
    head_ = clip_->addChildAt(std::make_unique<platform::Bitmap>(), clip_->getChildIndex(frame));
    head_->setSmoothing(true);
  }
  head_->setBitmapData(picture);
  if (!picture || picture->width() <= 0) return;
  const double scale = kHeadSize / std::max(picture->width(), picture->height());
  head_->setScale(scale);
  head_->setPosition(frame->x() + (kHeadSize - picture->width() * scale) / 2,
                     frame->y() + (kHeadSize - picture->height() * scale) / 2);
}

void PlayerInfoBar::setIconVisible(bool show) { fragment_->setVisible(show); }

void PlayerInfoBar::dispose() {
  if (head_) {
    // The picture is the picture cache's: only let go of it.
    head_->setBitmapData(nullptr);
    clip_->removeChild(head_);
    head_ = nullptr;
  }
}

}  // namespace card::arena
