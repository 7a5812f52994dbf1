#pragma once
#include <cstdint>
#include <optional>
#include <string>

typedef struct _PangoContext PangoContext;

namespace platform {

// The fonts text fields can use. Embedded fonts are font files the game
// ships, registered under the name its formats use; they are added to
// fontconfig's current configuration as application fonts, so Pango finds
// them by the family name the file declares. Everything else is drawn with
// the device font, with Pango's fallback for characters it lacks.
class Fonts {
 public:
  // The device font family.
  static constexpr const char* kDeviceFamily = "DejaVu Sans";

  // Registers the font file under name (replacing an earlier registration of
  // that name). False when the file cannot be read as a font.
  static bool registerFont(const std::string& name, const std::string& path);
  static bool hasFont(const std::string& name);
  // The family name the file registered under name declares.
  static std::optional<std::string> familyOf(const std::string& name);
  // True only when the embedded font registered under fontName has a glyph
  // for every character of text (spaces and control characters aside).
  static bool fontHasGlyphs(const std::string& fontName, const std::string& text);

  // The Pango family for a format's font name: the embedded font's family
  // when embedded is asked for and the name is registered, else the device
  // font ("_serif" and "_typewriter" pick the device's serif and mono faces).
  static std::string familyFor(const std::string& fontName, bool embedded);

  // The file fontconfig picks for a family installed on this machine.
  static std::optional<std::string> systemFontFile(const std::string& family);

  // Bumped on every registration, so that laid-out text can tell that a
  // font it asked for may now resolve differently.
  static uint64_t generation();

  // The Pango context all text fields lay out with: metrics unhinted, so
  // that a layout is the same at any device scale.
  static PangoContext* pangoContext();
};

}  // namespace platform
