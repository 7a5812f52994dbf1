/*
 * Turns the dwarf shop's JSON answers into flat rows, sorted hand-in items and granted rewards,
 * and builds escaped markup for message texts. Lists are checked to be arrays before they are
 * walked, so a malformed one adds nothing.
 */
#include "card/vo/dwarfShop/DwarfShopAnswers.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Value.h"

namespace card::dwarfShop {

using platform::Json;
using platform::member;

namespace {
// Null becomes the empty string here, so a missing id does not depend on how toText writes null.
std::string textOf(const Json& v) { return v.is_null() ? std::string() : platform::toText(v); }
}  // namespace

// One entry yields a row per reward, all with its actPoint and status: two cards and 500 coins
// make three rows. An entry whose reward is no object yields none.
std::vector<ExchangeRow> DwarfShopAnswers::rowsOf(const Json& exchangeStatus) {
  std::vector<ExchangeRow> rows;
  if (!exchangeStatus.is_array()) return rows;
  for (const Json& t : exchangeStatus) {
    const Json& reward = member(t, "reward");
    if (!reward.is_object()) continue;
    const int32_t point = platform::toInt32(member(t, "actPoint"));
    const int32_t status = platform::toInt32(member(t, "status"));
    auto add = [&](const char* type, std::string id, int32_t num) { rows.push_back({type, std::move(id), num, point, status}); };
    for (const char* key : {"card", "rune"}) {
      const Json& ids = member(reward, key);
      if (ids.is_array())
        for (const Json& id : ids) add(key, textOf(id), 1);
    }
    // Amounts have no id, so theirs is empty; zero and negative amounts get no row.
    for (const char* key : {"cash", "coins", "ticket", "honor"}) {
      const int32_t n = platform::toInt32(member(reward, key));
      if (n > 0) add(key, "", n);
    }
    const Json& chips = member(reward, "cardChips");
    if (chips.is_array())
      for (const Json& c : chips) add("cardChip", textOf(member(c, "chipId")), platform::toInt32(member(c, "num")));
  }
  return rows;
}

std::vector<HandIn> DwarfShopAnswers::itemsOf(const Json& goods) {
  std::vector<HandIn> items;
  if (goods.is_array())
    for (const Json& g : goods)
      items.push_back({textOf(member(g, "cardId")), platform::toInt32(member(g, "num")), platform::toInt32(member(g, "point"))});
  sortByPoint(items);
  return items;
}

// A selection sort, ascending and in place. Items of equal point may change order: 5a, 5b, 3
// becomes 3, 5b, 5a. Writing the bound as i + 1 keeps an empty list from wrapping the unsigned
// size.
void DwarfShopAnswers::sortByPoint(std::vector<HandIn>& items) {
  for (size_t i = 0; i + 1 < items.size(); ++i) {
    size_t least = i;
    for (size_t j = i + 1; j < items.size(); ++j)
      if (items[j].point < items[least].point) least = j;
    if (least != i) std::swap(items[i], items[least]);
  }
}

// A single pass over the input, so the ampersand that begins an inserted entity is not escaped
// again.
std::string DwarfShopAnswers::escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// Each piece is escaped before it is joined; escaping the finished string would turn the bold and
// break tags into visible text. Empty further lines are dropped, but an empty first one is kept.
std::string DwarfShopAnswers::lines(const std::string& first, const std::vector<std::string>& more) {
  std::string out = "<b>" + escape(first);
  for (const std::string& line : more)
    if (!line.empty()) out += "<br>" + escape(line);
  return out + "</b>";
}

Granted DwarfShopAnswers::grantedOf(const Json& reward) {
  Granted g;
  // Pushed in this fixed order for each answer, so a position tells the amount: 0 is Coins and 3
  // is Cash.
  for (const char* key : {"Coins", "Exp", "Ticket", "Cash"}) g.amounts.push_back(platform::toInt(member(reward, key)));
  auto ids = [&reward](const char* list, const char* key, std::vector<int64_t>& out) {
    const Json& l = member(reward, list);
    if (l.is_array())
      for (const Json& e : l) out.push_back(platform::toInt(member(e, key)));
  };
  ids("card", "CardId", g.cards);
  ids("Rune", "RuneId", g.runes);
  ids("Chip", "ChipId", g.chips);
  // Chips are kept as raw JSON; anything but an array leaves the field at its default.
  if (const Json& c = member(reward, "cardChips"); c.is_array()) g.cardChips = c;
  return g;
}

}  // namespace card::dwarfShop
