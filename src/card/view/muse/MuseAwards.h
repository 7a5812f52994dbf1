#pragma once
#include <cstdint>
#include <string>

namespace card::muse {

// The meditation award codes (the Type of every award and result entry),
// shared by the board, its result list and the dungeon's sweep results,
// with what each shows. Codes, colours, kinds and ids outside the tables
// get a plain fallback, never an empty label or a missing picture.
struct MuseAwards {
  // Award codes.
  static constexpr int FRAGMENT = 1;
  static constexpr int RUNE = 2;
  static constexpr int GRAY_RUNE = 3;
  static constexpr int GOLD = 4;
  static constexpr int EXP = 5;
  static constexpr int ANGER = 6;
  static constexpr int CARD = 7;
  static constexpr int CHIPS = 8;
  // The Value of a fragment: its colour.
  static constexpr int BLUE_FRAGMENT = 3;
  static constexpr int PURPLE_FRAGMENT = 4;
  static constexpr int GOLD_FRAGMENT = 5;
  // The Value of a gray rune: its kind.
  static constexpr int CRUSH_RUNE = 1;
  static constexpr int LOST_RUNE = 2;
  static constexpr int STRANGE_RUNE = 3;
  static constexpr int BROKEN_RUNE = 4;
  static constexpr int SCRAWL_RUNE = 5;

  // The text colours of the result list.
  static constexpr uint32_t kDarkRed = 0xC00000;
  static constexpr uint32_t kBlack = 0x000000;

  // The key of a fragment's or gray rune's name ("蓝色碎片", "孩子的涂鸦"),
  // or empty outside the table.
  static std::string nameKey(int type, int value);
  // What a board seat is labelled with: the rune's name for a rune, the
  // text of the name key for a fragment or gray rune, else the fallback.
  static std::string boardLabel(int type, int value);
  // The embedded picture of a fragment or gray rune on the board; the
  // fallback's for anything else but a known rune (which shows its photo).
  static std::string boardPicture(int type, int value);
  // A result row's name and the colour it is drawn in.
  struct Name {
    std::string text;
    uint32_t colour = kBlack;
  };
  static Name resultName(int type, int value);
};

}  // namespace card::muse
