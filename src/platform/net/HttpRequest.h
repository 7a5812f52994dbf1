#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpParam = std::pair<std::string, std::string>;
using HttpParams = std::vector<HttpParam>;

enum class HttpMethod { Get, Post };

// One HTTP request as the client builds it. Query parameters and form fields
// keep the order they were given in, because some servers sign the list in
// that order.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  // Appended to the URL, form-escaped, after any query the URL already has.
  HttpParams query;
  // A form body (application/x-www-form-urlencoded). When set it wins over
  // body/contentType.
  std::optional<HttpParams> form;
  // A raw body, sent as it is for POST.
  std::string body;
  std::string contentType = "application/octet-stream";
  // Extra headers, sent in this order after the client's own.
  HttpParams headers;
  // No bytes moving for this long ends the transfer with a time-out; 0 means
  // no idle limit. Unset: the client's defaults.
  std::optional<int> idleTimeoutMs;
  std::optional<int> connectTimeoutMs;
  std::optional<bool> noCache;
  // Called from the client's poll while bytes arrive: loaded, total (0 when
  // the server did not say).
  std::function<void(uint64_t, uint64_t)> onProgress;

  static HttpRequest get(std::string url, HttpParams query = {});
  static HttpRequest postForm(std::string url, HttpParams form);
  static HttpRequest postBody(std::string url, std::string body, std::string contentType);

  // The URL with the query parameters appended (before any fragment).
  std::string fullUrl() const;
  // The bytes POST sends: the encoded form when there is one, else body.
  std::string bodyBytes() const;
  std::string bodyContentType() const;

  // application/x-www-form-urlencoded: letters, digits and "*-._" stay,
  // a space becomes '+', everything else %XX (upper-case hex) of its bytes.
  static std::string formEscape(const std::string& text);
  static std::string formEncode(const HttpParams& params);
  // The URL's scheme in lower case ("http"), empty when it has none.
  static std::string schemeOf(const std::string& url);
};

}  // namespace platform
