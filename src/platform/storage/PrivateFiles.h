#pragma once
#include <cstddef>
#include <string>

namespace platform {

// The client's files at rest (the local store, the file cache, the web
// view's folder, the credential key) are the user's alone: files 0600,
// folders 0700, whatever the umask the client was started with. The
// client's own writers make them so; what another engine writes (the web
// view's cookies and cache, inside a folder of 0700) is narrowed at the
// next start. The umask itself is not changed: programs the client starts
// (the system browser) inherit it.
class PrivateFiles {
 public:
  static constexpr unsigned kFileMode = 0600;
  static constexpr unsigned kFolderMode = 0700;

  // Makes the folder and its missing parents, each new one 0700; a folder
  // already there is left as it is. False, with why, when it cannot.
  static bool makeFolders(const std::string& path, std::string* why = nullptr);
  // Narrows a file or a whole folder tree made earlier under a wider
  // umask: folders to 0700, files to 0600. Links are not followed and
  // nothing of another user is touched. The number of entries changed.
  static size_t tighten(const std::string& path);
};

}  // namespace platform
