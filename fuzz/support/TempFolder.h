#pragma once
// One temporary folder per fuzz process, made on first use under $TMPDIR
// (else /dev/shm, where a store's synced writes cost nothing, else /tmp) and removed with everything in it when the process ends: the
// local-file targets write what they read there, never into the user's own
// configuration or storage.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzsupport {

class TempFolder {
 public:
  static const std::string& path() {
    static TempFolder folder;
    return folder.path_;
  }

  // Writes bytes to a file under the folder, replacing it; its path.
  static std::string write(const std::string& name, const std::string& bytes) {
    const std::string file = path() + "/" + name;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
  }

 private:
  TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::error_code ec;
    const std::string base = tmp && *tmp ? tmp : std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/card-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

  std::string path_;
};

}  // namespace fuzzsupport
