#pragma once
#include <string>
#include <string_view>

#include "platform/codec/Bytes.h"
#include "platform/codec/ErrorOr.h"

namespace platform {

// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and '=' padding.
//
// encode always pads. decode is strict about the alphabet and about where
// padding may stand, with two tolerances that servers and copy-pasted keys
// need: ASCII blanks and line breaks anywhere are skipped, and the final '='
// or "==" may be left out (a last group of 2 or 3 characters). A last group
// of a single character can never be valid and is rejected, and padding that
// is present must be complete ("QQ=" is an error, "QQ" and "QQ==" are not).
class Base64 {
 public:
  static std::string encode(const Bytes& data);
  static std::string encode(std::string_view data);
  // The URL-safe form: '-' and '_' for '+' and '/', no padding (links that
  // must pass through chat filters and addresses unchanged).
  static std::string encodeUrl(std::string_view data);
  static ErrorOr<Bytes> decode(std::string_view text);
  // decode, with the bytes handed back as a string (they need not be UTF-8).
  static ErrorOr<std::string> decodeText(std::string_view text);
};

}  // namespace platform
