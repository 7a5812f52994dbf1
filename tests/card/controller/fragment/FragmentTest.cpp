/*
 * Drives the fragment board through its controller against a fake HTTP server and checks cell
 * colours, tips and whether the board hangs on the screen. A test scripts the answer to
 * /fragment.php, has the controller show the board, pumps the loop until the view has a parent,
 * and then reads or taps its cells. The controller is one shared instance that keeps its view
 * between openings, so the records are emptied and the board closed before the base fixture goes.
 */
#include <nlohmann/json.hpp>

#include "card/controller/fragment/FragmentController.h"
#include "card/controller/shop/ShopController.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/util/MainClip.h"
#include "card/view/fragment/FragmentView.h"

namespace cardwidget_test {
namespace {

using card::fragment::FragmentController;
using card::fragment::FragmentView;
using testsupport::FakeHttpServer;

// The entries go in as raw JSON, so the data may be a list or an object keyed by cell number; the
// first test uses both.
std::string board(const std::string& entries) { return R"({"status":1,"data":)" + entries + "}"; }

class FragmentTest : public ServerWidgetTest {
 protected:
  void SetUp() override {
    ServerWidgetTest::SetUp();
    card::util::MainClip::setSource([this] { return screen; });
  }
  void TearDown() override {
    if (FragmentView* v = c().view()) v->fragment = {};
    c().closeAction();
    // The source captures this fixture, so it must not outlive it.
    card::util::MainClip::setSource(nullptr);
    ServerWidgetTest::TearDown();
  }
  static FragmentController& c() { return FragmentController::getInstance(); }
  // Opens the board on that answer; the board, once shown.
  FragmentView* openWith(const std::string& answer) {
    server.answer("/fragment.php", FakeHttpServer::Answer::json(answer));
    // The server counts requests for the whole test, so only a count above this one proves a new
    // request. Closing first keeps a board that is already up from meeting the parent check.
    const size_t before = server.requestCount();
    c().closeAction();
    c().show();
    EXPECT_TRUE(h.runUntil([&] { return server.requestCount() > before && c().view() && c().view()->parent(); }));
    return c().view();
  }
};

TEST_F(FragmentTest, EachAnswerColoursAllNineCellsAndTheTipsSayHowAFragmentIsFound) {
  FragmentView* v = openWith(board(R"([{"id":11,"num":0,"type":1},{"id":12,"num":0,"type":2},{"id":13,"num":1,"type":3},
    {"id":14,"num":0,"type":1},{"id":15,"num":0,"type":1},{"id":16,"num":0,"type":1},{"id":17,"num":0,"type":7},
    {"id":18,"num":0,"type":1}])"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->parent(), screen);
  EXPECT_EQ(server.requests().back().param("do"), "GetFragments");
  EXPECT_TRUE(v->tip().empty()) << "no tip before a tap";
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(v->cellGrey(n), n != 3) << "cell " << n << ": only the third is held";
  struct Tap {
    int cell;
    const char* tip;
  } taps[] = {
      {3, "Fragment 13 comes from the shop's card packs. You hold it."},
      {2, "Fragment 12 comes from the tower dungeon's rewards. You do not hold it yet."},
      {1, "Fragment 11 comes from meditation in the temple. You do not hold it yet."},
      {7, "Nothing is known of this fragment yet."},  // a way the board has no word for
      {9, "Nothing is known of this fragment yet."},  // no record at all
  };
  for (const auto& t : taps) {
    v->tapCell(t.cell);
    EXPECT_EQ(v->tip(), t.tip) << "cell " << t.cell;
  }

  // Closed and opened again with new counts: the cells and the records the
  // taps read are the new ones; the last tip stays until the next tap.
  c().closeAction();
  EXPECT_EQ(v->parent(), nullptr);
  // Here the keys place the records: "1" and "9" fill those cells, while "x" names no cell and
  // colours none despite its num of 9. Cell 3, held a moment ago, must turn grey again.
  FragmentView* again = openWith(board(R"({"1":{"id":11,"num":2,"type":1},"9":{"id":19,"num":1,"type":2},
    "x":{"id":5,"num":9,"type":1}})"));
  EXPECT_EQ(again, v) << "one board for the program's life";
  EXPECT_EQ(v->tip(), "Nothing is known of this fragment yet.");
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(v->cellGrey(n), n != 1 && n != 9) << "cell " << n;
  v->tapCell(3);
  EXPECT_EQ(v->tip(), "Nothing is known of this fragment yet.") << "the third has no entry in this answer";
  v->tapCell(9);
  EXPECT_EQ(v->tip(), "Fragment 19 comes from the tower dungeon's rewards. You hold it.");
}

TEST_F(FragmentTest, AnErrorAnswerLeavesTheBoardClosedAndTheShopButtonOpensIt) {
  server.answer("/fragment.php", FakeHttpServer::Answer::json(R"({"status":0,"message":"Closed today"})"));
  c().show();
  // A refused opening gives no view to wait for, so the end of the loading display marks the
  // answer as handled.
  ASSERT_TRUE(h.runUntil([&] { return server.requestCount() == 1 && !card::dialog::DataLoading::isShown(); }));
  // The condition never holds, so the loop runs to its limit of 200 and a late opening would still
  // be caught.
  h.runUntil([] { return false; }, 200);
  EXPECT_TRUE(!c().view() || !c().view()->parent());

  server.answer("/fragment.php", FakeHttpServer::Answer::json(board("[]")));
  card::shop::ShopController::Hooks hooks;
  hooks.showFragment = [] { FragmentController::getInstance().show(); };
  card::shop::ShopController::setHooks(hooks);
  card::shop::ShopController::getInstance().showFragmentAction();
  ASSERT_TRUE(h.runUntil([&] { return c().view() && c().view()->parent() == screen; }));
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(c().view()->cellGrey(n));
  // Hooks are set on the class, not on an object, so they are emptied for the tests that follow.
  card::shop::ShopController::setHooks({});
}

}  // namespace
}  // namespace cardwidget_test
