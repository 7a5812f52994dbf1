#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class CustomWebView;
}

namespace card::user {

class PassportView;

// The passport login: quick login with the device's identifier, the
// passport's web page and Facebook, all on one login screen; the saved
// result of an earlier login signs in again by itself at start. From the
// passport's result it points the client at the game server the account
// lives on, logs in there ("login.php?do=PassportLogin") and hands over to
// role creation for an account without a role, or to the after-login start.
class PassportController : public ria::Controller<PassportController> {
 public:
  static const ria::ActionTable<PassportController>& actions();

  // The passport's name of this game and edition.
  static constexpr const char* gameName = "DOVE-REDOZID-AV";
  // The passport locale of this edition.
  static constexpr const char* kLocale = "EN";
  // The device identifiers that stand for none.
  static constexpr const char* kNoHardwareAddress = "02:00:00:00:00:00";
  // The activation poll asks again this long after each answer, and gives
  // up with a message after kActivationLimitMs.
  static constexpr double kPollDelayMs = 3000;
  static constexpr double kActivationLimitMs = 5 * 60 * 1000;
  // The return code of a device that is bound to an account.
  static constexpr int kBoundDeviceCode = 98001;

  // Passport user name (source) of the current login; none until the first
  // game login of the run starts.
  static inline std::optional<std::string> username;
  // U_ID of the current login.
  static inline std::string userId;
  // Display name of the current game server.
  static inline std::string ServierName;
  // The playing-tips page address the game login named, for the menu.
  static inline std::string PlayingTipsUrl;
  // Bound login kinds of the account ("facebook" when Facebook is bound).
  std::string LOGIN_TYPE;
  // Device push token; none is registered in this edition.
  std::string token;
  // The login under way was started by Facebook.
  bool isFbLogin = false;

  PassportController();
  ~PassportController() override;

  // Opens the login screen (made once) and brings it to the front; with
  // autoLogin and a saved passport result the game login starts at once,
  // unless the result was saved while the client was pointed at other
  // servers than this run's: that one is set aside, and the login screen
  // waits as at a first start.
  void init(bool autoLogin);
  // What the passport result is saved with: the server settings this run
  // was started with (the game server and passport roots, one "name=value"
  // line each), empty when it was started with none. Secret: the store
  // keeps only a keyed digest of it.
  static std::string loginServers();
  // The login screen's action "show": "udid" starts the quick login (or the
  // Facebook login with the three values), anything else the web login.
  void showAction(const std::string& kind, const std::string& fbUserId = "", const std::string& loginType = "",
                  const std::string& accessToken = "");
  void uuidLogin(const std::string& fbUserId = "", const std::string& loginType = "",
                 const std::string& accessToken = "");
  // Opens (or reloads) the passport's web login page.
  void webLogin();
  // A page address the web login reached. The result after "#" counts only
  // on the passport web root's origin, with every page since the login page
  // opened on the passport's origins.
  void webLoginFinished(const std::string& address);
  // The game login with a passport result (0 saved, 1 quick or Facebook, 2 web).
  void initGame(int type, const platform::Json& serverResult);
  // Takes the login screen away and disposes it.
  void close();
  // The game server number of the saved result, 0 when none.
  int32_t getGsId();
  // The back key's checks: no in-app payment page and no return bar of the
  // web login exist in this edition.
  bool closePayment();
  bool closeWebLogin() { return false; }
  void init_gcm() {}
  void initToken() {}

  // The open login screen, or none.
  PassportView* loginView() const { return loginView_.get(); }
  util::CustomWebView* webView() const { return webView_.get(); }
  bool polling() const { return pollTimer_ != 0; }

  // Payment pages and calls of the purchase screen. None changes the
  // player's cash: the bought currency arrives later from the game server.
  using TextCallback = std::function<void(const std::string& text)>;
  // Settings: the prepaid-card partner's site and the UnionPay
  // application's payment-service address (under the "uppay" scheme).
  static constexpr const char* kJunwangRootSetting = "junwang_pay_root";
  static constexpr const char* kUppayServiceSetting = "uppay_service";
  void paypalPayment(const std::string& gameRoleId, const std::string& userName, const std::string& productId,
                     const std::string& clientIp, int32_t price);
  void alipayPayment(const std::string& gameRoleId, const std::string& userName, const std::string& productId);
  void tenpayPayment(const std::string& gameRoleId, const std::string& userName, const std::string& productId);
  void junwangPayment(const std::string& userName, const std::string& gameId, const std::string& udid,
                      const std::string& gameRoleId);
  void mo9_paySign(const std::string& udid, const std::string& userName, const std::string& gameRoleId,
                   const std::string& quantity);
  void pay_mycard(const std::string& cardNo, const std::string& cardPwd, const std::string& productId,
                  TextCallback callback);
  void yibaoPay(const std::string& gameRoleId, const std::string& userName, const std::string& productId,
                const std::string& quantity, const std::string& cardNo, const std::string& cardPwd,
                const std::string& payChannel, TextCallback callback);
  void uppaySign(const std::string& userName, const std::string& gameRoleId, const std::string& productId);
  void payment(const std::string& receipt, const std::string& price, const std::string& productId,
               TextCallback success = {}, TextCallback fail = {});
  void googleBilling(const std::string& gameRoleId, const std::string& userName, const std::string& productId,
                     const std::string& signature, const std::string& signedData, TextCallback callback);
  // Posts the text to the purchase log.
  void recordCheckRes(const std::string& text);
  // The passport payment page's address for a channel's tail.
  static std::string paymentPage(const std::string& gameRoleId, const std::string& userName,
                                 const std::string& productId, const std::string& tail);
  // The UnionPay application's address for an order number.
  static std::string uppayAddress(const std::string& orderNumber);

  // Account binding. What the menu and the lobby do with a binding's
  // outcome belongs to them; until they plug in, it is only noted.
  struct BindHooks {
    // openIdApplyResult of the main menu's view, with the whole answer.
    std::function<void(const platform::Json& answer)> idApplyResult;
    // hidePassportBind of the lobby.
    std::function<void()> hidePassportBind;
  };
  static void setBindHooks(BindHooks hooks);
  // The account-id form's binding of an account id, password and e-mail.
  void ppBind(const std::string& userName, const std::string& userPassword, const std::string& newEmail);
  // The settings screen's Facebook binding; the raw answer goes to answer.
  void thirdPartyBind(const std::string& unBind, const std::string& userPassword, const std::string& userName,
                      const std::string& loginType, const std::string& fbUserId, const std::string& accessToken,
                      TextCallback answer);
  // The e-mail binding screen and its confirmation.
  void showPassportBind();
  void bindcloseAction();
  void bindAction(const std::string& mail, const std::string& password);
  void bindokcloseAction();

  // The store-platform variant of another edition: a login view of its
  // own kind and signed requests to the platform passport.
  static constexpr const char* kPlatformSaltSetting = "platform_salt";
  platform::Json platformUserInfo;
  platform::Json currentServer;
  void initPlatform(bool autoLogin);
  void showPlatformAction() {}
  void getPlatformServer(const std::string& loginUin, const std::string& nickName, const std::string& sessionId);
  void setServer(const platform::Json& server);
  void platformSelect();
  void platformStart(const platform::Json& answer);
  void initPlatformGame(const platform::Json& server);
  // MD5 (lower-case hexadecimal) of the texts and the platform salt.
  static std::string platformSign(const std::string& first, const std::string& second);

  // A passport answer counts as success when returnCode equals 0 loosely.
  static bool succeeded(const platform::Json& answer);
  // Equal to 0 by loose comparison (0, "0", "", false); null is not.
  static bool looseZero(const platform::Json& value);
  // Posts the text to the error log as "Passport" and shows the tip
  // "passport_svrerror".
  static void failureReport(const std::string& text);

 private:
  void uuidAnswer(const std::string& text);
  void poll();
  void pollAnswer(const std::string& text);
  void stopPoll();
  void gameLoginAnswer(const platform::Json& result, const platform::Json& answer);
  void disposeWebView();
  static platform::Json deviceFields();

  void bindAnswer(const std::string& text, const std::string& mail, const std::string& password);
  void removeView(platform::WeakRef<ria::ViewComponent>& view);

  platform::WeakRef<PassportView> loginView_;
  platform::WeakRef<ria::ViewComponent> bindView_;
  platform::WeakRef<ria::ViewComponent> bindOkView_;
  std::unique_ptr<util::CustomWebView> webView_;
  // The origins the web login may show, and whether every page it showed
  // since the login page was last opened was on them.
  std::vector<std::string> webOrigins_;
  bool webPagesKept_ = true;
  uint64_t pollTimer_ = 0;
  double pollStartedMs_ = 0;
  // Each login attempt's number, so that a late answer of an earlier one
  // changes nothing.
  uint64_t attempt_ = 0;
};

}  // namespace card::user
