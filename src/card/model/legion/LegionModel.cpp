/*
 * Sends the legion requests and turns their answers into model state and screen updates. A public
 * method builds the variables and calls post(); its handler runs later and reads the answer
 * through dataOf() and, where the outcome matters, succeeded(). The legion list answer is the main
 * source: readMine() takes the member's records and membership from it, and founding, donating and
 * badge upgrades ask for it again after their own answer. Those requests share currentPage and
 * perPageItems, so they ask for the page the model is on. Handlers store the new values first and
 * then tell the views, which are reached through screens().
 */
#include "card/model/legion/LegionModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/chat/ChatUtil.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/legion/LegionController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/legion/LegionPages.h"
#include "card/view/legion/LegionPanels.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::legion {

using config::LanConfig;
using config::UrlConfig;
using platform::Json;
using platform::member;

namespace {

const Json& dataOf(const Json& answer) { return member(answer, "data"); }
// Only a status that reads as 1 counts as success. Handlers that check it leave the state and the
// screens as they were on anything else.
bool succeeded(const Json& answer) { return platform::toInt32(member(answer, "status")) == 1; }
void tip(const std::string& key) { dialog::DialogController::getInstance().showTip(LanConfig::get(key)); }
LegionController& screens() { return LegionController::getInstance(); }
user::UserInfo& profile() { return user::UserInfo::getInstance(); }

// Handlers capture the model, so done is tied to it through whileAlive before the loader gets it.
// Passing busy as false leaves out the overlay, as the quiet reload after an asset donation does.
void post(const std::string& path, ria::HttpLoader::JsonCallback done, const Json& vars = Json::object(),
          bool busy = true) {
  if (busy) dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path,
                            platform::whileAlive(LegionModel::getInstance(), std::move(done)), vars);
}

// A price taken off a balance; the balance never goes below 0. When the
// answer carries the new balance under key, that figure wins.
int32_t lessPrice(int32_t balance, int64_t price, const Json& data, const char* key) {
  // A number or a non-empty text counts as a given balance; null, an empty text or an object falls
  // through to the subtraction. With 50 held and a price of 100, an answer without the key gives
  // 0, and one that carries 30 gives 30.
  const Json& given = member(data, key);
  if (given.is_number() || (given.is_string() && !given.get<std::string>().empty()))
    return std::max<int32_t>(0, platform::toInt32(given));
  return std::max(0, platform::minus32(balance, price));
}

}  // namespace

LegionModel::LegionModel() {
  // Slot i holds the name of duty i + 1, which is why getDutyName() subtracts 1.
  for (int i = 0; i < 5; ++i) dutys[static_cast<size_t>(i)] = LanConfig::get("Duty" + std::to_string(i + 1));
}

void LegionModel::forget() {
  // The table has to go for a new login to load its own: getSetting() sends nothing while one is
  // held.
  setting.reset();
  myInfo = MyInfoVo();
  myLegionInfo = MyLegionInfoVo();
  hasMyLegion = false;
  inLegion = false;
  legions.clear();
  members.clear();
  applicants.clear();
  _techs.clear();
  honorShopData = Json();
}

// -1 means no legion, so a caller can tell that apart from a duty number.
int LegionModel::getDuty() const { return inLegion ? wholeOf(myInfo.Duty) : -1; }

std::string LegionModel::getDutyName(const std::string& duty) const {
  const int d = wholeOf(duty);
  // Duties run from 1 to 5. Anything else gives an empty text instead of an index outside the
  // array; "3" reads dutys[2].
  if (d < 1 || d > 5) return "";
  return dutys[static_cast<size_t>(d - 1)];
}

std::string LegionModel::jobTitle() const {
  if (!inLegion) return "";
  const int d = wholeOf(myInfo.Duty);
  // A lower number is a higher duty, so the button names the one before: duty 4 gives the UPTO
  // text followed by the name of duty 3. Duty 1 has nothing above it and shows its own name.
  if (d > 1) return LanConfig::get("UPTO") + getDutyName(std::to_string(d - 1));
  return getDutyName("1");
}

void LegionModel::setJobTitle() {
  // Outside a legion the label is left alone. Call this after a change of duty or membership,
  // since the label is worked out from both.
  if (inLegion) screens().infoView().setJobTitle(jobTitle());
}

void LegionModel::readMine(const Json& data) {
  // Both records are replaced whole, so a field this answer leaves out does not survive from the
  // previous one.
  myInfo = MyInfoVo(member(data, "MyInfo"));
  myLegionInfo = MyLegionInfoVo(member(data, "MyLegion"));
  hasMyLegion = member(data, "MyLegion").is_object();
  // Membership is the presence of the key, whatever its value.
  const Json& mine = member(data, "MyInfo");
  inLegion = mine.is_object() && mine.contains("Duty");
}

// Asks for the same page as getLegions() but only reports yes or no: no record, flag or screen
// changes. The membership test is the one in readMine(), and the two must stay in step.
void LegionModel::checkHasLegions(std::function<void(bool)> callback) {
  post(UrlConfig::GET_LEGIONS,
       [callback = std::move(callback)](const Json& answer) {
         const Json& mine = member(dataOf(answer), "MyInfo");
         if (callback) callback(mine.is_object() && mine.contains("Duty"));
       },
       Json{{"Start", perPageItems * (currentPage - 1)}, {"Amount", perPageItems}});
}

// Start is the offset of the page's first entry: page 1 asks from 0 and page 3 from 20, ten
// entries at a time.
void LegionModel::getLegions() {
  post(UrlConfig::GET_LEGIONS, [this](const Json& answer) { legionsRes(answer); },
       Json{{"Start", perPageItems * (currentPage - 1)}, {"Amount", perPageItems}});
}

void LegionModel::legionsRes(const Json& answer) {
  const Json& data = dataOf(answer);
  // Comes first because the screen updates below depend on inLegion and myLegionInfo.
  readMine(data);
  legions = recordsOf<LegionInfoVo>(member(data, "LegionInfos"));
  legionsCount = platform::toInt32(member(data, "Count"));
  // Counted in 64 bits: a count near the top of the range must not wrap.
  totalPage = legionsCount <= 0
                  ? 0
                  : static_cast<int32_t>((static_cast<int64_t>(legionsCount) + perPageItems - 1) / perPageItems);
  LegionController& c = screens();
  c.listView().setPage();
  if (pageFlag) {
    // The flag serves one answer. Clearing it here lets the next answer do the full update again,
    // while this one redraws the list alone.
    pageFlag = false;
    c.listView().showLegionList(legions);
    return;
  }
  c.updateState(inLegion);
  if (inLegion) c.techView().setData(myLegionInfo);
  setJobTitle();
  // The emblem may be absent and is dereferenced only after this test.
  if (myLegionInfo.Emblem) c.infoView().setBadge(*myLegionInfo.Emblem, textOf(myLegionInfo.EmblemLevel));
  c.listView().showLegionList(legions);
  if (inLegion)
    c.legionView().showInfoBtn();
  else
    c.legionView().showListBtn();
}

void LegionModel::searchLegion(const std::string& keyWord) {
  post(
      UrlConfig::LEGION_SEARCH,
      [this](const Json& answer) {
        const Json& found = member(dataOf(answer), "LegionInfos");
        // Without a list in the answer the earlier results stay on screen. An empty list is a real
        // result: it shows the tip and empties the view.
        if (!found.is_array()) return;
        // Kept apart from legions, so the loaded page is still there after a search.
        searchedLegion = recordsOf<LegionInfoVo>(found);
        if (searchedLegion.empty()) tip("NoLegionFound");
        screens().listView().setItems(searchedLegion);
      },
      Json{{"KeyWord", keyWord}});
}

void LegionModel::reqCreateLegion(const std::string& name) {
  // The name is checked before anything is sent, so a refused one costs no request.
  if (chat::ChatUtil::hasWrongWord(name)) {
    tip("hasWrongWord");
    return;
  }
  post(
      UrlConfig::CREATE_LEGION,
      [this](const Json& answer) {
        // The settings may not be loaded yet. The price is then 0, and the balance moves only if
        // the answer carries Cash.
        const int64_t price = setting ? setting->create_legion_cash : 0;
        user::UserInfo& p = profile();
        p.updateUserCash(lessPrice(p.userInfoVo.Cash, price, dataOf(answer), "Cash"));
        // Raised before the reload is sent, so it is already set when the list answer updates the
        // screens.
        showSloganInput = true;
        getLegions();
      },
      Json{{"Name", name}});
}

void LegionModel::reqSlogan(const std::string& slogan) {
  if (chat::ChatUtil::hasWrongWord(slogan)) {
    tip("hasWrongWord");
    return;
  }
  post(
      UrlConfig::MODIFY_SLOGAN,
      [this, slogan](const Json&) {
        // Tells a slogan edit from the last step of founding a legion, and so picks the tip. It is
        // read before the dialog closes, so closing cannot affect the choice.
        const bool modify = screens().createView().modifyMode;
        screens().setCreateDialogVisible(false);
        tip(modify ? "LegionSloganUpdated" : "LegionCreated");
        myLegionInfo.Slogan = slogan;
        screens().infoView().refreshLegionSlogan();
      },
      Json{{"Slogan", slogan}});
}

// Applying changes no state here. Membership appears once a later legion answer carries Duty.
void LegionModel::applyJoinLegion(const std::string& legionId) {
  post(
      UrlConfig::APPLY_JOIN_LEGION,
      [](const Json& answer) {
        if (succeeded(answer)) tip("applySuccess");
      },
      Json{{"LegionId", legionId}});
}

void LegionModel::applicantList() {
  post(UrlConfig::APPLICANT_LIST, [this](const Json& answer) {
    applicants = recordsOf<ApplicantVo>(member(dataOf(answer), "Applys"));
    screens().applyView().setData();
  });
}

void LegionModel::checkApplicantRequest(const std::string& uid, int kind) {
  post(
      UrlConfig::CHECK_APPLY_REQUEST,
      [this, uid](const Json& answer) {
        if (!succeeded(answer)) return;
        // The decided applicant is removed by the uid sent with this request, so the list need not
        // be asked for again. A uid no longer in it removes nothing.
        applicants.erase(std::remove_if(applicants.begin(), applicants.end(),
                                        [&uid](const ApplicantVo& a) { return textOf(a.Uid) == uid; }),
                         applicants.end());
        screens().applyView().setData();
        // An accepted applicant changes the membership, so the members are emptied and loaded
        // afresh. A denial takes the same path.
        members.clear();
        getLegionMembers();
      },
      Json{{"ApplyUid", uid}, {"Type", kind}});
}

void LegionModel::getLegionMembers() {
  post(UrlConfig::GET_LEGION_MEMBERS, [this](const Json& answer) {
    members = recordsOf<LegionMemberVo>(member(dataOf(answer), "Members"));
    screens().memberView().setItems(members);
  });
}

void LegionModel::makeOut(const std::string& uid) {
  post(
      UrlConfig::MAKEOUT,
      [this](const Json& answer) {
        if (!succeeded(answer)) return;
        // The member list is loaded again instead of being edited here, so it shows what the
        // server holds.
        getLegionMembers();
        tip("MakeOutTip");
      },
      Json{{"OutUid", uid}});
}

void LegionModel::assignmentLegion(const std::string& uid) {
  post(
      UrlConfig::ASSIGNMENT_LEGION,
      [](const Json& answer) {
        if (succeeded(answer)) tip("TransferAdmin");
      },
      Json{{"TransferUid", uid}});
}

void LegionModel::upgradeDuty() {
  post(UrlConfig::UPGRADE_DUTY, [this](const Json& answer) {
    if (!succeeded(answer)) return;
    // A promotion lowers the number by one and stops at 1: duty 4 becomes 3, duty 1 stays 1. The
    // new duty must be in place before the calls below, as setJobTitle() builds the label from it.
    myInfo.Duty = std::to_string(std::max(1, wholeOf(myInfo.Duty) - 1));
    screens().infoView().applyPanelData();
    setJobTitle();
    screens().infoView().setPriviledge();
    tip("DutyUpDone");
  });
}

void LegionModel::resign() {
  post(UrlConfig::LEGION_RESIGN, [this](const Json& answer) {
    if (!succeeded(answer)) return;
    // Resigning moves the member to duty 5, the last of the five, but not out of the legion; that
    // is exitLegion().
    myInfo.Duty = "5";
    screens().infoView().applyPanelData();
    setJobTitle();
    screens().infoView().setPriviledge();
    tip("ResignLegionDone");
  });
}

void LegionModel::exitLegion() {
  post(UrlConfig::EXIT_LEGION, [this](const Json& answer) {
    if (!succeeded(answer)) return;
    // Cleared before the screens are told. The list below is drawn from the legions already held,
    // so no request is needed.
    inLegion = false;
    LegionController& c = screens();
    c.infoView().setVisible(false);
    c.updateState(false);
    c.legionView().showListBtn();
    c.listView().showLegionList(legions);
    // When the flag is set the member view is emptied too, and the flag is dropped so that this
    // happens once.
    if (c.infoView().OnlyOneMemeber) {
      c.memberView().CleanMember();
      c.infoView().OnlyOneMemeber = false;
    }
    tip("ExitLegionDone");
  });
}

void LegionModel::upgradeLegionBadge() {
  post(UrlConfig::UPGRADE_LEGION_BADGE, [this](const Json& answer) {
    if (!succeeded(answer)) return;
    user::UserInfo& p = profile();
    // Cash is read here as the amount spent, not as the new balance that lessPrice() looks for:
    // with 500 held and a Cash of 120, 380 remain.
    const int64_t spent = platform::toInt32(member(dataOf(answer), "Cash"));
    p.updateUserCash(std::max(0, platform::minus32(p.userInfoVo.Cash, spent)));
    tip("LegionBadgeUpdated");
    // Raised here so that the badge changes at once; updateLegionData() then replaces the record
    // with the server's.
    myLegionInfo.EmblemLevel = std::to_string(wholeOf(myLegionInfo.EmblemLevel) + 1);
    screens().upgradeView().setData();
    screens().infoView().setBadge(textOf(myLegionInfo.Emblem), textOf(myLegionInfo.EmblemLevel));
    updateLegionData();
  });
}

// Takes the same records as legionsRes() but refreshes only the info panel, leaving the list, tech
// and button views alone.
void LegionModel::updateLegionData() {
  post(
      UrlConfig::GET_LEGIONS,
      [this](const Json& answer) {
        const Json& data = dataOf(answer);
        readMine(data);
        legions = recordsOf<LegionInfoVo>(member(data, "LegionInfos"));
        legionsCount = platform::toInt32(member(data, "Count"));
        screens().infoView().applyPanelData();
      },
      Json{{"Start", perPageItems * (currentPage - 1)}, {"Amount", perPageItems}});
}

void LegionModel::modifyBadge(const std::string& emblem) {
  post(
      UrlConfig::MODIFY_LEGION_BADGE,
      [this, emblem](const Json& answer) {
        if (!succeeded(answer)) return;
        tip("LegionBadgeModified");
        myLegionInfo.Emblem = emblem;
        // Only the emblem changes. The level is read back so that both views get the same pair.
        const std::string level = textOf(myLegionInfo.EmblemLevel);
        screens().infoView().setBadge(emblem, level);
        screens().techView().setBadge(emblem, level);
      },
      Json{{"Emblem", emblem}});
}

void LegionModel::getTech() {
  post(UrlConfig::GET_LEGION_TECH, [this](const Json& answer) { techRes(answer); });
}

void LegionModel::techRes(const Json& answer) {
  const Json& data = dataOf(answer);
  _techs = techsOf(member(data, "Techs"));
  donateCoinsLimit = platform::toInt32(member(data, "CoinsLimit"));
  screens().techView().setTechItemsData();
}

void LegionModel::donate(int kind, const std::string& techType, int32_t coins) {
  // The amount counts only for kind 3. The cash kinds send 0, as their price follows from the
  // kind.
  const int32_t sent = kind == 3 ? coins : 0;
  post(
      UrlConfig::LEGION_DONATE,
      [this, kind, sent](const Json& answer) {
        if (!succeeded(answer)) return;
        user::UserInfo& p = profile();
        const Json& data = dataOf(answer);
        // Kind 3 is paid in coins, the others in cash: 100 for kind 1, otherwise 20. With 90 cash
        // and no Cash in the answer, kind 1 leaves 0.
        if (kind == 3)
          p.updateUserCoins(lessPrice(p.userInfoVo.Coins, sent, data, "Coins"));
        else
          p.updateUserCash(lessPrice(p.userInfoVo.Cash, kind == 1 ? 100 : 20, data, "Cash"));
        tip("Donated");
        // The techs are asked for only after the legion answer, so the tech view gets the new
        // legion record before its items are filled.
        post(
            UrlConfig::GET_LEGIONS,
            [this](const Json& reload) {
              readMine(dataOf(reload));
              screens().techView().setData(myLegionInfo);
              getTech();
            },
            Json{{"Start", perPageItems * (currentPage - 1)}, {"Amount", perPageItems}});
      },
      Json{{"Type", kind}, {"TechType", techType}, {"Coins", sent}});
}

void LegionModel::donateAssets(int32_t coins) {
  donatedLegionAsset = coins;
  post(
      UrlConfig::LEGION_DONATE_ASSETS,
      [this, coins](const Json& answer) {
        if (!succeeded(answer)) return;
        user::UserInfo& p = profile();
        p.updateUserCoins(lessPrice(p.userInfoVo.Coins, coins, dataOf(answer), "Coins"));
        // Set again from this request's own amount: if a second donation was sent meanwhile, the
        // field holds that one's coins, and the view must show these.
        donatedLegionAsset = coins;
        screens().techView().updateLegionAsset();
        tip("DonateAssetDone");
        post(
            UrlConfig::GET_LEGIONS,
            [this](const Json& reload) {
              const Json& data = dataOf(reload);
              // Only the two records are replaced, since a donation does not change membership.
              myInfo = MyInfoVo(member(data, "MyInfo"));
              myLegionInfo = MyLegionInfoVo(member(data, "MyLegion"));
              screens().infoView().showMyFigures(myInfo.Contribute, myInfo.Honor);
            },
            Json{{"Start", perPageItems * (currentPage - 1)}, {"Amount", perPageItems}}, false);
      },
      Json{{"Coins", coins}});
}

void LegionModel::getSetting() {
  // A table already held serves until forget() drops it. Calls made before the first answer
  // arrives each send a request.
  if (setting) return;
  post(UrlConfig::GET_LEGION_SETTING, [this](const Json& answer) { settingRes(answer); });
}

void LegionModel::settingRes(const Json& answer) {
  // The first table held stays; a late second answer changes nothing.
  if (!setting) setting = std::make_unique<LegionSettingVo>(dataOf(answer));
  setJobTitle();
}

void LegionModel::getHonorShop() {
  post(UrlConfig::HONOR_SHOP, [this](const Json& answer) {
    honorShopData = dataOf(answer);
    // The shop data ends up as an object even when the answer has none, so that keys can be
    // written into it later, as buyCard() does.
    if (!honorShopData.is_object()) honorShopData = Json::object();
    screens().shopView().setData();
  });
}

void LegionModel::buyCard(const std::string& cardId) {
  post(
      UrlConfig::BUY_LEGION_GOODS,
      [this](const Json& answer) {
        if (!succeeded(answer)) return;
        const Json& data = dataOf(answer);
        tip("LegionShopExchanged");
        if (!honorShopData.is_object()) honorShopData = Json::object();
        honorShopData["BuyTime"] = platform::toSecondsLeft(member(data, "BuyTime"));
        const Json& honor = member(data, "Honor");
        // An answer without Honor keeps the figure held; its absence does not mean zero.
        if (!honor.is_null()) myInfo.Honor = platform::toText(honor);
        screens().shopView().setData();
      },
      Json{{"CardId", cardId}});
}

void LegionModel::cleanBuyTime() {
  post(UrlConfig::CLEAN_LEGIONSHOP_BUY_CD, [](const Json& answer) {
    // The answer's Cash goes to the shop view as it is; the model's own fields stay untouched.
    screens().shopView().clearingBuyCd(platform::toInt32(member(dataOf(answer), "Cash")));
  });
}

// This request and the two below pass no handler: they go out under the overlay and their answers
// change nothing in the model.
void LegionModel::contribution(int kind) { post(UrlConfig::LEGION_CONTRIBUTION, nullptr, Json{{"Type", kind}}); }
void LegionModel::shop() { post(UrlConfig::LEGION_SHOP, nullptr); }
void LegionModel::getMyLegion() { post(UrlConfig::MY_LEGION, nullptr); }

}  // namespace card::legion
