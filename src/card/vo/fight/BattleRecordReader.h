#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "card/vo/fight/RoundItem.h"
#include "platform/core/Json.h"

namespace card::fight {

// Reads a battle answer from its text. A record runs to a hundred kilobytes
// and more, nearly all of it the rounds of coded actions, so the text goes
// through the parser that reads many bytes at a time (simdjson) and the
// rounds are filled from its values by their own fills, with the one set of
// conversions every parser's values go through. The rest of the answer
// (status, the two sides, the extra result data), small, becomes the
// request layer's own value, for the answer filter and the battle screen.
//
// The outcome is what parsing the text would give: the answer as the
// request layer would read it without its record's rounds (data.Battle),
// and those rounds as RoundItem::fill reads them. A text the request layer
// would not take as it stands (not JSON, not an object, nested or wide
// beyond its limits, a number past 64 bits) is not read here: the caller
// hands it to the request layer, which reads it (or refuses it) the usual
// way.
class BattleRecordReader {
 public:
  using Rounds = std::vector<std::shared_ptr<RoundItem>>;
  struct Read {
    platform::Json answer;  // without data.Battle
    Rounds rounds;          // data.Battle's rounds; none when it is no list
  };
  static std::optional<Read> read(std::string_view text);
  // The same; a text with room to spare behind it (its capacity) is read
  // where it lies, without a copy.
  static std::optional<Read> read(const std::string& text);

 private:
  // A text followed by the parser's padding of readable bytes.
  static std::optional<Read> readPadded(const char* text, size_t size);
};

}  // namespace card::fight
