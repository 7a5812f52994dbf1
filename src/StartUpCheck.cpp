/*
 * Checks in turn that the assets folder exists, that it can be listed and that the language table
 * loads with texts in it, and returns at the first failure, since each check relies on the one
 * before. A non-empty assets_dir setting changes the wording: the message then names that setting
 * as the folder's source instead of suggesting it.
 */
#include "StartUpCheck.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "card/config/LanConfig.h"
#include "platform/assets/Assets.h"
#include "platform/core/Settings.h"

namespace card {

namespace {

constexpr const char* kHint = "name the assets folder with the setting assets_dir (--set assets_dir=DIR)";

std::string joined(const std::vector<std::string>& folders) {
  std::string out;
  for (const std::string& f : folders) out += (out.empty() ? "" : ", ") + f;
  return out;
}

}  // namespace

std::string StartUpCheck::run(const std::string& language) {
  platform::Assets& assets = platform::Assets::instance();
  const bool named = !platform::Settings::instance().get("assets_dir", "").empty();
  const std::string folder = assets.folder();
  std::error_code ec;
  // With the error code passed in, a path that cannot be examined counts as no directory instead
  // of throwing.
  if (!std::filesystem::is_directory(folder, ec)) {
    if (named) return "the assets folder " + folder + " that the setting assets_dir names does not exist";
    return "cannot find the client's assets folder (looked in " + joined(assets.candidateFolders()) + "); " + kHint;
  }
  // Listing the folder is what every later look-up needs.
  if (DIR* d = opendir(folder.c_str())) {
    closedir(d);
  } else {
    return "cannot read the assets folder " + folder + ": " + std::strerror(errno) +
           (named ? std::string(" (named by the setting assets_dir)") : "; " + std::string(kHint));
  }
  std::string error = config::LanConfig::loadEdition(language);
  // A load that reports no error may still leave the table empty; testing error first keeps the
  // loader's own message.
  if (error.empty() && config::LanConfig::LAN.empty())
    error = "localisation table " + config::LanConfig::editionFile(language) + " holds no texts";
  if (!error.empty())
    return error + " (in the assets folder " + folder +
           (named ? std::string(", named by the setting assets_dir)") : "; the setting assets_dir names another)");
  return "";
}

}  // namespace card
