/*
 * Checks that a friend duel put back from a restore answer shows the board it had before. A test
 * starts a battle from a record, runs frames until the synchronization hook has counted a call in
 * syncs, and takes a map of places with board(). restoreOf() turns that map and the live screen
 * into an answer, reEnterFight() rebuilds the battle from it, and a second map is compared with
 * the first. Map and answer must be taken before reEnterFight(), as both read the running battle.
 * Further tests write the answer by hand or send it during a reward pop-up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "card/controller/fight/FightFixture.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/fight/FightView.h"
#include "card/vo/fight/RuneData.h"
#include "platform/display/TextField.h"

namespace fightrestore_test {
namespace {

using card::fight::FightCard;
using card::fight::FightCardRegion;
using card::fight::FightView;
using fight_test::FC;
using fight_test::FightInfo;
using platform::Json;

// Where a card of the battle stands and what it shows.
struct Place {
  int side = -1;  // 0 lower, 1 upper, -1 in neither region (the deck)
  std::string where;  // "field", "hand", "tomb" or "deck"
  // Slot within the field or the hand; board() leaves it at -1 for the tomb and the deck, where no
  // slot is looked up.
  int index = -1;
  // When this is false, board() leaves the fields below at their defaults, so a hidden card's
  // position and figures never count in a comparison.
  bool visible = false;
  double x = 0, y = 0;
  int32_t attack = 0, hp = 0, wait = 0;
  bool large = false;
  bool greyed = false;
  // Compares every field, the doubles exactly; that works because board() rounds x and y to whole
  // pixels first.
  bool operator==(const Place&) const = default;
};

// gtest prints a mismatch through this, so a failed comparison reads as one line per place. A
// grave card comes out as "tomb-1", its index being unset.
std::ostream& operator<<(std::ostream& os, const Place& p) {
  return os << p.where << p.index << " side " << p.side << (p.visible ? " shown" : " hidden") << " at (" << p.x
            << ", " << p.y << ") AT " << p.attack << " HP " << p.hp << " wait " << p.wait
            << (p.large ? " large" : " small") << (p.greyed ? " grey" : "");
}

// A friend duel on the real battle screen: the player (7) attacks, the
// friend (8) defends.
class FightRestore : public fight_test::FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    FC::hooks().makeScreen = [] { return std::make_unique<FightView>(); };
    // Serves as the end-of-playback signal: the tests run frames until syncs leaves zero, with a
    // cap of 5000 frames so that a stalled playback fails instead of hanging.
    FC::hooks().playStatusSynchronization = [this](const std::string&, int32_t) { ++syncs; };
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL;
  }
  void TearDown() override {
    card::card::ItemSkillView::resetForTests();
    FightTest::TearDown();
  }
  // Null when there is no battle screen, which the pop-up test relies on to tell a held battle
  // from a shown one.
  FightView* view() { return dynamic_cast<FightView*>(fc().fightView.get()); }

  // A world scenario's answer file; null when it is not there.
  static Json worldAnswer(const std::string& relative) {
    std::ifstream in(testsupport::fixturePath("world/" + relative));
    if (!in) return Json();
    // With exceptions turned off, broken JSON gives a discarded value. Like the null of a file
    // that will not open, it fails the callers' is_object() check.
    return Json::parse(in, nullptr, false);
  }
  // Loads the record afresh on each call, so a test may change its copy freely. FirstUid names the
  // player (7), who therefore deals on the odd rounds.
  static Json liveRecord() {
    Json a = fight_test::loadJson("fight/battle_small.json");
    a["data"]["BattleId"] = "duel-1";
    a["data"]["Win"] = 0;
    a["data"]["FirstUid"] = "7";
    a["data"]["round"] = 3;
    return a;
  }

  // Reads the place of each card the controller knows. The card's parent tells its side, the
  // region's index lookups tell field from hand, and a card of a region that is in neither list
  // counts as lying in the tomb.
  std::map<std::string, Place> board() {
    std::map<std::string, Place> out;
    FightView* v = view();
    for (auto& [uuid, ref] : fc().allFightCards) {
      auto* card = dynamic_cast<FightCard*>(ref.get());
      if (!card) continue;
      Place p;
      FightCardRegion* regions[2] = {&v->player(), &v->opponent()};
      for (int side = 0; side < 2; ++side) {
        if (card->parent() != regions[side]) continue;
        p.side = side;
        // The starting guess for a card of this region; the two lookups below replace it. The hand
        // is asked last, so a card listed in both field and hand is recorded as a hand card.
        p.where = "tomb";
        if (int i = regions[side]->fieldIndexOf(card); i >= 0) p.where = "field", p.index = i;
        if (int i = regions[side]->handIndexOf(card); i >= 0) p.where = "hand", p.index = i;
      }
      // A card with no side is in the deck. One that has a side keeps the place found above, shown
      // or not.
      if (p.side < 0 || !card->visible()) p.where = p.side < 0 ? "deck" : p.where;
      p.visible = card->visible();
      if (p.visible) {
        // Rounded so that a fraction of a pixel left by a move does not make two equal boards
        // differ.
        p.x = std::round(card->x());
        p.y = std::round(card->y());
        p.attack = card->Attack;
        p.hp = card->HP;
        p.wait = card->curWait;
        p.large = card->isLargeMode();
        p.greyed = !card->filters().empty();
      }
      out[uuid] = p;
    }
    return out;
  }

  // The restore answer of the board as it stands: the record without
  // rounds, each side's hand, field and grave in their order, the heroes'
  // life and the runes' uses left.
  Json restoreOf(const std::map<std::string, Place>& places, Json answer = liveRecord()) {
    // The answer parameter is a copy, so the caller's record stays as it was while its battle,
    // card lists and hero life are overwritten here.
    Json& data = answer["data"];
    data["Battle"] = Json::array();
    FightView* v = view();
    const char* sides[2] = {"AttackPlayer", "DefendPlayer"};  // the player attacks: below
    FightCardRegion* regions[2] = {&v->player(), &v->opponent()};
    for (int side = 0; side < 2; ++side) {
      Json& player = data[sides[side]];
      // Emptied first, because the entries are appended below and lists carried over from the
      // record would otherwise mix with them.
      player["PrepareCards"] = player["StageCards"] = player["CemeteryCards"] = Json::array();
      auto entry = [&](const std::string& uuid) {
        // at() throws for a card that is missing from the map, so the map must come from the same
        // battle as the regions.
        const Place& p = places.at(uuid);
        return Json{{"UUID", uuid}, {"Attack", p.attack}, {"HP", p.hp}, {"Wait", p.wait}};
      };
      // Empty slots are skipped and an entry carries no slot number, so the order of the list is
      // all that tells where a card stood.
      for (auto& ref : regions[side]->fightCardArea)
        if (ref.get()) player["StageCards"].push_back(entry(ref.get()->UUID));
      for (auto& ref : regions[side]->fightReadyCardArea)
        if (ref.get()) player["PrepareCards"].push_back(entry(ref.get()->UUID));
      // The grave is gathered from the map, which puts its entries in UUID order.
      for (auto& [uuid, p] : places)
        if (p.side == side && p.where == "tomb" && p.visible) player["CemeteryCards"].push_back(entry(uuid));
      player["HeroHP"] = regions[side]->curShowValue();
      for (Json& rune : player["Runes"])
        rune["RemainSkillTimes"] = fc().allFightRunes.at(rune["UUID"].get<std::string>())->RemainSkillTimes;
    }
    return answer;
  }

  int syncs = 0;
};

TEST_F(FightRestore, ADroppedDuelRestoredMidBattleShowsTheSameBoard) {
  fc().initManualPvpFightData(liveRecord());
  ASSERT_NE(view(), nullptr);
  // Played to the end of the record, where both sides' playbacks are awaited.
  for (int i = 0; i < 5000 && syncs == 0; ++i) h.frame();
  ASSERT_GT(syncs, 0);
  const auto before = board();
  int onBoard = 0;
  // Each shown card adds one. Without at least two of them the comparison further down could pass
  // on an almost empty board.
  for (auto& [uuid, p] : before) onBoard += p.visible;
  ASSERT_GE(onBoard, 2) << "the record leaves cards on the board";
  const Json restore = restoreOf(before);

  fc().reEnterFight(restore);
  ASSERT_NE(view(), nullptr);
  const auto after = board();
  // at() throws if the restore lost a card altogether, so a missing card fails the test as a wrong
  // place does.
  for (auto& [uuid, p] : before) EXPECT_EQ(after.at(uuid), p) << uuid;
  EXPECT_EQ(view()->player().curShowValue(), restore["data"]["AttackPlayer"]["HeroHP"].get<int32_t>());
  EXPECT_EQ(view()->opponent().curShowValue(), restore["data"]["DefendPlayer"]["HeroHP"].get<int32_t>());
  // The restored battle waits for the other side.
  EXPECT_EQ(fc().actionStatus, FC::STATE_ACTION_CLOSE);
  EXPECT_TRUE(view()->dealLoadingRunning());
  // For the docs: CARD_SCREENSHOT_DIR=... keeps the restored board's picture.
  if (const char* dir = std::getenv("CARD_SCREENSHOT_DIR"); dir && *dir) {
    h.frame();
    EXPECT_TRUE(stage().writePng(std::string(dir) + "/duel-restored.png"));
  }
}

// The local world's restore (variant duelrestore) describes the board that
// its duel record leaves, so a player whose chat the world cuts sees the
// same board come back.
TEST_F(FightRestore, TheWorldsRestoreAnswerIsTheBoardItsDuelRecordLeaves) {
  card::user::UserInfo::getInstance().userInfoVo.Uid = "500123";
  const Json record = worldAnswer("default/game/fight.PvpGetCurrentData.json");
  ASSERT_TRUE(record.is_object());
  fc().initManualPvpFightData(record);
  ASSERT_NE(view(), nullptr);
  for (int i = 0; i < 5000 && syncs == 0; ++i) h.frame();
  ASSERT_GT(syncs, 0);
  const auto before = board();
  const Json restore = worldAnswer("duelrestore/game/fight.PvpReinit.json");
  // The message is built only when the assertion fails. It prints the answer made from the live
  // board on top of the duel record, which shows what the fixture has to contain.
  ASSERT_TRUE(restore.is_object()) << "the board as a restore answer:\n" << restoreOf(before, record).dump(1);
  fc().reEnterFight(restore);
  ASSERT_NE(view(), nullptr);
  const auto after = board();
  for (auto& [uuid, p] : before) EXPECT_EQ(after.at(uuid), p) << uuid << "\n" << restoreOf(before, record).dump(1);
}

// A restore that comes while an ended battle is still held by its reward
// pop-up waits for the pop-up to close, then shows the running battle.
TEST_F(FightRestore, ARestoreDuringAHeldRewardPopUpWaitsForItsClose) {
  fc().initManualPvpFightData(liveRecord());
  ASSERT_NE(view(), nullptr);
  // Keeps the reward pop-up open until rewardPopupClose() is called below.
  closeRewardsAtOnce = false;
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_FREE;
  fc().exitFight(nullptr);
  for (int i = 0; i < 3; ++i) h.frame();
  ASSERT_TRUE(fc().hasBattle()) << "the rewards are up: the battle is still held";
  // A battle that exists without a screen is the held state this test needs before the restore
  // comes in.
  ASSERT_EQ(view(), nullptr);

  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL;
  const Json restore = liveRecord();
  // The answer is kept rather than shown; rewardPopupClose() is what brings up its screen.
  fc().reEnterFight(restore);
  EXPECT_EQ(view(), nullptr) << "no battle over the pop-up";
  fc().rewardPopupClose();
  ASSERT_NE(view(), nullptr) << "the running battle once the pop-up has closed";
  EXPECT_TRUE(fc().hasBattle());
  EXPECT_EQ(fc().actionStatus, FC::STATE_ACTION_CLOSE) << "it waits for the other side, as any restore";

  // A reset at login drops a held restore instead of showing it.
  fc().resetFight();
  fc().initManualPvpFightData(liveRecord());
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_FREE;
  fc().exitFight(nullptr);
  for (int i = 0; i < 3; ++i) h.frame();
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL;
  fc().reEnterFight(restore);
  // Comes before the pop-up has closed, so the held answer must go together with the old battle.
  fc().resetFight();
  EXPECT_EQ(view(), nullptr);
  EXPECT_FALSE(fc().hasBattle());
}

TEST_F(FightRestore, TheRestoreAnswerPlacesHandFieldGraveBuffsAndRuneFills) {
  Json answer = liveRecord();
  Json& data = answer["data"];
  data["Battle"] = Json::array();
  // An even round, so that the turn falls to the friend, as the checks at the end expect.
  data["round"] = 6;
  Json& me = data["AttackPlayer"];
  me["HeroHP"] = 640;
  me["PrepareCards"] = Json::array({Json{{"UUID", "atk_c2"}, {"Attack", 155}, {"HP", 410}, {"Wait", 2}}});
  me["StageCards"] =
      Json::array({Json{{"UUID", "atk_c1"}, {"Attack", 90}, {"HP", 380}, {"Wait", 0}, {"buff", {3, 7}}},
                   // A card of no side of this battle is passed over.
                   Json{{"UUID", "nobody"}, {"Attack", 1}, {"HP", 1}, {"Wait", 0}}});
  me["Runes"][0]["RemainSkillTimes"] = 1;  // of three
  Json& friendSide = data["DefendPlayer"];
  friendSide["HeroHP"] = 150;
  friendSide["CemeteryCards"] = Json::array({Json{{"UUID", "def_c1"}, {"Attack", 120}, {"HP", 0}, {"Wait", 0}}});
  // Text where a list belongs: the restore has to get through it and leave the friend's field
  // empty.
  friendSide["StageCards"] = "garbled";

  fc().reEnterFight(answer);
  FightView* v = view();
  ASSERT_NE(v, nullptr);
  // at() throws on an unknown UUID, and the cast relies on the cards of this screen being
  // FightCards.
  auto card = [&](const char* uuid) { return static_cast<FightCard*>(fc().allFightCards.at(uuid).get()); };

  FightCard* hand = card("atk_c2");
  EXPECT_EQ(v->player().handIndexOf(hand), 0);
  EXPECT_FALSE(hand->isLargeMode());
  EXPECT_EQ(hand->Attack, 155);
  EXPECT_EQ(hand->curWait, 2);

  FightCard* field = card("atk_c1");
  EXPECT_EQ(v->player().fieldIndexOf(field), 0);
  EXPECT_TRUE(field->isLargeMode());
  EXPECT_TRUE(field->visible());
  EXPECT_EQ(field->text(true, "txt_hp")->text(), "HP:380");
  EXPECT_EQ(field->text(true, "txt_atk")->text(), "AT:90");
  for (int buff : {3, 7}) {
    ASSERT_NE(v->effectLayer().buffPlayer(buff), nullptr);
    EXPECT_TRUE(v->effectLayer().buffPlayer(buff)->isPlaying) << buff;
  }

  FightCard* dead = card("def_c1");
  EXPECT_EQ(dead->parent(), &v->opponent());
  EXPECT_TRUE(dead->visible());
  EXPECT_FALSE(dead->filters().empty());
  EXPECT_FALSE(dead->text(false, "txt_hp")->visible());
  EXPECT_EQ(v->opponent().fieldIndexOf(dead), -1);
  EXPECT_FALSE(v->opponent().hasFieldCard());
  // The friend's other card stays in the deck.
  EXPECT_FALSE(card("def_c2")->visible());

  EXPECT_EQ(v->player().runeArea->hpText()->text(), "HP:640");
  EXPECT_EQ(v->opponent().curShowValue(), 150);
  auto* rune = v->player().runeArea->runes[0];
  // One use left of three gives -360 * 1 / 3 = -120 degrees. A partly used rune also glows, unlike
  // an untouched or a spent one.
  EXPECT_NEAR(rune->sweep(), -120, 0.01);
  EXPECT_TRUE(rune->glowing());
  EXPECT_FALSE(rune->grey());

  // Round 6 with the player dealing on odd rounds: the friend's turn.
  EXPECT_EQ(fc().preRound, 6);
  EXPECT_EQ(v->roundShown(), 6);
  EXPECT_FALSE(v->roundForward());
  // The turn display stands on its last frame, so the restore shows the turn as already changed.
  EXPECT_EQ(v->roundController().currentFrame(), v->roundController().totalFrames());
  EXPECT_TRUE(fc().isPlayerFirstDeal);
}

TEST_F(FightRestore, ARuneUsedUpClosesAndOneUntouchedKeepsItsStart) {
  // The two ends of the range: 0 uses left gives a grey slot with no sweep and no power, 3 of 3 a
  // full sweep of -360 with its power shown. Neither glows.
  for (int remain : {0, 3}) {
    Json answer = liveRecord();
    answer["data"]["Battle"] = Json::array();
    answer["data"]["AttackPlayer"]["Runes"][0]["RemainSkillTimes"] = remain;
    fc().reEnterFight(answer);
    ASSERT_NE(view(), nullptr) << remain;
    auto* rune = view()->player().runeArea->runes[0];
    EXPECT_FALSE(rune->glowing()) << remain;
    EXPECT_EQ(rune->grey(), remain == 0) << remain;
    EXPECT_EQ(rune->powerShown(), remain != 0) << remain;
    EXPECT_NEAR(rune->sweep(), remain == 0 ? 0 : -360, 0.01) << remain;
    // Clears the battle so that the second value starts from nothing, as the first did.
    fc().resetFight();
  }
}

}  // namespace
}  // namespace fightrestore_test
