// Damaged local stores read at the next start, as the client reads them:
// a good store (the account with its sealed password, the sealed passport
// result, the sealed device id, the settings record and the data version)
// is made once; each input damages one thing of it, and the store is
// opened again through the local-store manager. Whatever the damage: no
// crash; a sealed value reads as itself or as nothing, never as something
// else; what the damage did not touch reads as it was saved; a database
// file that is set aside is kept byte for byte, and the fresh store that
// takes its place keeps what is written to it.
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

#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/Check.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;
using ria::ShareObjManager;

const Json kResult = Json{{"source", "dev-1"}, {"U_ID", "500"}, {"key", "login-key-1"}, {"GS_ID", 7}};
const Json kSettings = Json{{"music", 1}, {"sound", 0}};

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}


struct Store {
  std::string dir = fuzzsupport::TempFolder::path() + "/storage";
  std::string db = dir + "/local.db";
  std::string key = fuzzsupport::TempFolder::path() + "/storage.key";
  std::string goodDb, goodKey;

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
    m.savePassportResult(kResult);
    m.saveMac("device-1");
    m.saveSettingsInfo(kSettings);
    m.saveHttpVersion("7");
    m.flushAll();
    close();
    goodDb = readAll(db);
    goodKey = readAll(key);
    check(!goodDb.empty() && goodKey.size() == 32);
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
  // What the damage put where a sealed value stood.
  Json planted, plantedPassword;
  switch (damage) {
    case 0: {
      std::string bytes = store.goodDb;
      for (size_t at = 0; at + 3 <= matter.size();) {
        const size_t offset = (static_cast<uint8_t>(matter[at]) | static_cast<uint8_t>(matter[at + 1]) << 8) % bytes.size();
        const size_t length = static_cast<uint8_t>(matter[at + 2]);
        at += 3;
        for (size_t i = 0; i < length && at < matter.size() && offset + i < bytes.size(); ++i) bytes[offset + i] = matter[at++];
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
    case 3: {
      setStoredText(store.db, ShareObjManager::STORE_GAME, matter);
      const Json text = Json::parse(matter, nullptr, false);
      if (text.is_object()) planted = platform::member(text, ShareObjManager::KEY_PASSPORT_LOGIN);
      if (text.is_object()) plantedPassword = platform::member(text, ShareObjManager::KEY_PASSWORD);
      break;
    }
    default: {
      planted = Json::parse(matter, nullptr, false);
      if (planted.is_discarded()) return 0;
      platform::KeyValueStore kv(store.db);
      Json game = kv.read(ShareObjManager::STORE_GAME);
      game[ShareObjManager::KEY_PASSPORT_LOGIN] = planted;
      check(kv.write(ShareObjManager::STORE_GAME, game).ok());
      break;
    }
  }

  store.open();
  ShareObjManager& m = ShareObjManager::getInstance();
  const auto account = m.loadUserAccount();
  const Json result = m.getPassportResult();
  const auto mac = m.getMac();
  const Json* settings = m.loadSettingsInfo();
  const auto version = m.loadHttpVersion();
  platform::KeyValueStore& kv = platform::SharedObject::store();

  // Sealed values read as themselves or as nothing.
  // A plain value where a sealed one stood is an older copy, read as it is.
  check(result.is_null() || result == kResult || (damage >= 3 && result == planted));
  check(!account || account->password.empty() || account->password == "secret-1" || damage < 2 ||
        (damage == 3 && account->password == platform::toText(plantedPassword)));
  check(!mac || *mac == "device-1" || damage < 2);
  if (damage == 2 || damage == 4) {
    // Only the key or one sealed value was damaged: the rest is as saved.
    check(account && account->userName == "player-1" && version == std::optional<std::string>("7"));
    check(settings && *settings == kSettings);
    check(mac == std::optional<std::string>("device-1") || damage == 2);
  }
  if (damage == 3) {
    // The damaged store reads as empty, its text kept aside; the others
    // are as saved.
    check(mac == std::optional<std::string>("device-1"));
    const Json parsed = Json::parse(matter, nullptr, false);
    if (!parsed.is_object()) check(keptAside(store.db, matter));
  }
  if (!damagedDb.empty() && kv.recoveredFromDamage()) {
    check(readAll(kv.setAsidePaths().front()) == damagedDb);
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
