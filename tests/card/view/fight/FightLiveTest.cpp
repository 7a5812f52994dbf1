#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/dialog/InfoMc.h"
#include "card/controller/fight/FightFixture.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/util/Random.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/fight/FightView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Random.h"
#include "platform/display/TextField.h"

namespace fightlive_test {
namespace {

using card::fight::CommentPanel;
using card::fight::DealTimeLoading;
using card::fight::FightCard;
using card::fight::FightChatPanel;
using card::fight::FightEvent;
using card::fight::FightView;
using fight_test::FC;
using fight_test::FightInfo;
using platform::Json;

// A battle screen of one fight type on the stage, with the live hooks
// recording what would go out on the chat connection.
class FightLiveTest : public fight_test::FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    FightView::LiveHooks live;
    live.sendStatus = [this](int status) {
      if (chatUp) statuses.push_back(status);
      return chatUp;
    };
    live.sendChat = [this](const std::string& text) {
      if (chatUp) lines.push_back(text);
      return chatUp;
    };
    live.filterWords = [](const std::string& text) { return text == "rude" ? "****" : text; };
    live.readdTopView = [this] { ++topViews; };
    FightView::setLiveHooks(std::move(live));
    card::dialog::DialogController::setMainClipSource([this] { return &stage(); });
  }
  void TearDown() override {
    if (view_) {
      view_->dispose();
      stage().removeChild(view_);
    }
    view_ = nullptr;
    FightView::setLiveHooks({});
    card::dialog::DialogController::setMainClipSource(nullptr);
    fc().allFightCards.clear();
    card::card::ItemSkillView::resetForTests();
    FightTest::TearDown();
  }
  FightView& open(int type) {
    FightInfo::getInstance().type = type;
    view_ = stage().addNew<FightView>();
    view_->initFightSetting(false, false);
    return *view_;
  }
  bool shown(const std::string& name) const {
    auto* w = view_->liveWidget(name);
    if (!w) w = view_->button(name);
    return w && w->visible();
  }
  // A tap through the stage on the middle of a widget.
  void tapOn(const platform::DisplayObject* obj) {
    const platform::Rectangle r = obj->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  void tapOn(const std::string& name) {
    auto* w = view_->liveWidget(name);
    ASSERT_NE(w, nullptr) << name;
    tapOn(w);
  }
  FightCard* handCard(const std::string& uuid, int32_t wait) {
    auto vo = std::make_shared<card::card::CardVo>();
    vo->CardId = 101;
    vo->HP = 100;
    vo->Attack = 50;
    vo->Wait = wait;
    auto* c = static_cast<FightCard*>(view_->makeCard(vo));
    c->UUID = uuid;
    fc().allFightCards[uuid] = c;
    auto& player = view_->player();
    player.createCard(*c);
    player.addCardToReadyPos(*c, player.getEmptyIdxOfReadyArea());
    for (int i = 0; i < 100 && player.animationStatus != card::fight::FightScreenRegion::ANIMATION_NONE; ++i)
      view_->updateHandler();
    return c;
  }

  FightView* view_ = nullptr;
  bool chatUp = true;
  std::vector<int> statuses;
  std::vector<std::string> lines;
  int topViews = 0;
};

TEST_F(FightLiveTest, EachFightTypeShowsItsOwnControls) {
  struct Case {
    int type;
    std::vector<std::string> shown;
    bool commentLayer;
  } cases[] = {
      {FightInfo::FIGHT_TYPE_FREE, {"btn_auto", "btn_end"}, false},
      {FightInfo::FIGHT_TYPE_MANUAL_TYPE1, {"btn_end", "Btn_Surrender", "Btn_SendChat", "Btn_Deposit", "Btn_CloseCommentSmall"}, true},
      {FightInfo::FIGHT_TYPE_MANUAL_TYPE3, {"btn_end", "Btn_SendComment", "Btn_Exit", "Btn_CloseComment"}, true},
      {FightInfo::FIGHT_TYPE_MANUAL, {"btn_end", "Btn_Surrender", "Btn_SendChat", "Btn_Deposit"}, true},
  };
  const std::vector<std::string> all = {"btn_auto",          "btn_end",         "btn_skip",
                                        "btn_attack",        "Btn_Surrender",   "Btn_SendChat",
                                        "Btn_Deposit",       "Btn_CancelDeposit", "Btn_OpponentRound",
                                        "Btn_SendComment",   "Btn_Exit",        "Btn_OpenComment",
                                        "Btn_CloseComment",  "Btn_OpenCommentSmall", "Btn_CloseCommentSmall",
                                        "mc_Depositing0",    "mc_Depositing1",  "mc_Disconnection0",
                                        "mc_Disconnection1", "mc_Surrender",    "anim_roundButtonEffect"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    FightView& v = open(c.type);
    v.showEndButton(true);
    for (const auto& name : all) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
      EXPECT_EQ(shown(name), expected) << name;
    }
    EXPECT_FALSE(v.chatPanel(0).visible());
    EXPECT_FALSE(v.chatPanel(1).visible());
    EXPECT_FALSE(v.dealLoading().visible());
    EXPECT_EQ(v.chatMotion(), 0);
    EXPECT_DOUBLE_EQ(v.liveWidget("mc_ChatContent")->y(), 640);
    ASSERT_EQ(v.commentPanel() != nullptr, c.commentLayer);
    if (v.commentPanel()) {
      EXPECT_TRUE(v.commentPanel()->visible());
    }
    const bool live = FightInfo::isLiveType(c.type);
    EXPECT_EQ(v.speedControl()->visible(), !live && fc().isSupportFightSpeed);
    // Live battles show only the two normal attacks' own effects.
    EXPECT_EQ(card::settings::SettingsInfo::getInstance().isOpenFightEffect, !live);
    EXPECT_EQ(v.effectLayer().showAllEffects, !live);
    v.dispose();
    stage().removeChild(view_);
    view_ = nullptr;
  }
  // The live widgets sit in the places of the buttons they stand for.
  FightView& v = open(FightInfo::FIGHT_TYPE_MANUAL_TYPE1);
  auto at = [&](const std::string& name) {
    auto* w = v.liveWidget(name) ? v.liveWidget(name) : v.button(name);
    return w->getBounds(&v);
  };
  EXPECT_EQ(at("Btn_Deposit").x, at("btn_auto").x);
  EXPECT_EQ(at("Btn_OpponentRound").y, at("btn_end").y);
  EXPECT_EQ(at("Btn_Exit").y, at("btn_end").y);
  EXPECT_DOUBLE_EQ(at("Btn_Surrender").y, at("btn_skip").y + at("btn_skip").height);
  EXPECT_DOUBLE_EQ(at("Btn_OpenCommentSmall").y + at("Btn_OpenCommentSmall").height, at("Btn_OpenComment").y);
  EXPECT_DOUBLE_EQ(at("mc_ChatContent").x, at("Btn_SendChat").x + at("Btn_SendChat").width + 10);
}

TEST_F(FightLiveTest, LiveButtonsChangeOnlyWhatTheChatConnectionSent) {
  open(FightInfo::FIGHT_TYPE_MANUAL_TYPE1);
  chatUp = false;
  tapOn("Btn_Deposit");
  EXPECT_FALSE(fc().isDepositManualFight);
  EXPECT_TRUE(shown("Btn_Deposit"));
  chatUp = true;
  tapOn("Btn_Deposit");
  EXPECT_TRUE(fc().isDepositManualFight);
  EXPECT_FALSE(shown("Btn_Deposit"));
  EXPECT_TRUE(shown("Btn_CancelDeposit"));
  tapOn("Btn_CancelDeposit");
  EXPECT_FALSE(fc().isDepositManualFight);
  EXPECT_TRUE(shown("Btn_Deposit"));
  EXPECT_EQ(statuses, (std::vector<int>{3, 4}));

  // Comments: closing asks, opening does not; the layer follows.
  tapOn("Btn_CloseCommentSmall");
  EXPECT_FALSE(fc().isOpenFightComment);
  EXPECT_TRUE(shown("Btn_OpenCommentSmall"));
  EXPECT_FALSE(view_->commentPanel()->visible());
  tapOn("Btn_OpenCommentSmall");
  EXPECT_TRUE(fc().isOpenFightComment);
  EXPECT_TRUE(view_->commentPanel()->visible());

  // Surrender asks first; only OK sends status 5, and nothing changes here.
  tapOn("Btn_Surrender");
  card::dialog::InfoView* box = nullptr;
  for (int i = 0; i < stage().numChildren() && !box; ++i)
    box = dynamic_cast<card::dialog::InfoView*>(stage().getChildAt(i));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->box()->message()->text(), card::config::LanConfig::get("areyousurrender"));
  for (auto* b : box->buttons())
    if (b->name() == "OK") tapOn(b);
  h.frame();
  EXPECT_EQ(statuses, (std::vector<int>{3, 4, 5}));
  EXPECT_FALSE(view_->ifHasSomeOneSurrender());
}

TEST_F(FightLiveTest, ChatInputSlidesAndSpectatorCommentsAreRationed) {
  FightView& v = open(FightInfo::FIGHT_TYPE_MANUAL_TYPE3);
  auto* panel = v.liveWidget("mc_ChatContent");
  tapOn("Btn_SendComment");
  EXPECT_EQ(v.chatMotion(), 1);
  std::vector<double> ys;
  for (int i = 0; i < 10 && v.chatMotion() == 1; ++i) {
    v.updateTextContent();
    ys.push_back(panel->y());
  }
  // Halfway to 5 px above the bottom edge each tick, in whole pixels.
  const double rest = 640 - 5 - panel->height();
  ASSERT_DOUBLE_EQ(rest, 579);
  EXPECT_EQ(ys, (std::vector<double>{609, 594, 586, 582, 579}));

  auto* field = static_cast<platform::TextField*>(static_cast<platform::Sprite*>(panel)->getChildByName("txt_chat"));
  auto* send = static_cast<platform::Sprite*>(panel)->getChildByName("btn_send");
  field->setText("rude");
  tapOn(send);
  EXPECT_EQ(lines, std::vector<std::string>{"****"});  // through the word filter
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(v.commentFre, 0);
  // Too soon after the last comment; then too long.
  field->setText("again");
  tapOn(send);
  v.commentFre = FightView::COMMENT_FREQUENCY;
  field->setText("abcdefghijklmnop");
  tapOn(send);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(field->text(), "abcdefghijklmnop");
  // Fifteen characters, multi-byte ones counted once, and a text that did
  // not go out stays.
  field->setText("\u00e9\u00e9\u00e9\u00e9\u00e9abcdefghij");
  chatUp = false;
  tapOn(send);
  EXPECT_EQ(field->text(), "\u00e9\u00e9\u00e9\u00e9\u00e9abcdefghij");
  chatUp = true;
  tapOn(send);
  EXPECT_EQ(lines.size(), 2u);

  // A tap elsewhere slides it out, 11 px a tick, to the bottom edge.
  h.tap(400, 200);
  EXPECT_EQ(v.chatMotion(), 2);
  int ticks = 0;
  for (; ticks < 20 && v.chatMotion() == 2; ++ticks) v.updateTextContent();
  EXPECT_EQ(ticks, 7);
  EXPECT_DOUBLE_EQ(panel->y(), 640);

  // The exit button leaves the watched battle and brings the war back.
  tapOn("Btn_Exit");
  EXPECT_EQ(topViews, 1);
}

TEST_F(FightLiveTest, TurnBarCountsDownSwingsAndSendsTheChoiceWhenTimeIsUp) {
  FightView& v = open(FightInfo::FIGHT_TYPE_MANUAL_TYPE1);
  std::vector<size_t> sent;
  v.addEventListener(FightEvent::FIGHT_REQUEST_ROUND_DATA, [&](platform::Event& e) {
    auto& fe = static_cast<FightEvent&>(e);
    EXPECT_EQ(fe.isManual, 1);
    sent.push_back(fe.cardList.size());
  });
  FightCard* a = handCard("atk_a", 0);
  handCard("atk_b", 0);
  v.selectReadyCard.push_back(a);

  auto& bar = v.dealLoading();
  const double full = bar.timeMask()->width();
  v.showDealLoading(0);
  EXPECT_TRUE(bar.visible());
  EXPECT_TRUE(bar.timeBar()->visible());
  EXPECT_FALSE(bar.swingBar()->visible());
  h.advance(10000);
  v.showDealLoading(0);  // already running: the time runs on
  v.dealManualFightLoading();
  EXPECT_NEAR(bar.timeMask()->width(), full * 2 / 3, 0.5);
  h.advance(19990);
  v.dealManualFightLoading();
  EXPECT_TRUE(sent.empty());
  h.advance(10);
  v.dealManualFightLoading();
  // Time is up: what was chosen goes, the bar stops and hides next tick.
  EXPECT_EQ(sent, std::vector<size_t>{1});
  EXPECT_FALSE(v.dealLoadingRunning());
  EXPECT_DOUBLE_EQ(bar.timeMask()->width(), 0);
  v.dealManualFightLoading();
  EXPECT_FALSE(bar.visible());
  EXPECT_EQ(sent.size(), 1u);

  // Waiting for the other side: the bar swings between its ends for ever,
  // and turns at the same places on every pass, however long it swings.
  v.showDealLoading(1);
  EXPECT_DOUBLE_EQ(bar.swingBar()->x(), DealTimeLoading::SWING_LEFT);
  double highest = 0;
  std::vector<double> turns;
  double last = bar.swingBar()->x();
  double dir = 1;
  for (int i = 0; i < 1100; ++i) {
    if (i % 10 == 0) h.advance(1000);
    v.dealManualFightLoading();
    const double x = bar.swingBar()->x();
    if ((x - last) * dir < 0) {
      turns.push_back(last);
      dir = -dir;
    }
    highest = std::max(highest, x);
    last = x;
  }
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_TRUE(v.dealLoadingRunning());
  ASSERT_GE(turns.size(), 10u);
  for (size_t i = 0; i < turns.size(); ++i) {
    SCOPED_TRACE(i);
    // From 16.85 in steps of 5 the first place at or past 523.85 is 526.85.
    EXPECT_DOUBLE_EQ(turns[i], i % 2 == 0 ? 526.85 : DealTimeLoading::SWING_LEFT);
  }
  EXPECT_DOUBLE_EQ(highest, 526.85);
  v.hideDealLoading();
  EXPECT_FALSE(bar.visible());
}

TEST_F(FightLiveTest, MarkersStandAtTheNamedSidesHeadIcon) {
  struct Case {
    int type;
    std::string mine;
  } cases[] = {{FightInfo::FIGHT_TYPE_MANUAL, "7"}, {FightInfo::FIGHT_TYPE_MANUAL_TYPE1, ""}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.type);
    FightView& v = open(c.type);
    const std::string mine = c.mine.empty() ? fc().getPlayerUuid() : c.mine;
    v.setDepositIcon(mine, true);
    v.setDisconnectionIcon("someone else", true);
    EXPECT_TRUE(shown("mc_Depositing0"));
    EXPECT_FALSE(shown("mc_Depositing1"));
    EXPECT_TRUE(shown("mc_Disconnection1"));
    const auto head = v.player().headIconInFight->getBounds(&v);
    auto* mark = v.liveWidget("mc_Depositing0");
    EXPECT_DOUBLE_EQ(mark->x(), head.x + 15);
    EXPECT_DOUBLE_EQ(mark->y(), head.y + head.height / 2 - mark->height() / 2 - 10);
    const auto upper = v.opponent().headIconInFight->getBounds(&v);
    EXPECT_DOUBLE_EQ(v.liveWidget("mc_Disconnection1")->x(), upper.x + 15);

    v.setDepositIcon("someone else", true);
    v.setSurrenderIcon("someone else");
    EXPECT_FALSE(shown("mc_Depositing1"));
    EXPECT_FALSE(shown("mc_Disconnection1"));
    EXPECT_TRUE(shown("mc_Depositing0"));  // the other side keeps its marker
    EXPECT_TRUE(v.ifHasSomeOneSurrender());
    EXPECT_DOUBLE_EQ(v.liveWidget("mc_Surrender")->x(), upper.x + 15);
    v.dispose();
    stage().removeChild(view_);
    view_ = nullptr;
  }
}

TEST_F(FightLiveTest, BubblesAndCommentsKeepTheirTimes) {
  auto& rt = platform::Runtime::current();
  auto* bubble = stage().addNew<FightChatPanel>(1);
  EXPECT_FALSE(bubble->visible());
  EXPECT_FALSE(bubble->mouseEnabled());
  bubble->showChat("hello there");
  const double shownAt = rt.now();
  EXPECT_EQ(bubble->info()->text(), "hello there");
  EXPECT_TRUE(bubble->isShowing());
  EXPECT_DOUBLE_EQ(bubble->scaleX(), 0);
  int frames = 0;
  while (bubble->scaleX() < 1 && frames < 20) {
    h.frame();
    ++frames;
  }
  // A third of the rest each frame, full once past 0.95.
  EXPECT_EQ(frames, 9);
  h.advance(shownAt + 4999 - rt.now());
  EXPECT_DOUBLE_EQ(bubble->alpha(), 1);
  h.advance(1);
  // Seen five seconds, then busy one more.
  EXPECT_DOUBLE_EQ(bubble->alpha(), 0);
  EXPECT_TRUE(bubble->isShowing());
  h.advance(999);
  EXPECT_TRUE(bubble->isShowing());
  h.advance(1);
  EXPECT_FALSE(bubble->isShowing());
  stage().removeChild(bubble);

  platform::seedRandom(11);
  auto* layer = stage().addNew<CommentPanel>();
  for (int i = 0; i < 10; ++i) layer->addComment("comment " + std::to_string(i));
  for (int i = 0; i < 12; ++i) layer->updateMovingText();
  // At most eight fly at once, each 5 px a step, inside the band.
  ASSERT_EQ(layer->moving().size(), 8u);
  EXPECT_EQ(layer->waiting(), 2u);
  EXPECT_DOUBLE_EQ(layer->moving()[0]->x(), 960 - 11 * 5);
  EXPECT_DOUBLE_EQ(layer->moving()[7]->x(), 960 - 4 * 5);
  for (auto* t : layer->moving()) {
    EXPECT_GE(t->y(), CommentPanel::UP_LINE);
    EXPECT_LE(t->y() + t->height(), CommentPanel::DOWN_LINE);
  }
  // One that has left ends the step: the ones after it wait.
  auto* first = layer->moving()[0];
  first->setX(-first->width());
  const double second = layer->moving()[1]->x();
  layer->updateMovingText();
  EXPECT_EQ(layer->moving().size(), 7u);
  EXPECT_DOUBLE_EQ(layer->moving()[0]->x(), second);
  layer->updateMovingText();
  EXPECT_EQ(layer->moving().size(), 8u);
  EXPECT_EQ(layer->moving().back(), first);  // taken again from the spare ones
  // A flood waits a few dozen deep, the newest kept.
  for (int i = 0; i < 1000; ++i) layer->addComment("flood " + std::to_string(i));
  EXPECT_EQ(layer->waiting(), CommentPanel::MAX_WAITING_COMMENTS);
  layer->dispose();
  EXPECT_EQ(layer->numChildren(), 0);
  stage().removeChild(layer);
}

// Each comment's colour is one Random::color draw with its default ranges.
TEST_F(FightLiveTest, CommentsTakeTheirColourFromRandomColor) {
  auto* layer = stage().addNew<CommentPanel>();
  for (uint64_t seed : {1u, 7u, 42u, 1234u}) {
    SCOPED_TRACE(seed);
    platform::seedRandom(seed);
    const auto expected = card::util::Random::color();
    ASSERT_TRUE(expected.ok());
    platform::seedRandom(seed);
    layer->setCommentMove("well played");
    const platform::TextFormat format = layer->moving().back()->defaultTextFormat();
    EXPECT_EQ(format.color, std::optional<uint32_t>(*expected));
  }
  layer->dispose();
  stage().removeChild(layer);
}

// A live battle played by the controller from the fixture record, left
// undecided so that it waits for both players at its end.
class FightLiveBattleTest : public FightLiveTest {
 protected:
  void SetUp() override {
    FightLiveTest::SetUp();
    FC::hooks().makeScreen = [] { return std::make_unique<FightView>(); };
    FC::hooks().playStatusSynchronization = [this](const std::string& uid, int32_t round) {
      syncs.push_back(uid + ":" + std::to_string(round));
    };
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL_TYPE1;
    Json answer = fight_test::loadJson("fight/battle_small.json");
    answer["data"]["Win"] = 0;
    answer["data"]["AttackPlayer"]["UUID"] = fc().getPlayerUuid();
    answer["data"]["DefendPlayer"]["UUID"] = "opp-uuid";
    fc().initFightData(answer);
    view_ = dynamic_cast<FightView*>(fc().fightView.get());
  }
  void TearDown() override {
    view_ = nullptr;  // the controller's
    FightLiveTest::TearDown();
  }
  // A live battle steps once per rendered frame.
  void tick() { h.frame(); }
  // Ticks until the record is played and the battle waits for the players.
  bool playToTheWait() {
    for (int i = 0; i < 3000; ++i) {
      tick();
      if (!syncs.empty()) return true;
    }
    return false;
  }
  std::vector<std::string> syncs;
};

TEST_F(FightLiveBattleTest, AutoPlaySendsThePlayableHandOnceOnTheTickAfterTheTurnBegins) {
  ASSERT_NE(view_, nullptr);
  ASSERT_TRUE(playToTheWait());
  // The last round of the record is round 3; the player's Uid goes with it.
  EXPECT_EQ(syncs.front(), "7:3");
  EXPECT_NE(fc().actionStatus, FC::STATE_ACTION_SELECT);
  handCard("atk_live1", 0);
  handCard("atk_live2", 3);
  std::vector<std::string> expected;
  for (auto& ref : view_->player().fightReadyCardArea)
    if (auto* c = ref.get(); c && c->curWait <= 0) expected.push_back(c->UUID);

  std::vector<std::vector<std::string>> sent;
  view_->addEventListener(FightEvent::FIGHT_REQUEST_ROUND_DATA, [&](platform::Event& e) {
    std::vector<std::string> uuids;
    for (auto& ref : static_cast<FightEvent&>(e).cardList)
      if (auto* c = ref.get()) uuids.push_back(c->UUID);
    sent.push_back(uuids);
  });
  fc().isDepositManualFight = true;
  fc().isPlayerFirstDeal = true;  // round 3 is odd: the player's turn
  fc().ifMePlayFinished = true;
  fc().ifOpponentPlayFinished = true;
  tick();
  EXPECT_EQ(fc().actionStatus, FC::STATE_ACTION_SELECT);
  EXPECT_TRUE(view_->dealLoadingRunning());
  EXPECT_FALSE(fc().ifMePlayFinished || fc().ifOpponentPlayFinished);
  EXPECT_TRUE(shown("btn_end"));
  EXPECT_FALSE(shown("Btn_OpponentRound"));
  EXPECT_TRUE(sent.empty());
  tick();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], expected);
  for (int i = 0; i < 60; ++i) tick();
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_FALSE(view_->dealLoading().visible());

  // The other side's turn: a waiting bar and the opponent's-turn marker.
  fc().actionStatus = FC::STATE_ACTION_CLOSE;
  fc().ifMePlayFinished = fc().ifOpponentPlayFinished = true;
  fc().isPlayerFirstDeal = false;
  tick();
  EXPECT_TRUE(view_->dealLoadingRunning());
  EXPECT_EQ(view_->dealLoading().type, 1);
  EXPECT_TRUE(shown("Btn_OpponentRound"));
  EXPECT_FALSE(shown("btn_end"));
  if (const char* dir = std::getenv("CARD_SCREENSHOT_DIR"); dir && *dir) {
    // The live board as a player sees it while the other side plays.
    view_->setDepositIcon("opp-uuid", true);
    view_->showChat(1, "Good luck!");
    view_->showChat(0, "You too");
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_TRUE(stage().writePng(std::string(dir) + "/battle-live.png"));
  }
}

TEST_F(FightLiveBattleTest, ChatLinesWaitForTheirBubbleAndWatchersGoToTheCommentLayer) {
  ASSERT_NE(view_, nullptr);
  auto line = [](const std::string& who, const std::string& text) {
    return Json{{"srcuuid", who}, {"message", text}};
  };
  fc().chatContainer = {line(fc().getPlayerUuid(), "hi"), line(fc().getPlayerUuid(), "again"),
                        line("watcher", "wow"), line("opp-uuid", "yo")};
  tick();
  EXPECT_EQ(view_->chatPanel(0).info()->text(), "hi");
  EXPECT_TRUE(view_->ifChatPanelIsShowing(0));
  EXPECT_FALSE(view_->ifChatPanelIsShowing(2));
  tick();
  // The player's bubble is busy: the next line and those behind it wait.
  EXPECT_EQ(fc().chatContainer.size(), 3u);
  // Free again six seconds after it was shown; then one line a tick.
  h.advance(6000 + 3 * fc().tickDelay());
  EXPECT_EQ(view_->chatPanel(0).info()->text(), "again");
  EXPECT_EQ(view_->commentPanel()->waiting() + view_->commentPanel()->moving().size(), 1u);
  EXPECT_EQ(view_->chatPanel(1).info()->text(), "yo");
  EXPECT_TRUE(fc().chatContainer.empty());

  // With comments off a watcher's line never holds up the players' lines
  // behind it: it is not shown, then or later.
  h.advance(6000 + 3 * fc().tickDelay());
  ASSERT_FALSE(view_->ifChatPanelIsShowing(1));
  fc().isOpenFightComment = false;
  const size_t comments = view_->commentPanel()->waiting() + view_->commentPanel()->moving().size();
  fc().chatContainer = {line("watcher", "later"), line("watcher", "again"), line("opp-uuid", "not blocked")};
  for (int i = 0; i < 10 && !fc().chatContainer.empty(); ++i) tick();
  EXPECT_TRUE(fc().chatContainer.empty());
  EXPECT_EQ(view_->chatPanel(1).info()->text(), "not blocked");
  fc().isOpenFightComment = true;
  EXPECT_EQ(view_->commentPanel()->waiting() + view_->commentPanel()->moving().size(), comments);

  // The comment allowance fills one step every 30 ticks at 1 X.
  view_->commentFre = 0;
  fc().count = 1;
  for (int i = 0; i < 90; ++i) tick();
  EXPECT_EQ(view_->commentFre, 3);
}

}  // namespace
}  // namespace fightlive_test
