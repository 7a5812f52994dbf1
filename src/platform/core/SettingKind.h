#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What values one setting takes. Every setting the program reads is
// declared with its kind, so that a value it cannot use stops the start
// with one clear line instead of quietly falling back to the default.
class SettingKind {
 public:
  // Any text.
  static SettingKind text();
  // A whole number from min to max.
  static SettingKind integer(int64_t min, int64_t max);
  // on/off, true/false, 1/0 (in any case).
  static SettingKind flag();
  // An http or https address (the empty text too, when mayBeEmpty).
  static SettingKind address(bool mayBeEmpty = false);
  // A host name or IPv4 address, with ":port" after it when withPort.
  static SettingKind host(bool withPort = false);
  // "WIDTHxHEIGHT", each side from min to max.
  static SettingKind size(int min, int max);
  // One of these texts (in any case).
  static SettingKind oneOf(std::vector<std::string> choices);
  // count whole numbers separated by commas ("X,Y,W,H").
  static SettingKind integers(int count);

  // Empty when the value is of this kind, else what a value must be
  // ("a whole number from 1 to 1000").
  std::string problem(const std::string& value) const;
  // What a value must be.
  std::string describe() const;

  // The flag forms a setting of kind flag() takes; none for any other text.
  static std::optional<bool> parseFlag(const std::string& value);
  // "WIDTHxHEIGHT" with each side from min to max.
  static bool parseSize(const std::string& value, int min, int max, int& width, int& height);

 private:
  enum class Type { Text, Integer, Flag, Address, Host, Size, OneOf, Integers };
  explicit SettingKind(Type type) : type_(type) {}

  Type type_;
  int64_t min_ = 0, max_ = 0;
  bool option_ = false;  // address: may be empty; host: with a port
  std::vector<std::string> choices_;
};

}  // namespace platform
