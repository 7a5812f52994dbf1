#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "../../view/card/CardWidgetFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/action/ActionBanners.h"
#include "card/controller/action/ActionController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/sign/SignClips.h"
#include "card/view/action/ActionParts.h"
#include "card/view/action/AnnouncementContent.h"
#include "card/view/action/LoginRewardInfoBar.h"
#include "card/view/sign/SigninView.h"
#include "card/vo/action/ActionAnswers.h"
#include "card/vo/action/AwardCodes.h"
#include "card/vo/action/ServerClock.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ImageCodec.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/Ports.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/PictureCache.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"

namespace cardwidget_test {
namespace {

using card::action::ActionBanners;
using card::action::ActionController;
using card::action::AwardCodes;
using card::action::ServerClock;
using testsupport::FakeHttpServer;

// --- the server clock ---

TEST(ServerClock, OneSecondCarriesThroughMinuteHourDayMonthAndYearWithLeapYears) {
  struct Case {
    ServerClock::Time from, to;
  } cases[] = {
      {{2016, 2, 28, 23, 59, 59}, {2016, 2, 29, 0, 0, 0}},  // a leap year's February has 29 days
      {{2015, 2, 28, 23, 59, 59}, {2015, 3, 1, 0, 0, 0}},  {{2016, 2, 29, 23, 59, 59}, {2016, 3, 1, 0, 0, 0}},
      {{2016, 12, 31, 23, 59, 59}, {2017, 1, 1, 0, 0, 0}}, {{2016, 4, 30, 23, 59, 59}, {2016, 5, 1, 0, 0, 0}},
      {{2016, 7, 4, 17, 42, 6}, {2016, 7, 4, 17, 42, 7}},  {{2016, 7, 4, 17, 59, 59}, {2016, 7, 4, 18, 0, 0}},
  };
  for (auto c : cases) {
    ServerClock::step(c.from);
    EXPECT_EQ(c.from, c.to);
  }
  EXPECT_FALSE(ServerClock::isLeapYear(1900));
  EXPECT_TRUE(ServerClock::isLeapYear(2000));
}

TEST(ServerClock, OnlyAWholeInRangeTimeStartsTheClock) {
  EXPECT_EQ(ServerClock::parse(platform::Json("2016-7-4-17-42-6")), (ServerClock::Time{2016, 7, 4, 17, 42, 6}));
  EXPECT_EQ(ServerClock::parse(platform::Json("2016-2-29-0-0-0")), (ServerClock::Time{2016, 2, 29, 0, 0, 0}));
  for (const char* bad :
       {"2016-7-4-17-42", "2016-13-1-0-0-0", "2016-0-1-0-0-0", "2015-2-29-0-0-0", "2016-4-31-0-0-0", "2016-7-4-24-0-0",
        "2016-7-4-17-60-0", "2016-7-4-17-0-60", "2016-7--4-17-0-0", "2016-7-4-17-42-6x", "", "9999999999-1-1-0-0-0"}) {
    ServerClock::Time t = ServerClock::parse(platform::Json(bad));
    EXPECT_TRUE(t.empty()) << bad;
    ServerClock::step(t);
    EXPECT_TRUE(t.empty()) << "a clock that never started stays stopped: " << bad;
    EXPECT_EQ(ServerClock::text(t), "") << bad;
  }
  EXPECT_TRUE(ServerClock::parse(platform::Json(20160704)).empty());
  EXPECT_TRUE(ServerClock::parse(platform::Json()).empty());
}

TEST(ServerClock, TheTextHasTheOrdinalAndTheMarkerOfTheTimeOfDay) {
  EXPECT_EQ(ServerClock::text({2016, 7, 4, 17, 42, 6}), "July 4th, 2016 17:42:06 ");
  EXPECT_EQ(ServerClock::text({2016, 1, 1, 9, 5, 0}), "January 1st, 2016 09:05:00 AM");
  EXPECT_EQ(ServerClock::text({2016, 12, 22, 12, 30, 0}), "December 22nd, 2016 12:30:00 NOON");
  EXPECT_EQ(ServerClock::text({2016, 3, 23, 0, 0, 0}), "March 23rd, 2016 00:00:00 AM");
  const std::pair<int, const char*> ordinals[] = {{2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
                                                  {13, "13th"}, {21, "21st"}, {30, "30th"}, {31, "31st"}};
  for (const auto& [day, text] : ordinals) EXPECT_EQ(ServerClock::ordinal(day), text);
}

// --- the welfare rows ---

ActionController::Rows rows(const char* json) {
  ActionController::Rows out;
  for (const auto& row : platform::Json::parse(json)) out.push_back(std::make_shared<platform::Json>(row));
  return out;
}

TEST(ActionWelfare, TheLevelRowShownIsTheFirstOpenOneOrTheLastWhenAllAreClaimed) {
  const auto level = rows(R"([{"Id":"1","Level":5,"WelfareType":4,"WelfareId":1,"Get":1},
                              {"Id":"2","Level":10,"WelfareType":1,"WelfareId":3},
                              {"Id":"3","Level":15,"WelfareType":5,"WelfareId":100}])");
  EXPECT_EQ((*ActionController::chooseLevelRow(level, 12))["Id"], "2") << "reached and not yet claimed";
  EXPECT_EQ((*ActionController::chooseLevelRow(level, 3))["Id"], "1") << "not reached yet";
  const auto claimed = rows(R"([{"Id":"1","Level":5,"Get":1},{"Id":"2","Level":10,"Get":1}])");
  EXPECT_EQ((*ActionController::chooseLevelRow(claimed, 30))["Id"], "2") << "all claimed: the last";
  EXPECT_EQ(ActionController::chooseLevelRow({}, 30), nullptr);
}

TEST(ActionWelfare, TheBadgeLightsForAClaimablePayRowOrAReachedUnclaimedLevelRowWithAReward) {
  struct Case {
    const char* level;
    const char* pay;
    int playerLevel;
    bool due;
  } cases[] = {
      {"[]", R"([{"Get":1}])", 1, true},
      {"[]", R"([{"Get":0},{"Get":2}])", 1, false},
      {"[]", R"([{"Id":"11"}])", 1, false},
      {R"([{"Level":5,"WelfareType":4,"WelfareId":1}])", "[]", 5, true},
      {R"([{"Level":5,"WelfareType":4,"WelfareId":1}])", "[]", 4, false},
      {R"([{"Level":5,"WelfareType":4,"WelfareId":1,"Get":1}])", "[]", 9, false},
      {R"([{"Level":5,"WelfareType":4,"WelfareId":""}])", "[]", 9, false},
      {R"([{"Level":5,"WelfareType":4}])", "[]", 9, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ActionController::badgeDue(rows(c.level), rows(c.pay), c.playerLevel), c.due)
        << c.level << " " << c.pay << " at level " << c.playerLevel;
}

TEST(ActionScroll, AListThatFitsItsWindowHasAScrollFractionOfZero) {
  using card::action::ActionParts;
  EXPECT_EQ(ActionParts::scrollFraction(0, 0, 233, 10, 450), 0);
  EXPECT_EQ(ActionParts::scrollFraction(50, 1, 233, 10, 450), 0);
  EXPECT_EQ(ActionParts::scrollFraction(50, 2, 220, 10, 450), 0) << "exactly the window";
  EXPECT_DOUBLE_EQ(ActionParts::scrollFraction(0, 3, 233, 10, 450), 0);
  EXPECT_DOUBLE_EQ(ActionParts::scrollFraction(269, 3, 233, 10, 450), 1);
  EXPECT_DOUBLE_EQ(ActionParts::scrollFraction(134.5, 3, 233, 10, 450), 0.5);
}

// --- answers, award codes, the calendar and the lasting-login rows ---

TEST(ActionAnswers, ReadersTakeAnyValueAndCodesSevenAndSixStayApartFromTheWelfareCodes) {
  for (const char* text : {"null", "[]", "{}", R"({"data":7})", R"({"data":{"LoginAwards":"x"}})",
                           R"({"data":[1,"a",null]})", R"({"data":{"actInfo":[1,2]}})"}) {
    const platform::Json a = platform::Json::parse(text);
    // The events list keeps a row per element, an empty one for a non-object.
    for (const auto& row : card::action::ActionAnswers::activities(a)) EXPECT_EQ(row->ActivityId, "") << text;
    EXPECT_TRUE(card::action::ActionAnswers::calendarAwards(a).empty()) << text;
    EXPECT_TRUE(card::action::ActionAnswers::loginRewards(a).empty()) << text;
    EXPECT_TRUE(card::action::ActionAnswers::claimSlides(a).empty()) << text;
  }
  AwardCodes::Slides s;
  s.add(AwardCodes::COINS, 0, 500);
  s.add(AwardCodes::CASH, 0, 20);
  s.add(AwardCodes::TICKETS, 0, 3);
  s.add(AwardCodes::CARD, 4, 1);
  s.add(AwardCodes::RUNE, 2, 1);
  s.add(AwardCodes::CARD_CHIP, 8, 3);
  s.add(AwardCodes::PLAIN, 1, 100);
  s.add(99, 1, 100);
  EXPECT_EQ(s.amounts, platform::Json::parse("[500,0,3,20]"));
  EXPECT_EQ(s.cards, platform::Json::parse(R"(["4"])"));
  EXPECT_EQ(s.runes, platform::Json::parse(R"(["2"])"));
  EXPECT_EQ(s.cardChips, platform::Json::parse(R"([{"ChipId":"8","Num":3}])"));
  AwardCodes::Slides plain;
  plain.add(AwardCodes::PLAIN, 1, 100);
  EXPECT_TRUE(plain.empty());
}

class ActionPanelTest : public CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    // An events answer of an earlier test in this process names its banners only.
    ActionBanners::resetForTests();
    dir_ = testsupport::makeTempDir("action");
    std::filesystem::create_directories(dir_ + "/storage");
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    card::config::UrlConfig::reset();
    card::config::UrlConfig::HTTPROOT = server.url("/");
  }
  void TearDown() override {
    ActionBanners::resetForTests();
    card::config::UrlConfig::reset();
    platform::Settings::instance().erase("storage_dir");
    CardWidgetTest::TearDown();
    testsupport::removeTree(dir_);
  }
  const platform::Json& storedList() {
    const platform::Json* list = ria::ShareObjManager::getInstance().loadActionItemsData();
    static const platform::Json none = platform::Json::array();
    return list ? *list : none;
  }
  ActionBanners::Picture fetch(const std::string& pic) {
    ActionBanners::Picture got;
    bool done = false;
    auto listener = std::make_shared<ActionBanners::Shown>([&](const ActionBanners::Picture& p) {
      got = p;
      done = true;
    });
    ActionBanners::download(pic, listener);
    EXPECT_TRUE(h.runUntil([&] { return done; }, 8000)) << pic;
    return got;
  }
  std::string dir_;
  FakeHttpServer server;
};

TEST_F(ActionPanelTest, ABannerIsDownloadedOnceReadBackByNameAndSizeAndFetchedAgainWhenShorter) {
  platform::BitmapData red(880, 233, false, 0xFFCC2200);
  server.answer("/public/activity/summer.png", FakeHttpServer::Answer::bytes(red.encodePng(), "image/png"));
  ActionBanners::Picture first = fetch("summer.png");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 880);
  EXPECT_EQ(server.requestCount(), 1u);
  ASSERT_EQ(storedList().size(), 1u);
  EXPECT_EQ(storedList()[0]["pic"], "summer.png");

  // Read back from the cache: the name and the file's size match.
  ActionBanners::Picture again = ActionBanners::stored(storedList(), "summer.png");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->height(), 233);
  EXPECT_FALSE(ActionBanners::stored(storedList(), "winter.png"));

  // A file shorter than its entry says is a miss.
  auto bytes = ria::FileCache::getInstance().read("activity/summer.png");
  ASSERT_TRUE(bytes);
  bytes->resize(bytes->size() / 2);
  ASSERT_TRUE(ria::FileCache::getInstance().save("activity/summer.png", *bytes).ok());
  EXPECT_FALSE(ActionBanners::stored(storedList(), "summer.png"));
  ASSERT_TRUE(fetch("summer.png"));
  EXPECT_EQ(server.requestCount(), 2u);
  EXPECT_TRUE(ActionBanners::stored(storedList(), "summer.png")) << "stored again at its new size";
}

TEST_F(ActionPanelTest, ABannerNameOutsideItsFolderIsNeverStoredAndIsEncodedInTheAddress) {
  for (const char* bad : {"../x", "..", ".", "", "a/b.png", "a\\b.png", "tab\there"})
    EXPECT_FALSE(ActionBanners::usableName(bad)) << bad;
  EXPECT_TRUE(ActionBanners::usableName("summer festival.png"));
  EXPECT_EQ(ActionBanners::address("a b?.png"), server.url("/") + "public/activity/a%20b%3F.png");
  EXPECT_EQ(ActionBanners::address("../x"), server.url("/") + "public/activity/..%2Fx");

  platform::BitmapData red(8, 8, false, 0xFFCC2200);
  server.setDefault(FakeHttpServer::Answer::bytes(red.encodePng(), "image/png"));
  const size_t before = storedList().size();
  fetch("../x");
  EXPECT_EQ(storedList().size(), before);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/x"));
  EXPECT_FALSE(ActionBanners::store("../x", red.encodePng()));

  // Anything but a picture, or a picture that does not decode, is a miss;
  // so is a picture far larger than a banner.
  server.answer("/public/activity/page.png", FakeHttpServer::Answer::json(R"({"status":1})"));
  server.answer("/public/activity/broken.png", FakeHttpServer::Answer::bytes("\x89PNG nothing", "image/png"));
  server.answer(
      "/public/activity/wide.png",
      FakeHttpServer::Answer::bytes(platform::BitmapData(3000, 20, false, 0xFF000000).encodePng(), "image/png"));
  EXPECT_FALSE(fetch("page.png"));
  EXPECT_FALSE(fetch("broken.png"));
  EXPECT_FALSE(fetch("wide.png"));
  EXPECT_EQ(storedList().size(), before);

  // A name that is a step between folders names no file: it is not fetched
  // at all (its address would be a folder's, the one above the banners').
  server.clearRequests();
  for (const char* step : {".", ".."}) EXPECT_FALSE(fetch(step)) << step;
  EXPECT_EQ(server.requestCount(), 0u);
}

namespace {

// A PNG with an ancillary chunk of padding after its header: a picture of
// any file size that still decodes.
std::string paddedPng(const std::string& png, size_t padding) {
  std::string chunk(4, '\0');
  for (int i = 0; i < 4; ++i) chunk[size_t(i)] = static_cast<char>((padding >> (24 - 8 * i)) & 0xff);
  std::string body = "pdNg" + std::string(padding, 'x');
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  chunk += body;
  for (int i = 0; i < 4; ++i) chunk += static_cast<char>((crc >> (24 - 8 * i)) & 0xff);
  return png.substr(0, 33) + chunk + png.substr(33);  // signature and IHDR first
}

}  // namespace

// Thirty-two banners of 2048 by 2048 from PNGs of a few kilobytes: each is
// kept on the device as the file that came, decoded at no more than the
// size it is shown at, and all of them together hold a few megabytes.
TEST_F(ActionPanelTest, LargeBannersAreKeptAsTheirFilesAndDecodedAtTheSizeTheyAreShown) {
  const std::string png = platform::BitmapData(2048, 2048, false, 0xFF2266AA).encodePng();
  ASSERT_LT(png.size(), 100000u);
  server.setDefault(FakeHttpServer::Answer::bytes(png, "image/png"));
  std::vector<std::string> names;
  for (size_t i = 0; i < ActionBanners::kMaxBannersPerAnswer; ++i) names.push_back("big" + std::to_string(i) + ".png");
  ActionBanners::keepOnly(names);
  std::vector<ActionBanners::Picture> shown;
  for (const std::string& pic : names) {
    ActionBanners::Picture p = fetch(pic);
    ASSERT_TRUE(p) << pic;
    EXPECT_LE(p->width(), ActionBanners::kShownWidth);
    EXPECT_LE(p->height(), ActionBanners::kShownHeight);
    shown.push_back(p);
    auto file = ria::FileCache::getInstance().read("activity/" + pic);
    ASSERT_TRUE(file);
    EXPECT_EQ(std::string(file->begin(), file->end()), png) << "the file as it came";
  }
  uintmax_t onDisk = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(dir_))
    if (f.is_regular_file() && f.path().parent_path().filename() == "activity") onDisk += f.file_size();
  EXPECT_EQ(onDisk, png.size() * ActionBanners::kMaxBannersPerAnswer);
  EXPECT_LE(ActionBanners::decodedBytes(), ActionBanners::kMaxDecodedBytes);
  EXPECT_EQ(ActionBanners::decodedBytes(),
            ActionBanners::kMaxBannersPerAnswer * ActionBanners::kShownWidth * ActionBanners::kShownHeight * 4);

  // Read back from the device, a banner still shown is shared, not decoded again.
  EXPECT_EQ(ActionBanners::stored(storedList(), "big3.png"), shown[3]);
  shown.clear();
  EXPECT_EQ(ActionBanners::decodedBytes(), 0u) << "nothing held once no banner is shown";
  ActionBanners::Picture again = ActionBanners::stored(storedList(), "big3.png");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->width(), ActionBanners::kShownWidth);
}

// The decoded banners, the folder and the stored files of earlier versions
// are each bounded or dealt with as a whole.
TEST_F(ActionPanelTest, TheBannerFolderAndTheDecodedBannersAreBoundedAndOldRawFilesAreDiscarded) {
  ActionBanners::keepOnly({"fat0.png", "fat1.png", "fat2.png", "fat3.png", "fat4.png", "old.png", "huge.png"});
  ASSERT_TRUE(storedList().empty());

  // Past the decoded budget a banner shows as none, and shows once room is made.
  const std::string png = platform::BitmapData(1000, 300, false, 0xFF2266AA).encodePng();
  const size_t fit =
      ActionBanners::kMaxDecodedBytes / (size_t{ActionBanners::kShownWidth} * ActionBanners::kShownHeight * 4);
  std::vector<ActionBanners::Picture> held;
  for (size_t i = 0; i < fit; ++i) held.push_back(ActionBanners::decode("d" + std::to_string(i), png));
  for (const auto& p : held) ASSERT_TRUE(p);
  bool damaged = true;
  EXPECT_FALSE(ActionBanners::decode("one.more", png, &damaged));
  EXPECT_FALSE(damaged);
  held.pop_back();
  EXPECT_TRUE(ActionBanners::decode("one.more", png));
  held.clear();

  // Files that together pass the folder's bound: the last is kept, and the
  // one used longest ago makes room, its entry with it.
  const std::string small = platform::BitmapData(8, 8, false, 0xFFCC2200).encodePng();
  const std::string fat = paddedPng(small, ActionBanners::kMaxDownloadBytes - 4096);
  ASSERT_TRUE(platform::decodeImage(fat));
  server.setDefault(FakeHttpServer::Answer::bytes(fat, "image/png"));
  const size_t fits = ActionBanners::kMaxFolderBytes / fat.size();
  ASSERT_EQ(fits, 4u);
  for (size_t i = 0; i <= fits; ++i) EXPECT_TRUE(fetch("fat" + std::to_string(i) + ".png")) << i;
  EXPECT_EQ(storedList().size(), fits);
  EXPECT_TRUE(ria::FileCache::getInstance().exists("activity/fat" + std::to_string(fits) + ".png"));
  EXPECT_FALSE(ria::FileCache::getInstance().exists("activity/fat0.png"));
  for (const auto& entry : storedList()) EXPECT_NE(entry["pic"], "fat0.png");
  EXPECT_LE(ria::PictureCache::folderBytes(ActionBanners::folder()), ActionBanners::kMaxFolderBytes);

  // A banner kept as raw pixels by an earlier version, under its entry:
  // a miss that removes the file and the entry, then fetched and kept anew.
  ActionBanners::keepOnly({"old.png", "huge.png"});
  platform::BitmapData red(88, 23, false, 0xFFCC2200);
  auto raw = ria::FileCache::BitmapDataToByteArray(red);
  ASSERT_TRUE(raw);
  const auto rawSize = static_cast<int64_t>(raw->size());
  platform::Bytes written = *raw;
  ASSERT_TRUE(ria::FileCache::getInstance().save("activity/old.png", written).ok());
  ria::ShareObjManager::getInstance().saveActionItemsData("old.png", rawSize);
  EXPECT_FALSE(ActionBanners::stored(storedList(), "old.png"));
  EXPECT_FALSE(ria::FileCache::getInstance().exists("activity/old.png"));
  EXPECT_TRUE(storedList().empty());
  server.setDefault(FakeHttpServer::Answer::bytes(red.encodePng(), "image/png"));
  ASSERT_TRUE(fetch("old.png"));
  ASSERT_TRUE(ActionBanners::stored(storedList(), "old.png"));

  // One of 2048 by 2048 (16 MiB of raw pixels) goes at the next answer, unread.
  ria::ShareObjManager::getInstance().saveActionItemsData("huge.png", int64_t{2048} * 2048 * 4 + 8);
  written = *raw;
  ASSERT_TRUE(ria::FileCache::getInstance().save("activity/huge.png", written).ok());
  ActionBanners::keepOnly({"old.png", "huge.png"});
  EXPECT_FALSE(ria::FileCache::getInstance().exists("activity/huge.png"));
  ASSERT_EQ(storedList().size(), 1u);
  EXPECT_EQ(storedList()[0]["pic"], "old.png");
}

// An events answer naming 200 banners: a few dozen are fetched, a few at a
// time; the stored list then names only banners of that answer, and the
// files of the others are gone.
TEST_F(ActionPanelTest, AnAnswerNamingTwoHundredBannersFetchesAFewDozenAFewAtATimeAndKeepsOnlyItsOwn) {
  server.setDefault(FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
  const std::string png = platform::BitmapData(88, 23, false, 0xFFCC2200).encodePng();
  std::atomic<int> active{0}, most{0};
  auto banner = [&](const FakeHttpServer::Request&) {
    const int now = ++active;
    for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
    }
    // Held a moment, so that requests sent together meet here.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    --active;
    return FakeHttpServer::Answer::bytes(png, "image/png");
  };
  std::vector<std::string> names{"kept.png"};
  for (int i = 1; i < 200; ++i) names.push_back("b" + std::to_string(i) + ".png");
  for (const std::string& n : names) server.answerWith("/public/activity/" + n, banner);
  server.answerWith("/public/activity/old.png", banner);
  // Two banners of an earlier answer are on the device.
  ASSERT_TRUE(fetch("old.png"));
  ASSERT_TRUE(fetch("kept.png"));
  ASSERT_TRUE(ria::FileCache::getInstance().exists("activity/old.png"));
  server.clearRequests();
  most = 0;

  ActionController& c = ActionController::getInstance();
  ActionController::Hooks hooks;
  hooks.mainClip = [this] { return &stage(); };
  ActionController::setHooks(hooks);
  c.init();
  ASSERT_NE(c.view(), nullptr);
  platform::Json rows = platform::Json::array();
  for (size_t i = 0; i < names.size(); ++i) rows.push_back({{"ActivityId", std::to_string(i)}, {"Pic", names[i]}});
  c.responseAnnouncement({{"status", 1}, {"data", rows}});
  EXPECT_TRUE(h.runUntil([] { return ActionBanners::downloadsInFlight() == 0; }, 60000));
  std::set<std::string> asked;
  for (const auto& r : server.requests())
    if (r.path.rfind("/public/activity/", 0) == 0) asked.insert(r.path.substr(17));
  EXPECT_LE(most.load(), static_cast<int>(ActionBanners::kMaxRunning)) << "a few at a time";
  EXPECT_EQ(asked.size(), ActionBanners::kMaxBannersPerAnswer - 1) << "a few dozen, less the one stored";
  EXPECT_EQ(asked.count("kept.png"), 0u) << "a stored banner is read from the device";
  std::set<std::string> listed;
  for (const auto& e : storedList()) listed.insert(platform::toText(e["pic"]));
  EXPECT_EQ(listed.count("old.png"), 0u);
  EXPECT_EQ(listed.count("kept.png"), 1u);
  for (const std::string& n : listed) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  EXPECT_FALSE(ria::FileCache::getInstance().exists("activity/old.png")) << "its file is deleted";
  EXPECT_TRUE(ria::FileCache::getInstance().exists("activity/kept.png"));
  c.dispose();
  ActionController::setHooks({});
}

TEST_F(ActionPanelTest, AnEventsDetailOpensInTheBrowserOnlyForAWebAddressAndTheClaimFollowsCanAward) {
  auto fake = std::make_unique<platform::FakeSystemBrowser>();
  platform::FakeSystemBrowser* browser = fake.get();
  platform::Ports::installBrowser(std::move(fake));
  const std::pair<const char*, bool> urls[] = {{"https://events.test/summer?id=1", true},
                                               {"http://events.test/a b", false},
                                               {"javascript:alert(1)", false},
                                               {"file:///etc/passwd", false},
                                               {"events.test/page", false},
                                               {"", false}};
  for (const auto& [url, opens] : urls) {
    auto info = std::make_shared<card::action::ActivityInfo>();
    info->update(platform::Json{{"ActivityId", "7"}, {"Pic", "x.png"}, {"Url", url}, {"CanAward", opens ? 1 : 0}});
    card::action::AnnouncementContent row;
    row.setData(info);
    EXPECT_EQ(row.findByName("btn_takeGift")->visible(), opens) << url;
    const size_t before = browser->opened().size();
    row.tap(row.findByName("btn_detail"));
    EXPECT_EQ(browser->opened().size(), before + (opens ? 1 : 0)) << url;
    row.dispose();
  }
  ASSERT_FALSE(browser->opened().empty());
  EXPECT_EQ(browser->opened().back(), "https://events.test/summer?id=1");
  platform::Ports::installBrowser(nullptr);
}

TEST_F(ActionPanelTest, CalendarCellsGoFiveToARowAndAtMostTwentyDaysAreStamped) {
  using card::res::SignClips;
  const platform::Point six = card::sign::SigninView::cellOrigin(6);
  EXPECT_DOUBLE_EQ(six.x, SignClips::kCellX);
  EXPECT_DOUBLE_EQ(six.y, SignClips::kCellY + SignClips::kCellHeight);
  const platform::Point twenty = card::sign::SigninView::cellOrigin(20);
  EXPECT_DOUBLE_EQ(twenty.x, SignClips::kCellX + 4 * SignClips::kCellWidth);
  EXPECT_DOUBLE_EQ(twenty.y, SignClips::kCellY + 3 * SignClips::kCellHeight);

  std::vector<card::sign::SigninView::CalendarAward> awards;
  for (int day = 1; day <= 25; ++day) awards.push_back({day, day % 5 + 1, day % 5 == 3 ? 4 : 100});
  for (const auto& [days, stamps] : std::vector<std::pair<int, int>>{{0, 0}, {6, 6}, {20, 20}, {25, 20}}) {
    card::sign::SigninView calendar;
    calendar.setData(7, days, awards);
    EXPECT_EQ(calendar.stamps(), stamps) << days << " signed days";
    EXPECT_NE(calendar.awardOf(6), nullptr);
    EXPECT_NE(calendar.awardOf(20), nullptr);
    calendar.dispose();
  }
}

TEST_F(ActionPanelTest, EachLastingLoginKindShowsItsBadgeNameAndStarsAndAPlainClaimIsReceivedAtOnce) {
  struct Case {
    const char* entry;
    int badge;
    std::string text;
    int stars;
    bool chip;
  } cases[] = {
      {R"({"range":1,"type":1,"id":0,"value":5000,"status":1})", 1, "5000 X ", 0, false},
      {R"({"range":2,"type":2,"id":0,"value":50,"status":1})", 2, "50 X ", 0, false},
      {R"({"range":3,"type":3,"id":0,"value":5,"status":1})", 3, "5 X ", 0, false},
      {R"({"range":4,"type":4,"id":4,"value":1,"status":1})", 4, "1 X Demon", 5, false},
      {R"({"range":5,"type":5,"id":3,"value":0,"status":1})", 5, "1 X Flame", 3, false},
      {R"({"range":6,"type":6,"id":0,"value":100,"status":1})", 6, "100 X ", 0, false},
      {R"({"range":7,"type":7,"id":8,"value":3,"status":1})", 7, "3 X Troll", 3, true},
      {R"({"range":8,"type":4,"id":404,"value":1,"status":1})", 4, "1 X ", 0, false},
  };
  for (const auto& c : cases) {
    card::action::LoginRewardInfoBar row;
    row.update(platform::Json::parse(c.entry));
    EXPECT_EQ(row.badgeType(), c.badge) << c.entry;
    EXPECT_EQ(card::action::LoginRewardInfoBar::rewardText(row.vo()), c.text) << c.entry;
    EXPECT_EQ(row.stars(), c.stars) << c.entry;
    EXPECT_EQ(row.chipShown(), c.chip) << c.entry;
    EXPECT_TRUE(row.findByName("btn_receive")->visible()) << c.entry;
  }
  // An award without an item has no slideshow: the claim's answer marks the
  // row received and the profile takes the claim's state.
  card::action::LoginRewardInfoBar row;
  row.update(platform::Json::parse(cases[5].entry));
  row.receiveRewardsSuccess(platform::Json::parse(R"({"status":1,"data":{"actStatus":1}})"));
  EXPECT_EQ(row.vo()["status"], 2);
  EXPECT_FALSE(row.findByName("btn_receive")->visible());
  EXPECT_TRUE(row.findByName("mc_received")->visible());
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.actStatus["lastingLogin"], 1);
}

}  // namespace
}  // namespace cardwidget_test
