/*
 * Draws the settings screen, lets the player pick an avatar from a grid and enter a new nickname,
 * and reports taps to the controller by name. Taps on the screen climb from the object hit to a
 * known control in tapped, while taps in the grid arrive as slide events in gridTapped. The
 * switches are not flipped here: update redraws them from the settings it is given. The grid reads
 * its pictures from rows_ by row number, so rows_ has to stay filled for as long as the grid may
 * build rows.
 */
#include "card/view/settings/SettingsView.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/chat/ChatUtil.h"
#include "card/model/illustrated/IllustratedModel.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/menu/PlainControls.h"
#include "card/res/settings/SettingsUIMc.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::settings {

namespace {
constexpr double kGridRowGap = 7;

// A null parent is allowed, so callers can pass the nickname form before it has been made.
platform::TextField* field(platform::DisplayObjectContainer* parent, const char* name) {
  return parent ? dynamic_cast<platform::TextField*>(parent->findByName(name)) : nullptr;
}

// Centres a picture inside a box of that size, offsets halved to whole pixels.
void centreIn(platform::DisplayObject& picture, double x, double y, double w, double h) {
  // In a box 100 wide, a picture 85 wide starts 7 pixels in (7.5 rounded down), and one 105 wide
  // starts at -3, hanging over both sides.
  picture.setPosition(x + std::floor((w - picture.width()) / 2), y + std::floor((h - picture.height()) / 2));
}

using resource::ImageFactory;
}  // namespace

// ---- HeadIconBar ----

void HeadIconBar::setIcons(const std::vector<Icon>& icons) {
  // The slots are made on the first call and reused afterwards. Each picture is added before its
  // frame, so the frame is drawn over it.
  if (pictures_.empty()) {
    for (int i = 0; i < kSlots; ++i) {
      auto* pic = addNew<platform::Bitmap>();
      pic->setName("img_slot" + std::to_string(i));
      auto* frame = addChild(std::make_unique<LockedHeadIconMc>());
      frame->setPosition(i * (LockedHeadIconMc::kSize + kSlotGap), 0);
      pictures_.push_back(pic);
      frames_.push_back(frame);
    }
    locked_.assign(kSlots, false);
  }
  for (int i = 0; i < kSlots; ++i) {
    // A slot is empty when the row is too short or its picture is null. It is then hidden and not
    // marked as locked, and getClickIdx passes over it because it is invisible.
    const bool has = static_cast<size_t>(i) < icons.size() && icons[static_cast<size_t>(i)].picture;
    pictures_[static_cast<size_t>(i)]->setVisible(has);
    frames_[static_cast<size_t>(i)]->setVisible(has);
    locked_[static_cast<size_t>(i)] = has && icons[static_cast<size_t>(i)].locked;
    if (!has) continue;
    platform::Bitmap* pic = pictures_[static_cast<size_t>(i)];
    pic->setBitmapData(icons[static_cast<size_t>(i)].picture);
    // The centring needs the new picture's size, so it comes after setBitmapData. The frame
    // supplies only the x of the slot.
    centreIn(*pic, frames_[static_cast<size_t>(i)]->x(), 0, LockedHeadIconMc::kSize, LockedHeadIconMc::kSize);
  }
}

// Tests the bounds of the pictures, not of the frames, in stage coordinates and with the edges
// counted in. The bar has to be on the stage for the bounds to match the point.
int HeadIconBar::getClickIdx(const platform::Point& stagePoint) const {
  for (size_t i = 0; i < pictures_.size(); ++i) {
    const platform::Bitmap* pic = pictures_[i];
    if (!pic->visible() || !pic->bitmapData()) continue;
    const platform::Rectangle box = pic->getBounds(pic->stage());
    if (stagePoint.x < box.x || stagePoint.x > box.x + box.width || stagePoint.y < box.y ||
        stagePoint.y > box.y + box.height)
      continue;
    // A locked picture ends the search with -1, the same answer as a miss, so callers cannot tell
    // the two apart.
    return locked_[i] ? -1 : static_cast<int>(i);
  }
  return -1;
}

platform::Bitmap* HeadIconBar::picture(int slot) const {
  return slot >= 0 && static_cast<size_t>(slot) < pictures_.size() ? pictures_[static_cast<size_t>(slot)] : nullptr;
}

// The pointers are cleared together with the children they refer to. An empty pictures_ also makes
// the next setIcons build the slots again.
void HeadIconBar::dispose() {
  removeChildren();
  pictures_.clear();
  frames_.clear();
  locked_.clear();
}

// ---- SettingsView ----

SettingsView::SettingsView() {
  setName("SettingsView");
  res::drawScreenBackground(graphics());
  ui_ = addNew<SettingsUIMc>();
  auto* place = ui_->getChildByName("mc_headIcon");
  auto pic = std::make_unique<platform::Bitmap>();
  pic->setName("headIcon");
  // Inserted at the index of mc_headIcon, which moves up by one, so the avatar is drawn directly
  // beneath it.
  headIcon_ = ui_->addChildAt(std::move(pic), ui_->getChildIndex(place));
  selectBg_ = addNew<HeadIconSelectMc>();
  selectBg_->setVisible(false);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

SettingsView::~SettingsView() = default;

void SettingsView::update(const SettingsInfo& s, bool facebookBound) {
  // The two clips of a pair always show opposite frames: when the setting holds, the "on" clip
  // stands at frame 1 and the "off" clip at frame 2, otherwise the reverse.
  auto pair = [&](const char* on, const char* off, bool holds) {
    if (auto* a = dynamic_cast<platform::MovieClip*>(ui_->getChildByName(on))) a->gotoAndStop(holds ? 1 : 2);
    if (auto* b = dynamic_cast<platform::MovieClip*>(ui_->getChildByName(off))) b->gotoAndStop(holds ? 2 : 1);
  };
  pair("mc_musicOpen", "mc_musicClose", s.isMusicOpen);
  pair("mc_audioOpen", "mc_audioClose", s.isAudioOpen);
  pair("mc_autoFightOpen", "mc_autoFightClose", s.isAutoFightOpen);
  if (auto* fb = dynamic_cast<platform::MovieClip*>(ui_->getChildByName("btn_facebookConnect")))
    fb->gotoAndStop(facebookBound ? 2 : 1);
}

// The picture is set first because centreIn measures it. The placeholder mc_headIcon gives the
// corner of the box.
void SettingsView::setHeadIcon(std::shared_ptr<platform::BitmapData> picture) {
  headIcon_->setBitmapData(std::move(picture));
  const platform::DisplayObject* place = ui_->getChildByName("mc_headIcon");
  centreIn(*headIcon_, place->x(), place->y(), SettingsUIMc::kHeadSize, SettingsUIMc::kHeadSize);
}

void SettingsView::openEditUI() {
  const SettingsInfo& settings = SettingsInfo::getInstance();
  const user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  ImageFactory& images = ImageFactory::getInstance();
  selectBg_->setVisible(true);

  rows_.clear();
  std::vector<HeadIconBar::Icon> row;
  // The default portrait takes position 0 and is never locked. This shifts the cards by one, so
  // the card at index i stands at position i + 1, the numbering curSelectIconIdx relies on.
  row.push_back({images.getCardBitmapData(profile.Sex == 0 ? ImageFactory::MALE_PORTRAIT
                                                           : ImageFactory::FEMALE_PORTRAIT,
                                          ImageFactory::PHOTO),
                 false});
  const auto& cards = illustrated::IllustratedModel::getInstance().cardIlls;
  for (size_t i = 0; i < cards.size(); ++i) {
    const card::CardVo* c = cards[i].get();
    const std::string id = c ? std::to_string(c->CardId) : std::string();
    const bool unlocked = c && std::find(settings.headIconList.begin(), settings.headIconList.end(), id) !=
                                   settings.headIconList.end();
    const int pictureId = unlocked ? c->CardId : ImageFactory::FEMALE_PORTRAIT + (c ? c->Race : 1);
    row.push_back({images.getCardBitmapData(pictureId, ImageFactory::PHOTO), !unlocked});
    // A row closes when it is full or the cards run out. With five cards, the first row holds the
    // default and cards 0 to 2, the second cards 3 and 4.
    if (row.size() == HeadIconBar::kSlots || i + 1 == cards.size()) {
      rows_.push_back(std::move(row));
      row.clear();
    }
  }
  // Reached with a row in hand only when there are no cards at all; the grid then shows the
  // default portrait alone.
  if (!row.empty()) rows_.push_back(std::move(row));

  // A grid from an earlier opening is shut down and removed, or it would stay on the screen
  // beneath the new one.
  if (util::VerticalAchSlide* old = grid_.get()) {
    old->setNull();
    removeChild(old);
  }
  auto grid = std::make_unique<util::VerticalAchSlide>(HeadIconSelectMc::kWidth, HeadIconSelectMc::kHeight - 70);
  grid->setName("headIconGrid");
  // Starting 35 below the top of the background and being 70 shorter than it, the grid leaves 35
  // free at the bottom as well.
  grid->setPosition(selectBg_->x() + 30, selectBg_->y() + 35);
  grid->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        if (auto* slide = dynamic_cast<util::SlideEvent*>(&e)) gridTapped(slide->clickTarget);
      },
      false, 0, this);
  grid_ = addChild(std::move(grid));
  std::vector<util::SlideDatum> data;
  // The grid is given row numbers only; the builder below looks each one up in rows_.
  for (size_t i = 0; i < rows_.size(); ++i) data.push_back(static_cast<int>(i));
  // Every row is made at once: the grid is a few dozen rows at most.
  const int count = static_cast<int>(rows_.size() + 2);
  grid_->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        const int r = std::any_cast<int>(d);
        auto bar = std::make_unique<HeadIconBar>(r);
        bar->setIcons(rows_[static_cast<size_t>(r)]);
        return bar;
      },
      nullptr, count, static_cast<int>(kGridRowGap));
}

bool SettingsView::gridShown() const { return selectBg_->visible(); }

// The grid is hidden, not destroyed, and the next openEditUI replaces it. gridShown goes by the
// background alone, so both have to be hidden together.
void SettingsView::closeEditUI() {
  selectBg_->setVisible(false);
  if (util::VerticalAchSlide* grid = grid_.get()) grid->setVisible(false);
}

// Finds the bar above the tapped object, then asks it which slot lies under the pointer. The
// choice is only remembered and previewed in the large avatar; nothing is sent from here.
void SettingsView::gridTapped(platform::DisplayObject* target) {
  const HeadIconBar* bar = nullptr;
  for (platform::DisplayObject* o = target; o && !bar; o = o->parent()) bar = dynamic_cast<HeadIconBar*>(o);
  if (!bar || !stage()) return;
  // The line is stored before the slot is checked, so a tap on a locked or empty slot changes
  // curLineIdx but leaves curSelectIconIdx alone.
  curLineIdx = bar->row();
  const int slot = bar->getClickIdx({stage()->mouseX(), stage()->mouseY()});
  if (slot < 0) return;
  // Row 2, slot 1 gives 2 * 4 + 1 = 9, the ninth card of the list, since position 0 is the default
  // avatar.
  curSelectIconIdx = curLineIdx * HeadIconBar::kSlots + slot;
  if (platform::Bitmap* pic = bar->picture(slot)) setHeadIcon(pic->bitmapData());
}

// The form is made on the first call and reused later, which is why the old name, the input and
// the price text are all written anew. The price is kept for nickOk.
void SettingsView::showChangeNick(int price) {
  nick_cash = price;
  if (!nick_) nick_ = addNew<ChangeNickMc>();
  nick_->setVisible(true);
  // Added again so that it ends up last among the children, above a grid built since the form was
  // made.
  addChild(static_cast<platform::DisplayObject*>(nick_));
  const std::string& name = user::UserInfo::getInstance().userInfoVo.NickName;
  if (auto* old = field(nick_, "txt_oldnick")) {
    old->setText(name);
    util::FontUtil::setEmbeddedFons(old, name, config::LanConfig::FONT_MB);
  }
  if (auto* input = field(nick_, "txt_nick")) input->setText("");
  util::ExtraTools::setTextField(field(nick_, "txt_tip"),
                                 config::LanConfig::replace(config::LanConfig::get("changenicktip"), price),
                                 config::LanConfig::FONT_MB);
}

void SettingsView::closeNick() {
  if (nick_) nick_->setVisible(false);
}

// An empty name is ignored without a message, and one with a forbidden word gets a notice. In both
// cases the form stays open for another try.
void SettingsView::nickOk() {
  const std::string name = field(nick_, "txt_nick") ? field(nick_, "txt_nick")->text() : std::string();
  if (name.empty()) return;
  dialog::DialogController& dialogs = dialog::DialogController::getInstance();
  if (chat::ChatUtil::hasWrongWord(name)) {
    dialogs.showInfo(config::LanConfig::get("hasWrongWord"));
    return;
  }
  // Name and price are copied into the closure, so what is sent on OK is what the question showed,
  // even if the form changes meanwhile. The weak reference covers a screen that is gone by then.
  const int price = nick_cash;
  platform::WeakRef<SettingsView> self(this);
  dialogs.showInfo(config::LanConfig::replace(config::LanConfig::get("changenicktip2"), name) + "\n" +
                       config::LanConfig::replace(config::LanConfig::get("changenicktip3"), price),
                   std::vector<std::string>{"OK", "CANCEL"}, [self, name, price](const std::string& button) {
                     if (button == "OK" && self) self->callMethod("dochangenick", name, price);
                   });
}

void SettingsView::tapped(platform::DisplayObject* target) {
  struct Switch {
    const char* name;
    int kind;
  };
  static const Switch kSwitches[] = {
      {"mc_musicOpen", SETTINGS_OPEN_MUSIC},         {"mc_musicClose", SETTINGS_CLOSE_MUSIC},
      {"mc_audioOpen", SETTINGS_OPEN_AUDIO},         {"mc_audioClose", SETTINGS_CLOSE_AUDIO},
      {"mc_autoFightOpen", SETTINGS_OPEN_AUTO_FIGHT}, {"mc_autoFightClose", SETTINGS_CLOSE_AUTO_FIGHT},
  };
  // Climbs from the object hit, which may be a label inside a button, and stops at the view. A
  // null target ends the loop at once.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string name = o->name();
    // The form's buttons count only as its direct children. This test comes before the one for
    // ui_, which would skip them because their parent is the form.
    if (nick_ && o->parent() == nick_) {
      if (name == "btn_ok") return nickOk();
      if (name == "btn_cancel") return closeNick();
    }
    if (o->parent() != ui_) continue;
    for (const Switch& s : kSwitches)
      if (name == s.name) return callMethod("saveSettings", s.kind);
    if (name == "btn_editHeadIcon") return callMethod("editHeadIcon");
    if (name == "btn_Return") return callMethod("back");
    if (name == "btn_facebookConnect") return callMethod("connectFacebook");
    if (name == "btn_nick") return callMethod("nick");
  }
}

void SettingsView::enterFrame() {
  if (util::VerticalAchSlide* grid = grid_.get()) grid->update();
}

// The grid is shut down before rows_ is emptied, because its row builder indexes into rows_.
void SettingsView::dispose() {
  // The children go with the screen itself, which its controller releases
  // after the tap that closed it has finished travelling.
  if (util::VerticalAchSlide* grid = grid_.get()) grid->setNull();
  removeListenersOf(this);
  rows_.clear();
  const user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  // The grid's pictures do not outlive the screen; the lobby's avatar stays.
  ImageFactory::getInstance().disposephotoCard(profile.portraitCardId());
}

}  // namespace card::settings
