/*
 * Rewrites scenario answers so that they show what earlier requests did. Game requests come in
 * through apply(), which takes the mutex, puts the created role's name into the body, then hands
 * the body by reference through the sub-states and the deck, card, tutorial, chain and craft
 * steps. A later step sees what the earlier ones left, so their order is part of the behaviour.
 * The private helpers take no lock and count on apply() holding it. JSON is parsed here without
 * exceptions, and a body that does not parse is passed on as it came.
 */
#include "support/world/WorldState.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "support/world/WorldJson.h"

namespace testsupport {

namespace {

using nlohmann::ordered_json;

std::string param(const WorldState::Params& p, const char* name) { return worldParam(p, name); }
std::string idText(const ordered_json& v) { return worldIdText(v); }

// Cuts an id list at its underscores and skips empty parts: "12__7_" gives "12" and "7", and an
// empty string gives an empty list.
std::vector<std::string> split(const std::string& joined) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= joined.size()) {
    size_t end = joined.find('_', start);
    if (end == std::string::npos) end = joined.size();
    if (end > start) out.push_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The entries of a list answer's data[key] by their id field.
std::map<std::string, ordered_json> byId(const std::string& text, const char* key, const char* idKey) {
  // Filled in list order, so the last of several entries with one id wins. Text that does not
  // parse leaves the map empty.
  std::map<std::string, ordered_json> out;
  auto doc = ordered_json::parse(text, nullptr, false);
  // On a missing key, operator[] of this non-const document inserts null, which fails the type
  // test instead of raising an error.
  if (!doc.is_object() || !doc["data"].is_object() || !doc["data"][key].is_array()) return out;
  for (const auto& e : doc["data"][key])
    if (e.is_object() && e.contains(idKey)) out[idText(e[idKey])] = e;
  return out;
}

}  // namespace

// Drops the cards that enhancements consumed and writes the reached level and experience over the
// scenario's. deckList() uses it too, so decks and the card list agree.
std::string WorldState::userCards(const std::string& scenario) const {
  auto doc = ordered_json::parse(scenario, nullptr, false);
  if (!doc.is_object() || !doc["data"].is_object() || !doc["data"]["Cards"].is_array()) return scenario;
  ordered_json kept = ordered_json::array();
  // Each entry is a copy, so edits reach the answer only through kept.
  for (auto e : doc["data"]["Cards"]) {
    // An entry without an id gets "", which is never in consumed_ because split() yields no empty
    // parts.
    const std::string id = e.is_object() && e.contains("UserCardId") ? idText(e["UserCardId"]) : "";
    if (consumed_.count(id)) continue;
    if (auto it = levels_.find(id); it != levels_.end()) {
      e["Level"] = it->second.first;
      e["Exp"] = it->second.second;
    }
    kept.push_back(e);
  }
  doc["data"]["Cards"] = kept;
  return doc.dump();
}

std::string WorldState::deckList(const std::string& scenario, const void* world, Reader read) const {
  auto doc = ordered_json::parse(scenario, nullptr, false);
  if (!doc.is_object() || !doc["data"].is_object()) return scenario;
  // With nothing remembered, the text goes back exactly as it came, without being parsed and
  // dumped anew.
  if (decks_.empty() && levels_.empty() && consumed_.empty()) return scenario;
  std::string cardsText, runesText;
  read(world, "game/card.GetUserCards.json", cardsText);
  read(world, "game/rune.GetUserRunes.json", runesText);
  // The gifts go in before userCards() runs, as in apply(), so a gift card that was levelled or
  // consumed is treated like the others.
  cardsText = guides_.withGifts("card", "GetUserCards", cardsText);
  runesText = guides_.withGifts("rune", "GetUserRunes", runesText);
  // Consumed cards are absent from this map. A saved deck "5_8" whose card 8 was consumed keeps
  // "5_8" in UserCardIds but gets an info entry for card 5 alone.
  auto cards = byId(userCards(cardsText), "Cards", "UserCardId");
  auto runes = byId(runesText, "Runes", "UserRuneId");
  ordered_json groups = doc["data"]["Groups"].is_array() ? doc["data"]["Groups"] : ordered_json::array();
  // Saved decks replace the scenario's deck of their id, or follow them.
  for (const auto& [id, deck] : decks_) {
    ordered_json g{{"GroupId", id},
                   {"Uid", 0},
                   {"Type", deck.type},
                   {"Name", deck.name},
                   {"UserCardIds", deck.cards},
                   {"UserRuneIds", deck.runes},
                   {"UserCardInfo", ordered_json::array()},
                   {"UserRuneInfo", ordered_json::array()}};
    // The info entries follow the order of the saved id string, not that of the card list.
    for (const auto& c : split(deck.cards))
      if (cards.count(c)) g["UserCardInfo"].push_back(cards[c]);
    for (const auto& r : split(deck.runes))
      if (runes.count(r)) g["UserRuneInfo"].push_back(runes[r]);
    bool replaced = false;
    // The loop does not stop at the first match, so every group with this id is replaced.
    for (auto& old : groups)
      if (old.is_object() && idText(old["GroupId"]) == std::to_string(id)) {
        old = g;
        replaced = true;
      }
    if (!replaced) groups.push_back(g);
  }
  // Cards inside the scenario's own decks show the levels they reached.
  for (auto& g : groups)
    if (g.is_object() && g["UserCardInfo"].is_array())
      for (auto& c : g["UserCardInfo"])
        if (c.is_object() && cards.count(idText(c["UserCardId"]))) c = cards[idText(c["UserCardId"])];
  doc["data"]["Groups"] = groups;
  return doc.dump();
}

// Every object of the answer that stands for the player (by user id) shows
// the created role: the profile, the player's side of a battle record, a
// list that holds the player.
void WorldState::nameThePlayer(std::string& body) const {
  // A role made without a name keeps the scenario's.
  if (!role_ || role_->uid.empty() || role_->nickName.empty()) return;
  // Only a parse failure ends the work here; an array at the top is walked like an object.
  auto doc = ordered_json::parse(body, nullptr, false);
  if (doc.is_discarded()) return;
  bool changed = false;
  // A std::function, because the lambda has to call itself by name to go down the tree.
  std::function<void(ordered_json&)> walk = [&](ordered_json& v) {
    if (v.is_object()) {
      // An object needs both Uid and NickName to be rewritten; NickName is never added to one that
      // lacks it.
      if (v.contains("Uid") && idText(v["Uid"]) == role_->uid && v.contains("NickName")) {
        v["NickName"] = role_->nickName;
        // Sex keeps the JSON type it had: "0" becomes "1" as a string, 0 becomes 1 as a number.
        if (v.contains("Sex"))
          v["Sex"] = v["Sex"].is_string() ? ordered_json(std::to_string(role_->sex)) : ordered_json(role_->sex);
        changed = true;
      }
      for (auto& [key, child] : v.items()) walk(child);
    } else if (v.is_array()) {
      for (auto& child : v) walk(child);
    }
  };
  walk(doc);
  // Without a match the body keeps its exact text.
  if (changed) body = doc.dump();
}

// Takes the lock itself, so it must not be called from within apply(): the mutex is not recursive.
// The role's uid stays empty when the profile gave none, hence the test that keeps an empty uid
// from matching it.
std::string WorldState::chatName(const std::string& uid, const std::string& given) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return role_ && !role_->nickName.empty() && !uid.empty() && uid == role_->uid ? role_->nickName : given;
}

void WorldState::apply(const std::string& script, const std::string& doValue, const Params& params, std::string& body,
                       const void* world, Reader read) {
  // Held to the end of the call, including the calls to read, so a reader must not call back into
  // this object's locking methods.
  std::lock_guard<std::mutex> lock(mutex_);
  if (script == "user" && doValue == "EditNickName") {
    // The role a new player made: the player's id is the profile's.
    Role role;
    std::string profile;
    if (read(world, "game/user.GetUserinfo.json", profile)) {
      auto doc = ordered_json::parse(profile, nullptr, false);
      if (doc.is_object() && doc["data"].is_object() && doc["data"].contains("Uid"))
        role.uid = idText(doc["data"]["Uid"]);
    }
    role.nickName = param(params, "NickName");
    // std::stoi throws on empty or non-numeric text, which then counts as 0, as does any number
    // other than 1.
    try {
      role.sex = std::stoi(param(params, "Sex")) == 1 ? 1 : 0;
    } catch (...) {
      role.sex = 0;
    }
    role_ = role;
  } else if (script == "login" && doValue == "PassportLogin" && role_) {
    // The role exists now: the next login goes straight to the game.
    auto answer = ordered_json::parse(body, nullptr, false);
    if (answer.is_object() && answer["data"].is_object()) {
      answer["data"]["isSetNick"] = 0;
      body = answer.dump();
    }
  }
  // Runs after role_ is set, so the answer to EditNickName itself can already carry the new name.
  nameThePlayer(body);
  arena_.apply(script, doValue, body);
  activities_.apply(script, doValue, params, body);
  // The tutorials' gifts join the lists before what enhancements consumed
  // leaves them.
  guides_.apply(script, doValue, param(params, "FreshStep"), body, world, read);
  boss_.apply(script, doValue, params, body);
  // The insertion is also the test: the first Explore of a stage adds its id and keeps the body,
  // the next one finds it there and takes the general answer. If that file cannot be read, the
  // body stays.
  if (script == "mapstage" && doValue == "Explore" && !explored_.insert(param(params, "MapStageDetailId")).second) {
    std::string general;
    if (read(world, "game/mapstage.Explore.json", general)) body = general;
  }
  // Worship adds its gains to the Coins it finds in the body, so it has to come after the temple.
  temple_.apply(script, doValue, params, body);
  worship_.apply(script, doValue, params, body);
  if (script == "card" && doValue == "SetCardGroup") {
    int id = 0;
    try {
      id = std::stoi(param(params, "GroupId"));
    } catch (...) {
      id = 0;
    }
    // A missing, non-numeric or non-positive GroupId asks for a new deck; the first gets 1001, as
    // nextId_ starts at 1000 and is raised before use. A positive id overwrites the deck saved
    // under it.
    if (id <= 0) id = ++nextId_;
    decks_[id] = Deck{param(params, "Cards"), param(params, "Runes"), param(params, "Type"), param(params, "Name")};
    body = ordered_json{{"status", 1}, {"data", {{"GroupId", id}}}}.dump();
  } else if (script == "card" && doValue == "GetCardGroup") {
    body = deckList(body, world, read);
  } else if (script == "card" && doValue == "GetUserCards") {
    body = userCards(body);
  } else if (script == "streng" && doValue == "Card") {
    auto answer = ordered_json::parse(body, nullptr, false);
    if (answer.is_object() && answer["data"].is_object()) {
      const auto& d = answer["data"];
      // A missing or non-numeric field counts as 0. The contains() test must come first, since
      // operator[] on a const object requires the key to exist.
      auto num = [&](const char* k) { return d.contains(k) && d[k].is_number() ? d[k].get<int>() : 0; };
      // The answer's figures are totals, so they replace the earlier ones instead of adding to
      // them.
      levels_[param(params, "UserCardId1")] = {num("CardLevel"), num("Exp")};
      for (const auto& m : split(param(params, "UserCardId2"))) consumed_.insert(m);
    }
  }
  tutorialProgress(script, doValue, params, body);
  chain(script, doValue, params, body, world, read);
  craft_.apply(script, doValue, params, body, world, read);
}

void WorldState::chain(const std::string& script, const std::string& doValue, const Params& params, std::string& body,
                       const void* world, Reader read) {
  // The setting is read once, at the first request, and kept; a missing or unparseable state.json
  // means off.
  if (chainOn_ < 0) {
    std::string text;
    auto settings = read(world, "state.json", text) ? ordered_json::parse(text, nullptr, false) : ordered_json();
    chainOn_ = settings.is_object() && settings.value("chain", false) ? 1 : 0;
  }
  if (chainOn_ != 1) return;
  if (script == "mapstage" && (doValue == "EditUserMapStages" || doValue == "ManualBattle")) {
    auto answer = ordered_json::parse(body, nullptr, false);
    if (!answer.is_object() || !answer["data"].is_object()) return;
    const auto& d = answer["data"];
    const bool won = d.contains("Win") && d["Win"].is_number() && d["Win"].get<int>() == 1;
    // One branch is a temporary, so the expression yields a copy, which the const reference keeps
    // alive.
    const auto& ext = d.contains("ExtData") ? d["ExtData"] : ordered_json();
    const bool starUp = ext.is_object() && ext.contains("StarUp") && ext["StarUp"].is_number() &&
                        ext["StarUp"].get<int>() == 1;
    const std::string stage = param(params, "MapStageDetailId");
    // A win that gains a star adds one, up to three; a win without StarUp leaves the count alone.
    if (won && starUp) stagesWon_[stage] = std::min(3, stagesWon_[stage] + 1);
    // The battle of each guided stage finishes its lesson on the server.
    if (stage == "1") marks_.insert(1);
    // These marks depend on the stage fought, not on won.
    if (stage == "2") marks_.insert(3);
    if (stage == "3") marks_.insert(5);
  } else if (script == "mapstage" && doValue == "GetUserMapStages") {
    body = chainStages(body, world, read);
  } else if (script == "card" && doValue == "SetCardGroup") {
    // One save sets at most one mark: with marks {1} it adds 2, with {1, 2, 3} it adds 4, and
    // before the first guided battle it adds none.
    if (marks_.count(1) && !marks_.count(2))
      marks_.insert(2);
    else if (marks_.count(3) && !marks_.count(4))
      marks_.insert(4);
  } else if (script == "shop" && doValue == "Buy") {
    if (marks_.count(5)) marks_.insert(6);
  } else if (script == "user" && doValue == "GetUserinfo") {
    body = chainProfile(body);
  }
}

std::string WorldState::chainStages(const std::string& scenario, const void* world, Reader read) const {
  auto doc = ordered_json::parse(scenario, nullptr, false);
  if (!doc.is_object()) return scenario;
  if (!doc["data"].is_array()) doc["data"] = ordered_json::array();
  // The map of each stage, from the static data.
  std::map<std::string, std::string> mapOf;
  std::string all;
  // If this file cannot be read, mapOf stays empty and the rows added below fall back to map "1".
  if (read(world, "game/mapstage.GetMapStageALL.json", all)) {
    auto maps = ordered_json::parse(all, nullptr, false);
    if (maps.is_object() && maps["data"].is_array())
      for (const auto& m : maps["data"])
        if (m.is_object() && m["MapStageDetails"].is_array())
          for (const auto& s : m["MapStageDetails"])
            if (s.is_object()) mapOf[idText(s["MapStageDetailId"])] = idText(m["MapStageId"]);
  }
  for (const auto& [stage, stars] : stagesWon_) {
    bool found = false;
    for (auto& e : doc["data"])
      if (e.is_object() && idText(e["MapStageDetailId"]) == stage) {
        e["FinishedStage"] = std::to_string(stars);
        found = true;
      }
    if (!found)
      doc["data"].push_back({{"MapStageId", mapOf.count(stage) ? mapOf[stage] : "1"},
                             {"MapStageDetailId", stage},
                             {"FinishedStage", std::to_string(stars)},
                             {"CounterAttackTime", "0"}});
  }
  return doc.dump();
}

std::string WorldState::chainProfile(const std::string& scenario) const {
  auto doc = ordered_json::parse(scenario, nullptr, false);
  if (!doc.is_object() || !doc["data"].is_object()) return scenario;
  auto& d = doc["data"];
  if (!d["NewFreshStep"].is_array()) d["NewFreshStep"] = ordered_json::array();
  // Marks are array positions, so the array is padded with nulls up to each one: marks 1 and 3 on
  // an empty array give [null, 1, null, 1].
  for (int k : marks_) {
    while (d["NewFreshStep"].size() <= static_cast<size_t>(k)) d["NewFreshStep"].push_back(nullptr);
    d["NewFreshStep"][static_cast<size_t>(k)] = 1;
  }
  return doc.dump();
}

void WorldState::tutorialProgress(const std::string& script, const std::string& doValue, const Params& params,
                                  std::string& body) {
  if (script == "user" && doValue == "EditFreshStep") {
    const std::string saved = param(params, "FreshStep");
    // Only the first underscore divides: "7_3" stores 3 for guide "7". Text without one, or
    // starting with one, is ignored.
    const size_t bar = saved.find('_');
    if (bar != std::string::npos && bar > 0) {
      try {
        // The right side is evaluated before the map is touched, so a value that makes std::stoi
        // throw leaves no entry behind.
        freshSteps_[saved.substr(0, bar)] = std::stoi(saved.substr(bar + 1));
      } catch (...) {
      }
    }
  } else if (script == "user" && doValue == "GetUserinfo" && !freshSteps_.empty()) {
    auto doc = ordered_json::parse(body, nullptr, false);
    if (!doc.is_object() || !doc["data"].is_object()) return;
    auto& d = doc["data"];
    if (!d["FreshStep"].is_object()) d["FreshStep"] = ordered_json::object();
    // Guides saved here override the profile's values; its other guides stay.
    for (const auto& [guide, value] : freshSteps_) d["FreshStep"][guide] = value;
    body = doc.dump();
  }
}

}  // namespace testsupport
