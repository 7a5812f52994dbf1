/*
 * Builds GET and POST requests and turns their parameters into the text that travels in a URL or
 * form body. formEscape does the byte work, formEncode joins the pairs, and both fullUrl and
 * bodyBytes go through formEncode.
 */
#include "platform/net/HttpRequest.h"

#include <cctype>

namespace platform {

HttpRequest HttpRequest::get(std::string url, HttpParams query) {
  HttpRequest r;
  r.url = std::move(url);
  r.query = std::move(query);
  return r;
}

HttpRequest HttpRequest::postForm(std::string url, HttpParams form) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  r.form = std::move(form);
  return r;
}

HttpRequest HttpRequest::postBody(std::string url, std::string body, std::string contentType) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  r.body = std::move(body);
  r.contentType = std::move(contentType);
  return r;
}

std::string HttpRequest::formEscape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The unsigned type keeps isalnum defined for bytes above 127 and both hex indexes within 0 to
  // 15. The UTF-8 bytes C3 A9 become "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string HttpRequest::formEncode(const HttpParams& params) {
  std::string out;
  for (const auto& [name, value] : params) {
    // Even an empty name and value leave "=" in out, so emptiness marks just the first pair.
    if (!out.empty()) out += '&';
    out += formEscape(name);
    out += '=';
    out += formEscape(value);
  }
  return out;
}

std::string HttpRequest::schemeOf(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

std::string HttpRequest::fullUrl() const {
  if (query.empty()) return url;
  std::string base = url;
  std::string fragment;
  if (auto hash = base.find('#'); hash != std::string::npos) {
    fragment = base.substr(hash);
    base.resize(hash);
  }
  if (base.find('?') == std::string::npos) {
    base += '?';
  } else if (base.back() != '?' && base.back() != '&') {
    base += '&';
  }
  return base + formEncode(query) + fragment;
}

std::string HttpRequest::bodyBytes() const { return form ? formEncode(*form) : body; }

std::string HttpRequest::bodyContentType() const {
  return form ? std::string("application/x-www-form-urlencoded") : contentType;
}

}  // namespace platform
