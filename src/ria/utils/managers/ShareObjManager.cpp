#include "ria/utils/managers/ShareObjManager.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/app/Runtime.h"
#include "platform/codec/Md5.h"
#include "platform/core/Concat.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/managers/CredentialVault.h"

namespace ria {

using platform::Json;
using platform::SharedObject;

namespace {

const char* kLog = "store";

std::unique_ptr<ShareObjManager>& slot() {
  static std::unique_ptr<ShareObjManager> instance;
  return instance;
}

bool isText(const Json& v) { return v.is_string(); }

// The fields of a passport login result that the login reads (the passport's
// own, and those of a server record that the platform login saves).
const char* const kLoginResultFields[] = {
    "source", "U_ID",    "key",        "timestamp", "GS_IP",    "GS_CHAT_IP", "GS_CHAT_PORT",
    "GS_ID",  "GS_DESC", "LOGIN_TYPE", "GS_NAME",   "nickName", "loginUin",   "sessionId",
};

// A login result as it was saved before it was sealed: an object with at
// least one of its fields and none of the marks of the store's own forms
// (which begin with '$'), so that no envelope, damaged or whole, passes.
bool isLoginResult(const Json& v) {
  if (!v.is_object()) return false;
  bool field = false;
  for (const auto& [name, member] : v.items()) {
    if (!name.empty() && name[0] == '$') return false;
    for (const char* known : kLoginResultFields) field = field || name == known;
  }
  return field;
}

// Earlier versions kept the servers as the plain MD5 of their text.
bool isMd5Text(const Json& v) {
  return v.is_string() && CredentialVault::isLowerHex(v.get_ref<const std::string&>(), 32);
}

// Never kept in the clear by any version.
bool nothingPlain(const Json&) { return false; }

// Every value the store keeps sealed (or, for the servers, as a keyed
// digest), with the one form in which an earlier version kept it in the
// clear, the form its reader expects. Only that is read as such a copy: a
// value in neither form is damage, and is set aside.
struct Credential {
  const char* storeName;
  const char* key;
  bool (*plainCopy)(const Json&);
};
const Credential kCredentials[] = {
    {ShareObjManager::STORE_GAME, ShareObjManager::KEY_PASSWORD, isText},
    {ShareObjManager::STORE_GAME, ShareObjManager::KEY_PASSPORT_LOGIN, isLoginResult},
    {ShareObjManager::STORE_GAME, ShareObjManager::KEY_SPP_LOGIN, isLoginResult},
    {ShareObjManager::STORE_GAME, ShareObjManager::KEY_PASSPORT_LOGIN_SERVERS, isMd5Text},
    {ShareObjManager::STORE_SYSTEM, ShareObjManager::KEY_MAC, isText},
    {ShareObjManager::STORE_BILLING, ShareObjManager::KEY_PENDING_PURCHASES, nothingPlain},
};

const Credential& credential(const char* storeName, const char* key) {
  for (const Credential& c : kCredentials)
    if (std::string_view(c.storeName) == storeName && std::string_view(c.key) == key) return c;
  // Only ever asked for the keys above; any other has no plain copy.
  static const Credential other{"", "", nothingPlain};
  return other;
}

bool isCredentialKey(const std::string& key) {
  for (const Credential& c : kCredentials)
    if (std::string_view(c.storeName) == ShareObjManager::STORE_GAME && c.key == key) return true;
  return false;
}

// What a sealed credential is bound to: its store and key.
std::string contextOf(const char* storeName, const char* key) { return platform::concat(storeName, "/", key); }

// Every store the manager writes, for flushAll().
const char* const kStores[] = {
    ShareObjManager::STORE_GAME,           ShareObjManager::STORE_SYSTEM,       ShareObjManager::STORE_MAIN_BG,
    ShareObjManager::STORE_CARD_GUIDE,     ShareObjManager::STORE_STRENG_GUIDE, ShareObjManager::STORE_RUNE_GUIDE,
    ShareObjManager::STORE_GAME_TIMEOUT,   ShareObjManager::STORE_SHOW_TIME_AD, ShareObjManager::STORE_USER_AGREEMENT,
    ShareObjManager::STORE_STORY_STEP,     ShareObjManager::STORE_RATING,       ShareObjManager::STORE_ADVERTISEMENTS,
    ShareObjManager::STORE_ACTION_ITEMS,   ShareObjManager::STORE_NEW_DEVICE,   ShareObjManager::STORE_IS_UPDATE,
    ShareObjManager::STORE_DEVICE_REVENUE, ShareObjManager::STORE_BILLING,
};

bool listHasPic(const Json& list, const std::string& pic) {
  if (!list.is_array()) return false;
  for (const Json& entry : list) {
    if (entry.is_object() && platform::toText(platform::member(entry, "pic")) == pic) return true;
  }
  return false;
}

}  // namespace

// Copies kept in memory: readers prefer them while they hold a value (not
// null). Kept for the life of the instance.
struct ShareObjManager::Memory {
  std::map<std::string, std::string> httpVersions;  // by key
  Json settings;
  Json mainBg;
  Json actionItems;
  Json advertisements;
  Json cardGuide;
  Json strengGuide;
  Json runeGuide;
  // Credentials that could not be sealed (no usable key): kept for this run
  // only, never written in the clear. By "store/key".
  std::map<std::string, Json> unsealed;
  std::unique_ptr<CredentialVault> vault;
};

ShareObjManager& ShareObjManager::getInstance() {
  auto& s = slot();
  if (!s) s.reset(new ShareObjManager());
  return *s;
}

void ShareObjManager::resetInstance() { slot().reset(); }

ShareObjManager::ShareObjManager() : memory_(std::make_unique<Memory>()) {}
ShareObjManager::~ShareObjManager() = default;

// --- store access -----------------------------------------------------------

SharedObject& ShareObjManager::store(const char* name) { return SharedObject::getLocal(name); }

void ShareObjManager::putKept(const char* storeName) {
  // The records handed out in place, and where each lives.
  struct KeptRecord {
    Json Memory::*kept;
    const char* storeName;
    const char* key;
  };
  static const KeptRecord kRecords[] = {
      {&Memory::settings, STORE_GAME, KEY_SETTINGS_INFO},
      {&Memory::mainBg, STORE_MAIN_BG, KEY_MAIN_BG_INFO},
      {&Memory::cardGuide, STORE_CARD_GUIDE, KEY_GUIDE_INFO},
      {&Memory::strengGuide, STORE_STRENG_GUIDE, KEY_GUIDE_INFO},
      {&Memory::runeGuide, STORE_RUNE_GUIDE, KEY_GUIDE_INFO},
      {&Memory::actionItems, STORE_ACTION_ITEMS, STORE_ACTION_ITEMS},
      {&Memory::advertisements, STORE_ADVERTISEMENTS, STORE_ADVERTISEMENTS},
  };
  for (const KeptRecord& r : kRecords) {
    const Json& kept = (*memory_).*r.kept;
    if (std::string_view(r.storeName) == storeName && !kept.is_null()) put(r.storeName, r.key, kept);
  }
}

void ShareObjManager::flush(const char* name) {
  putKept(name);
  // A failed write is ignored, as the stores have always done; the store
  // has logged it already.
  (void)store(name).flush();
}

Json ShareObjManager::value(const char* storeName, const char* key) {
  const Json& data = store(storeName).data();
  return platform::member(data, key);
}

void ShareObjManager::put(const char* storeName, const char* key, const Json& v) {
  Json& data = store(storeName).data();
  if (!data.is_object()) data = Json::object();
  data[key] = v;
}

std::optional<std::string> ShareObjManager::text(const char* storeName, const char* key) {
  Json v = value(storeName, key);
  if (v.is_null()) return std::nullopt;
  return platform::toText(v);
}

// --- credentials -------------------------------------------------------------

CredentialVault& ShareObjManager::vault() {
  std::string path = CredentialVault::keyPathFor(platform::Settings::instance().get("storage_dir"));
  if (!memory_->vault || memory_->vault->keyPath() != path) memory_->vault = std::make_unique<CredentialVault>(path);
  return *memory_->vault;
}

void ShareObjManager::saveCredential(const char* storeName, const char* key, const Json& v, bool forgetOnFailure) {
  const std::string context = contextOf(storeName, key);
  memory_->unsealed.erase(context);
  if (v.is_null()) {
    put(storeName, key, nullptr);
    return flush(storeName);
  }
  auto sealed = vault().seal(v, context);
  if (sealed) {
    put(storeName, key, *sealed);
  } else {
    // Never in the clear: this run keeps it. The device forgets an older
    // copy with it, so that the next start asks for a login again, unless
    // the older copy is all that stands for the account (the device id).
    memory_->unsealed[context] = v;
    if (forgetOnFailure) put(storeName, key, nullptr);
    platform::Log::error(kLog, platform::concat(key, " kept for this run only: ", sealed.error()));
  }
  flush(storeName);
}

Json ShareObjManager::loadCredential(const char* storeName, const char* key) {
  const std::string context = contextOf(storeName, key);
  auto kept = memory_->unsealed.find(context);
  if (kept != memory_->unsealed.end()) return kept->second;
  Json stored = value(storeName, key);
  if (stored.is_null()) return nullptr;
  if (CredentialVault::isSealed(stored)) {
    auto opened = vault().open(stored, context);
    if (opened) return *opened;
    // Whole, but not for this key: left as it is, as the key file may come
    // back; a new login replaces it.
    platform::Log::error(kLog, platform::concat("saved ", key, " cannot be read: ", opened.error()));
    return nullptr;
  }
  if (!credential(storeName, key).plainCopy(stored)) {
    setAside(storeName, key, stored, "that is neither a whole sealed value nor a plain copy");
    return nullptr;
  }
  // A copy from before it was sealed: read it this once and put the sealed
  // copy in its place. Without a key the plain copy stays, so that nothing
  // stored is lost.
  auto sealed = vault().seal(stored, context);
  if (sealed) {
    put(storeName, key, *sealed);
    flush(storeName);
    platform::Log::info(kLog, platform::concat("saved ", key, " sealed in place of its plain copy"));
  } else {
    platform::Log::error(kLog, platform::concat("plain ", key, " left as it is: ", sealed.error()));
  }
  return stored;
}

bool ShareObjManager::setAside(const char* storeName, const char* key, const Json& stored, const char* what) {
  // Kept in the database's damaged values first, so that it is never lost
  // from both places; when that fails it stays where it is.
  const std::string text = stored.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (!SharedObject::store().keepAside(storeName, text, platform::concat("a ", key, " ", what))) return false;
  put(storeName, key, nullptr);
  flush(storeName);
  return true;
}

// --- account and login -------------------------------------------------------

void ShareObjManager::saveUserAccount(const std::string& userName, const std::string& password) {
  put(STORE_GAME, KEY_USER_NAME, userName);
  saveCredential(STORE_GAME, KEY_PASSWORD, password);
}

std::optional<ShareObjManager::UserAccount> ShareObjManager::loadUserAccount() {
  Json name = value(STORE_GAME, KEY_USER_NAME);
  if (name.is_null()) return std::nullopt;
  Json password = loadCredential(STORE_GAME, KEY_PASSWORD);
  return UserAccount{platform::toText(name), password.is_null() ? std::string() : platform::toText(password)};
}

void ShareObjManager::savePassportResult(const Json& result, const std::string& servers) {
  const std::string context = contextOf(STORE_GAME, KEY_PASSPORT_LOGIN_SERVERS);
  memory_->unsealed.erase(context);
  Json kept = nullptr;
  if (!result.is_null() && !servers.empty()) {
    if (auto digest = vault().keyedDigest(servers, context)) {
      kept = std::move(*digest);
    } else {
      // Without a key the result itself is kept for this run only: so are
      // the servers it was made with.
      memory_->unsealed[context] = servers;
    }
  }
  // Written first: the result's own write flushes the store with both.
  put(STORE_GAME, KEY_PASSPORT_LOGIN_SERVERS, kept);
  saveCredential(STORE_GAME, KEY_PASSPORT_LOGIN, result);
}

bool ShareObjManager::passportResultServersAre(const std::string& servers) {
  const std::string context = contextOf(STORE_GAME, KEY_PASSPORT_LOGIN_SERVERS);
  if (auto kept = memory_->unsealed.find(context); kept != memory_->unsealed.end())
    return kept->second.is_string() && kept->second.get_ref<const std::string&>() == servers;
  const Json stored = value(STORE_GAME, KEY_PASSPORT_LOGIN_SERVERS);
  if (stored.is_null()) return servers.empty();
  if (CredentialVault::isKeyedDigest(stored))
    return !servers.empty() && vault().matchesKeyedDigest(stored, servers, context);
  if (!isMd5Text(stored)) {
    // Damaged: which servers the result was made with cannot be told, so
    // it is for none, and it is set aside with them (the login drops a
    // result made with other servers in any case). Read as nothing instead,
    // the servers would pass the result off as one saved without them.
    setAside(STORE_GAME, KEY_PASSPORT_LOGIN_SERVERS, stored, "that is neither a whole keyed digest nor a plain MD5");
    memory_->unsealed.erase(contextOf(STORE_GAME, KEY_PASSPORT_LOGIN));
    const Json result = value(STORE_GAME, KEY_PASSPORT_LOGIN);
    if (!result.is_null() && !setAside(STORE_GAME, KEY_PASSPORT_LOGIN, result, "saved with damaged servers"))
      saveCredential(STORE_GAME, KEY_PASSPORT_LOGIN, nullptr);
    return false;
  }
  if (servers.empty()) return false;
  // Earlier versions kept a plain MD5 of the servers' text, which anyone
  // who reads the store can test a guess against: a login it matches signs
  // in as before, and the keyed digest takes its place at once.
  if (stored.get_ref<const std::string&>() != platform::Md5::hex(servers)) return false;
  auto digest = vault().keyedDigest(servers, context);
  if (digest) {
    put(STORE_GAME, KEY_PASSPORT_LOGIN_SERVERS, *digest);
  } else {
    memory_->unsealed[context] = servers;
    put(STORE_GAME, KEY_PASSPORT_LOGIN_SERVERS, nullptr);
  }
  flush(STORE_GAME);
  platform::Log::info(kLog, platform::concat("plain ", KEY_PASSPORT_LOGIN_SERVERS, " replaced by its keyed digest"));
  return true;
}

Json ShareObjManager::getPassportResult() { return loadCredential(STORE_GAME, KEY_PASSPORT_LOGIN); }
void ShareObjManager::saveSPPResult(const Json& result) { saveCredential(STORE_GAME, KEY_SPP_LOGIN, result); }
Json ShareObjManager::getSPPResult() { return loadCredential(STORE_GAME, KEY_SPP_LOGIN); }

void ShareObjManager::forgetUnsealed(const char* storeName) {
  const std::string prefix = platform::concat(storeName, "/");
  for (auto it = memory_->unsealed.begin(); it != memory_->unsealed.end();)
    it = it->first.rfind(prefix, 0) == 0 ? memory_->unsealed.erase(it) : std::next(it);
}

void ShareObjManager::clearUserLoginInfo() {
  forgetUnsealed(STORE_GAME);
  for (const char* key : {KEY_SPP_LOGIN, KEY_PASSPORT_LOGIN, KEY_PASSPORT_LOGIN_SERVERS, KEY_USER_NAME, KEY_PASSWORD})
    put(STORE_GAME, key, nullptr);
  flush(STORE_GAME);
}

void ShareObjManager::clearShareObj() {
  forgetUnsealed(STORE_GAME);
  // The settings record lives in this store: it goes with it.
  memory_->settings = nullptr;
  // A failure is logged by the store.
  (void)store(STORE_GAME).clear();
}

// --- versions and settings -----------------------------------------------------

std::string ShareObjManager::httpVersionKey(const std::string& version, const std::string& build) {
  return KEY_HTTP_VERSION_PREFIX + version + build;
}

void ShareObjManager::saveHttpVersion(const std::string& version) {
  std::string key = httpVersionKey();
  memory_->httpVersions[key] = version;
  put(STORE_GAME, key.c_str(), version);
  flush(STORE_GAME);
}

std::optional<std::string> ShareObjManager::loadHttpVersion() {
  std::string key = httpVersionKey();
  auto kept = memory_->httpVersions.find(key);
  if (kept != memory_->httpVersions.end()) return kept->second;
  return text(STORE_GAME, key.c_str());
}

void ShareObjManager::saveSettingsInfo(const Json& settings) {
  // settings may be the kept record itself; assignment copes.
  memory_->settings = settings;
  put(STORE_GAME, KEY_SETTINGS_INFO, settings);
  flush(STORE_GAME);
}

Json* ShareObjManager::loadSettingsInfo() { return inPlace(memory_->settings, STORE_GAME, KEY_SETTINGS_INFO); }

bool ShareObjManager::getIsUpdate(const std::string& version) {
  Json stored = value(STORE_IS_UPDATE, KEY_VERSION);
  bool newer = !stored.is_null() && platform::toText(stored) < version;
  put(STORE_IS_UPDATE, KEY_VERSION, version);
  flush(STORE_IS_UPDATE);
  return newer;
}

bool ShareObjManager::getIsNewDevice() {
  bool seen = platform::toFlag(value(STORE_NEW_DEVICE, KEY_NEW_DEVICE));
  put(STORE_NEW_DEVICE, KEY_NEW_DEVICE, true);
  flush(STORE_NEW_DEVICE);
  return seen;
}

// --- device identifiers --------------------------------------------------------

std::optional<std::string> ShareObjManager::getMac() {
  Json id = loadCredential(STORE_SYSTEM, KEY_MAC);
  if (id.is_null()) return std::nullopt;
  return platform::toText(id);
}
void ShareObjManager::saveMac(const std::string& id) {
  // The device id is a quick-login account's only credential.
  saveCredential(STORE_SYSTEM, KEY_MAC, id, /*forgetOnFailure=*/false);
}
std::optional<std::string> ShareObjManager::getIDFA() { return text(STORE_SYSTEM, KEY_IDFA); }
void ShareObjManager::saveIDFA(const std::string& id) {
  put(STORE_SYSTEM, KEY_IDFA, id);
  flush(STORE_SYSTEM);
}

void ShareObjManager::savePendingPurchases(const Json& list) {
  saveCredential(STORE_BILLING, KEY_PENDING_PURCHASES, list);
}
Json ShareObjManager::getPendingPurchases() { return loadCredential(STORE_BILLING, KEY_PENDING_PURCHASES); }

// --- screens and tutorials -----------------------------------------------------

void ShareObjManager::saveMainBgInfo(const std::string& id, uint32_t size) {
  Json info{{"id", id}, {"size", size}};
  memory_->mainBg = info;
  put(STORE_MAIN_BG, KEY_MAIN_BG_INFO, info);
  flush(STORE_MAIN_BG);
}

Json* ShareObjManager::loadMainBgInfo() { return inPlace(memory_->mainBg, STORE_MAIN_BG, KEY_MAIN_BG_INFO); }

void ShareObjManager::setGuide(Json& kept, const char* storeName, const Json& record) {
  // record may be the kept record itself; assignment copes.
  kept = record;
  put(storeName, KEY_GUIDE_INFO, kept);
  flush(storeName);
}

Json* ShareObjManager::inPlace(Json& kept, const char* storeName, const char* key) {
  if (kept.is_null()) kept = value(storeName, key);
  return kept.is_null() ? nullptr : &kept;
}

void ShareObjManager::setCardGuideInfo(const Json& record) { setGuide(memory_->cardGuide, STORE_CARD_GUIDE, record); }
Json* ShareObjManager::getCardGuideInfo() { return inPlace(memory_->cardGuide, STORE_CARD_GUIDE, KEY_GUIDE_INFO); }
void ShareObjManager::setStrengGuideProgressInfo(const Json& record) {
  setGuide(memory_->strengGuide, STORE_STRENG_GUIDE, record);
}
Json* ShareObjManager::getStrengGuideInfo() {
  return inPlace(memory_->strengGuide, STORE_STRENG_GUIDE, KEY_GUIDE_INFO);
}
void ShareObjManager::setRuneGuideInfo(const Json& record) { setGuide(memory_->runeGuide, STORE_RUNE_GUIDE, record); }
Json* ShareObjManager::getRuneGuideInfo() { return inPlace(memory_->runeGuide, STORE_RUNE_GUIDE, KEY_GUIDE_INFO); }

void ShareObjManager::setUserGuide(const char* storeName, const Json& record, const std::string& uid) {
  if (uid.empty()) return;
  Json& data = store(storeName).data();
  if (!data.is_object()) data = Json::object();
  Json& byUser = data[KEY_GUIDE_BY_USER];
  if (!byUser.is_object()) byUser = Json::object();
  byUser[uid] = record;
  flush(storeName);
}

Json ShareObjManager::userGuide(Json& kept, const char* storeName, const std::string& uid, bool ownOnly) {
  const Json byUser = value(storeName, KEY_GUIDE_BY_USER);
  if (!uid.empty() && byUser.is_object()) {
    auto own = byUser.find(uid);
    if (own != byUser.end() && !own->is_null()) return *own;
  }
  if (ownOnly) return Json();
  const Json* shared = inPlace(kept, storeName, KEY_GUIDE_INFO);
  return shared ? *shared : Json();
}

void ShareObjManager::setCardGuideInfo(const Json& record, const std::string& uid) {
  setUserGuide(STORE_CARD_GUIDE, record, uid);
}
Json ShareObjManager::getCardGuideInfo(const std::string& uid, bool ownOnly) {
  return userGuide(memory_->cardGuide, STORE_CARD_GUIDE, uid, ownOnly);
}
void ShareObjManager::setStrengGuideProgressInfo(const Json& record, const std::string& uid) {
  setUserGuide(STORE_STRENG_GUIDE, record, uid);
}
Json ShareObjManager::getStrengGuideInfo(const std::string& uid, bool ownOnly) {
  return userGuide(memory_->strengGuide, STORE_STRENG_GUIDE, uid, ownOnly);
}
void ShareObjManager::setRuneGuideInfo(const Json& record, const std::string& uid) {
  setUserGuide(STORE_RUNE_GUIDE, record, uid);
}
Json ShareObjManager::getRuneGuideInfo(const std::string& uid, bool ownOnly) {
  return userGuide(memory_->runeGuide, STORE_RUNE_GUIDE, uid, ownOnly);
}

void ShareObjManager::setUserAgreement() {
  put(STORE_USER_AGREEMENT, KEY_AGREEMENT, 1);
  flush(STORE_USER_AGREEMENT);
}

int32_t ShareObjManager::getUserAgreement() { return platform::toInt32(value(STORE_USER_AGREEMENT, KEY_AGREEMENT)); }

void ShareObjManager::setStoryStep(const std::string& stageId) {
  put(STORE_STORY_STEP, KEY_MAP_STAGE_DETAIL_ID, stageId);
}

std::optional<std::string> ShareObjManager::getStoryStep() { return text(STORE_STORY_STEP, KEY_MAP_STAGE_DETAIL_ID); }

void ShareObjManager::setRating(bool done) {
  put(STORE_RATING, KEY_PROGRESS, done);
  flush(STORE_RATING);
}

bool ShareObjManager::showRating() { return !platform::toFlag(value(STORE_RATING, KEY_PROGRESS)); }

void ShareObjManager::addPicture(Json& kept, const char* storeName, const std::string& pic, int64_t size) {
  // The key of each list is its store's name. The kept list starts from the
  // stored one: started empty, it would hide every entry of earlier runs.
  if (kept.is_null()) kept = value(storeName, storeName);
  if (!kept.is_array()) kept = Json::array();
  if (!listHasPic(kept, pic)) kept.push_back(Json{{"pic", pic}, {"size", size}});
  flush(storeName);
}

void ShareObjManager::saveActionItemsData(const std::string& pic, int64_t size) {
  addPicture(memory_->actionItems, STORE_ACTION_ITEMS, pic, size);
}
Json* ShareObjManager::loadActionItemsData() {
  return inPlace(memory_->actionItems, STORE_ACTION_ITEMS, STORE_ACTION_ITEMS);
}
std::vector<std::string> ShareObjManager::keepActionItems(const std::vector<std::string>& pics) {
  Json& kept = memory_->actionItems;
  if (kept.is_null()) kept = value(STORE_ACTION_ITEMS, STORE_ACTION_ITEMS);
  if (!kept.is_array()) return {};
  std::vector<std::string> dropped;
  Json left = Json::array();
  for (const Json& entry : kept) {
    const std::string pic = platform::toText(platform::member(entry, "pic"));
    if (entry.is_object() && std::find(pics.begin(), pics.end(), pic) != pics.end())
      left.push_back(entry);
    else
      dropped.push_back(pic);
  }
  if (dropped.empty()) return dropped;
  kept = std::move(left);
  flush(STORE_ACTION_ITEMS);
  return dropped;
}

void ShareObjManager::saveAdvertisementsData(const std::string& pic, int64_t size) {
  addPicture(memory_->advertisements, STORE_ADVERTISEMENTS, pic, size);
}
Json* ShareObjManager::loadAdvertisementsData() {
  return inPlace(memory_->advertisements, STORE_ADVERTISEMENTS, STORE_ADVERTISEMENTS);
}

bool ShareObjManager::isShowTimeAD() {
  platform::Runtime* runtime = platform::Runtime::currentOrNull();
  int64_t sinceStart = runtime ? runtime->getTimer() : 0;
  if (sinceStart < SHOW_TIME_AD_DELAY_MS) return false;
  // Equal to 0 as the runtime compared loosely: a number, a flag or a
  // numeric text; an unset tag is not 0.
  Json tag = value(STORE_SHOW_TIME_AD, KEY_TAG);
  double n = 0;
  if (tag.is_number() || tag.is_boolean()) return platform::toNumber(tag) == 0;
  if (tag.is_string()) return platform::parseNumber(tag.get<std::string>(), n) && n == 0;
  return false;
}

void ShareObjManager::clearShowTimeAD() {
  put(STORE_SHOW_TIME_AD, KEY_TAG, 0);
  flush(STORE_SHOW_TIME_AD);
}

void ShareObjManager::setGameTimeoutTag() { setGameTimeoutTag(Json()); }
void ShareObjManager::setGameTimeoutTag(const Json& value) {
  put(STORE_GAME_TIMEOUT, KEY_TAG, value);
  flush(STORE_GAME_TIMEOUT);
}
Json ShareObjManager::getGameTimeoutTag() { return value(STORE_GAME_TIMEOUT, KEY_TAG); }

void ShareObjManager::setDeviceRevenue(double revenue) {
  put(STORE_DEVICE_REVENUE, KEY_DEVICE_REVENUE, revenue);
  flush(STORE_DEVICE_REVENUE);
}
double ShareObjManager::getDeviceRevenue() {
  return platform::toNumber(value(STORE_DEVICE_REVENUE, KEY_DEVICE_REVENUE));
}

void ShareObjManager::saveEffectswf(const std::string& value, const std::string& key) {
  // Any key may be given; a credential's key would put it in the clear.
  if (isCredentialKey(key)) return platform::Log::error(kLog, "saveEffectswf refused a credential's key");
  put(STORE_GAME, key.c_str(), value);
  flush(STORE_GAME);
}

std::optional<std::string> ShareObjManager::getEffectswf(const std::string& key) {
  if (isCredentialKey(key)) return std::nullopt;
  return text(STORE_GAME, key.c_str());
}

void ShareObjManager::saveStartGamePromptNum(double n) {
  put(STORE_GAME, KEY_DIRECT_START_GAME, n);
  flush(STORE_GAME);
}
double ShareObjManager::getStartGamePromptNum() { return platform::toNumber(value(STORE_GAME, KEY_DIRECT_START_GAME)); }

void ShareObjManager::flushAll() {
  for (const char* name : kStores) {
    putKept(name);
    // Only stores with changes not yet on the device are written.
    if (store(name).data() != SharedObject::store().read(name)) flush(name);
  }
}

}  // namespace ria
