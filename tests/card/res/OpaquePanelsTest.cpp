/*
 * Opens the game's panels one after another over a flat lobby and checks that the lobby's colour
 * does not reach the pixels of the plate behind their texts or controls. A table tells how each
 * panel is opened and which object is its plate. For each row the test runs a frame, finds the
 * plate by name, draws the stage over two lobby colours, compares the pixels inside the plate and
 * then clears up for the next row. The fixture keeps two children on the stage throughout, the
 * lobby below and the main clip above it, and the clearing relies on that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/ClipParts.h"
#include "card/res/achievement/AchievementClips.h"
#include "card/res/achievement/SmallAlertTipsMc.h"
#include "card/res/action/ActionClips.h"
#include "card/res/arena/ArenaClips.h"
#include "card/res/arena/ThiefClips.h"
#include "card/res/award/AwardMc.h"
#include "card/res/award/CardRewardMc.h"
#include "card/res/bottomBar/BottomBarMc.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardFight/CardFightClips.h"
#include "card/res/chat/ChatMainMc.h"
#include "card/res/collection/CollectClips.h"
#include "card/res/dialog/LoadingMc.h"
#include "card/res/fight/DuelClips.h"
#include "card/res/fight/LiveClips.h"
#include "card/res/fragment/FragmentClips.h"
#include "card/res/guide/GuideClips.h"
#include "card/res/guide/ScriptedGuideClips.h"
#include "card/res/legion/LegionClips.h"
#include "card/res/menu/MenuUIMc.h"
#include "card/res/platformServer/PlatformServerMc.h"
#include "card/res/pvp/WorshipClips.h"
#include "card/res/settings/SettingsUIMc.h"
#include "card/res/sign/SignClips.h"
#include "card/res/stage/StageClips.h"
#include "card/res/story/DialogPanelMc.h"
#include "card/res/teamMaze/TeamMazeClips.h"
#include "card/res/teamMaze/TeamMazeMapClips.h"
#include "card/res/user/AccountUiMc.h"
#include "card/res/user/CreateRoleUiMc.h"
#include "card/res/user/NorthEnLoginPanelMc.h"
#include "card/res/user/PpBindMc.h"
#include "card/res/worldBoss/WorldBossClips.h"
#include "card/util/FontUtil.h"
#include "card/view/battle/CorpsBattleVideo.h"
#include "card/view/battle/CorpsBattleWidgets.h"
#include "card/view/battle/CorpsMapPopups.h"
#include "card/view/fight/FightResult.h"
#include "card/view/menu/MenuView.h"
#include "card/view/platformServer/PlatformServerChoiceView.h"
#include "card/view/social/ShareView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/managers/WindowManager.h"
#include "ria/view/ViewComponent.h"
#include "support/Harness.h"

namespace {

using platform::Rectangle;
using platform::Sprite;

// A panel opened over the lobby, with the plate that must hide it: the
// display object of that name, or the rectangle `own` in its coordinates
// when the object's bounds reach past its plate.
struct Panel {
  const char* kind;
  // The dialog rows ignore the clip they are given: they go through the dialog controller, which
  // gets the same clip from the source set in the fixture.
  std::function<void(Sprite& main)> open;
  // Searched for over the whole stage once the panel is open; a row whose plate is not found
  // fails.
  const char* plate;
  // Left out, its width is 0 and the plate's whole bounds are checked; a width above 0 makes
  // area() use this rectangle instead.
  Rectangle own = {};
};

// A new T at (x, y) on the main clip.
template <class T, class... A>
T* add(Sprite& main, double x, double y, A&&... args) {
  // The main clip takes ownership, so the returned pointer is for further set-up inside the opener
  // and must not be kept past closeAll().
  T* p = main.addChild(std::make_unique<T>(std::forward<A>(args)...));
  p->setPosition(x, y);
  return p;
}

// A clip made by the res factories, at (x, y) when given.
template <class T>
T* put(Sprite& main, std::unique_ptr<T> made, double x = 0, double y = 0) {
  T* p = main.addChild(std::move(made));
  // At 0,0 the clip stays where its factory placed it. One coordinate other than 0 is enough to
  // move it, so the tutorial's band at 0,250 is placed.
  if (x != 0 || y != 0) p->setPosition(x, y);
  return p;
}

// The stage over a lobby of one colour, with the main clip the dialogs use.
class OpaquePanels : public testsupport::VirtualTest {
 protected:
  // Fonts, the language look-up and the main clip source are process-wide, so they are set before
  // a panel is built and undone in the destructor.
  OpaquePanels() {
    card::util::FontUtil::registerEditionFonts();
    card::config::LanConfig::FONT_MB = "MicroBlack_EN";
    ria::ViewComponent::setLanFunction(&card::config::LanConfig::get);
    // The lobby is added first and the main clip second, which gives the drawing order and the two
    // lowest places on the stage that closeAll() spares.
    lobby = stage().addNew<platform::Bitmap>();
    lobby->setName("lobby");
    main = stage().addNew<Sprite>();
    main->setName("mainMc");
    // The lambda holds this fixture's address and is called later by the dialogs, so it has to be
    // taken back before the fixture is gone.
    card::dialog::DialogController::setMainClipSource([this] { return main; });
  }
  ~OpaquePanels() override {
    // Taken back first: the source points into this fixture, and the controllers and singletons
    // are still to be destroyed below.
    card::dialog::DialogController::setMainClipSource(nullptr);
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
    ria::ViewComponent::setLanFunction(nullptr);
    ria::WindowManager::resetForTests();
    card::util::FontUtil::resetForTests();
    card::config::LanConfig::FONT_MB.clear();
  }

  // The stage as drawn over a lobby of the colour.
  std::shared_ptr<platform::BitmapData> shot(uint32_t colour) {
    // The colour is given without alpha and the OR makes it opaque: 0x00FF00 becomes 0xFF00FF00.
    // The bitmap covers the whole 960 by 640 picture, so each see-through place has the colour
    // behind it.
    lobby->setBitmapData(platform::BitmapData::create(960, 640, false, 0xFF000000 | colour));
    auto shown = platform::BitmapData::create(960, 640, false, 0xFF000000);
    shown->draw(stage());
    return shown;
  }

  static bool shownInFull(const platform::DisplayObject& o) {
    // Visibility and alpha work down from the parents, so the whole chain is walked: a plate with
    // alpha 1 inside a clip with alpha 0.5 is still faded.
    for (const platform::DisplayObject* d = &o; d; d = d->parent())
      if (!d->visible() || d->alpha() != 1) return false;
    return true;
  }

  // Where on the stage a panel's plate lies.
  Rectangle area(const Panel& p, const platform::DisplayObject& plate) {
    // Without a rectangle of its own, the plate's bounds are taken in stage coordinates, the ones
    // getPixel uses on the shots.
    if (p.own.width <= 0) return plate.getBounds(&stage());
    // Only the corner is converted to the stage; width and height are used as they stand. A
    // rectangle given in the table therefore has to belong to a plate shown at scale 1 and not
    // turned.
    const platform::Point at = plate.localToGlobal({p.own.x, p.own.y});
    return {at.x, at.y, p.own.width, p.own.height};
  }

  // How many pixels of the area differ between a green and a magenta lobby,
  // and the first of them; empty when none does. The area's rounded corners
  // (16 units each way) and its outermost pixels, where the edge is
  // smoothed, are left out.
  std::string showingThrough(const Rectangle& r) {
    // A tiny area would leave few or no pixels to compare and so pass for nothing. The text
    // returned here is not empty, which makes the caller's comparison fail.
    if (r.width < 40 || r.height < 20) return "an area too small to hold a panel";
    // Green and magenta are opposite in all three channels, 0 against 255, so even a slightly
    // transparent plate shifts the blended colour. No frame runs between the shots, so the lobby
    // is the one thing changed here.
    const auto green = shot(0x00FF00), magenta = shot(0xFF00FF);
    constexpr int kCorner = 16, kEdge = 2;
    // Cut to the stage and drawn in by the edge. A rectangle at 100,56 of 760 by 548 is scanned
    // from x 102 to 857 and from y 58 to 601.
    const int left = std::max(0, int(r.x) + kEdge), right = std::min(960, int(r.x + r.width) - kEdge);
    const int top = std::max(0, int(r.y) + kEdge), bottom = std::min(640, int(r.y + r.height) - kEdge);
    int through = 0, firstX = -1, firstY = -1;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        // Being near a side is not enough to be skipped; a pixel must be near a side and near the
        // top or bottom. For that same rectangle the first corner is x below 116 together with y
        // below 72.
        const bool cornerX = x < r.x + kCorner || x >= r.x + r.width - kCorner;
        const bool cornerY = y < r.y + kCorner || y >= r.y + r.height - kCorner;
        if ((cornerX && cornerY) || green->getPixel(x, y) == magenta->getPixel(x, y)) continue;
        // The scan never has a negative x, so -1 safely means that no differing pixel has been met
        // yet.
        if (firstX < 0) firstX = x, firstY = y;
        ++through;
      }
    // The empty string is the passing answer; other results go straight into the failure message.
    if (through == 0) return "";
    return "the lobby shows through " + std::to_string(through) + " of its pixels, the first at " +
           std::to_string(firstX) + "," + std::to_string(firstY);
  }

  // Everything opened above the lobby goes, the dialog service with it.
  void closeAll() {
    while (stage().numChildren() > 2) stage().removeChildAt(2);
    // What was opened directly on the stage went in the loop above; this removes what was opened
    // inside the main clip, which itself stays.
    main->removeChildren();
    // Both switches go back on, so a panel that turned the main clip's input off does not hand
    // that state to the next row.
    main->setMouseEnabled(true);
    main->setMouseChildren(true);
    // The dialog controller is one of these, so the next dialog row starts with a new one that has
    // no box or tip left over.
    ria::BaseController::destroyAllForTests();
    // Runs a frame on the emptied stage, so the next panel does not open in the same frame in
    // which this one was removed.
    h.frame();
  }

  // Owned by the stage, like the main clip below; the fixture merely points at them.
  platform::Bitmap* lobby = nullptr;
  Sprite* main = nullptr;
};

// Over a green and a magenta lobby, the pixels of a panel's plate are the
// same: nothing under a panel that carries text or controls reads through
// it. Where a panel is a dim with texts on it (the busy overlay, the
// battle's result, the team maze's end), the plate checked is what a text
// stands on.
TEST_F(OpaquePanels, NoPanelLetsTheScreenBelowShowThroughItsPlate) {
  using namespace card;
  // A function and not a stored reference, because closeAll() destroys the controllers after each
  // row and a reference taken once would dangle from the second dialog on.
  auto dialogs = []() -> dialog::DialogController& { return dialog::DialogController::getInstance(); };
  // A row gives its own rectangle where the named object is larger than its opaque part. The
  // bottom bar, for example, starts 20 units down in its clip, so its rectangle starts at y 20 and
  // is 20 less than the clip's height. A plate without a rectangle must be opaque over its whole
  // bounds, rounded corners and outer edge aside. The team maze's end stands in two rows because
  // two of its objects are checked.
  const std::vector<Panel> panels = {
      {"the leave question (a message box)",
       [&](Sprite&) {
         dialogs().showInfo("Do you want to leave the game?", std::vector<std::string>{"OK", "CANCEL"},
                            [](const std::string&) {});
       },
       "mc_dialogBg"},
      {"a tip", [&](Sprite&) { dialogs().showTip(std::string("The chest opens at level 10.")); }, "mc_tipBg"},
      {"a prompt", [&](Sprite&) { dialogs().showPrompt("Spend 20 gems?"); }, "mc_Prompt"},
      // The ring and the figures of the busy overlay.
      {"the busy overlay", [](Sprite& m) { add<dialog::LoadingMc>(m, 0, 0); }, "mc_percent"},
      {"the share offer", [](Sprite& m) { add<social::ShareView>(m, 0, 0); }, "ShareMc"},
      {"the chat window", [](Sprite& m) { add<chat::ChatMainMc>(m, 120, 60); }, "ChatMainMc"},
      {"the chat's player menu", [](Sprite& m) { add<chat::ChatMenuMc>(m, 300, 150); }, "ChatMenuMc"},
      {"the story panel", [](Sprite& m) { add<res::DialogPanelMc>(m, 0, 490); }, "mc_content"},
      {"the login panel", [](Sprite& m) { add<user::NorthEnLoginPanelMc>(m, 0, 0); }, "mc_northEnLoginPanel"},
      {"the role creation", [](Sprite& m) { add<user::CreateRoleUiMc>(m, 0, 0); }, "mc_createRolePanel"},
      {"the account login", [](Sprite& m) { add<user::AccountUiMc>(m, 0, 0, user::AccountUiMc::Kind::Login); },
       "mc_accountPanel"},
      {"the mail binding", [](Sprite& m) { add<user::PpBindMc>(m, 0, 0); }, "ppBindMc", {200, 90, 560, 460}},
      {"the server choice", [](Sprite& m) { add<platformServer::PlatformServerChoiceView>(m, 0, 0); },
       "mc_selectedServerView"},
      {"the character creation", [](Sprite& m) { add<platformServer::CreateCharacterViewMc>(m, 0, 0); },
       "mc_createCharacterView"},
      {"the menu", [](Sprite& m) { add<menu::MenuView>(m, 0, 0); }, "MenuView"},
      {"the gift code form", [](Sprite& m) { add<menu::GSCodeUIMc>(m, 0, 0); }, "mc_gsCodeUI", {180, 120, 600, 380}},
      {"the account id form", [](Sprite& m) { add<menu::ApplyIdUIMc>(m, 0, 0); }, "mc_ApplyIdUI", {150, 60, 660, 520}},
      {"the nickname form", [](Sprite& m) { add<settings::ChangeNickMc>(m, 0, 0); }, "mc_plate"},
      {"the avatar choice", [](Sprite& m) { add<settings::HeadIconSelectMc>(m, 0, 0); }, "mc_HeadIconSelect"},
      {"the bottom bar",
       [](Sprite& m) { add<bottomBar::BottomBarMc>(m, 0, 640 - bottomBar::BottomBarMc::kHeight); },
       "mc_BottomBar",
       {0, 20, 960, bottomBar::BottomBarMc::kHeight - 20}},
      {"the award box", [](Sprite& m) { add<res::AwardMc>(m, 70, 0); }, "AwardMc", {0, 0, res::AwardMc::kWidth, 640}},
      {"the card reward",
       [](Sprite& m) { add<res::CardRewardMc>(m, 180, 110); },
       "mc_CardReward",
       {0, 0, res::CardRewardMc::kWidth, res::CardRewardMc::kHeight}},
      {"the sign-in calendar",
       [](Sprite& m) { put(m, res::SignClips::signMc()); },
       "SignMc",
       {res::SignClips::kCellX - 22, res::SignClips::kCellY - 82,
        res::SignClips::kCellWidth * res::SignClips::kDaysPerRow + 44,
        res::SignClips::kCellHeight * res::SignClips::kRows + 104}},
      {"the activities panel", [](Sprite& m) { put(m, res::ActionClips::actionPanel()); }, "mc_panelBack"},
      {"the login rewards",
       [](Sprite& m) { put(m, res::ActionClips::loginRewardPanel(), 150, 20); },
       "mc_LoginRewardPanel",
       {0, 0, res::ActionClips::kLoginPanelWidth, res::ActionClips::kLoginPanelHeight}},
      {"the achievements",
       [](Sprite& m) { add<achievement::AchMainUIMc>(m, 20, 40); },
       "ui_achMainUI",
       {0, 0, 920, 560}},
      {"an achievement's toast", [](Sprite& m) { add<achievement::SmallAlertTipsMc>(m, 200, 100)->setBackWidth(500); },
       "mc_back"},
      {"the card collection",
       [](Sprite& m) { add<collection::CollectMainMc>(m, 40, 60); },
       "collect_cardCollectMainView",
       {0, 0, 200, 575}},
      {"the duel's waiting box", [](Sprite& m) { put(m, res::DuelClips::inviteWaiting(), 200, 200); },
       "mc_InviteWaiting"},
      {"the duel invitations", [](Sprite& m) { put(m, res::DuelClips::inviteList(), 100, 60); }, "InviteList"},
      {"a battle's chat bubble",
       [](Sprite& m) { put(m, res::LiveClips::chatPanel(false), 300, 300); },
       "mc_bubble",
       {0, 0, res::LiveClips::kChatPanelWidth, res::LiveClips::kChatPanelHeight - 14}},
      {"the battle's result line", [](Sprite& m) { add<fight::FightResult>(m, 0, 0); }, "txt_achievements"},
      {"the guide's box",
       [](Sprite& m) { put(m, res::GuideClips::guildInfo(), 300, 200); },
       "mc_bg1",
       {0, 0, res::GuideClips::kInfoWidth, res::GuideClips::kInfoHeight}},
      {"the guide's alert", [](Sprite& m) { put(m, res::GuideClips::alert(), 70, 380); }, "mc_alert", {0, 0, 820, 230}},
      {"the tutorial's band", [](Sprite& m) { put(m, res::ScriptedGuideClips::fieldInfo("mc_TipsInfo"), 0, 250); },
       "mc_TipsInfo"},
      {"the tutorial's box", [](Sprite& m) { put(m, res::ScriptedGuideClips::fieldInfo("mc_RoundInfo"), 300, 250); },
       "mc_RoundInfo"},
      {"the team maze's team offer", [](Sprite& m) { put(m, res::TeamMazeClips::createTeamTips()); }, "plate"},
      {"the team maze's end", [](Sprite& m) { put(m, res::TeamMazeMapClips::teamMazeEnd()); }, "mc_plate"},
      {"the team maze end's prompt", [](Sprite& m) { put(m, res::TeamMazeMapClips::teamMazeEnd()); }, "txt_click"},
      {"the team maze's rules", [](Sprite& m) { put(m, res::TeamMazeMapClips::teamMazeIntro()); }, "mc_TeamMazeIntro"},
      {"the revive offer", [](Sprite& m) { put(m, res::TeamMazeMapClips::reviveTips()); }, "mc_ReviveTips"},
      {"a legion battle's pop-up", [](Sprite& m) { add<battle::CorpsSignPopup>(m, 200, 100)->setVisible(true); },
       "popupBox_Sign"},
      {"the battle records' search",
       [](Sprite& m) { add<battle::CorpsVideoSearchPanel>(m, 220, 190)->setVisible(true); }, "videoSearchPanel"},
      {"a legion battle's winner",
       [](Sprite& m) { add<battle::CorpsWinAnimation>(m, 480, 320)->setVisible(true); },
       "mc_Win",
       {-300, -90, 600, 180}},
      {"the boss's attack choice", [](Sprite& m) { put(m, res::WorldBossClips::autoAttackView()); },
       "mc_autoTypeSelect"},
      {"the boss fight's result", [](Sprite& m) { put(m, res::ArenaClips::fightResult(), 220, 100); },
       "mc_gve_FightResult"},
      {"the thieves' rules",
       [](Sprite& m) { put(m, res::ThiefClips::ruleInfoPanel()); },
       "mc_gve_RuleInfoPanel",
       {100, 56, 760, 548}},
      {"the fragment board's note",
       [](Sprite& m) { put(m, res::FragmentClips::fragmentUI()); },
       "ui_fragment",
       {520, 180, 400, 300}},
      {"a stage's panel", [](Sprite& m) { put(m, res::StageClips::panelBackground(600, 400), 180, 120); }, "UI_BG"},
      {"the campaign map's stars", [](Sprite& m) { put(m, res::StageClips::stageUI()); }, "mc_mapInfo"},
      {"a card's details",
       [](Sprite& m) { put(m, res::CardClips::maxCardDesc(), 475, 20); },
       "mc_maxCardDesc",
       {0, 0, 450, 100}},
      {"a legion form", [](Sprite& m) { put(m, legion::LegionClips::modifySlogan(), 200, 170); }, "ModifyLegionSlogan"},
      {"a worship slot", [](Sprite& m) { put(m, res::WorshipClips::mainView()); }, "mc_slot1"},
      {"the card fight's entry", [](Sprite& m) { put(m, cardFight::CardFightClips::applyItem(), 45, 200); },
       "mc_cardFightApplyItem"},
  };
  for (const Panel& p : panels) {
    SCOPED_TRACE(p.kind);
    // The opener returns nothing; what it made is reached again through the plate's name.
    p.open(*main);
    // Gives the panel a frame to run before it is measured, since size and position are read from
    // the display list as it then stands.
    h.frame();
    // Searched from the stage and not from the main clip, so a panel that opens beside the main
    // clip is found as well.
    const platform::DisplayObject* plate = stage().findByName(p.plate);
    // These failures do not end the test. An ASSERT would return here, skip closeAll() and leave
    // the remaining rows unchecked.
    if (!plate)
      ADD_FAILURE() << p.kind << ": no " << p.plate;
    else if (!shownInFull(*plate))
      ADD_FAILURE() << p.kind << ": " << p.plate << " is hidden or faded";
    else
      EXPECT_EQ(showingThrough(area(p, *plate)), "") << p.kind;
    // Needed after a failed row too: a panel left open could cover the next one, or answer to the
    // same plate name, as with the team maze's end.
    closeAll();
  }
}

}  // namespace
