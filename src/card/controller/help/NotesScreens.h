#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "card/view/help/NotesView.h"
#include "platform/core/Trackable.h"

namespace ria {
class BaseController;
}

namespace card::help {

// The list and detail screens of one notes feature (help or update notes),
// each made on opening, reused while open, and put on top of the main clip.
class NotesScreens {
 public:
  using MakeList = std::function<std::unique_ptr<NotesListView>()>;
  using MakeDetail = std::function<std::unique_ptr<NotesDetailView>()>;
  NotesScreens(MakeList list, MakeDetail detail) : makeList_(std::move(list)), makeDetail_(std::move(detail)) {}

  NotesListView* showList(ria::BaseController* owner);
  void showDetail(ria::BaseController* owner, const Note& note);
  // Disposes that screen and forgets it.
  void back(ria::ViewComponent* screen);

  platform::WeakRef<NotesListView> view;
  platform::WeakRef<NotesDetailView> detail;

 private:
  MakeList makeList_;
  MakeDetail makeDetail_;
};

}  // namespace card::help
