/*
 * Reads a round by two routes that must agree: the field table, which can also write Opps back
 * out, and fill, which compares the keys itself. Both hand the actions to fillOpps. A field added
 * to one route has to be added to the other.
 */
#include "card/vo/fight/RoundItem.h"

#include <nlohmann/json.hpp>

namespace card::fight {

const ria::FieldTable<RoundItem>& RoundItem::fields() {
  static const ria::FieldTable<RoundItem> table{
      RIA_FIELD(RoundItem, Round),
      RIA_FIELD(RoundItem, isAttack),
      ria::Field<RoundItem>::ofView(
          "Opps", [](RoundItem& r, const platform::ValueView& v) { r.fillOpps(v); },
          [](const RoundItem& r, platform::Json& out) {
            ria::makeList(out);
            for (const ActionItem& a : r.Opps)
              ria::appendTo(out, [&a](platform::Json& e) { ActionItem::fields().toJson(a, e); });
          }),
  };
  return table;
}

void RoundItem::fillOpps(const platform::ValueView& list) {
  // Cleared before the type check, so a value that is no list leaves no actions of an earlier
  // fill.
  Opps.clear();
  if (!list.isList()) return;
  Opps.reserve(16);
  list.forEachElement([this](const platform::ValueView& element) { Opps.emplace_back().fill(element); });
}

void RoundItem::fill(const platform::ValueView& obj) {
  obj.forEachMember([this](std::string_view key, const platform::ValueView& value) {
    if (key == "Round") {
      ria::assignField(Round, value);
    } else if (key == "isAttack") {
      ria::assignField(isAttack, value);
    } else if (key == "Opps") {
      fillOpps(value);
    }
  });
}

}  // namespace card::fight
