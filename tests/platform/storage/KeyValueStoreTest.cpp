/*
 * Checks a store of named JSON objects kept in an SQLite file: what is saved, what happens to a
 * damaged file, and when the store works in memory only. The tests spoil the file or lock it from
 * outside, open a store on it, and then look at the store's own report, the logged errors and the
 * files in the folder. The line they draw is that a damaged file is moved aside and replaced,
 * while one that cannot be opened or is locked stays where it is and writes report failure. Stores
 * are mostly closed by leaving a block before the file is opened again, so that the second one
 * reads from disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "support/Fixtures.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact for comparing whole files. A file that cannot be opened gives
// an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates and rewrites the file in place, so a store that has it open sees the new bytes instead
// of keeping an old copy.
void spit(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs SQL on its own connection, as another process would.
std::string sqlOutside(const std::string& path, const std::string& sql, const std::vector<std::string>& params = {}) {
  // Returns the first column of the rows joined by "|", "NULL" for a null value, or "error: " and
  // SQLite's message if the statement does not compile. A statement without rows, such as an
  // INSERT, runs in the first step and gives an empty string.
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* st = nullptr;
  std::string result;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
    for (size_t i = 0; i < params.size(); ++i) {
      // SQLite counts parameters from 1, hence i + 1. The length is passed, so a value may contain
      // NUL bytes.
      sqlite3_bind_text(st, static_cast<int>(i + 1), params[i].data(), static_cast<int>(params[i].size()),
                        SQLITE_TRANSIENT);
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      if (!result.empty()) result += "|";
      // The pointer is good only until the next step, so the text is copied into result at once.
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      result += text ? text : "NULL";
    }
  } else {
    result = std::string("error: ") + sqlite3_errmsg(db);
  }
  // The statement goes first, since sqlite3_close refuses to close a connection that still has
  // one. Finalizing a null statement does nothing.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return result;
}

class KeyValueStoreTest : public ::testing::Test {
 protected:
  // Only the folder is made; the database file is left for the store to create. The sink keeps
  // errors alone, as "category: message", so tests can count them.
  void SetUp() override {
    dir_ = testsupport::makeTempDir("kvstore");
    ASSERT_FALSE(dir_.empty());
    path_ = dir_ + "/local.db";
    Log::setSink([this](Log::Level level, const std::string& category, const std::string& message) {
      if (level == Log::Level::Error) errors_.push_back(category + ": " + message);
    });
  }
  void TearDown() override {
    Log::setSink(nullptr);
    if (!HasFailure()) testsupport::removeTree(dir_);
  }

  // Gives full paths, so the result can be compared directly with the store's own setAsidePaths().
  std::vector<std::string> damagedFiles() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::string name = e.path().filename().string();
      if (name.rfind("local.db.damaged-", 0) == 0) out.push_back(e.path().string());
    }
    return out;
  }

  std::string dir_;
  std::string path_;
  std::vector<std::string> errors_;
};

}  // namespace

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningInKeyOrder) {
  // The keys are out of alphabetical order on purpose of the test: the comparison of dump() below
  // fails if they come back sorted.
  Json hero = Json::parse(R"({"zeta": 1, "alpha": {"list": [3, 1, 2]}, "name": "Ann"})");
  {
    KeyValueStore store(path_);
    // A name that was never written reads as an empty object and is no error.
    EXPECT_EQ(store.read("hero"), Json::object());
    ASSERT_TRUE(store.write("hero", hero).ok());
    ASSERT_TRUE(store.write("options", Json{{"sound", false}}).ok());
    EXPECT_TRUE(store.flush("hero").ok());
    // Committed on return: another connection sees it while this one is open.
    EXPECT_EQ(sqlOutside(path_, "SELECT value FROM stores WHERE name = 'hero'"), hero.dump());
  }
  KeyValueStore again(path_);
  Json back = again.read("hero");
  EXPECT_EQ(back, hero);
  EXPECT_EQ(back.dump(), hero.dump()) << "keys keep their order";
  EXPECT_EQ(again.names(), (std::vector<std::string>{"hero", "options"}));
  EXPECT_FALSE(again.recoveredFromDamage());
  EXPECT_TRUE(again.problems().empty());
  EXPECT_TRUE(errors_.empty());
  EXPECT_FALSE(fs::exists(path_ + "-journal")) << "one file between writes";
}

TEST_F(KeyValueStoreTest, WriteReplacesAndClearRemoves) {
  KeyValueStore store(path_);
  ASSERT_TRUE(store.write("a", Json{{"v", 1}}).ok());
  // A write replaces the whole object and does not merge: after it "a" holds w and no v.
  ASSERT_TRUE(store.write("a", Json{{"w", 2}}).ok());
  ASSERT_TRUE(store.write("b", Json::object()).ok());
  EXPECT_EQ(store.read("a"), (Json{{"w", 2}}));
  ASSERT_TRUE(store.clear("a").ok());
  EXPECT_TRUE(store.clear("never there").ok());
  EXPECT_EQ(store.read("a"), Json::object());
  // "b" was written as an empty object and is still listed, while "a" was cleared and is not. The
  // two read the same and differ in names().
  EXPECT_EQ(store.names(), std::vector<std::string>{"b"});

  // Only objects are stores.
  for (const Json& notObject : {Json(5), Json::array({1}), Json("text"), Json()}) {
    // A refused write, null included, must leave the stored value alone; "b" still reads as the
    // empty object it was given.
    auto r = store.write("b", notObject);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("only a JSON object"), std::string::npos) << r.error();
  }
  EXPECT_EQ(store.read("b"), Json::object());
}

TEST_F(KeyValueStoreTest, NamesWithSqlCharactersAreJustNames) {
  // The two names with a NUL share the three letters before it. If the name were cut there, both
  // would be the same key and the second write would replace the first, so explicit lengths are
  // given.
  const std::vector<std::string> names = {
      "it's",
      "\"quoted\"",
      "x'); DROP TABLE stores; --",
      "%",
      "_",
      "a%",
      "?1",
      ":name",
      "",
      "\xe5\x90\x8d\xe5\x89\x8d",
      std::string("nul\0inside", 10),
      std::string("nul\0other", 9),
      "back\\slash",
  };
  {
    KeyValueStore store(path_);
    for (size_t i = 0; i < names.size(); ++i) {
      // The index is the value, so a mix-up of two names shows as a wrong number when they are
      // read back.
      ASSERT_TRUE(store.write(names[i], Json{{"index", i}}).ok()) << i;
    }
    // The LIKE wildcards match only themselves.
    ASSERT_TRUE(store.clear("%").ok());
  }
  KeyValueStore store(path_);
  // Of 13 names 12 are left. Were "%" taken as a pattern, the clear would have removed them all.
  EXPECT_EQ(store.names().size(), names.size() - 1);
  for (size_t i = 0; i < names.size(); ++i) {
    Json expected = names[i] == "%" ? Json::object() : Json{{"index", i}};
    EXPECT_EQ(store.read(names[i]), expected) << i;
  }
  // The table is still there, so the name with DROP TABLE in it was stored as text and not run.
  EXPECT_EQ(sqlOutside(path_, "SELECT count(*) FROM sqlite_master WHERE name = 'stores'"), "1");
}

TEST_F(KeyValueStoreTest, TextsThatAreNotUtf8AreStoredReplaced) {
  KeyValueStore store(path_);
  // The byte 0xff cannot occur in UTF-8, and nlohmann's plain dump() throws on it, so the store
  // has to replace it, here with U+FFFD in its three bytes. The literal is split because "\xffb"
  // would be read as one longer hex escape.
  Json value = {{"bad", std::string("a\xff"
                                    "b")}};
  ASSERT_TRUE(store.write("s", value).ok());
  EXPECT_EQ(store.read("s")["bad"],
            "a\xEF\xBF\xBD"
            "b");
}

// Each way a database file goes bad; the file must be set aside intact, the
// problem reported, and the store usable at once and after reopening.
TEST_F(KeyValueStoreTest, DamagedFileIsSetAsideAndReplaced) {
  // spoil starts from an empty folder and leaves a bad file at the path it is given.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> spoil;
  };
  auto fillDatabase = [](const std::string& path) {
    KeyValueStore store(path);
    // 200 stores of 900 bytes make at least 180,000 bytes, enough for the cases that damage or cut
    // the file well behind its header. The store closes on return, before the bytes are changed.
    for (int i = 0; i < 200; ++i) store.write("store" + std::to_string(i), Json{{"pad", std::string(900, 'p')}});
  };
  // A full database whose header has the bytes at the offset.
  auto headerBytes = [&](size_t offset, std::string put) {
    // offset and put are copied, as they end with the call to headerBytes. fillDatabase is held by
    // reference and lives as long as the cases.
    return [&fillDatabase, offset, put](const std::string& p) {
      fillDatabase(p);
      std::string bytes = slurp(p);
      // Overwrites as many bytes as put has, so the file keeps its size: three bytes at offset 18
      // change bytes 18 to 20 and nothing else.
      bytes.replace(offset, put.size(), put);
      spit(p, bytes);
    };
  };
  const Case cases[] = {
      {"text, not a database", [](const std::string& p) { spit(p, "this is not a database, just some text\n"); }},
      {"corrupt pages",
       [&](const std::string& p) {
         fillDatabase(p);
         std::string bytes = slurp(p);
         ASSERT_GT(bytes.size(), 20000u);
         // Spoils the 8192 bytes from 4096 on. The start of the file, header included, stays good,
         // so the damage is not visible from the header.
         for (size_t i = 4096; i < 12288; ++i) bytes[i] = static_cast<char>(0xa5 ^ (i & 0xff));
         spit(p, bytes);
       }},
      {"cut short",
       [&](const std::string& p) {
         fillDatabase(p);
         // The header survives, but it describes a database far larger than the 6000 bytes that
         // are left.
         fs::resize_file(p, 6000);
       }},
      {"damaged header", headerBytes(0, std::string("SQLite format 2\0", 16))},
      // A header SQLite reads but cannot use: no other program's store, and
      // one that would otherwise keep every later run from saving anything.
      {"header of a schema format from the future", headerBytes(44, std::string("\0\0\0\x09", 4))},
      // A write version of a later format: SQLite reads the file but
      // writes nothing to it.
      {"header of a write format from the future", headerBytes(18, "\x34")},
      {"header of a write format from the future, read as a journal in its own file", headerBytes(18, "\x10\x02")},
      // A file kept with a journal of its own, whose pages do not read (the
      // header gives them a reserved tail they lack): it is set aside as
      // found, before its journal mode is changed, which rewrites the header.
      {"pages that do not read, in a file kept with a journal of its own", headerBytes(18, "\x02\x02\x4c")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is emptied for each case, because a file set aside by the case before would count
    // in damagedFiles().
    testsupport::removeTree(dir_);
    fs::create_directories(dir_);
    errors_.clear();
    c.spoil(path_);
    // Taken before the store opens the file, to prove later that the copy set aside has the very
    // same bytes.
    std::string spoiled = fs::is_regular_file(path_) ? slurp(path_) : std::string();
    {
      KeyValueStore store(path_);
      EXPECT_TRUE(store.recoveredFromDamage());
      // The replacement is a real file at the old path and not a store in memory, so the write
      // below must still be there after reopening.
      EXPECT_FALSE(store.inMemory());
      ASSERT_EQ(store.setAsidePaths().size(), 1u);
      const std::string aside = store.setAsidePaths()[0];
      EXPECT_EQ(damagedFiles(), std::vector<std::string>{aside});
      EXPECT_EQ(aside.rfind(path_ + ".damaged-", 0), 0u) << aside;
      if (!spoiled.empty()) {
        EXPECT_EQ(slurp(aside), spoiled) << "set aside untouched";
      }
      EXPECT_NE(store.lastProblem().find("moved aside"), std::string::npos) << store.lastProblem();
      ASSERT_FALSE(errors_.empty());
      EXPECT_EQ(errors_[0].rfind("store: ", 0), 0u) << errors_[0];

      // Nothing is carried over from the damaged file: the new store begins empty, even where most
      // of the old pages were good.
      EXPECT_TRUE(store.names().empty());
      ASSERT_TRUE(store.write("after", Json{{"ok", true}}).ok());
    }
    KeyValueStore reopened(path_);
    // The new file opens without a recovery, so the damage is dealt with once and not on each run.
    EXPECT_FALSE(reopened.recoveredFromDamage()) << reopened.lastProblem();
    EXPECT_EQ(reopened.read("after"), (Json{{"ok", true}}));
  }
}

namespace {
// The system's files, except that the database itself cannot be opened, as
// with a file the user may not read (which a test running as root cannot
// make with permissions).
struct RefusingVfs {
  // SQLite keeps the address of this struct while it is registered, so the object must not be
  // copied or moved.
  sqlite3_vfs vfs{};
  RefusingVfs() {
    // Starts as a copy of the default file system layer, so whatever is not replaced below works
    // as usual.
    vfs = *sqlite3_vfs_find(nullptr);
    vfs.zName = "refusing";
    vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename, sqlite3_file* file, int, int*) {
      // A null pMethods tells SQLite that nothing was opened, so it does not try to close the
      // file.
      file->pMethods = nullptr;
      return SQLITE_CANTOPEN;
    };
    // Supplies the system error behind the failed open, which the store's message must show as
    // "Permission denied".
    vfs.xGetLastError = [](sqlite3_vfs*, int, char*) { return EACCES; };
    // The 1 makes it the default, so a store opened afterwards uses it without knowing; the
    // destructor takes it out again.
    sqlite3_vfs_register(&vfs, 1);
  }
  ~RefusingVfs() { sqlite3_vfs_unregister(&vfs); }
};
}  // namespace

TEST_F(KeyValueStoreTest, AFileThatCannotBeOpenedIsLeftAloneNotSetAside) {
  struct Case {
    const char* what;
    // spoil makes the file unopenable and mend undoes it, so the cases can run one after another
    // on the same database.
    std::function<void()> spoil, mend;
    const char* cause;
    bool asRoot;  // whether the case can be made when running as root
  };
  const Case cases[] = {
      {"a folder in its place",
       [&] {
         // The database is moved away and kept, and a folder that is not empty takes its name.
         fs::rename(path_, dir_ + "/kept.db");
         fs::create_directories(path_ + "/inside");
       },
       [&] {
         fs::remove_all(path_);
         fs::rename(dir_ + "/kept.db", path_);
       },
       "unable to open", true},
      {"no read permission", [&] { fs::permissions(path_, fs::perms::none); },
       [&] { fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write); }, "Permission denied", false},
      {"no write permission", [&] { fs::permissions(path_, fs::perms::owner_read); },
       [&] { fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write); }, "cannot be written", false},
  };
  {
    KeyValueStore create(path_);
    ASSERT_TRUE(create.write("kept", Json{{"v", 1}}).ok());
  }
  // The bytes before any case; they have to be the same after each one.
  const std::string original = slurp(path_);
  // Shared by the cases below and the refusing file system. It expects no recovery, no file set
  // aside and a single problem that names the cause.
  auto checkLeftAlone = [&](KeyValueStore& store, const std::string& cause) {
    EXPECT_FALSE(store.recoveredFromDamage());
    EXPECT_TRUE(damagedFiles().empty());
    ASSERT_EQ(store.problems().size(), 1u);
    EXPECT_NE(store.lastProblem().find("could not be opened"), std::string::npos) << store.lastProblem();
    EXPECT_NE(store.lastProblem().find(cause), std::string::npos) << store.lastProblem();
    EXPECT_NE(store.lastProblem().find("in memory only"), std::string::npos) << store.lastProblem();
    // The write reports failure because nothing reaches the disk, yet the value is kept in memory:
    // this store reads 2 while the file still holds 1.
    auto r = store.write("kept", Json{{"v", 2}});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(store.read("kept"), (Json{{"v", 2}}));
    // The cause is logged once; writes in memory add nothing to it.
    EXPECT_EQ(errors_.size(), 1u);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Root passes over permission bits, so for root these files would open and the case would
    // prove nothing.
    if (!c.asRoot && geteuid() == 0) continue;
    errors_.clear();
    c.spoil();
    {
      // The block closes the store before mend() puts the file back.
      KeyValueStore store(path_);
      checkLeftAlone(store, c.cause);
    }
    c.mend();
    EXPECT_EQ(slurp(path_), original);
    KeyValueStore after(path_);
    EXPECT_EQ(after.read("kept"), (Json{{"v", 1}}));
  }
  {
    SCOPED_TRACE("refused by the system");
    errors_.clear();
    {
      // Declared before the store and so destroyed after it: the store closes while the file
      // system layer is still registered.
      RefusingVfs refusing;
      KeyValueStore store(path_);
      checkLeftAlone(store, "Permission denied");
    }
    EXPECT_EQ(slurp(path_), original);
    KeyValueStore after(path_);
    EXPECT_EQ(after.read("kept"), (Json{{"v", 1}}));
  }
}

TEST_F(KeyValueStoreTest, AnEmptyFileIsANewStoreAndAWriteErrorIsLoggedOnce) {
  std::vector<std::string> infos;
  // Turns on the lines below error level for this category, which the check of infos needs.
  Log::setEnabled("store");
  Log::setSink([&](Log::Level level, const std::string&, const std::string& message) {
    (level == Log::Level::Error ? errors_ : infos).push_back(message);
  });
  // A file of no bytes is a new store and not a damaged one: one information line, no problem and
  // nothing set aside.
  spit(path_, "");
  {
    KeyValueStore store(path_);
    EXPECT_TRUE(store.problems().empty()) << store.lastProblem();
    EXPECT_FALSE(store.recoveredFromDamage());
    ASSERT_TRUE(store.write("a", Json{{"v", 1}}).ok());
    // A write that fails is logged once, here.
    EXPECT_FALSE(store.write("a", Json::array()).ok());
    EXPECT_EQ(errors_.size(), 1u);
  }
  Log::setEnabled("");
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0], "database " + path_ + " is empty: starting a new store");
  EXPECT_TRUE(errors_.size() == 1u);
  KeyValueStore reopened(path_);
  EXPECT_EQ(reopened.read("a"), (Json{{"v", 1}}));
}

TEST_F(KeyValueStoreTest, DamageFoundLaterKeepsTheNewWrite) {
  KeyValueStore store(path_);
  ASSERT_TRUE(store.write("a", Json{{"v", 1}}).ok());
  // Something else overwrites the file while we hold it open.
  spit(path_, std::string(8192, 'x'));
  // The store notices the damage only now. It sets the file aside, starts a new one and carries
  // out this write there, so the caller sees success. The earlier "a" is not in the new file.
  ASSERT_TRUE(store.write("b", Json{{"v", 2}}).ok()) << store.lastProblem();
  EXPECT_TRUE(store.recoveredFromDamage());
  EXPECT_EQ(damagedFiles().size(), 1u);
  // Damaged twice within the same second: the second file gets its own name.
  spit(path_, std::string(8192, 'y'));
  // This time a read meets the damage: names() recovers as well and gives an empty list, as "b"
  // went with the second file.
  EXPECT_EQ(store.names(), std::vector<std::string>{});
  ASSERT_TRUE(store.write("b", Json{{"v", 2}}).ok()) << store.lastProblem();
  EXPECT_EQ(store.setAsidePaths().size(), 2u);
  EXPECT_EQ(damagedFiles().size(), 2u);
  KeyValueStore reopened(path_);
  EXPECT_EQ(reopened.read("b"), (Json{{"v", 2}}));
  EXPECT_EQ(reopened.names(), std::vector<std::string>{"b"});
}

TEST_F(KeyValueStoreTest, LockedDatabaseIsLeftAlone) {
  {
    KeyValueStore create(path_);
    ASSERT_TRUE(create.write("kept", Json{{"v", 1}}).ok());
  }
  // Another process holds the file: it is busy, not damaged.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // An exclusive transaction keeps other connections from reading as well as writing, so the store
  // cannot even look at the file.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    KeyValueStore store(path_);
    EXPECT_FALSE(store.recoveredFromDamage());
    EXPECT_TRUE(damagedFiles().empty());
    // A lock is treated like a file that cannot be opened: the store goes on in memory, and its
    // writes report failure.
    EXPECT_NE(store.lastProblem().find("in memory only"), std::string::npos) << store.lastProblem();
    EXPECT_FALSE(store.write("kept", Json{{"v", 2}}).ok());
  }
  // Ends the lock, so the next store can open the file and find the first value unchanged.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  KeyValueStore after(path_);
  EXPECT_EQ(after.read("kept"), (Json{{"v", 1}}));
}

TEST_F(KeyValueStoreTest, UnreadableValueReadsEmptyAndIsKept) {
  { KeyValueStore create(path_); }
  // Written past the store, because write() takes nothing but objects. The first text is cut off
  // in the middle; the second is good JSON but a list.
  sqlOutside(path_, "INSERT INTO stores(name, value) VALUES('broken', '{\"cut\": [1, 2')");
  sqlOutside(path_, "INSERT INTO stores(name, value) VALUES('list', '[1, 2]')");
  KeyValueStore store(path_);
  EXPECT_EQ(store.read("broken"), Json::object());
  EXPECT_NE(store.lastProblem().find("not valid JSON"), std::string::npos) << store.lastProblem();
  EXPECT_EQ(store.read("list"), Json::object());
  EXPECT_NE(store.lastProblem().find("a JSON array"), std::string::npos) << store.lastProblem();
  EXPECT_EQ(store.problems().size(), 2u);
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_FALSE(store.recoveredFromDamage()) << "a bad value is not a damaged file";

  // The texts are kept, and reading again is quiet.
  EXPECT_EQ(sqlOutside(path_, "SELECT value FROM damaged_values ORDER BY id"), "{\"cut\": [1, 2|[1, 2]");
  // The bad text was moved out of stores by the first read, so this one finds no entry: an empty
  // object, and still two problems.
  EXPECT_EQ(store.read("broken"), Json::object());
  EXPECT_EQ(store.problems().size(), 2u);
  EXPECT_TRUE(store.names().empty());
  // The name can be used again, and the new value has nothing to do with the text that was kept.
  ASSERT_TRUE(store.write("broken", Json{{"fresh", 1}}).ok());
  EXPECT_EQ(store.read("broken"), (Json{{"fresh", 1}}));
}

TEST_F(KeyValueStoreTest, InMemoryWhenAskedOrWhenTheFolderIsUnusable) {
  // Memory that was asked for is no fault: writes and flush succeed and no problem is reported, in
  // contrast to the fallback below, where both fail.
  for (const std::string& path : {std::string(), std::string(":memory:")}) {
    KeyValueStore memory(path);
    EXPECT_TRUE(memory.inMemory());
    ASSERT_TRUE(memory.write("a", Json{{"v", 1}}).ok());
    EXPECT_EQ(memory.read("a"), (Json{{"v", 1}}));
    EXPECT_TRUE(memory.flush("a").ok());
    EXPECT_TRUE(memory.problems().empty());
  }
  // Neither form made a file, not even one named ":memory:" in this folder.
  EXPECT_TRUE(fs::is_empty(dir_));

  // A plain file where the folder should be: nothing to set aside, so the
  // store keeps going in memory and says that writes are not saved.
  spit(dir_ + "/file", "x");
  KeyValueStore store(dir_ + "/file/local.db");
  EXPECT_FALSE(store.recoveredFromDamage());
  EXPECT_FALSE(store.problems().empty());
  auto r = store.write("a", Json{{"v", 1}});
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error().find("in memory only"), std::string::npos) << r.error();
  // The failed write can still be read back, so the program carries on with its values for this
  // run.
  EXPECT_EQ(store.read("a"), (Json{{"v", 1}}));
  EXPECT_FALSE(store.flush("a").ok());
  // The plain file that stands in the way is neither replaced nor changed.
  EXPECT_EQ(slurp(dir_ + "/file"), "x");
}
