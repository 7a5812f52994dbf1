#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/legion/LegionRecords.h"
#include "card/vo/legion/setting/LegionSettingVo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::legion {

// The one place that talks to the game server about legions. It keeps the
// member's legion between requests and pushes each answer into the legion
// screens. Each request keeps the values its answer needs (the slogan, the
// uid, the donation's kind and amount) with its own handler, so that two
// requests of one kind in flight each apply their own.
class LegionModel : public ria::Model<LegionModel> {
 public:
  LegionModel();

  std::unique_ptr<LegionSettingVo> setting;
  std::vector<LegionInfoVo> legions;
  int32_t legionsCount = 0;
  MyInfoVo myInfo;
  MyLegionInfoVo myLegionInfo;
  // Whether a legion answer has given the member's legion yet.
  bool hasMyLegion = false;
  int32_t currentPage = 1;
  int32_t totalPage = 0;
  static constexpr int32_t perPageItems = 10;
  bool inLegion = false;
  bool pageFlag = false;
  std::vector<LegionInfoVo> searchedLegion;
  bool showSloganInput = false;
  std::vector<ApplicantVo> applicants;
  std::vector<LegionMemberVo> members;
  // The shop answer's data, kept whole (CardIds, RefreshTime, BuyTime,
  // ShopLevel); the shop's countdowns count it down.
  platform::Json honorShopData;
  std::vector<TechVo> _techs;
  int32_t donateCoinsLimit = 0;
  int32_t donatedLegionAsset = 0;
  std::array<std::string, 5> dutys;

  void checkHasLegions(std::function<void(bool)> callback);
  void getLegions();
  int getDuty() const;
  std::string getDutyName(const std::string& duty) const;
  // The label of the promotion button for the member's duty.
  std::string jobTitle() const;
  void searchLegion(const std::string& keyWord);
  void reqCreateLegion(const std::string& name);
  void reqSlogan(const std::string& slogan);
  void applyJoinLegion(const std::string& legionId);
  void applicantList();
  // kind 1 accepts, 2 denies.
  void checkApplicantRequest(const std::string& uid, int kind);
  void getLegionMembers();
  void makeOut(const std::string& uid);
  void assignmentLegion(const std::string& uid);
  void upgradeDuty();
  void resign();
  void exitLegion();
  void upgradeLegionBadge();
  void updateLegionData();
  void modifyBadge(const std::string& emblem);
  void getTech();
  // kind 1 or 2: a cash donation (100 or 20); 3: the coins given.
  void donate(int kind, const std::string& techType, int32_t coins);
  void donateAssets(int32_t coins);
  void getSetting();
  void getHonorShop();
  void buyCard(const std::string& cardId);
  void cleanBuyTime();
  void contribution(int kind);
  void shop();
  void getMyLegion();

  // Forgets the settings and the member's legion (a new login asks again).
  void forget();

  // The answers, public so that a test can feed one directly.
  void legionsRes(const platform::Json& answer);
  void settingRes(const platform::Json& answer);
  void techRes(const platform::Json& answer);

 private:
  // Reads the member's records and membership from a legion answer.
  void readMine(const platform::Json& data);
  void setJobTitle();
};

}  // namespace card::legion
