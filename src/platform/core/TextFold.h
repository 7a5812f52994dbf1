#pragma once
#include <string>
#include <string_view>

namespace platform {

// A text as it looks rather than as it is coded, for checks that a word is
// not passed off under another coding. The lookalike data is the Unicode
// confusables data that ICU's spoof checker keeps, so new lookalikes come
// with the library rather than with a table of ours.
class TextFold {
 public:
  // The text as it is drawn: bytes that are no UTF-8 become U+FFFD, and NUL
  // bytes, default-ignorable characters (zero-width spaces and joiners, soft
  // hyphens, variation selectors, the combining grapheme joiner, fillers),
  // bidirectional controls (embeddings, overrides, isolates, marks), every
  // other format character (the interlinear annotation marks) and the
  // object replacement character are left out, so that nothing unseen
  // holds letters apart or turns their order around.
  static std::string visible(std::string_view text);

  // The key under which texts that look alike are equal, in any case: each
  // character's compatibility form (fullwidth letters and brackets,
  // ligatures, circled letters) by its confusables skeleton, folded to one
  // case and taken by its skeleton again, so that a capital lookalike meets
  // the small letter it looks like once lowered. What visible leaves out
  // has no key. The key of a text is its characters' keys one after
  // another, so a part of a key stands for whole characters of the text.
  static std::string skeleton(std::string_view text);
  static std::string skeleton(char32_t c);
};

}  // namespace platform
