/*
 * Reads the answers and pushes of the legion battles into records: the map's places, a battle with
 * its fighters and rounds, sign-up pushes, video rows and the pairs of signed legions. Plain
 * values are copied by field tables, while nested objects and lists go through the from() readers,
 * which skip or default what has the wrong shape. A battle is read from the outside in, from the
 * legions to their fighters and from the lanes to rounds and their two sides. The bid typed by the
 * player is checked here as well.
 */
#include "card/vo/battle/CorpsBattleRecords.h"

#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::battle {

using platform::Json;

namespace {
// Gives a shared null for a non-object or a missing key, so calls can be chained without checks.
// The static keeps that reference valid after the return; a found member is a reference into the
// object and lives only as long as it does.
const Json& memberOf(const Json& o, const char* key) {
  static const Json none;
  if (!o.is_object()) return none;
  auto it = o.find(key);
  return it == o.end() ? none : *it;
}
}  // namespace

const ria::FieldTable<FightUserItem>& FightUserItem::fields() {
  static const ria::FieldTable<FightUserItem> table{
      RIA_FIELD(FightUserItem, Uid),   RIA_FIELD(FightUserItem, NickName), RIA_FIELD(FightUserItem, Avatar),
      RIA_FIELD(FightUserItem, Level), RIA_FIELD(FightUserItem, Sex),      RIA_FIELD(FightUserItem, HP),
      RIA_FIELD(FightUserItem, CARDHP)};
  return table;
}

const ria::FieldTable<LegionItem>& LegionItem::fields() {
  static const ria::FieldTable<LegionItem> table{RIA_FIELD(LegionItem, HeadName), RIA_FIELD(LegionItem, LegionId),
                                                 RIA_FIELD(LegionItem, Name), RIA_FIELD(LegionItem, Emblem),
                                                 RIA_FIELD(LegionItem, EmblemLevel)};
  return table;
}

LegionItem LegionItem::from(const Json& object, bool withCoins) {
  LegionItem l;
  if (!object.is_object()) return l;
  fields().fill(l, object);
  // The contains() test has to come first, because operator[] on a const object must not be used
  // with a missing key. Without withCoins the member keeps its default.
  if (withCoins && object.contains("Coins")) l.Coins = platform::toText(object["Coins"]);
  const Json& users = memberOf(object, "FightUserList");
  if (users.is_array())
    for (const Json& u : users) {
      if (!u.is_object()) continue;
      // A fresh record for each user, so that a key missing in one entry cannot keep the value of
      // the previous fighter.
      FightUserItem f;
      FightUserItem::fields().fill(f, u);
      l.FightUserList.push_back(std::move(f));
    }
  return l;
}

// A side is the array [uid, hero HP, cards HP]. [0, 0, 0] is read but not present, as uid 0 stands
// for nobody; a shorter array or another kind gives the default side.
RoundSide RoundSide::from(const Json& v) {
  RoundSide s;
  if (!v.is_array() || v.size() < 3) return s;
  s.uid = platform::toInt32(v[0]);
  s.heroHp = platform::toInt32(v[1]);
  s.cardsHp = platform::toInt32(v[2]);
  s.present = s.uid != 0;
  return s;
}

RoundItem RoundItem::from(const Json& v) {
  RoundItem r;
  // A missing side arrives as null and becomes a default RoundSide, so both sides can be read
  // without a check.
  r.atk = RoundSide::from(memberOf(v, "atk"));
  r.def = RoundSide::from(memberOf(v, "def"));
  r.Opp = platform::toInt32(memberOf(v, "Opp"));
  return r;
}

const ria::FieldTable<FightLegionItem>& FightLegionItem::fields() {
  static const ria::FieldTable<FightLegionItem> table{
      RIA_FIELD(FightLegionItem, LegionId), RIA_FIELD(FightLegionItem, LegionName), RIA_FIELD(FightLegionItem, Emblem),
      RIA_FIELD(FightLegionItem, EmblemLevel)};
  return table;
}

const ria::FieldTable<CorpsMapItem>& CorpsMapItem::fields() {
  static const ria::FieldTable<CorpsMapItem> table{
      RIA_FIELD(CorpsMapItem, Id),          RIA_FIELD(CorpsMapItem, Name),   RIA_FIELD(CorpsMapItem, LegionId),
      RIA_FIELD(CorpsMapItem, LegionName),  RIA_FIELD(CorpsMapItem, Emblem), RIA_FIELD(CorpsMapItem, EmblemLevel),
      RIA_FIELD(CorpsMapItem, Status),      RIA_FIELD(CorpsMapItem, Time),   RIA_FIELD(CorpsMapItem, IsJoin),
      RIA_FIELD(CorpsMapItem, UserLegionId)};
  return table;
}

void CorpsMapItem::setData(const Json& data) {
  fields().fill(*this, data);
  // Both legions are always there, empty when the answer has none.
  AttackLegion = LegionItem::from(memberOf(data, "AttackLegion"), true);
  DefendLegion = LegionItem::from(memberOf(data, "DefendLegion"), true);
}

// Six statuses share three sets of flags. Any other status gives no set at all, which a caller
// must tell apart from a set of flags before reading it.
std::optional<std::array<bool, 4>> CorpsMapItem::iconParts(int status) {
  switch (status) {
    case STATUS_SIGN:
    case STATUS_WAIT_FOR_SIGN:
    case STATUS_NONE: return std::array<bool, 4>{true, true, true, false};
    case STATUS_WAIT: return std::array<bool, 4>{false, true, false, false};
    case STATUS_IN_FIGHT:
    case STATUS_FIGHTING: return std::array<bool, 4>{false, true, false, true};
    default: return std::nullopt;
  }
}

void CorpsBattleData::setData(const Json& data, const std::string& myUid, bool withRounds) {
  // Reset first, because the object can be filled again and the player may no longer be in either
  // list. It ends as 1 for a fighter of the attacking legion, 2 for the defending one and 0 for
  // neither; the defenders are checked last and win if the id is in both.
  type = 0;
  AttackLegion = LegionItem::from(memberOf(data, "AttackLegion"), false);
  for (const FightUserItem& f : AttackLegion.FightUserList)
    if (std::to_string(f.Uid) == myUid) type = 1;
  DefendLegion = LegionItem::from(memberOf(data, "DefendLegion"), false);
  for (const FightUserItem& f : DefendLegion.FightUserList)
    if (std::to_string(f.Uid) == myUid) type = 2;
  // Without rounds the legions and type are renewed, but Battle and Win keep what an earlier call
  // stored.
  if (!withRounds) return;
  for (int i = 0; i < kLanes; ++i) {
    // Cleared before the lane is looked up, so a lane missing from the answer ends empty instead
    // of showing old rounds. Index 0 reads the key "Battle1".
    Battle[static_cast<size_t>(i)].clear();
    const Json& lane = memberOf(data, ("Battle" + std::to_string(i + 1)).c_str());
    if (lane.is_array())
      for (const Json& r : lane) Battle[static_cast<size_t>(i)].push_back(RoundItem::from(r));
  }
  Win = platform::toInt32(memberOf(data, "Win"));
}

std::optional<CorpsSignPush> CorpsSignPush::from(const Json& data) {
  if (!data.is_object()) return std::nullopt;
  const Json& uid = memberOf(data, "UserId");
  // Only a number, or a text of digits, names a fighter.
  if (uid.is_string()) {
    const std::string& s = uid.get_ref<const std::string&>();
    // Ten digits are as many as the largest 32-bit number, 2147483647, has; longer texts are
    // refused before conversion.
    if (s.empty() || s.size() > 10) return std::nullopt;
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  } else if (!uid.is_number_integer()) {
    return std::nullopt;
  }
  CorpsSignPush p;
  p.UserId = platform::toInt32(uid);
  if (p.UserId <= 0) return std::nullopt;
  // Anything but the text "atk" counts as not attacking, a missing key included.
  p.attack = memberOf(data, "slide").is_string() && memberOf(data, "slide").get<std::string>() == "atk";
  const Json& nick = memberOf(data, "NickName");
  // Null is handled apart so that a push without a name gives an empty one, whatever toText makes
  // of null.
  p.NickName = nick.is_null() ? std::string() : platform::toText(nick);
  p.Avatar = platform::toInt32(memberOf(data, "Avatar"));
  p.Type = platform::toInt32(memberOf(data, "Type"));
  return p;
}

const ria::FieldTable<CorpsVideoItem>& CorpsVideoItem::fields() {
  static const ria::FieldTable<CorpsVideoItem> table{
      RIA_FIELD(CorpsVideoItem, attackLegionName), RIA_FIELD(CorpsVideoItem, defendLegionName),
      RIA_FIELD(CorpsVideoItem, attackNickName),   RIA_FIELD(CorpsVideoItem, defendNickName),
      RIA_FIELD(CorpsVideoItem, attackAvatar),     RIA_FIELD(CorpsVideoItem, attackSex),
      RIA_FIELD(CorpsVideoItem, defendAvatar),     RIA_FIELD(CorpsVideoItem, defendSex),
      RIA_FIELD(CorpsVideoItem, Win),              RIA_FIELD(CorpsVideoItem, fightResult)};
  return table;
}

std::vector<CorpsVideoItem> CorpsVideoItem::listOf(const Json& data) {
  std::vector<CorpsVideoItem> out;
  const Json& rows = memberOf(data, "legionFightInfo");
  if (!rows.is_array()) return out;
  for (const Json& r : rows) {
    // Entries that are not objects are dropped, so a position in the result can differ from the
    // position in the answer.
    if (!r.is_object()) continue;
    CorpsVideoItem v;
    fields().fill(v, r);
    out.push_back(std::move(v));
  }
  return out;
}

std::vector<SignRow> signRows(const Json& data) {
  std::vector<SignRow> rows;
  if (!data.is_array()) return rows;
  // Counts the accepted legions, not the entries, so a skipped entry leaves no hole in a pair.
  // Three legions give two rows: 0 and 1 fill the first, 2 opens the second, whose other place
  // stays as created.
  size_t k = 0;
  for (const Json& l : data) {
    if (!l.is_object()) continue;
    FightLegionItem item;
    FightLegionItem::fields().fill(item, l);
    // The row must exist before rows.back() is used; an even count opens it and the next legion
    // completes it.
    if (k % 2 == 0) rows.emplace_back();
    rows.back()[k % 2] = std::move(item);
    ++k;
  }
  return rows;
}

// Takes the whole number at the start of the text, after blanks and a sign, and ignores what
// follows: " +250 gold" gives 250. "-5", "0" and "gold" give no bid.
std::optional<int32_t> readBid(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const size_t start = i;
  int64_t value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    // The limit is tested after every digit, so the 64-bit value stays below about ten times the
    // 32-bit maximum and cannot overflow, however long the text: 2147483647 passes, 2147483648 is
    // refused.
    value = value * 10 + (text[i] - '0');
    // Beyond the 32-bit range is no bid the server can take.
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    ++i;
  }
  // An unmoved index means that no digit was found, which value alone could not tell from a typed
  // 0.
  if (i == start || negative || value <= 0) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace card::battle
