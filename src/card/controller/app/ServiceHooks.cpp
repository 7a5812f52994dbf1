#include "card/controller/app/ServiceHooks.h"

#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/Sounds.h"
#include "card/util/AndroidANE.h"
#include "card/util/PassportHttp.h"
#include "card/util/UDTool.h"
#include "card/util/VelmADServiceManager.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::app {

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

  util::PassportHttp::Hooks passport;
  passport.hideBusy = [](const std::string& key) { dialog::DataLoading::hide(key); };
  passport.text = &Application::langFunc;
  passport.showTip = [](const std::string& text) { dialog::DialogController::getInstance().showTip(text); };
  util::PassportHttp::setHooks(std::move(passport));
}

}  // namespace card::app
