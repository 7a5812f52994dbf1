#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/ErrorOr.h"

namespace card::util {

// The game's random helpers, all on the runtime's uniform draw in [0, 1).
// Specs are texts such as "0-9,A-Z,a-z": pieces joined by ",", each one value
// or an inclusive "low-high" range; a piece of more parts is skipped. A spec
// or bounds list that gives no pair at all is refused as an error; a list
// whose pairs hold no value gives no number.
class Random {
 public:
  Random() = delete;

  static bool boolean();
  // -1 or 1.
  static int wave();
  // floor(number(n)).
  static int64_t integer(double n);
  // Uniform in [0, n).
  static double number(double n);
  // Uniform in [a, b), floored unless told otherwise.
  static double range(double a, double b, bool floor = true);
  // One value of the pools the (low, high) pairs span, each from low up to
  // high less one; overlapping pairs count their shared values twice. Not
  // floored, a uniform fraction is added to it.
  static platform::ErrorOr<std::optional<double>> ranges(const std::vector<double>& bounds, bool floor = true);
  // One character whose code the character spec picks; "" when it picks none.
  static platform::ErrorOr<std::string> string(const std::string& spec = "0-9,A-Z,a-z");
  // n such characters.
  static platform::ErrorOr<std::string> bit(int n, const std::string& spec = "0-9,A-Z,a-z");
  // A 0xRRGGBB colour, each channel from its number spec. Channels are
  // joined as two lower-case hex digits, a lone digit padded with one "0";
  // a channel that picks no number makes the whole colour 0.
  static platform::ErrorOr<uint32_t> color(const std::string& r = "0-255", const std::string& g = "0-255",
                                           const std::string& b = "0-255");

 private:
  enum class Spec { Characters, Numbers };
  static std::vector<double> bounds(const std::string& spec, Spec kind);
  static platform::ErrorOr<std::optional<int64_t>> pick(const std::vector<double>& bounds);
};

}  // namespace card::util
