#include "card/chat/ChatMarkup.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/Split.h"
#include "platform/core/TextFold.h"
#include "platform/display/HtmlText.h"

namespace card::chat::markup {

namespace {

// A decimal field of a link; anything else counts as 0.
int32_t number(const std::string& text) {
  if (!isDigits(text) || text.size() > 9) return 0;
  return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

std::string join(const std::vector<std::string>& parts, size_t from, size_t to, char sep) {
  std::string out;
  for (size_t i = from; i < to; ++i) {
    if (i > from) out += sep;
    out += parts[i];
  }
  return out;
}

// The player's text outside the kept forms: entities stay, every other
// markup character is escaped.
std::string escapeKeepingEntities(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '&') {
      for (const char* e : {"&amp;", "&lt;", "&gt;"}) {
        const size_t n = std::char_traits<char>::length(e);
        if (text.compare(i, n, e) == 0) {
          out.append(e);
          i += n - 1;
          goto next;
        }
      }
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  next:;
  }
  return out;
}

}  // namespace

std::string escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      static const std::pair<const char*, char> kEntities[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
      bool done = false;
      for (const auto& [e, c] : kEntities) {
        const size_t n = std::char_traits<char>::length(e);
        if (text.compare(i, n, e) == 0) {
          out += c;
          i += n - 1;
          done = true;
          break;
        }
      }
      if (done) continue;
    }
    out += text[i];
  }
  return out;
}

bool isDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string colour(uint32_t rgb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06x", unsigned(rgb & 0xFFFFFF));
  return buf;
}

std::string font(uint32_t rgb, const std::string& inner) {
  return "<font color=\"" + colour(rgb) + "\">" + inner + "</font>";
}

bool isUserId(const std::string& id) {
  const size_t bar = id.rfind('|');
  if (bar == std::string::npos) return isDigits(id);
  const std::string server = id.substr(0, bar);
  return !server.empty() && server.find_first_of("\"<>&#| \t\r\n") == std::string::npos &&
         isDigits(id.substr(bar + 1));
}

std::string userLink(const std::string& uid, const std::string& name, const std::string& systemPrefix) {
  const std::string shown = playerName(name, systemPrefix);
  if (!isUserId(uid)) return shown;
  return "<a href=\"event:user_" + uid + "##" + shown + "\"><u>" + shown + "</u></a>";
}

std::string cardLink(int64_t cardId, const std::string& name, bool bracket) {
  const std::string link =
      "<a href=\"event:card_" + std::to_string(cardId) + "\"><u>" + escape(name) + "</u></a>";
  return bracket ? "[" + link + "]" : link;
}

std::string runeLink(int64_t runeId, const std::string& name, bool bracket) {
  const std::string link =
      "<a href=\"event:rune_" + std::to_string(runeId) + "\"><u>" + escape(name) + "</u></a>";
  return bracket ? "[" + link + "]" : link;
}

namespace {

bool startsAt(const std::string& text, size_t at, const char* what) {
  return text.compare(at, std::char_traits<char>::length(what), what) == 0;
}

// The inner text of a kept form, from at up to the closing text; none when
// the closing text is missing. Markup inside it is the name's own text: the
// form escapes it like the rest of the line.
std::optional<std::string> innerUpTo(const std::string& text, size_t at, const char* closing, size_t& end) {
  // Names are short; looking no further keeps a line of many "[" linear.
  constexpr size_t kMaxInner = 200;
  const size_t window = kMaxInner + std::char_traits<char>::length(closing);
  const size_t found = std::string_view(text).substr(at, window).find(closing);
  if (found == std::string_view::npos) return std::nullopt;
  const size_t close = at + found;
  std::string inner = text.substr(at, close - at);
  // The cap holds for the name as it is written out (escaped), so that
  // filtering a filtered line keeps it as it is.
  if (escapeKeepingEntities(inner).size() > kMaxInner) return std::nullopt;
  end = close + std::char_traits<char>::length(closing);
  return inner;
}

// A card or rune link starting at i; the kept form and its end.
std::optional<std::string> itemLinkAt(const std::string& text, size_t i, size_t& end) {
  const char* head = "[<a href=\"event:";
  if (!startsAt(text, i, head)) return std::nullopt;
  size_t p = i + std::char_traits<char>::length(head);
  std::string kind;
  if (startsAt(text, p, "card_")) kind = "card";
  if (startsAt(text, p, "rune_")) kind = "rune";
  if (kind.empty()) return std::nullopt;
  p += 5;
  const size_t digits = p;
  while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) ++p;
  if (p == digits || !startsAt(text, p, "\"><u>")) return std::nullopt;
  const std::string id = text.substr(digits, p - digits);
  auto inner = innerUpTo(text, p + 5, "</u></a>]", end);
  if (!inner) return std::nullopt;
  return "[<a href=\"event:" + kind + "_" + id + "\"><u>" + escapeKeepingEntities(*inner) + "</u></a>]";
}

// A team-maze invitation starting at i.
std::optional<std::string> teamMazeLinkAt(const std::string& text, size_t i, size_t& end) {
  const char* head = "<a href=\"event:teammaze_";
  if (!startsAt(text, i, head)) return std::nullopt;
  const size_t b = i + std::char_traits<char>::length(head);
  const size_t q = text.find_first_of("\"<>", b);
  if (q == std::string::npos || text[q] != '"') return std::nullopt;
  const std::string payload = text.substr(b, q - b);
  const char* mid = "\"><u><font color=\"#FFFF00\">";
  if (!startsAt(text, q, mid)) return std::nullopt;
  auto inner = innerUpTo(text, q + std::char_traits<char>::length(mid), "</font></u></a>", end);
  if (!inner) return std::nullopt;
  return "<a href=\"event:teammaze_" + payload + "\"><u>" + escapeKeepingEntities(*inner) + "</u></a>";
}

// The kept invitation as it stands in a filtered line, so that filtering a
// filtered line keeps it.
std::optional<std::string> keptTeamMazeLinkAt(const std::string& text, size_t i, size_t& end) {
  const char* head = "<a href=\"event:teammaze_";
  if (!startsAt(text, i, head)) return std::nullopt;
  const size_t b = i + std::char_traits<char>::length(head);
  const size_t q = text.find_first_of("\"<>", b);
  if (q == std::string::npos || text[q] != '"' || !startsAt(text, q, "\"><u>")) return std::nullopt;
  const std::string payload = text.substr(b, q - b);
  auto inner = innerUpTo(text, q + 5, "</u></a>", end);
  if (!inner) return std::nullopt;
  return "<a href=\"event:teammaze_" + payload + "\"><u>" + escapeKeepingEntities(*inner) + "</u></a>";
}

}  // namespace

std::string filterPlayerText(const std::string& text) {
  std::string out;
  size_t plain = 0;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = 0;
    std::optional<std::string> kept;
    if (text[i] == '[') kept = itemLinkAt(text, i, end);
    if (text[i] == '<') kept = teamMazeLinkAt(text, i, end);
    if (!kept && text[i] == '<') kept = keptTeamMazeLinkAt(text, i, end);
    if (!kept) {
      ++i;
      continue;
    }
    out += escapeKeepingEntities(text.substr(plain, i - plain));
    out += *kept;
    i = end;
    plain = i;
  }
  out += escapeKeepingEntities(text.substr(plain));
  return out;
}

namespace {
// One pass of singleLine.
std::string singleLinePass(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || c == '\r') {
      // CR LF is one break.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else if (c == '\t') {
      out += ' ';
    } else if (c < 0x20 || c == 0x7f) {
      // dropped
    } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // C1 controls (U+0080 to U+009F); NEL (U+0085) breaks a line.
      if (static_cast<unsigned char>(text[i + 1]) == 0x85) out += ' ';
      ++i;
    } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
      // U+2028 and U+2029.
      out += ' ';
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
}  // namespace

std::string singleLine(const std::string& text) {
  // A dropped byte may join its neighbours into a new sequence (a line
  // separator whose bytes stood apart): again until nothing changes; each
  // pass that changes anything makes the text shorter.
  std::string out = singleLinePass(text);
  for (std::string again = singleLinePass(out); again != out; again = singleLinePass(out)) out = std::move(again);
  return out;
}

std::string shownText(const std::string& markup) {
  std::string plain;
  bool inTag = false;
  for (char c : markup) {
    if (c == '<') {
      inTag = true;
    } else if (c == '>' && inTag) {
      inTag = false;
    } else if (!inTag) {
      plain += c;
    }
  }
  return unescape(plain);
}

std::string bounded(std::string_view text, size_t maxChars) {
  // Characters counted as the text is read everywhere else: a byte that is
  // no UTF-8 (a stray continuation byte among them) is one character, which
  // is drawn as U+FFFD.
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
  int32_t i = 0;
  for (size_t chars = 0; i < length && chars < maxChars; ++chars) {
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    (void)c;
  }
  return std::string(text.substr(0, static_cast<size_t>(i)));
}

std::string boundedLine(const std::string& markup) {
  // No line of markup shows more characters than it has bytes.
  if (markup.size() <= kMaxLineChars) return markup;
  return platform::HtmlText::firstChars(markup, kMaxLineChars);
}

namespace {

// Every occurrence of the prefix, as it looks, loses its brackets until
// none is left ("[[System]]" too), in one pass over the characters: the
// characters kept so far hold no occurrence, so a new one takes in the
// newest character, or, once brackets went, the characters that moved up
// in their place, and is looked for there alone.
std::string withoutPrefix(const std::string& text, const std::string& prefix) {
  using platform::TextFold;
  const std::u32string prefixChars = platform::utf8::decode(prefix);
  const std::string key = TextFold::skeleton(prefix);
  if (prefixChars.size() < 2 || key.empty()) return text;
  // At least one byte of the key each, so that every match takes a
  // character away.
  const size_t openLength = std::max<size_t>(1, TextFold::skeleton(prefixChars.front()).size());
  const size_t closeLength = std::max<size_t>(1, TextFold::skeleton(prefixChars.back()).size());

  struct Kept {
    char32_t c = 0;
    std::string key;
    size_t at = 0;  // where its key starts in keys
    size_t end() const { return at + key.size(); }
  };
  std::vector<Kept> kept;
  std::string keys;
  // From the character first on: finds each occurrence and takes its
  // brackets away.
  auto settle = [&](size_t first) {
    while (first < kept.size()) {
      const size_t from = kept[first].at >= key.size() ? kept[first].at - key.size() + 1 : 0;
      const size_t at = keys.find(key, from);
      if (at == std::string::npos) return;
      const size_t end = at + key.size();
      // The characters from the one that holds the first byte of the match.
      size_t i = kept.size();
      while (i > 0 && kept[i - 1].end() > at) --i;
      auto inBracket = [&](const Kept& k) {
        const size_t kEnd = k.at + std::max<size_t>(1, k.key.size());
        return (k.at < at + openLength && kEnd > at) || (k.at < end && kEnd > end - closeLength);
      };
      std::vector<Kept> rest;
      for (size_t j = i; j < kept.size(); ++j)
        if (!inBracket(kept[j])) rest.push_back(std::move(kept[j]));
      kept.resize(i);
      keys.resize(kept.empty() ? 0 : kept.back().end());
      for (Kept& k : rest) {
        k.at = keys.size();
        keys += k.key;
        kept.push_back(std::move(k));
      }
      first = i;
    }
  };
  for (char32_t c : platform::utf8::decode(text)) {
    kept.push_back(Kept{c, TextFold::skeleton(c), keys.size()});
    keys += kept.back().key;
    settle(kept.size() - 1);
  }
  std::string out;
  out.reserve(text.size());
  for (const Kept& k : kept) platform::utf8::append(out, k.c);
  return out;
}

}  // namespace

namespace {

// Line breaks became blanks already; each run of blanks (any space
// separator) is one, and none stays at either end.
std::string oneBlankBetweenWords(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool blank = false;
  for (char32_t c : platform::utf8::decode(text)) {
    if (c == ' ' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR) {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    platform::utf8::append(out, c);
  }
  return out;
}

// The first n characters, without a blank the cut left at the end.
std::string firstChars(const std::string& text, size_t n) {
  const std::u32string chars = platform::utf8::decode(text);
  if (chars.size() <= n) return text;
  std::string out = platform::utf8::encode(chars.substr(0, n));
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The text without the prefix as it looks: each occurrence loses its
// brackets.
std::string withoutPrefixAsItLooks(const std::string& text, const std::string& systemPrefix) {
  const std::string prefix = platform::TextFold::visible(systemPrefix);
  const std::string key = platform::TextFold::skeleton(prefix);
  if (key.empty() || platform::TextFold::skeleton(text).find(key) == std::string::npos) return text;
  return withoutPrefix(text, prefix);
}

}  // namespace

std::string playerName(const std::string& name, const std::string& systemPrefix) {
  // Cut first, as a line is; the rules after it keep to what is drawn, on
  // one row; the prefix is looked for in the name as it is shown.
  const std::string oneRow =
      firstChars(oneBlankBetweenWords(platform::TextFold::visible(singleLine(bounded(name)))), kMaxNameChars);
  return escape(withoutPrefixAsItLooks(oneRow, systemPrefix));
}

std::string filterPlayerLine(const std::string& text, const std::string& systemPrefix) {
  // Cut first: nothing after it then costs more than the bound allows.
  const std::string out = filterPlayerText(platform::TextFold::visible(singleLine(bounded(text))));
  // Read as it looks: a prefix spelt with lookalikes or compatibility forms
  // is the prefix.
  const std::string shown = shownText(out);
  const std::string unlinked = withoutPrefixAsItLooks(shown, systemPrefix);
  if (unlinked == shown) return out;
  // Nothing of it may pass for a notice: its words alone, without links,
  // and the prefix without its brackets. (The text is whole characters
  // already, so leaving the tags out joins no bytes into a line break.)
  return escape(unlinked);
}

std::string lower(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string trim(const std::string& text) {
  const char* ws = " \t\r\n\f\v";
  const size_t b = text.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  const size_t e = text.find_last_not_of(ws);
  return text.substr(b, e - b + 1);
}

std::string prepareSend(const std::string& typed, const NameLookup& cards, const NameLookup& runes) {
  const std::string text = trim(typed);
  if (text.empty()) return "";
  const std::string escaped = escape(text);
  std::string out;
  size_t i = 0;
  while (i < escaped.size()) {
    const size_t open = escaped.find('[', i);
    if (open == std::string::npos) break;
    // Shortest match: "[" then at least one character then the next "]",
    // looked for no further than a name can reach, so that a text of many
    // "[" and a far "]" is read in one pass.
    constexpr size_t kMaxName = 200;
    const size_t found =
        open + 2 <= escaped.size() ? std::string_view(escaped).substr(open + 2, kMaxName).find(']') : std::string::npos;
    if (found == std::string::npos) {
      out += escaped.substr(i, open + 1 - i);
      i = open + 1;
      continue;
    }
    const size_t close = open + 2 + found;
    const std::string inner = escaped.substr(open + 1, close - open - 1);
    const std::string key = lower(unescape(inner));
    std::string link;
    if (auto c = cards ? cards(key) : std::nullopt) {
      link = cardLink(c->id, c->name);
    } else if (auto r = runes ? runes(key) : std::nullopt) {
      link = runeLink(r->id, r->name);
    }
    if (link.empty()) {
      out += escaped.substr(i, open + 1 - i);
      i = open + 1;
      continue;
    }
    out += escaped.substr(i, open - i);
    out += link;
    i = close + 1;
  }
  out += escaped.substr(i);
  return out;
}

Link parseLink(const std::string& event) {
  Link link;
  const size_t sep = event.find('_');
  if (sep == std::string::npos) return link;
  const std::string kind = event.substr(0, sep);
  const std::string rest = event.substr(sep + 1);
  if (kind == "user") {
    const size_t hash = rest.find("##");
    if (hash == std::string::npos || !isUserId(rest.substr(0, hash))) return link;
    link.kind = Link::Kind::User;
    link.uid = rest.substr(0, hash);
    link.nickname = unescape(rest.substr(hash + 2));
  } else if (kind == "card" || kind == "rune") {
    const std::vector<std::string> parts = platform::split(rest, '_');
    if (!isDigits(parts[0]) || parts[0].size() > 12) return link;
    link.kind = kind == "card" ? Link::Kind::Card : Link::Kind::Rune;
    link.id = std::strtoll(parts[0].c_str(), nullptr, 10);
    if (parts.size() > 1) link.level = number(parts[1]);
    if (link.kind == Link::Kind::Rune) return link;
    // id, level, new skill, evolution, wash count: the new skill may itself
    // hold "_", so the two counts are taken from the end.
    const size_t n = parts.size();
    if (n >= 5) {
      link.skillNew = join(parts, 2, n - 2, '_');
      link.evolution = number(parts[n - 2]);
      link.washTime = number(parts[n - 1]);
    } else if (n == 4) {
      link.skillNew = parts[2];
      link.evolution = number(parts[3]);
    } else if (n == 3) {
      link.skillNew = parts[2];
    }
  } else if (kind == "teammaze") {
    link.kind = Link::Kind::TeamMaze;
    link.payload = rest;
  }
  return link;
}

}  // namespace card::chat::markup
