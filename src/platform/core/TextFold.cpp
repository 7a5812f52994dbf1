#include "platform/core/TextFold.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <unordered_map>

#include "platform/core/KeyedHash.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The object replacement character stands for an object the text has not
// got: it is drawn as nothing.
constexpr char32_t kObjectReplacement = 0xFFFC;

bool unseen(char32_t c) {
  const auto u = static_cast<UChar32>(c);
  // Format characters (the interlinear annotation marks among them) lay
  // out as nothing, whether or not they are default-ignorable.
  return c == 0 || c == kObjectReplacement || u_charType(u) == U_FORMAT_CHAR ||
         u_hasBinaryProperty(u, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_hasBinaryProperty(u, UCHAR_BIDI_CONTROL);
}

// Calls f with each character of the text; a byte that starts no UTF-8
// sequence, or a sequence cut short, is one U+FFFD.
template <typename F>
void eachChar(std::string_view text, F&& f) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    f(c < 0 ? kReplacement : static_cast<char32_t>(c));
  }
}

void append(std::string& out, char32_t c) {
  char buf[U8_MAX_LENGTH];
  int32_t n = 0;
  U8_APPEND_UNSAFE(buf, n, static_cast<UChar32>(c));
  out.append(buf, static_cast<size_t>(n));
}

// The library's objects, made once; any of them may be missing when the
// library's data is, and the keys then fall back step by step.
struct Library {
  Library() {
    UErrorCode e = U_ZERO_ERROR;
    nfkc = icu::Normalizer2::getNFKCInstance(e);
    if (U_FAILURE(e)) nfkc = nullptr;
    e = U_ZERO_ERROR;
    nfkcFold = icu::Normalizer2::getNFKCCasefoldInstance(e);
    if (U_FAILURE(e)) nfkcFold = nullptr;
    e = U_ZERO_ERROR;
    spoof = uspoof_open(&e);
    if (U_FAILURE(e)) spoof = nullptr;
  }
  ~Library() {
    if (spoof) uspoof_close(spoof);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  icu::UnicodeString normalized(const icu::Normalizer2* n, const icu::UnicodeString& s) const {
    if (!n) return s;
    UErrorCode e = U_ZERO_ERROR;
    icu::UnicodeString out = n->normalize(s, e);
    return U_FAILURE(e) ? s : out;
  }
  icu::UnicodeString skeleton(const icu::UnicodeString& s) const {
    if (!spoof) return s;
    UErrorCode e = U_ZERO_ERROR;
    icu::UnicodeString out;
    uspoof_getSkeletonUnicodeString(spoof, 0, s, out, &e);
    return U_FAILURE(e) ? s : out;
  }

  const icu::Normalizer2* nfkc = nullptr;
  const icu::Normalizer2* nfkcFold = nullptr;
  USpoofChecker* spoof = nullptr;
};

const Library& library() {
  static const Library lib;
  return lib;
}

std::string keyOf(char32_t c) {
  const Library& lib = library();
  icu::UnicodeString s(static_cast<UChar32>(c));
  // The compatibility form first: the confusables data leaves fullwidth
  // brackets and some fullwidth letters apart from their plain forms.
  s = lib.skeleton(lib.normalized(lib.nfkc, s));
  // Case only after a first skeleton: a capital lookalike (Greek Tau) is
  // first the Latin capital, whose small letter then has its own skeleton.
  s = lib.skeleton(lib.normalized(lib.nfkcFold, s));
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace

std::string TextFold::visible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  eachChar(text, [&out](char32_t c) {
    if (!unseen(c)) append(out, c);
  });
  return out;
}

std::string TextFold::skeleton(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (unseen(c)) return {};
  // Keys are asked for character by character, the same few over and
  // over; the kept ones are bounded, since a text may hold any of a
  // million characters, and hashed under the process's own key, since the
  // characters are the sender's.
  static std::unordered_map<char32_t, std::string, KeyedHash> known;
  if (auto it = known.find(c); it != known.end()) return it->second;
  if (known.size() >= 8192) known.clear();
  return known.emplace(c, keyOf(c)).first->second;
}

std::string TextFold::skeleton(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  eachChar(text, [&out](char32_t c) { out += skeleton(c); });
  return out;
}

}  // namespace platform
