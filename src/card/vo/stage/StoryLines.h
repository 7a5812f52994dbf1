#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Value.h"

namespace card::stage {

// The story lines of a stage, kept as their JSON text: the static data holds
// thousands of stages, each with a few lines, and parsed lines would take
// several times their text; a stage's lines are read only when it shows its
// story.
class StoryLines {
 public:
  // The value as it came, written out as compact JSON, except that in each
  // line's Dialogue text the first backslash-n pair becomes a line break
  // (only the first; later pairs stay as the two characters).
  explicit StoryLines(const platform::ValueView& value);

  // The lines (or whatever value the data gave) parsed anew.
  platform::Json lines() const;
  const std::string& json() const { return json_; }

 private:
  std::string json_;
};

}  // namespace card::stage
