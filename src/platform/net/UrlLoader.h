#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpClient.h"

namespace platform {

// The runtime's URL loader on top of HttpClient. load() starts a request;
// its end arrives in a later network phase as, in this order:
//   httpStatus (HttpStatusEvent) when an answer came, then
//   complete (Event::COMPLETE) for a status below 400, or
//   ioError (ErrorEvent::IO_ERROR) for anything else;
//   securityError (ErrorEvent::SECURITY_ERROR) instead, for a URL whose
//   scheme is not http or https.
// progress (ProgressEvent::PROGRESS) events come while bytes arrive. A loader
// may be destroyed or reloaded from inside any of its listeners.
class UrlLoader : public EventDispatcher {
 public:
  // client: the HttpClient to use; null means HttpClient::shared().
  explicit UrlLoader(HttpClient* client = nullptr);
  ~UrlLoader() override;

  // Starts loading; a load still running is dropped without events.
  void load(HttpRequest request);
  // Drops the running load; no events follow.
  void close();
  bool loading() const { return requestId_ != 0; }

  // The last answer's body, as text or as bytes (also the body of an error
  // answer, which servers sometimes fill).
  const std::string& data() const { return response_.body; }
  std::vector<uint8_t> bytes() const { return response_.bytes(); }
  const HttpResponse& response() const { return response_; }
  int status() const { return response_.status; }
  uint64_t bytesLoaded() const { return bytesLoaded_; }
  uint64_t bytesTotal() const { return bytesTotal_; }

 private:
  void finished(HttpResponse& response, uint64_t generation);

  WeakRef<HttpClient> client_;
  bool useShared_;
  HttpClient::Id requestId_ = 0;
  // Bumped by every load() and close(): an answer for an older load is dropped.
  uint64_t generation_ = 0;
  HttpResponse response_;
  uint64_t bytesLoaded_ = 0;
  uint64_t bytesTotal_ = 0;
};

}  // namespace platform
