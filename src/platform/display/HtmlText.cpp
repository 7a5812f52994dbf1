/*
 * Converts between a small HTML subset and runs of formatted text, with UTF-8 helpers underneath.
 * When reading, Parser walks the markup once, keeps a stack of open tags with the format each one
 * yields, and adds characters to spans under the top format. Tags and entities it does not
 * recognise stay in the text as written. When writing, build splits spans into paragraphs at
 * newlines and emits just the differences from a base format. firstChars runs the same parser with
 * a limit and uses only the position where it stopped.
 */
#include "platform/display/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/core/Value.h"

namespace platform {

namespace utf8 {

// Surrogates and values past U+10FFFF are written as U+FFFD, so the output is valid UTF-8 whatever
// comes in. For example 0xE9 takes the two-byte branch and gives C3 A9.
void append(std::string& out, char32_t c) {
  if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = 0xfffd;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xc0 | (c >> 6));
    out += char(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += char(0xe0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3f));
    out += char(0x80 | (c & 0x3f));
  } else {
    out += char(0xf0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3f));
    out += char(0x80 | ((c >> 6) & 0x3f));
    out += char(0x80 | (c & 0x3f));
  }
}

std::string encode(const std::u32string& s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) append(out, c);
  return out;
}

// Reads one character at i and moves i past it; i must be below both end and the string's size. On
// a bad or cut-off sequence it skips a single byte and returns U+FFFD, so callers always make
// progress and pick up again at the next byte.
char32_t next(const std::string& s, size_t& i, size_t end) {
  end = std::min(end, s.size());
  auto b = static_cast<unsigned char>(s[i]);
  // The leading byte gives the length. Zero marks a byte that cannot start a sequence, such as a
  // stray continuation byte.
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > end) {
    ++i;
    return 0xfffd;
  }
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    auto cb = static_cast<unsigned char>(s[i + k]);
    if ((cb >> 6) != 2) {
      ++i;
      return 0xfffd;
    }
    c = (c << 6) | (cb & 0x3f);
  }
  // Overlong forms and surrogates are as invalid as broken bytes.
  static const char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 AF, for instance, decodes to 0x2F, which is below the two-byte minimum of 0x80 and is
  // refused.
  if (c < kMin[len] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) {
    ++i;
    return 0xfffd;
  }
  i += len;
  return c;
}

std::u32string decode(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) out += next(s, i);
  return out;
}

}  // namespace utf8

namespace {

std::string lower(std::string s) {
  // The cast matters: std::tolower is undefined for negative values, which bytes above 0x7F can be
  // in a plain char.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Tag {
  bool closing = false;
  std::string name;  // lower case
  std::vector<std::pair<std::string, std::string>> attrs;
  size_t end = 0;  // index just past '>'

  // The first of several equal keys wins. The pointer refers into this tag and lives no longer
  // than it does; null means the attribute is absent.
  const std::string* attr(const char* key) const {
    for (auto& [k, v] : attrs)
      if (k == key) return &v;
    return nullptr;
  }
};

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads a tag starting at s[i] == '<'. False when it is not well formed.
bool readTag(const std::string& s, size_t i, Tag& tag) {
  size_t n = s.size();
  size_t p = i + 1;
  if (p < n && s[p] == '/') {
    tag.closing = true;
    ++p;
  }
  // A letter must follow at once, so the sign in "a < b" is left as text.
  if (p >= n || !std::isalpha(static_cast<unsigned char>(s[p]))) return false;
  size_t b = p;
  while (p < n && isNameChar(s[p])) ++p;
  tag.name = lower(s.substr(b, p - b));
  // Each pass either ends the tag or takes one attribute, and running out of input counts as
  // malformed.
  for (;;) {
    while (p < n && isSpace(s[p])) ++p;
    if (p >= n) return false;
    if (s[p] == '>') {
      tag.end = p + 1;
      return true;
    }
    if (s[p] == '/' && p + 1 < n && s[p + 1] == '>') {
      tag.end = p + 2;
      return true;
    }
    if (!isNameChar(s[p])) return false;
    size_t kb = p;
    while (p < n && isNameChar(s[p])) ++p;
    std::string key = lower(s.substr(kb, p - kb));
    while (p < n && isSpace(s[p])) ++p;
    // Stays empty for an attribute without an equals sign.
    std::string value;
    if (p < n && s[p] == '=') {
      ++p;
      while (p < n && isSpace(s[p])) ++p;
      if (p >= n) return false;
      if (s[p] == '"' || s[p] == '\'') {
        char q = s[p++];
        size_t vb = p;
        while (p < n && s[p] != q) ++p;
        if (p >= n) return false;
        value = s.substr(vb, p - vb);
        ++p;
      } else {
        // An unquoted value ends only at white space or '>', so a slash just before '>' becomes
        // part of the value.
        size_t vb = p;
        while (p < n && !isSpace(s[p]) && s[p] != '>') ++p;
        value = s.substr(vb, p - vb);
      }
    }
    tag.attrs.emplace_back(std::move(key), std::move(value));
  }
}

// Reads an entity at s[i] == '&'; returns the character and sets len, or
// returns 0 when it is no entity we know.
char32_t readEntity(const std::string& s, size_t i, size_t& len) {
  size_t semi = s.find(';', i + 1);
  // A semicolon far away belongs to other text, so this ampersand is an ordinary character.
  if (semi == std::string::npos || semi - i > 12) return 0;
  std::string body = s.substr(i + 1, semi - i - 1);
  len = semi - i + 1;
  if (body.size() >= 2 && body[0] == '#') {
    bool hex = body[1] == 'x' || body[1] == 'X';
    std::string digits = body.substr(hex ? 2 : 1);
    // Eight digits at most keep the value within the range of strtoul.
    if (digits.empty() || digits.size() > 8) return 0;
    for (char c : digits)
      if (hex ? !std::isxdigit(static_cast<unsigned char>(c)) : !std::isdigit(static_cast<unsigned char>(c))) return 0;
    unsigned long v = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
    // Zero is refused because it is also the return value for no entity. A valid "&#x41;" returns
    // 0x41 with len 6.
    if (v == 0 || v > 0x10ffff || (v >= 0xd800 && v <= 0xdfff)) return 0;
    return char32_t(v);
  }
  std::string name = lower(body);
  if (name == "lt") return '<';
  if (name == "gt") return '>';
  if (name == "amp") return '&';
  if (name == "quot") return '"';
  if (name == "apos") return '\'';
  if (name == "nbsp") return 0xa0;
  return 0;
}

// Accepts one to six hex digits, bare or after '#' or '0x', and reads them as a plain number;
// anything else gives no colour and the caller keeps the inherited one.
std::optional<uint32_t> parseColour(std::string v) {
  if (!v.empty() && v[0] == '#')
    v = v.substr(1);
  else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
    v = v.substr(2);
  if (v.empty() || v.size() > 6) return std::nullopt;
  for (char c : v)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  return uint32_t(std::strtoul(v.c_str(), nullptr, 16));
}

std::optional<TextFormatAlign> parseAlign(const std::string& v) {
  std::string a = lower(v);
  if (a == "left") return TextFormatAlign::Left;
  if (a == "center") return TextFormatAlign::Center;
  if (a == "right") return TextFormatAlign::Right;
  if (a == "justify") return TextFormatAlign::Justify;
  return std::nullopt;
}

const char* alignName(TextFormatAlign a) {
  switch (a) {
    case TextFormatAlign::Center:
      return "center";
    case TextFormatAlign::Right:
      return "right";
    case TextFormatAlign::Justify:
      return "justify";
    default:
      return "left";
  }
}

bool isKnownTag(const std::string& n) {
  return n == "b" || n == "i" || n == "u" || n == "br" || n == "font" || n == "p" || n == "a" || n == "img";
}

// Holds the state of one pass over the markup. run moves the spans out at the end, so a Parser
// serves for a single run.
class Parser {
 public:
  // limit: the most characters to take; the markup from the first that
  // would pass it on is left out.
  explicit Parser(const TextFormat& base, size_t limit = std::string::npos) : limit_(limit) {
    // The base format sits at the bottom under an empty name. Closing tags never remove it, so
    // current() always has an entry to return.
    stack_.push_back({"", base});
  }

  std::vector<TextSpan> run(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n && !full_) {
      const size_t at = i;
      char c = s[i];
      if (c == '<') {
        Tag tag;
        if (readTag(s, i, tag) && isKnownTag(tag.name)) {
          apply(tag);
          // A tag may itself add a line break. If that break did not fit, the position goes back
          // to the start of the tag so that the tag is left out whole.
          i = full_ ? at : tag.end;
          continue;
        }
      } else if (c == '&') {
        size_t len = 0;
        if (char32_t e = readEntity(s, i, len)) {
          put(e);
          i = full_ ? at : i + len;
          continue;
        }
      }
      // Plain text up to the next markup character.
      size_t j = i + 1;
      while (j < n && s[j] != '<' && s[j] != '&') ++j;
      // j is at least one past i, so a '<' or '&' that began nothing recognisable is taken as text
      // and the loop moves on. Passing j as the end stops a broken sequence from swallowing the
      // next markup character.
      while (i < j) {
        const size_t from = i;
        put(utf8::next(s, i, j));
        if (full_) {
          i = from;
          break;
        }
      }
    }
    end_ = i;
    return std::move(spans_);
  }
  // Where run stopped: the end of the markup, or the start of the first
  // piece that did not fit the limit.
  size_t end() const { return end_; }

 private:
  const TextFormat& current() const { return stack_.back().second; }

  // A break owed by a closed paragraph comes first, and it counts towards the limit like any other
  // character.
  void put(char32_t c) {
    flushParagraphBreak();
    putRaw(c);
  }
  void putRaw(char32_t c) {
    // full_ is set by the first character that does not fit, not by the last one that does. Tags
    // in between are thus kept: with limit 1, "<b>a</b>c" stops at the c, after the closing tag.
    if (full_ || taken_ == limit_) {
      full_ = true;
      return;
    }
    ++taken_;
    // Neighbouring characters of equal format share a span, even when tags stood between them.
    if (spans_.empty() || !(spans_.back().format == current())) spans_.push_back({U"", current()});
    spans_.back().text += c;
    lastWasBreak_ = c == '\n';
    any_ = true;
  }
  void flushParagraphBreak() {
    if (!pendingBreak_) return;
    pendingBreak_ = false;
    putRaw('\n');
  }

  void apply(const Tag& tag) {
    const std::string& n = tag.name;
    if (tag.closing) {
      // The break is only noted here and is written when more text follows, so a final closing
      // paragraph leaves no empty line at the end.
      if (n == "p" && inParagraph()) pendingBreak_ = true;
      // Finds the innermost open tag of that name and drops it with everything opened inside it:
      // in "<b><i>x</b>y" the y is neither bold nor italic. With no match, nothing is dropped.
      for (size_t k = stack_.size(); k-- > 1;) {
        if (stack_[k].first == n) {
          stack_.resize(k);
          break;
        }
      }
      return;
    }
    if (n == "br") {
      put('\n');
      return;
    }
    if (n == "img") return;
    // Starting from a copy of the current format makes nested tags inherit, and an attribute that
    // cannot be read leaves the inherited value alone.
    TextFormat f = current();
    if (n == "b") f.bold = true;
    if (n == "i") f.italic = true;
    if (n == "u") f.underline = true;
    if (n == "a") {
      if (auto* v = tag.attr("href")) f.url = *v;
    }
    if (n == "font") {
      if (auto* v = tag.attr("color"))
        if (auto c = parseColour(*v)) f.color = *c;
      if (auto* v = tag.attr("size")) {
        double num = 0;
        // The digit test rules out words that might read as numbers, and it guarantees a first
        // character for the sign check below.
        if (v->find_first_of("0123456789") != std::string::npos && parseNumber(*v, num) && std::isfinite(num)) {
          bool relative = (*v)[0] == '+' || (*v)[0] == '-';
          // A signed size is added to the inherited one, or to 12 if none is set: 12 with a num of
          // 2 gives 14. The clamp then holds the result between 1 and 500.
          double size = relative ? f.size.value_or(12) + num : num;
          f.size = std::clamp(size, 1.0, 500.0);
        }
      }
      if (auto* v = tag.attr("face")) {
        // A list of faces: the first one is the one asked for.
        std::string face = v->substr(0, v->find(','));
        while (!face.empty() && isSpace(face.back())) face.pop_back();
        while (!face.empty() && isSpace(face.front())) face.erase(0, 1);
        if (!face.empty()) f.font = face;
      }
    }
    if (n == "p") {
      // A paragraph starts on a line of its own.
      if (pendingBreak_ || (any_ && !lastWasBreak_)) {
        // The owed break and the one before a new paragraph are the same newline, so
        // "<p>a</p><p>b</p>" yields a single one between a and b. It is written before the push
        // below and so carries the outer format.
        pendingBreak_ = false;
        putRaw('\n');
      }
      if (auto* v = tag.attr("align"))
        if (auto a = parseAlign(*v)) f.align = *a;
    }
    // Pushed even if the format did not change, so that the closing tag finds its own entry.
    stack_.push_back({n, f});
  }

  bool inParagraph() const {
    for (auto& e : stack_)
      if (e.first == "p") return true;
    return false;
  }

  std::vector<std::pair<std::string, TextFormat>> stack_;
  std::vector<TextSpan> spans_;
  bool pendingBreak_ = false;
  bool lastWasBreak_ = false;
  bool any_ = false;
  size_t limit_;
  // Counts characters, including line breaks, rather than bytes of markup.
  size_t taken_ = 0;
  bool full_ = false;
  size_t end_ = 0;
};

std::string formatSize(double v) {
  // Whole sizes are written without a fraction, 12.0 as "12"; the magnitude check keeps the cast
  // in range.
  if (v == std::floor(v) && std::fabs(v) < 1e9) return std::to_string(static_cast<long long>(v));
  return formatNumber(v);
}

std::string escapeAttr(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '"')
      out += "&quot;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// The character markup of one span, around its escaped text.
std::string buildSpan(const std::u32string& text, const TextFormat& f, const TextFormat& base) {
  std::string open, close;
  std::string font;
  if (f.font && f.font != base.font) font += " face=\"" + escapeAttr(*f.font) + "\"";
  if (f.size && f.size != base.size) font += " size=\"" + formatSize(*f.size) + "\"";
  if (f.color && f.color != base.color) {
    char buf[16];
    // Padded to six digits, so 0xFF becomes #0000FF.
    std::snprintf(buf, sizeof buf, "#%06X", unsigned(*f.color & 0xffffff));
    font += std::string(" color=\"") + buf + "\"";
  }
  if (!font.empty()) {
    open += "<font" + font + ">";
    close = "</font>" + close;
  }
  auto flag = [&](const std::optional<bool>& v, const std::optional<bool>& b, const char* tag) {
    if (v.value_or(false) && !b.value_or(false)) {
      open += std::string("<") + tag + ">";
      // Closing tags are added at the front, which closes them in the reverse of the order they
      // were opened.
      close = std::string("</") + tag + ">" + close;
    }
  };
  flag(f.bold, base.bold, "b");
  flag(f.italic, base.italic, "i");
  flag(f.underline, base.underline, "u");
  if (f.url && f.url != base.url) {
    // The link goes around everything else, so its closing tag is added at the very end.
    open = "<a href=\"" + escapeAttr(*f.url) + "\">" + open;
    close += "</a>";
  }
  return open + HtmlText::escape(text) + close;
}

}  // namespace

std::vector<TextSpan> HtmlText::parse(const std::string& html, const TextFormat& base) {
  return Parser(base).run(html);
}

// An entity counts as one character, so "&amp;b" with a limit of 1 gives "&amp;". The result is an
// unchanged prefix of the markup and may leave tags open.
std::string HtmlText::firstChars(const std::string& html, size_t maxChars) {
  Parser parser(TextFormat{}, maxChars);
  parser.run(html);
  return html.substr(0, parser.end());
}

std::string HtmlText::escape(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '\n':
        out += "<br/>";
        break;
      default:
        utf8::append(out, c);
    }
  }
  return out;
}

std::string HtmlText::build(const std::vector<TextSpan>& spans, const TextFormat& base) {
  // Split into paragraphs, each a list of (text, format) pieces.
  struct Para {
    std::vector<TextSpan> pieces;
    std::optional<TextFormatAlign> align;
  };
  // There is one paragraph from the start, so paras.back() is valid, and no spans at all give an
  // empty string.
  std::vector<Para> paras(1);
  for (const auto& s : spans) {
    size_t b = 0;
    // b may equal the size after a trailing newline; that pass adds no piece and ends the loop,
    // leaving an empty last paragraph.
    while (b <= s.text.size()) {
      size_t e = s.text.find(U'\n', b);
      size_t stop = e == std::u32string::npos ? s.text.size() : e;
      if (stop > b) {
        Para& p = paras.back();
        // The first piece decides the alignment of the whole paragraph.
        if (!p.align) p.align = s.format.align;
        p.pieces.push_back({s.text.substr(b, stop - b), s.format});
      }
      if (e == std::u32string::npos) break;
      // The break belongs to the paragraph it ends (its alignment too).
      if (!paras.back().align) paras.back().align = s.format.align;
      paras.emplace_back();
      b = e + 1;
    }
  }
  TextFormatAlign baseAlign = base.align.value_or(TextFormatAlign::Left);
  // All or nothing: if one paragraph's alignment differs from the base, each is wrapped in its own
  // p tag, otherwise they are merely separated by br.
  bool wrap = false;
  for (auto& p : paras)
    if (p.align.value_or(baseAlign) != baseAlign) wrap = true;
  std::string out;
  for (size_t i = 0; i < paras.size(); ++i) {
    const Para& p = paras[i];
    if (wrap)
      out += std::string("<p align=\"") + alignName(p.align.value_or(baseAlign)) + "\">";
    else if (i > 0)
      out += "<br/>";
    for (const auto& piece : p.pieces) out += buildSpan(piece.text, piece.format, base);
    if (wrap) out += "</p>";
  }
  return out;
}

}  // namespace platform
