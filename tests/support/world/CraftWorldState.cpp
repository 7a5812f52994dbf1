/*
 * Keeps cards, chips and coins consistent while cards are evolved, re-rolled, composed and
 * decomposed. Changes are held in members and laid over the scenario's file contents each time a
 * list or profile is answered. A crafting request passes the general refusal first, and state
 * changes only after its answer has status 1 and its own checks hold. Those checks read the files
 * through the same overlays that the client's lists get, so a card spent by one request is gone
 * for the next.
 */
#include "support/world/CraftWorldState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace testsupport {

namespace {

using nlohmann::ordered_json;

// A parameter that wasn't sent reads as empty text, the same as one sent empty.
std::string param(const CraftWorldState::Params& p, const char* name) {
  auto it = p.find(name);
  return it == p.end() ? std::string() : it->second;
}

// A whole number from a number or a numeric text; 0 for anything else.
long long intOf(const ordered_json& v) {
  if (v.is_number()) return v.get<long long>();
  if (!v.is_string()) return 0;
  const std::string& s = v.get_ref<const std::string&>();
  char* end = nullptr;
  const long long n = std::strtoll(s.c_str(), &end, 10);
  // The whole text has to be a number: "12" gives 12, while "12a" gives 0 and not 12.
  return end && *end == '\0' ? n : 0;
}

// The contains test comes first because operator[] on a const object must not be asked for a key
// that isn't there.
long long field(const ordered_json& obj, const char* key) {
  return obj.is_object() && obj.contains(key) ? intOf(obj[key]) : 0;
}

// Ids are compared as text, so a file may write 12 or "12" for the same card. Any other kind of
// value gives empty text.
std::string idText(const ordered_json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return {};
}

// Bad JSON gives a discarded value instead of an exception; callers notice it because is_object is
// false.
ordered_json parse(const std::string& text) { return ordered_json::parse(text, nullptr, false); }

std::string refuse(const std::string& why) { return ordered_json{{"status", 0}, {"message", why}}.dump(); }

// Null when the text doesn't parse or has no "data", so callers can go on with a type test.
ordered_json dataOf(const std::string& body) {
  ordered_json doc = parse(body);
  return doc.is_object() && doc.contains("data") ? doc["data"] : ordered_json();
}

}  // namespace

// Returns the reason to refuse, or empty text to go ahead. The level comes from the scenario's
// profile file; without a readable profile it counts as 0 and is still compared with the gate.
std::string CraftWorldState::refusal(const std::string& script, const Params& params, const void* world,
                                     Reader read) const {
  std::string text;
  const ordered_json profile = read(world, "game/user.GetUserinfo.json", text) ? dataOf(text) : ordered_json();
  const long long level = field(profile, "Level");
  if (script == "evolution") {
    // A profile may set its own gate with evolution_on; the constant applies only when that key is
    // absent.
    const long long gate =
        profile.is_object() && profile.contains("evolution_on") ? field(profile, "evolution_on") : kEvolutionLevel;
    if (level < gate) return "Evolution opens at level " + std::to_string(gate) + ".";
  } else if (level < kChipLevel) {
    return "Composing and decomposing open at level " + std::to_string(kChipLevel) + ".";
  }
  // Requests name cards under different keys, so all three are looked up among the consumed ones.
  for (const char* key : {"UserCardId", "UserCardId1", "UserCardId2"})
    if (consumed_.count(param(params, key))) return "That card is no longer yours.";
  return {};
}

// Searches the list as cards() presents it, so consumed cards aren't found, composed ones are, and
// evolved ones show their new state. The output arguments are written only on a match.
bool CraftWorldState::findCard(const std::string& userCardId, const void* world, Reader read, std::string& cardId,
                               int& level, int& evolution, int& washTime) const {
  std::string text;
  if (!read(world, "game/card.GetUserCards.json", text)) return false;
  const ordered_json list = dataOf(cards(text));
  if (!list.is_object() || !list["Cards"].is_array()) return false;
  for (const auto& c : list["Cards"]) {
    if (!c.is_object() || idText(c["UserCardId"]) != userCardId) continue;
    cardId = idText(c["CardId"]);
    level = static_cast<int>(field(c, "Level"));
    evolution = static_cast<int>(field(c, "Evolution"));
    washTime = static_cast<int>(field(c, "WashTime"));
    return true;
  }
  return false;
}

// Builds a new list instead of editing the old one: consumed cards are dropped, evolved ones
// changed, composed ones added at the end. A body without a card list comes back unchanged.
std::string CraftWorldState::cards(const std::string& body) const {
  ordered_json doc = parse(body);
  if (!doc.is_object() || !doc["data"].is_object() || !doc["data"]["Cards"].is_array()) return body;
  ordered_json kept = ordered_json::array();
  for (auto c : doc["data"]["Cards"]) {
    const std::string id = c.is_object() ? idText(c["UserCardId"]) : "";
    // Tested before the evolved state, since a card that evolved may be used up later.
    if (consumed_.count(id)) continue;
    if (auto it = evolved_.find(id); it != evolved_.end()) {
      c["Evolution"] = 1;
      c["SkillNew"] = it->second.skillNew;
      c["WashTime"] = it->second.washTime;
    }
    kept.push_back(c);
  }
  // A composed card exists only here, not in the files, so its row is made from scratch at level
  // 0. It too can be consumed later, and then it is left out.
  for (const auto& [userCardId, cardId] : composed_)
    if (!consumed_.count(std::to_string(userCardId)))
      kept.push_back({{"UserCardId", userCardId},
                      {"CardId", cardId},
                      {"Level", 0},
                      {"Exp", 0},
                      {"Evolution", 0},
                      {"Lock", 0},
                      {"WashTime", 0},
                      {"NewSkill", ""}});
  doc["data"]["Cards"] = kept;
  return doc.dump();
}

// chips_ holds the net change per card, not a stock: with 12 in the file and a change of -10 the
// list shows 2. The files are read anew each time, so a change is never counted twice.
std::string CraftWorldState::chips(const std::string& body) const {
  ordered_json doc = parse(body);
  if (!doc.is_object() || !doc["data"].is_object()) return body;
  ordered_json& list = doc["data"]["CardChips"];
  if (!list.is_array()) list = ordered_json::array();
  std::set<int> listed;
  for (auto& e : list) {
    if (!e.is_object()) continue;
    const int id = static_cast<int>(field(e, "CardId"));
    // Remembered so that the loop over chips_ below adds rows only for cards that have none yet.
    listed.insert(id);
    if (auto it = chips_.find(id); it != chips_.end()) e["ChipNum"] = std::max(0LL, field(e, "ChipNum") + it->second);
  }
  // Chips of a card the list did not hold join it at the end.
  for (const auto& [id, gained] : chips_)
    if (!listed.count(id) && gained > 0)
      list.push_back({{"CardId", id}, {"ChipNum", gained}, {"ChipAmount", 10}, {"Coins", 1000}});
  // The universal-card counts stand at the top level of the answer, beside "data", under supernum3
  // to supernum5. A count the file doesn't have is not added.
  for (int colour = 3; colour <= 5; ++colour) {
    const std::string key = "supernum" + std::to_string(colour);
    if (doc.contains(key) && supersUsed_.count(colour))
      doc[key] = std::max(0LL, field(doc, key.c_str()) - supersUsed_.at(colour));
  }
  return doc.dump();
}

// Merges the scenario's extra cards into the full card table. Without a readable file holding an
// array, the table stays as it was.
std::string CraftWorldState::staticCards(const std::string& body, const void* world, Reader read) const {
  std::string text;
  if (!read(world, "game/crafting.StaticCards.json", text)) return body;
  const ordered_json extra = parse(text);
  ordered_json doc = parse(body);
  if (!extra.is_array() || !doc.is_object() || !doc["data"].is_object() || !doc["data"]["Cards"].is_array())
    return body;
  ordered_json& table = doc["data"]["Cards"];
  for (const auto& card : extra) {
    if (!card.is_object()) continue;
    bool merged = false;
    for (auto& c : table)
      if (c.is_object() && idText(c["CardId"]) == idText(card["CardId"])) {
        // update replaces the keys the extra card has and keeps the others, so an extra row may
        // hold just the fields that differ.
        c.update(card);
        merged = true;
      }
    if (!merged) table.push_back(card);
  }
  return doc.dump();
}

// With nothing spent the text is returned as it came, without reformatting it.
std::string CraftWorldState::profile(const std::string& body) const {
  if (coinsSpent_ == 0) return body;
  ordered_json doc = parse(body);
  if (!doc.is_object() || !doc["data"].is_object() || !doc["data"].contains("Coins")) return body;
  doc["data"]["Coins"] = std::max(0LL, field(doc["data"], "Coins") - coinsSpent_);
  return doc.dump();
}

// The lists and the profile are answered first and never refused; the level gates and the consumed
// check concern evolution and cardchip requests only.
void CraftWorldState::apply(const std::string& script, const std::string& doValue, const Params& params,
                            std::string& body, const void* world, Reader read) {
  if (script == "card" && doValue == "GetUserCards") {
    body = cards(body);
    return;
  }
  if (script == "card" && doValue == "GetAllCard") {
    body = staticCards(body, world, read);
    return;
  }
  if (script == "user" && doValue == "GetUserinfo") {
    body = profile(body);
    return;
  }
  if (script != "evolution" && script != "cardchip") return;
  // Comes before any file of the request's own is read and before any state changes.
  if (const std::string why = refusal(script, params, world, read); !why.empty()) {
    body = refuse(why);
    return;
  }
  // A price or a preview of its own per type, where the scenario has one.
  const std::string type = param(params, "Type");
  std::string own;
  // For example, script "evolution", doValue "Evolution" and Type 2 look for
  // game/evolution.Evolution.2.json; if it can't be read, the general answer stays.
  if (!type.empty() && read(world, "game/" + script + "." + doValue + "." + type + ".json", own)) body = own;

  ordered_json answer = parse(body);
  if (!answer.is_object() || field(answer, "status") != 1) return;
  ordered_json& data = answer["data"];
  const std::string target = param(params, "UserCardId1"), material = param(params, "UserCardId2");
  if (script == "evolution" && (doValue == "Evolution" || doValue == "WashSkill" || doValue == "SetWashSkill")) {
    std::string cardId;
    int level = 0, evolution = 0, washTime = 0;
    // Both cards have to be present. The two calls share their output variables, so after them the
    // values are those of the material.
    if (!findCard(target, world, read, cardId, level, evolution, washTime) ||
        !findCard(material, world, read, cardId, level, evolution, washTime)) {
      body = refuse("That card is no longer yours.");
      return;
    }
    // Fills the variables with the target's values again; otherwise the checks below would judge
    // the material's evolution and wash count.
    findCard(target, world, read, cardId, level, evolution, washTime);
    if (doValue == "Evolution" && evolution == 1) {
      body = refuse("That card has evolved already.");
      return;
    }
    if (doValue != "Evolution" && evolution != 1) {
      body = refuse("Only an evolved card can re-roll its skills.");
      return;
    }
    // The chosen skill is the card's new one.
    if (doValue == "SetWashSkill" && data.is_object()) data["SkillNew"] = param(params, "SkillId");
    Evolved& e = evolved_[target];
    e.skillNew = data.is_object() ? idText(data["SkillNew"]) : "";
    // Evolving keeps the card's wash count, while a re-roll raises it: 2 becomes 3. The next
    // cards() shows the stored value.
    e.washTime = doValue == "Evolution" ? washTime : washTime + 1;
    consumed_.insert(material);
    // An answer without Coins costs nothing, as field gives 0 for it.
    coinsSpent_ += field(data, "Coins");
  } else if (script == "cardchip" && doValue == "Compose") {
    std::string text;
    // Read through chips(), so held chips and universal cards already reflect earlier composing
    // and decomposing.
    const ordered_json list = read(world, "game/cardchip.GetCardChips.json", text) ? parse(chips(text)) : ordered_json();
    // Wrapped as JSON to use intOf's rule: a ChipId that isn't a whole number becomes 0.
    const int id = static_cast<int>(intOf(ordered_json(param(params, "ChipId"))));
    // Points into list, which therefore has to stay alive and unchanged while entry is used.
    const ordered_json* entry = nullptr;
    if (list.is_object() && list["data"].is_object() && list["data"]["CardChips"].is_array())
      for (const auto& e : list["data"]["CardChips"])
        if (field(e, "CardId") == id) entry = &e;
    if (!entry) {
      body = refuse("You hold no chips of that card.");
      return;
    }
    const long long held = field(*entry, "ChipNum"), needed = field(*entry, "ChipAmount");
    if (held < needed) {
      // Universal cards stand in for what is missing, of the card's colour.
      std::string all;
      // Stays 0 when the card isn't in the table, and then no universal cards can be used.
      int colour = 0;
      if (read(world, "game/card.GetAllCard.json", all)) {
        const ordered_json table = dataOf(staticCards(all, world, read));
        if (table.is_object() && table["Cards"].is_array())
          for (const auto& c : table["Cards"])
            if (field(c, "CardId") == id) colour = static_cast<int>(field(c, "Color"));
      }
      const long long usable = colour >= 3 ? field(list, ("supernum" + std::to_string(colour)).c_str()) : 0;
      // With 7 held and 10 needed, 3 are missing: the request must carry IsSuper 1 and the
      // colour's count must be at least 3. Nothing has been deducted yet, so a refusal here leaves
      // the state as it was.
      if (param(params, "IsSuper") != "1" || needed - held > usable) {
        body = refuse("Not enough chips to compose this card.");
        return;
      }
      supersUsed_[colour] += static_cast<int>(needed - held);
    }
    // Takes no more than is held: 7 of 10 leaves 0, with the other 3 booked on the universal
    // cards; 12 held leaves 2.
    chips_[id] -= static_cast<int>(std::min(held, needed));
    coinsSpent_ += field(*entry, "Coins");
    // Each composed card gets a fresh UserCardId, so two of the same kind stay distinct and can be
    // consumed one by one.
    composed_.emplace_back(nextCard_++, id);
  } else if (script == "cardchip" && doValue == "Decompose") {
    const std::string userCardId = param(params, "UserCardId");
    std::string cardId;
    int level = 0, evolution = 0, washTime = 0;
    // Besides confirming that the card is there, this yields its CardId, which the name of the
    // answer file and the gains below need.
    if (!findCard(userCardId, world, read, cardId, level, evolution, washTime)) {
      body = refuse("That card is no longer yours.");
      return;
    }
    std::string own;
    if (read(world, "game/cardchip.Decompose." + cardId + ".json", own)) answer = parse(own);
    // Looked up anew because the assignment above may have replaced the whole answer; the earlier
    // data reference must not be used after it.
    ordered_json& gains = answer["data"];
    if (gains.is_array())
      for (auto& g : gains) {
        if (!g.is_object()) continue;
        // A ChipId of 0 or none means chips of the decomposed card itself. It is filled in before
        // the gain is booked, so the client and chips_ name the same card.
        if (field(g, "ChipId") == 0) g["ChipId"] = intOf(ordered_json(cardId));
        // Added to the net change, so the next chip list shows the gain, in a new row if the card
        // had none.
        chips_[static_cast<int>(field(g, "ChipId"))] += static_cast<int>(field(g, "ChipNum"));
      }
    consumed_.insert(userCardId);
  } else if (doValue == "GetCardChips") {
    body = chips(body);
    // Has to return here: the dump at the end would overwrite the adjusted text with the
    // unadjusted answer.
    return;
  } else {
    // Other requests, such as previews, change no state and keep the body, which may be the one
    // chosen by Type.
    return;
  }
  body = answer.dump();
}

}  // namespace testsupport
