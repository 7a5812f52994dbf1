#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
class Sprite;
}

namespace card::social {

class ShareView;

// Offers the player a post to a social network: an invitation with the
// player's code, a new card of four or more stars with its picture, or a
// map cleared for the first time, whose share earns a reward once the post
// went out. Only Facebook posts in this edition, the card's picture first
// and then the feed; the other platforms show the dialog and post nothing.
class PushController : public ria::Controller<PushController> {
 public:
  static constexpr const char* PLAT_WEIBO = "weibo";
  static constexpr const char* PLAT_FACEBOOK = "facebook";
  static constexpr const char* PLAT_TWITTER = "twitter";
  static constexpr const char* PLAT_LINE = "line";
  static constexpr const char* PLAT_RU_VK = "vk";
  static constexpr int TYPE_INSTALL = 1;
  static constexpr int TYPE_CARD = 2;
  static constexpr int TYPE_COPY = 3;

  static const ria::ActionTable<PushController>& actions();
  static std::function<platform::DisplayObjectContainer*()>& mainClipSource();
  // The store page every feed post links to (a setting).
  static std::string storeLink();

  PushController();
  ~PushController() override;

  std::string _sendPlatForm = PLAT_FACEBOOK;
  std::string _sendMessage;
  // The card's picture as JPEG bytes, or empty.
  std::string _sendImage;
  std::string _ImageName;
  int _mapstageid = 0;

  void friendSend() { send(PLAT_FACEBOOK, TYPE_INSTALL); }
  void friendSendByFacebook() { send(PLAT_FACEBOOK, TYPE_INSTALL); }
  void friendSendByTwitter() { send(PLAT_TWITTER, TYPE_INSTALL); }
  void friendSendByLine() { send(PLAT_LINE, TYPE_INSTALL); }
  void mapSend(int stageId, const std::string& mapName);
  void cardSend(int cardId);
  void send(const std::string& platform, int type, const std::string& parameter = "");
  void shareAction(int type);
  void closeAction();
  void setPlatForm(const std::string& platform) { _sendPlatForm = platform; }
  void frontOfShareView();

  ShareView* shareView() const { return view_.get(); }
  // The bar over the Facebook sign-in while it shows.
  platform::Sprite* loginBar() const { return loginBar_.get(); }
  // Where the Facebook sign-in's pages show, under the bar.
  static constexpr platform::Rectangle kLoginViewPort{0, 100, 960, 540};
  // The content type a post gives the picture's bytes.
  static std::string pictureType(const std::string& bytes);

 private:
  void postToFacebook(int type);
  void openLoginView();
  void closeLoginView();
  void posted(int type);
  platform::WeakRef<ShareView> view_;
  platform::WeakRef<platform::Sprite> loginBar_;
};

}  // namespace card::social
