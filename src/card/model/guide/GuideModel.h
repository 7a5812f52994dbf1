#pragma once
#include <functional>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::guide {

// Saves the progress of one feature tutorial on the game server, as one
// form field FreshStep "<guide>_<value>". The two first-generation guides
// (1 and 2) are kept only in memory: their saves send nothing and call
// nothing back.
class GuideModel : public ria::Model<GuideModel> {
 public:
  using Callback = std::function<void(const platform::Json& answer)>;

  // Under the busy overlay; the answer (after the answer filter, so never
  // an error answer) goes to the callback.
  void editProgress(int guide, int value, Callback callback = {});
  // The field's text, as sent.
  static std::string field(int guide, int value);
};

}  // namespace card::guide
