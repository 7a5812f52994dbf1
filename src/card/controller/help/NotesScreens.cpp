#include "card/controller/help/NotesScreens.h"

#include "card/controller/app/Application.h"
#include "ria/utils/managers/WindowManager.h"

namespace card::help {

namespace {
// Makes the screen on first use and afterwards brings the same one to the front. The main clip
// takes ownership and ref only watches, so callers must expect null when there is no main clip.
template <class V>
V* front(platform::WeakRef<V>& ref, const std::function<std::unique_ptr<V>()>& make, ria::BaseController* owner) {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return nullptr;
  if (!ref) {
    std::unique_ptr<V> made = make();
    made->setContainer(owner);
    ref = main->addChild(std::move(made));
  }
  ref->setVisible(true);
  ria::WindowManager::setFront(ref.get(), main);
  return ref.get();
}
}  // namespace

NotesListView* NotesScreens::showList(ria::BaseController* owner) { return front(view, makeList_, owner); }

void NotesScreens::showDetail(ria::BaseController* owner, const Note& note) {
  if (NotesDetailView* d = front(detail, makeDetail_, owner)) d->showDetail(note);
}

void NotesScreens::back(ria::ViewComponent* screen) {
  if (!screen) return;
  // The matching reference is cleared first, so the next opening builds a new screen. A screen
  // that is neither of the two is left untouched.
  if (screen == detail.get())
    detail.reset();
  else if (screen == view.get())
    view.reset();
  else
    return;
  screen->dispose();
  // Removal comes last because the parent owns the screen, which may not outlive it.
  if (screen->parent()) screen->parent()->removeChild(screen);
}

}  // namespace card::help
