#include "card/factory/StaticDataReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/codec/SimdValues.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::factory {

namespace {

using platform::Json;
using platform::ValueView;
namespace dom = simdjson::dom;

using platform::simd::toJson;
using platform::simd::viewOf;

// Set when an object that is read holds more members than the limit; the
// read then fails. One thread reads at a time.
bool& g_tooWide = platform::simd::tooWide();
static_assert(StaticDataReader::kMaxMembers == platform::simd::kMaxMembers, "one limit for every reader");

// A light walk over the bytes of an answer, enough to find where its list
// of records lies and where each record of it ends. It checks nothing: the
// parser reads every byte afterwards, the envelope and the records apart.
class Scan {
 public:
  Scan(const char* p, size_t end, size_t from) : at(from), p_(p), end_(end) {}

  size_t at;

  char peek() const { return at < end_ ? p_[at] : '\0'; }
  void blanks() {
    while (at < end_ && (p_[at] == ' ' || p_[at] == '\t' || p_[at] == '\n' || p_[at] == '\r')) ++at;
  }
  // At a quote: past the closing one. escaped: the text held an escape.
  bool text(bool& escaped) {
    escaped = false;
    ++at;
    while (true) {
      at = next<false>(
          at, [](char c) { return c == '"' || c == '\\'; }, '"', '\\', '"');
      if (at >= end_) return false;
      if (p_[at] == '"') {
        ++at;
        return true;
      }
      escaped = true;
      at += 2;
    }
  }
  // Past one value; false when the text ends first or holds none here.
  // With cuts, the value is a list, and cuts gets the separators after
  // which its records can be read apart: the first after each stretch of
  // `stretch` bytes that follows a record that is an object or a list.
  bool value(std::vector<size_t>* cuts = nullptr, size_t stretch = 0) {
    bool escaped = false;
    char c = peek();
    if (c == '"') return text(escaped);
    if (c == '{' || c == '[') return container(cuts, stretch);
    size_t start = at;
    for (; at < end_; ++at) {
      char d = p_[at];
      if (d == ',' || d == '}' || d == ']' || d == ' ' || d == '\t' || d == '\n' || d == '\r') break;
    }
    return at > start;
  }
  // After an object's opening brace: past its closing one, calling
  // each(key, valueStart) at each member's value, which takes the walk
  // past it. False when the walk cannot tell (an escaped key, a text cut
  // short).
  template <class Each>
  bool members(Each&& each) {
    blanks();
    if (peek() == '}') {
      ++at;
      return true;
    }
    while (true) {
      blanks();
      if (peek() != '"') return false;
      size_t keyStart = at + 1;
      bool escaped = false;
      if (!text(escaped) || escaped) return false;
      std::string_view k(p_ + keyStart, at - 1 - keyStart);
      blanks();
      if (peek() != ':') return false;
      ++at;
      blanks();
      if (!each(k, at)) return false;
      blanks();
      char c = peek();
      ++at;
      if (c == '}') return true;
      if (c != ',') return false;
    }
  }

 private:
  // Bit i of each: byte i of a block of 64 is a quote, a backslash, an
  // opening or a closing bracket.
  struct Block {
    uint64_t quote = 0, backslash = 0, open = 0, close = 0;
  };

  Block classify(size_t from) const {
    Block b;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    const __m128i bit = _mm_set1_epi8(0x20);
    for (int k = 0; k < 4; ++k) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_ + from + 16 * k));
      // '{' and '[', '}' and ']' differ only in the bit 0x20.
      __m128i folded = _mm_or_si128(v, bit);
      auto mask = [k](__m128i hit) {
        return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(hit))) << (16 * k);
      };
      b.quote |= mask(_mm_cmpeq_epi8(v, quote));
      b.backslash |= mask(_mm_cmpeq_epi8(v, backslash));
      b.open |= mask(_mm_cmpeq_epi8(folded, open));
      b.close |= mask(_mm_cmpeq_epi8(folded, close));
    }
#else
    for (size_t i = 0; i < 64; ++i) {
      char c = p_[from + i];
      uint64_t bit = uint64_t{1} << i;
      if (c == '"') b.quote |= bit;
      if (c == '\\') b.backslash |= bit;
      if ((c | 0x20) == '{') b.open |= bit;
      if ((c | 0x20) == '}') b.close |= bit;
    }
#endif
    return b;
  }

  // Bit i: the xor of bits 0 to i.
  static uint64_t prefixXor(uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
  }

  // Bit i: byte i of the block is escaped by a backslash run before it.
  // carry: the first byte of the block is (in), of the next block (out).
  static uint64_t escapedOf(uint64_t backslash, uint64_t& carry) {
    constexpr uint64_t kEven = 0x5555555555555555ull;
    backslash &= ~carry;
    uint64_t followsEscape = backslash << 1 | carry;
    // A run of backslashes escapes the byte after it when its length is
    // odd: runs that start on an odd bit are told apart by the carries of
    // an addition.
    uint64_t oddStarts = backslash & ~kEven & ~followsEscape;
    uint64_t evenStarts = 0;
    carry = __builtin_add_overflow(oddStarts, backslash, &evenStarts) ? 1 : 0;
    return (kEven ^ (evenStarts << 1)) & followsEscape;
  }

  // At an opening bracket: past its closing one, 64 bytes at a time. Texts
  // are told apart from the rest by their quotes, less those a backslash
  // escapes.
  bool container(std::vector<size_t>* cuts, size_t stretch) {
    size_t depth = 0;
    bool inText = false;
    uint64_t carry = 0;
    size_t from = at;
    // After a closing bracket at i: the end, or a cut after a record.
    auto closed = [&](size_t i) {
      if (--depth == 0) {
        at = i + 1;
        return true;
      }
      if (cuts && depth == 1 && i + 1 - from >= stretch) {
        size_t k = i + 1;
        while (k < end_ && (p_[k] == ' ' || p_[k] == '\t' || p_[k] == '\n' || p_[k] == '\r')) ++k;
        if (k < end_ && p_[k] == ',') {
          cuts->push_back(k);
          from = k;
        }
      }
      return false;
    };
    for (size_t pos = at; pos < end_; pos += 64) {
      size_t n = std::min<size_t>(64, end_ - pos);
      uint64_t within = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
      Block b = classify(pos);
      uint64_t backslash = b.backslash & within;
      uint64_t escaped = carry;
      if (backslash) {
        escaped = escapedOf(backslash, carry);
      } else {
        carry = 0;
      }
      uint64_t inside = prefixXor(b.quote & within & ~escaped) ^ (inText ? ~uint64_t{0} : 0);
      inText = (inside >> 63) != 0;
      uint64_t brackets = (b.open | b.close) & within & ~inside;
      while (brackets) {
        auto i = static_cast<size_t>(__builtin_ctzll(brackets));
        if ((b.open >> i) & 1) {
          ++depth;
        } else if (closed(pos + i)) {
          return true;
        }
        brackets &= brackets - 1;
      }
    }
    return false;
  }

  // The first position from `from` whose byte is one that `is` picks, or
  // end_. SSE2 looks at 16 bytes at a time for a, b or c (b and c with the
  // bit 0x20 set first when folding). The text's padding lets it read past
  // end_.
  template <bool Fold, class Is>
  size_t next(size_t from, Is is, char a, char b, char c) const {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    const __m128i bit = _mm_set1_epi8(0x20);
    while (from < end_) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_ + from));
      __m128i folded = Fold ? _mm_or_si128(v, bit) : v;
      __m128i hit =
          _mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_or_si128(_mm_cmpeq_epi8(folded, vb), _mm_cmpeq_epi8(folded, vc)));
      auto bits = static_cast<unsigned>(_mm_movemask_epi8(hit));
      // The bit-folded matches may be more than asked for: check each.
      while (bits) {
        size_t at = from + static_cast<size_t>(__builtin_ctz(bits));
        if (at >= end_) return end_;
        if (is(p_[at])) return at;
        bits &= bits - 1;
      }
      from += 16;
    }
    return end_;
#else
    (void)a;
    (void)b;
    (void)c;
    while (from < end_ && !is(p_[from])) ++from;
    return from;
#endif
  }

  const char* p_;
  size_t end_;
};

// Where the list of records that a parsed answer would read lies: the
// positions of its brackets, and of the separators at which it can be read
// apart. The walk goes over the text once.
struct ListAt {
  size_t open = 0;
  size_t close = 0;
  std::vector<size_t> cuts;
};

// None when the walk cannot tell.
std::optional<ListAt> findList(const char* text, size_t size, const char* listKey, size_t stretch) {
  Scan scan(text, size, 0);
  scan.blanks();
  if (scan.peek() != '{') return std::nullopt;
  ++scan.at;
  std::optional<ListAt> found;
  auto list = [&](size_t start) {
    ListAt l;
    l.open = start;
    if (!scan.value(&l.cuts, stretch)) return false;
    l.close = scan.at - 1;
    found = std::move(l);
    return true;
  };
  // A key given twice counts with its last value.
  bool walked = scan.members([&](std::string_view key, size_t start) {
    if (key != "data") return scan.value();
    found.reset();
    if (!listKey) return text[start] == '[' ? list(start) : scan.value();
    if (text[start] != '{') return scan.value();
    ++scan.at;
    return scan.members([&](std::string_view inner, size_t at) {
      if (inner != listKey) return scan.value();
      found.reset();
      return text[at] == '[' ? list(at) : scan.value();
    });
  });
  if (!walked) return std::nullopt;
  return found;
}

// One text's reading: the records, and the answer around them for the
// filter.
class Reading {
 public:
  // The parser reads each stretch of this many bytes of records at a time:
  // what it holds is a small multiple of that, not of the whole text.
  static constexpr size_t kBatch = 64 * 1024;
  static inline size_t stretch = kBatch;

  Reading(StaticTable table, Json* envelope)
      : table_(table), envelope_(envelope), what_(std::string("the ") + tableName(table) + " data ") {}

  StaticData read;

  platform::ErrorOr<size_t> run(char* text, size_t size) {
    auto count = readFast(text, size);
    if (!numberBeyond_) return count;
    // A number this parser does not take (an integer beyond 64 bits, which
    // the answers' parser reads as a fraction, or one beyond any fraction,
    // which it refuses): the answers' parser decides, with its own limits.
    read = StaticData();
    auto parsed = ria::HttpLoader::parseAnswer(std::string(text, size));
    if (!parsed.ok()) return refused("does not read: " + parsed.error());
    auto records = readAnswer(table_, *parsed, read);
    if (!records.ok()) return refused("holds no list of records");
    if (envelope_) {
      Json& data = (*parsed)["data"];
      if (!listKeyOf(table_)) {
        data = Json::array();
      } else if (data.is_object()) {
        data.erase(listKeyOf(table_));
      }
      *envelope_ = std::move(*parsed);
    }
    return records;
  }

 private:
  platform::ErrorOr<size_t> readFast(char* text, size_t size) {
    auto list = findList(text, size, listKeyOf(table_), stretch);
    if (!list) return whole(text, size);
    size_t open = list->open;
    size_t close = list->close;
    // The answer around its records: the text without what lies between
    // the list's brackets.
    std::string around;
    around.reserve(open + 1 + size - close);
    around.append(text, open + 1).append(text + close, size - close);
    simdjson::padded_string padded(around);
    auto envelope = whole(padded.data(), padded.size());
    if (!envelope.ok()) return envelope;
    if (*envelope != 0) {
      // The walk found another list than the one that counts.
      read = StaticData();
      return whole(text, size);
    }
    return batches(text, size, open, close, list->cuts);
  }

  platform::ErrorText refused(const std::string& why) const { return platform::ErrorText{what_ + why}; }
  platform::ErrorText notRead(simdjson::error_code error) {
    if (error == simdjson::NUMBER_ERROR) numberBeyond_ = true;
    return refused(std::string("does not read: ") + simdjson::error_message(error));
  }
  platform::ErrorText tooWide() const {
    g_tooWide = false;
    return refused("does not read: more than " + std::to_string(StaticDataReader::kMaxMembers) +
                   " members in one object");
  }

  // The whole text at once.
  platform::ErrorOr<size_t> whole(const char* text, size_t size) {
    dom::parser parser;
    if (auto error = parser.allocate(size, StaticDataReader::kMaxDepth)) {
      return refused(std::string("does not read: ") + simdjson::error_message(error));
    }
    dom::element root;
    if (auto error = parser.parse(text, size, false).get(root)) return notRead(error);
    if (!root.is_object()) return refused("does not read: the answer is not a JSON object");
    auto count = readAnswer(table_, viewOf(root), read);
    if (g_tooWide) return tooWide();
    if (!count.ok()) return refused("holds no list of records");
    if (envelope_) {
      *envelope_ = envelopeOf(root.get_object().value_unsafe());
      if (g_tooWide) return tooWide();
    }
    return count;
  }

  // The records between the list's brackets, a stretch of whole records at
  // a time. Each stretch is read as a list of its own, its neighbouring
  // separators made brackets for the moment.
  platform::ErrorOr<size_t> batches(char* text, size_t size, size_t open, size_t close,
                                    const std::vector<size_t>& cuts) {
    // The list's own nesting, which each stretch's list stands for.
    size_t listDepth = listKeyOf(table_) ? 3 : 2;
    dom::parser parser;
    if (auto error = parser.allocate(kBatch, StaticDataReader::kMaxDepth - listDepth + 1)) {
      return refused(std::string("does not read: ") + simdjson::error_message(error));
    }
    size_t count = 0;
    auto flush = [&](size_t from, size_t to) -> std::optional<platform::ErrorText> {
      char before = text[from - 1];
      char after = text[to];
      text[from - 1] = '[';
      text[to] = ']';
      dom::element list;
      auto error = parser.parse(text + from - 1, to - from + 2, false).get(list);
      text[from - 1] = before;
      text[to] = after;
      if (error) return notRead(error);
      count += readRecords(table_, viewOf(list), read);
      if (g_tooWide) return tooWide();
      return std::nullopt;
    };
    size_t from = open + 1;
    for (size_t cut : cuts) {
      if (auto failed = flush(from, cut)) return *failed;
      from = cut + 1;
    }
    if (!cuts.empty() && std::all_of(text + from, text + close,
                                     [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; })) {
      // A separator with no record after it: not JSON, as the parser will
      // tell when it reads the whole text.
      read = StaticData();
      return whole(text, size);
    }
    if (auto failed = flush(from, close)) return *failed;
    return count;
  }

  // The answer without its list of records.
  Json envelopeOf(const dom::object& answer) const {
    Json out = Json::object();
    const char* listKey = listKeyOf(table_);
    for (dom::key_value_pair member : answer) {
      Json& slot = out[std::string(member.key)];
      if (member.key != "data") {
        toJson(member.value, slot);
      } else if (!listKey) {
        slot = Json::array();
      } else if (member.value.is_object()) {
        slot = Json::object();
        dom::object data = member.value.get_object().value_unsafe();
        for (dom::key_value_pair inner : data) {
          if (inner.key != listKey) toJson(inner.value, slot[std::string(inner.key)]);
        }
      } else {
        toJson(member.value, slot);
      }
    }
    return out;
  }

  StaticTable table_;
  Json* envelope_;
  std::string what_;
  bool numberBeyond_ = false;
};

}  // namespace

size_t StaticDataReader::padding() { return simdjson::SIMDJSON_PADDING; }

void StaticDataReader::setStretch(size_t bytes) { Reading::stretch = bytes ? bytes : Reading::kBatch; }

platform::ErrorOr<size_t> StaticDataReader::read(StaticTable table, std::string_view text, StaticData& data,
                                                 Json* envelope) {
  simdjson::padded_string padded(text);
  return readPadded(table, padded.data(), padded.size(), data, envelope);
}

platform::ErrorOr<size_t> StaticDataReader::readPadded(StaticTable table, char* text, size_t size, StaticData& data,
                                                       Json* envelope) {
  Reading reading(table, envelope);
  g_tooWide = false;
  platform::ErrorOr<size_t> count = size_t{0};
  try {
    count = reading.run(text, size);
  } catch (const std::exception& e) {
    // Running out of memory on a hostile text.
    count = platform::ErrorText{std::string("the ") + tableName(table) + " data does not read: " + e.what()};
  }
  g_tooWide = false;
  if (count.ok()) data.take(std::move(reading.read));
  return count;
}

}  // namespace card::factory
