#include "card/view/user/UserAgreementView.h"

#include "card/res/user/AgreementJapanMc.h"
#include "platform/display/Stage.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/ports/Ports.h"
#include "platform/ports/WebView.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::user {

namespace {
// True when obj is the named child or lies inside it.
bool within(const platform::DisplayObject* obj, const char* name) {
  for (; obj; obj = obj->parent())
    if (obj->name() == name) return true;
  return false;
}
}  // namespace

UserAgreementView::UserAgreementView() {
  setName("UserAgreementView");
  addNew<AgreementJapanMc>();
}

UserAgreementView::~UserAgreementView() { disposeWebView(); }

void UserAgreementView::init() {
  setVisible(false);
  disposeWebView();
  // The frame is read where it is now: the logo screen has put the view in
  // its place before it calls init.
  if (auto* frame = findByName("mv_layer")) {
    const platform::DisplayObject* space = stage();
    platform::Rectangle r = frame->getBounds(space ? space : this);
    pageRect_ = {r.x + 5, r.y + 5, r.width - 10, r.height - 10};
  }
  // The page's address changes change nothing, and both buttons keep
  // working whatever the page does; a failed load is said, not left blank.
  platform::WebView& page = platform::Ports::webView();
  webView_ = &page;
  page.addEventListener(
      platform::ErrorEvent::ERROR, [this](platform::Event&) { pageFailed(); }, false, 0, this);
  if (!listening_) {
    addEventListener(
        platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); }, false, 0, this);
    listening_ = true;
  }
}

void UserAgreementView::showAgreeMent(const std::string& address) {
  if (platform::WebView* page = webView_.get()) page->open(address, pageRect_);
  setVisible(true);
}

void UserAgreementView::pageFailed() {
  // Only a page that opened over the frame and then failed leaves it
  // blank; one handed to the system browser (headless, or no embedded
  // view) that the browser did not take never covered it.
  platform::WebView* page = webView_.get();
  if (!visible() || !page || !page->isOpen()) return;
  page->close();
  platform::Event e(UNREACHABLE, true);
  dispatchEvent(e);
}

void UserAgreementView::hide() {
  if (platform::WebView* page = webView_.get(); page && page->isOpen()) page->close();
  setVisible(false);
}

void UserAgreementView::disposeWebView() {
  if (platform::WebView* page = webView_.get()) {
    page->removeListenersOf(this);
    if (page->isOpen()) page->close();
  }
  webView_.reset();
}

void UserAgreementView::dispose() {
  hide();
  if (listening_) {
    removeListenersOf(this);
    listening_ = false;
  }
  disposeWebView();
}

void UserAgreementView::onTap(platform::Event& e) {
  e.stopPropagation();
  auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
  if (within(target, "btn_agree")) {
    ria::ShareObjManager::getInstance().setUserAgreement();
    platform::Event agree(AGREE, true);
    dispatchEvent(agree);
  } else if (within(target, "btn_disagree")) {
    hide();
  }
}

}  // namespace card::user
