/*
 * Turns the answers of the activities panel and the sign-in calendar into plain lists and records.
 * Most readers pick a part with member, walk it with listOf and convert what they find, so an
 * absent part ends as an empty result. Nothing is kept between calls.
 */
#include "card/vo/action/ActionAnswers.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::action {

using platform::member;

// The elements are copied, so the result does not depend on the answer living on.
std::vector<platform::Json> ActionAnswers::listOf(const Json& v) {
  std::vector<Json> out;
  if (v.is_array() || v.is_object())
    for (const auto& element : v) out.push_back(element);
  return out;
}

ActionAnswers::Activities ActionAnswers::activities(const Json& answer) {
  Activities out;
  for (const Json& row : listOf(member(answer, "data"))) {
    auto info = std::make_shared<ActivityInfo>();
    // A row that is not an object still adds an event, with its fields at their defaults, because
    // update ignores such a row; the result keeps one event for each element.
    info->update(row);
    out.push_back(std::move(info));
  }
  return out;
}

ServerClock::Time ActionAnswers::serverTime(const Json& answer) { return ServerClock::parse(member(answer, "servertime")); }

ActionAnswers::Awards ActionAnswers::awards(const Json& answer) {
  Awards out;
  for (const Json& row : listOf(member(answer, "data"))) {
    auto award = std::make_shared<AwardInfo>();
    award->update(row);
    out.push_back(std::move(award));
  }
  return out;
}

AwardCodes::Slides ActionAnswers::claimSlides(const Json& answer) {
  AwardCodes::Slides slides;
  const Json& award = member(answer, "Award");
  // The order matters: each name's index is its slot in slides.amounts. With Coins 100, Ticket 5
  // and the rest 0, slots 0 and 2 are set and the others are left untouched.
  const char* amounts[] = {"Coins", "Exp", "Ticket", "Cash"};
  for (size_t i = 0; i < 4; ++i) {
    const int32_t v = platform::toInt32(member(award, amounts[i]));
    if (v != 0) slides.amounts[i] = v;
  }
  // An entry without an id has nothing to show.
  for (const Json& card : listOf(member(award, "Cards")))
    if (int32_t id = platform::toInt32(member(card, "CardId")); id != 0) slides.cards.push_back(std::to_string(id));
  for (const Json& rune : listOf(member(award, "Runes")))
    if (int32_t id = platform::toInt32(member(rune, "RuneId")); id != 0) slides.runes.push_back(std::to_string(id));
  return slides;
}

// Data that is not an object gives no value at all, while an object without the lists gives a
// Welfare with two empty arrays, so a caller can tell the two apart.
std::optional<ActionAnswers::Welfare> ActionAnswers::welfare(const Json& data) {
  if (!data.is_object()) return std::nullopt;
  Welfare w;
  for (const Json& row : listOf(member(data, "LevelWelfare")))
    if (row.is_object()) w.level.push_back(row);
  for (const Json& row : listOf(member(data, "PayWelfare")))
    if (row.is_object()) w.pay.push_back(row);
  return w;
}

std::vector<ActionAnswers::CalendarAward> ActionAnswers::calendarAwards(const Json& answer) {
  std::vector<CalendarAward> out;
  for (const Json& row : listOf(member(member(answer, "data"), "LoginAwards"))) {
    // Rows that are not objects are dropped here, so an index in the result can differ from the
    // one in the answer; use Day to find a date.
    if (!row.is_object()) continue;
    out.push_back({platform::toInt32(member(row, "Day")), platform::toInt32(member(row, "AwardType")),
                   platform::toInt32(member(row, "AwardValue"))});
  }
  return out;
}

std::vector<platform::Json> ActionAnswers::loginRewards(const Json& answer) {
  std::vector<Json> out;
  for (const Json& row : listOf(member(member(answer, "data"), "actInfo")))
    if (row.is_object()) out.push_back(row);
  return out;
}

int32_t ActionAnswers::actStatus(const Json& answer) {
  return platform::toInt32(member(member(answer, "data"), "actStatus"));
}

}  // namespace card::action
