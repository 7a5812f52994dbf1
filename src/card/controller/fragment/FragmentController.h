#pragma once
#include "card/util/OffscreenView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::fragment {

class FragmentView;

// The magic card's fragment board: asked for at each opening, shown once
// the answer is in (an error answer leaves it closed), taken off by its
// return button. The board is made once and kept for the program's life.
class FragmentController : public ria::Controller<FragmentController> {
 public:
  static const ria::ActionTable<FragmentController>& actions();
  FragmentController();
  ~FragmentController() override;

  void show();
  void applyData(const platform::Json& answer);
  void closeAction();

  FragmentView* view() const { return view_.get(); }

 private:
  FragmentView* board();
  util::OffscreenView<FragmentView> view_;
};

}  // namespace card::fragment
