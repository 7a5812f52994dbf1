#include "platform/core/TextFold.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace platform {

namespace {

// Cyrillic and Greek letters that fonts draw as the Latin letter beside
// them, sorted by code point.
constexpr std::pair<gunichar, char> kLookalikes[] = {
    {0x037F, 'J'}, {0x0391, 'A'}, {0x0392, 'B'}, {0x0395, 'E'}, {0x0396, 'Z'}, {0x0397, 'H'}, {0x0399, 'I'},
    {0x039A, 'K'}, {0x039C, 'M'}, {0x039D, 'N'}, {0x039F, 'O'}, {0x03A1, 'P'}, {0x03A4, 'T'}, {0x03A5, 'Y'},
    {0x03A7, 'X'}, {0x03B1, 'a'}, {0x03B3, 'y'}, {0x03B9, 'i'}, {0x03BA, 'k'}, {0x03BD, 'v'}, {0x03BF, 'o'},
    {0x03C1, 'p'}, {0x03C5, 'u'}, {0x03C7, 'x'}, {0x03F2, 'c'}, {0x03F3, 'j'}, {0x03F9, 'C'}, {0x0405, 'S'},
    {0x0406, 'I'}, {0x0408, 'J'}, {0x0410, 'A'}, {0x0412, 'B'}, {0x0415, 'E'}, {0x041A, 'K'}, {0x041C, 'M'},
    {0x041D, 'H'}, {0x041E, 'O'}, {0x0420, 'P'}, {0x0421, 'C'}, {0x0422, 'T'}, {0x0423, 'Y'}, {0x0425, 'X'},
    {0x0430, 'a'}, {0x0435, 'e'}, {0x043E, 'o'}, {0x0440, 'p'}, {0x0441, 'c'}, {0x0443, 'y'}, {0x0445, 'x'},
    {0x0455, 's'}, {0x0456, 'i'}, {0x0458, 'j'}, {0x04AE, 'Y'}, {0x04AF, 'y'}, {0x04BA, 'H'}, {0x04BB, 'h'},
    {0x04C0, 'I'}, {0x04CF, 'l'}, {0x0501, 'd'}, {0x051A, 'Q'}, {0x051B, 'q'}, {0x051C, 'W'}, {0x051D, 'w'},
};

struct GFree {
  void operator()(gchar* p) const { g_free(p); }
};
using GText = std::unique_ptr<gchar, GFree>;

void append(std::string& out, gunichar c) {
  gchar buf[6];
  out.append(buf, static_cast<size_t>(g_unichar_to_utf8(c, buf)));
}

}  // namespace

std::string TextFold::fold(std::string_view text) {
  std::string bytes(text);
  // A NUL would end the text for the library; it is no letter anyway.
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
  GText valid(g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size())));
  std::string visible;
  for (const gchar* p = valid.get(); *p; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    if (g_unichar_type(c) != G_UNICODE_FORMAT) append(visible, c);
  }
  // After the format characters are gone, so that what they held apart is
  // composed too.
  GText plain(g_utf8_normalize(visible.c_str(), -1, G_NORMALIZE_NFKC));
  if (!plain) return visible;
  std::string latin;
  latin.reserve(visible.size());
  for (const gchar* p = plain.get(); *p; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    const auto* it = std::lower_bound(std::begin(kLookalikes), std::end(kLookalikes), c,
                                      [](const std::pair<gunichar, char>& e, gunichar v) { return e.first < v; });
    if (it != std::end(kLookalikes) && it->first == c)
      latin += it->second;
    else
      append(latin, c);
  }
  // Once more: a Latin letter that stands for a lookalike composes with the
  // marks after it as the letter itself would, so that folding a folded
  // text changes nothing.
  GText again(g_utf8_normalize(latin.c_str(), -1, G_NORMALIZE_NFKC));
  return again ? std::string(again.get()) : latin;
}

}  // namespace platform
