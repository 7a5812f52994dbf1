#include "platform/display/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>

#include "platform/core/Log.h"
#include "platform/display/HtmlText.h"

namespace platform {

namespace {

struct Embedded {
  std::string family;
  FcCharSet* charset = nullptr;
};

struct Registry {
  std::map<std::string, Embedded> fonts;
  uint64_t generation = 0;
  ~Registry() {
    for (auto& [name, f] : fonts) FcCharSetDestroy(f.charset);
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

// Characters that need no glyph of their own: spaces, line breaks, controls
// and invisible format marks.
bool needsNoGlyph(char32_t c) {
  if (c < 0x21 || (c >= 0x7f && c <= 0xa0)) return true;
  if (c == 0x1680 || (c >= 0x2000 && c <= 0x200f) || (c >= 0x2028 && c <= 0x202f) || c == 0x205f || c == 0x3000)
    return true;
  if (c == 0xfeff || (c >= 0xfe00 && c <= 0xfe0f)) return true;
  return false;
}

}  // namespace

bool Fonts::registerFont(const std::string& name, const std::string& path) {
  int count = 0;
  FcPattern* pat = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
  if (!pat) {
    Log::warn("text", "cannot read font file for " + name);
    return false;
  }
  FcChar8* family = nullptr;
  FcCharSet* cs = nullptr;
  bool ok = FcPatternGetString(pat, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetCharSet(pat, FC_CHARSET, 0, &cs) == FcResultMatch;
  Embedded e;
  if (ok) {
    e.family = reinterpret_cast<const char*>(family);
    e.charset = FcCharSetCopy(cs);
  }
  FcPatternDestroy(pat);
  if (!ok) {
    Log::warn("text", "font file for " + name + " declares no family");
    return false;
  }
  if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()))) {
    FcCharSetDestroy(e.charset);
    Log::warn("text", "fontconfig refused the font file for " + name);
    return false;
  }
  Registry& r = registry();
  auto it = r.fonts.find(name);
  if (it != r.fonts.end()) FcCharSetDestroy(it->second.charset);
  r.fonts[name] = e;
  ++r.generation;
  // Pango keeps what it once resolved; it has to look at the configuration again.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
  pango_context_changed(pangoContext());
  Log::info("text", "embedded font " + name + " is " + e.family);
  return true;
}

bool Fonts::hasFont(const std::string& name) { return registry().fonts.count(name) > 0; }

std::optional<std::string> Fonts::familyOf(const std::string& name) {
  auto& fonts = registry().fonts;
  auto it = fonts.find(name);
  if (it == fonts.end()) return std::nullopt;
  return it->second.family;
}

bool Fonts::fontHasGlyphs(const std::string& fontName, const std::string& text) {
  auto& fonts = registry().fonts;
  auto it = fonts.find(fontName);
  if (it == fonts.end()) return false;
  for (char32_t c : utf8::decode(text)) {
    if (needsNoGlyph(c)) continue;
    if (!FcCharSetHasChar(it->second.charset, c)) return false;
  }
  return true;
}

std::string Fonts::familyFor(const std::string& fontName, bool embedded) {
  if (embedded) {
    if (auto f = familyOf(fontName)) return *f;
  }
  if (fontName == "_serif") return "DejaVu Serif";
  if (fontName == "_typewriter") return "DejaVu Sans Mono";
  return kDeviceFamily;
}

std::optional<std::string> Fonts::systemFontFile(const std::string& family) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pat) return std::nullopt;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);
  if (!match) return std::nullopt;
  std::optional<std::string> out;
  FcChar8* file = nullptr;
  FcChar8* got = nullptr;
  // fontconfig always answers with something; only an exact family counts.
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch &&
      FcStrCmpIgnoreCase(got, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
    out = reinterpret_cast<const char*>(file);
  FcPatternDestroy(match);
  return out;
}

uint64_t Fonts::generation() { return registry().generation; }

PangoContext* Fonts::pangoContext() {
  static PangoContext* ctx = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, opts);
    cairo_font_options_destroy(opts);
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
  }();
  return ctx;
}

}  // namespace platform

// GCC names an address-sanitized build with __SANITIZE_ADDRESS__, clang
// only through __has_feature (the fuzz targets are built with clang).
#if defined(__SANITIZE_ADDRESS__)
#define CARD_FONTS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CARD_FONTS_ASAN 1
#endif
#endif

#if defined(CARD_FONTS_ASAN)
// Pango's font map keeps the patterns fontconfig made for it until the
// process ends, in caches that are never released; the leak checker of a
// sanitized build would fail every program that drew text. Only blocks
// that fontconfig itself allocated are let through.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
