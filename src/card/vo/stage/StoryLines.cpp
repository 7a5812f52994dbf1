#include "card/vo/stage/StoryLines.h"
#include "platform/core/JsonReader.h"

#include <cstdio>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <nlohmann/json.hpp>

namespace card::stage {

namespace {

using platform::ValueView;

void writeText(std::string& out, std::string_view s) {
  out += '"';
  // Runs that need no escape go in whole; SSE2 passes over 16 bytes at a
  // time to the next byte that does.
  size_t run = 0;
  size_t i = 0;
  while (true) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1F);
    for (; i + 16 <= s.size(); i += 16) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
      __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                                 _mm_cmpeq_epi8(_mm_max_epu8(v, control), control));
      if (int bits = _mm_movemask_epi8(hit)) {
        i += static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(bits)));
        break;
      }
    }
#endif
    for (; i < s.size(); ++i) {
      auto u = static_cast<unsigned char>(s[i]);
      if (u < 0x20 || s[i] == '"' || s[i] == '\\') break;
    }
    if (i >= s.size()) break;
    out.append(s.data() + run, i - run);
    auto u = static_cast<unsigned char>(s[i]);
    if (u < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      const char escaped[] = {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 15]};
      out.append(escaped, sizeof escaped);
    } else {
      out += '\\';
      out += s[i];
    }
    run = ++i;
  }
  out.append(s.data() + run, s.size() - run);
  out += '"';
}

void write(std::string& out, const ValueView& v, bool line);

// A line's Dialogue text with its first backslash-n pair made a line break.
void writeDialogue(std::string& out, std::string_view s) {
  size_t at = s.find("\\n");
  if (at == std::string_view::npos) {
    writeText(out, s);
    return;
  }
  std::string text(s);
  text.erase(at, 1);
  text[at] = '\n';
  writeText(out, text);
}

void write(std::string& out, const ValueView& v, bool line) {
  switch (v.type()) {
    case ValueView::Type::Null:
      out += "null";
      break;
    case ValueView::Type::Boolean:
      out += v.asBoolean() ? "true" : "false";
      break;
    case ValueView::Type::Integer:
      out += std::to_string(v.asInteger());
      break;
    case ValueView::Type::Unsigned:
      out += std::to_string(v.asUnsigned());
      break;
    case ValueView::Type::Float: {
      // Enough digits to read back the same number.
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.17g", v.asFloat());
      out += buf;
      break;
    }
    case ValueView::Type::Text:
      writeText(out, v.asText());
      break;
    case ValueView::Type::List: {
      out += '[';
      bool first = true;
      v.forEachElement([&](const ValueView& e) {
        if (!first) out += ',';
        first = false;
        write(out, e, false);
      });
      out += ']';
      break;
    }
    case ValueView::Type::Object: {
      out += '{';
      bool first = true;
      v.forEachMember([&](std::string_view key, const ValueView& value) {
        if (!first) out += ',';
        first = false;
        writeText(out, key);
        out += ':';
        // A key given twice is written twice; reading keeps the last, so
        // each gets the line break.
        if (line && key == "Dialogue" && value.isText()) {
          writeDialogue(out, value.asText());
        } else {
          write(out, value, false);
        }
      });
      out += '}';
      break;
    }
  }
}

}  // namespace

StoryLines::StoryLines(const ValueView& value) {
  // Written into one buffer kept from stage to stage, then copied once at
  // its size: no growing and shrinking for each of thousands of stages.
  static thread_local std::string scratch;
  scratch.clear();
  if (!value.isList()) {
    write(scratch, value, false);
  } else {
    scratch += '[';
    bool first = true;
    value.forEachElement([&](const ValueView& e) {
      if (!first) scratch += ',';
      first = false;
      write(scratch, e, true);
    });
    scratch += ']';
  }
  json_.assign(scratch);
}

platform::Json StoryLines::lines() const {
  platform::Json parsed = platform::parseJson(json_);
  return parsed.is_discarded() ? platform::Json() : parsed;
}

}  // namespace card::stage
