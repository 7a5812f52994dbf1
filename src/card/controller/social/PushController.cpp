/*
 * Turns a share offer into a text, an optional card picture and a dialog, then hands them to the
 * network the offer was made for. send() fills the shared members for platform, text and picture
 * and puts up the ShareView; shareAction() reads them back, so it relies on a send() before it.
 * The Facebook and Weibo posts run on through events after the dialog has gone. A successful post
 * ends in posted(), which claims the reward for a map share. The views are held weakly here, since
 * their parent clips own them.
 */
#include "card/controller/social/PushController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/social/SocialController.h"
#include "card/controller/user/PassportController.h"
#include "card/factory/VoFactory.h"
#include "card/model/social/microblog/MicroBlog.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/ImageFactory.h"
#include "card/view/dialog/DataLoading.h"
#include "card/res/social/WebviewTopMc.h"
#include "card/view/social/ShareView.h"
#include "card/vo/card/CardVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SocialNetwork.h"
#include "platform/ports/WebView.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::social {

using config::LanConfig;
using platform::Json;

namespace {
constexpr const char* kLog = "share";

// The key joins platform and number: text("facebook", 3) looks up "Push_facebook3".
std::string text(const std::string& platform, int type) { return LanConfig::get("Push_" + platform + std::to_string(type)); }

// Holds the Weibo client between its events, as shareAction() returns long before the answers
// come. It is empty while no Weibo post is under way.
std::shared_ptr<microblog::MicroBlog>& weiboClient() {
  static std::shared_ptr<microblog::MicroBlog> client;
  return client;
}
}  // namespace

const ria::ActionTable<PushController>& PushController::actions() {
  static const ria::ActionTable<PushController> table{RIA_OP(shareAction), RIA_OP(closeAction)};
  return table;
}

std::function<platform::DisplayObjectContainer*()>& PushController::mainClipSource() {
  static std::function<platform::DisplayObjectContainer*()> source;
  return source;
}

std::string PushController::storeLink() {
  return platform::Settings::instance().get("share_store_link",
                                            "https://play.google.com/store/apps/details?id=com.cardbattle.en");
}

PushController::PushController() = default;
// The social port outlives the controller and its listeners hold a bare this, so they must go
// before the object does.
PushController::~PushController() {
  platform::Ports::social().removeListenersOf(this);
  closeLoginView();
}

// The stage id is kept apart from the text because posted() needs it later to claim the reward;
// send() gets only the name.
void PushController::mapSend(int stageId, const std::string& mapName) {
  _mapstageid = stageId;
  send(PLAT_FACEBOOK, TYPE_COPY, mapName);
}

void PushController::cardSend(int cardId) { send(PLAT_FACEBOOK, TYPE_CARD, std::to_string(cardId)); }

void PushController::send(const std::string& platform, int type, const std::string& parameter) {
  // The members describe one offer at a time. Picture and text are emptied first, so that an
  // invitation made after a card share doesn't carry the card's picture along.
  _sendPlatForm = platform;
  _sendImage.clear();
  _sendMessage.clear();
  const user::UserInfoVo& me = user::UserInfo::getInstance().userInfoVo;
  const std::string& server = user::PassportController::ServierName;
  std::string message;
  if (type == TYPE_INSTALL) {
    message = LanConfig::replace(text(platform, 1), me.InviteCode, server);
  } else if (type == TYPE_CARD) {
    // The parameter is the card's id as text. An unknown card, or one with Color 3 or less, leaves
    // the message empty, and so no dialog appears.
    auto card = factory::VoFactory::getInstance().getCardVo(parameter);
    if (card && card->Color >= 4) {
      _ImageName = card->CardName;
      message = LanConfig::replace(text(platform, 2), card->Color, card->CardName, me.InviteCode, server);
      const int id = card->CardId;
      // The picture may arrive from the content server after the controller
      // is gone.
      auto encode =
          [self = platform::WeakRef<PushController>(this)](const std::shared_ptr<platform::BitmapData>& picture) {
            // Runs for the picture returned at once and again for one delivered later. A null
            // picture is skipped and leaves the bytes as they are.
            if (PushController* c = self.get(); c && picture) c->_sendImage = picture->encodeJpeg();
          };
      encode(resource::ImageFactory::getInstance().getCardBitmapData(
          id, resource::ImageFactory::MAX, 0, [encode](const resource::ImageFactory::Picture& p) { encode(p); }));
    }
  } else if (type == TYPE_COPY) {
    // For a map the parameter is the map's name and goes straight into the text.
    message = LanConfig::replace(text(platform, 3), parameter, me.InviteCode, server);
  }
  // An unknown type, a card that doesn't qualify or an empty text ends here. A dialog already on
  // screen keeps its contents, although _sendMessage has been emptied.
  if (message.empty()) return;
  _sendMessage = message;
  platform::DisplayObjectContainer* main = mainClipSource() ? mainClipSource()() : app::Application::getInstance().mainMc();
  // A dialog still on screen is refilled instead of getting a second one on top. Without a main
  // clip the offer stays in the members but nothing is shown.
  ShareView* view = view_.get();
  if (!view) {
    if (!main) return;
    auto made = std::make_unique<ShareView>();
    made->setContainer(this);
    view = main->addChild(std::move(made));
    view_ = view;
  }
  view->setData(resource::ImageFactory::getInstance().getCardBitmapData(me.portraitCardId(),
                                                                        resource::ImageFactory::PHOTO),
                me.NickName, _sendMessage, type == TYPE_COPY, type);
  if (type == TYPE_COPY && SocialController::isOpen) SocialController::getInstance().showSnsAskPopup(0);
}

// Starts the post for the platform kept by send() or setPlatForm(), then closes the dialog in
// every case. It doesn't wait for the network: success and failure are handled in the listeners.
void PushController::shareAction(int type) {
  if (_sendPlatForm == PLAT_FACEBOOK) {
    postToFacebook(type);
  } else if (_sendPlatForm == PLAT_LINE) {
    SocialController::getInstance().sendSocialShare(SocialController::SOCIAL_LINE, _sendMessage);
  } else if (_sendPlatForm == PLAT_RU_VK) {
    SocialController::getInstance().vk(_sendMessage);
  } else if (_sendPlatForm == PLAT_WEIBO) {
    dialog::DataLoading::show();
    auto client = std::make_shared<microblog::MicroBlog>();
    client->consumerKey = microblog::MicroBlog::settingKey();
    client->consumerSecret = microblog::MicroBlog::settingSecret();
    client->redirect_uri = microblog::MicroBlog::settingRedirect();
    client->setProxyURI(config::UrlConfig::HTTPROOT + "weiboproxy.php");
    // Ends a Weibo post. It is called from the client's own events, so the runtime takes a share
    // of the client to let go of later; dropping the last one here would destroy the client while
    // it is still dispatching.
    auto drop = [] {
      dialog::DataLoading::hide();
      if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(weiboClient());
      weiboClient().reset();
    };
    // The client is the process's and may answer after the controller is gone.
    platform::WeakRef<PushController> self(this);
    // The sign-in's answer starts the actual post, and the result of that post ends the chain.
    client->addEventListener(microblog::MicroBlogEvent::LOGIN_RESULT, [self](platform::Event&) {
      PushController* c = self.get();
      if (c && weiboClient()) weiboClient()->updateStatus(c->_sendMessage, c->_sendImage, c->_ImageName + ".png");
    });
    client->addEventListener(microblog::MicroBlogEvent::UPDATE_STATUS_RESULT, [self, drop, type](platform::Event&) {
      // Comes before the check for the controller, so that the loading display and the client go
      // away even when no controller is left to show the tip.
      drop();
      PushController* c = self.get();
      if (!c) return;
      dialog::DialogController::getInstance().showTip(LanConfig::get("Push_success"));
      c->posted(type);
    });
    // The three failures end alike: no tip and no reward.
    for (const char* e : {microblog::MicroBlogErrorEvent::LOGIN_ERROR, microblog::MicroBlogErrorEvent::UPDATE_STATUS_ERROR,
                          microblog::MicroBlogErrorEvent::NET_WORK_ERROR})
      client->addEventListener(e, [drop](platform::Event&) { drop(); });
    // Must be set before the sign-in starts, because the LOGIN_RESULT listener finds the client
    // through weiboClient().
    weiboClient() = client;
    client->webviewLogin();
  }
  // Twitter posts nothing in this edition.
  closeAction();
}

// Posts in up to three steps: sign-in if needed, the photo if there is one, then the feed. Each
// step is started by the answer to the one before it.
void PushController::postToFacebook(int type) {
  platform::SocialNetwork& fb = platform::Ports::social();
  // Listeners left by an earlier post would answer this one's events too and send its feed a
  // second time.
  fb.removeListenersOf(this);
  dialog::DataLoading::show();
  // What this post sends, as it stands now: a later offer refills the
  // controller while this one runs on.
  struct Post {
    std::string message, link, name, picture, pictureName;
    // Tells the photo's answer from the feed's, as both arrive as the same GRAPH_RESULT event. It
    // starts true only when there are picture bytes.
    bool photoPending = false;
  };
  // Shared by the lambdas below, so a change of photoPending in one listener is seen by the
  // others. A picture that arrives after this point isn't part of the post.
  auto post = std::make_shared<Post>(Post{_sendMessage, storeLink(), LanConfig::get("Push_GameName"), _sendImage,
                                          _ImageName, !_sendImage.empty()});
  auto feed = [post](const std::string& user) {
    platform::Ports::social().graphPost(user + "/feed",
                                        {{"message", post->message}, {"link", post->link}, {"name", post->name}});
  };
  // With a picture only the photo is sent here; its result or its error sends the feed. Without
  // one the feed goes out directly.
  auto photoThenFeed = [post, feed](const std::string& user) {
    if (!post->photoPending) return feed(user);
    platform::Ports::social().graphPost(user + "/photos", {{"source", post->picture},
                                                           {"message", post->pictureName},
                                                           {"fileName", post->pictureName + ".jpg"},
                                                           {"contentType", pictureType(post->picture)}});
  };
  auto finished = [this] {
    platform::Ports::social().removeListenersOf(this);
    closeLoginView();
  };
  fb.addEventListener(
      platform::SocialNetwork::LOGIN,
      [this, photoThenFeed](platform::Event& e) {
        closeLoginView();
        dialog::DataLoading::hide();
        const platform::Json& d = e.data();
        std::string user = platform::toText(platform::member(d, "userId"));
        // The event may come without a user id; the port's own id then stands in, since the id is
        // the first part of the path posted to.
        if (user.empty()) user = platform::Ports::social().userId();
        photoThenFeed(user);
      },
      false, 0, this);
  // With a picture this runs twice: the first answer clears photoPending and sends the feed, the
  // second ends the share. Without a picture the first answer already ends it.
  fb.addEventListener(
      platform::SocialNetwork::GRAPH_RESULT,
      [this, post, feed, finished, type](platform::Event&) {
        // The photo's answer, whatever it says, leads on to the feed.
        if (post->photoPending) {
          post->photoPending = false;
          return feed(platform::Ports::social().userId());
        }
        finished();
        dialog::DialogController::getInstance().showTip(LanConfig::get("Push_success"));
        posted(type);
      },
      false, 0, this);
  fb.addEventListener(
      platform::ErrorEvent::ERROR,
      [post, feed, finished](platform::Event& e) {
        auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
        const bool graph = platform::toText(platform::member(e.data(), "action")) == "graph";
        // A photo that fails doesn't stop the share: the feed still goes out without it. The
        // "action" field keeps a failed sign-in from being taken for a failed photo.
        if (graph && post->photoPending) {
          post->photoPending = false;
          return feed(platform::Ports::social().userId());
        }
        // A refused sign-in or a failed feed ends the share without a word.
        finished();
        dialog::DataLoading::hide();
        if (err) platform::Log::info(kLog, "no post: " + err->text);
      },
      false, 0, this);
  // A player already signed in skips the web view. A session without a user id counts as not
  // signed in, because the path can't be built from it.
  if (fb.loggedIn() && !fb.userId().empty()) {
    dialog::DataLoading::hide();
    return photoThenFeed(fb.userId());
  }
  // Comes before the sign-in page opens: it first closes an earlier bar together with its web
  // view, which would otherwise close the new page.
  openLoginView();
  fb.loginInView({"publish_actions"}, kLoginViewPort);
}

// Looks at the first eight bytes only. Shorter input, empty input included, and anything without
// the PNG signature is named image/jpeg.
std::string PushController::pictureType(const std::string& bytes) {
  // The picture is JPEG as the post says; a picture still in another form
  // is named as what it is.
  if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return "image/png";
  return "image/jpeg";
}

void PushController::openLoginView() {
  closeLoginView();
  platform::DisplayObjectContainer* main = mainClipSource() ? mainClipSource()() : app::Application::getInstance().mainMc();
  // The bar goes on the stage when the main clip is on one, which puts it above the main clip's
  // contents; otherwise it goes on the main clip itself.
  platform::DisplayObjectContainer* top = main && main->stage() ? static_cast<platform::DisplayObjectContainer*>(main->stage()) : main;
  if (!top) return;
  auto bar = res::WebviewTopMc::make();
  bar->getChildByName("btn_close")->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event&) {
        // Closing the sign-in ends the share there.
        platform::Ports::social().removeListenersOf(this);
        closeLoginView();
        dialog::DataLoading::hide();
      },
      false, 0, this);
  loginBar_ = top->addChild(std::move(bar));
}

// The web view is closed only if a bar of this controller was up, so a page opened by another user
// of the shared port stays. Calling it with no bar does nothing.
void PushController::closeLoginView() {
  if (platform::Sprite* bar = loginBar_.get()) {
    loginBar_.reset();
    if (bar->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = bar->parent()->removeChild(bar);
      // The bar's own button may be what led here.
      if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
    platform::WebView& web = platform::Ports::webView();
    if (web.isOpen()) web.close();
  }
}

// Reached from the success listeners only. When the claim is answered the profile is fetched
// again, which brings the reward into the game's own figures.
void PushController::posted(int type) {
  if (type != TYPE_COPY) return;
  // The map's reward is claimed once the post has gone out.
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + config::UrlConfig::MAP_SHARE_AWARD,
      [](const Json&) { user::UserInfo::getInstance().getUserInfo(); }, Json{{"MapStageId", _mapstageid}});
}

// Disposes of the view before taking it out, and leaves its destruction to the runtime because a
// tap on the dialog itself can lead here. Without a dialog it only clears the reference.
void PushController::closeAction() {
  if (ShareView* view = view_.get()) {
    view->dispose();
    if (view->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = view->parent()->removeChild(view);
      if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
  }
  view_.reset();
}

void PushController::frontOfShareView() {
  ShareView* view = view_.get();
  // Adding a child again to its own parent moves it above its siblings.
  if (view && view->parent()) view->parent()->addChild(static_cast<platform::DisplayObject*>(view));
}

}  // namespace card::social
