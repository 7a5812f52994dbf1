#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace platform {
class SharedObject;
}

namespace ria {

class CredentialVault;

// The one place where the client keeps small values on the device between
// runs: saved logins, settings, the static-data version, tutorial marks,
// the terms acceptance, story and rating marks, the cache index of a few
// downloaded pictures and the device's identifiers. Each value lives in a
// named local store under a key; the names and keys are part of what is
// stored on devices and never change.
//
// Every setter writes its value and has the store write itself to the
// device at once (a failed write is logged and otherwise ignored), except
// setStoryStep, which reaches the device with its store's next write or
// flushAll(). Readers answer none (null, nullopt) for a key never written.
//
// Credentials (the two saved login results, the saved password, the device
// id and the pending purchases) are sealed before they reach the store
// (CredentialVault), and the servers of the passport result are kept as a
// keyed digest; a copy kept earlier in the clear, in the form its reader
// expects, is still read once, then sealed in its place. A value in neither
// form (a damaged seal among them) reads as none and is moved to the
// database's damaged values.
//
// Holds its own single instance; it cannot be made any other way.
class ShareObjManager {
 public:
  // Store names.
  static constexpr const char* STORE_GAME = "game";
  static constexpr const char* STORE_SYSTEM = "system";
  static constexpr const char* STORE_MAIN_BG = "mainBgInfo";
  static constexpr const char* STORE_CARD_GUIDE = "cardGuide1";
  static constexpr const char* STORE_STRENG_GUIDE = "strengGuide1";
  static constexpr const char* STORE_RUNE_GUIDE = "runeGuide1";
  static constexpr const char* STORE_GAME_TIMEOUT = "GameTimeoutTag";
  static constexpr const char* STORE_SHOW_TIME_AD = "showTimeAD";
  static constexpr const char* STORE_USER_AGREEMENT = "userAgreement";
  static constexpr const char* STORE_STORY_STEP = "storyStep";
  static constexpr const char* STORE_RATING = "rating";
  static constexpr const char* STORE_ADVERTISEMENTS = "advertisements";
  static constexpr const char* STORE_ACTION_ITEMS = "actionItems";
  static constexpr const char* STORE_NEW_DEVICE = "newDevice";
  static constexpr const char* STORE_IS_UPDATE = "isUpate";  // spelt so on devices
  static constexpr const char* STORE_DEVICE_REVENUE = "deviceRevenue";
  static constexpr const char* STORE_BILLING = "billing";

  // Keys of the "game" store.
  static constexpr const char* KEY_USER_NAME = "UserName";
  static constexpr const char* KEY_PASSWORD = "Password";
  static constexpr const char* KEY_UP_LENGTH = "UPlength";
  static constexpr const char* KEY_PASSPORT_LOGIN = "PASSPORTLOGIN";
  static constexpr const char* KEY_SPP_LOGIN = "SPPLOGIN";
  // Beside the passport result: which servers this client was pointed at
  // when it was saved, as a keyed digest.
  static constexpr const char* KEY_PASSPORT_LOGIN_SERVERS = "PASSPORTLOGINSERVERS";
  static constexpr const char* KEY_HTTP_VERSION_PREFIX = "httpversion";
  static constexpr const char* KEY_SETTINGS_INFO = "settingsInfo";
  static constexpr const char* KEY_EFFECT_SWF_FILE = "EFFECTSWFFILE";
  static constexpr const char* KEY_DIRECT_START_GAME = "directStartGame";
  // Keys of the other stores.
  static constexpr const char* KEY_MAC = "mac";
  static constexpr const char* KEY_IDFA = "IDFA";
  static constexpr const char* KEY_MAIN_BG_INFO = "mainBgInfo";
  static constexpr const char* KEY_GUIDE_INFO = "info";
  // Beside "info" in the tutorial stores: each player's own record, by Uid.
  static constexpr const char* KEY_GUIDE_BY_USER = "byUser";
  static constexpr const char* KEY_TAG = "tag";
  static constexpr const char* KEY_AGREEMENT = "agreement";
  static constexpr const char* KEY_MAP_STAGE_DETAIL_ID = "mapStageDetailId";
  static constexpr const char* KEY_PROGRESS = "progress";
  static constexpr const char* KEY_ADVERTISEMENTS = "advertisements";
  static constexpr const char* KEY_ACTION_ITEMS = "actionItems";
  static constexpr const char* KEY_NEW_DEVICE = "newDevice";
  static constexpr const char* KEY_VERSION = "version";
  static constexpr const char* KEY_DEVICE_REVENUE = "deviceRevenue";
  static constexpr const char* KEY_PENDING_PURCHASES = "pendingPurchases";

  // This edition's client version and build, which name the data-version key.
  static constexpr const char* CLIENT_VERSION = "1.8.0";
  static constexpr const char* CLIENT_BUILD = "2016-07-04 17:42:06";
  // The advertisement gate stays shut for this long after start.
  static constexpr int64_t SHOW_TIME_AD_DELAY_MS = 15000;

  struct UserAccount {
    std::string userName;
    std::string password;
  };

  static ShareObjManager& getInstance();
  // Drops the instance with its memory copies; the next getInstance() makes
  // a fresh one. For start-up and tests, after the store's path changed.
  static void resetInstance();

  ~ShareObjManager();
  ShareObjManager(const ShareObjManager&) = delete;
  ShareObjManager& operator=(const ShareObjManager&) = delete;

  // Account and login ("game").
  void saveUserAccount(const std::string& userName, const std::string& password);
  // None unless a user name was saved.
  std::optional<UserAccount> loadUserAccount();
  // The saved passport login result; null when forgotten. servers stands
  // for the servers the client was pointed at when the result was made (the
  // caller's own text; empty for none), so that a later run pointed
  // elsewhere can tell the result is not for it. The text may hold a
  // secret setting: the store keeps only its keyed digest (CredentialVault),
  // and without a key this run alone remembers it, as it does the result.
  void savePassportResult(const platform::Json& result, const std::string& servers = std::string());
  platform::Json getPassportResult();
  // Whether the passport result was saved with these servers: the same
  // text, or both empty (a result saved without them). The plain MD5 that
  // earlier versions kept counts when it is the text's, and is replaced by
  // the keyed digest. Servers stored in neither form are damaged: they
  // match nothing, and are set aside with the result.
  bool passportResultServersAre(const std::string& servers);
  void saveSPPResult(const platform::Json& result);
  platform::Json getSPPResult();
  // Forgets both login results and the saved account (UPlength stays).
  void clearUserLoginInfo();
  // Empties the whole "game" store.
  void clearShareObj();

  // Versions and settings.
  // "httpversion" followed directly by the client version and the build.
  static std::string httpVersionKey(const std::string& version = CLIENT_VERSION,
                                    const std::string& build = CLIENT_BUILD);
  void saveHttpVersion(const std::string& version);
  std::optional<std::string> loadHttpVersion();
  void saveSettingsInfo(const platform::Json& settings);
  // In place, as the records below.
  platform::Json* loadSettingsInfo();
  // True when a version was stored before and its text sorts before the
  // given one (character by character, so "1.10.0" sorts before "1.8.0");
  // the given version is stored either way.
  bool getIsUpdate(const std::string& version);
  // False on the very first call on a device, true ever after.
  bool getIsNewDevice();

  // Device identifiers ("system"); the device id is sealed.
  std::optional<std::string> getMac();
  void saveMac(const std::string& id);
  std::optional<std::string> getIDFA();
  void saveIDFA(const std::string& id);

  // Store purchases finished but not yet consumed ("billing"), sealed: they
  // carry the store's signed purchase data. Null when none.
  void savePendingPurchases(const platform::Json& list);
  platform::Json getPendingPurchases();

  // Screens and tutorials.
  void saveMainBgInfo(const std::string& id, uint32_t size);
  // {id, size}, in place.
  platform::Json* loadMainBgInfo();
  // The records (settings, lobby background, tutorial progress, picture
  // lists) are handed out as the kept record itself, not a copy: a caller
  // may change it in place, and the change reaches the device with the next
  // write of that record's store (any setter of that store, or flushAll()).
  // Null when there is none; the pointer stays valid for the life of the
  // instance.
  void setCardGuideInfo(const platform::Json& record);
  platform::Json* getCardGuideInfo();
  void setStrengGuideProgressInfo(const platform::Json& record);
  platform::Json* getStrengGuideInfo();
  void setRuneGuideInfo(const platform::Json& record);
  platform::Json* getRuneGuideInfo();
  // The same three records of one player, keyed by the profile's Uid, so
  // that accounts sharing the device keep theirs apart. A getter gives a
  // copy of the player's own record or, when the player has none, of the
  // shared record above (what the device kept before records were keyed;
  // not with ownOnly); null when neither is there. A setter writes the
  // player's own record only; with an empty Uid nothing is written.
  void setCardGuideInfo(const platform::Json& record, const std::string& uid);
  platform::Json getCardGuideInfo(const std::string& uid, bool ownOnly = false);
  void setStrengGuideProgressInfo(const platform::Json& record, const std::string& uid);
  platform::Json getStrengGuideInfo(const std::string& uid, bool ownOnly = false);
  void setRuneGuideInfo(const platform::Json& record, const std::string& uid);
  platform::Json getRuneGuideInfo(const std::string& uid, bool ownOnly = false);
  void setUserAgreement();
  int32_t getUserAgreement();
  // Readable at once; written to the device later (see the class comment).
  void setStoryStep(const std::string& stageId);
  std::optional<std::string> getStoryStep();
  void setRating(bool done);
  // True while the rating was never done.
  bool showRating();
  // Adds {pic, size} unless an entry with that pic is there.
  void saveActionItemsData(const std::string& pic, int64_t size);
  platform::Json* loadActionItemsData();
  // Keeps only the entries of these names, in the store and in memory;
  // returns the names of the entries taken out, whose files the caller
  // deletes.
  std::vector<std::string> keepActionItems(const std::vector<std::string>& pics);
  void saveAdvertisementsData(const std::string& pic, int64_t size);
  platform::Json* loadAdvertisementsData();
  // The advertisement gate: shut for the first 15 s of the run, then open
  // while the tag is 0.
  bool isShowTimeAD();
  void clearShowTimeAD();
  void setGameTimeoutTag();
  void setGameTimeoutTag(const platform::Json& value);
  platform::Json getGameTimeoutTag();
  void setDeviceRevenue(double revenue);
  double getDeviceRevenue();
  void saveEffectswf(const std::string& value, const std::string& key = KEY_EFFECT_SWF_FILE);
  std::optional<std::string> getEffectswf(const std::string& key = KEY_EFFECT_SWF_FILE);
  void saveStartGamePromptNum(double n);
  // 0 when unset.
  double getStartGamePromptNum();

  // Writes the kept records back and every store to the device; for the
  // application's close.
  void flushAll();

 private:
  struct Memory;
  ShareObjManager();

  static platform::SharedObject& store(const char* name);
  // Writes the store now, with the kept records that live in it; a failure
  // is logged, never passed on.
  void flush(const char* name);
  // Puts the kept records that live in the store into it.
  void putKept(const char* storeName);
  // The value at key in a store; null when unset.
  static platform::Json value(const char* storeName, const char* key);
  static void put(const char* storeName, const char* key, const platform::Json& v);
  static std::optional<std::string> text(const char* storeName, const char* key);

  CredentialVault& vault();
  void saveCredential(const char* storeName, const char* key, const platform::Json& v, bool forgetOnFailure = true);
  platform::Json loadCredential(const char* storeName, const char* key);
  // Takes a stored value its reader cannot use out of the store, kept in
  // the database's damaged values; left in place (false) when it cannot be
  // kept.
  bool setAside(const char* storeName, const char* key, const platform::Json& stored, const char* what);
  // Drops the credentials of that store kept for this run only.
  void forgetUnsealed(const char* storeName);
  void setGuide(platform::Json& kept, const char* storeName, const platform::Json& record);
  void setUserGuide(const char* storeName, const platform::Json& record, const std::string& uid);
  platform::Json userGuide(platform::Json& kept, const char* storeName, const std::string& uid, bool ownOnly);
  // The kept record, read from the store first when there is none yet.
  platform::Json* inPlace(platform::Json& kept, const char* storeName, const char* key);
  void addPicture(platform::Json& kept, const char* storeName, const std::string& pic, int64_t size);

  std::unique_ptr<Memory> memory_;
};

}  // namespace ria
