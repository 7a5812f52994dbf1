#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/ErrorOr.h"
#include "platform/core/Json.h"

struct sqlite3;

namespace platform {

// Named stores of one JSON object each, kept in a single SQLite database
// file. Every write is its own transaction in rollback-journal mode with full
// sync, so it is on disk when write() returns and the next process sees it.
//
// Damage never stops the client. A database file that SQLite finds is not a
// database, or malformed, or whose header lets SQLite read it but write
// nothing (a later write format), is renamed next to itself with a
// ".damaged-<timestamp>" suffix (its journal with it), reported through
// problems() and Log::error, and a fresh empty database takes its place; this
// is checked on open and again whenever SQLite reports damage later. A file
// that cannot be opened at all (no permission, not writable, locked, a folder
// in its place) may well hold a good store: it is reported with its cause and
// left alone, and the store goes on in memory. A stored value that does not
// parse as a JSON object reads as an empty object; its text is kept aside in
// the same database (table damaged_values) and reported, as is a single
// value that a reader takes out (keepAside). In memory, every
// write returns an error saying it was not saved. Each problem is logged
// once, here; callers need not log the errors they get back again.
//
// Store names are only ever bound as parameters, never put into SQL text.
class KeyValueStore {
 public:
  // An empty path or ":memory:" gives a store in memory, for tests and for
  // runs without storage. Missing folders on the path are created.
  explicit KeyValueStore(std::string path);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The stored object, or an empty object when there is none.
  Json read(const std::string& name);
  // Replaces the store's object; only objects are accepted.
  ErrorOr<void> write(const std::string& name, const Json& object);
  // Writes are committed when write() returns, so this only says whether the
  // store is backed by its file.
  ErrorOr<void> flush(const std::string& name);
  // Keeps a text that a reader took out of a store (one value its reader
  // cannot use) in damaged_values with the reason, reported like the
  // store's own finds. Fails when it could not be kept: the caller then
  // leaves the value where it was.
  ErrorOr<void> keepAside(const std::string& name, const std::string& text, const std::string& reason);
  // Removes the store; removing one that does not exist is fine.
  ErrorOr<void> clear(const std::string& name);
  // Names of all stores, sorted.
  std::vector<std::string> names();

  const std::string& path() const { return path_; }
  bool inMemory() const { return inMemory_; }
  // Whether the database file was found damaged and set aside since opening.
  bool recoveredFromDamage() const { return !setAsidePaths_.empty(); }
  // Where damaged files went, oldest first.
  const std::vector<std::string>& setAsidePaths() const { return setAsidePaths_; }
  // Every problem met since opening (damage, unreadable values, failed
  // writes), oldest first; also written to the log as errors.
  const std::vector<std::string>& problems() const { return problems_; }
  const std::string& lastProblem() const;

 private:
  struct Statements;

  enum class Opened { Ok, Damaged, Unusable };
  // Opens path_ (or memory). Damaged: the file is there but is no database
  // of ours; Unusable: something else (locked, folder missing, disk full).
  Opened openFile(std::string& why);
  bool prepare(std::string& why);
  void closeDatabase();
  // Sets the damaged file aside and starts a fresh database.
  void recover(const std::string& why);
  // Falls back to an empty database in memory.
  void openInMemory(const std::string& why);
  bool isDamage(int code) const;
  // Moves an unreadable stored value into damaged_values.
  void setAsideValue(const std::string& name, const std::string& text, const std::string& reason);
  // One row of damaged_values; true when it was written.
  bool insertAside(const std::string& name, const std::string& text, const std::string& reason);
  void report(const std::string& problem);
  // Runs one step of a write statement, recovering once on damage.
  ErrorOr<void> runWrite(const std::string& what, const std::string& name, const std::string* value);

  std::string path_;
  bool inMemory_ = false;
  bool fallback_ = false;  // in memory because the file could not be used
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  std::vector<std::string> setAsidePaths_;
  std::vector<std::string> problems_;
};

}  // namespace platform
