#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/storage/PrivateFiles.h"
#include "platform/time/Clock.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCategory = "store";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS stores(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS damaged_values(id INTEGER PRIMARY KEY, name TEXT NOT NULL, value TEXT NOT NULL,"
    " found_at TEXT NOT NULL, reason TEXT NOT NULL);";

std::string utcStamp(const char* format) {
  const auto now = static_cast<std::time_t>(realWallMs() / 1000);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, format, &tm);
  return text;
}

// Store names may hold anything; keep log lines on one line and short.
std::string quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name.substr(0, 80)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
  if (name.size() > 80) out += "...";
  return out + "\"";
}

bool bindText(sqlite3_stmt* st, int index, const std::string& text) {
  return sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

std::string columnText(sqlite3_stmt* st, int column) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_blob(st, column));
  int n = sqlite3_column_bytes(st, column);
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

}  // namespace

struct KeyValueStore::Statements {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* names = nullptr;
  sqlite3_stmt* setAside = nullptr;

  ~Statements() {
    for (sqlite3_stmt* st : {select, upsert, remove, names, setAside}) sqlite3_finalize(st);
  }
};

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
  inMemory_ = path_.empty() || path_ == ":memory:";
  std::string why;
  if (inMemory_) {
    if (openFile(why) != Opened::Ok) report("in-memory store could not be opened: " + why);
    return;
  }
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) PrivateFiles::makeFolders(parent.string());
  switch (openFile(why)) {
    case Opened::Ok:
      return;
    case Opened::Damaged:
      recover(why);
      return;
    // Locked by another process, no folder, a full disk: the file may be
    // perfectly good, so it stays where it is.
    case Opened::Unusable:
      openInMemory("database " + path_ + " could not be opened: " + why);
      return;
  }
}

KeyValueStore::~KeyValueStore() { closeDatabase(); }

const std::string& KeyValueStore::lastProblem() const {
  static const std::string none;
  return problems_.empty() ? none : problems_.back();
}

void KeyValueStore::report(const std::string& problem) {
  problems_.push_back(problem);
  Log::error(kCategory, problem);
}

bool KeyValueStore::isDamage(int code) const {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || code == SQLITE_IOERR_SHORT_READ;
}

void KeyValueStore::closeDatabase() {
  statements_.reset();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

KeyValueStore::Opened KeyValueStore::openFile(std::string& why) {
  closeDatabase();
  bool memory = inMemory_ || fallback_;
  // What a failing SQLite code says about the file.
  // Only a file SQLite reads and finds to be no database, or malformed, is
  // damaged. One it cannot open at all (no permission, a folder in its
  // place, locked, a folder that cannot be written) may hold a good store:
  // it is left alone.
  auto verdict = [&](int code) {
    if (db_) {
      if (int sys = sqlite3_system_errno(db_); sys != 0) why += std::string(" (") + std::strerror(sys) + ")";
    }
    closeDatabase();
    // A header SQLite reads but cannot use (a text encoding or schema
    // format it does not know) comes with no code of its own: such a file
    // is no store this client wrote. Left alone, it would keep every later
    // run in memory, saving nothing.
    const bool unusableHeader = (code & 0xff) == SQLITE_ERROR && why.find("unsupported file format") == 0;
    return isDamage(code) || unusableHeader ? Opened::Damaged : Opened::Unusable;
  };
  if (!memory) {
    // A missing or empty file is simply a new store, nothing to report.
    std::error_code ec;
    const auto status = fs::symlink_status(path_, ec);
    if (!fs::exists(status))
      Log::info(kCategory, "no database at " + path_ + " yet: starting a new store");
    else if (fs::is_regular_file(status) && fs::file_size(path_, ec) == 0 && !ec)
      Log::info(kCategory, "database " + path_ + " is empty: starting a new store");
  }
#ifdef CARD_REPEATABLE_RUNS
  // A fuzzing build: SQLite's own random draws (a journal's nonce, its
  // temporary files' names) the same in every run, from the first store on.
  static const bool seeded = sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, 1, nullptr) == SQLITE_OK;
  (void)seeded;
#endif
  int rc = sqlite3_open_v2(memory ? ":memory:" : path_.c_str(), &db_,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    if (db_) rc = sqlite3_extended_errcode(db_);
    return verdict(rc);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

  auto exec = [&](const char* sql) {
    char* message = nullptr;
    int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) why = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return code;
  };

  // A replaced or removed value is overwritten, not left in free space of
  // the file: saved credentials are rewritten sealed in place of plain ones.
  if ((rc = exec("PRAGMA secure_delete=ON")) != SQLITE_OK) return verdict(rc);
  if (!memory && sqlite3_db_readonly(db_, "main") == 1) {
    // SQLite opens a file it may not write read-only without a word; every
    // write would then fail.
    why = "the file cannot be written";
    closeDatabase();
    return Opened::Unusable;
  }
  if (!memory) {
    // Reading the schema's version reads the file's header. A header whose
    // write version is of a later format lets SQLite read the file but
    // write nothing to it, again without a word: every write would fail
    // while the store looks backed by its file. The file itself may be
    // written (checked above), so this is no store this client wrote.
    if ((rc = exec("PRAGMA schema_version")) != SQLITE_OK) return verdict(rc);
    if (sqlite3_db_readonly(db_, "main") == 1) {
      why = "its header allows reading only";
      closeDatabase();
      return Opened::Damaged;
    }
    // Checked before anything is written. Only the first few findings go
    // into the report; one is enough to act.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(3)", -1, &check, nullptr);
    std::string result;
    while (rc == SQLITE_OK && (rc = sqlite3_step(check)) == SQLITE_ROW) {
      std::string line = columnText(check, 0);
      for (char& ch : line) ch = ch == '\n' ? ' ' : ch;
      result += (result.empty() ? "" : "; ") + line;
      rc = SQLITE_OK;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) {
      why = sqlite3_errmsg(db_);
      return verdict(rc);
    }
    if (result != "ok") {
      why = "integrity check failed: " + result;
      closeDatabase();
      return Opened::Damaged;
    }
    // Rollback journal and a full sync on every commit: each write is on
    // disk when it returns, and the folder holds one file between writes.
    // Set only once the file is found sound: changing the journal mode of a
    // file kept in another rewrites its header, and a damaged file is set
    // aside as it was found.
    if ((rc = exec("PRAGMA journal_mode=DELETE")) != SQLITE_OK) return verdict(rc);
    if ((rc = exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return verdict(rc);
  }
  if ((rc = exec(kSchema)) != SQLITE_OK) return verdict(rc);
  if (!prepare(why)) {
    closeDatabase();
    return Opened::Damaged;
  }
  // The store holds what the user keeps: the user's alone, whatever the
  // umask made it (SQLite gives its journal the same mode).
  if (!memory) PrivateFiles::tighten(path_);
  return Opened::Ok;
}

bool KeyValueStore::prepare(std::string& why) {
  auto s = std::make_unique<Statements>();
  struct Entry {
    sqlite3_stmt** target;
    const char* sql;
  };
  const Entry entries[] = {
      {&s->select, "SELECT value FROM stores WHERE name = ?1"},
      {&s->upsert,
       "INSERT INTO stores(name, value) VALUES(?1, ?2) ON CONFLICT(name) DO UPDATE SET value = excluded.value"},
      {&s->remove, "DELETE FROM stores WHERE name = ?1"},
      {&s->names, "SELECT name FROM stores ORDER BY name"},
      {&s->setAside, "INSERT INTO damaged_values(name, value, found_at, reason) VALUES(?1, ?2, ?3, ?4)"},
  };
  for (const Entry& e : entries) {
    // A database of the right kind but another layout fails here; it is
    // treated like a damaged one.
    if (sqlite3_prepare_v2(db_, e.sql, -1, e.target, nullptr) != SQLITE_OK) {
      why = std::string("unexpected layout: ") + sqlite3_errmsg(db_);
      return false;
    }
  }
  statements_ = std::move(s);
  return true;
}

void KeyValueStore::openInMemory(const std::string& why) {
  report(why + "; keeping the store in memory only, nothing will be saved");
  fallback_ = true;
  std::string again;
  if (openFile(again) != Opened::Ok) report("in-memory store could not be opened: " + again);
}

void KeyValueStore::recover(const std::string& why) {
  closeDatabase();
  report("database " + path_ + " is damaged (" + why + ")");
  std::string aside = path_ + ".damaged-" + utcStamp("%Y%m%d-%H%M%S");
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
    aside = path_ + ".damaged-" + utcStamp("%Y%m%d-%H%M%S") + "-" + std::to_string(n);
  }
  fs::rename(path_, aside, ec);
  if (ec) {
    openInMemory("damaged database " + path_ + " could not be moved aside: " + ec.message());
    return;
  }
  // A journal left next to the damaged file belongs to it; SQLite would
  // otherwise play it back into the fresh database.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::string side = path_ + suffix;
    if (!fs::exists(fs::symlink_status(side, ec))) continue;
    fs::rename(side, aside + suffix, ec);
    if (ec) fs::remove(side, ec);
    if (ec) {
      openInMemory("journal " + side + " of the damaged database could not be removed: " + ec.message());
      return;
    }
  }
  setAsidePaths_.push_back(aside);
  report("damaged database moved aside to " + aside + "; starting with an empty store");
  std::string again;
  if (openFile(again) != Opened::Ok) openInMemory("fresh database " + path_ + " could not be made: " + again);
}

Json KeyValueStore::read(const std::string& name) {
  for (int attempt = 0; attempt < 2 && statements_; ++attempt) {
    sqlite3_stmt* st = statements_->select;
    sqlite3_reset(st);
    if (!bindText(st, 1, name)) break;
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      std::string text = columnText(st, 0);
      sqlite3_reset(st);
      Json value = platform::parseJson(text);
      if (!value.is_discarded() && value.is_object()) return value;
      std::string reason = value.is_discarded() ? "not valid JSON" : std::string("a JSON ") + value.type_name();
      setAsideValue(name, text, reason);
      return Json::object();
    }
    std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(st);
    if (rc == SQLITE_DONE) return Json::object();
    if (isDamage(rc) && attempt == 0 && !inMemory_ && !fallback_) {
      recover(message);
      continue;
    }
    report("store " + quoted(name) + " could not be read: " + message);
    break;
  }
  return Json::object();
}

void KeyValueStore::setAsideValue(const std::string& name, const std::string& text, const std::string& reason) {
  report("store " + quoted(name) + " holds " + reason + "; it reads as empty and its text is kept in damaged_values");
  // Both steps or neither: the text must not vanish from stores without
  // landing in damaged_values.
  bool ok =
      sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK && insertAside(name, text, reason);
  sqlite3_stmt* drop = statements_->remove;
  sqlite3_reset(drop);
  ok = ok && bindText(drop, 1, name) && sqlite3_step(drop) == SQLITE_DONE;
  sqlite3_reset(drop);
  ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    std::string message = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    report("unreadable value of store " + quoted(name) + " could not be kept aside: " + message);
  }
}

bool KeyValueStore::insertAside(const std::string& name, const std::string& text, const std::string& reason) {
  sqlite3_stmt* keep = statements_->setAside;
  sqlite3_reset(keep);
  const bool ok = bindText(keep, 1, name) && bindText(keep, 2, text) &&
                  bindText(keep, 3, utcStamp("%Y-%m-%dT%H:%M:%SZ")) && bindText(keep, 4, reason) &&
                  sqlite3_step(keep) == SQLITE_DONE;
  sqlite3_reset(keep);
  sqlite3_clear_bindings(keep);
  return ok;
}

ErrorOr<void> KeyValueStore::keepAside(const std::string& name, const std::string& text, const std::string& reason) {
  if (!statements_)
    return ErrorText{"a value of store " + quoted(name) + " could not be kept aside: storage is unusable"};
  report("store " + quoted(name) + " holds " + reason + "; it is kept in damaged_values");
  if (!insertAside(name, text, reason)) {
    std::string problem = "a value of store " + quoted(name) + " could not be kept aside: " + sqlite3_errmsg(db_);
    report(problem);
    return ErrorText{problem};
  }
  return {};
}

ErrorOr<void> KeyValueStore::write(const std::string& name, const Json& object) {
  if (!object.is_object()) {
    std::string problem = "store " + quoted(name) + ": only a JSON object can be stored, not " + object.type_name();
    report(problem);
    return ErrorText{problem};
  }
  // Replacement instead of an exception for texts that are not UTF-8.
  std::string text = object.dump(-1, ' ', false, Json::error_handler_t::replace);
  return runWrite("written", name, &text);
}

ErrorOr<void> KeyValueStore::clear(const std::string& name) { return runWrite("cleared", name, nullptr); }

ErrorOr<void> KeyValueStore::runWrite(const std::string& what, const std::string& name, const std::string* value) {
  for (int attempt = 0; attempt < 2 && statements_; ++attempt) {
    sqlite3_stmt* st = value ? statements_->upsert : statements_->remove;
    sqlite3_reset(st);
    bool bound = bindText(st, 1, name) && (!value || bindText(st, 2, *value));
    int rc = bound ? sqlite3_step(st) : SQLITE_MISUSE;
    std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc == SQLITE_DONE) {
      // Said once, when the file could not be used; not again per write.
      if (fallback_)
        return ErrorText{"store " + quoted(name) + " was " + what + " in memory only: storage is unusable"};
      return {};
    }
    if (isDamage(rc) && attempt == 0 && !inMemory_ && !fallback_) {
      // The fresh database gets this write, so the newest value survives.
      recover(message);
      continue;
    }
    std::string problem = "store " + quoted(name) + " could not be " + what + ": " + message;
    report(problem);
    return ErrorText{problem};
  }
  return ErrorText{"store " + quoted(name) + " could not be " + what + ": storage is unusable"};
}

ErrorOr<void> KeyValueStore::flush(const std::string& name) {
  if (!statements_) return ErrorText{"store " + quoted(name) + " could not be flushed: storage is unusable"};
  if (fallback_) return ErrorText{"store " + quoted(name) + " is kept in memory only: storage is unusable"};
  return {};
}

std::vector<std::string> KeyValueStore::names() {
  std::vector<std::string> out;
  for (int attempt = 0; attempt < 2 && statements_; ++attempt) {
    sqlite3_stmt* st = statements_->names;
    sqlite3_reset(st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) out.push_back(columnText(st, 0));
    std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(st);
    if (rc == SQLITE_DONE) return out;
    out.clear();
    if (isDamage(rc) && attempt == 0 && !inMemory_ && !fallback_) {
      recover(message);
      continue;
    }
    report("store names could not be listed: " + message);
    break;
  }
  return out;
}

}  // namespace platform
