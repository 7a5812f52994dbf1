/*
 * Drives the corps battle map through stage mouse events and button taps and checks what follows:
 * dialogs, popups, requests at the test server, and the map's place and zoom. A test opens the map
 * with an answer made of territory entries, turns map points into stage points, taps, and then
 * waits for the dialog or request, since answers do not arrive within the tap. The controller owns
 * the map, so it is asked for the map anew each time and gives null once the map is left.
 * Territory ids start at 1, while mapList, iconPoints and hitTerritory count from 0.
 */
#include <gtest/gtest.h>

#include "CorpsFixture.h"
#include "card/view/battle/CorpsMapPopups.h"
#include "platform/display/TextField.h"

namespace corpstest {
namespace {

using card::battle::CorpsBattleMap;

// Helpers for aiming taps. They work from the current layout, so a test may drag or zoom the map
// between two taps.
class CorpsMapTest : public CorpsTest {
 protected:
  // Null before openMap and after the map is left; a pointer kept across hideMap or backKey must
  // not be used.
  CorpsBattleMap* m() { return c().map(); }
  // The stage point of a map point.
  platform::Point at(const platform::Point& mapPoint) { return m()->localToGlobal(mapPoint); }
  // Converts at the moment of the tap, so the same map point is hit whatever the scale and
  // position are by then.
  void tapMap(const platform::Point& mapPoint) {
    const auto p = at(mapPoint);
    h.tap(p.x, p.y);
  }
  // Taps the middle of a child's stage bounds. The container matters because names repeat: both
  // sign-up popups have a btn_sign.
  void tapNamed(platform::DisplayObjectContainer* in, const std::string& name) {
    platform::DisplayObject* b = featuretest::FeatureTest::find<platform::DisplayObject>(in, name);
    // ASSERT returns from this helper only; the calling test goes on after a missing child.
    ASSERT_NE(b, nullptr) << name;
    const auto r = b->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  // The id must be 1 or more: icon(1) reads element 0.
  static platform::Point icon(int id) { return CorpsBattleMap::iconPoints()[static_cast<size_t>(id - 1)]; }
};

TEST_F(CorpsMapTest, TheLaterOverlappingTerritoryTakesTheTapAndTransparentCornersAreNoHit) {
  openMap(mapAnswer(Json::array()));
  // Somewhere between two neighbours both shapes have drawn pixels: the
  // later territory takes the point, the earlier one has it underneath.
  bool found = false;
  // Tries every pair with a before b, at points spaced a twentieth of the way between their icons;
  // the found flag ends all three loops at once.
  for (int a = 0; a < CorpsBattleMap::kTerritories && !found; ++a)
    for (int b = a + 1; b < CorpsBattleMap::kTerritories && !found; ++b)
      for (double t = 0.05; t < 1 && !found; t += 0.05) {
        const platform::Point pa = icon(a + 1), pb = icon(b + 1);
        const platform::Point p{pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t};
        // Only points where the later territory wins are of use; hitTerritory gives a 0-based
        // index, or -1 for no hit.
        if (m()->hitTerritory(at(p)) != b) continue;
        auto* later = m()->mapList()[static_cast<size_t>(b)].map;
        // Pushes the winning shape far to the right so that the second query sees what lay under
        // it, then puts it back at x 0 so later queries meet the map whole.
        later->setX(5000);
        const int under = m()->hitTerritory(at(p));
        later->setX(0);
        // With a third territory directly underneath instead of a, the search goes on.
        found = under == a;
      }
  EXPECT_TRUE(found);
  EXPECT_EQ(m()->hitTerritory(at(icon(1))), 0);
  // A corner of territory 1's bounds, outside its drawn patch: nothing.
  auto* first = m()->mapList()[0].map;
  // Bounds in the shape's own coordinates, as localToGlobal on the same shape needs them; 2 px in
  // from the corner is inside the rectangle.
  const auto b = first->getBounds(first);
  EXPECT_EQ(m()->hitTerritory(first->localToGlobal({b.x + 2, b.y + 2})), -1);
  EXPECT_EQ(m()->hitTerritory(at({1990, 1290})), -1);
}

TEST_F(CorpsMapTest, ShortPressesAreTapsLongerOnesDragWithinBoundsAndZoomsResetTheOrigin) {
  openMap(mapAnswer(Json::array({territory(4, 4)})));
  EXPECT_DOUBLE_EQ(m()->scaleX(), 0.5);
  const platform::Point p = at(icon(4));
  // A 10 px move is still a tap: the fighting message.
  stage().mouseMove(p.x, p.y);
  stage().mouseDown(p.x, p.y);
  // The pointer moves 10 px on both axes, about 14 px in a straight line, and the release still
  // opens the dialog.
  stage().mouseMove(p.x + 10, p.y - 10);
  stage().mouseUp(p.x + 10, p.y - 10);
  EXPECT_TRUE(waitFor([&] { return dialogShows("The battle for this territory is being fought."); }));
  closeDialogs();
  // The first map sits at the origin, so a drag right and down stays there;
  // a drag left goes no further than the map's shown width allows.
  for (const auto& [dx, dy, ex, ey] : {std::tuple{200.0, 150.0, 0.0, 0.0}, std::tuple{-300.0, -250.0, -40.0, -10.0}}) {
    // Each drag starts from the origin so that it does not build on the one before. The second
    // asks for -300, -250 and is stopped at -40, -10.
    m()->setPosition(0, 0);
    stage().mouseDown(400, 300);
    stage().mouseMove(400 + dx, 300 + dy);
    stage().mouseUp(400 + dx, 300 + dy);
    EXPECT_DOUBLE_EQ(m()->x(), ex);
    EXPECT_DOUBLE_EQ(m()->y(), ey);
  }
  m()->tapButton("btn_Amplify");
  EXPECT_DOUBLE_EQ(m()->scaleX(), 1);
  EXPECT_DOUBLE_EQ(m()->x(), 0);
  // Moves the map away first; at 0 the reset by the next zoom could not be seen.
  m()->setPosition(-500, -300);
  m()->tapButton("btn_Reduce");
  EXPECT_DOUBLE_EQ(m()->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(m()->x(), 0);
  // The map reopens where it was and at its zoom.
  m()->tapButton("btn_Amplify");
  // This place lies past the -40, -10 limits found at half scale, so it can be restored only
  // together with zoom 1.
  m()->setPosition(-300, -200);
  c().hideMap();
  // Both values must outlive hideMap, because the answer carries neither.
  openMap(mapAnswer(Json::array()));
  EXPECT_DOUBLE_EQ(m()->scaleX(), 1);
  EXPECT_DOUBLE_EQ(m()->x(), -300);
  EXPECT_DOUBLE_EQ(m()->y(), -200);
}

// Each row is one tap on territory 1, made on a newly opened map with its own territory status and
// player data.
TEST_F(CorpsMapTest, TapsByStatusGiveTheirMessagesOrRequests) {
  struct Case {
    Json territory;
    Json uinfo;
    std::string seen;  // a message, or "do:<request>"
  };
  // A player who may sign up: in legion 7, not signed up yet, Duty 1. A refusing row changes just
  // what causes its refusal.
  Json uinfo{{"LegionId", 7}, {"IsBaoming", 0}, {"Duty", 1}, {"MapId", 0}};
  // Works on a copy, so one row's changes do not reach the next.
  auto with = [&](Json extra) {
    Json u = uinfo;
    for (auto& [k, v] : extra.items()) u[k] = v;
    return u;
  };
  // The first five rows share status 1 and differ in the player's data or the territory's owner;
  // only when no refusal applies is the sign-up list requested. In the last row IsJoin 1 sends the
  // join at once, without a popup.
  const Case cases[] = {
      {territory(1, 1), with({{"LegionId", 0}}), "Join a legion to sign up for territories."},
      {territory(1, 1), with({{"IsBaoming", 1}, {"MapId", 3}}), "Your legion has already signed up for Territory 3."},
      {territory(1, 1), with({{"Duty", 3}}), "Only the legion's head and deputy can sign up."},
      {territory(1, 1, "60", {{"LegionId", 7}}), uinfo, "Your legion already holds a territory."},
      {territory(1, 1), uinfo, "do:GetSignList"},
      {territory(1, 2, "20:00", {{"AttackLegion", {{"Name", "Red"}, {"Coins", 100}}}, {"DefendLegion", {{"Name", "Blue"}, {"Coins", 90}}}}),
       uinfo, "Battle at 20:00: Red (bid 100) against Blue (bid 90)."},
      {territory(1, 5), uinfo, "This territory is not open for sign-up now."},
      {territory(1, 6), uinfo, "This territory is not open for sign-up now."},
      {territory(1, 3, "30", {{"IsJoin", 1}}), uinfo, "do:JoinFight"},
  };
  answer("JoinFight", failed());  // the join is only looked for
  for (const Case& k : cases) {
    SCOPED_TRACE(k.seen);
    // waitSent counts requests, so those of the previous row have to go first.
    server.clearRequests();
    openMap(mapAnswer(Json::array({k.territory}), k.uinfo));
    tapMap(icon(1));
    // rfind from position 0 is a test for the prefix; substr(3) then leaves "GetSignList" of
    // "do:GetSignList".
    if (k.seen.rfind("do:", 0) == 0)
      EXPECT_TRUE(waitSent(k.seen.substr(3), 1));
    else
      EXPECT_TRUE(waitFor([&] { return dialogShows(k.seen); }));
    // Ends the row's map and dialogs and lets a few frames pass before emptying the screen; a
    // leftover dialog could satisfy the next row.
    c().dispose();
    for (int i = 0; i < 3; ++i) h.frame();
    main->removeChildren();
  }
  // A territory the answer did not name.
  openMap(mapAnswer(Json::array()));
  // The territory's shape takes the tap even though the answer was empty.
  tapMap(icon(9));
  EXPECT_TRUE(waitFor([&] { return dialogShows("Nothing is known of this territory yet."); }));
}

TEST_F(CorpsMapTest, ALegionHeadSignsUpThroughTheListAndTheBidPopupWhichStopDrags) {
  openMap(mapAnswer(Json::array({territory(6, 1, "Sunday 20:00")})));
  // Set before the tap, which sends the request.
  answer("GetSignList", ok(Json::array({Json{{"LegionName", "Red"}}, Json{{"LegionName", "Blue"}}, Json{{"LegionName", "Gold"}}})));
  tapMap(icon(6));
  ASSERT_TRUE(waitFor([&] { return m()->signPopup().showing(); }));
  // Two legions to a row: three names make one full row and one half-filled.
  EXPECT_EQ(m()->signPopup().rowCount(), 2);
  EXPECT_FALSE(c().canDragMap);
  m()->setPosition(0, 0);
  // A pull of 400 px to the left, far beyond a tap, which would otherwise move the map off 0.
  stage().mouseDown(100, 620);
  stage().mouseMove(-300, 300);
  stage().mouseUp(-300, 300);
  EXPECT_DOUBLE_EQ(m()->x(), 0) << "no drag while a popup is open";
  tapNamed(&m()->signPopup(), "btn_sign");
  ASSERT_TRUE(m()->pricePopup().showing());
  EXPECT_FALSE(m()->signPopup().showing());
  // Empty, not a number, zero, negative and too large for 32 bits: each keeps the popup open and
  // shows the same message.
  for (const char* bad : {"", "abc", "0", "-3", "99999999999"}) {
    m()->pricePopup().input()->setText(bad);
    tapNamed(&m()->pricePopup(), "btn_sign");
    EXPECT_TRUE(m()->pricePopup().showing()) << bad;
    EXPECT_TRUE(dialogShows("Please enter a whole number of coins above 0.")) << bad;
    // The text is the same for each bad bid, so an open dialog would make the next check pass by
    // itself.
    closeDialogs();
  }
  EXPECT_TRUE(sent("Sign").empty());
  // The blank in front and the word behind are dropped: 12000 is sent.
  m()->pricePopup().input()->setText(" 12000 coins");
  answer("Sign", ok(Json::object()));
  tapNamed(&m()->pricePopup(), "btn_sign");
  ASSERT_TRUE(waitSent("Sign", 1));
  EXPECT_EQ(sent("Sign")[0].param("Coins"), "12000");
  EXPECT_EQ(sent("Sign")[0].param("Id"), "6");
  // Dragging returns as soon as the bid is sent, before its answer is looked for.
  EXPECT_TRUE(c().canDragMap);
  EXPECT_TRUE(waitFor([&] { return dialogShows("Your legion is signed up. The battle begins at Sunday 20:00."); }));
  // The successful answer updates the open map, without opening it again.
  EXPECT_TRUE(m()->isSign);
  EXPECT_EQ(m()->signMapId, 6);
}

TEST_F(CorpsMapTest, TheFightPopupSpreadsItsButtonsAndTheBackKeyClosesPopupsFirst) {
  // The player's legion 7 attacks territory 3, so the fight button belongs there; territory 14
  // names no legions.
  openMap(mapAnswer(Json::array({territory(3, 3, "40", {{"UserLegionId", 7}, {"AttackLegion", {{"LegionId", 7}, {"Name", "Red"}}}}),
                                 territory(14, 3, "40")})));
  tapMap(icon(14));
  auto& popup = m()->fightPopup();
  ASSERT_TRUE(popup.showing());
  EXPECT_FALSE(popup.getChildByName("btn_fight")->visible()) << "not of either legion: watch only";
  // Compares middles, so the buttons' widths do not matter.
  auto centre = [&](const char* n) {
    auto* b = popup.getChildByName(n);
    return b->x() + b->width() / 2;
  };
  // The visible buttons share a width of 600 evenly: two stand at 600/3 and 2*600/3, three at 150,
  // 300 and 450.
  EXPECT_DOUBLE_EQ(centre("btn_watch"), 200);
  EXPECT_DOUBLE_EQ(centre("btn_exit"), 400);
  // The same popup object is used again for territory 3, so it is closed before the next tap.
  tapNamed(&popup, "btn_exit");
  tapMap(icon(3));
  ASSERT_TRUE(popup.showing());
  EXPECT_DOUBLE_EQ(centre("btn_fight"), 150);
  EXPECT_DOUBLE_EQ(centre("btn_watch"), 300);
  EXPECT_DOUBLE_EQ(centre("btn_exit"), 450);
  EXPECT_EQ(static_cast<platform::TextField*>(popup.getChildByName("txt_userName1"))->text(), "Red");
  // The back key: with the fight popup open it leaves the map with it.
  EXPECT_TRUE(c().backKey());
  // The popup reference belonged to the map just left and is not used from here on.
  EXPECT_EQ(m(), nullptr);
  // In the video mode the return button first only leaves the mode.
  openMap(mapAnswer(Json::array({territory(3, 3, "40")})));
  m()->tapButton("btn_Video");
  EXPECT_TRUE(m()->mapList()[2].corpsMapIcon->watchButton()->visible());
  EXPECT_FALSE(m()->mapList()[4].corpsMapIcon->watchButton()->visible()) << "no record, no watch button";
  // True means the key was used up, here by leaving the video mode alone.
  EXPECT_TRUE(c().backKey());
  ASSERT_NE(m(), nullptr);
  EXPECT_FALSE(m()->videoMode());
  EXPECT_TRUE(c().backKey());
  EXPECT_EQ(m(), nullptr);
  EXPECT_FALSE(c().backKey()) << "no map: the key is the application's";
}

TEST_F(CorpsMapTest, VideosListTheTerritorysBattlesSearchByNicknameAndReplayARow) {
  // The main screen the corps screens park.
  main->addNew<platform::Sprite>()->setName("lobby");
  openMap(mapAnswer(Json::array({territory(3, 6)})));
  m()->tapButton("btn_Video");
  // The second battle has no legion names and Win 0, so it covers missing texts and the swapped
  // marks.
  Json rows = Json::array({Json{{"attackLegionName", "Red"}, {"defendLegionName", "Blue"}, {"attackNickName", "Al"},
                                {"defendNickName", "Bo"}, {"Win", 1}, {"fightResult", "http://x/rec1"}},
                           Json{{"attackNickName", "Cy"}, {"Win", 0}, {"fightResult", "http://x/rec2"}}});
  answer("GetFightVideos", ok(Json{{"legionFightInfo", rows}}));
  const auto watch = m()->mapList()[2].corpsMapIcon->watchButton()->getBounds(&stage());
  h.tap(watch.x + watch.width / 2, watch.y + watch.height / 2);
  ASSERT_TRUE(waitFor([&] { return c().video() != nullptr; }));
  auto* v = c().video();
  ASSERT_EQ(v->rows().size(), 2u);
  EXPECT_EQ(c().selectedMapId, 3);
  EXPECT_EQ(main->numChildren(), 1) << "the map, its buttons and the lobby are parked";
  auto* first = v->rows()[0];
  // The winner's mark stands on the attackers' side, the left, for Win 1 and on the right for Win
  // 0.
  EXPECT_LT(first->getChildByName("mc_win")->x(), first->getChildByName("mc_lost")->x()) << "the attackers won";
  auto* second = v->rows()[1];
  EXPECT_GT(second->getChildByName("mc_win")->x(), second->getChildByName("mc_lost")->x());
  tapNamed(second, "btn_play");
  EXPECT_EQ(log.back(), "video 11 http://x/rec2");
  // Search by the player's own name, then by a typed one.
  answer("GetFightVideos", ok(Json{{"legionFightInfo", Json::array({rows[0]})}}));
  tapNamed(v, "btn_find");
  ASSERT_TRUE(v->searchPanel()->visible());
  tapNamed(v, "btn_return");  // swallowed while the panel shows
  EXPECT_NE(c().video(), nullptr);
  tapNamed(v->searchPanel(), "btn_myVideo");
  // The list's first loading was request 1, so the search is the second and has index 1.
  ASSERT_TRUE(waitSent("GetFightVideos", 2));
  EXPECT_EQ(sent("GetFightVideos")[1].param("NickName"), "Ida");
  // The rows are rebuilt by the answer; the row pointers taken above are not used after this.
  ASSERT_TRUE(waitFor([&] { return v->rows().size() == 1u; }));
  EXPECT_FALSE(v->searchPanel()->visible());
  tapNamed(v, "btn_find");
  v->searchPanel()->search()->setText("Bo");
  const auto field = v->searchPanel()->search()->getBounds(&stage());
  h.tap(field.x - 25, field.y + 20);  // the search mark left of the field
  ASSERT_TRUE(waitSent("GetFightVideos", 3));
  EXPECT_EQ(sent("GetFightVideos")[2].param("NickName"), "Bo");
  // Back to the map as it was, video mode included.
  ASSERT_TRUE(waitFor([&] { return !v->searchPanel()->visible(); }));
  // Tapped only once the panel is gone, because the panel swallows this button.
  tapNamed(v, "btn_return");
  EXPECT_EQ(c().video(), nullptr);
  ASSERT_NE(m(), nullptr);
  EXPECT_TRUE(m()->videoMode());
  // The lobby is back at the bottom, below the map.
  EXPECT_EQ(main->getChildAt(0)->name(), "lobby");
  c().hideMap();
  EXPECT_EQ(main->numChildren(), 1);
  EXPECT_EQ(main->getChildAt(0)->name(), "lobby");
  EXPECT_EQ(log.back(), "hub") << "the replay took the hub down: leaving the map brings it back";
}

}  // namespace
}  // namespace corpstest
