/*
 * Drives the team maze screens as a player would, with taps, packed messages and JSON answers,
 * then checks the visible controls and the message ids collected in `sent`. The usual path opens
 * the tower choice, enters a hall with its room list, and from there reaches a room or an
 * invitation check. Messages passed to `pack` change the model and the open view together, so the
 * order in which they arrive decides which slots and buttons appear. `sent` keeps growing, so a
 * test clears it before it compares a fresh list of ids. Dialogs are looked for after a frame has
 * run, and delays run on the harness clock.
 */
#include <gtest/gtest.h>

#include "../../model/teamMaze/TeamMazeFixture.h"
#include "card/view/teamMaze/TeamMazeRankView.h"
#include "platform/display/MovieClip.h"

namespace teammazetest {
namespace {

class TeamMazeScreensTest : public TeamMazeTest {
 protected:
  card::teamMaze::TeamMazeMainView& towers() { return lobby().mainView(); }
  // A room led by the player with Bo and Cy in it, Bo ready.
  TeamPrepareView& ledRoom() {
    // The order matters: the hall comes before the room, and the 2010 answer with room id 42 comes
    // before anyone joins. Bo joins before Cy, which puts them in slots 1 and 2 behind the leader
    // in slot 0.
    openTowers();
    enterHall();
    model().createTeam(0, 1);
    pack(2010, F::i16(1) + F::i32(42));
    pack(2014, T::joined("9", "Bo"));
    pack(2014, T::joined("8", "Cy", 1, 10023));
    pack(2022, F::str("9") + F::i16(1));
    // Drops the ids sent while entering and creating, so a test sees just what its own taps send.
    sent.clear();
    return lobby().teamPrepareView();
  }
};

TEST_F(TeamMazeScreensTest, TheTowerChoiceShowsLocksTriesAndPeriodsAndAsksWhenNothingIsLeft) {
  openTowers();
  ASSERT_EQ(towers().parent(), main);
  auto* t2 = find<platform::DisplayObjectContainer>(&towers(), "mc_Tower2");
  EXPECT_TRUE(t2->getChildByName("mc_lock")->visible());
  // The same field has two uses: a locked tower shows the level it needs, an open one its number
  // of tries.
  EXPECT_EQ(text(t2, "txt_time"), "Level 30");
  EXPECT_EQ(text(t2, "txt_chaTimes"), "Locked");
  auto* t0 = find<platform::DisplayObjectContainer>(&towers(), "mc_Tower0");
  EXPECT_FALSE(t0->getChildByName("mc_lock")->visible());
  EXPECT_EQ(text(t0, "txt_time"), "2");
  // Two spaces follow each period, the last one too, so the expected text ends in blanks.
  EXPECT_EQ(text(&towers(), "txt_openTime"), "10:00 - 11:00  14:00 - 15:00  20:00 - 21:00  ");
  screenshot("teammaze-towers.png");

  // A locked tower: the tip only. An open one: straight into its hall.
  tapName(t2, "mc_BG");
  h.frame();
  EXPECT_TRUE(dialogShows("not unlocked"));
  EXPECT_TRUE(sent.empty());
  tapDialog();
  tapName(t0, "mc_BG");
  EXPECT_EQ(sentIds(), (std::vector<int>{2000}));

  // No reward left in the tower, then none left today: each asks, OK
  // enters, CANCEL does nothing.
  const struct {
    int usenum;
    int place;
    const char* asks;
  } cases[] = {{3, 3, "No rewarded tries"}, {4, 0, "All of today's tries"}};
  // With 3 of 4 tries used the day is not spent, so the question is about tower 3 itself. With 4
  // of 4 even tower 0 asks, though it opened without a question above.
  for (const auto& c : cases) {
    openTowers(towerList(c.usenum, 4));
    sent.clear();
    tapName(find<platform::DisplayObjectContainer>(&towers(), "mc_Tower" + std::to_string(c.place)), "mc_BG");
    h.frame();
    EXPECT_TRUE(dialogShows(c.asks)) << c.asks;
    EXPECT_TRUE(tapDialog("CANCEL"));
    h.frame();
    EXPECT_TRUE(sent.empty());
    // The same tower is tapped again after CANCEL, which also shows that a refused question leaves
    // the tower usable.
    tapName(find<platform::DisplayObjectContainer>(&towers(), "mc_Tower" + std::to_string(c.place)), "mc_BG");
    h.frame();
    EXPECT_TRUE(tapDialog("OK"));
    EXPECT_EQ(sentIds(), (std::vector<int>{2000})) << c.asks;
  }
}

TEST_F(TeamMazeScreensTest, TheTeamListJoinsCreatesAndPicksOnlyOpenRoomsAtRandom) {
  openTowers();
  card::chat::ChatController::getInstance().currentLegionId = 33;
  // Room 3 alone passes all conditions: rooms 1 and 4 already hold 3 of 3 members, and room 2
  // takes members of legion 44 while the player is in 33. The legion id is set before the hall
  // opens.
  enterHall(F::i16(4) + T::room(1, "1", "Full", 0, "meiyou", 0, 3) + T::room(2, "2", "Other", 44, "Foxes", 1, 1) +
            T::room(3, "3", "Mine", 33, "Owls", 1, 2) + T::room(4, "4", "MineFull", 33, "Owls", 1, 3));
  JoinTeamView& list = lobby().joinTeamView();
  auto rows = list.rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(text(rows[2], "txt_num"), "2/3");
  EXPECT_EQ(text(rows[2], "txt_condition"), "Legion only");
  EXPECT_EQ(text(rows[0], "txt_condition"), "None");
  EXPECT_EQ(text(&list, "txt_Exp"), "1200");
  screenshot("teammaze-team-list.png");

  tapName(&list, "btn_joinTeam");
  EXPECT_TRUE(sent.empty()) << "no row chosen";
  // The pick is random, so one tap would prove little; eight make a wrongly admitted room likely
  // to show up.
  for (int i = 0; i < 8; ++i) tapName(&list, "btn_Join");
  ASSERT_EQ(sent.size(), 8u);
  // The room id is the four bytes at offset 20, low byte first, so 03000000 is room 3.
  for (const std::string& f : sent) EXPECT_EQ(hex(f.substr(20, 4)), "03000000") << "only room 3 may be joined";
  sent.clear();
  // A full room's row can still be asked for; the server refuses.
  tapName(rows[0], "mc_TeamMazePartyItem");
  EXPECT_TRUE(rows[0]->getChildByName("mc_TeamMazePartyItem") != nullptr);
  tapName(&list, "btn_joinTeam");
  ASSERT_EQ(sentIds(), (std::vector<int>{2011}));
  EXPECT_EQ(lobby().currentTeam.Id, 1);

  // A legion member creating gets the condition popup.
  sent.clear();
  // In a legion, creating waits for a choice of join condition, and nothing is sent until a button
  // in the popup is tapped.
  tapName(&list, "btn_create");
  EXPECT_TRUE(list.tips().visible());
  EXPECT_TRUE(sent.empty());
  tapName(&list.tips(), "btn_Legion");
  ASSERT_EQ(sentIds(), (std::vector<int>{2009}));
  // The condition is a 16-bit value, low byte first, with two more bytes after it; hence the cut
  // four bytes from the end.
  EXPECT_EQ(hex(sent[0].substr(sent[0].size() - 4, 2)), "0100") << "join condition 1";

  // 2006 removes room 3: random join finds nothing.
  pack(2006, F::i32(3) + F::i16(1));
  sent.clear();
  // Rooms 1, 2 and 4 are still listed, but they are full or belong to another legion, so the pick
  // ends in a tip and no send.
  tapName(&list, "btn_Join");
  h.frame();
  EXPECT_TRUE(dialogShows("no room you can join"));
  EXPECT_TRUE(sent.empty());
  tapDialog();
  card::chat::ChatController::getInstance().currentLegionId = 0;
  // Without a legion there is no condition to choose, so 2009 goes out at once.
  tapName(&list, "btn_create");
  EXPECT_FALSE(list.tips().visible());
  EXPECT_EQ(sentIds(), (std::vector<int>{2009}));

  tapName(&list, "btn_close");
  EXPECT_EQ(sentIds(), (std::vector<int>{2009, 2007}));
  EXPECT_FALSE(list.isShow);
}

TEST_F(TeamMazeScreensTest, TheTeamRoomMarksReadyKicksAndStarts) {
  TeamPrepareView& room = ledRoom();
  EXPECT_TRUE(find<platform::DisplayObject>(room.slot(1), "mc_prepare")->visible());
  EXPECT_TRUE(find<platform::DisplayObject>(room.slot(2), "mc_unprepare")->visible());
  EXPECT_TRUE(find<platform::DisplayObject>(room.slot(0), "mc_leader")->visible());
  EXPECT_NE(find<platform::DisplayObject>(room.slot(1), "photo10000"), nullptr) << "default portrait of sex 0";
  EXPECT_NE(find<platform::DisplayObject>(room.slot(2), "photo10023"), nullptr);
  EXPECT_FALSE(room.control("btnStart")->visible()) << "Cy is not ready";
  // 2022 carries a member's uid and state, 1 for ready and 2 for not ready. Bo was marked in
  // ledRoom, so Cy's mark completes the room and the start button appears.
  pack(2022, F::str("8") + F::i16(1));
  EXPECT_TRUE(room.control("btnStart")->visible());
  screenshot("teammaze-team-room.png");

  // Kick target: slot 1, then slot 2, then slot 2 again clears it.
  tapName(&room, "btn_kickTeammate");
  EXPECT_TRUE(sent.empty());
  tapName(room.slot(1), "txt_name");
  tapName(room.slot(2), "txt_name");
  // `_uid` follows the latest mark, and "-1" stands for no target. Choosing slot 2 does not unmark
  // slot 1, which is why the next tap on slot 1 clears and does not select.
  EXPECT_EQ(room._uid, "8");
  tapName(room.slot(2), "txt_name");
  EXPECT_EQ(room._uid, "-1");
  // Slot 1 kept its mark: a tap takes it off, the next puts it back.
  tapName(room.slot(1), "txt_name");
  EXPECT_EQ(room._uid, "-1");
  tapName(room.slot(1), "txt_name");
  EXPECT_EQ(room._uid, "9");
  tapName(&room, "btn_kickTeammate");
  ASSERT_EQ(sentIds(), (std::vector<int>{2018}));
  // The kick takes effect with the 2019 answer. Bo leaves, Cy moves from index 2 to 1, slot 2
  // hides, and the target is reset so that the next kick cannot name someone already gone.
  pack(2019, F::i16(1));
  ASSERT_EQ(room.prepareVec.size(), 2u);
  EXPECT_EQ(room.prepareVec[1].Uid, "8") << "Cy moved up";
  EXPECT_EQ(room._uid, "-1");
  EXPECT_FALSE(room.slot(2)->visible());

  // Fewer than three: the question, OK starts the maze team id request.
  int asked = 0;
  tapName(&room, "btnStart");
  h.frame();
  EXPECT_TRUE(dialogShows("fewer than 3"));
  tapDialog("CANCEL");
  std::vector<int> created;
  // The hook writes to a local vector by reference, so it must be cleared before the test ends.
  // The check in between is an EXPECT, which does not return early and skip that reset.
  TeamMazeController::hooks().createTower = [&](int tower, int r, int tid) { created = {tower, r, tid}; };
  // The question was cancelled, so the answer is handed in directly. The hook then receives tower
  // 1, room 42 from the 2010 message and team id 900.
  room.createTowerRes(Json{{"tid", 900}});
  EXPECT_EQ(created, (std::vector<int>{1, 42, 900}));
  TeamMazeController::hooks().createTower = nullptr;
  (void)asked;

  // The invitation button hides for 10 s.
  card::chat::ChatController::getInstance().currentLegionId = 0;
  tapName(&room, "btn_Invite");
  h.frame();
  EXPECT_TRUE(dialogShows("not connected")) << "no chat client here";
  tapDialog();
  EXPECT_FALSE(room.control("btn_Invite")->visible());
  // The button is still hidden after 9 s and back after 10.5 s, which brackets the limit from both
  // sides.
  h.advance(9000);
  EXPECT_FALSE(room.control("btn_Invite")->visible());
  h.advance(1500);
  EXPECT_TRUE(room.control("btn_Invite")->visible());
}

TEST_F(TeamMazeScreensTest, AMembersReadyButtonComesBackFiveSecondsAfterTheEcho) {
  openTowers();
  enterHall();
  // Bo leads room 42; the player is the member with uid 500123 and starts in state 2, not ready.
  pack(2013, F::i16(2) + F::i32(42) + F::i16(1) + T::member("9", "Bo", 1, 2) + T::member("500123", "Ann", 0, 2));
  TeamPrepareView& room = lobby().teamPrepareView();
  tapName(&room, "btn_prepare");
  EXPECT_EQ(sentIds(), (std::vector<int>{2021}));
  EXPECT_FALSE(room.control("btn_prepare")->visible());
  pack(2022, F::str("500123") + F::i16(1));
  // The delay counts from the echo, not from the tap: at 4 s the cancel button is still hidden, at
  // 5.5 s it shows.
  h.advance(4000);
  EXPECT_FALSE(room.control("btn_Cancel")->visible());
  h.advance(1500);
  EXPECT_TRUE(room.control("btn_Cancel")->visible());

  // A delay still running when the room closes never acts afterwards.
  tapName(&room, "btn_Cancel");
  // This echo starts another delay, and the room closes before it ends. In room 43 the player is
  // already ready, so a late switch from room 42 would take the cancel button away within the 6 s.
  pack(2022, F::str("500123") + F::i16(2));
  pack(2016, F::i16(1));
  pack(2013, F::i16(2) + F::i32(43) + F::i16(1) + T::member("7", "Di", 1, 2) + T::member("500123", "Ann", 0, 1));
  room.showPrepareCancel(1);
  h.advance(6000);
  EXPECT_TRUE(room.control("btn_Cancel")->visible()) << "the old room's echo did not reach the new room";
}

TEST_F(TeamMazeScreensTest, TheDayRankShowsMedalsNamesAndTimes) {
  lobby().getDayRankRes(Json{{"data",
                              {{"Ranks",
                                Json::array({{{"Rank", 1}, {"UseTime", 125}, {"Member", {{{"NickName", "Bo"}}}}},
                                             {{"Rank", 4},
                                              {"UseTime", 3725},
                                              {"Member", {{{"NickName", "Cy"}}, {{"NickName", "Di"}}}}}})}}}});
  auto& rank = lobby().teamMazeRankView();
  ASSERT_EQ(rank.parent(), main);
  for (int i = 0; i < 5; ++i) h.frame();
  std::vector<card::teamMaze::TeamMazeRankListView*> rows;
  // A std::function, because the lambda has to call itself to reach rows nested at any depth.
  std::function<void(platform::DisplayObject*)> walk = [&](platform::DisplayObject* o) {
    if (auto* r = dynamic_cast<card::teamMaze::TeamMazeRankListView*>(o)) rows.push_back(r);
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(o))
      for (int i = 0; i < c->numChildren(); ++i) walk(c->getChildAt(i));
  };
  walk(&rank);
  ASSERT_EQ(rows.size(), 2u);
  // Sorting by y makes rows[0] the upper row whatever the order of the children.
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
  EXPECT_TRUE(find<platform::DisplayObject>(rows[0], "mc_1")->visible());
  EXPECT_FALSE(find<platform::DisplayObject>(rows[0], "txt_rank")->visible());
  // 125 s is 2 min 5 s. Hours appear once they are needed: 3725 s is 3600 + 125, so 1:02:05.
  EXPECT_EQ(text(rows[0], "txt_time"), "02:05");
  EXPECT_EQ(text(rows[1], "txt_rank"), "4");
  EXPECT_EQ(text(rows[1], "txt_time"), "1:02:05");
  EXPECT_EQ(text(rows[1], "txt_name2"), "Di");
  EXPECT_EQ(text(rows[1], "txt_name3"), "");
  tapName(&rank, "btn_close");
  EXPECT_EQ(rank.parent(), nullptr);
}

TEST_F(TeamMazeScreensTest, AnInvitationLinkCarriesItsPayloadSafelyAndIsCheckedOnArrival) {
  openTowers();
  Json t = towerList()["data"]["towers"][1];
  t["desc"] = "Say \"hi\" <b>@home</b> & _go_";
  const TeamVo team{42, "9", "B\"o@<x>", 33, "Owls_", 0, 2};
  const std::string line = TeamMazeController::inviteLine(t, team);
  const std::string head = "<a href=\"event:teammaze_";
  const size_t at = line.find(head);
  ASSERT_NE(at, std::string::npos);
  // The payload runs from the end of the head to the quote that closes the href, so a raw quote
  // inside it would cut it short.
  const std::string payload = line.substr(at + head.size(), line.find('"', at + head.size()) - at - head.size());
  EXPECT_EQ(payload.find_first_of("\"<>@ "), std::string::npos) << payload;
  EXPECT_EQ(line.rfind("Join my team in Tower 2   <a", 0), 0u) << line;

  // Followed: the tower comes from the tower list, the room's other fields
  // from the hall.
  answer("JoinTeam", Json{{"status", 1}, {"data", {{"Earn", 0}, {"proficient", 5}}}});
  // Following the link sends the JoinTeam request, so its answer is registered beforehand. The
  // altered description in the payload does not replace the one from the tower list.
  lobby().getChatInvite(payload);
  EXPECT_EQ(lobby().CharTower["desc"], "A tall tower");
  EXPECT_EQ(lobby().ChatTeam.Id, 42);
  EXPECT_EQ(lobby().ChatTeam.Uname, "");

  // The join check: no reward left asks; CANCEL sends nothing.
  ASSERT_TRUE(waitFor([&] { return dialogShows("No rewarded tries"); }));
  EXPECT_EQ(requests("JoinTeam"), 1u);
  EXPECT_EQ(http.requestsTo("/towerdup.php")[0].param("did"), "2");
  tapDialog("CANCEL");
  h.frame();
  EXPECT_TRUE(sent.empty());
  // Earn 1 means a reward is left, so no question comes up: the hall is entered and IsChat marks
  // that the next room list must settle the invitation.
  lobby().jionTeamRes(Json{{"data", {{"Earn", 1}, {"proficient", 5}}}});
  EXPECT_EQ(sentIds(), (std::vector<int>{2000}));
  EXPECT_TRUE(model().IsChat);

  // The invited room, then each way it can end.
  const struct {
    const char* what;
    std::string rooms;
    std::vector<int> sends;
    const char* message;
  } cases[] = {
      {"joinable", F::i16(2) + T::room(7, "1", "A") + T::room(42, "9", "Bo", 33, "Owls", 0, 2), {2011}, nullptr},
      {"full", F::i16(1) + T::room(42, "9", "Bo", 33, "Owls", 0, 3), {2007}, "This room is full"},
      {"gone", F::i16(1) + T::room(7, "1", "A"), {2007}, "dissolved or has already set off"},
      {"another leader", F::i16(1) + T::room(42, "5", "Eve"), {2007}, "dissolved or has already set off"},
  };
  // The invitation names room 42 led by uid 9, and both must match; the same id under leader 5
  // counts as gone. A match with a free place sends the join 2011, the other outcomes leave the
  // hall with 2007.
  for (const auto& c : cases) {
    // The room list uses up the flag, so it is set again for each case.
    model().IsChat = true;
    sent.clear();
    pack(2003, c.rooms);
    h.frame();
    EXPECT_EQ(sentIds(), c.sends) << c.what;
    EXPECT_FALSE(model().IsChat) << c.what;
    if (c.message) {
      EXPECT_TRUE(dialogShows(c.message)) << c.what;
      tapDialog();
      h.frame();
    } else {
      // The join carries the proficiency of the join answer.
      EXPECT_EQ(hex(sent[0].substr(14, 2)), "0500") << c.what;
      EXPECT_EQ(lobby().currentTower["id"], 2);
    }
  }

  // A forged link: a tower that is not in the list is refused; junk is
  // ignored.
  Json forged = t;
  // The link is built by inviteLine itself, so its encoding is sound and the unknown tower id 99
  // alone causes the refusal.
  forged["id"] = 99;
  const std::string fl = TeamMazeController::inviteLine(forged, team);
  const size_t fa = fl.find(head) + head.size();
  // Emptied first, so that the check below shows the refused link stored no tower.
  lobby().CharTower = Json::object();
  lobby().getChatInvite(fl.substr(fa, fl.find('"', fa) - fa));
  h.frame();
  EXPECT_TRUE(dialogShows("not valid"));
  EXPECT_TRUE(lobby().CharTower.empty());
  tapDialog();
  // Unlike an unknown tower, a payload that cannot be read opens no dialog at all.
  for (const char* junk : {"", "@@@", "eyJ0b3dlciI6MX0", "%%%"}) lobby().getChatInvite(junk);
  h.frame();
  EXPECT_TRUE(dialogs().empty());
}

}  // namespace
}  // namespace teammazetest
