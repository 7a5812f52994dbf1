#pragma once
#include "ria/model/Model.h"

namespace card::fragment {

// The fragment board's one request, sent without the busy overlay.
class FragmentModel : public ria::Model<FragmentModel> {
 public:
  void getFragment();
};

}  // namespace card::fragment
