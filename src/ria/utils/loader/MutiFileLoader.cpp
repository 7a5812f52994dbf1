#include "ria/utils/loader/MutiFileLoader.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/UrlLoader.h"

namespace ria {

using platform::ErrorEvent;
using platform::Event;
using platform::ProgressEvent;

MutiFileLoader::MutiFileLoader() = default;

MutiFileLoader::~MutiFileLoader() = default;

void MutiFileLoader::addFile(const std::string& fileId, const std::string& url,
                             std::optional<platform::HttpParams> vars, int32_t rate, bool isDisplayObject,
                             const std::string& domain, bool checkPolicyFile, const std::string& dataFormat) {
  if (next_ > 0) {
    // A queue that has begun loading is not added to: a new one starts.
    // Dropping the old entries drops their loaders, so none of their ends
    // can reach the new queue.
    files_.clear();
    next_ = 0;
    inFlight_ = 0;
    highest_ = 0;
    announcedEnd_ = false;
    ++generation_;
  }
  auto entry = std::make_unique<MutiFileParam>();
  entry->fileId = fileId;
  entry->url = url;
  entry->vars = std::move(vars);
  entry->rate = rate;
  entry->isDisplayObject = isDisplayObject;
  entry->domain = domain;
  entry->checkPolicyFile = checkPolicyFile;
  entry->dataFormat = dataFormat;
  files_.push_back(std::move(entry));
}

void MutiFileLoader::load() {
  thread = std::min({thread, static_cast<int32_t>(std::min<size_t>(files_.size(), MAX_THREAD)), MAX_THREAD});
  // A queue with files always runs at least one load: with none running,
  // its end would never come.
  if (!files_.empty()) thread = std::max(thread, 1);
  for (int32_t i = 0; i < thread; ++i) startNext();
}

platform::UrlLoader* MutiFileLoader::getFileLoader(const std::string& fileId) const {
  MutiFileParam* entry = getFile(fileId);
  return entry ? entry->urlLoader.get() : nullptr;
}

MutiFileParam* MutiFileLoader::getFile(const std::string& fileId) const {
  for (const auto& entry : files_) {
    if (entry->fileId == fileId) return entry.get();
  }
  return nullptr;
}

void MutiFileLoader::startNext() {
  if (next_ >= files_.size()) {
    if (inFlight_ == 0 && !announcedEnd_) {
      announcedEnd_ = true;
      dispatchEvent(Event::COMPLETE);
    }
    return;
  }
  MutiFileParam* entry = files_[next_].get();
  ++next_;
  entry->index = static_cast<int32_t>(next_);
  platform::HttpRequest request =
      entry->vars ? platform::HttpRequest::get(entry->url, *entry->vars) : platform::HttpRequest::get(entry->url);
  ++inFlight_;

  // Each listener knows its entry and the queue it was started for; an end
  // is matched to its entry by its loader.
  entry->urlLoader = std::make_unique<platform::UrlLoader>();
  platform::UrlLoader& loader = *entry->urlLoader;
  uint64_t generation = generation_;
  loader.addEventListener(Event::COMPLETE, [this, entry, generation](Event&) { loaded(entry, generation); });
  loader.addEventListener(ErrorEvent::IO_ERROR, [this, entry, generation](Event& e) {
    auto* error = e.as<ErrorEvent>();
    failed(entry, generation, ErrorEvent::IO_ERROR, error ? error->text : std::string());
  });
  // A refused address ends its slot for either kind of entry; a picture
  // entry left waiting would hold the queue's end back for ever.
  loader.addEventListener(ErrorEvent::SECURITY_ERROR, [this, entry, generation](Event& e) {
    auto* error = e.as<ErrorEvent>();
    failed(entry, generation, ErrorEvent::SECURITY_ERROR, error ? error->text : std::string());
  });
  loader.addEventListener(ProgressEvent::PROGRESS, [this, entry, generation](Event& e) {
    auto* p = e.as<ProgressEvent>();
    if (p && generation == generation_) progressed(entry, p->bytesLoaded, p->bytesTotal);
  });
  loader.load(std::move(request));
}

void MutiFileLoader::loaded(MutiFileParam* entry, uint64_t generation) {
  if (generation != generation_) return;
  if (entry->isDisplayObject) {
    entry->picture = platform::BitmapData::decode(entry->urlLoader->data());
    if (!entry->picture) {
      // Bytes that are no picture fail as the runtime's picture loader
      // failed on them.
      return failed(entry, generation, ErrorEvent::IO_ERROR, "the answer is not a picture");
    }
  }
  entry->isComplete = true;
  platform::WeakRef<MutiFileLoader> self(this);
  FileEvent event(entry);
  dispatchEvent(event);
  if (!self) return;
  slotFreed(generation);
}

void MutiFileLoader::failed(MutiFileParam* entry, uint64_t generation, const std::string& type,
                            const std::string& text) {
  if (generation != generation_) return;
  platform::WeakRef<MutiFileLoader> self(this);
  ErrorEvent event(type, text.empty() ? "load failed: " + entry->fileId : text);
  if (type == ErrorEvent::SECURITY_ERROR) {
    --inFlight_;
    dispatchEvent(event);
    if (self && generation == generation_) startNext();
    return;
  }
  dispatchEvent(event);
  if (!self) return;
  slotFreed(generation);
}

void MutiFileLoader::slotFreed(uint64_t generation) {
  if (generation != generation_) return;
  --inFlight_;
  startNext();
}

void MutiFileLoader::progressed(MutiFileParam* entry, uint64_t loaded, uint64_t total) {
  int64_t all = 0;
  int64_t before = 0;
  for (size_t i = 0; i < files_.size(); ++i) {
    all += files_[i]->rate;
    if (static_cast<int32_t>(i) + 1 < entry->index) before += files_[i]->rate;
  }
  double fraction = 0;
  // Without any weight (or with weights that cancel out) there is no share
  // to speak of; the division would give nonsense.
  if (all > 0) {
    double share = total > 0 ? std::min(1.0, static_cast<double>(loaded) / static_cast<double>(total)) : 0.0;
    fraction = static_cast<double>(before) / all + share * (static_cast<double>(entry->rate) / all);
    fraction = std::clamp(fraction, 0.0, 1.0);
  }
  // A file's report counts every file before it as done, so files that end
  // out of order would move the bar back; the highest figure is kept.
  highest_ = std::max(highest_, fraction);
  ProgressEvent event(ProgressEvent::PROGRESS, static_cast<uint64_t>(std::floor(highest_ * PROGRESS_TOTAL)),
                      PROGRESS_TOTAL);
  dispatchEvent(event);
}

}  // namespace ria
