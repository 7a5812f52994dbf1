/*
 * Turns the extra data of a battle into the reward array that the result panel shows. The three
 * builders begin with the same prepared array and differ in their source: stage() parses bonus
 * texts, maze() reads one award object, and list() combines an award object with separate card and
 * chip lists. They keep no state and change nothing in their input, so calling one again with the
 * same data gives the same rewards.
 */
#include "card/controller/fight/FightRewards.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::fight {

using platform::Json;
using platform::member;

namespace {
// Gives the sums a zero and the lists an empty array to append to. Slots not named here, such as
// tickets and cash, stay unset until a builder fills them.
RewardArray start() {
  RewardArray r;
  r.slot(RewardArray::COINS) = 0;
  r.slot(RewardArray::EXP) = 0;
  r.slot(RewardArray::CARDS) = Json::array();
  r.slot(RewardArray::RUNES) = Json::array();
  r.slot(RewardArray::CHIPS) = Json::array();
  return r;
}

int64_t numberAfter(const std::string& text, size_t skip) {
  // The skip covers the name and its "_": "Coins_100" with 6 leaves "100". A text no longer than
  // the skip holds no amount, and substr would throw if the skip lay beyond its end.
  if (text.size() <= skip) return 0;
  double d = 0;
  if (!platform::parseNumber(text.substr(skip), d)) return 0;
  return platform::toInt(Json(d));
}

// Adds to what the slot holds, so "Coins_100" and "Coins_50" from different lists make 150.
void add(RewardArray& r, int slot, int64_t amount) { r.slot(slot) = platform::toInt(r.slot(slot)) + amount; }

// Card chips other than the "0" placeholder.
Json chipsOf(const Json& list) {
  // The result is an array even for a missing list. Kept entries are passed on whole, not reduced
  // to their id.
  Json out = Json::array();
  if (!list.is_array()) return out;
  for (const Json& e : list)
    if (platform::toText(member(e, "ChipId")) != "0") out.push_back(e);
  return out;
}

// A number slot from a value that may be missing: absent stays absent.
Json numberOrAbsent(const Json& v) { return v.is_null() ? Json() : Json(platform::toInt(v)); }

// In the award objects an id of 0 means the same as none.
bool presentNonZero(const Json& v) { return !v.is_null() && platform::toNumber(v) != 0; }
}  // namespace

RewardArray FightRewards::stage(const ExtDatas& ext) {
  RewardArray r = start();
  // The three lists feed the same slots in this order, which is also the order of the cards, runes
  // and chips. A list that is not an array is passed over.
  for (const Json* list : {&ext.Bonus, &ext.FirstBonusWin, &ext.addBonus}) {
    if (!list->is_array()) continue;
    for (const Json& e : *list) {
      const std::string text = platform::toText(e);
      // The name is searched anywhere in the text and the first match wins, so the order of the
      // tests matters: a text holding both "Card" and "Chip" counts as a card. The skips, however,
      // assume the name stands at the start.
      if (text.find("Coins") != std::string::npos)
        add(r, RewardArray::COINS, numberAfter(text, 6));
      else if (text.find("Exp") != std::string::npos)
        add(r, RewardArray::EXP, numberAfter(text, 4));
      else if (text.find("Card") != std::string::npos)
        r.slot(RewardArray::CARDS).push_back(text.size() > 5 ? text.substr(5) : "");
      else if (text.find("Rune") != std::string::npos)
        r.slot(RewardArray::RUNES).push_back(text.size() > 5 ? text.substr(5) : "");
      else if (text.find("Chip") != std::string::npos)
        r.slot(RewardArray::CHIPS).push_back(text.size() > 5 ? text.substr(5) : "");
      else if (text.find("Ticket") != std::string::npos)
        add(r, RewardArray::TICKETS, numberAfter(text, 7));
      else if (text.find("Cash") != std::string::npos)
        add(r, RewardArray::CASH, numberAfter(text, 5));
    }
  }
  // Stays unset when the data has no chips, unlike list(), which stores an array in every case.
  if (!ext.CardChip.is_null()) r.slot(RewardArray::CARD_CHIPS) = chipsOf(ext.CardChip);
  return r;
}

RewardArray FightRewards::maze(const ExtDatas& ext) {
  RewardArray r = start();
  const Json& award = ext.Award;
  // These four are written whether or not the award names them, while list() keeps missing cash
  // and tickets absent.
  r.slot(RewardArray::COINS) = platform::toInt(member(award, "Coins"));
  r.slot(RewardArray::EXP) = platform::toInt(member(award, "Exp"));
  r.slot(RewardArray::CASH) = platform::toInt(member(award, "Cash"));
  r.slot(RewardArray::TICKETS) = platform::toInt(member(award, "Ticket"));
  if (presentNonZero(member(award, "CardId")))
    r.slot(RewardArray::CARDS).push_back(platform::toInt(member(award, "CardId")));
  if (presentNonZero(member(award, "Chip")))
    r.slot(RewardArray::CHIPS).push_back(platform::toInt(member(award, "Chip")));
  if (!ext.CardChip.is_null()) r.slot(RewardArray::CARD_CHIPS) = chipsOf(ext.CardChip);
  // Further drops go behind the first card: a CardId of 2011 and a second drop of 2012 give 2011,
  // 2012.
  const Json& second = member(award, "SecondDropCard");
  if (second.is_array())
    for (const Json& e : second) r.slot(RewardArray::CARDS).push_back(platform::toInt(member(e, "CardId")));
  return r;
}

RewardArray FightRewards::list(const ExtDatas& ext) {
  RewardArray r = start();
  const Json& award = ext.Award;
  // Without an award object coins and experience keep their starting 0 and the other numbers stay
  // unset; the cards and chips below are still collected.
  if (award.is_object()) {
    r.slot(RewardArray::COINS) = platform::toInt(member(award, "Coins"));
    r.slot(RewardArray::EXP) = platform::toInt(member(award, "Exp"));
    r.slot(RewardArray::CASH) = numberOrAbsent(member(award, "Cash"));
    r.slot(RewardArray::TICKETS) = numberOrAbsent(member(award, "Ticket"));
    r.slot(RewardArray::ATTACK_POINTS) = numberOrAbsent(member(award, "attackPoint"));
    const Json& points = member(award, "achievedPointsTarget");
    if (points.is_array()) r.slot(RewardArray::POINT_TARGETS) = points;
    r.slot(RewardArray::CD_TIME) = numberOrAbsent(member(award, "mvpCDTime"));
    r.slot(RewardArray::ANGER) = numberOrAbsent(member(award, "Anger"));
  }
  // Entries of "0" are placeholders and dropped, so 2011, 0, 2012 leaves two cards.
  if (ext.AwardCards.is_array())
    for (const Json& e : ext.AwardCards)
      if (platform::toText(e) != "0") r.slot(RewardArray::CARDS).push_back(platform::toInt(e));
  r.slot(RewardArray::CARD_CHIPS) = chipsOf(ext.AwardChips);
  if (presentNonZero(member(award, "Chip")))
    r.slot(RewardArray::CHIPS).push_back(platform::toInt(member(award, "Chip")));
  return r;
}

}  // namespace card::fight
