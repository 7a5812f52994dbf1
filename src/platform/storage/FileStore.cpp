/*
 * Maps checked relative names to paths under one root folder and does the file work there, handing
 * failures back as error texts. Each operation on a named file first turns the name into a path,
 * and a refused name never reaches the file system. Both forms of write end in one routine that
 * fills a temporary file, syncs it and renames it over the target; that order is what keeps a
 * half-written file from showing under the real name. No descriptor or cache outlives a call.
 */
#include "platform/storage/FileStore.h"

#include "platform/storage/FdIo.h"
#include "platform/storage/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Names come from answers and records; show them safely in error texts.
std::string shown(std::string_view name) {
  // The cut is by bytes and is made before escaping, so a long name cannot flood an error text.
  std::string out = "\"";
  for (char c : name.substr(0, 120)) {
    auto u = static_cast<unsigned char>(c);
    if (u == 0)
      out += "\\0";
    else if (u < 0x20)
      out += '?';
    else
      out += c;
  }
  if (name.size() > 120) out += "...";
  return out + "\"";
}

std::string systemError(int code) { return std::strerror(code); }

// Reads a whole file; the descriptor is closed by the caller.
ErrorOr<Bytes> readAll(int fd, const std::string& shownName) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return ErrorText{"file " + shownName + " could not be read: " + systemError(errno)};
  // Opening a folder for reading succeeds on POSIX systems, so it has to be caught here.
  if (S_ISDIR(st.st_mode)) return ErrorText{"file " + shownName + " is a folder"};
  Bytes out;
  // The size is only a hint for the reservation. The loop reads until end of file, so a file that
  // grows meanwhile, or reports size 0, is still read to its end.
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrorText{"file " + shownName + " could not be read: " + systemError(errno)};
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

using fdio::writeAll;

}  // namespace

FileStore::FileStore(std::string root) : root_(std::move(root)) {}

std::string FileStore::checkName(std::string_view name) {
  std::string why;
  if (name.empty())
    why = "it is empty";
  else if (name.find('\0') != std::string_view::npos)
    why = "it holds a NUL byte";
  else if (name.find('\\') != std::string_view::npos)
    why = "it holds a backslash";
  else if (name.front() == '/')
    why = "it is absolute";
  else {
    size_t start = 0;
    // Walks the parts between slashes and stops at the first bad one. For "a/" the second round
    // starts at the end of the name, finds an empty part and refuses it.
    while (why.empty()) {
      size_t end = name.find('/', start);
      std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      if (part.empty())
        why = "it has an empty part";
      else if (part == "." || part == "..")
        why = "it has a \"" + std::string(part) + "\" part";
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  return why.empty() ? why : "file name " + shown(name) + " is refused: " + why;
}

ErrorOr<std::string> FileStore::resolve(std::string_view name) const {
  std::string why = checkName(name);
  if (!why.empty()) return ErrorText{why};
  return root_ + "/" + std::string(name);
}

ErrorOr<Bytes> FileStore::read(std::string_view name) const {
  auto path = resolve(name);
  if (!path) return ErrorText{path.error()};
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Saved at once, because building the error text may change errno.
    int code = errno;
    if (code == ENOENT) return ErrorText{"file " + shown(name) + " does not exist"};
    return ErrorText{"file " + shown(name) + " could not be opened: " + systemError(code)};
  }
  auto bytes = readAll(fd, shown(name));
  ::close(fd);
  return bytes;
}

ErrorOr<std::string> FileStore::readText(std::string_view name) const {
  auto bytes = read(name);
  if (!bytes) return ErrorText{bytes.error()};
  return toString(*bytes);
}

ErrorOr<void> FileStore::write(std::string_view name, const Bytes& data) {
  return writeRaw(name, data.data(), data.size());
}

ErrorOr<void> FileStore::write(std::string_view name, std::string_view text) {
  return writeRaw(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

ErrorOr<void> FileStore::writeRaw(std::string_view name, const uint8_t* data, size_t size) {
  auto path = resolve(name);
  if (!path) return ErrorText{path.error()};
  fs::path target(*path);
  fs::path folder = target.parent_path();
  std::string why;
  if (!PrivateFiles::makeFolders(folder.string(), &why))
    return ErrorText{"folder for " + shown(name) + " could not be made: " + why};

  // Same folder as the target, so the rename never crosses file systems.
  std::string base = target.filename().string().substr(0, 40);
  // mkstemp needs the six X at the end and replaces them in place: "a/b.png" starts as
  // "a/.b.png.tmp-XXXXXX". With the base cut to 40 bytes the temporary name stays within 52, so a
  // target name near the file system's limit still works.
  std::string temp = (folder / ("." + base + ".tmp-XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return ErrorText{"file " + shown(name) + " could not be written: " + systemError(errno)};
  // The user's alone, as everything the client keeps (mkstemp makes 0600;
  // said outright all the same).
  ::fchmod(fd, PrivateFiles::kFileMode);
  // The data must be on disk before the rename; otherwise a crash could leave the new name
  // pointing at missing content.
  bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
  // Taken before close and unlink, which may overwrite errno.
  int code = errno;
  // A failing close also fails the write, but the code of an earlier failure is kept since that is
  // the cause.
  if (::close(fd) != 0 && written) written = false, code = errno;
  if (!written) {
    ::unlink(temp.c_str());
    return ErrorText{"file " + shown(name) + " could not be written: " + systemError(code)};
  }
  // Fails when a folder stands at the target name, for example; the old entry is then untouched
  // and the temporary file is removed.
  if (::rename(temp.c_str(), path->c_str()) != 0) {
    code = errno;
    ::unlink(temp.c_str());
    return ErrorText{"file " + shown(name) + " could not be replaced: " + systemError(code)};
  }
  // Sync the folder too, so the new name itself survives a power cut.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

bool FileStore::exists(std::string_view name) const {
  auto path = resolve(name);
  std::error_code ec;
  // The overload with an error code does not throw on a file system error; such a failure reads as
  // false.
  return path && fs::exists(*path, ec);
}

ErrorOr<bool> FileStore::remove(std::string_view name) {
  auto path = resolve(name);
  if (!path) return ErrorText{path.error()};
  std::error_code ec;
  // Counts everything removed, so a folder with two files gives 3 and a missing name gives 0
  // without an error. A link is removed itself, not what it points to.
  auto removed = fs::remove_all(*path, ec);
  if (ec) return ErrorText{"file " + shown(name) + " could not be removed: " + ec.message()};
  return removed > 0;
}

ErrorOr<std::vector<FileStore::Entry>> FileStore::list(std::string_view folder) const {
  std::string path = root_;
  // An empty name means the root here and must skip resolve, which refuses it.
  if (!folder.empty()) {
    auto resolved = resolve(folder);
    if (!resolved) return ErrorText{resolved.error()};
    path = *resolved;
  }
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return ErrorText{"folder " + shown(folder) + " does not exist"};
  std::vector<Entry> entries;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    Entry e;
    e.name = it->path().filename().string();
    // Kept apart from ec so that one entry that cannot be examined, perhaps deleted meanwhile,
    // does not end the whole listing.
    std::error_code entryEc;
    e.folder = it->is_directory(entryEc);
    if (!e.folder) {
      auto bytes = it->file_size(entryEc);
      // On failure file_size returns the largest value of its type, which must not pass for a
      // size.
      e.size = entryEc ? 0 : bytes;
    }
    entries.push_back(std::move(e));
  }
  if (ec) return ErrorText{"folder " + shown(folder) + " could not be listed: " + ec.message()};
  // Directory order is unspecified. The comparison is by bytes, so "B" comes before "a".
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

ErrorOr<uint64_t> FileStore::size(std::string_view name) const {
  auto path = resolve(name);
  if (!path) return ErrorText{path.error()};
  std::error_code ec;
  // Follows links, so a link whose target is gone counts as missing.
  auto status = fs::status(*path, ec);
  if (ec || !fs::exists(status)) return ErrorText{"file " + shown(name) + " does not exist"};
  if (fs::is_directory(status)) return ErrorText{"file " + shown(name) + " is a folder"};
  auto bytes = fs::file_size(*path, ec);
  if (ec) return ErrorText{"size of " + shown(name) + " could not be read: " + ec.message()};
  return static_cast<uint64_t>(bytes);
}

}  // namespace platform
