/*
 * Drives the card and rune compendium against a local fake HTTP server, and separately checks how
 * the owned-id set spreads hostile-looking keys. A test queues an answer, then opens the screen,
 * which steps frames until the view is on the stage; progress text, tiles and model lists are read
 * after that. Controller and model are singletons, so whatever one test leaves in them reaches the
 * next unless teardown closes the view.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "../../view/card/CardWidgetFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/illustrated/IllustratedController.h"
#include "card/model/illustrated/IllustratedModel.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/TapTileList.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/illustrated/IllustratedView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "support/FakeHttpServer.h"

namespace cardwidget_test {
namespace {

using card::card::CardPhoto;
using card::card::ItemSkillView;
using card::config::LanConfig;
using card::illustrated::IllustratedController;
using card::illustrated::IllustratedModel;
using card::illustrated::IllustratedView;
using testsupport::FakeHttpServer;

// Gives each test its own main clip and server, and points the process-wide hooks and the server
// root at them.
class CompendiumTest : public CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    // A third nature card.
    ASSERT_TRUE(card::factory::VoFactory::initCard(
                    Json::parse(R"({"data":{"Cards":[{"CardId":9,"CardName":"Elf","Color":4,"Race":2,"Wait":1}]}})"))
                    .ok());
    screen = stage().addNew<platform::Sprite>();
    card::dialog::DialogController::setMainClipSource([this] { return screen; });
    card::dialog::DataLoading::setRes({}, &stage());
    IllustratedController::setMainClipSource([this] { return screen; });
    // The reset comes before the root is set, so that the fake server's address is the one left
    // standing.
    card::config::UrlConfig::reset();
    card::config::UrlConfig::HTTPROOT = server.url("/");
    card::error::ErrorController::install();
  }
  void TearDown() override {
    auto& c = IllustratedController::getInstance();
    // A test whose answer was refused has no view, so there is nothing to close.
    if (c.illustratedView) {
      c.closeIllustratedAction();
      c.setNullAction();
    }
    h.frame();
    // The source captures this fixture, so it has to go before the test object does.
    IllustratedController::setMainClipSource({});
    ItemSkillView::resetForTests();
    card::dialog::DataLoading::resetForTests();
    card::config::UrlConfig::reset();
    CardWidgetTest::TearDown();
  }
  // Sends the request by init and waits for the view. A timeout records a failure but still
  // returns the pointer held, which may be null, so callers assert on it before use.
  IllustratedView* open(int kind) {
    IllustratedController::getInstance().init(kind);
    EXPECT_TRUE(h.runUntil([] {
      auto* v = IllustratedController::getInstance().illustratedView.get();
      return v && v->stage();
    }));
    return IllustratedController::getInstance().illustratedView.get();
  }
  // Builds the expected text from the same language entry the game has, so the tests hold whatever
  // the wording is.
  static std::string progress(int owned, int total, bool cards = true) {
    return LanConfig::replace(LanConfig::get(cards ? "cardIllustratedProgress$0/$1" : "runeIllustratedProgress$0/$1"),
                              owned, total);
  }
  // Searches the tiles now in the grid, skipping those that are not card photos. The result is
  // null if the card has no tile.
  CardPhoto* widgetOf(IllustratedView& view, int cardId) {
    for (auto* tile : view.grid()->currentItems) {
      auto* photo = dynamic_cast<CardPhoto*>(tile);
      if (photo && photo->cardVo()->CardId == cardId) return photo;
    }
    return nullptr;
  }
  platform::Sprite* screen = nullptr;
  FakeHttpServer server;
};

TEST_F(CompendiumTest, OwnedCardsAreCountedPerRaceAndTheOthersShowAsSilhouettes) {
  // One id comes as text: "7" has to count just like the number 7.
  server.answer("/card.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{"CardIds":[2,"7",9,6,555]}})"));
  IllustratedView* view = open(card::card::ItemManager::CARD);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(server.requestCount(), 1u);
  EXPECT_EQ(server.requests()[0].query.find("do=GetUserAllCards") != std::string::npos, true);
  // Owned: 2, 7, 9 (6 is an item card, 555 no card); of 7 cards of races 1 to 4.
  EXPECT_EQ(view->userCards, (std::vector<int32_t>{2, 7, 9}));
  EXPECT_EQ(view->collectProgress()->text(), progress(3, 7));
  EXPECT_EQ(IllustratedModel::getInstance().cardIlls.size(), 7u);
  EXPECT_EQ(IllustratedModel::getInstance().cardIlls.front()->Race, 1);

  CardPhoto* owned = widgetOf(*view, 9);
  CardPhoto* missing = widgetOf(*view, 4);
  ASSERT_TRUE(owned && missing);
  // Card 9 was given Color 4 in SetUp, hence four stars; an unowned card shows none and takes the
  // shared silhouette picture.
  EXPECT_EQ(owned->stars().size(), 4u);
  EXPECT_FALSE(owned->timeShown());
  EXPECT_EQ(missing->stars().size(), 0u);
  EXPECT_EQ(missing->picture()->bitmapData(), card::resource::BitmapResource::getIllustratedCardHell());

  view->openFilter();
  ASSERT_NE(view->menuSlide(), nullptr);
  // One option for the whole list and one for each of the races 1 to 4.
  EXPECT_EQ(view->menuSlide()->options().size(), 5u);
  EXPECT_FALSE(view->isTileTapMove);
  // Choosing a race counts both numbers again within it: all three cards of race 2 are owned, the
  // one of race 1 is not. The choice also removes the menu and lets tiles take taps again.
  view->filter(0, 2);
  EXPECT_EQ(view->collectProgress()->text(), progress(3, 3));
  EXPECT_EQ(view->menuSlide(), nullptr);
  EXPECT_TRUE(view->isTileTapMove);
  view->filter(0, 1);
  EXPECT_EQ(view->collectProgress()->text(), progress(0, 1));
  // Race 0 stands for no restriction, so the first count returns.
  view->filter(0, 0);
  EXPECT_EQ(view->collectProgress()->text(), progress(3, 7));
}

TEST_F(CompendiumTest, ATapOnAnOwnedCardOpensTheDetailAndOneOnASilhouetteDoesNothing) {
  server.answer("/card.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{"CardIds":[9]}})"));
  IllustratedView* view = open(card::card::ItemManager::CARD);
  ASSERT_NE(view, nullptr);
  // A tap takes stage coordinates, so a point inside the tile is converted from the tile's own.
  auto centre = [](platform::DisplayObject* o) { return o->localToGlobal({55, 55}); };
  auto p = centre(widgetOf(*view, 4));
  h.tap(p.x, p.y);
  EXPECT_FALSE(ItemSkillView::getInstance().isOpen());
  p = centre(widgetOf(*view, 9));
  h.tap(p.x, p.y);
  EXPECT_TRUE(ItemSkillView::getInstance().isOpen());
  // The detail hangs on the compendium view itself, not on the main clip.
  EXPECT_EQ(ItemSkillView::getInstance().parent(), view);
}

TEST_F(CompendiumTest, RuneIdsWithoutARecordCountAndClosingRebuildsTheLists) {
  server.answer("/rune.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{"RuneIds":[1,77]}})"));
  IllustratedView* view = open(card::card::ItemManager::RUNE);
  ASSERT_NE(view, nullptr);
  // Id 77 matches no rune yet raises the owned number to 2, whereas an unknown card id is dropped.
  // The grid still has just the three known runes.
  EXPECT_EQ(view->collectProgress()->text(), progress(2, 3, false));
  EXPECT_EQ(view->grid()->currentItems.size(), 3u);
  // Unowned entries lost their colour on screen; closing gives it back.
  auto& c = IllustratedController::getInstance();
  c.closeIllustratedAction();
  c.setNullAction();
  h.frame();
  EXPECT_FALSE(c.illustratedView);
  EXPECT_EQ(screen->numChildren(), 0);
  // The records stay in the model after the view is gone, so a colour left at 0 would carry over
  // to the next opening.
  for (const auto& r : IllustratedModel::getInstance().runeIlls) EXPECT_GT(r->Color, 0);
}

TEST_F(CompendiumTest, AnErrorAnswerShowsNoCompendium) {
  server.answer("/card.php", FakeHttpServer::Answer::json(R"({"status":0})"));
  // Calls init directly, because open would wait for a view that must not appear and record a
  // failure.
  IllustratedController::getInstance().init(card::card::ItemManager::CARD);
  ASSERT_TRUE(h.runUntil([&] { return server.requestCount() == 1 && !card::dialog::DataLoading::isShown(); }));
  // A few more frames give a view that comes late the chance to show up before the check.
  for (int i = 0; i < 3; ++i) h.frame();
  EXPECT_EQ(screen->numChildren(), 0);
}

// The owned ids are the answer's: ids chosen so that a table on the
// standard library's hash of integers (the id itself) puts every one into
// one bucket share none in the owned set.
TEST(CompendiumIds, OwnedIdsChosenToShareOneStandardBucketSpreadOverTheSet) {
  constexpr int32_t kIds = 20000;
  // A table of that many ids ends with this many buckets whatever they are.
  std::unordered_set<int32_t> standard;
  for (int32_t i = 0; i < kIds; ++i) standard.insert(i);
  const auto buckets = static_cast<int32_t>(standard.bucket_count());
  Json ids = Json::array();
  // Multiples of the bucket count all leave remainder 0. The largest product has to fit in 32
  // bits: with 30,000 buckets it is 600,000,000, and the limit lies near 107,000 buckets.
  for (int32_t k = 1; k <= kIds; ++k) ids.push_back(k * buckets);
  IllustratedModel::Ids list;
  IllustratedModel::IdSet set;
  // Fed straight from JSON, without server or view; it fills the list and the set together.
  IllustratedModel::ownedRunes(Json{{"status", 1}, {"data", {{"RuneIds", ids}}}}, list, set);
  ASSERT_EQ(set.size(), static_cast<size_t>(kIds));
  size_t widest = 0;
  // Looking up the bucket of each listed id visits the occupied buckets only. Were all the ids in
  // one, the widest would be 20,000.
  for (const int32_t id : list) widest = std::max(widest, set.bucket_size(set.bucket(id)));
  EXPECT_LE(widest, 32u);
}

}  // namespace
}  // namespace cardwidget_test
