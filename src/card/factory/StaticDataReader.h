#pragma once
#include <cstddef>
#include <string_view>

#include "card/factory/StaticData.h"
#include "platform/codec/ErrorOr.h"

namespace card::factory {

// Reads a static-data answer from its text straight into records. The
// cached files run to megabytes and are read at every login, so the text
// goes through a parser that reads it many bytes at a time (simdjson) and
// the records are filled from its values through their field tables, with
// the same conversions as a parsed answer's values.
//
// The parser holds several times the bytes it reads, so a text of
// megabytes is not read at once: a light walk finds where the list of
// records lies, and the parser reads the answer around the list, then the
// list's records a stretch of some kilobytes at a time.
//
// The outcome is the same as parsing the text and handing the answer to
// readAnswer: the same records with the same fields, the same version,
// the same refusals (a text that is not one JSON object, a missing list,
// text that is not UTF-8), and the request layer's limits (512 levels of
// nesting, 10,000 members in an object that is read). A refused text
// leaves data as it was.
class StaticDataReader {
 public:
  static constexpr size_t kMaxDepth = 512;
  static constexpr size_t kMaxMembers = 10000;
  // The bytes the parser may read past the end of a text.
  static size_t padding();
  // The parser reads a list of records a stretch of about this many bytes
  // at a time (64 KiB; 0 for that). Tests and the fuzzer make it small, so
  // that short texts are read apart as long ones are.
  static void setStretch(size_t bytes);

  // The text is copied into a buffer with room to spare first. With an
  // envelope, a text that reads also gives the answer without its list of
  // records (a map answer's data an empty list), for the answer filter,
  // which looks at an answer's status and version but never at its records.
  static platform::ErrorOr<size_t> read(StaticTable table, std::string_view text, StaticData& data,
                                        platform::Json* envelope = nullptr);
  // A text followed by at least padding() readable bytes, read in place:
  // a file read by the file cache with that padding. The text is changed
  // while it is read, and is as it was afterwards.
  static platform::ErrorOr<size_t> readPadded(StaticTable table, char* text, size_t size, StaticData& data,
                                              platform::Json* envelope = nullptr);
};

}  // namespace card::factory
