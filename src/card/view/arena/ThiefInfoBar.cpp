/*
 * Shows one record of a ThievesVo list as a row. setVo() only notes the list and the index;
 * updateData() looks the record up and passes its values to the setters, so it has to be called
 * again whenever the record changes. setState() decides whether the receive button is visible, and
 * tapped() relies on that to tell a reward request from an ordinary tap. The row owns no record,
 * and a missing one makes both updateData() and tapped() do nothing.
 */
#include "card/view/arena/ThiefInfoBar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/res/arena/ThiefClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/InfoBarHead.h"
#include "card/vo/arena/ThievesVo.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::arena {

using config::LanConfig;

namespace {

constexpr const char* kTexts[] = {"txt_type",  "txt_finder",  "txt_level", "txt_round",
                                  "txt_curHp", "txt_maxHp", "txt_lastAtt", "txt_state"};
// Indexed by grade - 1; gradeColor() checks the range first, and its upper bound of 5 must match
// the number of entries here.
constexpr uint32_t kGradeColors[] = {0xFEF3CC, 0x6BED48, 0x1668FF, 0x843CE0, 0xFFE400};

std::string lan(const std::string& key) { return ArenaController::getInstance()._(key); }

void colour(platform::TextField* t, uint32_t rgb) {
  if (t) t->setTextColor(rgb);
}

// A text set as it is, only given the font.
void plainText(platform::TextField* t, const std::string& text, const std::string& font) {
  if (!t) return;
  t->setText(text);
  util::FontUtil::setEmbeddedFons(t, text, font);
}

}  // namespace

ThiefInfoBar::ThiefInfoBar() {
  setName("ThiefInfoBar");
  clip_ = addChild(res::ThiefClips::thiefInfoBar());
  headPlace_ = clip_->getChildByName("mc_headIcon");
  receive_ = clip_->getChildByName("btn_receive");
  // Takes the placeholder's index, so the head picture sits at that depth in the clip.
  head_ = InfoBarHead::add(*clip_, clip_->getChildIndex(headPlace_));
  for (const char* name : kTexts)
    if (platform::TextField* t = field(name)) {
      t->setMouseEnabled(false);
      t->setCacheAsBitmap(true);
    }
  setCacheAsBitmap(true);
  if (receive_) receive_->setVisible(false);
  // The row is the target of every tap on it, so that the list finds the
  // row; the receive button is found by where the tap fell.
  setMouseChildren(false);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) tapped(*m);
      },
      false, 0, this);
  // Stops the clip on its plain frame, so the row starts out unselected.
  setStatus(STATUS_UNSELECTED);
}

ThiefInfoBar::~ThiefInfoBar() = default;

platform::TextField* ThiefInfoBar::field(const std::string& name) const {
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

// The record is looked up at every call and no pointer to it is kept, because a vector that grows
// may move its elements, as when ThiefDetailBar::writeBack() adds a thief. An index past the end
// gives null, so a list that has shrunk is handled too.
const ThievesVo* ThiefInfoBar::vo() const { return list_ && index_ < list_->size() ? &(*list_)[index_] : nullptr; }

bool ThiefInfoBar::receiveShown() const { return receive_ && receive_->visible(); }

void ThiefInfoBar::setVo(const std::vector<ThievesVo>* list, size_t index) {
  list_ = list;
  index_ = index;
}

void ThiefInfoBar::setStatus(int status) {
  status_ = status;
  if (status == STATUS_SELECTED) clip_->gotoAndStop(2);
  if (status == STATUS_UNSELECTED) clip_->gotoAndStop(1);
}

// The setters change the parts in place and nothing is cleared beforehand, so what a setter skips
// still shows the earlier record.
void ThiefInfoBar::updateData() {
  const ThievesVo* v = vo();
  if (!v) return;
  setFinder(v->NickName);
  setLevel(v->Level);
  setRound(v->Round);
  setType(*v);
  setLastAtt(v->LastAttackerName);
  setState(*v);
  setFightData(v->HPCurrent, v->HPCount);
  setHeadIcon(resource::ImageFactory::getInstance().getCardBitmapData(headCardId(v->Avatar, v->Sex),
                                                                      resource::ImageFactory::PHOTO));
}

void ThiefInfoBar::setFinder(const std::string& name) {
  util::ExtraTools::setTextField(field("txt_finder"), name, LanConfig::FONT_MB);
}

void ThiefInfoBar::setLevel(int32_t level) {
  util::ExtraTools::setTextField(field("txt_level"), "LEVEL." + std::to_string(level), LanConfig::FONT_MB);
}

void ThiefInfoBar::setRound(int32_t round) {
  util::ExtraTools::setTextField(field("txt_round"), std::to_string(round), LanConfig::FONT_MB);
}

// On false the colour is left untouched, so a caller must test the result before using it. Grade 1
// reads the first entry, grade 5 the last.
bool ThiefInfoBar::gradeColor(int32_t grade, uint32_t& color) {
  if (grade < 1 || grade > 5) return false;
  color = kGradeColors[grade - 1];
  return true;
}

void ThiefInfoBar::setType(const ThievesVo& v) {
  platform::TextField* t = field("txt_type");
  std::string text;
  uint32_t rgb = 0;
  bool recolour = true;
  switch (v.Type) {
    case 1:
      text = lan("mysticThief");
      rgb = kMysticColor;
      break;
    case 2:
      text = lan("eliteThief");
      rgb = kEliteColor;
      break;
    case ThievesVo::TYPE_JOURNEY_BOSS:
      text = v.JourneyName;
      // A boss whose grade has no colour still gets its name written, in whatever colour the text
      // already had.
      recolour = gradeColor(v.Grade, rgb);
      break;
    default:
      // A kind this client does not know keeps what the row showed.
      return;
  }
  if (recolour) colour(t, rgb);
  util::ExtraTools::setTextField(t, text, LanConfig::FONT_MB);
}

void ThiefInfoBar::setLastAtt(const std::string& name) {
  plainText(field("txt_lastAtt"), name.empty() ? "--" : name, LanConfig::FONT_MB);
}

void ThiefInfoBar::setState(const ThievesVo& v) {
  platform::TextField* t = field("txt_state");
  if (!t) return;
  // Puts the row back to text without button first, since an earlier call may have left it the
  // other way round for a waiting reward.
  if (receive_) receive_->setVisible(false);
  t->setVisible(true);
  std::string text;
  // Tested before the flee time, so a caught thief with time left shows as caught and not as a
  // countdown.
  if (v.Status == ThievesVo::STATUS_CAUGHT) {
    text = lan("catched");
    colour(t, kCaughtColor);
    if (v.isJourneyBoss()) {
      // A beaten boss whose reward waits shows the button in its place.
      t->setVisible(!v.EnableAward);
      if (receive_) receive_->setVisible(v.EnableAward);
    }
  } else if (v.FleeTime > 0) {
    text = ArenaUI::formToTimeString(v.FleeTime) + " " + lan("escape");
    colour(t, kFleeingColor);
  } else {
    text = lan("escaped");
    colour(t, kFledColor);
  }
  util::ExtraTools::setTextField(t, text, LanConfig::FONT_MB);
}

// The red limit must be tested first, as those values also pass the yellow one. With a maximum of
// 1000, 200 is red, 201 and 500 are yellow, and 501 is white. A maximum of 0 with 0 HP gives red,
// and nothing is divided.
uint32_t ThiefInfoBar::hpColor(int32_t current, int32_t max) {
  if (current <= max * 0.2) return 0xFF0000;
  if (current <= max * 0.5) return 0xFFFF00;
  return 0xFFFFFF;
}

void ThiefInfoBar::setFightData(int32_t current, int32_t max) {
  platform::TextField* cur = field("txt_curHp");
  colour(cur, hpColor(current, max));
  plainText(cur, std::to_string(current), LanConfig::FONT_NUM);
  plainText(field("txt_maxHp"), platform::concat("/", std::to_string(max)), LanConfig::FONT_NUM);
}

// An avatar that converts to a number other than 0 is itself the card id. Otherwise the sex picks
// a portrait: 0 the male one, any other value the female one.
int32_t ThiefInfoBar::headCardId(const std::string& avatar, int32_t sex) {
  const int32_t id = platform::toInt32(platform::Json(avatar));
  if (id != 0) return id;
  return sex == 0 ? resource::ImageFactory::MALE_PORTRAIT : resource::ImageFactory::FEMALE_PORTRAIT;
}

void ThiefInfoBar::setHeadIcon(std::shared_ptr<platform::BitmapData> picture) {
  InfoBarHead::fit(*head_, picture, headPlace_);
}

void ThiefInfoBar::tapped(platform::MouseEvent& e) {
  // Children take no mouse events here, so the button is found by testing the tap's stage position
  // against it. A hidden button is ruled out first, which leaves taps in that place to the list.
  if (!receiveShown() || !receive_->hitTestPoint(e.stageX, e.stageY)) return;
  // Looked up at the moment of the tap, so the request carries the id of the record now at that
  // index.
  const ThievesVo* v = vo();
  if (!v) return;
  ThiefInfo::getInstance().requestGveReceiveBossReward(std::to_string(v->UserThievesId));
}

void ThiefInfoBar::dispose() {
  // The head picture is the picture cache's: only let go of it.
  if (head_) head_->setBitmapData(nullptr);
  // The click listener was registered with this as its owner, so the row sends no reward request
  // after this.
  removeListenersOf(this);
}

}  // namespace card::arena
