/*
 * Reads two chat settings from the shared platform settings on each call, marking the debug phrase
 * secret before its value is fetched.
 */
#include "card/chat/ChatSettings.h"

#include "platform/core/Settings.h"

namespace card::chat {

namespace {
constexpr const char* kSystemUid = "chat_system_uid";
constexpr const char* kDebugPhrase = "chat_debug_phrase";
}  // namespace

std::string ChatSettings::systemUid() { return platform::Settings::instance().get(kSystemUid, "0"); }

std::string ChatSettings::debugPhrase() {
  auto& s = platform::Settings::instance();
  s.markSecret(kDebugPhrase);
  return s.get(kDebugPhrase, "kiln harp sweat");
}

}  // namespace card::chat
