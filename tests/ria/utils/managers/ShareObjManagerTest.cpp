/*
 * Checks what ShareObjManager leaves on the device: values are written through it, looked up in
 * the SQLite database behind SharedObject, and read again after a simulated restart. The manager
 * and the store are process-wide, so the fixture gives each test its own folder and resets both at
 * either end. Credentials are sealed with a key file that lies beside the storage folder, and
 * later tests remove, damage or replace the key or the sealed values to see what a reader makes of
 * them. Where a test searches the raw database file, it drops the manager and closes the store
 * first.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/codec/Md5.h"
#include "platform/core/Settings.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/managers/CredentialVault.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

using platform::Json;
using platform::SharedObject;
using ria::CredentialVault;
using ria::ShareObjManager;
namespace fs = std::filesystem;

namespace {

// Owns one temporary folder per test, with the database at storage/local.db and the key file at
// storage.key next to the storage folder. Emptying the storage folder therefore leaves the key in
// place.
class ShareObjManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("shareobj");
    ASSERT_FALSE(dir_.empty());
    storage_ = dir_ + "/storage";
    fs::create_directories(storage_);
    // The folder and the setting have to be there before restart(), which points the store at a
    // database inside that folder.
    platform::Settings::instance().set("storage_dir", storage_);
    restart();
  }
  void TearDown() override {
    // The manager goes first, then the empty path closes the database, and only then is the folder
    // removed, so no open database loses its files.
    ShareObjManager::resetInstance();
    SharedObject::setDatabasePath("");
    platform::Settings::instance().erase("storage_dir");
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  // As the next run of the client would start: the same database, every
  // store and memory copy loaded afresh.
  void restart() {
    // Both steps are needed: without the first the manager could answer from records in memory,
    // without the second the store could.
    ShareObjManager::resetInstance();
    SharedObject::setDatabasePath(dbPath());
  }
  std::string dbPath() const { return storage_ + "/local.db"; }
  std::string keyPath() const { return dir_ + "/storage.key"; }
  ShareObjManager& mgr() { return ShareObjManager::getInstance(); }
  // The value on the device, read past the manager.
  Json stored(const std::string& store, const std::string& key) {
    // A missing key and a key holding null both come back as null. A test that has to tell them
    // apart must read the store's object itself.
    Json obj = SharedObject::store().read(store);
    return obj.contains(key) ? obj[key] : Json();
  }
  std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // What a previous run left at a key, as the store's own writer would.
  void storeBefore(const std::string& store, const std::string& key, const Json& v) {
    // The whole object is read and written back with one key changed, so the neighbours of that
    // key stay. The restart at the end makes the manager meet the new value as a later run would.
    // A failed ASSERT leaves only this helper, not the test that called it.
    Json obj = SharedObject::store().read(store);
    obj[key] = v;
    ASSERT_TRUE(SharedObject::store().write(store, obj).ok());
    restart();
  }
  // The texts in the database's damaged values, oldest first, read as
  // another process would.
  std::vector<std::string> keptAside() {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    // A second, read-only connection. If the table does not exist the statement cannot be prepared
    // and the list stays empty; SQLite accepts the null handles in the clean-up calls below.
    if (sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM damaged_values ORDER BY id", -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }

  std::string dir_;
  std::string storage_;
};

// The texts under "U_ID" and "key" are distinctive, so that tests can search the raw database file
// for them.
const Json kPassport = {{"GS_ID", 7},
                        {"GS_IP", "http://127.0.0.1:1/"},
                        {"U_ID", "gamePassword-0c9f"},
                        {"key", "LoginKey-7f3a91"},
                        {"source", "player-one"}};

}  // namespace

// Every store and key, written through the manager, lands on the device
// under its exact name and reads back in the next run.
TEST_F(ShareObjManagerTest, EveryStoreKeyRoundTripsAcrossRuns) {
  // One round trip: write runs in one run of the client, onDevice is compared with the stored
  // value after a restart, then read has to give readBack. A null read skips the last step.
  struct Case {
    const char* what;
    std::function<void(ShareObjManager&)> write;
    const char* store;
    std::string key;
    Json onDevice;  // "sealed" for credentials
    std::function<Json(ShareObjManager&)> read;
    Json readBack;
  };
  // Turns an empty optional into null, so a lost value shows up as a failed comparison instead of
  // a dereference of nothing.
  auto opt = [](const std::optional<std::string>& s) { return s ? Json(*s) : Json(); };
  const Json settings = {{"headIconIdx", 3},        {"isMusicOpen", false},      {"isAudioOpen", true},
                         {"isAutoFightOpen", true}, {"isOpenFightEffect", true}, {"headIconList", {1, 14}}};
  const Json banner = Json::array({{{"pic", "a.png"}, {"size", 12}}});
  // Some writers here are getters: getIsNewDevice and getIsUpdate store a value while they answer.
  // The rating reads back as false because a stored true stops the prompt. The story step needs a
  // flushAll since its setter does not write. The size 4000000000 lies above the largest signed
  // 32-bit number, 2147483647, and would come back changed through an int.
  const std::vector<Case> cases = {
      {"account", [](auto& m) { m.saveUserAccount("ann", "pw-secret"); }, "game", "UserName", "ann",
       [](auto& m) {
         auto a = m.loadUserAccount();
         return a ? Json{a->userName, a->password} : Json();
       },
       Json{"ann", "pw-secret"}},
      {"password", [](auto& m) { m.saveUserAccount("ann", "pw-secret"); }, "game", "Password", "sealed",
       [](auto& m) { return Json(m.loadUserAccount()->password); }, "pw-secret"},
      {"passport", [](auto& m) { m.savePassportResult(kPassport); }, "game", "PASSPORTLOGIN", "sealed",
       [](auto& m) { return m.getPassportResult(); }, kPassport},
      {"spp",
       [](auto& m) {
         m.saveSPPResult(Json{{"a", 1}});
       },
       "game", "SPPLOGIN", "sealed", [](auto& m) { return m.getSPPResult(); }, Json{{"a", 1}}},
      {"data version", [](auto& m) { m.saveHttpVersion("v42"); }, "game", "httpversion1.8.02016-07-04 17:42:06", "v42",
       [&](auto& m) { return opt(m.loadHttpVersion()); }, "v42"},
      {"settings", [&](auto& m) { m.saveSettingsInfo(settings); }, "game", "settingsInfo", settings,
       [](auto& m) { return *m.loadSettingsInfo(); }, settings},
      {"effect file", [](auto& m) { m.saveEffectswf("fx.swf"); }, "game", "EFFECTSWFFILE", "fx.swf",
       [&](auto& m) { return opt(m.getEffectswf()); }, "fx.swf"},
      {"effect file, own key", [](auto& m) { m.saveEffectswf("b.swf", "battle"); }, "game", "battle", "b.swf",
       [&](auto& m) { return opt(m.getEffectswf("battle")); }, "b.swf"},
      {"start prompt", [](auto& m) { m.saveStartGamePromptNum(3); }, "game", "directStartGame", 3.0,
       [](auto& m) { return Json(m.getStartGamePromptNum()); }, 3.0},
      {"mac", [](auto& m) { m.saveMac("a4:5e:60:00:11:22"); }, "system", "mac", "sealed",
       [&](auto& m) { return opt(m.getMac()); }, "a4:5e:60:00:11:22"},
      {"idfa", [](auto& m) { m.saveIDFA("idfa-1"); }, "system", "IDFA", "idfa-1",
       [&](auto& m) { return opt(m.getIDFA()); }, "idfa-1"},
      {"lobby background", [](auto& m) { m.saveMainBgInfo("http://cdn/bg.jpg", 4000000000u); }, "mainBgInfo",
       "mainBgInfo", Json{{"id", "http://cdn/bg.jpg"}, {"size", 4000000000u}},
       [](auto& m) { return *m.loadMainBgInfo(); }, Json{{"id", "http://cdn/bg.jpg"}, {"size", 4000000000u}}},
      {"card guide",
       [](auto& m) {
         m.setCardGuideInfo(Json{{"cards", 501}});
       },
       "cardGuide1", "info", Json{{"cards", 501}}, [](auto& m) { return *m.getCardGuideInfo(); }, Json{{"cards", 501}}},
      {"streng guide",
       [](auto& m) {
         m.setStrengGuideProgressInfo(Json{{"strengCard", 9}});
       },
       "strengGuide1", "info", Json{{"strengCard", 9}}, [](auto& m) { return *m.getStrengGuideInfo(); },
       Json{{"strengCard", 9}}},
      {"rune guide",
       [](auto& m) {
         m.setRuneGuideInfo(Json{{"userId", 77}});
       },
       "runeGuide1", "info", Json{{"userId", 77}}, [](auto& m) { return *m.getRuneGuideInfo(); }, Json{{"userId", 77}}},
      {"timeout tag",
       [](auto& m) {
         m.setGameTimeoutTag(Json{{"t", 1}});
       },
       "GameTimeoutTag", "tag", Json{{"t", 1}}, [](auto& m) { return m.getGameTimeoutTag(); }, Json{{"t", 1}}},
      {"advert gate", [](auto& m) { m.clearShowTimeAD(); }, "showTimeAD", "tag", 0, nullptr, nullptr},
      {"terms", [](auto& m) { m.setUserAgreement(); }, "userAgreement", "agreement", 1,
       [](auto& m) { return Json(m.getUserAgreement()); }, 1},
      {"story step", [](auto& m) { m.setStoryStep("1203"), m.flushAll(); }, "storyStep", "mapStageDetailId", "1203",
       [&](auto& m) { return opt(m.getStoryStep()); }, "1203"},
      {"rating", [](auto& m) { m.setRating(true); }, "rating", "progress", true,
       [](auto& m) { return Json(m.showRating()); }, false},
      {"adverts", [](auto& m) { m.saveAdvertisementsData("a.png", 12); }, "advertisements", "advertisements", banner,
       [](auto& m) { return *m.loadAdvertisementsData(); }, banner},
      {"activity pictures", [](auto& m) { m.saveActionItemsData("a.png", 12); }, "actionItems", "actionItems", banner,
       [](auto& m) { return *m.loadActionItemsData(); }, banner},
      {"new device", [](auto& m) { m.getIsNewDevice(); }, "newDevice", "newDevice", true,
       [](auto& m) { return Json(m.getIsNewDevice()); }, true},
      {"last version", [](auto& m) { m.getIsUpdate("1.8.0"); }, "isUpate", "version", "1.8.0",
       [](auto& m) { return Json(m.getIsUpdate("1.8.0")); }, false},
      {"revenue", [](auto& m) { m.setDeviceRevenue(2.5); }, "deviceRevenue", "deviceRevenue", 2.5,
       [](auto& m) { return Json(m.getDeviceRevenue()); }, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty database, so a key written by an earlier case, such as the
    // account's for the password, cannot stand in for its own.
    testsupport::removeTree(storage_);
    fs::create_directories(storage_);
    restart();
    c.write(mgr());
    restart();
    Json onDevice = stored(c.store, c.key);
    // The sealed text cannot be written down beforehand, so only its form is checked here; that it
    // opens to the right value is shown by the read below.
    if (c.onDevice == "sealed") {
      EXPECT_TRUE(CredentialVault::isSealed(onDevice)) << onDevice.dump();
    } else {
      EXPECT_EQ(onDevice, c.onDevice);
    }
    if (c.read) {
      EXPECT_EQ(c.read(mgr()), c.readBack);
    }
  }
}

TEST_F(ShareObjManagerTest, KeysNeverWrittenReadAsNone) {
  // Nothing stored has a different answer for each kind of value: a null pointer for records, an
  // empty optional for texts, null for credentials and the tag, 0 for numbers. getIsNewDevice and
  // getIsUpdate are left out because asking them writes, which would spoil the last check.
  ShareObjManager& m = mgr();
  EXPECT_FALSE(m.loadUserAccount());
  EXPECT_TRUE(m.getPassportResult().is_null());
  EXPECT_TRUE(m.getSPPResult().is_null());
  EXPECT_FALSE(m.loadHttpVersion());
  EXPECT_EQ(m.loadSettingsInfo(), nullptr);
  EXPECT_FALSE(m.getMac());
  EXPECT_FALSE(m.getIDFA());
  EXPECT_EQ(m.loadMainBgInfo(), nullptr);
  EXPECT_EQ(m.getCardGuideInfo(), nullptr);
  EXPECT_EQ(m.getStrengGuideInfo(), nullptr);
  EXPECT_EQ(m.getRuneGuideInfo(), nullptr);
  EXPECT_EQ(m.getUserAgreement(), 0);
  EXPECT_FALSE(m.getStoryStep());
  EXPECT_TRUE(m.showRating());
  EXPECT_EQ(m.loadActionItemsData(), nullptr);
  EXPECT_EQ(m.loadAdvertisementsData(), nullptr);
  EXPECT_TRUE(m.getGameTimeoutTag().is_null());
  EXPECT_EQ(m.getDeviceRevenue(), 0);
  EXPECT_FALSE(m.getEffectswf());
  EXPECT_EQ(m.getStartGamePromptNum(), 0);
  // Reading made nothing up on the device.
  EXPECT_TRUE(SharedObject::store().names().empty());
}

TEST_F(ShareObjManagerTest, NewDeviceIsFalseOnceThenTrueForEveryCaller) {
  // The first call stores the flag and still answers false, so true stands for a device that has
  // been seen before, whatever the name suggests. The flag is stored, so a restart does not bring
  // the false back.
  EXPECT_FALSE(mgr().getIsNewDevice());
  EXPECT_TRUE(mgr().getIsNewDevice());
  EXPECT_TRUE(ShareObjManager::getInstance().getIsNewDevice());
  restart();
  EXPECT_TRUE(mgr().getIsNewDevice());
}

TEST_F(ShareObjManagerTest, UpdateCheckComparesVersionTextsAndStoresTheGivenOne) {
  struct Case {
    std::optional<std::string> before;
    std::string given;
    bool update;
  };
  const Case cases[] = {{std::nullopt, "1.8.0", false},
                        {"1.7.9", "1.8.0", true},
                        {"1.8.0", "1.8.0", false},
                        {"1.8.1", "1.8.0", false},
                        // Character by character: "1.1" < "1.8".
                        {"1.10.0", "1.8.0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.value_or("(none)") + " then " + c.given);
    // Emptying the store makes the case without an earlier version a real one; otherwise the
    // version left by the previous case would be compared.
    SharedObject::getLocal("isUpate").clear();
    // Plants the earlier version through the same call, whose answer does not matter here.
    if (c.before) mgr().getIsUpdate(*c.before);
    EXPECT_EQ(mgr().getIsUpdate(c.given), c.update);
    // The given version is stored even when it is the lower one: after "1.8.1" then "1.8.0" there
    // is no update, yet "1.8.0" is what remains.
    EXPECT_EQ(stored("isUpate", "version"), c.given);
  }
}

TEST_F(ShareObjManagerTest, DataVersionIsKeptPerClientBuild) {
  // The key is the word, the version and the build time run together without a separator: "1.8.0"
  // followed by "2016-07-04 17:42:06". A build with another version or time looks under another
  // key and finds nothing.
  EXPECT_EQ(ShareObjManager::httpVersionKey(), "httpversion1.8.02016-07-04 17:42:06");
  // What an earlier build stored does not count for this one.
  SharedObject& game = SharedObject::getLocal("game");
  game.data()[ShareObjManager::httpVersionKey("1.7.9", "2016-05-01 10:00:00")] = "old";
  ASSERT_TRUE(game.flush().ok());
  restart();
  EXPECT_FALSE(mgr().loadHttpVersion());
  // An empty text has to stay distinct from no text at all, both from memory and after a restart.
  mgr().saveHttpVersion("");
  // An emptied version is a stored version (the next check finds it differs).
  EXPECT_EQ(mgr().loadHttpVersion(), std::optional<std::string>(""));
  restart();
  EXPECT_EQ(mgr().loadHttpVersion(), std::optional<std::string>(""));
  EXPECT_EQ(stored("game", "httpversion1.7.92016-05-01 10:00:00"), "old");
}

TEST_F(ShareObjManagerTest, ForgettingTheLoginClearsFourKeysAndLeavesTheRest) {
  SharedObject& game = SharedObject::getLocal("game");
  // A key that forgetting the login does not touch; it stands for everything else in the same
  // store.
  game.data()["UPlength"] = 8;
  ASSERT_TRUE(game.flush().ok());
  mgr().saveUserAccount("ann", "pw");
  mgr().savePassportResult(kPassport);
  mgr().saveSPPResult(Json{{"x", 1}});
  mgr().saveHttpVersion("v1");
  mgr().clearUserLoginInfo();
  restart();
  for (const char* key : {"SPPLOGIN", "PASSPORTLOGIN", "UserName", "Password"}) {
    SCOPED_TRACE(key);
    // Reads the object itself because stored() gives null for a missing key too. The four keys are
    // still there, each holding null.
    Json obj = SharedObject::store().read("game");
    ASSERT_TRUE(obj.contains(key));
    EXPECT_TRUE(obj[key].is_null());
  }
  EXPECT_EQ(stored("game", "UPlength"), 8);
  EXPECT_EQ(mgr().loadHttpVersion(), std::optional<std::string>("v1"));
  EXPECT_TRUE(mgr().getPassportResult().is_null());
  EXPECT_FALSE(mgr().loadUserAccount());

  // Unlike forgetting the login, this empties the whole store, including "UPlength" and the data
  // version.
  mgr().clearShareObj();
  restart();
  EXPECT_EQ(SharedObject::store().read("game"), Json::object());
}

TEST_F(ShareObjManagerTest, TutorialRecordsAreHandedOutInPlace) {
  mgr().setStrengGuideProgressInfo(Json{{"strengCard", 9}});
  // The pointer leads to the manager's own record, so the edit below is visible to the next caller
  // without a set.
  Json* record = mgr().getStrengGuideInfo();
  ASSERT_NE(record, nullptr);
  (*record)["cardsId"] = "1_2_3_4";
  EXPECT_EQ(mgr().getStrengGuideInfo(), record);
  EXPECT_EQ((*mgr().getStrengGuideInfo())["cardsId"], "1_2_3_4");
  // Setting the record it handed out is fine and writes it.
  mgr().setStrengGuideProgressInfo(*record);
  restart();
  EXPECT_EQ(*mgr().getStrengGuideInfo(), (Json{{"strengCard", 9}, {"cardsId", "1_2_3_4"}}));

  // A change in place without a set reaches the device at the close.
  (*mgr().getStrengGuideInfo())["strengCard"] = 10;
  mgr().flushAll();
  restart();
  EXPECT_EQ((*mgr().getStrengGuideInfo())["strengCard"], 10);
}

TEST_F(ShareObjManagerTest, RecordsAreHandedOutInPlaceAndAChangeReachesTheDeviceWithTheStoresNextWrite) {
  mgr().saveSettingsInfo(Json{{"isMusicOpen", true}, {"headIconIdx", 1}});
  mgr().saveMainBgInfo("http://cdn/bg.jpg", 10);
  mgr().saveActionItemsData("a.png", 12);
  // After the restart the records come from the database, so the pointers below are checked on
  // loaded values and not on those just saved. Pointers taken before a restart are not used after
  // it.
  restart();
  // Read back in a later run: each reader gives the kept record itself.
  Json* settings = mgr().loadSettingsInfo();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(mgr().loadSettingsInfo(), settings);
  (*settings)["isMusicOpen"] = false;
  EXPECT_EQ((*mgr().loadSettingsInfo())["isMusicOpen"], false);
  Json* background = mgr().loadMainBgInfo();
  ASSERT_NE(background, nullptr);
  (*background)["size"] = 20;
  Json* pictures = mgr().loadActionItemsData();
  ASSERT_NE(pictures, nullptr);
  (*pictures)[0]["size"] = 13;
  // Not on the device until the store writes.
  EXPECT_EQ(stored("game", "settingsInfo")["isMusicOpen"], true);

  // Any write of the store takes the change along: here another key of
  // "game", a new picture of the list.
  mgr().saveHttpVersion("v7");
  // The new entry joins the list edited in place, so the same write carries the changed size 13 of
  // "a.png" to the device.
  mgr().saveActionItemsData("b.png", 30);
  EXPECT_EQ(stored("game", "settingsInfo"), (Json{{"isMusicOpen", false}, {"headIconIdx", 1}}));
  EXPECT_EQ(stored("actionItems", "actionItems"),
            Json::array({{{"pic", "a.png"}, {"size", 13}}, {{"pic", "b.png"}, {"size", 30}}}));
  // The background has a store of its own, which neither write touched: the device still says 10
  // while memory already says 20.
  EXPECT_EQ(stored("mainBgInfo", "mainBgInfo")["size"], 10);
  // The close writes the rest.
  mgr().flushAll();
  restart();
  EXPECT_EQ(*mgr().loadMainBgInfo(), (Json{{"id", "http://cdn/bg.jpg"}, {"size", 20}}));
  EXPECT_EQ((*mgr().loadSettingsInfo())["isMusicOpen"], false);
  // Emptying the "game" store takes the settings record with it.
  mgr().clearShareObj();
  EXPECT_EQ(mgr().loadSettingsInfo(), nullptr);
  // The next write of the emptied store must not bring the settings record back from memory.
  mgr().saveHttpVersion("v8");
  EXPECT_TRUE(stored("game", "settingsInfo").is_null());
}

TEST_F(ShareObjManagerTest, StoryStepIsReadableAtOnceAndWrittenLater) {
  // This setter changes memory only, so the step is there for readers at once but would be lost if
  // the run ended before a write of its store.
  mgr().setStoryStep("1203");
  EXPECT_EQ(mgr().getStoryStep(), std::optional<std::string>("1203"));
  EXPECT_TRUE(stored("storyStep", "mapStageDetailId").is_null());
  // The next write of its store takes it along; here, the close.
  mgr().flushAll();
  EXPECT_EQ(stored("storyStep", "mapStageDetailId"), "1203");
}

TEST_F(ShareObjManagerTest, PictureListsKeepOneEntryPerPicture) {
  mgr().saveActionItemsData("a.png", 100);
  // The second save of a picture already listed changes nothing: the entry keeps its first size,
  // 100, and the 200 is dropped.
  mgr().saveActionItemsData("a.png", 200);
  mgr().saveActionItemsData("b.png", 300);
  const Json both = Json::array({{{"pic", "a.png"}, {"size", 100}}, {{"pic", "b.png"}, {"size", 300}}});
  EXPECT_EQ(*mgr().loadActionItemsData(), both);
  EXPECT_EQ(stored("actionItems", "actionItems"), both);
  // In a later run the first save must not hide the entries of earlier runs.
  restart();
  mgr().saveActionItemsData("c.png", 400);
  Json all = both;
  all.push_back({{"pic", "c.png"}, {"size", 400}});
  EXPECT_EQ(*mgr().loadActionItemsData(), all);
  EXPECT_EQ(stored("actionItems", "actionItems"), all);
  // The two picture lists have the same shape but separate stores, so filling one leaves the other
  // without a record.
  EXPECT_EQ(mgr().loadAdvertisementsData(), nullptr);
}

TEST_F(ShareObjManagerTest, AdvertisementGateOpensFifteenSecondsAfterStart) {
  // The harness supplies a virtual clock, so the test does not wait. The steps add up to 10000 +
  // 4999 = 14999 ms, when the gate is still shut, and one more makes 15000, when it opens.
  testsupport::VirtualHarness h;
  mgr().clearShowTimeAD();
  h.advance(10000);
  EXPECT_FALSE(mgr().isShowTimeAD());
  h.advance(4999);
  EXPECT_FALSE(mgr().isShowTimeAD());
  h.advance(1);
  EXPECT_TRUE(mgr().isShowTimeAD());
  // The time has passed, so the tag alone decides from here: 1 shuts the gate, the text "0" counts
  // as zero and opens it, and a missing tag keeps it shut.
  SharedObject::getLocal("showTimeAD").data()["tag"] = 1;
  EXPECT_FALSE(mgr().isShowTimeAD());
  SharedObject::getLocal("showTimeAD").data()["tag"] = "0";
  EXPECT_TRUE(mgr().isShowTimeAD());
  // Never reset this run: not 0.
  SharedObject::getLocal("showTimeAD").clear();
  EXPECT_FALSE(mgr().isShowTimeAD());
}

TEST_F(ShareObjManagerTest, SavedLoginIsSealedOnTheDeviceUnderAPrivateKeyFile) {
  mgr().savePassportResult(kPassport);
  mgr().saveUserAccount("ann", "pw-AccountSecret-5e");
  // The manager goes before the store is closed, so the raw file is searched only once nothing has
  // it open and all writes are in it.
  ShareObjManager::resetInstance();
  SharedObject::setDatabasePath("");  // closes the database file

  std::string db = fileBytes(dbPath());
  ASSERT_FALSE(db.empty());
  for (const char* secret : {"LoginKey-7f3a91", "gamePassword-0c9f", "pw-AccountSecret-5e"}) {
    EXPECT_EQ(db.find(secret), std::string::npos) << secret;
  }
  struct stat st {};
  // The mode 0600 lets only the owner read and write the key, and the file is the bare 32 bytes.
  ASSERT_EQ(::stat(keyPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 32);
  EXPECT_EQ(fileBytes(keyPath()).find("LoginKey"), std::string::npos);

  restart();
  // The search above would also pass if the login had been lost, so it has to open again under the
  // same key file.
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
  EXPECT_EQ(mgr().loadUserAccount()->password, "pw-AccountSecret-5e");
}

TEST_F(ShareObjManagerTest, SealedLoginOpensOnlyUnderItsKeyAndItsOwnName) {
  mgr().savePassportResult(kPassport);
  // A copy of the good sealed value. The steps below plant it, or a changed form of it, in the
  // store's memory and read it through the manager without a restart.
  Json sealed = stored("game", "PASSPORTLOGIN");

  // Moved under another credential's key, it does not open.
  SharedObject::getLocal("game").data()["SPPLOGIN"] = sealed;
  EXPECT_TRUE(mgr().getSPPResult().is_null());

  // A changed byte does not open either.
  Json changed = sealed;
  std::string data = changed["data"];
  // Puts one letter in place of another, both within the alphabet of the encoded data. The text
  // still decodes, so it is the cipher's own check that has to refuse it.
  data[20] = data[20] == 'A' ? 'B' : 'A';
  changed["data"] = data;
  SharedObject::getLocal("game").data()["PASSPORTLOGIN"] = changed;
  EXPECT_TRUE(mgr().getPassportResult().is_null());
  SharedObject::getLocal("game").data()["PASSPORTLOGIN"] = sealed;
  EXPECT_EQ(mgr().getPassportResult(), kPassport);

  // Without its key file the login is lost (a new login replaces it), but
  // nothing breaks and the stored copy is left alone.
  fs::remove(keyPath());
  restart();
  EXPECT_TRUE(mgr().getPassportResult().is_null());
  EXPECT_EQ(stored("game", "PASSPORTLOGIN"), sealed);
  mgr().savePassportResult(kPassport);
  restart();
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
}

TEST_F(ShareObjManagerTest, PlainLoginFromAnEarlierVersionIsReadOnceAndSealed) {
  platform::KeyValueStore& kv = SharedObject::store();
  // With more in the store than fits one page, as on a device in use.
  const Json settings = {{"headIconList", std::vector<int>(2000, 14)}};
  ASSERT_TRUE(kv.write("game", Json{{"settingsInfo", settings},
                                    {"PASSPORTLOGIN", kPassport},
                                    {"UserName", "ann"},
                                    {"Password", "pw-Plain-31"}})
                  .ok());
  restart();
  // This first read does the conversion: it returns the plain value and puts a sealed one in its
  // place, which is why the checks of the store come after it.
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
  EXPECT_EQ(mgr().loadUserAccount()->password, "pw-Plain-31");
  EXPECT_TRUE(CredentialVault::isSealed(stored("game", "PASSPORTLOGIN")));
  EXPECT_TRUE(CredentialVault::isSealed(stored("game", "Password")));
  EXPECT_EQ(stored("game", "UserName"), "ann");

  ShareObjManager::resetInstance();
  SharedObject::setDatabasePath("");
  // Searches the whole file and not just the current rows, since text that has been overwritten
  // may stay behind in unused parts of a database.
  std::string db = fileBytes(dbPath());
  for (const char* secret : {"LoginKey-7f3a91", "gamePassword-0c9f", "pw-Plain-31"}) {
    EXPECT_EQ(db.find(secret), std::string::npos) << secret;
  }
  restart();
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
}

// The server settings a login was saved with hold a secret (the passport
// root): the device keeps only a digest keyed with the vault's key, which
// nobody who reads the store can test a guess against.
TEST_F(ShareObjManagerTest, TheServersOfASavedLoginAreKeptAsADigestUnderTheVaultsKey) {
  // The text is kept on the device only as a digest, and a later run gives its own text to be
  // compared with it.
  const std::string servers = "http_root=http://game.example/\npassport_root=https://pp-Secret-41.example/\n";
  mgr().savePassportResult(kPassport, servers);
  const Json kept = stored("game", "PASSPORTLOGINSERVERS");
  EXPECT_TRUE(CredentialVault::isKeyedDigest(kept)) << kept.dump();
  EXPECT_TRUE(mgr().passportResultServersAre(servers));
  EXPECT_FALSE(mgr().passportResultServersAre(servers + "x"));
  // An empty text means no servers, and a login made with servers must not match a run that has
  // none.
  EXPECT_FALSE(mgr().passportResultServersAre(""));
  ShareObjManager::resetInstance();
  SharedObject::setDatabasePath("");
  const std::string db = fileBytes(dbPath());
  // Looks for the plain MD5 as well as the name itself, because a digest without a key lets a
  // reader hash a guess and compare.
  for (const std::string& secret : {std::string("pp-Secret-41"), platform::Md5::hex(servers)})
    EXPECT_EQ(db.find(secret), std::string::npos) << secret;

  restart();
  EXPECT_TRUE(mgr().passportResultServersAre(servers));
  // Changed, or read under another key file, it stands for nothing.
  SharedObject::getLocal("game").data()["PASSPORTLOGINSERVERS"] = Json::object();
  EXPECT_FALSE(mgr().passportResultServersAre(servers));
  mgr().savePassportResult(kPassport, servers);
  // A digest made with the removed key cannot be reproduced with another, so the right text no
  // longer matches either.
  fs::remove(keyPath());
  restart();
  EXPECT_FALSE(mgr().passportResultServersAre(servers));

  // A result saved without servers matches a run started with none.
  mgr().savePassportResult(kPassport);
  EXPECT_TRUE(stored("game", "PASSPORTLOGINSERVERS").is_null());
  EXPECT_TRUE(mgr().passportResultServersAre(""));
  EXPECT_FALSE(mgr().passportResultServersAre(servers));

  // Without a usable key the servers, like the result, last for this run.
  fs::remove(keyPath());
  // A folder in the key's place can be neither read nor replaced as a key file. Nothing may then
  // be stored, and the answers below come from memory.
  fs::create_directories(keyPath());
  restart();
  mgr().savePassportResult(kPassport, servers);
  EXPECT_TRUE(stored("game", "PASSPORTLOGINSERVERS").is_null());
  EXPECT_TRUE(mgr().passportResultServersAre(servers));
  EXPECT_FALSE(mgr().passportResultServersAre(""));
  // Forgetting the login drops the copy in memory too, which returns the manager to the state of a
  // login without servers.
  mgr().clearUserLoginInfo();
  EXPECT_TRUE(mgr().passportResultServersAre(""));
}

// A login saved by the previous version, with a plain MD5 of the servers'
// text: under the same settings it signs in as before, and the keyed digest
// takes the plain one's place at once; under others it matches nothing.
TEST_F(ShareObjManagerTest, TheServersOfALoginSavedByTheEarlierVersionCountAndAreKeyedFromThen) {
  const std::string servers = "passport_root=https://pp-Secret-41.example/\n";
  const std::string plain = platform::Md5::hex(servers);
  // Writes past the manager, which itself would store only sealed and keyed forms.
  ASSERT_TRUE(
      SharedObject::store().write("game", Json{{"PASSPORTLOGIN", kPassport}, {"PASSPORTLOGINSERVERS", plain}}).ok());
  restart();
  EXPECT_FALSE(mgr().passportResultServersAre("passport_root=https://other.example/\n"));
  EXPECT_FALSE(mgr().passportResultServersAre(""));
  // A text that does not match must leave the stored digest alone, or the right settings could no
  // longer be recognised later.
  EXPECT_EQ(stored("game", "PASSPORTLOGINSERVERS"), plain);
  // The match is the moment of conversion: the manager has the full text in hand and can compute
  // the keyed digest, which it could not derive from the MD5 alone.
  EXPECT_TRUE(mgr().passportResultServersAre(servers));
  EXPECT_TRUE(CredentialVault::isKeyedDigest(stored("game", "PASSPORTLOGINSERVERS")));
  ShareObjManager::resetInstance();
  SharedObject::setDatabasePath("");
  EXPECT_EQ(fileBytes(dbPath()).find(plain), std::string::npos);
  restart();
  EXPECT_TRUE(mgr().passportResultServersAre(servers));
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
}

// Damage to any part of a sealed value (its mark, the cipher's name, its
// data, its members, its type) never lets it pass for a plain copy from an
// earlier version: it reads as nothing and its text moves to the
// database's damaged values, while the rest of its store stays. Only a
// plain copy of the form its reader expects reads as before.
TEST_F(ShareObjManagerTest, ADamagedSealedValueReadsAsNothingAndIsKeptAside) {
  using Edit = std::function<void(Json&)>;
  struct Damage {
    std::string what;
    Edit edit;
  };
  // The three helpers each build an edit that is run later on a copy of a good value. They capture
  // by value because their arguments are gone by then.
  auto rename = [](const std::string& from, const std::string& to) {
    return [from, to](Json& v) {
      v[to] = v[from];
      v.erase(from);
    };
  };
  auto set = [](const std::string& key, const Json& to) { return [key, to](Json& v) { v[key] = to; }; };
  auto data = [](std::function<void(std::string&)> change) {
    return [change](Json& v) {
      std::string text = v["data"];
      change(text);
      v["data"] = text;
    };
  };
  std::vector<Damage> damages;
  const std::string mark = CredentialVault::SEALED_MARK;
  // Makes one damage per character of the mark, each with just that character replaced, so that no
  // near miss is read as a plain object.
  for (size_t i = 0; i < mark.size(); ++i) {
    std::string other = mark;
    other[i] = 'N';
    damages.push_back({"mark " + other, rename(mark, other)});
  }
  damages.push_back({"mark in capitals", rename(mark, "$SEALED")});
  // Wrong names, an empty one, a number and null: the value under the mark must be exactly the
  // expected text.
  for (const Json& name : {Json("aes-256-gcN"), Json("aes-128-gcm"), Json(""), Json(1), Json()})
    damages.push_back({"cipher " + name.dump(), set(mark, name)});
  damages.push_back({"data outside the alphabet", data([](std::string& t) { t[5] = '!'; })});
  damages.push_back({"data with a blank", data([](std::string& t) { t.insert(8, " "); })});
  damages.push_back({"data padded wrongly", data([](std::string& t) { t += "="; })});
  // 36 characters of base64 decode to 27 bytes, one fewer than the usual 12-byte nonce and 16-byte
  // tag of GCM need together.
  damages.push_back({"data too short for a nonce and a tag", data([](std::string& t) { t.resize(36); })});
  damages.push_back({"data empty", data([](std::string& t) { t.clear(); })});
  damages.push_back({"data a number", set("data", 12)});
  damages.push_back({"data renamed", rename("data", "datN")});
  damages.push_back({"data missing", [](Json& v) { v.erase("data"); }});
  damages.push_back({"a member more", set("GS_ID", 7)});
  damages.push_back({"in a list", [](Json& v) { v = Json::array({v}); }});
  damages.push_back({"a number", [](Json& v) { v = 7; }});
  damages.push_back({"a flag", [](Json& v) { v = true; }});
  damages.push_back({"an empty object", [](Json& v) { v = Json::object(); }});
  // As text only where the reader expects no text.
  damages.push_back({"as its own text", [](Json& v) { v = v.dump(); }});

  const Json purchases = Json::array({{{"productId", "gem-1"}, {"signedData", "signed-data-9d"}}});
  // One credential that is kept sealed, with its store and key, how to save and read it, and a
  // plain copy to try in its place.
  struct Sealed {
    const char* store;
    const char* key;
    std::function<void(ShareObjManager&)> save;
    std::function<Json(ShareObjManager&)> read;  // null for nothing
    Json saved;
    // An earlier version's copy in the clear, and whether it reads.
    Json plain;
    bool plainReads;
  };
  const Sealed sealedValues[] = {
      {"game", "Password", [](ShareObjManager& m) { m.saveUserAccount("ann", "pw-Sealed-3"); },
       [](ShareObjManager& m) {
         // When only the password is unreadable the account may still load with its user name, so
         // an empty password counts as nothing here.
         auto account = m.loadUserAccount();
         return account && !account->password.empty() ? Json(account->password) : Json();
       },
       "pw-Sealed-3", "pw-Plain-31", true},
      {"game", "PASSPORTLOGIN", [](ShareObjManager& m) { m.savePassportResult(kPassport); },
       [](ShareObjManager& m) { return m.getPassportResult(); }, kPassport, Json{{"source", "old"}, {"key", "k-1"}},
       true},
      {"game", "SPPLOGIN", [](ShareObjManager& m) { m.saveSPPResult(kPassport); },
       [](ShareObjManager& m) { return m.getSPPResult(); }, kPassport, Json{{"U_ID", "9"}}, true},
      {"system", "mac", [](ShareObjManager& m) { m.saveMac("DEVICE-5A"); },
       [](ShareObjManager& m) { return m.getMac() ? Json(*m.getMac()) : Json(); }, "DEVICE-5A", "DEVICE-OLD", true},
      // Sealed from the first version that kept them.
      {"billing", "pendingPurchases", [&purchases](ShareObjManager& m) { m.savePendingPurchases(purchases); },
       [](ShareObjManager& m) { return m.getPendingPurchases(); }, purchases, purchases, false},
  };
  for (const Sealed& sv : sealedValues) {
    SCOPED_TRACE(std::string(sv.store) + "/" + sv.key);
    // Set in memory only; the save that follows writes the whole store and takes the neighbour
    // with it.
    SharedObject::getLocal(sv.store).data()["neighbour"] = "stays";
    sv.save(mgr());
    const Json good = stored(sv.store, sv.key);
    ASSERT_TRUE(CredentialVault::isSealed(good)) << good.dump();
    // Shows that the value is good before it is damaged, so a null below can only come from the
    // edit.
    ASSERT_EQ(sv.read(mgr()), sv.saved);
    for (const Damage& d : damages) {
      SCOPED_TRACE(d.what);
      Json damaged = good;
      d.edit(damaged);
      // Password and mac are texts themselves, so for them the dumped object cannot be told from a
      // plain password or address. For the others a text is damage and has to be set aside.
      if (damaged.is_string() && sv.saved.is_string()) continue;  // a plain copy of a text
      storeBefore(sv.store, sv.key, damaged);
      EXPECT_TRUE(sv.read(mgr()).is_null());
      EXPECT_TRUE(stored(sv.store, sv.key).is_null());
      const std::vector<std::string> aside = keptAside();
      // The list is ordered by id, so the value just set aside is the last, and it must be the
      // exact text that was stored.
      EXPECT_TRUE(!aside.empty() && aside.back() == damaged.dump()) << damaged.dump();
      EXPECT_EQ(stored(sv.store, "neighbour"), "stays");
      // Read again, it is quietly nothing.
      restart();
      EXPECT_TRUE(sv.read(mgr()).is_null());
      // The first read left null in the store, so a second finds nothing to set aside and the
      // number of kept texts stays the same.
      EXPECT_EQ(keptAside().size(), aside.size());
    }
    // The copy an earlier version kept in the clear.
    storeBefore(sv.store, sv.key, sv.plain);
    // A plain copy is accepted for four of the values and sealed by the read. Pending purchases
    // have no plain form, so even a well-formed list is refused and cleared.
    EXPECT_EQ(sv.read(mgr()), sv.plainReads ? sv.plain : Json());
    const Json after = stored(sv.store, sv.key);
    EXPECT_TRUE(sv.plainReads ? CredentialVault::isSealed(after) : after.is_null()) << after.dump();
    restart();
    EXPECT_EQ(sv.read(mgr()), sv.plainReads ? sv.plain : Json());
    // And a new save is kept as ever.
    sv.save(mgr());
    restart();
    EXPECT_EQ(sv.read(mgr()), sv.saved);
  }
}

// The servers' keyed digest, damaged, stands for no servers at all (not
// for a result saved without any), and the result made with them is set
// aside with it.
TEST_F(ShareObjManagerTest, ADamagedDigestOfTheServersMatchesNothingAndIsKeptAside) {
  const std::string servers = "passport_root=https://pp-Secret-41.example/\n";
  mgr().savePassportResult(kPassport, servers);
  const Json good = stored("game", "PASSPORTLOGINSERVERS");
  ASSERT_TRUE(CredentialVault::isKeyedDigest(good)) << good.dump();
  std::vector<std::pair<std::string, Json>> damages;
  const std::string mark = CredentialVault::KEYED_MARK;
  // As with the sealed mark: each round starts from the good digest and moves its name to a key
  // that differs in one character.
  for (size_t i = 0; i < mark.size(); ++i) {
    Json v = good;
    std::string other = mark;
    other[i] = 'N';
    v[other] = v[mark];
    v.erase(mark);
    damages.emplace_back("mark " + other, v);
  }
  // Gives a copy of the good digest with one member changed or added; the original is needed whole
  // for each entry.
  auto with = [&good](const std::string& key, const Json& to) {
    Json v = good;
    v[key] = to;
    return v;
  };
  const std::string hex = good["data"];
  damages.emplace_back("digest name", with(mark, "hmac-sha25N"));
  // The letter g is the first beyond the hexadecimal digits, and it replaces one character, so the
  // length stays right and only the alphabet is wrong.
  damages.emplace_back("data not hexadecimal", with("data", "g" + hex.substr(1)));
  // 64 capital letters have the right length and would be valid hexadecimal, so this case rests on
  // lower case being required.
  damages.emplace_back("data in capitals", with("data", std::string(64, 'A')));
  damages.emplace_back("data a digit short", with("data", hex.substr(1)));
  damages.emplace_back("data a number", with("data", 5));
  damages.emplace_back("a member more", with("x", 1));
  damages.emplace_back("data missing", Json{{mark, CredentialVault::DIGEST_NAME}});
  damages.emplace_back("in a list", Json::array({good}));
  damages.emplace_back("a number", 7);
  // Exactly 32 characters, as an MD5 has, but the last is a g. This entry and the next make sure
  // that only 32 lower-case hexadecimal digits pass for a plain digest.
  damages.emplace_back("a text but no MD5", "0123456789abcdef0123456789abcdeg");
  damages.emplace_back("the MD5 in capitals", "0123456789ABCDEF0123456789ABCDEF");
  for (const auto& [what, damaged] : damages) {
    SCOPED_TRACE(what);
    // The previous round left both keys null, so result and digest are saved afresh each time.
    mgr().savePassportResult(kPassport, servers);
    const Json result = stored("game", "PASSPORTLOGIN");
    storeBefore("game", "PASSPORTLOGINSERVERS", damaged);
    EXPECT_FALSE(mgr().passportResultServersAre(servers));
    EXPECT_TRUE(mgr().getPassportResult().is_null());
    // Both keys must be null. Clearing the digest alone would leave a result that looks as if it
    // had been saved without servers, which a run with none would accept.
    EXPECT_TRUE(stored("game", "PASSPORTLOGINSERVERS").is_null());
    EXPECT_TRUE(stored("game", "PASSPORTLOGIN").is_null());
    const std::vector<std::string> aside = keptAside();
    ASSERT_GE(aside.size(), 2u);
    // The digest is set aside first and the result after it, so they are the last two entries in
    // that order.
    EXPECT_EQ(aside[aside.size() - 2], damaged.dump());
    EXPECT_EQ(aside.back(), result.dump());
    // Nothing is left that a run without servers would take for its own.
    restart();
    EXPECT_TRUE(mgr().getPassportResult().is_null());
  }
}

TEST_F(ShareObjManagerTest, KeyFileOpenToOthersIsMadePrivateAgain) {
  mgr().savePassportResult(kPassport);
  // 0644 lets every user of the machine read the key. The next use has to narrow the mode while
  // keeping the content, as the login sealed before must still open.
  ASSERT_EQ(::chmod(keyPath().c_str(), 0644), 0);
  restart();
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
  struct stat st {};
  ASSERT_EQ(::stat(keyPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ShareObjManagerTest, WithoutAUsableKeyALoginIsKeptForTheRunOnly) {
  // Something that is no key file stands where the key belongs.
  fs::create_directories(keyPath());
  mgr().savePassportResult(kPassport);
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
  // Without a key nothing can be sealed, and the login is not written in the clear instead; only
  // the copy in memory answers until the restart.
  EXPECT_TRUE(stored("game", "PASSPORTLOGIN").is_null());
  restart();
  EXPECT_TRUE(mgr().getPassportResult().is_null());

  // A plain copy already there stays, rather than being lost.
  ASSERT_TRUE(SharedObject::store().write("game", Json{{"PASSPORTLOGIN", kPassport}}).ok());
  restart();
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
  // With a usable key this read would have put a sealed value in its place; here the stored form
  // must stay exactly as it was.
  EXPECT_EQ(stored("game", "PASSPORTLOGIN"), kPassport);
}

TEST_F(ShareObjManagerTest, KeyFileCutShortIsSetAsideAndReplaced) {
  { std::ofstream(keyPath(), std::ios::binary) << "short"; }
  ::chmod(keyPath().c_str(), 0600);
  // The key file holds only the five bytes of "short" where 32 are needed. The save has to notice
  // this, move the file away and make a new key, or the login could not be read after the restart.
  mgr().savePassportResult(kPassport);
  restart();
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
  EXPECT_EQ(fs::file_size(keyPath()), 32u);
  bool asideFound = false;
  for (const auto& e : fs::directory_iterator(dir_)) {
    // Tests for names that begin with this text, since rfind from position 0 can match only at the
    // start. Whatever follows the dash is left open.
    asideFound |= e.path().filename().string().rfind("storage.key.damaged-", 0) == 0;
  }
  EXPECT_TRUE(asideFound);
}

TEST_F(ShareObjManagerTest, EffectFileKeysCannotReachTheCredentials) {
  mgr().savePassportResult(kPassport);
  // Effect files are stored in "game" under a key the caller chooses, the same store that holds
  // the credentials. Both directions are checked: the write must not replace the login, and the
  // read must not hand out its stored form.
  mgr().saveEffectswf("plain", "PASSPORTLOGIN");
  EXPECT_FALSE(mgr().getEffectswf("PASSPORTLOGIN"));
  EXPECT_EQ(mgr().getPassportResult(), kPassport);
}

// Checks only how the path is derived, so it needs neither the fixture nor any files. The key's
// name is the folder's own plus ".key", after a trailing slash is dropped and dots are resolved:
// "/tmp/a/../b" becomes "/tmp/b" and then "/tmp/b.key". An empty path and the root have no folder
// name to extend, and both give an empty text.
TEST(CredentialVaultPath, KeyFileSitsBesideTheStorageFolder) {
  EXPECT_EQ(CredentialVault::keyPathFor("/home/u/.local/share/card-client"), "/home/u/.local/share/card-client.key");
  EXPECT_EQ(CredentialVault::keyPathFor("/home/u/.local/share/card-client/"), "/home/u/.local/share/card-client.key");
  EXPECT_EQ(CredentialVault::keyPathFor("/tmp/a/../b"), "/tmp/b.key");
  EXPECT_EQ(CredentialVault::keyPathFor(""), "");
  EXPECT_EQ(CredentialVault::keyPathFor("/"), "");
}
