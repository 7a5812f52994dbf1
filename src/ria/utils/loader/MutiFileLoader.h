#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpRequest.h"
#include "ria/utils/loader/FileEvent.h"
#include "ria/utils/loader/MutiFileParam.h"

namespace platform {
class UrlLoader;
}

namespace ria {

// Loads a list of files from addresses with a bounded number of loads at
// once (thread, never more than 50), and reports one combined progress in
// which each file counts by its own weight.
//
// Announcements, to listeners of the queue:
//   "FileEvent" (FileEvent) as each file loads;
//   "ioError" and "securityError" (ErrorEvent) as a file fails;
//   "progress" (ProgressEvent, out of 10,000), never going back;
//   "complete" once, when every entry was taken and no load is in flight.
// A failed file does not stop the queue. The queue may be destroyed, or a
// new one begun, from inside any of its listeners.
class MutiFileLoader : public platform::EventDispatcher {
 public:
  static constexpr int32_t MAX_THREAD = 50;
  static constexpr uint64_t PROGRESS_TOTAL = 10000;

  MutiFileLoader();
  ~MutiFileLoader() override;

  // How many loads may run at once; load() lowers it to the number of
  // entries and to 50 (and it stays lowered for a later queue), but not
  // below 1 while there are entries.
  int32_t thread = 1;

  // Appends an entry. Once loading has taken an entry, adding begins a new
  // queue with this one (the old queue's loads are dropped).
  void addFile(const std::string& fileId, const std::string& url, std::optional<platform::HttpParams> vars,
               int32_t rate, bool isDisplayObject, const std::string& domain = {}, bool checkPolicyFile = false,
               const std::string& dataFormat = "text");
  // Starts thread loads. With no entries nothing starts and the end is
  // never announced.
  void load();

  // The loader of the first entry with that id, or null.
  platform::UrlLoader* getFileLoader(const std::string& fileId) const;
  MutiFileParam* getFile(const std::string& fileId) const;
  const std::vector<std::unique_ptr<MutiFileParam>>& getAllFileLoader() const { return files_; }

  int32_t loadsInFlight() const { return inFlight_; }
  // The largest combined progress reported, from 0 to 1.
  double highestProgress() const { return highest_; }

 private:
  void startNext();
  void loaded(MutiFileParam* entry, uint64_t generation);
  void failed(MutiFileParam* entry, uint64_t generation, const std::string& type, const std::string& text);
  void progressed(MutiFileParam* entry, uint64_t loaded, uint64_t total);
  // Ends one load and starts the next, unless a listener has released the
  // queue or begun a new one meanwhile.
  void slotFreed(uint64_t generation);

  std::vector<std::unique_ptr<MutiFileParam>> files_;
  size_t next_ = 0;
  int32_t inFlight_ = 0;
  double highest_ = 0;
  // Bumped when a new queue begins: ends of the old queue's loads are dropped.
  uint64_t generation_ = 0;
  bool announcedEnd_ = false;
};

}  // namespace ria
