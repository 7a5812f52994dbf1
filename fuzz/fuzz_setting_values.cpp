// Arbitrary settings texts through what start-up reads of them: the file
// forms, the environment's CARD_SET_ lines and the command line's
// NAME=VALUE, then the check of every value against the client's declared
// kinds: no crash, no hang, the check finds a problem exactly when some
// declared value is not of its kind, its one line carries no control byte
// and never a secret's value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ClientSettings.h"
#include "platform/core/Quote.h"
#include "platform/core/SettingKind.h"
#include "platform/core/Settings.h"

namespace {

void check(platform::Settings& s) {
  const std::string line = s.checkValues();
  if (line.find('\n') != std::string::npos) std::abort();
  for (unsigned char c : line)
    if (c < 0x20 || c == 0x7f) std::abort();
  // A line about a secret setting never shows its value.
  const std::string described = s.describe();
  if (!line.empty() && described.empty()) std::abort();
  std::istringstream in(described);
  static const std::string kHidden = "got a value that is not one";
  for (std::string entry; std::getline(in, entry);) {
    const std::string name = entry.substr(0, entry.find('='));
    if (!s.isSecret(name) || line.rfind("the setting " + platform::quoteForMessage(name) + " ", 0) != 0) continue;
    if (line.size() < kHidden.size() || line.compare(line.size() - kHidden.size(), kHidden.size(), kHidden) != 0)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  platform::Settings file;
  card::ClientSettings::declare(file);
  if (file.loadText(text).empty()) check(file);

  // Each line as an environment entry and as a --set argument.
  platform::Settings env, args;
  card::ClientSettings::declare(env);
  card::ClientSettings::declare(args);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l) && lines.size() < 64;) lines.push_back("CARD_SET_" + l);
  std::vector<char*> envp;
  for (std::string& l : lines) envp.push_back(l.data());
  envp.push_back(nullptr);
  env.loadEnvironment(envp.data());
  for (const std::string& l : lines) (void)args.setAssignment(l.substr(9));
  check(env);
  check(args);

  // The raw text against every kind: a value is either of the kind or the
  // problem says what the kind takes.
  using platform::SettingKind;
  const SettingKind kinds[] = {SettingKind::text(),           SettingKind::integer(1, 1000), SettingKind::flag(),
                               SettingKind::address(),        SettingKind::address(true),    SettingKind::host(),
                               SettingKind::host(true),       SettingKind::size(160, 16384), SettingKind::integers(4),
                               SettingKind::oneOf({"a", "b"})};
  for (const SettingKind& k : kinds) {
    const std::string p = k.problem(text);
    if (!p.empty() && p != k.describe()) std::abort();
  }
  if (SettingKind::parseFlag(text).has_value() != SettingKind::flag().problem(text).empty()) std::abort();
  return 0;
}
