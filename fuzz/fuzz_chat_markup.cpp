// Arbitrary chat texts through what the chat windows do with text from
// outside: the player-line filter, the typed-text preparation and the
// reading of tapped links. No crash, no hang, and the filtered text never
// opens a tag the filter does not keep.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "card/chat/ChatMarkup.h"

namespace mk = card::chat::markup;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string filtered = mk::filterPlayerText(text);
  // Every "<" left opens one of the kept forms.
  for (size_t i = filtered.find('<'); i != std::string::npos; i = filtered.find('<', i + 1)) {
    const std::string rest = filtered.substr(i, 32);
    if (rest.rfind("<a href=\"event:card_", 0) != 0 && rest.rfind("<a href=\"event:rune_", 0) != 0 &&
        rest.rfind("<a href=\"event:teammaze_", 0) != 0 && rest.rfind("<u>", 0) != 0 && rest.rfind("</u>", 0) != 0 &&
        rest.rfind("</a>", 0) != 0 && rest.rfind("<font color=\"#FFFF00\">", 0) != 0 &&
        rest.rfind("</font>", 0) != 0)
      std::abort();
  }
  if (mk::filterPlayerText(filtered) != filtered) std::abort();
  auto lookup = [](const std::string& name) -> std::optional<mk::NamedItem> {
    if (name.size() == 3) return mk::NamedItem{7, name};
    return std::nullopt;
  };
  (void)mk::prepareSend(text, lookup, lookup);
  (void)mk::parseLink(text);
  (void)mk::userLink(text, text);
  return 0;
}
