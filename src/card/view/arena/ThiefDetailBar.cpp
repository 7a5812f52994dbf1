/*
 * Draws one thief or journey boss from a ThiefInfoVo. update() writes the fields both kinds share,
 * then splits: a boss gets a picture and a pager over its damage ranking, while a thief has those
 * cleared and its state copied into ThiefInfo's list. A picture comes from the cache or through a
 * loader, and each outcome lowers loadCount, so the count must be set before a picture is asked
 * for. HP runs from setAbility() through setPercent() to the redrawn mask; updateHp() only stores
 * a target, which enterFrameHandler() then approaches call by call. The display pointers are
 * borrowed from the clip's tree, and the two loaders are owned here.
 */
#include "card/view/arena/ThiefDetailBar.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/config/PageHosts.h"
#include "card/controller/arena/ArenaController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/res/arena/ThiefClips.h"
#include "card/util/BuildCounts.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/BossPictureCache.h"
#include "card/view/arena/ThiefInfoBar.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/arena/ThiefInfoVo.h"
#include "card/vo/arena/ThievesVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/UrlLoader.h"

namespace card::arena {

using config::LanConfig;

namespace {

constexpr const char* kLog = "arena";
constexpr uint32_t kCaught = 0xFFFF00;
constexpr uint32_t kWhite = 0xFFFFFF;

std::string lan(const std::string& key) { return ArenaController::getInstance()._(key); }

void colour(platform::TextField* t, uint32_t rgb) {
  if (t) t->setTextColor(rgb);
}

void fitted(platform::TextField* t, const std::string& text, const std::string& font) {
  util::ExtraTools::setTextField(t, text, font);
}

// The opaque black stand-in while the boss picture loads (or after it
// failed).
std::shared_ptr<platform::BitmapData> blackPlaceholder() {
  // The third argument makes the bitmap opaque. It is created at the panel's own picture size, so
  // showBoss() scales it by exactly 1.
  return platform::BitmapData::create(ThiefDetailBar::kBossWidth, ThiefDetailBar::kBossHeight, false, 0xFF000000);
}

}  // namespace

ThiefDetailBar::ThiefDetailBar() {
  setName("mc_ThiefDetailBar");
  util::BuildCounts::note("ThiefDetailBar");
  // Every pointer is still null here, so this clears nothing yet; each step in dispose() tests its
  // pointer first.
  dispose();
  build();
}

// The loaders' listeners capture this, so they have to be removed before the members go.
ThiefDetailBar::~ThiefDetailBar() { clearLoader(); }

void ThiefDetailBar::build() {
  // The clip comes first because field() and part() find nothing until clip_ is set. The later
  // lookups may leave a pointer null when the clip has no such child, which is why most uses test
  // it.
  clip_ = addChild(res::ThiefClips::thiefDetailBar());
  pager_ = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_gve_rankInfo"));
  icon_ = clip_->getChildByName("mc_thiefIcon");
  hp_ = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_hp"));
  // The bar's mask lies inside the bar; its width is the part shown.
  if (hp_) {
    auto mask = std::make_unique<platform::Sprite>();
    mask->setName("mc_hpMask");
    mask->graphics().beginFill(0xFFFFFF, 1);
    mask->graphics().drawRect(0, 0, res::ThiefClips::kHpWidth, res::ThiefClips::kHpHeight);
    mask->graphics().endFill();
    // The bar owns the mask from here on and mask_ is only a borrowed pointer, so whoever removes
    // the child must also null it, as dispose() does.
    mask_ = hp_->addChild(std::move(mask));
    hp_->setMask(mask_);
  }
  fitted(field("txt_thiefTitle"), lan("thiefTitle"), LanConfig::FONT_MB);
  fitted(field("txt_escape"), lan("escape"), LanConfig::FONT_MB);
  // Hidden until the first record arrives; update() shows it again.
  if (auto* title = field("txt_thiefTitle")) title->setVisible(false);
  // The boss picture under its ring, the figure above everything.
  auto boss = std::make_unique<platform::Bitmap>();
  boss->setSmoothing(true);
  // Inserting at the ring's own index pushes the ring one place up, so the ring is drawn over the
  // picture.
  boss_ = clip_->addChildAt(std::move(boss), clip_->getChildIndex(icon_));
  figure_ = addChild(std::make_unique<platform::Bitmap>());
  iconLoader_ = newLoader(&ThiefDetailBar::bossLoaded, BossPictureCache::icons());
  figureLoader_ = newLoader(&ThiefDetailBar::figureLoaded, BossPictureCache::figures());
  if (pager_)
    pager_->addEventListener(
        platform::MouseEvent::CLICK, [this](platform::Event& e) { pagerTapped(e); }, false, 0, this);
}

// Builds a loader whose completion calls the given member function, while every kind of failure
// ends in loadFailed(). The listeners are registered with this as their owner, so that
// clearLoader() can drop them together. The folder must be the one the loaded handler decodes from
// and stores to: icons for bossLoaded(), figures for figureLoaded().
std::unique_ptr<platform::UrlLoader> ThiefDetailBar::newLoader(void (ThiefDetailBar::*loaded)(),
                                                               const ria::PictureCache::Folder& folder) {
  auto loader = std::make_unique<platform::UrlLoader>();
  loader->addEventListener(
      platform::Event::COMPLETE, [this, loaded](platform::Event&) { (this->*loaded)(); }, false, 0, this);
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR})
    loader->addEventListener(
        type, [this](platform::Event&) { loadFailed(); }, false, 0, this);
  ria::PictureCache::capDownload(
      *loader, folder, [this] { loadFailed(); }, this);
  return loader;
}

// The clip is searched before the pager, so a text field of the same name in both resolves to the
// clip's. The result is null when neither has it.
platform::TextField* ThiefDetailBar::field(const std::string& name) const {
  if (!clip_) return nullptr;
  if (auto* t = dynamic_cast<platform::TextField*>(clip_->getChildByName(name))) return t;
  return pager_ ? dynamic_cast<platform::TextField*>(pager_->getChildByName(name)) : nullptr;
}

platform::DisplayObject* ThiefDetailBar::part(const std::string& name) const {
  if (!clip_) return nullptr;
  if (platform::DisplayObject* o = clip_->getChildByName(name)) return o;
  return pager_ ? pager_->getChildByName(name) : nullptr;
}

double ThiefDetailBar::maskWidth() const { return mask_ ? mask_->width() : 0; }

// --- a record ---

void ThiefDetailBar::update(const std::shared_ptr<ThiefInfoVo>& vo) {
  // Kept even when null, so shown() then returns null although the panel still displays the
  // previous record.
  vo_ = vo;
  if (!vo || !clip_) return;
  if (auto* title = field("txt_thiefTitle")) title->setVisible(true);
  setAbility(vo->HPCurrent, vo->HPCount);
  setPlayerName(*vo);
  setLevel(vo->Level);
  setTime(vo->FleeTime);
  if (vo->isJourneyBoss()) {
    hpRankList = vo->HpRankList;
    // One picture is awaited, and the count must be set before setThiefIcon(), which may lower it
    // before returning.
    loadCount = 1;
    dialog::DataLoading::show();
    setThiefIcon(vo->iconUrl);
    // A cache hit lowers the count without calling pictureDone(), so the overlay is taken down
    // here. With a download running the count is still 1 and the overlay stays up.
    if (loadCount <= 0) dialog::DataLoading::hide();
    // Back to the first entry, since the index left from the last boss may lie beyond this one's
    // ranking.
    rankIdx = 0;
    updateGveRankBar();
    platform::TextField* escape = field("txt_escape");
    platform::TextField* time = field("txt_time");
    // Zero HP counts as caught whatever Status says, and the countdown gives way to the caught
    // text.
    if (vo->HPCurrent <= 0) {
      colour(escape, kCaught);
      fitted(escape, lan("catched"), LanConfig::FONT_MB);
      if (time) time->setVisible(false);
    } else if (vo->Status != ThievesVo::STATUS_CAUGHT) {
      colour(escape, kWhite);
      fitted(escape, lan("escape"), LanConfig::FONT_MB);
      if (time) time->setVisible(true);
    }
    return;
  }
  boss_->setBitmapData(nullptr);
  figure_->setBitmapData(nullptr);
  // A boss picture still on its way is not for a thief.
  bool waited = false;
  // Without this, a download begun for a boss could complete later and put its picture on the
  // thief's panel.
  for (platform::UrlLoader* loader : {iconLoader_.get(), figureLoader_.get()})
    if (loader && loader->loading()) {
      loader->close();
      waited = true;
    }
  // The overlay is lowered only if a download was really stopped, so one raised elsewhere is left
  // alone.
  if (waited) {
    loadCount = 0;
    pictureDone();
  }
  fitted(field("txt_thiefTitle"), lan("thiefTitle"), LanConfig::FONT_MB);
  setPlayerName(*vo);
  if (pager_) pager_->setVisible(false);
  writeBack(*vo);
}

// Copies the changing values into the list entry with the same UserThievesId, stopping at the
// first match. The list is taken by reference, so the rows that read it see the new values. An
// added entry gets just these four fields; its others keep their defaults.
void ThiefDetailBar::writeBack(const ThiefInfoVo& vo) {
  std::vector<ThievesVo>& thieves = ThiefInfo::getInstance().ThievesList;
  for (ThievesVo& t : thieves) {
    if (t.UserThievesId != vo.UserThievesId) continue;
    t.FleeTime = vo.FleeTime;
    t.Status = vo.Status;
    t.HPCurrent = vo.HPCurrent;
    return;
  }
  // A thief the list lacks joins it, and the lobby's tick counts it down.
  ThievesVo added;
  added.UserThievesId = vo.UserThievesId;
  added.FleeTime = vo.FleeTime;
  added.Status = vo.Status;
  added.HPCurrent = vo.HPCurrent;
  thieves.push_back(added);
}

// Also stores the maximum that updateHp() and enterFrameHandler() calculate with, so it must have
// run before a fall is started. The cast to double comes before the multiplication because current
// * 100 would overflow 32 bits from about 21.5 million HP.
void ThiefDetailBar::setAbility(int32_t current, int32_t max) {
  const std::string text = std::to_string(current) + "/" + std::to_string(max);
  if (platform::TextField* t = field("txt_fightAbility")) {
    t->setText(text);
    util::FontUtil::setEmbeddedFons(t, text, LanConfig::FONT_NUM);
  }
  maxHp = max;
  // No maximum (or a bad one) shows an empty bar rather than a division by
  // nothing.
  setPercent(max > 0 ? static_cast<double>(current) * 100 / max : 0);
}

void ThiefDetailBar::setPercent(double percent) {
  // Written as a negated comparison so that NaN, which fails every comparison, becomes 0 as well
  // as negative values.
  if (!(percent >= 0)) percent = 0;
  curPercentValue = std::min(percent, 100.0);
  if (!mask_) return;
  // The mask is redrawn at its new width instead of being scaled: 25 percent gives a quarter of
  // kHpWidth.
  const double width = res::ThiefClips::kHpWidth * curPercentValue / 100;
  mask_->graphics().clear();
  mask_->graphics().beginFill(0xFFFFFF, 1);
  mask_->graphics().drawRect(0, 0, width, res::ThiefClips::kHpHeight);
  mask_->graphics().endFill();
  // An empty mask would hide the bar anyway; no bar is drawn at all.
  if (hp_) hp_->setVisible(width > 0);
}

void ThiefDetailBar::setPlayerName(const ThiefInfoVo& vo) {
  platform::TextField* name = field("txt_name");
  platform::TextField* title = field("txt_thiefTitle");
  switch (vo.Type) {
    case 1:
      colour(name, ThiefInfoBar::kMysticColor);
      fitted(name, lan("mysticThief"), LanConfig::FONT_MB);
      break;
    case 2:
      colour(name, ThiefInfoBar::kEliteColor);
      fitted(name, lan("eliteThief"), LanConfig::FONT_MB);
      break;
    case ThievesVo::TYPE_JOURNEY_BOSS: {
      uint32_t rgb = 0;
      // The colours are set only for a known grade. For any other, rgb is still 0 and would paint
      // both texts black.
      if (ThiefInfoBar::gradeColor(vo.Grade, rgb)) {
        colour(name, rgb);
        colour(title, rgb);
      }
      fitted(name, vo.NickName, LanConfig::FONT_MB);
      fitted(title, vo.NickName + " " + lan("appear"), LanConfig::FONT_MB);
      break;
    }
    default:
      break;
  }
}

void ThiefDetailBar::setLevel(int32_t level) {
  fitted(field("txt_level"), "LEVEL." + std::to_string(level), LanConfig::FONT_MB);
}

void ThiefDetailBar::setTime(int32_t seconds) {
  fitted(field("txt_time"), seconds < 0 ? std::string("00:00") : ArenaUI::formToTimeString(seconds),
         LanConfig::FONT_NUM);
}

// --- pictures ---

void ThiefDetailBar::setThiefIcon(const std::string& address) {
  if (!boss_) return;
  const std::string name = ria::PictureCache::nameFor(address);
  if (auto cached = ria::PictureCache::read(BossPictureCache::icons(), name)) {
    showBoss(cached);
    --loadCount;
    return;
  }
  showBoss(blackPlaceholder());
  std::string why;
  if (!iconLoader_ || !config::PageHosts::pictureAllowed(address, why)) {
    // Nothing to fetch (no address, or one no picture is fetched from): the
    // stand-in stays and the picture counts as failed.
    if (!address.empty()) platform::Log::warn(kLog, "a boss picture was not fetched: " + why);
    --loadCount;
    pictureDone();
    return;
  }
  // Remembered for bossLoaded(), which decodes and stores under this name, so it must be set
  // before the load starts.
  iconName_ = name;
  iconLoader_->load(platform::HttpRequest::get(address));
}

void ThiefDetailBar::showBoss(const std::shared_ptr<platform::BitmapData>& picture) {
  boss_->setBitmapData(picture);
  if (!picture || picture->width() <= 0 || picture->height() <= 0 || !icon_) return;
  // Each axis is scaled on its own, so the picture fills 290 by 250 whatever its proportions: one
  // of 580 by 250 gets scales of 0.5 and 1.
  boss_->setScaleX(static_cast<double>(kBossWidth) / picture->width());
  boss_->setScaleY(static_cast<double>(kBossHeight) / picture->height());
  // Centred on the ring, then 7 up and to the left, as the ring's seal
  // overhangs it there.
  boss_->setPosition(icon_->x() + std::floor((icon_->width() - kBossWidth) / 2) - 7,
                     icon_->y() + std::floor((icon_->height() - kBossHeight) / 2) - 7);
}

void ThiefDetailBar::bossLoaded() {
  const std::string file = iconLoader_ ? iconLoader_->data() : std::string();
  // Decoded at no more than the size the panel shows it; the file is kept
  // as it came.
  std::shared_ptr<platform::BitmapData> loaded = ria::PictureCache::decode(BossPictureCache::icons(), iconName_, file);
  // loadFailed() already lowers the count, so returning here keeps the picture from being counted
  // twice.
  if (!loaded) return loadFailed();
  showBoss(loaded);
  // Stored only after decoding succeeded, so a file that is no picture never enters the cache from
  // here.
  ria::PictureCache::store(BossPictureCache::icons(), iconName_, file);
  --loadCount;
  pictureDone();
}

// Lowers loadCount but does not raise it, so a caller has to count the figure in beforehand. A
// cache hit leaves the overlay check to the caller, as in setThiefIcon().
void ThiefDetailBar::setThiefFigure(const std::string& address) {
  if (!figure_) return;
  const std::string name = ria::PictureCache::nameFor(address);
  if (auto cached = ria::PictureCache::read(BossPictureCache::figures(), name)) {
    showFigure(cached);
    --loadCount;
    return;
  }
  if (std::string why; !figureLoader_ || !config::PageHosts::pictureAllowed(address, why)) {
    if (!address.empty()) platform::Log::warn(kLog, "a boss figure was not fetched: " + why);
    --loadCount;
    pictureDone();
    return;
  }
  figureName_ = name;
  figureLoader_->load(platform::HttpRequest::get(address));
}

// The position is worked out in screen coordinates and the panel's own offset is then subtracted.
// A figure 300 wide and 200 high stands at 330, 141 on the screen; with the panel at 20, 10 that
// becomes 310, 131 inside it.
void ThiefDetailBar::showFigure(const std::shared_ptr<platform::BitmapData>& picture) {
  figure_->setBitmapData(picture);
  if (!picture) return;
  // Centred across the screen, its foot on the line, wherever the panel is.
  figure_->setPosition(std::floor((960.0 - picture->width()) / 2) - x(), kFigureFoot - picture->height() - y());
}

void ThiefDetailBar::figureLoaded() {
  const std::string file = figureLoader_ ? figureLoader_->data() : std::string();
  std::shared_ptr<platform::BitmapData> loaded =
      ria::PictureCache::decode(BossPictureCache::figures(), figureName_, file);
  if (!loaded) return loadFailed();
  showFigure(loaded);
  ria::PictureCache::store(BossPictureCache::figures(), figureName_, file);
  --loadCount;
  pictureDone();
}

void ThiefDetailBar::loadFailed() {
  platform::Log::debug(kLog, "a boss picture did not come; its stand-in stays");
  --loadCount;
  pictureDone();
}

// Tests for 0 or less, not exactly 0, so a count that has gone below zero still takes the overlay
// down.
void ThiefDetailBar::pictureDone() {
  if (loadCount <= 0) dialog::DataLoading::hide();
}

// --- the damage ranking ---

void ThiefDetailBar::updateGveRankBar() {
  if (!pager_) return;
  // Covers an empty ranking, an index out of range and a null entry, so the dereference below is
  // valid.
  if (rankIdx < 0 || static_cast<size_t>(rankIdx) >= hpRankList.size() || !hpRankList[rankIdx]) {
    pager_->setVisible(false);
    return;
  }
  pager_->setVisible(true);
  platform::DisplayObject* left = pager_->getChildByName("btn_leftArrow");
  platform::DisplayObject* right = pager_->getChildByName("btn_rightArrow");
  if (left) left->setVisible(rankIdx > 0);
  if (right) right->setVisible(static_cast<size_t>(rankIdx) + 1 < hpRankList.size());
  const HpRankVo& entry = *hpRankList[rankIdx];
  // rankIdx counts from 0 and the text from 1: index 0 gets the MVP label, index 1 the rank label
  // followed by "2:".
  fitted(field("txt_rank"), rankIdx == 0 ? lan("currentMVP") : lan("curRank") + std::to_string(rankIdx + 1) + ":",
         LanConfig::FONT_MB);
  fitted(field("txt_playerName"), entry.NickName, LanConfig::FONT_MB);
  fitted(field("txt_maxHurt"), std::to_string(entry.HP), LanConfig::FONT_NUM);
  fitted(field("txt_attackNum"), std::to_string(entry.Round), LanConfig::FONT_NUM);
}

// One listener on the pager serves both arrows and tells them apart by the target's name. The
// bounds match those that show or hide the arrows, so the index stays inside the ranking.
void ThiefDetailBar::pagerTapped(platform::Event& e) {
  auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
  if (!target) return;
  const std::string& name = target->name();
  if (name == "btn_leftArrow" && rankIdx > 0) {
    --rankIdx;
    updateGveRankBar();
  } else if (name == "btn_rightArrow" && static_cast<size_t>(rankIdx) + 1 < hpRankList.size()) {
    ++rankIdx;
    updateGveRankBar();
  }
}

// --- the bar's fall ---

void ThiefDetailBar::updateHp(int32_t hp) {
  // Only notes the target; nothing is redrawn until enterFrameHandler() runs.
  isAnimation = true;
  changePercentValue = maxHp > 0 ? static_cast<double>(hp) * 100 / maxHp : 0;
  curHp = hp;
}

void ThiefDetailBar::enterFrameHandler() {
  if (!isAnimation) return;
  if (curPercentValue > changePercentValue) {
    curPercentValue -= 1;
    setPercent(curPercentValue);
    // Truncates to whole HP, and setAbility() then recalculates the percentage from that. With a
    // maximum of 250, a step from 100 to 99 percent gives 247.5, shown as 247, and the bar goes on
    // from 98.8.
    setAbility(static_cast<int32_t>(maxHp * curPercentValue / 100), maxHp);
  } else {
    // The last step writes the exact HP, correcting a step that went past the target. A target
    // above the present value also lands here, so a rise shows in one step.
    setAbility(curHp, maxHp);
    isAnimation = false;
  }
}

// --- the end ---

void ThiefDetailBar::clearLoader() {
  for (auto* slot : {&iconLoader_, &figureLoader_}) {
    if (!*slot) continue;
    (*slot)->close();
    (*slot)->removeListenersOf(this);
    // The loader may be the one announcing its end: it goes after the frame.
    if (platform::Runtime* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::UrlLoader>(std::move(*slot)));
    // After the hand-over the slot is already empty. Without a runtime nothing took the loader,
    // and this destroys it at once.
    slot->reset();
  }
}

void ThiefDetailBar::dispose() {
  hpRankList.clear();
  if (boss_) boss_->setBitmapData(nullptr);
  if (figure_) figure_->setBitmapData(nullptr);
  clearLoader();
  if (hp_ && mask_) {
    // The mask is detached before its sprite leaves the bar, and the null pointer makes
    // setPercent() stop before drawing.
    hp_->setMask(nullptr);
    hp_->removeChild(mask_);
    mask_ = nullptr;
  }
  if (pager_) pager_->removeListenersOf(this);
}

}  // namespace card::arena
