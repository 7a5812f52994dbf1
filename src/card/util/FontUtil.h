#pragma once
#include <functional>
#include <string>

namespace platform {
class TextField;
}

namespace card::util {

// Chooses, for every text field the screens fill, between the embedded font
// and the device's fonts: the embedded font only when it has a glyph for
// every character of the text, so that one missing glyph never leaves a gap
// in a nickname or a message.
class FontUtil {
 public:
  // Called with (font name, text) whenever a text cannot be drawn with the
  // font asked for. At start it writes "Miss Font" to the debug log; any
  // code may replace it (an empty function restores that).
  using MissFunc = std::function<void(const std::string&, const std::string&)>;
  static void setMissFunc(MissFunc fn);

  // Whether the embedded font of that name has every glyph of the text,
  // line breaks, tabs and backslashes aside. "MicroBlack_THAI" is always
  // answered yes; a font that is not embedded is answered no.
  static bool fontCanDisplay(const std::string& text, const std::string& fontName);

  // Switches the field to the embedded font (applying the field's default
  // format with that font to its current text) when the font can display
  // the text, else to the device fonts with the format left alone. With
  // "MicroBlack_JP" the field is also moved 4 down, once per field, unless
  // keepPosition is set.
  static void setEmbeddedFons(platform::TextField* field, const std::string& text, const std::string& fontName,
                              bool keepPosition = false);

  // The edition's embedded fonts. Their own files are not part of this
  // build, so stand-ins from the machine's fonts are registered under the
  // edition's names: DejaVu Sans Bold for the text font and DejaVu Sans Mono
  // Bold for the number font. Returns false when a stand-in is missing (the
  // fields then use the device fonts). The start-up calls this once.
  static bool registerEditionFonts(const std::string& textFont = "MicroBlack_EN",
                                   const std::string& numberFont = "141-CAI978_EN");

  // Forgets the recorded field positions and the miss hook. Only tests.
  static void resetForTests();
};

}  // namespace card::util
