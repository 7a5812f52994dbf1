#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Bytes.h"
#include "platform/codec/ErrorOr.h"

namespace platform {

// Files under one storage folder (the root): downloaded pictures, cached
// static data, saved records.
//
// A name is a relative path with '/' between its parts. It must stay inside
// the root, so a name is refused, with the reason, when it is empty or
// absolute, or holds a backslash, a NUL, an empty part ("a//b", "a/") or a
// "." or ".." part. Links already inside the root are followed as they are;
// the client never makes any.
//
// write() is atomic: the bytes go to a temporary file in the same folder,
// are synced, and the temporary file is renamed over the target, so a reader
// (or a crash) sees the old file or the new one, never half of one.
class FileStore {
 public:
  struct Entry {
    std::string name;  // the entry's own name, without its folder
    bool folder = false;
    uint64_t size = 0;  // 0 for folders
  };

  explicit FileStore(std::string root);

  const std::string& root() const { return root_; }

  ErrorOr<Bytes> read(std::string_view name) const;
  ErrorOr<std::string> readText(std::string_view name) const;
  // Creates missing folders on the way.
  ErrorOr<void> write(std::string_view name, const Bytes& data);
  ErrorOr<void> write(std::string_view name, std::string_view text);
  // False for a name that is refused.
  bool exists(std::string_view name) const;
  // Removes a file, or a folder with everything in it. True when something
  // was removed, false when there was nothing by that name.
  ErrorOr<bool> remove(std::string_view name);
  // The entries of a folder, sorted by name; an empty name lists the root.
  ErrorOr<std::vector<Entry>> list(std::string_view folder = {}) const;
  ErrorOr<uint64_t> size(std::string_view name) const;

  // Why a name is refused, or an empty text when it is fine.
  static std::string checkName(std::string_view name);

 private:
  // The full path of a checked name, or the reason it is refused.
  ErrorOr<std::string> resolve(std::string_view name) const;
  ErrorOr<void> writeRaw(std::string_view name, const uint8_t* data, size_t size);

  std::string root_;
};

}  // namespace platform
