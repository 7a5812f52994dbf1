/*
 * Shows a JSON list of battles as scrolling rows, with the list's first element drawn apart as the
 * player's own row. setDate keeps the full list in oldList_, sift derives the shown list from it,
 * and draw drops the old rows and builds new ones from the shown list. One click listener on the
 * view leads to tapped, which climbs from the clicked object to a row or a button and then calls
 * VideoModel, opens the picker or sends an action with callMethod. The selected row and the type
 * map refer to the rows now built, so draw clears both.
 */
#include "card/view/fightrecord/FightRecordView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/res/fightrecord/FightRecordClips.h"
#include "card/res/video/VideoClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/TouchVerticalScroll.h"
#include "card/view/card/ItemManager.h"
#include "card/view/video/VideoDate.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::fightrecord {

using platform::Json;
using platform::member;

namespace {

struct TypeRow {
  int type;
  const char* field;
  const char* label;
};
// The label of each battle type; any other type is labelled as type 2.
TypeRow typeRow(int type) {
  switch (type) {
    case 1:
      return {1, "txt_zy", "Label_ziqc"};
    case 3:
      return {3, "txt_zy", "Label_3"};
    case 4:
      return {4, "txt_zy", "Label_4"};
    default:
      return {type, "txt_pw", "Label_pwz"};
  }
}

// The picker's options in order; the number is what sift receives, and 0 means no filter. Types 3
// and 4 have no option, so from the picker they appear only under 0.
const std::pair<int, const char*> kTypeLabels[] = {{0, "Label_all"}, {1, "Label_ziqc"}, {2, "Label_pwz"}};

platform::TextField* field(platform::DisplayObjectContainer* in, const char* name) {
  return dynamic_cast<platform::TextField*>(in->getChildByName(name));
}
void put(platform::DisplayObjectContainer* in, const char* name, const std::string& text) {
  if (auto* f = field(in, name)) f->setText(text);
}

// An Avatar of 0 falls back to a picture chosen by Sex: 0 gives 10000, any other value 10001.
int headOf(const Json& row) {
  const int avatar = platform::toInt32(member(row, "Avatar"));
  if (avatar != 0) return avatar;
  return platform::toInt32(member(row, "Sex")) == 0 ? 10000 : 10001;
}

// The picture takes the child index of mc_avatar, which pushes that slot one place up, so the slot
// is drawn over the picture. Without a slot it goes to the corner, at the bottom of the stack.
void head(platform::Sprite* clip, const Json& row) {
  platform::DisplayObject* slot = clip->getChildByName("mc_avatar");
  auto picture = std::make_unique<platform::Bitmap>(
      resource::ImageFactory::getInstance().getCardBitmapData(headOf(row), card::ItemManager::PHOTO));
  picture->setName("img_avatar");
  picture->setWidth(76);
  picture->setHeight(76);
  picture->setPosition(slot ? slot->x() + 10 : 0, slot ? slot->y() + 6 : 0);
  clip->addChildAt(std::move(picture), slot ? clip->getChildIndex(slot) : 0);
}

// Leaves the destruction of a removed object to the runtime; with no runtime, the unique_ptr
// destroys it when the call ends.
void releaseLater(std::unique_ptr<platform::DisplayObject> owned) {
  if (!owned) return;
  if (auto* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
}

// A player id the requests can carry: digits only.
bool numericUid(const std::string& uid) {
  // Eighteen digits always fit a signed 64-bit integer, while nineteen may not.
  if (uid.empty() || uid.size() > 18) return false;
  for (char c : uid)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// The order of the addChild calls is the drawing order: background, rows, header, then ui_. Adding
// the rows after the header would let them cover it.
FightRecordView::FightRecordView() {
  setName("FightRecordView");
  addChild(res::VideoClips::background());
  auto box = std::make_unique<platform::Sprite>();
  box->setName("mc_rows");
  rowsBox_ = addChild(std::move(box));
  // The opaque header: rows scrolled upward pass under it.
  auto header = std::make_unique<platform::Sprite>();
  header->setName("mc_header");
  header->graphics().beginFill(0x141C28, 1);
  header->graphics().drawRect(0, 0, 960, kHeaderHeight);
  header->graphics().endFill();
  header_ = addChild(std::move(header));
  ui_ = addChild(res::FightRecordClips::fightRecordMc());
  // Clicks bubble up from the children, so this one listener also serves rows that draw builds
  // later.
  addEventListener(platform::MouseEvent::CLICK,
                   [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); });
  scroll_ = std::make_unique<util::TouchVerticalScroll>(this);
  scroll_->addEventListener(util::ScrollEvent::SCROLL, [this](platform::Event& e) {
    auto* s = dynamic_cast<util::ScrollEvent*>(&e);
    if (s && !picker_ && rowsBox_) rowsBox_->setY(s->position);
  });
}

FightRecordView::~FightRecordView() = default;

// Multiplying before the integer division keeps the fraction: 2 wins of 3 give 200 / 3 = 66, where
// 2 / 3 would be 0.
std::string FightRecordView::winRate(const Json& row) {
  const int64_t total = platform::toInt(member(row, "Total"));
  const int64_t win = platform::toInt(member(row, "Win"));
  if (total == 0) return "0%";
  return std::to_string(win * 100 / total) + "%";
}

int FightRecordView::replayType(int type) {
  return type == 4 ? fight::FightInfo::FIGHT_TYPE_MANUAL_VIDEO : fight::FightInfo::FIGHT_TYPE_RECORD_VIDEO;
}

void FightRecordView::setDate(const Json& list) {
  if (disposed_) return;
  oldList_ = list.is_array() ? list : Json::array();
  fightRecordList_ = oldList_;
  draw();
}

std::vector<platform::Sprite*> FightRecordView::rows() const {
  std::vector<platform::Sprite*> out;
  for (int i = 0; rowsBox_ && i < rowsBox_->numChildren(); ++i)
    if (auto* row = dynamic_cast<platform::Sprite*>(rowsBox_->getChildAt(i))) out.push_back(row);
  return out;
}

void FightRecordView::draw() {
  // A redraw builds new rows: nothing stays selected.
  selectItem_.reset();
  // The own row is a child of the view, not of rowsBox_, so the loop below does not reach it.
  if (ownRow_) releaseLater(removeChild(ownRow_));
  ownRow_ = nullptr;
  // The keys are row addresses, and a later row could get the address of a destroyed one, so no
  // entry may outlive its row.
  rowTypes_.clear();
  while (rowsBox_->numChildren() > 0) releaseLater(rowsBox_->removeChildAt(0));
  // An empty list shows an empty screen: no own row, no battles.
  if (!fightRecordList_.is_array() || fightRecordList_.empty()) {
    scroll_->setParam(640, 0, kOwnRowY, kOwnRowY);
    return;
  }
  const Json& me = fightRecordList_[0];
  auto own = res::FightRecordClips::itemMe();
  put(own.get(), "txt_nick", platform::toText(member(me, "NickName")));
  put(own.get(), "txt_level", "Level." + platform::toText(member(me, "Level")));
  put(own.get(), "txt_fighttimes", platform::toText(member(me, "Total")));
  put(own.get(), "txt_winning", winRate(me));
  head(own.get(), me);
  own->setPosition((960 - res::FightRecordClips::kRowWidth) / 2, kOwnRowY);
  ownRow_ = addChildAt(std::move(own), getChildIndex(ui_));
  const double top = kOwnRowY + res::FightRecordClips::kOwnRowHeight;
  rowsBox_->setPosition((960 - res::FightRecordClips::kRowWidth) / 2, top);
  double y = 0;
  for (size_t i = 1; i < fightRecordList_.size(); ++i) {
    const Json& entry = fightRecordList_[i];
    // A skipped entry does not advance y, so the rows close up: if entry 2 has no Uid, entries 1
    // and 3 stand at 0 and kRowHeight.
    if (!entry.is_object() || !entry.contains("Uid")) continue;
    platform::Sprite* row = makeRow(entry);
    row->setY(y);
    y += res::FightRecordClips::kRowHeight;
  }
  scroll_->setParam(640, y, top, top);
}

// Fills one row clip and appends it to rowsBox_; draw sets its y. The txt_Uid and txt_url fields
// also serve as storage, since tapped reads the player id and the replay url back from them.
platform::Sprite* FightRecordView::makeRow(const Json& entry) {
  auto clip = res::FightRecordClips::item();
  const std::string uid = platform::toText(member(entry, "Uid"));
  put(clip.get(), "txt_Uid", uid);
  put(clip.get(), "txt_url", platform::toText(member(entry, "Url")));
  put(clip.get(), "txt_nick", platform::toText(member(entry, "NickName")));
  put(clip.get(), "txt_level", "Level." + platform::toText(member(entry, "Level")));
  put(clip.get(), "txt_fighttimes", platform::toText(member(entry, "Total")));
  put(clip.get(), "txt_winning", winRate(entry));
  put(clip.get(), "txt_time", video::videoDate(platform::toInt(member(entry, "Time"))));
  const TypeRow type = typeRow(platform::toInt32(member(entry, "Type")));
  // Of the two label fields, the one not chosen is hidden and emptied. The comparison goes through
  // std::string because == on two char pointers would compare addresses.
  for (const char* name : {"txt_zy", "txt_pw"}) {
    if (auto* f = field(clip.get(), name)) {
      f->setVisible(std::string(name) == type.field);
      f->setText(std::string(name) == type.field ? _(type.label) : "");
    }
  }
  head(clip.get(), entry);
  const bool won = platform::toInt32(member(entry, "IsWin")) == 1;
  auto mark = won ? res::FightRecordClips::won() : res::FightRecordClips::lost();
  mark->setPosition(won ? 20 : 10, 70);
  clip->addChild(std::move(mark));
  if (auto* bg = dynamic_cast<platform::MovieClip*>(clip->getChildByName("mc_bg"))) bg->gotoAndStop(1);
  // A row whose player id is not a number can be replayed but neither
  // befriended nor fought.
  if (!numericUid(uid)) put(clip.get(), "txt_Uid", "");
  platform::Sprite* row = rowsBox_->addChild(std::move(clip));
  // The replay type is kept from the record's own Type, not read back from
  // the label text.
  rowTypes_[row] = type.type;
  return row;
}

void FightRecordView::select(platform::Sprite* row) {
  if (auto* old = selectItem_.get())
    if (auto* bg = dynamic_cast<platform::MovieClip*>(old->getChildByName("mc_bg"))) bg->gotoAndStop(1);
  selectItem_ = row;
  if (auto* bg = dynamic_cast<platform::MovieClip*>(row->getChildByName("mc_bg"))) bg->gotoAndStop(2);
}

// A tip: a box without buttons that a tap closes.
void FightRecordView::tip(const std::string& key) { dialog::DialogController::getInstance().showInfo(_(key)); }

void FightRecordView::tapped(platform::DisplayObject* target) {
  if (disposed_) return;
  std::string button;
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    // The picker takes its own taps: a tap on its bar chooses.
    if (o == picker_) return;
    // The replay button lies inside the row and is met before it, so its name is remembered until
    // the climb reaches the row.
    if (name == "btn_video") button = name;
    if (o->parent() == rowsBox_) {
      auto* row = static_cast<platform::Sprite*>(o);
      select(row);
      if (button == "btn_video") {
        const std::string url = field(row, "txt_url") ? field(row, "txt_url")->text() : "";
        auto type = rowTypes_.find(row);
        video::VideoModel::getInstance().playRecord(url, replayType(type == rowTypes_.end() ? 0 : type->second));
      }
      return;
    }
    if (o->parent() != ui_) continue;
    if (name == "btn_addfriend" || name == "btn_fight") {
      platform::Sprite* row = selectItem_.get();
      // Two cases stay apart below: no selected row brings up a tip, while a selected row with an
      // empty id does nothing.
      const std::string uid = row && field(row, "txt_Uid") ? field(row, "txt_Uid")->text() : "";
      if (name == "btn_addfriend") {
        if (!row) return tip("Record_Friend");
        if (!uid.empty()) callMethod("addfriend", uid);
      } else {
        if (!row) return tip("Record_to");
        // The flag is inverted: auto fight on sends 0, off sends 1.
        const int isManual = settings::SettingsInfo::getInstance().isAutoFightOpen ? 0 : 1;
        if (!uid.empty()) callMethod("fight", uid, isManual);
      }
      return;
    }
    if (name == "btn_class") return openPicker();
    if (name == "btn_return") {
      selectItem_.reset();
      callMethod("back");
      return;
    }
  }
}

void FightRecordView::openPicker() {
  if (picker_) return;
  util::MenuSlide::raiseOn(*this, picker_, pickerSpare_, [this](const std::string&, int value) { sift(value); });
  picker_->setName("mc_typePicker");
  picker_->setPosition((960 - util::MenuSlide::kViewWidth) / 2, 95);
  std::vector<Json> options;
  for (const auto& [value, key] : kTypeLabels) options.push_back(Json{{"label", _(key)}, {"value", value}});
  picker_->fill("type", std::move(options), 0);
}

// Each filter starts again from oldList_, so going from type 1 to type 2 loses nothing.
void FightRecordView::sift(int value) {
  util::MenuSlide::lowerFrom(*this, picker_, pickerSpare_);
  siftClass_ = value;
  if (value == 0) {
    fightRecordList_ = oldList_;
  } else {
    fightRecordList_ = Json::array();
    // draw takes element 0 as the own summary, so it is kept whatever its Type: a list of own, 1,
    // 2, 1 filtered by 1 becomes own, 1, 1, and with no match the own row still shows.
    if (!oldList_.empty()) fightRecordList_.push_back(oldList_[0]);
    for (size_t i = 1; i < oldList_.size(); ++i)
      if (platform::toInt32(member(oldList_[i], "Type")) == value) fightRecordList_.push_back(oldList_[i]);
  }
  draw();
}

double FightRecordView::rowsTop() const { return rowsBox_ ? rowsBox_->y() : 0; }

void FightRecordView::update() {
  if (picker_ && picker_->stage()) picker_->update();
}

void FightRecordView::dispose() {
  if (disposed_) return;
  // Set first, so later calls to setDate and tapped return early and a second dispose does
  // nothing.
  disposed_ = true;
  if (scroll_) scroll_->free();
  removeAllEventListeners();
}

}  // namespace card::fightrecord
