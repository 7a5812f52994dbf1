/*
 * Keeps a rival's row as an unseen clip with live texts and paints a bitmap taken from that clip.
 * The setters for texts, background and fragment mark write into the clip and call changed();
 * renderContent then remakes the bitmap once, however many setters ran, and pastes it. The head is
 * a child of the row, not of the clip, so a new portrait needs no new bitmap.
 */
#include "card/view/arena/PlayerInfoBar.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/res/arena/ArenaClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/BuildCounts.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/vo/arena/CompetitorVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/RenderContext.h"
#include "platform/display/TextField.h"

namespace card::arena {

using config::LanConfig;

namespace {
// The portrait lies inside the frame's rim, which the row's picture holds.
constexpr double kHeadInset = 3;
// The rim is taken off both sides: 80 - 2 * 3 = 74.
constexpr double kHeadSize = 80 - 2 * kHeadInset;
// The empty row shows this card's portrait.
constexpr int32_t kEmptyRowCard = 5;
}  // namespace

PlayerInfoBar::PlayerInfoBar() {
  setName("PlayerInfoBar");
  util::BuildCounts::note("PlayerInfoBar");
  clip_ = addChild(res::ArenaClips::playerInfoBar());
  // Drawn through the row's picture only.
  clip_->setAlpha(0);
  fragment_ = clip_->addChild(res::ArenaClips::fragmentIcon());
  fragment_->setPosition(res::ArenaClips::kRowWidth - 48, 8);
  fragment_->setVisible(false);
  if (platform::TextField* t = field("txt_rankTitle")) {
    const std::string title = ArenaController::getInstance()._("rank");
    t->setText(title);
    util::FontUtil::setEmbeddedFons(t, title, LanConfig::FONT_MB);
  }
  setCacheAsBitmap(true);
  setMouseChildren(false);
  // A new row starts as the empty, unselected one, so it is complete before the first rival is
  // set.
  update(nullptr);
  unSelected();
}

// Whatever alters the clip must end up here: without the flag renderContent would go on pasting
// the old picture.
void PlayerInfoBar::changed() {
  stale_ = true;
  invalidate();
}

// The row draws one picture of fixed size, so its bounds don't depend on how long the texts are.
platform::Rectangle PlayerInfoBar::contentBounds() const {
  return {0, 0, res::ArenaClips::kRowWidth, res::ArenaClips::kRowHeight};
}

void PlayerInfoBar::renderContent(platform::RenderContext& ctx) {
  // A whole frame walks every row of the list; rows outside the list's
  // clip are not seen and make no picture.
  double x1, y1, x2, y2;
  // The extents come in the row's own coordinates, so they are compared with a box that starts at
  // 0, 0. Leaving early keeps stale_ set, and the row catches up when it scrolls into sight.
  cairo_clip_extents(ctx.cr, &x1, &y1, &x2, &y2);
  if (x2 <= 0 || y2 <= 0 || x1 >= res::ArenaClips::kRowWidth || y1 >= res::ArenaClips::kRowHeight) return;
  // Rounding to hundredths keeps tiny changes of scale from remaking the picture, and the floor of
  // 0.25 keeps the division below away from zero: 1.498 becomes 1.5, 0.1 becomes 0.25.
  const double scale = std::max(0.25, std::round(ctx.deviceScale * 100) / 100);
  if (stale_ || !picture_ || scale != pictureScale_) {
    const int w = static_cast<int>(std::ceil(res::ArenaClips::kRowWidth * scale));
    const int h = static_cast<int>(std::ceil(res::ArenaClips::kRowHeight * scale));
    // A bitmap of the right size is used again, but emptied first, as the clip is drawn over
    // whatever it holds.
    if (!picture_ || picture_->width() != w || picture_->height() != h)
      picture_ = platform::BitmapData::create(w, h, true, 0);
    else
      picture_->fillRect(picture_->rect(), 0);
    const platform::Matrix m = platform::Matrix::scaling(scale, scale);
    picture_->draw(*clip_, &m);
    pictureScale_ = scale;
    stale_ = false;
    ++made_;
  }
  cairo_save(ctx.cr);
  // The picture is already enlarged by scale, so it is pasted shrunk by the same factor: at scale
  // 2 it has twice the row's width and is laid down at half size.
  cairo_scale(ctx.cr, 1 / scale, 1 / scale);
  ctx.paintSurface(picture_->surface(), 0, 0, false);
  cairo_restore(ctx.cr);
}

PlayerInfoBar::~PlayerInfoBar() = default;

platform::TextField* PlayerInfoBar::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

int32_t PlayerInfoBar::winRate(int32_t win, int32_t lose) {
  // Added as doubles, since two large counts could overflow an int32_t. The percent is cut, not
  // rounded: 2 wins and 1 loss give 66.
  const double fights = static_cast<double>(win) + lose;
  if (fights == 0) return 0;
  const double rate = std::trunc(win * 100.0 / fights);
  return std::isfinite(rate) ? static_cast<int32_t>(rate) : 0;
}

void PlayerInfoBar::update(const CompetitorVo* vo) {
  changed();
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
  // The journey name goes first; the nickname stands in only when that is empty.
  setPlayerName(vo->JourneyName.empty() ? vo->NickName : vo->JourneyName);
  setPercent(winRate(vo->Win, vo->Lose));
  // Counts at the ends of their range add up past it.
  setNum(int64_t{vo->Win} + vo->Lose);
  setLevel(vo->Level);
  setHeadIcon(vo->portraitCardId());
}

// Just one of the two backgrounds shows at a time. The selection has no field of its own:
// isSelected() reads it back from mc_bg2.
void PlayerInfoBar::selected() {
  clip_->getChildByName("mc_bg1")->setVisible(false);
  clip_->getChildByName("mc_bg2")->setVisible(true);
  changed();
}

void PlayerInfoBar::unSelected() {
  clip_->getChildByName("mc_bg1")->setVisible(true);
  clip_->getChildByName("mc_bg2")->setVisible(false);
  changed();
}

bool PlayerInfoBar::isSelected() const { return clip_->getChildByName("mc_bg2")->visible(); }

void PlayerInfoBar::setRank(int32_t rank) {
  changed();
  util::ExtraTools::setTextField(field("txt_rank"), rank <= 0 ? "--" : std::to_string(rank), LanConfig::FONT_NUM);
}

void PlayerInfoBar::setPercent(int32_t percent) {
  changed();
  util::ExtraTools::setTextField(field("txt_percent"), std::to_string(percent) + "%", LanConfig::FONT_NUM);
}

void PlayerInfoBar::setNum(int64_t count) {
  changed();
  util::ExtraTools::setTextField(field("txt_num"), std::to_string(count), LanConfig::FONT_NUM);
}

void PlayerInfoBar::setPlayerName(const std::string& name) {
  if (name.empty()) return;
  changed();
  util::ExtraTools::setTextField(field("txt_playerName"), name, LanConfig::FONT_MB);
}

void PlayerInfoBar::setLevel(int32_t level) {
  changed();
  platform::TextField* t = field("txt_level");
  const std::string text = "LEVEL." + std::to_string(level);
  t->setText(text);
  util::FontUtil::setEmbeddedFons(t, text, LanConfig::FONT_MB);
}

void PlayerInfoBar::setHeadIcon(int32_t cardId) {
  headCardId_ = cardId;
  auto picture = resource::ImageFactory::getInstance().getCardBitmapData(cardId, resource::ImageFactory::PHOTO);
  platform::DisplayObject* frame = clip_->getChildByName("mc_headIcon");
  // The bitmap is made on first use, and again if the row is filled after dispose(). It is added
  // to the row itself because the clip has alpha 0 and would hide it.
  if (!head_) {
    head_ = addChild(std::make_unique<platform::Bitmap>());
    head_->setName("img_head");
    head_->setSmoothing(true);
  }
  head_->setBitmapData(picture);
  if (!picture || picture->width() <= 0) return;
  // The longer side fills the 74: a 148 by 100 picture gets scale 0.5, becomes 74 by 50 and lies 3
  // in and 3 + 12 = 15 down from the frame's corner.
  const double scale = kHeadSize / std::max(picture->width(), picture->height());
  head_->setScale(scale);
  head_->setPosition(frame->x() + kHeadInset + (kHeadSize - picture->width() * scale) / 2,
                     frame->y() + kHeadInset + (kHeadSize - picture->height() * scale) / 2);
}

void PlayerInfoBar::setIconVisible(bool show) {
  fragment_->setVisible(show);
  changed();
}

void PlayerInfoBar::dispose() {
  if (head_) {
    // The picture is the picture cache's: only let go of it.
    head_->setBitmapData(nullptr);
    removeChild(head_);
    // Cleared along with the child, so that a later setHeadIcon makes a new bitmap instead of
    // using the removed one.
    head_ = nullptr;
  }
  // Frees the row's own picture; if the row is drawn again, renderContent makes a new one.
  picture_.reset();
  stale_ = true;
}

}  // namespace card::arena
