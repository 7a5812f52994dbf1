/*
 * Implements the ticket screens: the list, one ticket's conversation and the form for writing a
 * new one. Each screen catches clicks with one listener on itself, finds the named button by
 * walking up from the target, and reports the action by name through callMethod. Scrolled content
 * sits in VerticalAchSlide windows that are stepped on ENTER_FRAME and build their items through
 * callbacks. Those callbacks read the screens' members, so the members must be filled before
 * setItems is called.
 */
#include "card/view/appreal/AppealViews.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/appeal/AppealMc.h"
#include "card/res/menu/PlainControls.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/appreal/AppealInputView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::appeal {

namespace {
constexpr double kBodyWidth = 780;
constexpr double kBodyHeight = 370;

// Gives null for a null parent, a missing name or a child that is not a text field; callers that
// use the result directly rely on the clip having that field.
platform::TextField* field(platform::DisplayObjectContainer* parent, const char* name) {
  return parent ? dynamic_cast<platform::TextField*>(parent->findByName(name)) : nullptr;
}

// The name a tap started from, walking up to the screen.
bool tappedOn(platform::Event& e, const platform::DisplayObject* screen, const char* name) {
  // The target may be a part of the button, so its ancestors are compared too, stopping short of
  // the screen itself.
  for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != screen; o = o->parent())
    if (o->name() == name) return true;
  return false;
}

// The screens' lists move once per rendered frame while they are shown.
void stepEveryFrame(ria::ViewComponent& screen, util::VerticalAchSlide* list) {
  // The handler keeps a bare list pointer, so the list must live as long as the screen's listener.
  // The screen is named as listener owner, which lets removeListenersOf take the handler off.
  screen.addEventListener(
      platform::Event::ENTER_FRAME, [list](platform::Event&) { list->update(); }, false, 0, &screen);
}
}  // namespace

// ---- UploadImageInfo ----

UploadImageInfo::UploadImageInfo(std::string path) : imagePath(std::move(path)) {
  setName("UploadImageInfo");
  ui_ = addNew<ImageInfoMc>();
  const size_t slash = imagePath.rfind('/');
  // The text after the last slash is the name shown: "a/b/c.png" gives "c.png", and a path without
  // a slash is shown whole.
  const std::string fileName = slash == std::string::npos ? imagePath : imagePath.substr(slash + 1);
  platform::TextField* name = field(ui_, "txt_imageName");
  name->setText(fileName);
  util::FontUtil::setEmbeddedFons(name, fileName, config::LanConfig::FONT_MB);
  update(false);
}

// The two marks exclude each other, and hiding btn_plus is what keeps an uploaded picture from
// being removed by a tap.
void UploadImageInfo::update(bool uploaded) {
  ui_->getChildByName("mc_succeed")->setVisible(uploaded);
  ui_->getChildByName("btn_plus")->setVisible(!uploaded);
}

// ---- MailListView ----

MailListView::MailListView() {
  setName("MailListView");
  res::drawScreenBackground(graphics());
  ui_ = addNew<MailUIMc>();
  for (const char* hidden : {"btn_voiceServer", "mc_newVoiceMsg"})
    if (auto* o = ui_->getChildByName(hidden)) o->setVisible(false);
  auto list = std::make_unique<util::VerticalAchSlide>(805, 520);
  list->setName("mailList");
  list->setPosition(78, 96);
  list_ = addChild(std::move(list));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* slide = dynamic_cast<util::SlideEvent*>(&e);
        if (!slide) return;
        // Only a tap on a row opens a ticket.
        for (auto* o = slide->clickTarget; o && o != list_; o = o->parent()) {
          // currentItems holds just the rows built at the moment, so a row's place in it is offset
          // by startIndex: with startIndex 12, the fourth row held is ticket 15. Ancestors that
          // are not rows are passed over until one matches.
          auto held = std::find(list_->currentItems.begin(), list_->currentItems.end(), o);
          if (held == list_->currentItems.end()) continue;
          const size_t index = static_cast<size_t>(list_->startIndex + (held - list_->currentItems.begin()));
          // The bound check covers a row position that has no ticket behind it.
          if (index < tickets_.size()) callMethod("selectedMail", tickets_[index]);
          return;
        }
      },
      false, 0, this);
  stepEveryFrame(*this, list_);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        if (tappedOn(e, this, "btn_appeal")) return callMethod("callWrite");
        if (tappedOn(e, this, "btn_returnBtn")) {
          callMethod("listReturn");
          return callMethod("setNull");
        }
        if (tappedOn(e, this, "btn_delAll")) {
          // The dialog is answered later, when this screen may be gone; the weak reference then
          // turns the answer into nothing. Any button other than OK leaves the tickets alone.
          platform::WeakRef<MailListView> self(this);
          dialog::DialogController::getInstance().showInfo(
              config::LanConfig::get("deleteAllTicketReq"), std::vector<std::string>{"OK", "CANCEL"},
              [self](const std::string& button) {
                if (button == "OK" && self) self->callMethod("delAllTicket");
              });
        }
      },
      false, 0, this);
}

void MailListView::setList(const platform::Json& tickets) {
  // The old rows are dropped before tickets_ is emptied, because the row builder looks its ticket
  // up there by index.
  list_->dispose();
  tickets_.clear();
  // An answer that is not an array gives an empty list, and entries that are not objects are
  // skipped, so row indices count the kept tickets and not the raw answer.
  if (tickets.is_array())
    for (const auto& t : tickets)
      if (t.is_object()) tickets_.push_back(t);
  std::vector<util::SlideDatum> data;
  // Each datum is the ticket's index as an int, the exact type that the builder's any_cast asks
  // for.
  for (size_t i = 0; i < tickets_.size(); ++i) data.push_back(static_cast<int>(i));
  list_->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        const platform::Json& t = tickets_[static_cast<size_t>(std::any_cast<int>(d))];
        auto row = std::make_unique<MailItemMc>();
        // The row itself becomes the target of a tap, not the texts and icons in it.
        row->setMouseChildren(false);
        util::ExtraTools::setTextField(field(row.get(), "txt_mailDate"), platform::toText(platform::member(t, "AddDate")),
                                       config::LanConfig::FONT_NUM);
        field(row.get(), "txt_mailName")->setText(platform::toText(platform::member(t, "Title")));
        // Status 0 means unread; the new icon and mc_pushBtn take turns on it.
        const bool unread = platform::toInt(platform::member(t, "Status")) == 0;
        row->getChildByName("mc_newIcon")->setVisible(unread);
        row->getChildByName("mc_pushBtn")->setVisible(!unread);
        return row;
      },
      nullptr, 15, 3);
}

void MailListView::dispose() {
  // The list is shut down first, while tickets_ still holds what its row builder reads; then the
  // screen's own listeners go, the frame step among them.
  list_->setNull();
  removeListenersOf(this);
  tickets_.clear();
}

// ---- MailContainerView ----

MailContainerView::MailContainerView() {
  setName("MailContainerView");
  res::drawScreenBackground(graphics());
  ui_ = addNew<MailContainerMc>();
  auto window = std::make_unique<util::VerticalAchSlide>(kBodyWidth, kBodyHeight);
  window->setName("contentWindow");
  window->setPosition(90, 110);
  window_ = addChild(std::move(window));
  stepEveryFrame(*this, window_);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        // The id is read at the moment of the tap, so it is that of the ticket last passed to
        // mailContent.
        if (tappedOn(e, this, "btn_delete")) return callMethod("deleteMail", ticketPostId);
        if (tappedOn(e, this, "btn_returnBtn")) return callMethod("closeContent");
      },
      false, 0, this);
}

void MailContainerView::mailContent(const platform::Json& ticket) {
  field(ui_, "txt_mailTitle")->setText(platform::toText(platform::member(ticket, "Title")));
  ticketPostId = platform::toInt(platform::member(ticket, "TicketPostId"));
  window_->dispose();
  // content_ points into the panel owned by the window, so it is reset along with the window's old
  // content and set again when the builder runs.
  content_ = nullptr;
  const std::string markup = platform::toText(platform::member(ticket, "Content"));
  // The window has a single item, whose datum is a mere placeholder. The builder captures its own
  // copy of the markup, so it can run again after the ticket passed in is gone.
  window_->setItems(
      {util::SlideDatum(0)},
      [this, markup](const util::SlideDatum&) -> std::unique_ptr<platform::DisplayObject> {
        auto panel = std::make_unique<AppealInputView>();
        panel->showContent(markup);
        content_ = panel->field();
        // When the window hands the panel back, the callback below lets it be destroyed and clears
        // content_, so content() does not return a dead field.
        return panel;
      },
      [this](std::unique_ptr<platform::DisplayObject>) { content_ = nullptr; }, 2, 0);
}

void MailContainerView::dispose() {
  window_->setNull();
  removeListenersOf(this);
}

// ---- AppealMainView ----

AppealMainView::AppealMainView() {
  setName("AppealMainView");
  res::drawScreenBackground(graphics());
  ui_ = addNew<AppealMailMc>();
  util::ExtraTools::setTextField(field(ui_, "txt_titleTips"), config::LanConfig::get("appeal_title_tips"),
                                 config::LanConfig::FONT_MB);
  util::ExtraTools::setTextField(field(ui_, "txt_contengTips"), config::LanConfig::get("appeal_contentTips"),
                                 config::LanConfig::FONT_MB);
  if (auto* gallery = ui_->getChildByName("btn_openGallery")) gallery->setVisible(true);

  // The body is the text panel's field, in a touch-scrolled window of the
  // same size.
  AppealInputView panel;
  // The helper panel dies at the end of this constructor. The field outlives it because takeField
  // moves ownership out and removes the panel's listener first.
  std::unique_ptr<platform::TextField> field = panel.takeField();
  body_ = field.get();
  body_->setWidth(kBodyWidth);
  body_->setHeight(kBodyHeight);
  // This must be filled before setItems, as the window's builder moves the field out of it. The
  // bare body_ pointer stays valid wherever the field is, in the window or here.
  bodyHeld_ = std::move(field);
  auto window = std::make_unique<util::VerticalAchSlide>(kBodyWidth, kBodyHeight);
  window->setName("bodyWindow");
  window->setPosition(90, 200);
  window_ = addChild(std::move(window));
  // The window's one item is the field itself: handed back, it waits here
  // for the window to ask again.
  window_->setItems(
      {util::SlideDatum(0)},
      [this](const util::SlideDatum&) -> std::unique_ptr<platform::DisplayObject> { return std::move(bodyHeld_); },
      [this](std::unique_ptr<platform::DisplayObject> item) {
        // Taking the field back keeps its text and its listener; letting it go here would destroy
        // the field that body_ still points to.
        if (item.get() == body_) bodyHeld_ = std::move(item);
      },
      2, 0);
  stepEveryFrame(*this, window_);
  body_->addEventListener(platform::Event::CHANGE, [this](platform::Event&) { bodyChanged(); }, false, 0, this);

  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        // Every picture entry has a button of the same name, so the one tapped is found by
        // comparing the button's parent with each entry's clip. The return right after removeImage
        // matters: it changes imageSaved, which the loop is walking.
        for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent()) {
          if (o->name() == "btn_plus")
            for (UploadImageInfo* entry : imageSaved)
              if (o->parent() == entry->ui()) return removeImage(entry);
        }
        if (tappedOn(e, this, "btn_openGallery")) return callMethod("openGallery");
        if (tappedOn(e, this, "btn_send")) {
          // Title and text are copied before the call, so handlers that clear the form do not
          // alter what is sent.
          const std::string t = title()->text();
          const std::string b = body_->text();
          return hasGallery() ? callMethod("sendByImage", t, b) : callMethod("send", t, b);
        }
        if (tappedOn(e, this, "btn_returnBtn")) return callMethod("mainReturn");
      },
      false, 0, this);
}

platform::TextField* AppealMainView::title() const { return field(ui_, "input_title"); }

bool AppealMainView::hasGallery() const { return ui_->getChildByName("btn_openGallery") != nullptr; }

void AppealMainView::bodyChanged() {
  // A fresh format with just its size set is applied to the text after each change.
  platform::TextFormat size;
  size.size = 24;
  body_->setTextFormat(size);
  // Text up to 370 high leaves the height untouched; text 600 high makes the field 605.
  if (body_->textHeight() > kBodyHeight) body_->setHeight(body_->textHeight() + AppealInputView::kTextMargin);
  // The line being typed stays in view: once the field reaches the
  // window's bottom edge, the window's bottom is the field's.
  if (body_->y() + body_->height() >= window_->maskRect.y + kBodyHeight) window_->localEnd();
}

void AppealMainView::addImage(const std::string& path) {
  for (UploadImageInfo* entry : imageSaved)
    if (entry->imagePath == path) return;
  imageSaved.push_back(addNew<UploadImageInfo>(path));
  layoutImages();
}

void AppealMainView::removeImage(UploadImageInfo* entry) {
  // An entry not in the list is ignored, so a second removal of the same one does nothing.
  auto it = std::find(imageSaved.begin(), imageSaved.end(), entry);
  if (it == imageSaved.end()) return;
  imageSaved.erase(it);
  // The entry's own remove button is still being tapped.
  std::shared_ptr<platform::DisplayObject> gone = removeChild(entry);
  // The runtime keeps the entry alive until the current event is over. With no runtime the entry
  // is destroyed when this method returns.
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(gone));
  layoutImages();
}

void AppealMainView::layoutImages() {
  const platform::DisplayObject* label = ui_->getChildByName("txt_contengTips");
  // Entries run rightwards from the label, centred on its height. A label at x 20 and 100 wide
  // puts the first at 124, and each next one an entry's width plus 5 further on. Laying out all of
  // them again closes the gap a removal leaves.
  double x = label->x() + label->width() + 4;
  for (UploadImageInfo* entry : imageSaved) {
    entry->setPosition(x, label->y() + label->height() / 2 - ImageInfoMc::kHeight / 2);
    x += ImageInfoMc::kWidth + 5;
  }
}

void AppealMainView::clearAppealInfo() {
  for (UploadImageInfo* entry : imageSaved) {
    // Children leave the display here but the vector is emptied after the loop, so the iteration
    // stays valid. Their release is put off as in removeImage, since this may run during a tap.
    std::shared_ptr<platform::DisplayObject> gone = removeChild(entry);
    if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(gone));
  }
  imageSaved.clear();
  title()->setText("");
  body_->setText("");
  // bodyChanged never brings a grown field back to the window's height, so that is done here
  // before the window is moved.
  body_->setHeight(kBodyHeight);
  window_->localEnd();
}

}  // namespace card::appeal
