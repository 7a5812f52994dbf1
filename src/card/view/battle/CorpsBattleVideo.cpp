/*
 * Shows the recorded battles of a territory as a scrolling list, with a search panel over it to
 * narrow them by player name. Rows arrive through init or updateVideoList, and a tap on a row's
 * play button starts its stored fight. The panel's searches go to the model for the territory in
 * the controller's selectedMapId, so that must be set first. While the panel is visible it blocks
 * the list: taps are ignored and scrolling is paused.
 */
#include "card/view/battle/CorpsBattleVideo.h"

#include "card/controller/battle/CorpsBattleController.h"
#include "card/model/battle/CorpsBattleModel.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "card/res/menu/PlainControls.h"
#include "card/view/battle/CorpsMapPopups.h"
#include "card/resource/ImageFactory.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::battle {

namespace {
CorpsBattleController& controller() { return CorpsBattleController::getInstance(); }
// Gives the name of the nearest button at or above the event's target, without looking at stop
// itself; empty when there is none.
std::string tappedButton(platform::Event& e, const platform::DisplayObject* stop) {
  for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != stop; o = o->parent())
    if (o->name().rfind("btn_", 0) == 0) return o->name();
  return {};
}
// Draws a tick for the winner or a cross for the loser about the sprite's origin. The clear lets a
// reused row be marked again without drawing over the old mark.
void mark(platform::Sprite& s, bool win) {
  s.graphics().clear();
  s.graphics().beginFill(win ? 0xD8A020 : 0x606060);
  s.graphics().drawCircle(0, 0, 20);
  s.graphics().endFill();
  s.graphics().lineStyle(4, win ? 0xFFF0A0 : 0xC0C0C0);
  if (win) {
    s.graphics().moveTo(-9, 0);
    s.graphics().lineTo(-2, 8);
    s.graphics().lineTo(10, -8);
  } else {
    s.graphics().moveTo(-8, -8);
    s.graphics().lineTo(8, 8);
    s.graphics().moveTo(8, -8);
    s.graphics().lineTo(-8, 8);
  }
}
}  // namespace

// update finds these children by name and casts them without a check, so each name and type here
// must match what it expects.
CorpsBattleRecord::CorpsBattleRecord() {
  setName("mc_CorpsBattleRecord");
  res::drawFramedPlate(graphics(), kWidth, kHeight, 16, 0x2A2418, 1, 3, 0x8A7040);
  res::addStaticText(*this, "txt_leftLevel", 110, 12, 220, 30, 20);
  res::addStaticText(*this, "txt_leftName", 110, 56, 220, 30, 18);
  res::addStaticText(*this, "txt_rightLevel", 510, 12, 220, 30, 20);
  res::addStaticText(*this, "txt_rightName", 510, 56, 220, 30, 18);
  for (const char* n : {"bm_leftHead", "bm_rightHead"}) {
    auto* b = addNew<platform::Bitmap>();
    b->setName(n);
    b->setPosition(std::string(n) == "bm_leftHead" ? 16 : 416, 15);
  }
  for (const char* n : {"mc_win", "mc_lost"}) addNew<platform::Sprite>()->setName(n);
  res::plainButton(*this, "btn_play", "PLAY", 740, 28, 90, 54);
}

// Walks up from the tapped object to this row, so a tap on the button's label counts as well. Taps
// elsewhere on the row do nothing.
void CorpsBattleRecord::tapped(const platform::DisplayObject* target) {
  // Only the list's tap counts: a drag that ends on the button plays nothing.
  for (const platform::DisplayObject* o = target; o && o != this; o = o->parent())
    if (o->name() == "btn_play")
      return void(CorpsBattleController::playVideo(row_.fightResult, fight::FightInfo::FIGHT_TYPE_CORPS_BATTLE_VIDEO));
}

void CorpsBattleRecord::update(const CorpsVideoItem& row) {
  // Kept because tapped needs the fight result later.
  row_ = row;
  // The fields' names differ from what they hold: the two Level fields get the legions' names, the
  // two Name fields the players' nicknames.
  auto set = [this](const char* name, const std::string& text) {
    static_cast<platform::TextField*>(getChildByName(name))->setText(text);
  };
  set("txt_leftLevel", row.attackLegionName);
  set("txt_rightLevel", row.defendLegionName);
  set("txt_leftName", row.attackNickName);
  set("txt_rightName", row.defendNickName);
  auto head = [this](const char* name, int32_t avatar, int32_t sex) {
    auto* b = static_cast<platform::Bitmap*>(getChildByName(name));
    auto picture = resource::ImageFactory::getInstance().getCardBitmapData(CorpsVideoItem::avatarCard(avatar, sex),
                                                                           resource::ImageFactory::PHOTO);
    b->setBitmapData(picture);
    // Guards against a missing picture and a division by zero. Both scales use the width, which
    // keeps the proportions: a picture 160 wide gets 0.5 and shows 80 wide.
    if (picture && picture->width() > 0) {
      b->setScaleX(80.0 / picture->width());
      b->setScaleY(80.0 / picture->width());
    }
  };
  head("bm_leftHead", row.attackAvatar, row.attackSex);
  head("bm_rightHead", row.defendAvatar, row.defendSex);
  auto* win = static_cast<platform::Sprite*>(getChildByName("mc_win"));
  auto* lost = static_cast<platform::Sprite*>(getChildByName("mc_lost"));
  mark(*win, true);
  mark(*lost, false);
  // The attacker is on the left. If it won, the win mark goes to x = 370 and the lost mark to 680;
  // any Win value but 1 swaps them.
  const bool attackWon = row.Win == 1;
  win->setPosition(attackWon ? 370 : 770 - 90, 55);
  lost->setPosition(attackWon ? 770 - 90 : 370, 55);
}

CorpsVideoSearchPanel::CorpsVideoSearchPanel() {
  setName("videoSearchPanel");
  res::drawFramedPlate(graphics(), 520, 260, 20, 0x1E1A14, 1, 4, 0xC8A050);
  search_ = res::plainText(*this, "txt_search", 120, 60, 320, 44, true, 22);
  // The search mark: the 50 by 60 area 50 px left of and 5 px above the
  // search field.
  auto* magnifier = addNew<platform::Sprite>();
  magnifier->setName("mc_searchMark");
  // The nearly invisible fill makes the whole rectangle part of the mark, not just its thin
  // strokes.
  magnifier->graphics().beginFill(0x000000, 0.01);
  magnifier->graphics().drawRect(0, 0, 50, 60);
  magnifier->graphics().endFill();
  magnifier->graphics().lineStyle(4, 0xE8D8A0);
  magnifier->graphics().drawCircle(22, 24, 13);
  magnifier->graphics().moveTo(31, 34);
  magnifier->graphics().lineTo(44, 50);
  magnifier->setPosition(search_->x() - 50, search_->y() - 5);
  res::plainButton(*this, "btn_myVideo", "MY BATTLES", 60, 170, 190, 56);
  res::plainButton(*this, "btn_return", "BACK", 290, 170, 170, 56);
  setVisible(false);
  // Buttons are tried first, then the search mark, which has no "btn_" name and is found by
  // position. With the field at (120, 60) its area runs from x 70 to 120 and y 55 to 115, the same
  // rectangle as drawn above. The search text is passed on as typed, even when empty.
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    const std::string b = tappedButton(e, this);
    CorpsBattleModel& model = CorpsBattleModel::getInstance();
    if (b == "btn_myVideo")
      return model.requestCorpsBattleVideosByNickName(controller().selectedMapId,
                                                      user::UserInfo::getInstance().userInfoVo.NickName);
    if (b == "btn_return") return hide();
    const auto& m = static_cast<platform::MouseEvent&>(e);
    const platform::Point local = globalToLocal({m.stageX, m.stageY});
    const double x0 = search_->x() - 50, y0 = search_->y() - 5;
    if (local.x >= x0 && local.x < x0 + 50 && local.y >= y0 && local.y < y0 + 60)
      model.requestCorpsBattleVideosByNickName(controller().selectedMapId, search_->text());
  });
}

// Centres the 520 by 260 panel on the 960 by 640 screen, at (220, 190), and drops the text of the
// last search.
void CorpsVideoSearchPanel::show() {
  setPosition((960 - 520) / 2.0, (640 - 260) / 2.0);
  search_->setText("");
  setVisible(true);
}

CorpsBattleVideo::CorpsBattleVideo() {
  setName("mc_CorpsBattleVideo");
  res::drawScreenBackground(graphics());
  // The list area is 840 by 620, 10 px from the top.
  auto list = std::make_unique<util::VerticalAchSlide>(CorpsBattleRecord::kWidth, 620);
  list->setName("videoList");
  list->setPosition(10, 10);
  list_ = addChild(std::move(list));
  // Play taps come through the list's own click event, not the CLICK listener below. The row gets
  // the original target so that it can tell its button from the rest.
  list_->addEventListener(util::SlideEvent::CURRENT_CLICK, [this](platform::Event& e) {
    if (panel_->visible()) return;
    platform::DisplayObject* target = static_cast<util::SlideEvent&>(e).clickTarget;
    for (platform::DisplayObject* o = target; o; o = o->parent())
      if (auto* row = dynamic_cast<CorpsBattleRecord*>(o)) return row->tapped(target);
  });
  res::plainButton(*this, "btn_find", "SEARCH", 860, 420, 90, 60);
  res::plainButton(*this, "btn_return", "BACK", 860, 500, 90, 60);
  // Added after the list and the buttons so that it is drawn over them.
  panel_ = addNew<CorpsVideoSearchPanel>();
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    // While the search panel shows, the list screen takes no taps; nor does
    // it take the panel's own, which travel up through it (the panel's BACK
    // closes the panel only, not the list).
    if (panel_->visible()) return;
    // The visibility test alone isn't enough: the panel's listener runs first, and its BACK has
    // already hidden the panel when the click arrives here. Both BACK buttons are named
    // btn_return, so without this walk the list would close too.
    for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent())
      if (o == panel_) return;
    const std::string b = tappedButton(e, this);
    if (b == "btn_find") panel_->show();
    if (b == "btn_return") controller().hideCorpsBattleVideo();
  });
}

void CorpsBattleVideo::init(const std::vector<CorpsVideoItem>& rows) {
  updateVideoList(rows);
  panel_->hide();
}

CorpsBattleVideo::~CorpsBattleVideo() = default;

// Turns the records into list data and gives the list one function to build a row and one to
// dispose of it. The data must hold CorpsVideoItem values, since any_cast throws on another type.
void CorpsBattleVideo::updateVideoList(const std::vector<CorpsVideoItem>& rows) {
  // Every row is made at once.
  showEveryRow(
      *list_, std::vector<util::SlideDatum>(rows.begin(), rows.end()),
      [](const util::SlideDatum& d) {
        auto row = std::make_unique<CorpsBattleRecord>();
        row->update(std::any_cast<const CorpsVideoItem&>(d));
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> o) {
        // dispose runs while the row still exists; it is destroyed when the pointer goes out of
        // scope.
        if (auto* row = dynamic_cast<CorpsBattleRecord*>(o.get())) row->dispose();
      },
      kRowGap);
}

void CorpsBattleVideo::update() {
  // The list stands still while the search panel shows.
  if (list_->AchSlide::pause() != panel_->visible()) list_->setPause(panel_->visible());
  // The pause state above is compared first, so setPause is called only when the panel has opened
  // or closed since the last update.
  if (!panel_->visible()) list_->update();
}

void CorpsBattleVideo::hideVideoSearchPanel() { panel_->hide(); }

// Lists the rows present now, skipping other items. The pointers are borrowed from the list and
// shouldn't be kept across an updateVideoList.
std::vector<CorpsBattleRecord*> CorpsBattleVideo::rows() const {
  std::vector<CorpsBattleRecord*> out;
  for (platform::DisplayObject* o : list_->currentItems)
    if (auto* r = dynamic_cast<CorpsBattleRecord*>(o)) out.push_back(r);
  return out;
}

// Empties the list and stops mouse input, but doesn't take the screen off its parent; that is left
// to the caller.
void CorpsBattleVideo::dispose() {
  list_->setNull();
  panel_->hide();
  setMouseEnabled(false);
  setMouseChildren(false);
}

}  // namespace card::battle
