#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::guide {

// What the feature tutorials keep on the device of the gifts their progress
// saves hand out, so that the deck and enhancement screens can find the
// very items: the rune tutorial's gift rune ("runeGuide1", field userId),
// the strengthen tutorial's card to enhance and its four materials
// ("strengGuide1", strengCard and cardsId joined by "_"), and the
// first-generation deck tutorial's card ("cardGuide1", cards).
//
// Each player has an own record, by the profile's Uid; a player without one
// still reads the record the device kept for everybody before. An id counts
// only as a whole number above 0 (or the text of one); a record or a field
// of any other shape counts as none. The screens then look the id up among
// the player's own items, so an id of another account's item finds nothing
// and their fallback applies.
class GuideGifts {
 public:
  // The ids of the records as they stand for the signed-in player.
  static std::optional<int32_t> runeGift();
  static std::optional<int32_t> strengCard();
  // Empty unless the record holds one to four ids, all whole and above 0.
  static std::vector<int32_t> strengMaterials();
  static std::optional<int32_t> cardGift();

  // The gift answers' values. Each keeps what the answer gave when it is of
  // the right shape and returns true; otherwise nothing is written.
  static bool keepRuneGift(const platform::Json& runes);
  // Sets the one field on the player's own record (made when missing).
  static bool keepStrengCard(const platform::Json& cards);
  static bool keepStrengMaterials(const platform::Json& cards);
  static bool keepCardGift(const platform::Json& cards);

  // The readings of a record, for the above and the fuzz target.
  static std::optional<int32_t> idOf(const platform::Json& record, const char* field);
  static std::vector<int32_t> idsOf(const platform::Json& record, const char* field);
  // A whole number above 0 from a number or its text.
  static std::optional<int32_t> id(const platform::Json& value);
  // The ids of a value that is a list of ids or a text of ids joined by
  // "_"; empty when any part is not an id, or there are none.
  static std::vector<int32_t> ids(const platform::Json& value);
  static std::string joined(const std::vector<int32_t>& ids);

  // The most materials a record may name.
  static constexpr size_t kMaterials = 4;
};

}  // namespace card::guide
