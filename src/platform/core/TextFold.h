#pragma once
#include <string>
#include <string_view>

namespace platform {

// A text as it looks rather than as it is coded, for checks that a word is
// not passed off under another coding: compatibility forms (fullwidth
// letters and brackets, ligatures, circled letters) are read as their
// plain forms (Unicode NFKC), format characters (zero-width spaces and
// joiners, soft hyphens, byte-order marks, direction marks) are left out,
// and the Cyrillic and Greek letters drawn like Latin ones become those
// Latin letters. Case is kept. Bytes that are no UTF-8 become U+FFFD and
// NUL bytes are left out.
class TextFold {
 public:
  static std::string fold(std::string_view text);
};

}  // namespace platform
