#include "card/controller/app/ServiceHooks.h"

#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/local/LocalController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/maze/MazeController.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/maze/MazeView.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/Sounds.h"
#include "card/util/AndroidANE.h"
#include "card/util/PassportHttp.h"
#include "card/util/UDTool.h"
#include "card/util/VelmADServiceManager.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/dialog/TipView.h"
#include "card/view/fight/FightView.h"
#include "platform/assets/Assets.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::app {

namespace {
// The download's failure notice goes above the update screen. When the
// network itself failed, the answer filter has already put the same text
// up in a tip on the main clip, under the update screen; the dialog service
// then drops the notice and keeps its handler with that tip, which nobody
// could tap. So that tip is lifted above the update screen.
void showNoticeAboveUpdateScreen(const std::string& text, std::function<void()> tapped) {
  platform::DisplayObjectContainer* top = local::LocalController::screens().topLayer();
  dialog::DialogController& dialogs = dialog::DialogController::getInstance();
  const bool alreadyUp = dialogs.rememberedText() == text;
  dialogs.showInfo(
      text, std::nullopt,
      [tapped = std::move(tapped)](const std::string&) {
        if (tapped) tapped();
      },
      top);
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  if (!alreadyUp || !top || !main || main == top) return;
  // The text's box or tip is the last one the service put up: the topmost.
  for (int i = main->numChildren() - 1; i >= 0; --i) {
    platform::DisplayObject* child = main->getChildAt(i);
    if (dynamic_cast<dialog::TipView*>(child) || dynamic_cast<dialog::InfoView*>(child)) {
      top->addChild(child);
      return;
    }
  }
}
}  // namespace

void ServiceHooks::install() {
  resource::Sounds::setGate({[] { return settings::SettingsInfo::getInstance().isMusicOpen; },
                             [] { return settings::SettingsInfo::getInstance().isAudioOpen; }});

  util::UDTool::setStore({[] { return ria::ShareObjManager::getInstance().getMac().value_or(""); },
                          [](const std::string& id) { ria::ShareObjManager::getInstance().saveMac(id); },
                          [] { return ria::ShareObjManager::getInstance().getIDFA().value_or(""); },
                          [](const std::string& id) { ria::ShareObjManager::getInstance().saveIDFA(id); }});

  util::VelmADServiceManager::setPlayerIdSource([] { return user::UserInfo::getInstance().userInfoVo.Uid; });

  util::AndroidANE::setBusyOverlay({[](const std::string& key) { dialog::DataLoading::show(key); },
                                    [](const std::string& key) { dialog::DataLoading::hide(key); }});

  // The lobby answers the energy purchase and the avatar change.
  user::UserInfo::Hooks profile;
  profile.moveAbilityAnswer = [](const platform::Json& a) { main::MainController::getInstance().recieveMoveAbility(a); };
  profile.headIconAnswer = [](const platform::Json& a) { main::MainController::getInstance().updateHeadIcon(a); };
  user::UserInfo::setHooks(std::move(profile));

  util::PassportHttp::Hooks passport;
  passport.hideBusy = [](const std::string& key) { dialog::DataLoading::hide(key); };
  passport.text = &Application::langFunc;
  passport.showTip = [](const std::string& text) { dialog::DialogController::getInstance().showTip(text); };
  util::PassportHttp::setHooks(std::move(passport));

  fight::FightController::hooks().makeScreen = [] { return std::make_unique<fight::FightView>(); };

  // The lobby's dungeon entrance opens the tower dungeon.
  main::MainController::Hooks lobby = main::MainController::hooksInForce();
  lobby.dungeons = [] { dungeons::DungeonsController::getInstance().openDungeonsMainView(); };
  main::MainController::setHooks(std::move(lobby));

  // The maze-clear slideshow closes into the maze's finished notice; the
  // bottom bar's back leaves a maze screen that is showing.
  fight::RewardSlideshow::Hooks slides;
  slides.mazeExperience = [](const platform::Json& ext) {
    const platform::Json& u = platform::member(ext, "User");
    user::UserInfo::getInstance().updateUserExp(platform::toInt32(platform::member(u, "Exp")),
                                                platform::toInt32(platform::member(u, "PrevExp")),
                                                platform::toInt32(platform::member(u, "NextExp")),
                                                platform::toInt32(platform::member(u, "Level")));
    fight::FightController::getInstance().fightVo.reset();
  };
  slides.mazeFinished = [] { maze::MazeController::getInstance().showFinishedInfo(); };
  fight::RewardSlideshow::setHooks(std::move(slides));
  bottomBar::BottomBar::Hooks bar;
  bar.mazeShown = [] {
    maze::MazeView* view = maze::MazeController::getInstance().mazeView.get();
    return view && view->visible() && view->stage();
  };
  bar.hideMaze = [] { maze::MazeController::getInstance().hideMaze(); };
  bottomBar::BottomBar::setHooks(std::move(bar));

  Application::setStaticData(
      {[] { return local::LocalController::getInstance().InitLocaleStaticData(); },
       [](std::function<void()> done) {
         local::LocalController::getInstance().updateLocaleStaticData("", std::move(done));
       },
       [](const std::string& version) { local::LocalController::getInstance().updateLocaleStaticData(version); },
       // Battle effects are looked up by name in the application's own assets.
       [] { local::LocalController::effectDomain = &platform::Assets::instance(); }});
  local::LocalController::screens().showLogin = [](bool autoLogin) { Application::getInstance().showLogin(autoLogin); };
  local::LocalController::screens().showNotice = &showNoticeAboveUpdateScreen;
}

}  // namespace card::app
