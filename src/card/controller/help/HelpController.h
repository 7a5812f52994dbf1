#pragma once
#include <vector>

#include "card/controller/help/NotesScreens.h"
#include "ria/controller/Controller.h"

namespace card::help {

// The help topics the client holds, opened from the main menu: a list of
// titles and a detail screen per topic.
class HelpController : public ria::Controller<HelpController> {
 public:
  static const ria::ActionTable<HelpController>& actions();
  // The fixed help table, in the order shown.
  static const std::vector<Note>& HELPLIST();

  void showHelp();
  void detailAction(int topic);
  void backAction(ria::ViewComponent* screen) { screens.back(screen); }
  void update() {}

  NotesScreens screens{[] { return std::make_unique<NotesListView>("HelpListMc", 44, 10); },
                       [] { return std::make_unique<NotesDetailView>("HelpDetailMc", 48); }};
};

// The update notes the game server lists, opened from the main menu.
class UpdateController : public ria::Controller<UpdateController> {
 public:
  static constexpr const char* UPDATE_RECORDS = "record.php?do=GetUpdateRecords";
  static const ria::ActionTable<UpdateController>& actions();

  // Opens the list and asks the server for the notes under the busy overlay.
  void showUpdate();
  void detailAction(int index);
  void backAction(ria::ViewComponent* screen) { screens.back(screen); }
  void update() {}

  std::vector<Note> records;
  NotesScreens screens{[] { return std::make_unique<NotesListView>("UpdateListMc", 32, 0); },
                       [] { return std::make_unique<NotesDetailView>("UpdateDetailMc", 34); }};
};

}  // namespace card::help
