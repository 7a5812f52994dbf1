#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpRequest.h"

namespace platform {
class LocalChannel;
class UrlLoader;
}

namespace card::social::microblog {

// The result of a call to the microblog service.
class MicroBlogEvent : public platform::Event {
 public:
  static constexpr const char* LOGIN_RESULT = "loginResult";
  static constexpr const char* UPDATE_STATUS_RESULT = "updateStatusResult";
  static constexpr const char* AVATAR_UPDATE_RESULT = "avatarUpdateResult";
  explicit MicroBlogEvent(std::string type) : platform::Event(std::move(type)) {}
  platform::Json result;
  double nextCursor = 0;
  double previousCursor = 0;
};

// A failed call to the microblog service.
class MicroBlogErrorEvent : public platform::Event {
 public:
  static constexpr const char* LOGIN_ERROR = "loginError";
  static constexpr const char* UPDATE_STATUS_ERROR = "updateStatusError";
  static constexpr const char* AVATAR_UPDATE_ERROR = "avatarUpdateError";
  static constexpr const char* NET_WORK_ERROR = "networkError";
  explicit MicroBlogErrorEvent(std::string type) : platform::Event(std::move(type)) {}
  std::string message;
  int code = 0;
};

// The text encoders of the service's requests.
struct StringEncoders {
  // CR LF and CR become LF; the UTF-8 bytes stay as they are.
  static std::string utf8Encode(const std::string& text);
  // Unreserved characters stay, every other byte becomes %XX.
  static std::string urlEncode(const std::string& bytes);
  static std::string urlEncodeSpecial(const std::string& text) { return urlEncode(text); }
  static std::string urlEncodeUtf8String(const std::string& text) { return urlEncode(utf8Encode(text)); }
};

// The service's date form "Tue May 31 17:46:55 +0800 2011" as milliseconds
// since 1970; none for any other text.
std::optional<double> resolveDate(const std::string& text);

// One form field of a multipart body; the file part comes last.
struct MultipartFile {
  std::string field;
  std::string fileName;
  std::string bytes;
};

// A client of the microblog service: the OAuth 2.0 login in the web view,
// the password and browser logins, status posts with or without a picture
// and portrait uploads, through the game server's proxy page, and any other
// call of the service's API. The token of the web-view login is kept sealed
// on the device.
class MicroBlog : public platform::EventDispatcher {
 public:
  struct Api {
    std::string authorize = "https://api.weibo.com/oauth2/authorize";
    std::string accessToken = "https://api.weibo.com/oauth2/access_token";
    std::string base = "https://api.weibo.com/2/";
    std::string statusUpdate = "statuses/update";
    std::string statusUpload = "statuses/upload";
    std::string statusUploadUrlText = "statuses/upload_url_text";
    std::string accountAvatarUpload = "account/avatar/upload";
  };
  static Api& api();

  // Reads the stored token, its lifetime and the login time back.
  MicroBlog();
  ~MicroBlog() override;

  std::string redirect_uri;
  // The application key; source is the same value.
  std::string consumerKey;
  std::string consumerSecret;
  std::string access_token;
  // The token's lifetime in seconds, as text.
  std::string expires_in;
  std::string refresh_token;
  // Milliseconds since 1970 of the last web-view login that gave a token.
  double loginTime = 0;

  void setProxyURI(const std::string& proxy) { proxyURI_ = proxy; }
  const std::string& proxyURI() const { return proxyURI_; }
  bool isSecureDomain() const { return proxyURI_.empty(); }

  // True while the held token is still good now (its lifetime counted
  // from the login time, both in milliseconds).
  bool tokenFresh(double nowMs) const;
  void webviewLogin();
  // A page of the login web view finished loading at the address.
  void pageLoaded(const std::string& address);
  void loginResult(const std::string& token, const std::string& expiresIn, const std::string& refreshToken = "");
  void updateStatus(const std::string& status, const std::string& picture = "", const std::string& fileName = "",
                    const std::string& url = "", std::optional<double> lat = std::nullopt,
                    std::optional<double> lon = std::nullopt, const std::string& annotations = "");

  // The state value of the login under way ("" when none).
  const std::string& loginState() const { return state_; }

  // A boundary: 27 hyphens and 13 random letters from "a" to "y".
  static std::string makeBoundary();
  // The multipart/form-data body of the fields and the file. Field names
  // and the file name are escaped so that they stay inside their quotes.
  static std::string multipartBody(const std::string& boundary,
                                   const std::vector<std::pair<std::string, std::string>>& fields,
                                   const MultipartFile& file);
  // A service answer as the call's event (dispatched).
  void answer(const std::string& text, const std::string& resultEvent, const std::string& errorEvent);

  // Settings the share controller passes.
  static std::string settingKey();
  static std::string settingSecret();
  static std::string settingRedirect();

  // Texts with accessors and no further use.
  std::string pin;
  std::string verifier;

  // One parameter of a general call; one that holds bytes goes as a file.
  struct ApiParam {
    std::string name;
    std::string value;
    bool bytes = false;
  };
  static constexpr const char* CALL_API_RESULT = "callWeiboApiResult";
  static constexpr const char* CALL_API_ERROR = "callWeiboApiError";

  // With a user name and a password, the password login at the token
  // address; without, the browser login: the service's login page in the
  // system browser reports the token back on a local channel that only
  // pages of the service's own origin may call. Ends in LOGIN_RESULT or
  // LOGIN_ERROR.
  void login(const std::string& userName = "", const std::string& password = "");
  // The browser login's channel name ("" when none listens) and its port.
  const std::string& channelName() const { return channelName_; }
  int channelPort() const;
  // The port the browser login listens on (a setting; 0 takes a free one).
  static int settingChannelPort();
  // A new portrait for the signed-in account, as a JPEG's bytes; ends in
  // AVATAR_UPDATE_RESULT or AVATAR_UPDATE_ERROR.
  void avatarUpload(const std::string& picture);
  // Any call of the service's API: the first parameter that holds bytes
  // goes as a file of its own name ("demo.jpg"); ends in the result or the
  // error event named.
  void callWeiboAPI(const std::string& path, std::vector<ApiParam> params = {}, const std::string& method = "GET",
                    const std::string& resultEvent = CALL_API_RESULT, const std::string& errorEvent = CALL_API_ERROR);

 private:
  void store();
  void closeWeb();
  void exchangeCode(const std::string& code);
  void start(std::string url, std::string body, std::string contentType, std::string resultEvent,
             std::string errorEvent);
  void error(const std::string& type, const std::string& message, int code = 0);

  // One call of the API: the parameters get the key and the held token,
  // and go by the proxy (always a POST) or straight to the service.
  void callApi(const std::string& path, std::vector<ApiParam> params, std::string method, const std::string& fileName,
               const std::string& proxyFile, const std::string& resultEvent, const std::string& errorEvent);
  // Starts the request on the path's own loader; a call on a path in
  // flight replaces it.
  void send(const std::string& path, platform::HttpRequest request, const std::string& resultEvent,
            const std::string& errorEvent);
  void passwordLogin(const std::string& userName, const std::string& password);
  void browserLogin();
  void closeChannel();

  std::string proxyURI_;
  std::string state_;
  std::string channelName_;
  std::unique_ptr<platform::LocalChannel> channel_;
  std::string _xauthUser;
  std::string _xauthPass;
  bool webOpen_ = false;
  std::map<std::string, std::shared_ptr<platform::UrlLoader>> loaders_;
};

}  // namespace card::social::microblog
