#pragma once
#include <cstddef>
#include <string>

namespace platform {

// The client's files at rest (the local store, the file cache, the web
// view's folder, the credential key) are the user's alone: files 0600,
// folders 0700, whatever the umask the client was started with.
class PrivateFiles {
 public:
  static constexpr unsigned kFileMode = 0600;
  static constexpr unsigned kFolderMode = 0700;

  // From now on whatever the process and its children make (the web
  // view's own files, the store's journal) is for the user alone.
  static void restrictNewFiles();
  // Makes the folder and its missing parents, each new one 0700; a folder
  // already there is left as it is. False, with why, when it cannot.
  static bool makeFolders(const std::string& path, std::string* why = nullptr);
  // Narrows a file or a whole folder tree made earlier under a wider
  // umask: folders to 0700, files to 0600. Links are not followed and
  // nothing of another user is touched. The number of entries changed.
  static size_t tighten(const std::string& path);
};

}  // namespace platform
