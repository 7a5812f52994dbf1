// Arbitrary chat texts through what the chat windows do with text from
// outside: the player-line filter, the typed-text preparation and the
// reading of tapped links. No crash, no hang, the filtered text never
// opens a tag the filter does not keep, and a player's line never breaks,
// carries a control character, an unseen character, the system's yellow or
// its prefix (nor anything that looks like it: the confusables skeleton),
// nor shows more characters than a chat line may hold. A name shows on one
// row: no line break, no run of blanks, no more than a name's characters.
// A line as the server sends it is cut to a chat line's length where a
// piece of its markup ends: it shows the start of what the whole shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "card/chat/ChatMarkup.h"
#include "platform/core/TextFold.h"
#include "platform/display/HtmlText.h"

namespace mk = card::chat::markup;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Every "<" left opens one of the kept forms (none of them a font).
  auto onlyKeptTags = [](const std::string& markup) {
    for (size_t i = markup.find('<'); i != std::string::npos; i = markup.find('<', i + 1)) {
      const std::string rest = markup.substr(i, 32);
      if (rest.rfind("<a href=\"event:card_", 0) != 0 && rest.rfind("<a href=\"event:rune_", 0) != 0 &&
          rest.rfind("<a href=\"event:teammaze_", 0) != 0 && rest.rfind("<u>", 0) != 0 &&
          rest.rfind("</u>", 0) != 0 && rest.rfind("</a>", 0) != 0)
        std::abort();
    }
  };
  const std::string filtered = mk::filterPlayerText(text);
  onlyKeptTags(filtered);
  if (mk::filterPlayerText(filtered) != filtered) std::abort();
  const std::string line = mk::filterPlayerLine(text, "[System]");
  for (unsigned char c : line)
    if (c < 0x20 || c == 0x7f) std::abort();
  if (line.find("\xE2\x80\xA8") != std::string::npos || line.find("\xE2\x80\xA9") != std::string::npos) std::abort();
  const std::string shown = mk::shownText(line);
  if (mk::lower(shown).find("[system]") != std::string::npos) std::abort();
  // Nor does it pass for the prefix as it looks, or hold what is not drawn.
  static const std::string prefixKey = platform::TextFold::skeleton("[System]");
  if (platform::TextFold::skeleton(shown).find(prefixKey) != std::string::npos) std::abort();
  if (platform::TextFold::visible(shown) != shown) std::abort();
  if (platform::TextFold::visible(line) != line) std::abort();
  if (mk::bounded(shown) != shown) std::abort();
  if (platform::TextFold::visible(platform::TextFold::visible(text)) != platform::TextFold::visible(text)) std::abort();
  onlyKeptTags(line);
  auto lookup = [](const std::string& name) -> std::optional<mk::NamedItem> {
    if (name.size() == 3) return mk::NamedItem{7, name};
    return std::nullopt;
  };
  (void)mk::prepareSend(text, lookup, lookup);
  (void)mk::parseLink(text);
  // A name stays on one row, with nothing unseen and no prefix as it looks.
  const std::string name = mk::shownText(mk::userLink(text, text, "[System]"));
  if (platform::TextFold::skeleton(name).find(prefixKey) != std::string::npos) std::abort();
  if (platform::TextFold::visible(name) != name) std::abort();
  if (platform::utf8::decode(name).size() > mk::kMaxNameChars) std::abort();
  if (name.find('\n') != std::string::npos || name.find("  ") != std::string::npos) std::abort();
  // The server's line, cut to a chat line.
  const std::string cut = mk::boundedLine(text);
  if (text.compare(0, cut.size(), cut) != 0) std::abort();
  auto shownChars = [](const std::string& markup) {
    std::u32string out;
    for (const auto& span : platform::HtmlText::parse(markup, platform::TextFormat{})) out += span.text;
    return out;
  };
  const std::u32string whole = shownChars(text), part = shownChars(cut);
  if (part.size() > mk::kMaxLineChars || whole.compare(0, part.size(), part) != 0) std::abort();
  if (whole.size() <= mk::kMaxLineChars && cut != text) std::abort();
  return 0;
}
