#include "card/util/FontUtil.h"

#include <filesystem>
#include <map>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"

namespace card::util {

namespace {

const char* kCategory = "font";
// The one font of another edition that has no glyph table to ask.
const char* kAlwaysDisplayable = "MicroBlack_THAI";
// The Japanese font sits higher in its line than the others.
const char* kShiftedFont = "MicroBlack_JP";
constexpr double kShift = 4;

struct State {
  FontUtil::MissFunc missFunc;
  // Parent name (or "null") followed by the field's name, to the vertical
  // position the field was given the first time.
  std::map<std::string, double> positions;
};

State& state() {
  static State* s = new State;
  return *s;
}

void defaultMiss(const std::string& fontName, const std::string& text) {
  platform::Log::debug(kCategory, "Miss Font " + fontName + " " + text);
}

std::string withoutBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\t' && c != '\r' && c != '\n' && c != '\\') out += c;
  return out;
}

// The bold face next to the regular file fontconfig gives for a family
// ("DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf"); the regular one when there
// is no bold file beside it.
std::optional<std::string> boldFileOf(const std::string& family) {
  std::optional<std::string> regular = platform::Fonts::systemFontFile(family);
  if (!regular) return std::nullopt;
  std::filesystem::path p(*regular);
  std::filesystem::path bold = p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
  std::error_code ec;
  if (std::filesystem::is_regular_file(bold, ec)) return bold.string();
  return regular;
}

bool registerStandIn(const std::string& name, const std::string& family) {
  std::optional<std::string> file = boldFileOf(family);
  if (!file || !platform::Fonts::registerFont(name, *file)) {
    platform::Log::warn(kCategory, "no stand-in font for " + name);
    return false;
  }
  platform::Assets::instance().registerFont(name, {*file, platform::Fonts::familyOf(name).value_or(family)});
  return true;
}

}  // namespace

void FontUtil::setMissFunc(MissFunc fn) { state().missFunc = std::move(fn); }

bool FontUtil::fontCanDisplay(const std::string& text, const std::string& fontName) {
  if (fontName == kAlwaysDisplayable) return true;
  if (platform::Fonts::hasFont(fontName) && platform::Fonts::fontHasGlyphs(fontName, withoutBreaks(text))) return true;
  const MissFunc& miss = state().missFunc;
  if (miss)
    miss(fontName, text);
  else
    defaultMiss(fontName, text);
  return false;
}

void FontUtil::setEmbeddedFons(platform::TextField* field, const std::string& text, const std::string& fontName,
                               bool keepPosition) {
  if (!field) return;
  if (fontCanDisplay(text, fontName)) {
    // The default format is taken as a copy: the font goes onto the text
    // only, and a later setText falls back to the default format again.
    platform::TextFormat format = field->defaultTextFormat();
    format.font = fontName;
    field->setTextFormat(format);
    field->setEmbedFonts(true);
  } else {
    field->setEmbedFonts(false);
  }
  if (fontName == kShiftedFont && !keepPosition) {
    platform::DisplayObjectContainer* parent = field->parent();
    std::string key = (parent ? parent->name() : std::string("null")) + field->name();
    auto& positions = state().positions;
    auto it = positions.find(key);
    if (it != positions.end()) {
      field->setY(it->second);
    } else {
      field->setY(field->y() + kShift);
      positions[key] = field->y();
    }
  }
}

bool FontUtil::registerEditionFonts(const std::string& textFont, const std::string& numberFont) {
  bool text = registerStandIn(textFont, "DejaVu Sans");
  bool number = registerStandIn(numberFont, "DejaVu Sans Mono");
  return text && number;
}

void FontUtil::resetForTests() {
  State& s = state();
  s.missFunc = nullptr;
  s.positions.clear();
}

}  // namespace card::util
