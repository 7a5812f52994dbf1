/*
 * Opens a web page by one of two routes and turns what it reports into CustomWebViewEvents. One
 * process-wide flag picks the route at loadUrl() and again at dispose(); the constructor can only
 * turn it on. The native route goes through the shared AndroidANE, while the built-in one borrows
 * the web-view port and adds listeners and a return bar that belong to this object. The built-in
 * page is closed through closeBuiltIn(), which does its work once per opened page.
 */
#include "card/util/CustomWebView.h"

#include "card/res/WebReturnBar.h"
#include "card/util/AndroidANE.h"
#include "card/util/CustomWebViewEvent.h"
#include "card/util/DesktopNativeBridges.h"
#include "card/util/FlashAndroidNativeExtension.h"
#include "platform/app/Runtime.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/ports/LocationChangeEvent.h"
#include "platform/ports/Ports.h"

namespace card::util {

namespace {
bool builtIn = false;
}

bool CustomWebView::usesBuiltInView() { return builtIn; }

void CustomWebView::resetForTests() { builtIn = false; }

platform::Rectangle CustomWebView::viewPortFor(int type, const std::optional<platform::Rectangle>& rect) {
  // Type 2 starts at 58, below the top edge where addBar() puts the top bar, and ends at 58 + 582
  // = 640.
  if (type == 2) return {0, 58, 960, 582};
  if (type == 3) return {0, 0, 860, 640};
  return rect ? *rect : platform::Rectangle{0, 0, 863, 640};
}

CustomWebView::CustomWebView(platform::DisplayObjectContainer& stage, std::optional<platform::Rectangle> rect, int type)
    : stage_(&stage), viewPort_(viewPortFor(type, rect)), type_(type) {
  FlashAndroidNativeExtension device;
  std::vector<std::string> infos = device.getMobileInfos();
  if (!infos.empty() && infos.front() == "MX4") builtIn = true;
  if (DesktopNativeBridges::active()) builtIn = true;
}

// The page and its bars go with the object, quietly.
CustomWebView::~CustomWebView() { closeBuiltIn(false); }

void CustomWebView::loadUrl(const std::string& address, bool showReturnBar, const std::string& tag) {
  if (builtIn) {
    loadBuiltIn(address, showReturnBar, tag);
  } else {
    loadNative(address);
  }
}

void CustomWebView::loadNative(const std::string& address) {
  AndroidANE& ane = AndroidANE::getInstance();
  // Makes a fresh wrapper and drops the pending callback, so an earlier view stops getting reports
  // once another one loads.
  ane.openService();
  // The callback stays in the shared AndroidANE and can outlive this view, hence the weak
  // reference.
  platform::WeakRef<CustomWebView> self(this);
  ane.loadUrl(address, [self](const std::string& reached) {
    if (CustomWebView* v = self.get()) v->announce(CustomWebViewEvent::URL_FINISH_LOADED, reached);
  });
}

void CustomWebView::loadBuiltIn(const std::string& address, bool showReturnBar, const std::string& tag) {
  // A page still open is replaced quietly: the callers close theirs first.
  closeBuiltIn(false);
  platform::WebView& view = platform::Ports::webView();
  view_ = &view;
  open_ = true;
  // The listeners are in place before the page opens, so a report made during the open is heard.
  view.on<platform::LocationChangeEvent>(
      platform::LocationChangeEvent::LOCATION_CHANGE,
      [this](platform::LocationChangeEvent& e) { announce(CustomWebViewEvent::URL_FINISH_LOADED, e.location); }, this);
  view.addEventListener(
      platform::ErrorEvent::ERROR, [this](platform::Event&) { announce(CustomWebViewEvent::URL_ERROE); }, false, 0,
      this);
  // The page closed on its own (the user closed the browser pane).
  view.addEventListener(
      platform::Event::CLOSE, [this](platform::Event&) { closeBuiltIn(true); }, false, 0, this);
  if (keptTo_.empty()) {
    view.open(address, viewPort_);
  } else {
    view.openKeptTo(address, viewPort_, keptTo_);
  }

  if (!showReturnBar) return;
  // The tag wins over the type. A type 3 page without it gets no bar even when one is asked for.
  if (tag == TAG_TIPSORA) {
    addBar(card::res::WebReturnBar::SIDE_TIPSORA, true);
  } else if (type_ == 1) {
    addBar(card::res::WebReturnBar::SIDE, true);
  } else if (type_ == 2) {
    addBar(card::res::WebReturnBar::TOP, false);
  }
}

void CustomWebView::addBar(const std::string& name, bool atRightOfPage) {
  platform::DisplayObjectContainer* stage = stage_.get();
  if (!stage) return;
  platform::DisplayObject* bar = stage->addChild(card::res::WebReturnBar::make(name));
  if (atRightOfPage) {
    bar->setX(viewPort_.width);
    bar->setY(viewPort_.y);
    returnBar_ = bar;
  } else {
    // Right-aligned: a page 960 wide and a bar 100 wide give x = 860.
    bar->setX(viewPort_.width - bar->width());
    bar->setY(0);
    topReturnBar_ = bar;
  }
  bar->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { closeBuiltIn(true); }, false, 0, this);
}

void CustomWebView::closeBuiltIn(bool tell) {
  if (!open_) return;
  // Cleared before the teardown, so a close that comes back in through a listener returns at the
  // check above.
  open_ = false;
  if (platform::WebView* v = view_.get()) {
    v->removeListenersOf(this);
    v->close();
  }
  view_.reset();
  for (auto* ref : {&returnBar_, &topReturnBar_}) {
    if (platform::DisplayObject* bar = ref->get()) {
      bar->removeListenersOf(this);
      if (auto* parent = bar->parent()) {
        // The bar may be the target of the tap being handled.
        std::shared_ptr<platform::DisplayObject> gone(parent->removeChild(bar));
        if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(gone));
      }
    }
    ref->reset();
  }
  // Told last: a listener finds isOpen() false and the bars gone, and a dispose() from there
  // announces nothing a second time.
  if (tell) announce(CustomWebViewEvent::WEB_VIEW_CLOSE);
}

void CustomWebView::dispose() {
  if (builtIn) {
    closeBuiltIn(true);
  } else {
    // This drops the shared wrapper and callback, whichever view set them.
    AndroidANE::getInstance().dispose();
  }
}

void CustomWebView::announce(const char* type, const std::string& url) {
  CustomWebViewEvent e(type, url);
  dispatchEvent(e);
}

}  // namespace card::util
