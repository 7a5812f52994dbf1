/*
 * Shows lists of friends with tick marks, and a popup that offers to send, ask for or buy energy.
 * The screen makes a row for an entry of a JSON array, and the row keeps a pointer to that entry
 * and writes the tick straight into it, so the caller must keep the array alive and unmoved while
 * the list is up. Buttons do no work themselves: they send named actions through the holder, or
 * through the popup itself. Portraits come from the picture cache or, failing that, from a
 * download owned by the row, with a plain picture shown meanwhile.
 */
#include "card/view/social/SnsViews.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/PageHosts.h"
#include "card/res/friends/FriendClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/social/SocialClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/UrlLoader.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/PictureCache.h"

namespace card::social {

using config::LanConfig;
using platform::Json;
using res::FriendClips;

namespace {

constexpr const char* kLog = "social";

// Made on the first call and shared by all rows from then on, so nobody may draw on it or alter
// it.
std::shared_ptr<platform::BitmapData> defaultPicture() {
  static std::shared_ptr<platform::BitmapData> picture = std::make_shared<platform::BitmapData>(70, 70, false, 0xFF5A6A80);
  return picture;
}

// The listener keeps its own copy of the callback and is registered under owner, the key by which
// listeners can be removed together.
platform::Sprite* addButton(platform::DisplayObjectContainer& parent, const char* name, const char* label, double x,
                            double y, std::function<void()> tapped, const void* owner) {
  platform::Sprite* b = parent.addChild(FriendClips::button(name, label));
  b->setPosition(x, y);
  b->addEventListener(platform::MouseEvent::CLICK, [tapped](platform::Event&) { tapped(); }, false, 0, owner);
  return b;
}

}  // namespace

// --- holder ---

SocialActionView::SocialActionView() {
  setName("SocialActionView");
  // The screen keeps a reference to this holder and sends its actions through it. As a child it is
  // owned here, so the reference stays valid for as long as the screen lives.
  snsView = addChild(std::make_unique<SnsView>(*this));
}

void SocialActionView::dispose() {
  if (snsView) snsView->dispose();
}

// --- row ---

SnsFriendInfoBar::SnsFriendInfoBar() {
  setName("SnsFriendInfoBar");
  addChild(res::SocialClips::friendInfoBar());
  auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("mc_SnsFriendInfoBar"));
  auto* head = clip->getChildByName("mc_headIcon");
  auto picture = std::make_unique<platform::Bitmap>();
  picture->setName("img_head");
  // Behind the frame, 10 smaller than it and centred on it.
  picture->setPosition(head->x() + 5, head->y() + 5);
  // Inserting at the frame's own index pushes the frame one place up, which leaves the picture
  // directly beneath it.
  picture_ = clip->addChildAt(std::move(picture), clip->getChildIndex(head));
}

// A running download has listeners that capture this row, so they must be gone before the row is.
// A dispose() made earlier leaves nothing to do here.
SnsFriendInfoBar::~SnsFriendInfoBar() { dispose(); }

// Gives the folder and file name as one string; the cache calls in this class pass the folder and
// the bare name separately.
std::string SnsFriendInfoBar::cacheName(const std::string& address) {
  return std::string(kIconFolder) + ria::PictureCache::nameFor(address);
}

// Built once, on first use, and shared by the lookup, the decoding and the store, so that all
// three agree on folder and sizes. The shown size matches the 70 by 70 that show() sets.
const ria::PictureCache::Folder& SnsFriendInfoBar::portraits() {
  static const ria::PictureCache::Folder f = [] {
    ria::PictureCache::Folder folder;
    folder.name = kIconFolder;
    folder.maxSide = ria::FileCache::MAX_PICTURE_SIDE;
    folder.shownWidth = 70;
    folder.shownHeight = 70;
    return folder;
  }();
  return f;
}

// The row keeps the pointer, not a copy, because tap() writes into the entry. Anything that is not
// a JSON object is treated like null and forgotten, so a later tap cannot write to it.
void SnsFriendInfoBar::update(Json* entry) {
  entry_ = entry;
  if (!entry_ || !entry_->is_object()) {
    entry_ = nullptr;
    setFriendName(LanConfig::get("none"));
    show(defaultPicture());
    setSelectStatus(false);
    return;
  }
  setFriendName(platform::toText(platform::member(*entry_, "nickName")));
  setHeadIcon(platform::toText(platform::member(*entry_, "Picture")));
  setSelectStatus(platform::toFlag(platform::member(*entry_, "isSelected")));
}

// Changes the look only; the entry's isSelected is written in tap().
void SnsFriendInfoBar::setSelectStatus(bool on) {
  auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("mc_SnsFriendInfoBar"));
  auto* frame = dynamic_cast<platform::DisplayObjectContainer*>(clip->getChildByName("mc_selectFrame"));
  frame->getChildByName("mc_selectedMark")->setVisible(on);
}

void SnsFriendInfoBar::setFriendName(const std::string& text) {
  // An empty name leaves the text already shown.
  if (text.empty()) return;
  auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("mc_SnsFriendInfoBar"));
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(clip->getChildByName("txt_friendName")), text,
                                 LanConfig::FONT_MB);
}

// The size is set again for each new picture, because a picture of another size would otherwise
// change how large the row shows it.
void SnsFriendInfoBar::show(std::shared_ptr<platform::BitmapData> picture) {
  picture_->setBitmapData(std::move(picture));
  picture_->setWidth(70);
  picture_->setHeight(70);
}

// Tries the cheap sources first: no address gives the default picture, a cached file is shown at
// once, and only then is a download considered.
void SnsFriendInfoBar::setHeadIcon(const std::string& address) {
  if (address.empty()) {
    show(defaultPicture());
    return;
  }
  if (auto cached = ria::PictureCache::read(portraits(), ria::PictureCache::nameFor(address))) {
    show(std::move(cached));
    return;
  }
  // Set before the address check and the download, so the row has a picture while it waits and
  // keeps it if the fetch is refused or fails.
  show(defaultPicture());
  // The address comes from an answer: only a web picture of the content
  // server or the social network is fetched.
  if (std::string why; !config::PageHosts::pictureAllowed(address, why)) {
    platform::Log::warn(kLog, "a friend's picture was not fetched: " + why);
    return;
  }
  loader_ = std::make_shared<platform::UrlLoader>();
  // The address is captured by value, since the answer arrives after this method has returned.
  loader_->addEventListener(
      platform::Event::COMPLETE, [this, address](platform::Event&) { downloaded(address); }, false, 0, this);
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR})
    loader_->addEventListener(type, [this](platform::Event&) { failed(); }, false, 0, this);
  ria::PictureCache::capDownload(
      *loader_, portraits(), [this] { failed(); }, this);
  // Started last, with the listeners and the cap already in place, so that no outcome can go
  // unheard.
  loader_->load(platform::HttpRequest::get(address));
}

// Stores the file under the same name that setHeadIcon() looks up, so the next row with this
// address needs no download. A file that cannot be decoded is not stored and the default picture
// stays.
void SnsFriendInfoBar::downloaded(const std::string& address) {
  const std::string name = ria::PictureCache::nameFor(address);
  // A reference into the loader, and address belongs to the listener that called. Both may go once
  // failed() has let the loader go, so that call has to stay last.
  const std::string& file = loader_->data();
  if (std::shared_ptr<platform::BitmapData> picture = ria::PictureCache::decode(portraits(), name, file)) {
    show(picture);
    // The file as it came, under the name it is looked up by; a failed
    // store only means another download next time.
    if (!ria::PictureCache::store(portraits(), name, file))
      platform::Log::info(kLog, "a friend's picture was not kept");
  } else {
    platform::Log::warn(kLog, "a friend's picture is no picture: " + address);
  }
  // Also the ending of a successful download: it hides the loading sign and drops the loader.
  failed();
}

// The common end of a download, whether it succeeded, failed or was closed. The loading sign is
// hidden even if no loader is left; the rest runs once, because the loader is cleared at the end.
void SnsFriendInfoBar::failed() {
  dialog::DataLoading::hide();
  if (!loader_) return;
  // The loader may be the one announcing: it goes after the frame.
  loader_->removeListenersOf(this);
  // The runtime is handed a share of the loader, which keeps it alive past the reset below.
  // Without a runtime the reset gives up the row's share at once.
  if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(loader_);
  loader_.reset();
}

// The download is closed before its listeners are taken off and the loader is let go. Calling this
// twice does no harm: the second time there is neither loader nor entry.
void SnsFriendInfoBar::dispose() {
  if (loader_) {
    loader_->close();
    failed();
  }
  entry_ = nullptr;
}

// Climbs from the tapped object through its parents until it meets the tick frame. A tap on the
// tick mark inside the frame therefore counts, while one on the name or the portrait reaches the
// top and returns false.
bool SnsFriendInfoBar::tap(platform::DisplayObject* target) {
  auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("mc_SnsFriendInfoBar"));
  const platform::DisplayObject* frame = clip->getChildByName("mc_selectFrame");
  for (platform::DisplayObject* o = target; o; o = o->parent()) {
    if (o != frame) continue;
    if (!entry_) return false;
    // The new value is the opposite of the stored one: with isSelected false, on becomes true,
    // goes into the caller's JSON and is then shown.
    const bool on = !platform::toFlag(platform::member(*entry_, "isSelected"));
    (*entry_)["isSelected"] = on;
    setSelectStatus(on);
    return true;
  }
  return false;
}

// --- the gift screen ---

SnsView::SnsView(SocialActionView& holder) : holder_(holder) {
  setName("SnsView");
  addChild(res::IllustratedClips::background());
  // The handler keeps the bare action pointer, which is fine for string literals as they live as
  // long as the program. Pass nothing shorter-lived here.
  auto tab = [this](const char* name, const char* label, double x, const char* action) {
    addButton(*this, name, label, x, 20, [this, action] { holder_.callMethod(action); }, this);
  };
  tab("mc_RequestSaving", "REQUESTS", 180, "reqInviteList");
  tab("mc_CapacityController", "GIFTS", 340, "reqCapacityList");
  auto info = FriendClips::text("txt_info", 180, 90, 600, 34, 24);
  info_ = addChild(std::move(info));
  // Sends the list now shown as well; status is read at the tap, so it follows the last show call.
  addButton(*this, "btn_allSelected", "ALL", 180, 580, [this] { holder_.callMethod("allSelect", status); }, this);
  // Lies at the same place as the answer button below; updateFriendList() keeps just one of the
  // two visible.
  addButton(*this, "btn_receiveCapacity", "TAKE", 340, 580, [this] { holder_.callMethod("receiveCapacity"); }, this);
  addButton(*this, "btn_sendCapacity", "SEND", 500, 580, [this] { holder_.callMethod("sendCapacity"); }, this);
  addButton(*this, "btn_responseHelp", "ANSWER", 340, 580, [this] { holder_.callMethod("responseHelp"); }, this);
  addButton(*this, "btn_return", "RETURN", 800, 580, [this] { holder_.callMethod("hide", std::string()); }, this);
}

// The status has to be set before updateFriendList(), which chooses the visible buttons by it. The
// same holds for showCapacityController().
void SnsView::showRequestSaving(Json& rows, int count) {
  status = STATUS_REQUEST_SAVING;
  info_->setText(LanConfig::replace(LanConfig::get("helpNums"), count));
  updateFriendList(rows);
}

void SnsView::showCapacityController(Json& rows, int current, int maximum) {
  status = STATUS_CAPACITY_CONTROL;
  info_->setText(LanConfig::replace(LanConfig::get("capacityStatus"), current, maximum));
  updateFriendList(rows);
}

// Throws the old list away and builds a new one, so ticks survive only in the JSON. The rows are
// taken as non-const because taps write to them.
void SnsView::updateFriendList(Json& rows) {
  if (list_) {
    list_->dispose();
    removeChild(list_);
    list_ = nullptr;
  }
  const double top = info_->y() + info_->height() + 5;
  // The height is what remains between the info line and the buttons. With the info line at 90 and
  // 34 high, the list starts at 129 and is 640 - 124 - 5 - 70 = 441 high, so it ends at 570, ten
  // above the buttons at 580.
  auto list = std::make_unique<util::VerticalAchSlide>(600, 640 - (info_->y() + info_->height()) - 5 - 70);
  list->setName("snsList");
  list->setPosition(180, top);
  list_ = addChild(std::move(list));
  std::vector<util::SlideDatum> data;
  // Only addresses of the entries are stored, so adding to or replacing the array while the list
  // is shown would leave them dangling. Anything but an array gives an empty list.
  if (rows.is_array())
    for (Json& entry : rows) data.emplace_back(&entry);
  // The first callback makes a row for an entry, the second takes back a row the list gives up.
  // The count passed after them is at least 1, even for an empty list.
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<SnsFriendInfoBar>();
        row->update(std::any_cast<Json*>(d));
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> item) {
        // The row is disposed at once, which stops its download, while the object itself is handed
        // to the runtime for later release. Without a runtime it is freed when this callback
        // returns.
        if (auto* row = dynamic_cast<SnsFriendInfoBar*>(item.get())) row->dispose();
        if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(item)));
      },
      std::max<int>(1, static_cast<int>(data.size())), 7);
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* slide = dynamic_cast<util::SlideEvent*>(&e);
        if (!slide) return;
        // The tapped object may lie deep inside a row, so the search climbs until it finds the row
        // and stops at the list. The row then decides whether its tick was hit.
        for (platform::DisplayObject* o = slide->clickTarget; o && o != list_; o = o->parent())
          if (auto* row = dynamic_cast<SnsFriendInfoBar*>(o)) {
            row->tap(slide->clickTarget);
            return;
          }
      },
      false, 0, this);
  const bool gifts = status == STATUS_CAPACITY_CONTROL;
  getChildByName("btn_receiveCapacity")->setVisible(gifts);
  getChildByName("btn_sendCapacity")->setVisible(gifts);
  getChildByName("btn_responseHelp")->setVisible(!gifts);
}

void SnsView::update() {
  if (list_) list_->update();
}

void SnsView::dispose() {
  if (list_) list_->dispose();
}

// --- the ask popup ---

SnsAskPopup::SnsAskPopup() {
  setName("SnsAskPopup");
  platform::Sprite* panel = addChild(FriendClips::panel("mc_SnsAskPopup", 520, 300));
  panel->setPosition(220, 170);
  auto info = FriendClips::text("txt_info", 30, 40, 460, 120, 22);
  info->setMultiline(true);
  info->setWordWrap(true);
  panel->addChild(std::move(info));
  // Shares its place with the ask button below, so showCapacity() has to run before the popup is
  // shown, to hide one of them.
  addButton(*panel, "btn_sendCapacity", "SEND", 40, 220, [this] { callMethod("sendCapacity"); }, this);
  addButton(*panel, "btn_friendRequest", "ASK", 40, 220, [this] { callMethod("requestHelpToFriends"); }, this);
  addButton(*panel, "btn_buyCapacity", "BUY", 200, 220, [this] { callMethod("buyEnergy"); }, this);
  addButton(*panel, "btn_close", "CLOSE", 360, 220, [this] { callMethod("hideSnsAskPopup"); }, this);
}

// Mode 0 leaves the send button, mode 1 the ask and buy buttons. Any other mode hides all three
// and shows the help text, with close as the one button left.
void SnsAskPopup::showCapacity(int mode) {
  auto* panel = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("mc_SnsAskPopup"));
  panel->getChildByName("btn_sendCapacity")->setVisible(mode == 0);
  panel->getChildByName("btn_friendRequest")->setVisible(mode == 1);
  panel->getChildByName("btn_buyCapacity")->setVisible(mode == 1);
  dynamic_cast<platform::TextField*>(panel->getChildByName("txt_info"))
      ->setText(LanConfig::get(mode == 0 ? "sendCapacityTips" : "helpCapacityTips"));
}

void SnsAskPopup::dispose() { removeAllEventListeners(); }

}  // namespace card::social
