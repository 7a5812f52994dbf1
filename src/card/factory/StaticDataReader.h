#pragma once
#include <cstddef>
#include <iosfwd>
#include <string_view>

#include "card/factory/StaticData.h"
#include "platform/codec/ErrorOr.h"

namespace card::factory {

// Reads a static-data answer from its text straight into records, without
// building the whole answer in memory first: the cached files run to
// megabytes, and a parsed copy of them would take several times that. Only
// a declared field whose value is a list or an object (a level list, a
// stage list, a story) is built as a value before it is written.
//
// The outcome is the same as parsing the text and handing the answer to
// readAnswer: the same records with the same fields, the same version,
// the same refusals (a text that is not one JSON object, a missing list),
// and the request layer's limits (512 levels of nesting, 10,000 members
// in one object). A refused text leaves data as it was.
class StaticDataReader {
 public:
  static constexpr size_t kMaxDepth = 512;
  static constexpr size_t kMaxMembers = 10000;

  static platform::ErrorOr<size_t> read(StaticTable table, std::string_view text, StaticData& data);
  // The same from a stream, so that a file is never held whole in memory
  // next to the records made from it.
  static platform::ErrorOr<size_t> read(StaticTable table, std::istream& in, StaticData& data);
};

}  // namespace card::factory
