#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpRequest.h"

namespace platform {
class BitmapData;
class UrlLoader;
}  // namespace platform

namespace ria {

// One file of a MutiFileLoader queue.
class MutiFileParam {
 public:
  MutiFileParam();
  ~MutiFileParam();
  MutiFileParam(const MutiFileParam&) = delete;
  MutiFileParam& operator=(const MutiFileParam&) = delete;

  // The caller's name for the file.
  std::string fileId;
  std::string url;
  // Sent with the request when given (in its query, as the runtime's
  // requests sent variables by default).
  std::optional<platform::HttpParams> vars;
  // The file's weight in the combined progress.
  int32_t rate = 0;
  // True: the answer is a picture; false: data.
  bool isDisplayObject = false;
  // Where a loaded clip's code would go; this client loads no code, so it
  // is only carried, as is checkPolicyFile.
  std::string domain;
  bool checkPolicyFile = false;
  // How a data load reads its answer ("text", "binary", "variables"); the
  // loader keeps the answer as it came, so this is carried for the caller.
  std::string dataFormat = "text";
  // Position in the queue counted from 1, set when the load starts.
  int32_t index = 0;
  // The loader of the file, for both kinds; it holds the answer.
  std::unique_ptr<platform::UrlLoader> urlLoader;
  // A display entry's picture, once loaded.
  std::shared_ptr<platform::BitmapData> picture;
  bool isComplete = false;
};

}  // namespace ria
