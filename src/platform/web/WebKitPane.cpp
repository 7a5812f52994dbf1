#include "platform/web/WebKitPane.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/ports/WebAddress.h"
#include "platform/web/OriginFilter.h"
#include "platform/web/WebSurface.h"

// GTK and Xlib come last: their macros (None, Status, TRUE...) must not
// reach the headers above.
#ifdef CARD_WEBKIT
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <gtk/gtkx.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>
#endif

namespace platform {

bool WebKitPane::navigationAllowed(const std::string& url, std::string* why) {
  // Frames that pages make empty on purpose: nothing is fetched for them.
  if (url == "about:blank" || url == "about:srcdoc") return true;
  return isWebAddress(url, why);
}

#ifndef CARD_WEBKIT

struct WebKitPane::Impl {};

WebKitPane::WebKitPane(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WebKitPane::~WebKitPane() = default;

std::unique_ptr<WebKitPane> WebKitPane::create(const WebSurface&, const std::string&, Callbacks, std::string& why) {
  why = "this build has no WebKitGTK";
  return nullptr;
}

void WebKitPane::load(const std::string&) {}
void WebKitPane::keepTo(std::vector<std::string>) {}
bool WebKitPane::canGoBack() const { return false; }
bool WebKitPane::canGoForward() const { return false; }
void WebKitPane::goBack() {}
void WebKitPane::goForward() {}
void WebKitPane::place(const Rectangle&) {}
Rectangle WebKitPane::placed() const { return {}; }
void WebKitPane::pump() {}
bool WebKitPane::started() { return false; }

#else

namespace {

// GTK can be started once per process; a failure is final.
enum class GtkState { NotTried, Running, Failed };
GtkState gtkState = GtkState::NotTried;
std::string gtkFailure;

// One context (one data folder) for every pane of the run.
WebKitWebContext* sharedContext = nullptr;
// Where the origin filters are made, in the same data folder.
WebKitUserContentFilterStore* filterStore = nullptr;

// The pane a download belongs to: at most one is open at a time.
WebKitPane::Impl* activePane = nullptr;

bool startGtk(std::string& why) {
  if (gtkState == GtkState::Running) return true;
  if (gtkState == GtkState::Failed) {
    why = gtkFailure;
    return false;
  }
  // The page is embedded by X window ids, so GTK must speak X too.
  gdk_set_allowed_backends("x11");
  // With XInput 2, GDK selects pointer events on the game window it embeds
  // into, and the X server then hands them to GTK only: the game would
  // stop seeing the pointer move. Core events are shared by every client.
  gdk_disable_multidevice();
  if (!gtk_init_check(nullptr, nullptr)) {
    gtkState = GtkState::Failed;
    gtkFailure = "GTK cannot open the X display";
    why = gtkFailure;
    return false;
  }
  gtkState = GtkState::Running;
  return true;
}

void makeFolder(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
}

void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer);

WebKitWebContext* contextFor(const std::string& dataDir) {
  if (sharedContext) return sharedContext;
  std::string data = dataDir + "/data", cache = dataDir + "/cache";
  // The page's cookies and cache are the user's own: nobody else reads them.
  makeFolder(dataDir);
  makeFolder(data);
  makeFolder(cache);
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new("base-data-directory", data.c_str(),
                                                                      "base-cache-directory", cache.c_str(), nullptr);
  webkit_website_data_manager_set_tls_errors_policy(manager, WEBKIT_TLS_ERRORS_POLICY_FAIL);
  std::string cookies = data + "/cookies.sqlite";
  webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(manager), cookies.c_str(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  sharedContext = webkit_web_context_new_with_website_data_manager(manager);
  g_object_unref(manager);
  webkit_web_context_set_cache_model(sharedContext, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
  g_signal_connect(sharedContext, "download-started", G_CALLBACK(onDownloadStarted), nullptr);
  return sharedContext;
}

WebKitUserContentFilterStore* filterStoreFor(const std::string& dataDir) {
  if (filterStore) return filterStore;
  const std::string dir = dataDir + "/filters";
  makeFolder(dataDir);
  makeFolder(dir);
  filterStore = webkit_user_content_filter_store_new(dir.c_str());
  return filterStore;
}

bool isAttachment(WebKitURIResponse* response) {
  SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
  if (!headers) return false;
  const char* disposition = soup_message_headers_get_one(headers, "Content-Disposition");
  return disposition && g_ascii_strncasecmp(disposition, "attachment", 10) == 0;
}

}  // namespace

// A filter being made for a pane; the pane lets go of it when it changes
// its origins or goes, and the filter made then is dropped.
struct FilterJob {
  WebKitPane::Impl* pane;
};

struct WebKitPane::Impl {
  Callbacks cb;
  std::string dataDir;
  Display* display = nullptr;
  GtkWidget* plug = nullptr;
  WebKitWebView* view = nullptr;
  ::Window plugWindow = 0;
  Rectangle placed;
  bool mapped = false;
  // Between the start of a load and its commit the address is only a
  // request: it is reported once the page is really there.
  bool provisional = false;
  bool failed = false;
  std::string lastReported;
  // The origins the page's top-level loads must stay on; empty: any.
  std::vector<std::string> keptTo;
  // While the page is kept, every load of another origin is blocked by a
  // content filter made from these rules; a load waits until it is in
  // place, so that no page of a kept view ever runs without it.
  std::string filterRules;
  FilterJob* filterJob = nullptr;
  std::optional<std::string> waitingLoad;

  bool outside(const std::string& uri) const { return !keptTo.empty() && !originIn(uri, keptTo); }
  // Hands an address the page may not have to the caller.
  void sendElsewhere(const std::string& uri) {
    if (cb.elsewhere && isWebAddress(uri)) cb.elsewhere(uri);
  }

  void report(const std::string& uri) {
    if (uri.empty() || uri == lastReported) return;
    lastReported = uri;
    if (cb.locationChanged) cb.locationChanged(uri);
  }
  void fail(const std::string& text) {
    if (cb.failed) cb.failed(text);
  }

  void startLoad(const std::string& url) {
    // The view names the new address at once, before the load has started.
    provisional = true;
    webkit_web_view_load_uri(view, url.c_str());
  }
  void dropFilterJob() {
    if (filterJob) filterJob->pane = nullptr;
    filterJob = nullptr;
    waitingLoad.reset();
  }
  void holdLoadsTo(const std::vector<std::string>& origins);
};

namespace {

using Impl = WebKitPane::Impl;

void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  webkit_download_cancel(download);
  Log::warn("webview", "a download was refused");
  if (activePane) activePane->fail("downloads are refused");
}

void onFilterMade(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<FilterJob> job(static_cast<FilterJob*>(data));
  GError* error = nullptr;
  WebKitUserContentFilter* filter =
      webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(source), result, &error);
  const std::string why = error && error->message ? error->message : "no reason given";
  g_clear_error(&error);
  Impl* p = job->pane;
  if (p) p->filterJob = nullptr;
  if (!p || !p->view) {
    if (filter) webkit_user_content_filter_unref(filter);
    return;
  }
  std::optional<std::string> waiting = std::move(p->waitingLoad);
  p->waitingLoad.reset();
  if (!filter) {
    // Without its filter a kept page is not shown at all.
    Log::warn("webview", "the page's origin filter could not be made: " + why);
    p->fail("the page's origin filter could not be made");
    return;
  }
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(p->view);
  webkit_user_content_manager_remove_all_filters(content);
  webkit_user_content_manager_add_filter(content, filter);
  webkit_user_content_filter_unref(filter);
  if (waiting) p->startLoad(*waiting);
}

void onPlugDestroyed(GtkWidget*, gpointer data) {
  // The game window went first and took the plug's X window with it.
  auto* p = static_cast<Impl*>(data);
  p->plug = nullptr;
  p->view = nullptr;
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
  auto* p = static_cast<Impl*>(data);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: {
      WebKitNavigationAction* action =
          webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* raw = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      std::string uri = raw ? raw : "";
      std::string why;
      bool allowed = WebKitPane::navigationAllowed(uri, &why);
      if (!allowed) {
        webkit_policy_decision_ignore(decision);
        Log::warn("webview", "a page address was refused (" + pageForLog(uri) + "): " + why);
        p->fail(why);
      } else if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        // No second window: the page it asked for comes into this view,
        // unless the page is kept to its origins. Then whatever a frame of
        // the page opens is no page of ours: it goes to the browser.
        webkit_policy_decision_ignore(decision);
        if (!p->keptTo.empty()) {
          Log::info("webview", "a new window of a kept page (" + pageForLog(uri) + ") went to the system browser");
          p->sendElsewhere(uri);
        } else if (p->cb.newWindow && isWebAddress(uri)) {
          p->cb.newWindow(uri);
        }
      } else {
        webkit_policy_decision_use(decision);
      }
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
      auto* r = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      WebKitURIResponse* response = webkit_response_policy_decision_get_response(r);
      // WebKit may answer without an address; a null pointer never becomes
      // a text.
      const char* raw = webkit_uri_response_get_uri(response);
      const std::string answered = raw ? raw : "";
      if (p->outside(answered)) {
        // A kept page shows nothing of another origin, not even in a frame:
        // a frame of another site could send the page anywhere (its links
        // may target the top of the view). Such a frame stays empty; a
        // top-level page goes to the browser.
        webkit_policy_decision_ignore(decision);
        if (webkit_response_policy_decision_is_main_frame_main_resource(r)) {
          Log::info("webview",
                    "a page outside the view's origins (" + pageForLog(answered) + ") went to the system browser");
          p->sendElsewhere(answered);
        } else {
          Log::info("webview",
                    "a frame of another origin (" + pageForLog(answered) + ") on a kept page was left empty");
        }
        return TRUE;
      }
      if (!webkit_response_policy_decision_is_mime_type_supported(r) || isAttachment(response)) {
        webkit_policy_decision_ignore(decision);
        Log::warn("webview", "a download was refused");
        // Only a download of the page itself is news to the caller; a
        // frame's is quietly left out.
        if (webkit_response_policy_decision_is_main_frame_main_resource(r)) p->fail("downloads are refused");
      } else {
        webkit_policy_decision_use(decision);
      }
      return TRUE;
    }
    default:
      webkit_policy_decision_ignore(decision);
      return TRUE;
  }
}

// A navigation policy decision cannot tell the top-level page from a
// frame, so a kept page is held to its origins here, where only the
// top-level load is reported: at its start and at each redirect, before
// anything of the new page has arrived.
bool stoppedOutside(WebKitWebView* view, Impl* p) {
  if (p->keptTo.empty()) return false;
  const char* raw = webkit_web_view_get_uri(view);
  const std::string uri = raw ? raw : "";
  if (!p->outside(uri)) return false;
  webkit_web_view_stop_loading(view);
  Log::info("webview", "a page outside the view's origins (" + pageForLog(uri) + ") went to the system browser");
  p->sendElsewhere(uri);
  return true;
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* p = static_cast<Impl*>(data);
  if ((event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED) && stoppedOutside(view, p)) return;
  switch (event) {
    case WEBKIT_LOAD_STARTED:
      p->provisional = true;
      p->failed = false;
      p->lastReported.clear();
      break;
    case WEBKIT_LOAD_REDIRECTED: {
      const char* uri = webkit_web_view_get_uri(view);
      Log::debug("webview", "redirected to " + pageForLog(uri ? uri : ""));
      break;
    }
    case WEBKIT_LOAD_COMMITTED: {
      p->provisional = false;
      const char* uri = webkit_web_view_get_uri(view);
      Log::debug("webview", "showing " + pageForLog(uri ? uri : ""));
      p->report(uri ? uri : "");
      break;
    }
    case WEBKIT_LOAD_FINISHED:
      p->provisional = false;
      if (!p->failed && p->cb.finished) p->cb.finished();
      break;
  }
}

void onUriChanged(WebKitWebView* view, GParamSpec*, gpointer data) {
  auto* p = static_cast<Impl*>(data);
  if (p->provisional) return;
  const char* uri = webkit_web_view_get_uri(view);
  p->report(uri ? uri : "");
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
  auto* p = static_cast<Impl*>(data);
  p->failed = true;
  p->provisional = false;
  // A load replaced by another, or stopped because its answer was refused,
  // is no failure of the page (a refusal was reported when it was made).
  bool quiet = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
               g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
  if (!quiet) {
    std::string text = error && error->message ? error->message : "the page failed to load";
    Log::warn("webview", "load failed: " + pageForLog(uri ? uri : "") + ": " + text);
    p->fail(text);
  }
  return TRUE;
}

void onWebProcessGone(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
  // WebKit ends the page's process on some refused redirects (to a file
  // address, say) without a load failure: the caller hears of it here.
  auto* p = static_cast<Impl*>(data);
  p->provisional = false;
  p->lastReported.clear();
  Log::warn("webview", "the page's web process ended (" + std::to_string(static_cast<int>(reason)) + ")");
  p->fail("the page stopped");
}

GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) {
  // New windows were turned into loads in place by the policy; nothing
  // else may open one.
  return nullptr;
}

void onClose(WebKitWebView*, gpointer data) {
  auto* p = static_cast<Impl*>(data);
  if (p->cb.closed) p->cb.closed();
}

gboolean onFileChooser(WebKitWebView*, WebKitFileChooserRequest* request, gpointer) {
  webkit_file_chooser_request_cancel(request);
  return TRUE;
}

gboolean onPermission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  webkit_permission_request_deny(request);
  return TRUE;
}

gboolean onContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer) {
  // Its items save, download, inspect and open new windows.
  return TRUE;
}

}  // namespace

void WebKitPane::Impl::holdLoadsTo(const std::vector<std::string>& origins) {
  const std::string rules = origins.empty() ? std::string() : OriginFilter::rules(origins);
  if (rules == filterRules) return;  // in force already, or being made
  filterRules = rules;
  dropFilterJob();
  if (!view) return;
  if (rules.empty()) {
    webkit_user_content_manager_remove_all_filters(webkit_web_view_get_user_content_manager(view));
    return;
  }
  // The page shown now keeps the filter it had until the next one is in.
  filterJob = new FilterJob{this};
  GBytes* source = g_bytes_new(rules.data(), rules.size());
  webkit_user_content_filter_store_save(filterStoreFor(dataDir), "kept-origins", source, nullptr, onFilterMade,
                                        filterJob);
  g_bytes_unref(source);
}

WebKitPane::WebKitPane(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

WebKitPane::~WebKitPane() {
  if (activePane == impl_.get()) activePane = nullptr;
  impl_->dropFilterJob();
  if (impl_->plug) {
    g_signal_handlers_disconnect_by_data(impl_->plug, impl_.get());
    if (impl_->view) {
      g_signal_handlers_disconnect_by_data(impl_->view, impl_.get());
      webkit_web_view_stop_loading(impl_->view);
    }
    gtk_widget_destroy(impl_->plug);
  }
  pump();
}

std::unique_ptr<WebKitPane> WebKitPane::create(const WebSurface& surface, const std::string& dataDir,
                                               Callbacks callbacks, std::string& why) {
  if (!surface.x11Window) {
    why = "the game window is not an X window";
    return nullptr;
  }
  if (!startGtk(why)) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->cb = std::move(callbacks);
  impl->dataDir = dataDir;
  impl->display = gdk_x11_display_get_xdisplay(gdk_display_get_default());

  WebKitWebContext* context = contextFor(dataDir);
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_javascript_can_access_clipboard(settings, FALSE);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, FALSE);
  // The view's own content manager: its filters are this page's alone.
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                            "user-content-manager", content, nullptr));
  g_object_unref(settings);
  g_object_unref(content);

  impl->plug = gtk_plug_new(static_cast< ::Window>(surface.x11Window));
  impl->view = WEBKIT_WEB_VIEW(view);
  gtk_container_add(GTK_CONTAINER(impl->plug), view);
  Impl* p = impl.get();
  g_signal_connect(impl->plug, "destroy", G_CALLBACK(onPlugDestroyed), p);
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), p);
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), p);
  g_signal_connect(view, "notify::uri", G_CALLBACK(onUriChanged), p);
  g_signal_connect(view, "load-failed", G_CALLBACK(onLoadFailed), p);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(onWebProcessGone), p);
  g_signal_connect(view, "create", G_CALLBACK(onCreate), p);
  g_signal_connect(view, "close", G_CALLBACK(onClose), p);
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(onFileChooser), p);
  g_signal_connect(view, "permission-request", G_CALLBACK(onPermission), p);
  g_signal_connect(view, "context-menu", G_CALLBACK(onContextMenu), p);
  gtk_widget_realize(impl->plug);
  impl->plugWindow = gdk_x11_window_get_xid(gtk_widget_get_window(impl->plug));
  gtk_widget_show(view);
  gtk_widget_grab_focus(view);
  activePane = p;
  return std::unique_ptr<WebKitPane>(new WebKitPane(std::move(impl)));
}

void WebKitPane::load(const std::string& url) {
  if (!impl_->view) return;
  std::string why;
  if (!navigationAllowed(url, &why)) {
    impl_->fail(why);
    return;
  }
  if (impl_->outside(url)) {
    Log::info("webview", "a page outside the view's origins (" + pageForLog(url) + ") went to the system browser");
    impl_->sendElsewhere(url);
    return;
  }
  if (impl_->filterJob) {
    impl_->waitingLoad = url;
    return;
  }
  Log::debug("webview", "opening " + pageForLog(url));
  impl_->startLoad(url);
}

void WebKitPane::keepTo(std::vector<std::string> origins) {
  impl_->keptTo = std::move(origins);
  impl_->holdLoadsTo(impl_->keptTo);
}
bool WebKitPane::canGoBack() const { return impl_->view && webkit_web_view_can_go_back(impl_->view); }
bool WebKitPane::canGoForward() const { return impl_->view && webkit_web_view_can_go_forward(impl_->view); }

// A page in the history was allowed when it loaded; the navigation checks
// it again all the same.
void WebKitPane::goBack() {
  if (!canGoBack()) return;
  impl_->provisional = true;
  webkit_web_view_go_back(impl_->view);
}

void WebKitPane::goForward() {
  if (!canGoForward()) return;
  impl_->provisional = true;
  webkit_web_view_go_forward(impl_->view);
}

void WebKitPane::place(const Rectangle& px) {
  if (!impl_->plug) return;
  Rectangle r{std::round(px.x), std::round(px.y), std::max(1.0, std::round(px.width)),
              std::max(1.0, std::round(px.height))};
  if (impl_->mapped && r == impl_->placed) return;
  impl_->placed = r;
  int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  gtk_window_resize(GTK_WINDOW(impl_->plug), w, h);
  XMoveResizeWindow(impl_->display, impl_->plugWindow, static_cast<int>(r.x), static_cast<int>(r.y),
                    static_cast<unsigned>(w), static_cast<unsigned>(h));
  if (!impl_->mapped) {
    gtk_widget_show(impl_->plug);
    XMapRaised(impl_->display, impl_->plugWindow);
    impl_->mapped = true;
  }
  XFlush(impl_->display);
}

Rectangle WebKitPane::placed() const { return impl_->placed; }

void WebKitPane::pump() {
  if (gtkState != GtkState::Running) return;
  // Bounded, so that a page that keeps GTK busy cannot hold up the frame.
  for (int i = 0; i < 256 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

bool WebKitPane::started() { return gtkState == GtkState::Running; }

#endif

}  // namespace platform
