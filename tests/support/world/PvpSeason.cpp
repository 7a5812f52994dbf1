/*
 * Keeps one war-zone season in memory and patches the scenario's fixed answers so that they follow
 * what the player has done. Each request goes through apply, which holds the mutex throughout, has
 * start load the scenario's offers and opening stage once, and then either changes the season's
 * state or writes that state into the parsed answer. The small parsers turn missing or broken
 * input into zero or an empty value, so a scenario may leave files out.
 */
#include "support/world/PvpSeason.h"

#include <nlohmann/json.hpp>

namespace testsupport {

namespace {

using nlohmann::ordered_json;

std::string param(const PvpSeason::Params& p, const char* name) {
  auto it = p.find(name);
  return it == p.end() ? std::string() : it->second;
}

// std::stoi throws both for text without a leading number and for a value outside int, and both
// count as 0 here; trailing characters are ignored, so "12x" gives 12.
int number(const std::string& text) {
  try {
    return text.empty() ? 0 : std::stoi(text);
  } catch (...) {
    return 0;
  }
}

// Empty pieces are skipped: "5__7_" gives 5 and 7.
std::vector<int> ids(const std::string& joined) {
  std::vector<int> out;
  size_t start = 0;
  while (start < joined.size()) {
    size_t end = joined.find('_', start);
    if (end == std::string::npos) end = joined.size();
    if (end > start) out.push_back(number(joined.substr(start, end - start)));
    start = end + 1;
  }
  return out;
}

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "_") + p;
  return out;
}

// A missing file gives null and malformed JSON a discarded value instead of an exception;
// is_object() is false for both, which is the one check start needs.
ordered_json read(const void* world, PvpSeason::Reader reader, const std::string& file) {
  std::string text;
  if (!reader(world, "game/" + file, text)) return ordered_json();
  return ordered_json::parse(text, nullptr, false);
}

// The id follows from the draft position alone (first pick 9001, third 9003), so DeployCard and
// EnterHall agree on it without storing it.
int userCardId(size_t pick) { return 9001 + static_cast<int>(pick); }

}  // namespace

void PvpSeason::start(const void* world, Reader reader) {
  if (started_) return;
  // Set before the files are read, so a scenario without them is not searched again at each
  // request.
  started_ = true;
  ordered_json progress = read(world, reader, "pvp.GetProgress.json");
  if (progress.is_object() && progress["data"].is_object() && progress["data"]["Schedule"].is_number())
    startSchedule_ = progress["data"]["Schedule"].get<int>();
  ordered_json choice = read(world, reader, "pvp.ChoiceCard.json");
  if (!choice.is_object() || !choice["data"].is_object()) return;
  const ordered_json& data = choice["data"];
  // The first letter tells the two keys apart: 'O' fills offers_, 'E' fills extraOffers_.
  for (const char* key : {"OfferList", "ExtraOffers"})
    if (data.contains(key) && data[key].is_array())
      for (const auto& o : data[key]) (key[0] == 'O' ? offers_ : extraOffers_).push_back(o.get<std::string>());
  if (data.contains("SelectedCardIds") && data["SelectedCardIds"].is_string()) {
    // The answer lists the newest first.
    std::vector<int> drafted = ids(data["SelectedCardIds"].get<std::string>());
    // Reversed because picks_ is kept in drafting order: "7_5_2" becomes 2, 5, 7.
    picks_.assign(drafted.rbegin(), drafted.rend());
  }
  if (data.contains("ExtraCount") && data["ExtraCount"].is_number()) startExtra_ = data["ExtraCount"].get<int>();
}

// A pending extra draw hides the regular offer. Otherwise the number of picks is the index of the
// next offer, so after three picks it is offers_[3]; after ten picks, or when the offers run out,
// it is empty.
std::string PvpSeason::offerNow() const {
  if (extraPending_) return pendingExtra_;
  if (picks_.size() < offers_.size() && picks_.size() < 10) return offers_[picks_.size()];
  return "";
}

int PvpSeason::schedule() const {
  if (deck_) return 1;
  // The scenario's own stage 1 holds only until the player changes something; after that the stage
  // follows from the picks.
  if (startSchedule_ == 1 && !touched_) return 1;
  return picks_.size() >= 10 ? 3 : 2;
}

void PvpSeason::apply(const std::string& doValue, const Params& params, std::string& body, const void* world,
                      Reader reader) {
  std::lock_guard<std::mutex> lock(mutex_);
  start(world, reader);
  ordered_json answer = ordered_json::parse(body, nullptr, false);
  // An answer that is not a JSON object goes back exactly as it came.
  if (!answer.is_object()) return;
  ordered_json& data = answer["data"];
  auto fightInfo = [this](ordered_json& info) {
    if (info.is_object() && info["FightCount"].is_number())
      info["FightCount"] = info["FightCount"].get<int>() + bought_;
  };

  if (doValue == "GetProgress") {
    // Until the player has acted, the scenario's own Schedule stands.
    if (data.is_object() && (touched_ || deck_)) data["Schedule"] = schedule();
  } else if (doValue == "ChoiceCard") {
    if (!data.is_object()) data = ordered_json::object();
    std::vector<std::string> drafted;
    // Walks backwards because the answer lists the newest card first, the reverse of picks_.
    for (auto it = picks_.rbegin(); it != picks_.rend(); ++it) drafted.push_back(std::to_string(*it));
    data["OptionalCardIds"] = offerNow();
    data["SelectedCardIds"] = join(drafted);
    data["ExtraCount"] = startExtra_ - static_cast<int>(extraUsed_);
    // The full offer lists are input for start, so they are taken out of what the client sees.
    data.erase("OfferList");
    data.erase("ExtraOffers");
  } else if (doValue == "SelectCard") {
    touched_ = true;
    // The pick is stored and the extra draw closed before offerNow runs, so the answer already
    // holds the following offer.
    picks_.push_back(number(param(params, "CardId")));
    extraPending_ = false;
    answer["data"] = offerNow();
  } else if (doValue == "ExtraCard") {
    touched_ = true;
    pendingExtra_ = extraUsed_ < extraOffers_.size() ? extraOffers_[extraUsed_] : "";
    ++extraUsed_;
    extraPending_ = true;
    answer["data"] = pendingExtra_;
  } else if (doValue == "DeployCard") {
    if (!data.is_object()) data = ordered_json::object();
    ordered_json cards = ordered_json::array();
    for (size_t i = 0; i < picks_.size(); ++i) {
      const std::string id = std::to_string(userCardId(i));
      cards.push_back(
          {{"CardId", picks_[i]}, {"UserCardId", userCardId(i)}, {"NewSkill", skills_.count(id) ? skills_[id] : "0"}});
    }
    data["CardInfos"] = cards;
  } else if (doValue == "SaveCardGroup") {
    touched_ = true;
    Deck deck;
    deck.groupId = number(param(params, "GroupId"));
    // A missing or zero GroupId keeps the saved deck's id, or becomes 1 for the first deck.
    if (deck.groupId == 0) deck.groupId = deck_ ? deck_->groupId : 1;
    deck.userCardIds = param(params, "UserCardIds");
    deck.runeIds = param(params, "RuneIds");
    deck_ = deck;
  } else if (doValue == "SaveSkill") {
    skills_[param(params, "UserCardId")] = param(params, "Skill");
  } else if (doValue == "EnterHall") {
    if (!data.is_object()) data = ordered_json::object();
    if (deck_) {
      ordered_json infos = ordered_json::object();
      for (int ucid : ids(deck_->userCardIds)) {
        // An id below 9001 wraps to a huge size_t, so the one upper bound check rejects ids on
        // both sides of the drafted range.
        const size_t pick = static_cast<size_t>(ucid - userCardId(0));
        if (pick >= picks_.size()) continue;
        const std::string id = std::to_string(ucid);
        infos[id] = {
            {"CardId", picks_[pick]}, {"UserCardId", ucid}, {"NewSkill", skills_.count(id) ? skills_[id] : "0"}};
      }
      data["Groups"] = ordered_json::array({{{"GroupId", deck_->groupId},
                                             {"UserCardIds", deck_->userCardIds},
                                             {"UserCardInfo", infos},
                                             {"UserRuneInfo", deck_->runeIds}}});
      data["DefaultGroupId"] = deck_->groupId;
    }
    // Bought battles are added to the scenario's count: 5 there and 2 bought show as 7.
    fightInfo(data["UserFightInfo"]);
    if (data["UserFightInfo"].is_object())
      data["UserFightInfo"]["ExtraCount"] = startExtra_ - static_cast<int>(extraUsed_);
  } else if (doValue == "GetPlayers") {
    if (data.is_object()) fightInfo(data["UserFightInfo"]);
  } else if (doValue == "BuyBattles") {
    ++bought_;
  } else if (doValue == "ResetCard") {
    touched_ = true;
    // bought_ survives a reset, while the regular and extra offers both start again from the first
    // one.
    picks_.clear();
    skills_.clear();
    deck_.reset();
    extraUsed_ = 0;
    extraPending_ = false;
  } else if (doValue == "Fight") {
    std::string record;
    const std::string opponent = param(params, "Opponent");
    // The opponent becomes part of a file name, so only plain digits are accepted; anything else,
    // or an opponent without a file of its own, keeps the general answer.
    if (!opponent.empty() && opponent.find_first_not_of("0123456789") == std::string::npos &&
        reader(world, "game/pvp.Fight." + opponent + ".json", record)) {
      // The record replaces the answer as read, without passing through the JSON writer.
      body = record;
      return;
    }
  }
  body = answer.dump();
}

}  // namespace testsupport
