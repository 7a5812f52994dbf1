/*
 * Plays the legion on top of the scenario's answers: the first request loads the starting state,
 * and each known request then goes through one branch of apply that checks the duty, changes the
 * state and replaces the body. One mutex covers it all, since start, mine and legionsAnswer use
 * the shared members without locking. The player's legion is held twice, in myLegion_ and as an
 * entry of legions_, so a branch that changes the first calls syncMine afterwards. Duties count
 * downwards: 1 is the head, 5 a newly admitted member, 0 no legion.
 */
#include "support/world/LegionWorld.h"

#include <algorithm>

namespace testsupport {

namespace {

using Json = nlohmann::ordered_json;

// A missing parameter reads the same as one sent empty.
std::string param(const LegionWorld::Params& p, const char* name) {
  auto it = p.find(name);
  return it == p.end() ? std::string() : it->second;
}

// Reads the leading digits, so "1/30" gives 1; text that starts with no number, or one too large
// for an int, gives 0.
int number(const std::string& text) {
  try {
    return text.empty() ? 0 : std::stoi(text);
  } catch (...) {
    return 0;
  }
}

int number(const Json& v) {
  if (v.is_number()) return v.get<int>();
  if (v.is_string()) return number(v.get<std::string>());
  return 0;
}

// Ids may come as numbers or as text; compared through this, 7 and "7" are equal. Anything but
// text or a whole number gives "".
std::string text(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return "";
}

// A file that is missing or is no JSON gives null, which the is_object checks in start pass over,
// leaving the defaults.
Json read(const void* world, LegionWorld::Reader reader, const std::string& file) {
  std::string body;
  if (!reader(world, "game/" + file, body)) return Json();
  Json j = Json::parse(body, nullptr, false);
  return j.is_discarded() ? Json() : j;
}

// The reference points into the answer given, or to the shared null. Callers that pass a temporary
// must copy the result in the same expression, as start does.
const Json& dataOf(const Json& answer) {
  static const Json kNone;
  return answer.is_object() && answer.contains("data") ? answer["data"] : kNone;
}

}  // namespace

Json LegionWorld::refused(const std::string& message) { return Json{{"status", 0}, {"message", message}}; }
Json LegionWorld::ok(Json data) { return Json{{"status", 1}, {"data", std::move(data)}}; }

// The flag is set before the files are read, so they are read once even when some are missing;
// later changes live in memory only.
void LegionWorld::start(const void* world, Reader reader) {
  if (started_) return;
  started_ = true;
  const Json legions = dataOf(read(world, reader, "legion.GetLegions.json"));
  if (legions.is_object()) {
    if (legions.contains("MyInfo") && legions["MyInfo"].is_object()) myInfo_ = legions["MyInfo"];
    // The legion is taken only when MyInfo, read just above, names a duty. Without one myLegion_
    // stays null, which is what marks a player in no legion.
    if (legions.contains("MyLegion") && legions["MyLegion"].is_object() && myInfo_.contains("Duty"))
      myLegion_ = legions["MyLegion"];
    if (legions.contains("LegionInfos") && legions["LegionInfos"].is_array()) legions_ = legions["LegionInfos"];
  }
  if (myInfo_.contains("Uid")) uid_ = text(myInfo_["Uid"]);
  const Json members = dataOf(read(world, reader, "legion.GetMembers.json"));
  if (members.is_object() && members.contains("Members")) members_ = members["Members"];
  const Json applys = dataOf(read(world, reader, "legion.GetApplys.json"));
  if (applys.is_object() && applys.contains("Applys")) applicants_ = applys["Applys"];
  const Json tech = dataOf(read(world, reader, "legion.GetTech.json"));
  if (tech.is_object()) {
    if (tech.contains("Techs")) techs_ = tech["Techs"];
    coinsLimit_ = tech.contains("CoinsLimit") ? number(tech["CoinsLimit"]) : 0;
  }
  const Json shop = dataOf(read(world, reader, "legion.HonorShop.json"));
  if (shop.is_object()) {
    shop_ = shop;
    shopCooldown_ = shop.contains("Cooldown") ? number(shop["Cooldown"]) : 3600;
    // Prices by card id, turned into whole numbers once so that BuyGoods can look them up.
    if (shop.contains("Glory") && shop["Glory"].is_object())
      for (auto it = shop["Glory"].begin(); it != shop["Glory"].end(); ++it) glory_[it.key()] = number(it.value());
  }
}

// Both a legion and a duty are needed for anything above 0, so Exit has to undo both. A Duty of
// "2" gives 2.
int LegionWorld::duty() const { return myLegion_.is_null() || !myInfo_.contains("Duty") ? 0 : number(myInfo_["Duty"]); }

// Gives the listed entry with the player's LegionId, or myLegion_ itself when none matches. The
// reference lasts only until legions_ grows or shrinks.
Json& LegionWorld::mine() {
  for (Json& l : legions_)
    if (!myLegion_.is_null() && text(l["LegionId"]) == text(myLegion_["LegionId"])) return l;
  return myLegion_;
}

// Cuts one page out of the list: with 12 legions, Start 10 and Amount 5 give entries 10 and 11.
// Negative values count as 0, and a missing Amount gives an empty page.
Json LegionWorld::legionsAnswer(const Params& params) const {
  const int startAt = std::max(0, number(param(params, "Start")));
  const int amount = std::max(0, number(param(params, "Amount")));
  Json page = Json::array();
  for (int i = startAt; i < static_cast<int>(legions_.size()) && i < startAt + amount; ++i)
    page.push_back(legions_[static_cast<size_t>(i)]);
  Json data = Json::object();
  data["MyInfo"] = myInfo_;
  if (!myLegion_.is_null()) data["MyLegion"] = myLegion_;
  // The count is of the whole list and not of the page, so a client can tell that more follow.
  data["Count"] = legions_.size();
  data["LegionInfos"] = page;
  return ok(data);
}

void LegionWorld::apply(const std::string& doValue, const Params& params, std::string& body, const void* world,
                        Reader reader) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Must come before duty(), which reads what start loads.
  start(world, reader);
  Json answer;
  // Taken once, before any branch changes the state, so the checks below go by the duty the player
  // had when the request came.
  const int d = duty();
  const bool member = d > 0;
  // Copies myLegion_ over its entry in the list. The address check skips the case where mine fell
  // back to myLegion_ and there is nothing to copy.
  auto syncMine = [this] {
    Json& listed = mine();
    if (&listed != &myLegion_) listed = myLegion_;
  };
  // Call it after members_ has changed and before syncMine, or the list keeps the old count.
  // Twelve members give "12/30".
  auto setMemberCount = [this] {
    myLegion_["MemberCount"] = std::to_string(members_.size()) + "/30";
  };
  if (doValue == "GetLegions") {
    answer = legionsAnswer(params);
  } else if (doValue == "Search") {
    const std::string key = param(params, "KeyWord");
    Json found = Json::array();
    // An empty keyword finds nothing rather than everything; the match is on any part of the name
    // and minds upper and lower case.
    for (const Json& l : legions_)
      if (!key.empty() && text(l["Name"]).find(key) != std::string::npos) found.push_back(l);
    answer = ok(Json{{"LegionInfos", found}});
  } else if (doValue == "Create") {
    const std::string name = param(params, "Name");
    if (member) {
      answer = refused("You already belong to a legion.");
    } else if (name.empty()) {
      answer = refused("A legion needs a name.");
    } else {
      const int id = 900 + static_cast<int>(legions_.size());
      myLegion_ = Json{{"LegionId", std::to_string(id)}, {"Name", name},      {"HeadName", nick_},
                       {"HeadId", uid_},                 {"HeadLevel", "12"}, {"Emblem", "1"},
                       {"Slogan", ""},                   {"EmblemLevel", "1"}, {"MemberCount", "1/30"},
                       {"LegionLevel", "1"},             {"Contribute1", "0"}, {"Resources", "0"}};
      // The founder's duty is written to MyInfo, which duty() reads, and to the member list, which
      // GetMembers shows.
      myInfo_ = Json{{"Level", "12"}, {"Duty", "1"}, {"Contribute", "0"}, {"Honor", "0"}, {"Uid", uid_},
                     {"LegionId", std::to_string(id)}};
      members_ = Json::array({Json{{"Uid", uid_}, {"NickName", nick_}, {"Level", "12"}, {"Duty", "1"},
                                   {"Avatar", "0"}, {"Sex", "0"}, {"Contribute", "0"}}});
      applicants_ = Json::array();
      // Listed under the same LegionId, by which mine finds the entry from now on.
      legions_.push_back(myLegion_);
      answer = ok();
    }
  } else if (doValue == "ModifySlogan") {
    if (d < 1 || d > 2) {
      answer = refused("Only the head and the vice head may change the slogan.");
    } else {
      myLegion_["Slogan"] = param(params, "Slogan");
      syncMine();
      answer = ok();
    }
  } else if (doValue == "Apply") {
    answer = member ? refused("You already belong to a legion.") : ok();
  } else if (doValue == "GetApplys") {
    answer = ok(Json{{"Applys", member ? applicants_ : Json::array()}});
  } else if (doValue == "CheckApply") {
    const std::string uid = param(params, "ApplyUid");
    // The request is looked up first, but a duty that is too low is still the refusal given first.
    auto it = std::find_if(applicants_.begin(), applicants_.end(), [&](const Json& a) { return text(a["Uid"]) == uid; });
    if (d < 1 || d > 3) {
      answer = refused("Your duty may not answer join requests.");
    } else if (it == applicants_.end()) {
      answer = refused("That request is gone.");
    } else {
      // Only Type "1" admits the applicant; any other value just drops the request.
      if (param(params, "Type") == "1") {
        // Works on a copy, since the applicant's own entry is erased below. The other fields, such
        // as the name, carry over to the member.
        Json m = *it;
        m["Duty"] = "5";
        m["Contribute"] = "0";
        members_.push_back(m);
        setMemberCount();
        syncMine();
      }
      applicants_.erase(it);
      answer = ok();
    }
  } else if (doValue == "GetMembers") {
    answer = ok(Json{{"Members", member ? members_ : Json::array()}});
  } else if (doValue == "MakeOut") {
    const std::string uid = param(params, "OutUid");
    auto it = std::find_if(members_.begin(), members_.end(), [&](const Json& m) { return text(m["Uid"]) == uid; });
    if (d < 1 || d > 2) {
      // The player can expel only members of a lower rank, that is a higher number: a vice head
      // (2) may expel 3 to 5 but not another 2. An entry without a duty counts as 0 and is
      // refused.
      answer = refused("Your duty may not expel members.");
    } else if (it == members_.end() || uid == uid_ || number((*it)["Duty"]) <= d) {
      answer = refused("You may not expel that member.");
    } else {
      members_.erase(it);
      setMemberCount();
      syncMine();
      answer = ok();
    }
  } else if (doValue == "Transfer") {
    const std::string uid = param(params, "TransferUid");
    auto it = std::find_if(members_.begin(), members_.end(), [&](const Json& m) { return text(m["Uid"]) == uid; });
    if (d != 1) {
      answer = refused("Only the head may hand the headship over.");
    } else if (it == members_.end() || uid == uid_) {
      answer = refused("That player is not a member.");
    } else {
      (*it)["Duty"] = "1";
      myInfo_["Duty"] = "2";
      // The player's own entry in the member list has to follow MyInfo, or GetMembers would still
      // show a second head.
      for (Json& m : members_)
        if (text(m["Uid"]) == uid_) m["Duty"] = "2";
      myLegion_["HeadName"] = (*it)["NickName"];
      syncMine();
      answer = ok();
    }
  } else if (doValue == "UpgradeDuty") {
    if (d < 2) {
      answer = refused(d == 1 ? "The head has no higher duty." : "You belong to no legion.");
    } else {
      // One step up is one number down: 4 becomes 3.
      myInfo_["Duty"] = std::to_string(d - 1);
      answer = ok();
    }
  } else if (doValue == "Resign") {
    // The head is refused here and has Transfer for giving up the post; 5 is already the duty that
    // resigning leads to.
    if (d < 2 || d > 4) {
      answer = refused("Your duty may not resign.");
    } else {
      myInfo_["Duty"] = "5";
      answer = ok();
    }
  } else if (doValue == "Exit") {
    if (!member) {
      answer = refused("You belong to no legion.");
    } else if (d == 1 && members_.size() > 1) {
      // A head who is the last member may leave, and the legion then goes from the list as well.
      answer = refused("The head may not leave while others remain.");
    } else {
      // Has to run before myLegion_ is cleared below, as the entry is found by its LegionId.
      if (d == 1)
        legions_.erase(std::remove_if(legions_.begin(), legions_.end(),
                                      [&](const Json& l) { return text(l["LegionId"]) == text(myLegion_["LegionId"]); }),
                       legions_.end());
      // Only the duty goes; honour and contribution stay in MyInfo.
      myInfo_.erase("Duty");
      myLegion_ = Json();
      members_ = Json::array();
      answer = ok();
    }
  } else if (doValue == "UpgradeEmblem") {
    const int level = member ? number(myLegion_["EmblemLevel"]) : 0;
    if (!member) {
      answer = refused("You belong to no legion.");
    } else if (level >= 6) {
      answer = refused("The emblem is at its highest level.");
    } else {
      myLegion_["EmblemLevel"] = std::to_string(level + 1);
      syncMine();
      // Cash follows the level before the upgrade: going from 2 to 3 answers 100.
      answer = ok(Json{{"Cash", 50 * level}});
    }
  } else if (doValue == "ModifyEmblem") {
    const int emblem = number(param(params, "Emblem"));
    if (d != 1) {
      answer = refused("Only the head may change the emblem.");
    } else if (emblem < 1 || emblem > 50) {
      answer = refused("There is no such emblem.");
    } else {
      myLegion_["Emblem"] = std::to_string(emblem);
      syncMine();
      answer = ok();
    }
  } else if (doValue == "GetTech") {
    answer = ok(Json{{"Techs", member ? techs_ : Json::object()}, {"CoinsLimit", coinsLimit_}});
  } else if (doValue == "Donate" || doValue == "DonateAssets") {
    const int coins = number(param(params, "Coins"));
    // DonateAssets is handled as a coin donation (kind 3) to technology "0", so both requests
    // share the code below.
    const int kind = doValue == "Donate" ? number(param(params, "Type")) : 3;
    const std::string tech = doValue == "Donate" ? param(params, "TechType") : "0";
    if (!member) {
      answer = refused("You belong to no legion.");
    } else if (kind < 1 || kind > 3 || !techs_.contains(tech)) {
      answer = refused("There is no such donation.");
    } else if (kind == 3 && (coins < 0 || coins > coinsLimit_)) {
      answer = refused("That is more than one donation may carry.");
    } else {
      // Kinds 1 and 2 gain a fixed amount, coins one point per full hundred: 250 coins give 2, 99
      // give 0.
      const int gain = kind == 1 ? 100 : kind == 2 ? 20 : coins / 100;
      Json& t = techs_[tech];
      t["CurrContribute"] = std::to_string(number(t["CurrContribute"]) + gain);
      // Built from the contribution just raised, so it must come after that line: 40 and a gain of
      // 20 towards 500 give "60/500".
      t["Progress"] = std::to_string(number(t["CurrContribute"])) + "/" + text(t["NextContribute"]);
      if (tech == "0") myLegion_["Resources"] = std::to_string(number(myLegion_["Resources"]) + coins);
      myInfo_["Contribute"] = std::to_string(number(myInfo_["Contribute"]) + gain);
      myInfo_["Honor"] = std::to_string(number(myInfo_["Honor"]) + gain);
      myLegion_["Contribute1"] = std::to_string(number(myLegion_["Contribute1"]) + gain);
      syncMine();
      answer = ok();
    }
  } else if (doValue == "HonorShop") {
    answer = member ? ok(shop_) : refused("You belong to no legion.");
  } else if (doValue == "BuyGoods") {
    const std::string card = param(params, "CardId");
    // The count check keeps the lookup from adding an entry for a card that has no price.
    const int price = glory_.count(card) ? glory_[card] : 0;
    const int honour = number(myInfo_["Honor"]);
    if (!member) {
      answer = refused("You belong to no legion.");
    } else if (number(shop_["BuyTime"]) > 0) {
      answer = refused("The exchange is cooling down.");
    } else if (price > honour) {
      answer = refused("Not enough honour.");
    } else {
      myInfo_["Honor"] = std::to_string(honour - price);
      // One cool-down covers the whole shop, not just the card. Nothing here counts it down: the
      // next exchange is refused until CleanBuyCd sets it to 0.
      shop_["BuyTime"] = shopCooldown_;
      answer = ok(Json{{"BuyTime", shopCooldown_}, {"Honor", honour - price}});
    }
  } else if (doValue == "CleanBuyCd") {
    if (number(shop_["BuyTime"]) <= 0) {
      answer = refused("There is no cool-down to clear.");
    } else {
      shop_["BuyTime"] = 0;
      answer = ok(Json{{"Cash", 20}});
    }
  } else {
    // Leaves before the body is replaced, so a request not known here keeps the scenario's answer.
    return;
  }
  body = answer.dump();
}

}  // namespace testsupport
