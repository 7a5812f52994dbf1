#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
class Sprite;
}  // namespace platform

namespace card::social {

class SocialActionView;
class SnsAskPopup;

// Energy gifts between Facebook friends: the Facebook sign-in and
// app-request dialogs in the web view under a bar of the client's own, the
// partner pages Facebook returns to, and the screen with the two lists the
// game server keeps (friends who asked for energy, gifts waiting).
class SocialController : public ria::Controller<SocialController> {
 public:
  using Json = platform::Json;

  // What the feature reaches of others.
  struct Hooks {
    // The main clip (default: the application's).
    std::function<platform::DisplayObjectContainer*()> mainClip;
    // Puts an open reward slideshow back on top.
    std::function<void()> awardPopUpToFront;
    // The lobby's energy purchase question.
    std::function<void()> buyEnergy;
  };
  static Hooks& hooks();

  static constexpr int SOCIAL_FACEBOOK = 0;
  static constexpr int SOCIAL_TWITTER = 1;
  static constexpr int SOCIAL_LINE = 2;
  // The bar above the web view.
  static constexpr double kBarHeight = 60;

  // The class-wide switch of the ask popup's entries; the lobby sets it off
  // on every profile change.
  static inline bool isOpen = false;

  // Settings: the Facebook application id, the root of the partner pages
  // Facebook returns to (ends in "/") and Facebook's web host (ends in "/").
  static std::string appId();
  static std::string partnerRoot();
  static std::string facebookHost();
  // The game server's host as the partner pages want it: the authority and
  // the path of HTTPROOT without its closing "/" ("" when it does not parse).
  static std::string gameHost();
  // A redirect address with $0 (the player's id) and $1 (the game server's
  // host) filled in, each percent-encoded.
  static std::string fillRedirect(const std::string& redirect);

  static const ria::ActionTable<SocialController>& actions();

  SocialController();
  ~SocialController() override;

  Json reqSavingList = Json::array();
  Json sendCapacityList = Json::array();
  Json receiveCapacityList = Json::array();

  void loginFacebook();
  void requestsFacebookDialog(const std::string& appId, const std::string& message, const std::string& redirect);
  void showUrl(const std::string& address);
  // A page of the web view finished loading at this address.
  void pageLoaded(const std::string& address);

  void reqInviteListAction();
  void reqCapacityListAction();
  void responseFriendsHelpList(const Json& answer);
  void responseCapacityController(const Json& answer);
  void showUI(int status, const Json& list, int first = 0, int second = 0);
  void allSelectAction(int status);
  void receiveCapacityAction();
  void responseReceiveCapacity(const Json& answer);
  void responseHelpAction();
  void responseSendCapacity(const Json& answer);
  void sendCapacityAction();
  void requestHelpToFriends();
  void showTips(int kind, int first = 0, int second = 0);
  void hideAction(const std::string& ignored = "");
  // The ask popup's buttons.
  void requestHelpToFriendsAction() { requestHelpToFriends(); }
  void hideSnsAskPopupAction() { hideSnsAskPopup(); }
  void buyEnergyAction();
  void showSnsAskPopup(int kind = 0);
  void hideSnsAskPopup();
  void frontOfSnsAskPopup();
  void update();
  void dispose();
  void init();
  void sendSocialShare(int, const std::string&) {}
  void vk(const std::string&) {}

  SocialActionView* socialActionView() const { return view_.get(); }
  SnsAskPopup* snsAskPopup() const { return popup_.get(); }
  platform::Sprite* facebookTopBar() const { return bar_.get(); }
  bool webViewOpen() const { return webOpen_; }

 private:
  platform::DisplayObjectContainer* mainClip() const;
  void closeWeb();
  platform::WeakRef<SocialActionView> view_;
  platform::WeakRef<SnsAskPopup> popup_;
  platform::WeakRef<platform::Sprite> bar_;
  bool webOpen_ = false;
};

}  // namespace card::social
