#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/local/LocalController.h"
#include "card/factory/VoFactory.h"
#include "card/view/update/UpdateView.h"
#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

using card::config::UrlConfig;
using card::factory::VoFactory;
using card::local::LocalController;
using ria::FileCache;
using ria::ShareObjManager;
using testsupport::FakeHttpServer;
using Answer = FakeHttpServer::Answer;
using Json = platform::Json;

namespace {

const char* kFiles[] = {"card/allcard", "rune/allrune", "card/allskill", "map/allstage"};
const char* kPictures = "/cdn/public/swf/";

Json cardsAnswer(const std::string& version, const std::string& name, std::vector<int> ids) {
  Json cards = Json::array();
  for (int id : ids) cards.push_back({{"CardId", std::to_string(id)}, {"CardName", name + std::to_string(id)}});
  return {{"status", 1},
          {"data", {{"Cards", cards}}},
          {"version", {{"http", version}, {"stop", ""}, {"appversion", "1.8.0"}}}};
}
Json runesAnswer(const std::string& name) {
  return {{"status", 1}, {"data", {{"Runes", {{{"RuneId", 2}, {"RuneName", name}}}}}}};
}
Json skillsAnswer(const std::string& name) {
  return {{"status", 1}, {"data", {{"Skills", {{{"SkillId", "12"}, {"Name", name}}}}}}};
}
Json line(const std::string& icon, const std::string& npc = "Elder") {
  return {{"Orientations", "1"}, {"Icon", icon}, {"NPC", npc}, {"Dialogue", "..."}};
}
// Map 1 with two stages, map 2 with one, map 3 (no pictures) with one. The
// portraits: the player's line of "3" (both sexes), "7" in both maps and
// after a stage, "9"; "99" only on map 3.
Json mapsAnswer(const std::string& name) {
  Json map1 = {{"MapStageId", "1"},
               {"Name", name},
               {"MapStageDetails",
                {{{"MapStageDetailId", "1"},
                  {"Rank", 0},
                  {"Dialogue", {line("3", "player_name"), line("7")}},
                  {"DialogueAfter", {line("7")}}},
                 {{"MapStageDetailId", "2"}, {"Rank", "1"}}}}};
  Json map2 = {{"MapStageId", "2"},
               {"MapStageDetails", {{{"MapStageDetailId", "3"}, {"Rank", 0}, {"Dialogue", {line("7"), line("9")}}}}}};
  Json map3 = {{"MapStageId", "3"},
               {"MapStageDetails", {{{"MapStageDetailId", "4"}, {"Rank", 0}, {"Dialogue", {line("99")}}}}}};
  return {{"status", 1}, {"data", {map1, map2, map3}}};
}

// What the download showed, in order.
struct Shown {
  std::vector<std::string> opened;
  int closed = 0;
  std::vector<int> percents;
  std::vector<std::string> notices;
  std::function<void()> tapNotice;
  std::vector<std::string> tips;
  std::vector<bool> logins;
};

class LocalControllerTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("static");
    ASSERT_FALSE(dir_.empty());
    std::filesystem::create_directories(dir_ + "/storage");
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    ShareObjManager::resetInstance();
    platform::SharedObject::setDatabasePath(dir_ + "/storage/local.db");
    ria::HttpLoader::release();
    ria::BaseController::destroyAllForTests();
    ria::BaseController::setLanFunction([](const std::string& key) { return "text:" + key; });
    VoFactory::resetForTests();
    UrlConfig::reset();
    UrlConfig::HTTPROOT = server.url("/");
    UrlConfig::CDNROOT = server.url("/cdn/");
    cdnUrl = UrlConfig::CDNROOT;
    server.setDefault(Answer::text("not found", 404));
    serveTables(cardsAnswer("v2", "new", {1, 3, 4, 200}), runesAnswer("new"), skillsAnswer("new"), mapsAnswer("new"));
    server.answerWith("/login.php", [this](const FakeHttpServer::Request&) {
      return Answer::json(Json{{"status", 1}, {"data", {{"cdnurl", cdnUrl}}}}.dump());
    });
    png = platform::BitmapData::create(4, 3, true, 0xFF336699)->encodePng();

    LocalController::resetScreens();
    auto& s = LocalController::screens();
    s.openUpdateScreen = [this](const std::string& text) { shown.opened.push_back(text); };
    s.closeUpdateScreen = [this] { ++shown.closed; };
    s.setUpdatePercent = [this](int p) { shown.percents.push_back(p); };
    s.showNotice = [this](const std::string& text, std::function<void()> tapped) {
      shown.notices.push_back(text);
      shown.tapNotice = std::move(tapped);
    };
    s.showTip = [this](const std::string& text) { shown.tips.push_back(text); };
    s.showLogin = [this](bool autoLogin) { shown.logins.push_back(autoLogin); };
    s.isInstalledPicture = [this](const std::string& path) { return installed.count(path) > 0; };
  }
  void TearDown() override {
    ria::HttpLoader::release();
    platform::HttpClient::releaseShared();
    ria::BaseController::destroyAllForTests();
    ria::BaseController::setLanFunction(nullptr);
    LocalController::resetScreens();
    VoFactory::resetForTests();
    UrlConfig::reset();
    ShareObjManager::resetInstance();
    platform::SharedObject::setDatabasePath("");
    platform::Settings::instance().erase("storage_dir");
    platform::Settings::instance().erase(card::config::TransportRules::kGameServerHosts);
    if (!HasFailure()) testsupport::removeTree(dir_);
  }

  LocalController& local() { return LocalController::getInstance(); }

  void serveTables(Json cards, Json runes, Json skills, Json maps) {
    bodies = {cards.dump(), runes.dump(), skills.dump(), maps.dump()};
    tableAnswers = {Answer::json(bodies[0]), Answer::json(bodies[1]), Answer::json(bodies[2]), Answer::json(bodies[3])};
    server.answerWith("/card.php", [this](const FakeHttpServer::Request& r) {
      return r.param("do") == "GetAllCard" ? tableAnswers[0] : tableAnswers[2];
    });
    server.answerWith("/rune.php", [this](const FakeHttpServer::Request&) { return tableAnswers[1]; });
    server.answerWith("/mapstage.php", [this](const FakeHttpServer::Request&) { return tableAnswers[3]; });
  }
  // Pictures on the content server, counting how many load at once. With
  // holdFor, the first answers are held until that many requests are in
  // flight together (bounded), then every answer goes out.
  void servePictures(const std::vector<std::string>& paths, int holdFor = 0) {
    for (const std::string& p : paths) {
      server.answerWith(kPictures + p, [this, holdFor](const FakeHttpServer::Request&) {
        std::unique_lock<std::mutex> lock(gateMutex);
        int now = ++inFlight;
        maxInFlight = std::max(maxInFlight.load(), now);
        if (now >= holdFor) released = true;
        gate.notify_all();
        gate.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
        released = true;
        --inFlight;
        return Answer::bytes(png, "image/png");
      });
    }
  }
  std::multiset<std::string> pictureRequests() const {
    std::multiset<std::string> out;
    for (const auto& r : server.requests()) {
      if (r.path.rfind(kPictures, 0) == 0) out.insert(r.path.substr(std::string(kPictures).size()));
    }
    return out;
  }
  std::optional<std::string> file(const std::string& name) {
    return FileCache::ByteArrayToString(FileCache::getInstance().read(name));
  }
  void writeFile(const std::string& name, const std::string& text) {
    platform::Bytes b = FileCache::StringToByteArray(text);
    ASSERT_TRUE(FileCache::getInstance().save(name, b).ok());
  }
  // Runs a download to its end (or to its failure notice).
  bool download(std::function<void()> done = nullptr) {
    local().updateLocaleStaticData("", std::move(done));
    return h.runUntil([&] { return !local().updateLock || !shown.notices.empty(); }, 10000);
  }
  // The state an earlier download left: old files, tables and version.
  void oldData() {
    serveTables(cardsAnswer("v1", "old", {1, 3}), runesAnswer("old"), skillsAnswer("old"), mapsAnswer("old"));
    installed = {"map/1.jpg",
                 "map/2.jpg",
                 "map/EN/map/1.png",
                 "map/EN/map/2.png",
                 "map/EN/stage/1_1.png",
                 "map/EN/stage/1_2.png",
                 "map/EN/stage/2_1.png",
                 "story/m_3.png",
                 "story/f_3.png",
                 "story/7.png",
                 "story/9.png"};
    for (int id : {1, 3, 4})
      for (const char* p :
           {"110_110/img_photoCard_", "110_170/img_minCard_", "225_322/img_middleCard_", "370_570/img_maxCard_"})
        installed.insert("card/" + std::string(p) + std::to_string(id) + ".jpg");
    ASSERT_TRUE(download());
    ASSERT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v1");
    installed.clear();
    shown = Shown();
    server.clearRequests();
  }

  // Before the server: its workers may use them until it stops.
  std::mutex gateMutex;
  std::condition_variable gate;
  bool released = false;
  std::atomic<int> inFlight{0};
  std::atomic<int> maxInFlight{0};
  FakeHttpServer server;
  std::string dir_;
  std::string cdnUrl;
  std::string png;
  std::vector<std::string> bodies;
  std::vector<Answer> tableAnswers;
  std::set<std::string> installed;
  Shown shown;
};

// What the download must fetch for the tables above, with the photo of card
// 1 already cached and the background of map 2 installed.
const std::vector<std::string> kExpectedPictures = {
    "card/110_170/img_minCard_1.jpg",
    "card/225_322/img_middleCard_1.jpg",
    "card/370_570/img_maxCard_1.jpg",
    "card/110_110/img_photoCard_3.jpg",
    "card/110_170/img_minCard_3.jpg",
    "card/225_322/img_middleCard_3.jpg",
    "card/370_570/img_maxCard_3.jpg",
    "card/110_110/img_photoCard_4.jpg",
    "card/110_170/img_minCard_4.jpg",
    "card/225_322/img_middleCard_4.jpg",
    "card/370_570/img_maxCard_4.jpg",
    "map/1.jpg",
    "map/EN/map/1.png",
    "map/EN/stage/1_1.png",
    "map/EN/stage/1_2.png",
    "map/EN/map/2.png",
    "map/EN/stage/2_1.png",
    "story/m_3.png",
    "story/f_3.png",
    "story/7.png",
    "story/9.png",
};

}  // namespace

TEST_F(LocalControllerTest, ADownloadWritesTheFilesStoresTheVersionAndFetchesExactlyTheMissingPictures) {
  auto cached = platform::BitmapData::create(2, 2, true, 0xFF000000);
  ASSERT_TRUE(FileCache::getInstance().savePicture("card/110_110/img_photoCard_1.jpg", *cached));
  installed = {"map/2.jpg"};
  // More pictures than load at a time: twenty must be in flight together.
  ASSERT_GT(kExpectedPictures.size(), size_t(LocalController::PICTURE_LOADS));
  servePictures(kExpectedPictures, LocalController::PICTURE_LOADS);
  cdnUrl = server.url("/cdn/");

  int called = 0;
  ASSERT_TRUE(download([&] { ++called; }));
  EXPECT_TRUE(shown.notices.empty());
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(local().updateLock);

  // The four answers whole, in their files; the card answer's version.
  for (size_t i = 0; i < 4; ++i) {
    auto text = file(kFiles[i]);
    ASSERT_TRUE(text) << kFiles[i];
    EXPECT_EQ(Json::parse(*text), Json::parse(bodies[i])) << kFiles[i];
  }
  EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v2");
  EXPECT_EQ(VoFactory::getInstance().getCardVo(200)->CardName, "new200");
  EXPECT_EQ(VoFactory::getRuneVo(2)->RuneName, "new");
  ASSERT_TRUE(VoFactory::getInstance().getMapVo("3"));

  // Exactly the missing pictures of the eleven cards and maps 1 and 2, each
  // once, twenty at a time, each saved raw under its local name.
  auto requested = pictureRequests();
  EXPECT_EQ(requested, std::multiset<std::string>(kExpectedPictures.begin(), kExpectedPictures.end()));
  EXPECT_EQ(maxInFlight.load(), LocalController::PICTURE_LOADS);
  for (const std::string& p : kExpectedPictures) {
    auto picture = FileCache::getInstance().readPicture(p);
    ASSERT_TRUE(picture) << p;
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->getPixel32(1, 1), 0xFF336699u);
  }
  EXPECT_EQ(server.requestsTo("/login.php").size(), 1u);  // the content root

  // The update screen from open to close, its progress 1 to 9 over the
  // tables, 10, then up to 90 over the pictures, never going back.
  EXPECT_EQ(shown.opened, std::vector<std::string>{"text:Server_update"});
  EXPECT_EQ(shown.closed, 1);
  EXPECT_FALSE(local().showsUpdateScreen());
  ASSERT_GE(shown.percents.size(), 7u);
  EXPECT_EQ(std::vector<int>(shown.percents.begin(), shown.percents.begin() + 6),
            (std::vector<int>{1, 3, 5, 7, 9, 10}));
  EXPECT_TRUE(std::is_sorted(shown.percents.begin(), shown.percents.end()));
  EXPECT_EQ(shown.percents.back(), 90);
}

TEST_F(LocalControllerTest, ANewVersionReplacesTheRecordsItBringsKeepsTheOthersAndReplacesTheFilesWhole) {
  oldData();
  auto keptCard = VoFactory::getInstance().cardVoDictionary.at("1");
  servePictures(kExpectedPictures);
  serveTables(cardsAnswer("v3", "new", {3, 500}), runesAnswer("new"), skillsAnswer("new"),
              Json{{"status", 1}, {"data", {{{"MapStageId", "2"}, {"Name", "Sea"}}}}});
  ASSERT_TRUE(download());

  auto& f = VoFactory::getInstance();
  EXPECT_EQ(f.cardVoDictionary.at("1"), keptCard);
  EXPECT_EQ(f.getCardVo(3)->CardName, "new3");
  EXPECT_EQ(f.getCardVo(500)->CardName, "new500");
  EXPECT_EQ(f.cardVoDictionary.size(), 3u);
  EXPECT_EQ(f.getMapVo("1")->Name, "old");
  EXPECT_EQ(f.getMapVo("2")->Name, "Sea");
  EXPECT_TRUE(f.getMapVo("2")->MapStageDetails.empty());
  EXPECT_EQ(Json::parse(*file("card/allcard")), Json::parse(bodies[0]));
  EXPECT_EQ(Json::parse(*file("map/allstage")), Json::parse(bodies[3]));
  EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v3");
}

TEST_F(LocalControllerTest, OneFailedTableLeavesFilesTablesAndVersionAsTheyWereAndReturnsToTheLogin) {
  struct Case {
    const char* what;
    Answer runes;
  };
  const Case cases[] = {
      {"an error answer", Answer::json(R"({"status":0,"type":13,"message":"busy"})")},
      {"a success without its list", Answer::json(R"({"status":1,"data":{}})")},
      {"a success whose list is no list", Answer::json(R"({"status":1,"data":{"Runes":{"RuneId":2}}})")},
      {"a server failure", Answer::text("down", 500)},
      {"a text that is not JSON", Answer::text("<html>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    oldData();
    std::vector<std::optional<std::string>> before;
    for (const char* name : kFiles) before.push_back(file(name));
    ShareObjManager::getInstance().savePassportResult(Json{{"uid", "7"}});

    serveTables(cardsAnswer("v2", "new", {1, 3, 4, 200}), runesAnswer("new"), skillsAnswer("new"), mapsAnswer("new"));
    tableAnswers[1] = c.runes;
    tableAnswers[2].delayMs = 300;  // the skills come last
    bool called = false;
    local().updateLocaleStaticData("v2", [&] { called = true; });
    ASSERT_TRUE(h.runUntil([&] { return local().pendingTables() == 1; }, 30000));
    // The failure waits for the last answer.
    EXPECT_TRUE(shown.notices.empty());
    ASSERT_TRUE(h.runUntil([&] { return !shown.notices.empty(); }, 30000));
    EXPECT_EQ(shown.notices, std::vector<std::string>{"text:http_io"});
    EXPECT_EQ(shown.percents.back(), 9);

    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(file(kFiles[i]), before[i]) << kFiles[i];
    auto& f = VoFactory::getInstance();
    EXPECT_EQ(f.getCardVo(1)->CardName, "old1");
    EXPECT_FALSE(f.getCardVo(200));
    EXPECT_EQ(VoFactory::getSkillVo(12)->Name, "old");
    EXPECT_EQ(f.getMapVo("1")->Name, "old");
    EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v1");
    EXPECT_TRUE(pictureRequests().empty());
    // Under the update screen until the notice is tapped.
    EXPECT_TRUE(local().updateLock);
    EXPECT_EQ(shown.closed, 0);
    EXPECT_TRUE(shown.logins.empty());

    ASSERT_TRUE(shown.tapNotice);
    shown.tapNotice();
    EXPECT_FALSE(local().updateLock);
    EXPECT_EQ(shown.closed, 1);
    EXPECT_TRUE(ShareObjManager::getInstance().getPassportResult().is_null());
    EXPECT_EQ(shown.logins, std::vector<bool>{true});
    EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v1");
    h.advance(100);
    EXPECT_FALSE(called);
  }
}

TEST_F(LocalControllerTest, MissingOrRefusedPicturesStillStoreTheVersion) {
  // A picture the content server lacks: the rest are saved, and the version
  // is stored, so that the next answer does not start it all again.
  servePictures(kExpectedPictures);
  server.answer(std::string(kPictures) + "map/1.jpg", Answer::text("missing", 404));
  server.answer(std::string(kPictures) + "story/9.png", Answer::text("no picture"));
  int called = 0;
  ASSERT_TRUE(download([&] { ++called; }));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v2");
  EXPECT_FALSE(FileCache::getInstance().exists("map/1.jpg"));
  EXPECT_FALSE(FileCache::getInstance().exists("story/9.png"));
  EXPECT_TRUE(FileCache::getInstance().exists("map/EN/map/1.png"));
  EXPECT_TRUE(shown.tips.empty());

  // A content root the runtime refuses: a notice, and the download ends as
  // usual.
  shown = Shown();
  cdnUrl = "ftp://127.0.0.1/";
  UrlConfig::CDNROOT = cdnUrl;
  serveTables(cardsAnswer("v3", "new", {10}), runesAnswer("new"), skillsAnswer("new"),
              Json{{"status", 1}, {"data", Json::array()}});
  server.clearRequests();
  ASSERT_TRUE(download());
  EXPECT_FALSE(shown.tips.empty());
  for (const std::string& t : shown.tips) EXPECT_EQ(t, "text:local_con_imgsecurity");
  EXPECT_TRUE(pictureRequests().empty());
  EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v3");
}

// The content root the download asks for is held to the rule every
// answer's root is: one with user information (which would go out as an
// Authorization header with every picture) or on a host off the allowed
// list is not taken, and the pictures still come from the root in use.
TEST_F(LocalControllerTest, AContentRootTheHostRuleRefusesIsNotTakenAndNoPictureGoesThere) {
  FakeHttpServer other;
  other.setDefault(Answer::bytes(png, "image/png"));
  const std::string port = std::to_string(other.port());
  const std::string own = server.url("/cdn/");
  servePictures(kExpectedPictures);
  struct Case {
    const char* what;
    std::string root, hosts;
  };
  const std::vector<Case> cases = {
      {"user information", "http://player:secret@127.0.0.1:" + port + "/cdn/", ""},
      // 0.0.0.0 reaches this machine without being one of its loopback names.
      {"a host off the list", "http://0.0.0.0:" + port + "/cdn/", "*.game.example"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Settings::instance().set(card::config::TransportRules::kGameServerHosts, c.hosts);
    UrlConfig::CDNROOT = own;
    cdnUrl = c.root;
    // Every picture on the device: only the root's answer matters here.
    installed.insert(kExpectedPictures.begin(), kExpectedPictures.end());
    installed.insert({"card/110_110/img_photoCard_1.jpg", "map/2.jpg"});
    ASSERT_TRUE(download());
    ASSERT_TRUE(h.runUntil([] { return ria::HttpLoader::pendingCount() == 0; }));
    ASSERT_FALSE(server.requestsTo("/login.php").empty());
    EXPECT_EQ(UrlConfig::CDNROOT, own);

    // The next download fetches its pictures, from the root in use.
    installed.clear();
    for (const std::string& p : kExpectedPictures) FileCache::getInstance().del(p);
    server.clearRequests();
    ASSERT_TRUE(download());
    ASSERT_TRUE(h.runUntil([] { return ria::HttpLoader::pendingCount() == 0; }));
    EXPECT_TRUE(other.requests().empty());
    EXPECT_FALSE(pictureRequests().empty());
    EXPECT_EQ(UrlConfig::CDNROOT, own);
    server.clearRequests();
    other.clearRequests();
  }
}

TEST_F(LocalControllerTest, WithEveryPictureOnTheDeviceTheDownloadEndsAfterTheTables) {
  installed.insert(kExpectedPictures.begin(), kExpectedPictures.end());
  installed.insert("card/110_110/img_photoCard_1.jpg");
  installed.insert("map/2.jpg");
  ASSERT_TRUE(download());
  EXPECT_TRUE(pictureRequests().empty());
  EXPECT_EQ(shown.percents, (std::vector<int>{1, 3, 5, 7, 9, 10}));
  EXPECT_EQ(shown.closed, 1);
  EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v2");
}

TEST_F(LocalControllerTest, ASecondStartWhileOneRunsIsDroppedWithItsCallback) {
  installed.insert(kExpectedPictures.begin(), kExpectedPictures.end());
  installed.insert({"card/110_110/img_photoCard_1.jpg", "map/2.jpg"});
  int first = 0;
  int second = 0;
  local().updateLocaleStaticData("", [&] { ++first; });
  local().updateLocaleStaticData("v9", [&] { ++second; });
  EXPECT_EQ(local().InitLocaleStaticData(), true);  // a download is under way
  ASSERT_TRUE(h.runUntil([&] { return !local().updateLock; }, 30000));
  h.advance(200);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(server.requestsTo("/card.php").size(), 2u);  // cards and skills, once each
  EXPECT_EQ(server.requestsTo("/rune.php").size(), 1u);
  EXPECT_EQ(server.requestsTo("/mapstage.php").size(), 1u);
  EXPECT_EQ(shown.opened.size(), 1u);
}

TEST_F(LocalControllerTest, AnAnswerWithoutAVersionStoresTheVersionTheCallerSaw) {
  installed.insert(kExpectedPictures.begin(), kExpectedPictures.end());
  installed.insert({"card/110_110/img_photoCard_1.jpg", "map/2.jpg"});
  Json cards = cardsAnswer("v2", "new", {1});
  cards.erase("version");
  serveTables(cards, runesAnswer("new"), skillsAnswer("new"), mapsAnswer("new"));
  local().updateLocaleStaticData("v7");
  ASSERT_TRUE(h.runUntil([&] { return !local().updateLock; }, 30000));
  EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v7");
}

TEST_F(LocalControllerTest, TheCachedFilesFillTheTablesUntilOneIsMissingOrUnreadable) {
  writeFile("card/allcard", cardsAnswer("v2", "c", {1, 3}).dump());
  writeFile("card/allskill", skillsAnswer("s").dump());
  writeFile("map/allstage", mapsAnswer("m").dump());
  auto& f = VoFactory::getInstance();

  // No rune file: the cards are built, the rest are not.
  EXPECT_FALSE(local().InitLocaleStaticData());
  EXPECT_EQ(f.getCardVo(3)->CardName, "c3");
  EXPECT_TRUE(f.skillVoDictionary.empty());

  writeFile("rune/allrune", runesAnswer("r").dump());
  EXPECT_TRUE(local().InitLocaleStaticData());
  EXPECT_EQ(VoFactory::getRuneVo(2)->RuneName, "r");
  EXPECT_EQ(VoFactory::getSkillVo(12)->Name, "s");
  ASSERT_TRUE(f.getMapVo("1"));
  EXPECT_EQ(f.getMapVo("1")->MapStageDetails.size(), 2u);
  // The stored version is not compared here.
  EXPECT_FALSE(ShareObjManager::getInstance().loadHttpVersion());

  // A file that does not read (cut short, or without its list) answers
  // false and leaves the tables before it built.
  for (const std::string& broken :
       {std::string(R"({"status":1,"data":[{"MapStageId":"9")"), std::string(R"({"status":1,"data":{}})")}) {
    writeFile("card/allcard", cardsAnswer("v2", "d", {1}).dump());
    writeFile("map/allstage", broken);
    EXPECT_FALSE(local().InitLocaleStaticData());
    EXPECT_EQ(f.getCardVo(1)->CardName, "d1");
    EXPECT_EQ(f.getCardVo(3)->CardName, "c3");
    EXPECT_FALSE(f.getMapVo("9"));
  }
  EXPECT_TRUE(server.requests().empty());
}

// With the real update screen and dialog service: the screen sits on the
// top layer while the download runs, the failure notice above it, and the
// tap on the notice takes the screen away.
TEST_F(LocalControllerTest, TheDownloadRunsUnderTheUpdateScreenAndItsFailureNoticeSitsAboveIt) {
  auto* main = stage().addNew<platform::Sprite>();
  card::dialog::DialogController::setMainClipSource([main] { return main; });
  LocalController::resetScreens();
  LocalController::screens().showLogin = [this](bool autoLogin) { shown.logins.push_back(autoLogin); };
  LocalController::screens().isInstalledPicture = [](const std::string&) { return true; };
  auto indexOf = [this](const char* className) {
    const auto& children = stage().children();
    for (size_t i = 0; i < children.size(); ++i)
      if (std::string(children[i]->className()) == className) return static_cast<int>(i);
    return -1;
  };

  tableAnswers[1] = Answer::json(R"({"status":0,"message":"busy"})");
  local().updateLocaleStaticData();
  ASSERT_TRUE(local().view);
  EXPECT_EQ(local().view->parent(), &stage());
  EXPECT_EQ(local().view->type(), card::update::UpdateView::TYPE_DATA_UPDATE);
  ASSERT_TRUE(h.runUntil([&] { return indexOf("TipView") >= 0; }, 30000));
  EXPECT_GT(indexOf("TipView"), indexOf("UpdateView"));
  EXPECT_GE(indexOf("UpdateView"), 0);
  h.tap(480, 320);
  h.frame();
  EXPECT_EQ(indexOf("TipView"), -1);
  EXPECT_EQ(indexOf("UpdateView"), -1);
  EXPECT_FALSE(local().view);
  EXPECT_FALSE(local().updateLock);
  EXPECT_EQ(shown.logins, std::vector<bool>{true});

  // A download that ends well takes its screen away too.
  tableAnswers[1] = Answer::json(bodies[1]);
  local().updateLocaleStaticData();
  EXPECT_GE(indexOf("UpdateView"), 0);
  ASSERT_TRUE(h.runUntil([&] { return !local().updateLock; }, 30000));
  h.frame();
  EXPECT_EQ(indexOf("UpdateView"), -1);
  EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v2");
  card::dialog::DialogController::setMainClipSource(nullptr);
}

// Behind the answer filter: a game-server answer naming a new data version
// starts the download, the static-data answers reach it even when they are
// errors, and once the new version is stored (a picture missing on the
// content server or not) later answers with it start nothing.
TEST_F(LocalControllerTest, TheAnswerFilterStartsTheDownloadAndTheStoredVersionEndsIt) {
  card::error::ErrorController::install();
  card::error::ErrorController::Hooks hooks;
  hooks.updateStaticData = [](const std::string& version) {
    LocalController::getInstance().updateLocaleStaticData(version);
  };
  card::error::ErrorController::setHooks(hooks);
  auto profile = [this](const std::string& version) {
    server.answer(
        "/user.php",
        Answer::json(Json{{"status", 1},
                          {"data", {{"Uid", 7}}},
                          {"version", {{"stop", ""}, {"appversion", UrlConfig::APPVERSION}, {"http", version}}}}
                         .dump()));
    bool reached = false;
    ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + "user.php?do=GetUserinfo", [&](const Json&) { reached = true; });
    EXPECT_TRUE(h.runUntil([&] { return reached; }, 30000));
  };

  servePictures(kExpectedPictures);
  server.answer(std::string(kPictures) + "story/7.png", Answer::text("missing", 404));
  profile("v2");
  EXPECT_TRUE(local().updateLock);
  ASSERT_TRUE(h.runUntil([&] { return !local().updateLock; }, 30000));
  EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v2");
  EXPECT_EQ(server.requestsTo("/rune.php").size(), 1u);

  server.clearRequests();
  profile("v2");
  h.advance(100);
  EXPECT_FALSE(local().updateLock);
  EXPECT_TRUE(server.requestsTo("/rune.php").empty());
  EXPECT_TRUE(pictureRequests().empty());

  // An error answer of a static-data request is the download's, not the
  // filter's: the download's notice shows, the filter's does not.
  tableAnswers[1] = Answer::json(R"({"status":0,"message":"rune table busy"})");
  profile("v3");
  ASSERT_TRUE(h.runUntil([&] { return !shown.notices.empty(); }, 30000));
  EXPECT_EQ(shown.notices, std::vector<std::string>{"text:http_io"});
  EXPECT_FALSE(card::dialog::DialogController::getInstance().rememberedText());
  EXPECT_EQ(ShareObjManager::getInstance().loadHttpVersion(), "v2");
  card::error::ErrorController::setHooks({});
}
