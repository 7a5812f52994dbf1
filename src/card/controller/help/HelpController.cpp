/*
 * Two controllers share one pattern: a list screen whose rows open a detail screen, both held by
 * NotesScreens. Help reads a fixed table, while the update notes are fetched anew on each opening
 * and kept in records. In both, detailAction takes an index into that same data and ignores one
 * out of range.
 */
#include "card/controller/help/HelpController.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::help {

const std::vector<Note>& HelpController::HELPLIST() {
  static const std::vector<Note> topics{
      {"Energy", "Every stage of the campaign costs energy. Energy comes back over time; the + beside the energy "
                 "bar buys 20 more for diamonds."},
      {"Decks", "A deck holds up to ten cards and four runes. Its cost may not pass your leadership."},
      {"Thieves", "While exploring you may meet a thief. Beat it before it flees to win its reward."},
      {"Gift codes", "Codes from events are redeemed under MENU, GIFT CODE."},
  };
  return topics;
}

const ria::ActionTable<HelpController>& HelpController::actions() {
  static const ria::ActionTable<HelpController> table{RIA_OP(detailAction), RIA_OP(backAction)};
  return table;
}

void HelpController::showHelp() {
  // A list still on screen keeps its rows; one made anew after backAction has none and is filled
  // here.
  if (NotesListView* list = screens.showList(this); list && list->rowCount() == 0) list->setData(HELPLIST());
}

void HelpController::detailAction(int topic) {
  const auto& topics = HELPLIST();
  if (topic < 0 || static_cast<size_t>(topic) >= topics.size()) return;
  screens.showDetail(this, topics[static_cast<size_t>(topic)]);
}

const ria::ActionTable<UpdateController>& UpdateController::actions() {
  static const ria::ActionTable<UpdateController> table{RIA_OP(detailAction), RIA_OP(backAction)};
  return table;
}

void UpdateController::showUpdate() {
  screens.showList(this);
  dialog::DataLoading::show();
  // The answer may arrive after the controller is gone, so the callback holds a weak reference.
  // The busy overlay is hidden before that test, so it closes either way.
  platform::WeakRef<UpdateController> self(this);
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + UPDATE_RECORDS, [self](const platform::Json& answer) {
    dialog::DataLoading::hide();
    UpdateController* c = self.get();
    if (!c) return;
    std::vector<Note>& records = c->records;
    // Old notes go before the answer is examined, so a malformed one leaves an empty list.
    records.clear();
    const platform::Json* list = nullptr;
    // The order matters: each test makes the next lookup valid.
    if (answer.is_object() && answer.contains("data") && answer["data"].is_object() &&
        answer["data"].contains("UpdateRecords") && answer["data"]["UpdateRecords"].is_array())
      list = &answer["data"]["UpdateRecords"];
    // Entries that are not objects are skipped, so indexes follow records and not the answer: from
    // A, 5, B the note B gets index 1. A missing title or content becomes empty text.
    if (list)
      for (const auto& r : *list)
        if (r.is_object())
          records.push_back({r.contains("Title") ? platform::toText(r["Title"]) : std::string(),
                             r.contains("Content") ? platform::toText(r["Content"]) : std::string()});
    // The player may have closed the list while waiting; the records are kept all the same.
    if (NotesListView* view = c->screens.view.get()) view->setData(records);
  });
}

void UpdateController::detailAction(int index) {
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return;
  screens.showDetail(this, records[static_cast<size_t>(index)]);
}

}  // namespace card::help
