#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}
namespace card::util {
class TouchVerticalScroll;
}

namespace card::help {

// A titled text, a help topic or an update note.
struct Note {
  std::string title;
  std::string body;
};

// The list screen of the help topics and of the update notes: a header, a
// return button ("back" with the screen) and one row per note from 100
// below the top, each row sending "detail" with its position.
class NotesListView : public ria::ViewComponent {
 public:
  // rowGap: the help list leaves 10 between rows, the update list none.
  NotesListView(std::string clipClass, double titleSize, double rowGap);
  ~NotesListView() override;
  const char* className() const override { return clipClass_.c_str(); }
  // Rows anew for the notes (none for an empty list).
  void setData(const std::vector<Note>& notes);
  size_t rowCount() const;
  // The rows' vertical offset: 0 at the top, negative when dragged up.
  double rowsOffset() const;
  void dispose() override;

 private:
  std::string clipClass_;
  double titleSize_;
  double rowGap_;
  platform::Sprite* rows_ = nullptr;
  // The whole screen drags its rows.
  std::unique_ptr<util::TouchVerticalScroll> scroll_;
};

// The detail screen: the note's title over its body.
class NotesDetailView : public ria::ViewComponent {
 public:
  NotesDetailView(std::string clipClass, double titleSize);
  ~NotesDetailView() override;
  const char* className() const override { return clipClass_.c_str(); }
  void showDetail(const Note& note);
  platform::TextField* body() const;
  void dispose() override;

  // Every 15 units of drag move the body by one line.
  static constexpr double kLineStep = 15;

 private:
  std::string clipClass_;
  double titleSize_;
  std::unique_ptr<util::TouchVerticalScroll> scroll_;
};

}  // namespace card::help
