/*
 * Runs one HTTP request at a time and turns its callbacks into events. Both callbacks carry a weak
 * reference to the loader and the generation number of their load, so one that arrives after a
 * close(), a reload or the loader's destruction does nothing. The answer is stored before the
 * first closing event goes out, so listeners can read it from the loader.
 */
#include "platform/net/UrlLoader.h"

#include "platform/events/ErrorEvent.h"
#include "platform/events/HttpStatusEvent.h"
#include "platform/events/ProgressEvent.h"

namespace platform {

UrlLoader::UrlLoader(HttpClient* client) : client_(client), useShared_(client == nullptr) {}

UrlLoader::~UrlLoader() { close(); }

// The generation goes up even when no request is running: that is how a close() from a listener
// stops finished() between its events.
void UrlLoader::close() {
  ++generation_;
  if (requestId_ != 0)
    if (HttpClient* c = client_.get()) c->cancel(requestId_);
  requestId_ = 0;
}

void UrlLoader::load(HttpRequest request) {
  close();
  // The shared client is fetched anew at each load. A client given to the constructor is held
  // weakly; once it is gone, load() returns with no request and no event.
  if (useShared_) client_ = &HttpClient::shared();
  HttpClient* client = client_.get();
  response_ = HttpResponse{};
  bytesLoaded_ = 0;
  bytesTotal_ = 0;
  if (!client) return;
  uint64_t generation = generation_;
  WeakRef<UrlLoader> self(this);
  request.onProgress = [self, generation](uint64_t loaded, uint64_t total) {
    UrlLoader* me = self.get();
    if (!me || me->generation_ != generation) return;
    me->bytesLoaded_ = loaded;
    me->bytesTotal_ = total;
    ProgressEvent e(ProgressEvent::PROGRESS, loaded, total);
    me->dispatchEvent(e);
  };
  requestId_ = client->send(std::move(request), [self, generation](HttpResponse& r) {
    if (UrlLoader* me = self.get()) me->finished(r, generation);
  });
}

void UrlLoader::finished(HttpResponse& response, uint64_t generation) {
  if (generation != generation_) return;
  // Cleared before any event, so loading() is already false in the listeners and a load() from one
  // of them does not cancel a request that has ended.
  requestId_ = 0;
  response_ = std::move(response);
  bytesLoaded_ = response_.body.size();
  // The total may never have been reported: a 500-byte body with a total of 0 ends as 500 of 500.
  if (bytesTotal_ < bytesLoaded_) bytesTotal_ = bytesLoaded_;
  std::weak_ptr<const void> life = lifeToken();
  // A listener may destroy the loader or start another load; either ends
  // the events of this one.
  auto stillOurs = [&] { return !life.expired() && generation_ == generation; };

  if (response_.result == HttpResult::Security) {
    ErrorEvent e(ErrorEvent::SECURITY_ERROR, "Error #2048: " + response_.errorText, 2048);
    dispatchEvent(e);
    return;
  }
  if (response_.status > 0) {
    HttpStatusEvent e(HttpStatusEvent::HTTP_STATUS, response_.status);
    dispatchEvent(e);
    if (!stillOurs()) return;
  }
  if (response_.result == HttpResult::Ok) {
    dispatchEvent(Event::COMPLETE);
  } else {
    // The query is left out: it may carry a session key, and error texts end up in logs.
    std::string url = response_.url.substr(0, response_.url.find('?'));
    ErrorEvent e(ErrorEvent::IO_ERROR, "Error #2032: Stream Error. URL: " + url + " (" + response_.errorText + ")",
                 2032);
    dispatchEvent(e);
  }
}

}  // namespace platform
