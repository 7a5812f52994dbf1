// Damaged local stores read at the next start, as the client reads them:
// a good store (the account with its sealed password, the sealed passport
// result with the keyed digest of its servers, the sealed second login
// result, the sealed device id, the sealed pending purchases, the settings
// record and the data version) is made once; each input damages one thing
// of it, and the store is opened again through the local-store manager.
// Whatever the damage: no crash; every sealed value reads as itself or as
// nothing, never as something else, unless the damaged store holds an
// earlier version's plain copy of it there, in the form its reader
// expects; a sealed value that reads as nothing is still in its store or
// kept in damaged_values; what the damage did not touch reads as it was
// saved; a database file that is set aside is kept byte for byte, and the
// fresh store that takes its place keeps what is written to it.
//
// Input: the first byte picks the damage, the rest is its matter:
//   0  edits of the database file: (offset low, offset high, length, bytes)...
//   1  the database file replaced by the bytes
//   2  the key file replaced by the bytes
//   3  the "game" store's stored text replaced by the bytes
//   4  the saved passport result's stored value replaced by the bytes (JSON)
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/codec/Md5.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/managers/CredentialVault.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/Check.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;
using ria::ShareObjManager;

const Json kResult = Json{{"source", "dev-1"}, {"U_ID", "500"}, {"key", "login-key-1"}, {"GS_ID", 7}};
const Json kSecondResult = Json{{"source", "dev-2"}, {"key", "login-key-2"}};
const Json kPurchases = Json::array({Json{{"productId", "gem-1"}, {"signedData", "signed-1"}}});
const std::string kServers = "passport_root=https://pp.example/\n";
const Json kSettings = Json{{"music", 1}, {"sound", 0}};

// The forms in which an earlier version kept a login result and a text in
// the clear: nothing that bears a mark of the store's own forms ('$...'),
// and for a login result at least one of its fields.
bool plainLoginResult(const Json& v) {
  static const char* const fields[] = {"source",     "U_ID",         "key",      "timestamp", "GS_IP",
                                       "GS_CHAT_IP", "GS_CHAT_PORT", "GS_ID",    "GS_DESC",   "LOGIN_TYPE",
                                       "GS_NAME",    "nickName",     "loginUin", "sessionId"};
  if (!v.is_object()) return false;
  bool field = false;
  for (const auto& [name, member] : v.items()) {
    if (name.rfind('$', 0) == 0) return false;
    for (const char* f : fields) field = field || name == f;
  }
  return field;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The value at a key of a store as the database file holds it; null when
// there is none or it cannot be read. Read as a file that never changes,
// so that the look leaves no journal or lock beside the file, nor changes
// a byte of it, whatever its header says.
Json storedMember(const std::string& db, const char* name, const char* key) {
  sqlite3* h = nullptr;
  std::string text;
  bool found = false;
  const std::string uri = "file:" + db + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT value FROM stores WHERE name = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, name, -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) {
        const void* v = sqlite3_column_blob(st, 0);
        text.assign(static_cast<const char*>(v ? v : ""), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        found = true;
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  if (!found) return Json();
  const Json value = platform::parseJson(text);
  return value.is_object() ? platform::member(value, key) : Json();
}

struct Store {
  std::string dir = fuzzsupport::TempFolder::path() + "/storage";
  std::string db = dir + "/local.db";
  std::string key = fuzzsupport::TempFolder::path() + "/storage.key";
  std::string goodDb, goodKey;
  Json goodServers;  // the keyed digest of kServers

  // Opens the store in the folder, as a start of the client does.
  void open() {
    platform::Settings::instance().set("storage_dir", dir);
    platform::SharedObject::setDatabasePath(db);
    ShareObjManager::resetInstance();
  }
  void close() {
    ShareObjManager::resetInstance();
    platform::SharedObject::setDatabasePath("");
  }

  Store() {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    open();
    ShareObjManager& m = ShareObjManager::getInstance();
    m.saveUserAccount("player-1", "secret-1");
    m.savePassportResult(kResult, kServers);
    m.saveSPPResult(kSecondResult);
    m.saveMac("device-1");
    m.savePendingPurchases(kPurchases);
    m.saveSettingsInfo(kSettings);
    m.saveHttpVersion("7");
    m.flushAll();
    close();
    goodDb = readAll(db);
    goodKey = readAll(key);
    check(!goodDb.empty() && goodKey.size() == 32);
    goodServers = storedMember(db, ShareObjManager::STORE_GAME, ShareObjManager::KEY_PASSPORT_LOGIN_SERVERS);
    check(goodServers.is_object());
  }

  // The good store again, without what an earlier input set aside.
  void restore() {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    writeAll(db, goodDb);
    writeAll(key, goodKey);
  }
};

// Replaces the stored text of a store, or one value of it, with bytes the
// store's own writer would never put there.
void setStoredText(const std::string& db, const std::string& name, const std::string& text) {
  sqlite3* h = nullptr;
  if (sqlite3_open(db.c_str(), &h) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "UPDATE stores SET value = ?1 WHERE name = ?2", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_blob(st, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(st);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
}

bool keptAside(const std::string& db, const std::string& text) {
  sqlite3* h = nullptr;
  bool found = false;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT value FROM damaged_values", -1, &st, nullptr) == SQLITE_OK) {
      while (!found && sqlite3_step(st) == SQLITE_ROW) {
        const void* v = sqlite3_column_blob(st, 0);
        const int n = sqlite3_column_bytes(st, 0);
        found = std::string(static_cast<const char*>(v ? v : ""), static_cast<size_t>(n)) == text;
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Store store;
  if (size == 0 || size > 65536) return 0;
  const int damage = data[0] % 5;
  const std::string matter(reinterpret_cast<const char*>(data + 1), size - 1);
  store.restore();

  std::string damagedDb;
  switch (damage) {
    case 0: {
      std::string bytes = store.goodDb;
      for (size_t at = 0; at + 3 <= matter.size();) {
        const size_t offset =
            (static_cast<uint8_t>(matter[at]) | static_cast<uint8_t>(matter[at + 1]) << 8) % bytes.size();
        const size_t length = static_cast<uint8_t>(matter[at + 2]);
        at += 3;
        for (size_t i = 0; i < length && at < matter.size() && offset + i < bytes.size(); ++i)
          bytes[offset + i] = matter[at++];
      }
      writeAll(store.db, bytes);
      damagedDb = bytes;
      break;
    }
    case 1:
      writeAll(store.db, matter);
      damagedDb = matter;
      break;
    case 2:
      writeAll(store.key, matter);
      break;
    case 3:
      setStoredText(store.db, ShareObjManager::STORE_GAME, matter);
      break;
    default: {
      const Json planted = Json::parse(matter, nullptr, false);
      if (planted.is_discarded()) return 0;
      platform::KeyValueStore kv(store.db);
      Json game = kv.read(ShareObjManager::STORE_GAME);
      game[ShareObjManager::KEY_PASSPORT_LOGIN] = planted;
      check(kv.write(ShareObjManager::STORE_GAME, game).ok());
      break;
    }
  }

  // Every sealed value, what the damaged store holds in its place, and
  // whether that is a plain copy of the form its reader expects.
  struct Sealed {
    const char* name;
    const char* key;
    bool (*plain)(const Json&);
    Json found;
  };
  auto text = [](const Json& v) { return v.is_string(); };
  auto none = [](const Json&) { return false; };
  auto md5 = [](const Json& v) {
    return v.is_string() && v.get_ref<const std::string&>().size() == 32 &&
           v.get_ref<const std::string&>().find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  Sealed sealed[] = {
      {ShareObjManager::STORE_GAME, ShareObjManager::KEY_PASSWORD, text, {}},
      {ShareObjManager::STORE_GAME, ShareObjManager::KEY_PASSPORT_LOGIN, plainLoginResult, {}},
      {ShareObjManager::STORE_GAME, ShareObjManager::KEY_SPP_LOGIN, plainLoginResult, {}},
      {ShareObjManager::STORE_GAME, ShareObjManager::KEY_PASSPORT_LOGIN_SERVERS, md5, {}},
      {ShareObjManager::STORE_SYSTEM, ShareObjManager::KEY_MAC, text, {}},
      {ShareObjManager::STORE_BILLING, ShareObjManager::KEY_PENDING_PURCHASES, none, {}},
  };
  for (Sealed& v : sealed) v.found = storedMember(store.db, v.name, v.key);
  // Read as itself, as nothing, or as the plain copy the store holds.
  auto readsAsSaved = [](const Sealed& v, const Json& read, const Json& saved) {
    return read.is_null() || read == saved || (v.plain(v.found) && read == v.found);
  };

  store.open();
  ShareObjManager& m = ShareObjManager::getInstance();
  const auto account = m.loadUserAccount();
  const Json result = m.getPassportResult();
  const Json second = m.getSPPResult();
  const auto mac = m.getMac();
  const Json purchases = m.getPendingPurchases();
  const bool sameServers = m.passportResultServersAre(kServers);
  const Json* settings = m.loadSettingsInfo();
  const auto version = m.loadHttpVersion();
  platform::KeyValueStore& kv = platform::SharedObject::store();

  check(readsAsSaved(sealed[0], account && !account->password.empty() ? Json(account->password) : Json(), "secret-1"));
  check(readsAsSaved(sealed[1], result, kResult));
  check(readsAsSaved(sealed[2], second, kSecondResult));
  // The servers match only by their keyed digest or the plain MD5 an
  // earlier version kept.
  check(!sameServers || sealed[3].found == store.goodServers || sealed[3].found == platform::Md5::hex(kServers));
  check(readsAsSaved(sealed[4], mac ? Json(*mac) : Json(), "device-1"));
  check(readsAsSaved(sealed[5], purchases, kPurchases));
  if (damage == 2 || damage == 4) {
    // Only the key or one sealed value was damaged: the rest is as saved.
    check(account && account->userName == "player-1" && version == std::optional<std::string>("7"));
    check(settings && *settings == kSettings);
    if (damage == 4) {
      check(account->password == "secret-1" && second == kSecondResult &&
            mac == std::optional<std::string>("device-1"));
      check(purchases == kPurchases && sameServers);
    }
  }
  if (damage == 3) {
    // The damaged store reads as empty, its text kept aside; the others
    // are as saved.
    check(mac == std::optional<std::string>("device-1") && purchases == kPurchases);
    const Json parsed = Json::parse(matter, nullptr, false);
    if (!parsed.is_object()) check(keptAside(store.db, matter));
  }
  if (!damagedDb.empty() && kv.recoveredFromDamage()) {
    check(readAll(kv.setAsidePaths().front()) == damagedDb);
  } else if (!kv.inMemory()) {
    // A sealed value that was read as nothing is where it was, or kept
    // aside (the passport result with its servers, when they are
    // damaged); a plain copy that was read is sealed in its place.
    for (const Sealed& v : sealed) {
      if (v.found.is_null()) continue;
      const Json now = platform::member(kv.read(v.name), v.key);
      check(now == v.found || ria::CredentialVault::isSealed(now) || ria::CredentialVault::isKeyedDigest(now) ||
            keptAside(store.db, v.found.dump(-1, ' ', false, Json::error_handler_t::replace)));
    }
  }

  // What the next login writes is kept, whatever was found.
  m.saveHttpVersion("8");
  const bool backed = !kv.inMemory();
  store.close();
  store.open();
  if (backed) check(ShareObjManager::getInstance().loadHttpVersion() == std::optional<std::string>("8"));
  store.close();
  return 0;
}
