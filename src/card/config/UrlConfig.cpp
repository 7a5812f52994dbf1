#include "card/config/UrlConfig.h"

#include <cstdint>

#include "card/config/EditionSettings.h"
#include "card/config/TransportRules.h"
#include "platform/core/Settings.h"

namespace card::config {

namespace {
// Setting names and their built-in values. The built-in servers are this
// machine, so that a client without settings talks to nobody else.
constexpr const char* kHttpRoot = "http_root";
constexpr const char* kCdnRoot = "cdn_root";
constexpr const char* kChatHost = "chat_host";
constexpr const char* kChatPort = "chat_port";
constexpr const char* kChatKey = "chat_key";

constexpr const char* kDefaultHttpRoot = "http://127.0.0.1:8080/";
constexpr const char* kDefaultChatHost = "127.0.0.1";
constexpr int kDefaultChatPort = 8000;

// Makes the fields hold their configured values before any code reads them.
struct InitialValues {
  InitialValues() { UrlConfig::reset(); }
};
}  // namespace

std::string UrlConfig::HTTPROOT;
std::string UrlConfig::CDNROOT;
std::string UrlConfig::CHATHOST;
int UrlConfig::CHATPORT = 0;
std::string UrlConfig::CHATKEY;

std::string UrlConfig::PASSPORT_WEB;
std::string UrlConfig::PASSPORT_SERVICE;
std::string UrlConfig::PAYPAL_PASSPORT_WEB;
std::string UrlConfig::PASSPORT_HTTP;
std::string UrlConfig::PPEGAME_ORDERINFO;

std::string UrlConfig::BBS_URL;
std::string UrlConfig::WWW;
std::string UrlConfig::AGREEMENT_URL;
std::string UrlConfig::ACTIVITY_IMG_SRC;

std::string UrlConfig::platform;
std::string UrlConfig::language;
std::string UrlConfig::LOCALIMAGEDIR;
std::string UrlConfig::APPVERSION;

std::string UrlConfig::BUY_THIEVES_TIME;
std::string UrlConfig::GET_ALL_STAGE_DATA_URL;
std::string UrlConfig::GET_GVE_CLEAR_CD;
std::string UrlConfig::GET_KEY_URL;
std::string UrlConfig::GET_THIEVES_REWARD;
std::string UrlConfig::GET_USER_ALL_CARDS_URL;
std::string UrlConfig::GET_USER_ALL_RUNES_URL;
std::string UrlConfig::GET_USER_INFO_URL;
std::string UrlConfig::GetAllCard_URL;
std::string UrlConfig::GetAllRune_URL;
std::string UrlConfig::GetAllSkill_URL;
std::string UrlConfig::LOCK_CARD_REQ;
std::string UrlConfig::GETCARDGROUP_URL;
std::string UrlConfig::GET_USER_CARDS_URL;
std::string UrlConfig::GET_USER_RUNES_URL;
std::string UrlConfig::EDITCARD_URL;
std::string UrlConfig::SET_DEFAULTGROUP_URL;
std::string UrlConfig::MY_LEGION;
std::string UrlConfig::CARD_STRENG_PREVIEW;
std::string UrlConfig::RUNE_STRENG_PREVIEW;
std::string UrlConfig::CARD_STRENG_URL;
std::string UrlConfig::RUNE_STRENG_URL;
std::string UrlConfig::START_PLAY_STAGE;
std::string UrlConfig::ADD_ACTIONPOWER_URL;
std::string UrlConfig::EDIT_USER_HEAD_ICON;
std::string UrlConfig::GET_MAIN_BG;
std::string UrlConfig::GET_PLAYER_THIEVES;
std::string UrlConfig::MONITOR_URL;
std::string UrlConfig::EDIT_NICK_URL;
std::string UrlConfig::IAP_LOG;
std::string UrlConfig::GET_GOODS_URL;
std::string UrlConfig::BUY_GOODS_URL;
std::string UrlConfig::GET_WELFARE_URL;
std::string UrlConfig::GET_PURCHASE_URL;
std::string UrlConfig::SEND_GSCODE;
std::string UrlConfig::DWARF_SHOP_GETACTSTATUS;
std::string UrlConfig::DWARF_SHOP_GETREWARD;
std::string UrlConfig::MINOR_SEND_BIRTHDAY;
std::string UrlConfig::MINOR_GET_CURRENT_COST;

bool UrlConfig::isShowInvite = false;
bool UrlConfig::isShowGSCode = false;
bool UrlConfig::isOpenMinor = false;
bool UrlConfig::isOpenCardFight = false;
bool UrlConfig::isOpenLegionBattle = false;
bool UrlConfig::isOpenIDBind = false;
bool UrlConfig::isOpenAppDriver = false;
bool UrlConfig::isOpenDecompose = false;
int UrlConfig::isOpenEVO = 0;
double UrlConfig::SBKasprel = 0;
double UrlConfig::SBKasprel1 = 0;

// After the definitions above, so that they are constructed first.
static InitialValues initialValues;

bool UrlConfig::setContentRoot(const std::string& root, std::string& why) {
  if (!TransportRules::contentRootAllowed(root, why)) return false;
  CDNROOT = root;
  return true;
}

bool UrlConfig::serverNamed() {
  const auto& s = platform::Settings::instance();
  return s.has(kHttpRoot) || s.has(EditionSettings::kPassportRoot);
}

void UrlConfig::reset() {
  auto& s = platform::Settings::instance();
  s.markSecret(kChatKey);
  HTTPROOT = s.get(kHttpRoot, kDefaultHttpRoot);
  // Until the login names a server, pictures come from the game server.
  CDNROOT = s.get(kCdnRoot, HTTPROOT);
  CHATHOST = s.get(kChatHost, kDefaultChatHost);
  const int64_t port = s.getInt(kChatPort, kDefaultChatPort);
  CHATPORT = port > 0 && port <= 65535 ? static_cast<int>(port) : kDefaultChatPort;
  CHATKEY = s.get(kChatKey, "");

  PASSPORT_WEB.clear();
  PASSPORT_SERVICE.clear();
  PAYPAL_PASSPORT_WEB.clear();
  PASSPORT_HTTP.clear();
  PPEGAME_ORDERINFO.clear();

  BBS_URL.clear();
  WWW.clear();
  AGREEMENT_URL.clear();
  ACTIVITY_IMG_SRC = "public/activity/";

  platform = "ANDROID";
  language = "EN";
  LOCALIMAGEDIR = "assets/";
  APPVERSION = "1.8.0";

  BUY_THIEVES_TIME = "arena.php?do=BuyThievesTime";
  GET_ALL_STAGE_DATA_URL = "mapstage.php?do=GetMapStageALL&stageNum=";
  GET_GVE_CLEAR_CD = "arena.php?do=ClearGveCD";
  GET_KEY_URL = "user.php?do=GetKey";
  GET_THIEVES_REWARD = "arena.php?do=GetThievesReward";
  GET_USER_ALL_CARDS_URL = "card.php?do=GetUserAllCards";
  GET_USER_ALL_RUNES_URL = "rune.php?do=GetUserAllRunes";
  GET_USER_INFO_URL = "user.php?do=GetUserinfo";
  GetAllCard_URL = "card.php?do=GetAllCard";
  GetAllRune_URL = "rune.php?do=GetAllRune";
  GetAllSkill_URL = "card.php?do=GetAllSkill";
  LOCK_CARD_REQ = "card.php?do=LockCard";
  START_PLAY_STAGE = "mapstage.php?do=EditUserMapStages";
  ADD_ACTIONPOWER_URL = "user.php?do=AddActionPower";
  EDIT_USER_HEAD_ICON = "user.php?do=EditAvatar";
  MONITOR_URL = "user.php?do=LostPoint";
  EDIT_NICK_URL = "user.php?do=EditNickName";
  GET_MAIN_BG = "user.php?do=GetMainBg";
  GET_PLAYER_THIEVES = "arena.php?do=GetThieves";
  IAP_LOG = "user.php?do=IapLog";
  GETCARDGROUP_URL = "card.php?do=GetCardGroup";
  GET_USER_CARDS_URL = "card.php?do=GetUserCards";
  GET_USER_RUNES_URL = "rune.php?do=GetUserRunes";
  EDITCARD_URL = "card.php?do=SetCardGroup";
  SET_DEFAULTGROUP_URL = "card.php?do=SetDefalutGroup";
  MY_LEGION = "legion.php?do=GetUserLegion";
  CARD_STRENG_PREVIEW = "streng.php?do=CardPreview";
  RUNE_STRENG_PREVIEW = "streng.php?do=RunePreview";
  CARD_STRENG_URL = "streng.php?do=Card";
  RUNE_STRENG_URL = "streng.php?do=Rune";
  GET_GOODS_URL = "shop.php?do=GetGoods";
  BUY_GOODS_URL = "shop.php?do=Buy";
  GET_WELFARE_URL = "shop.php?do=GetPayWelfare";
  GET_PURCHASE_URL = "shop.php?do=GetPayInfos";
  SEND_GSCODE = "activityCode.php?do=GetActiveCodeReward";
  DWARF_SHOP_GETACTSTATUS = "activity.php?do=DwarfShopStatus";
  DWARF_SHOP_GETREWARD = "activity.php?do=DwarfShopReward";
  MINOR_SEND_BIRTHDAY = "user.php?do=SendBirthday";
  MINOR_GET_CURRENT_COST = "user.php?do=GetCurrentCost";

  isShowInvite = false;
  isShowGSCode = false;
  isOpenMinor = false;
  isOpenCardFight = false;
  isOpenLegionBattle = false;
  isOpenIDBind = false;
  isOpenAppDriver = false;
  isOpenDecompose = false;
  isOpenEVO = 0;
  SBKasprel = 0;
  SBKasprel1 = 0;
}

}  // namespace card::config
