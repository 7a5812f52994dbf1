#include "CardMain.h"

#include <cmath>

#include "LogoView.h"
#include "StageLayout.h"
#include "card/config/EditionSettings.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/ServiceHooks.h"
#include "card/controller/edition/EditionHooks.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/controller/guide/NewCardGuideTwo.h"
#include "card/controller/guide/NewFightGuideOne.h"
#include "card/controller/guide/NewFightGuideThree.h"
#include "card/controller/guide/NewFightGuideTwo.h"
#include "card/controller/guide/NewShopGuide.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/start/StartPictures.h"
#include "card/resource/Sounds.h"
#include "card/util/FontUtil.h"
#include "card/util/VelmADServiceManager.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/SoundManager.h"

namespace card {

using config::EditionSettings;
using config::LanConfig;
using config::UrlConfig;
using util::VelmADServiceManager;

namespace {
constexpr const char* kLog = "start";
}

CardMain::CardMain() {
  setName("CardMain");
  // The services of the core find the rest of the client through these
  // from the first moment on.
  app::ServiceHooks::install();
  EditionSettings::markSecrets();
  addEventListener(
      platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onStage(); }, false, 0, this);

  VelmADServiceManager& ads = VelmADServiceManager::instance();
  ads.init(EditionSettings::kAdvertisingGameId);
  // Two reports in a row, as the service has always been given them.
  ads.reportEvent(VelmADServiceManager::EvtName_generic_install, "");
  ads.reportEvent(VelmADServiceManager::EvtName_generic_install, "");
  if (ria::ShareObjManager::getInstance().getIsNewDevice())
    ads.reportEvent(VelmADServiceManager::EvtName_generic_install, "");
  ads.reportEvent(VelmADServiceManager::EvtName_Open, "");
}

CardMain::~CardMain() {
  if (platform::Stage* s = resizeSource_.get()) s->removeListenersOf(this);
  if (platform::Bitmap* b = border_.get(); b && b->parent()) b->parent()->removeChild(b);
  if (handlersInstalled_) {
    if (auto* rt = platform::Runtime::currentOrNull()) rt->application().removeListenersOf(this);
  }
}

void CardMain::onStage() {
  removeEventListeners(platform::Event::ADDED_TO_STAGE);
  platform::Stage* s = stage();

  util::FontUtil::registerEditionFonts("MicroBlack_EN", "141-CAI978_EN");
  LanConfig::FONT_MB = "MicroBlack_EN";
  LanConfig::FONT_NUM = "141-CAI978_EN";

  UrlConfig::BBS_URL = EditionSettings::forumUrl();
  UrlConfig::WWW = EditionSettings::fanPageUrl();

  IsWeb = false;
  platform::HttpDefaults defaults = platform::HttpClient::defaults();
  defaults.idleTimeoutMs = 15000;
  defaults.noCache = true;
  platform::HttpClient::setDefaults(defaults);

  UrlConfig::LOCALIMAGEDIR = "assets/";
  UrlConfig::platform = "ANDROID";
  ria::HttpLoader::platform = "ANDROID";
  UrlConfig::language = LANGUAGE;
  ria::HttpLoader::language = LANGUAGE;
  ria::HttpLoader::ver_client = CLIENT_VERSION;
  ria::HttpLoader::ver_build = CLIENT_BUILD;
  // The edition's texts, unless something has put a table in place.
  if (LanConfig::LAN.empty()) {
    std::string err = LanConfig::loadEdition(UrlConfig::language);
    if (!err.empty()) platform::Log::error(kLog, err);
  }

  const std::string root = EditionSettings::passportRoot();
  UrlConfig::PASSPORT_WEB = root + "pp/start.do";
  UrlConfig::PASSPORT_SERVICE = root + "pp/userService.do";
  UrlConfig::PAYPAL_PASSPORT_WEB = root + "pp/pay.do";
  UrlConfig::PASSPORT_HTTP = root + "pp/httpService.do";
  UrlConfig::PPEGAME_ORDERINFO = root.substr(0, root.size() - 1);

  // The all-stages request and the answer filter's pass list both use the
  // path with "10" appended.
  UrlConfig::GET_ALL_STAGE_DATA_URL += "10";

  if (s) StageLayout::apply(*s, "high");
  // No keyboard focus traversal. The desktop has no screen saver hold and
  // announces no orientation changes, so the screen-awake request and the
  // orientation filter (StageLayout::acceptsOrientation) have nothing to
  // attach to; the platform's background throttling is ignored anyway.
  setTabChildren(false);

  if (!handlersInstalled_) {
    if (auto* rt = platform::Runtime::currentOrNull()) {
      handlersInstalled_ = true;
      rt->application().addEventListener(
          platform::Event::DEACTIVATE, [this](platform::Event&) { onDeactivate(); }, false, 0, this);
      rt->application().addEventListener(
          platform::Event::ACTIVATE, [this](platform::Event&) { onActivate(); }, false, 0, this);
      // An invoke (the application opened again with arguments) has no
      // effect in this edition: nothing listens.
    }
  }

  dialog::DataLoading::setRes(nullptr, s);
  updateBorder();
  if (s && !resizeSource_) {
    // A window may be resized at any time: the alignment and the border
    // follow its proportions.
    resizeSource_ = s;
    s->addEventListener(
        platform::Event::RESIZE, [this](platform::Event&) { onStageResize(); }, false, 0, this);
  }
  logo_ = addChild(std::make_unique<LogoView>(this));
}

void CardMain::onStageResize() {
  if (platform::Stage* s = stage()) StageLayout::align(*s);
  updateBorder();
}

void CardMain::updateBorder() {
  platform::Stage* s = stage();
  const bool wanted = s && StageLayout::needsBorder(*s);
  if (platform::Bitmap* shown = border_.get(); shown && !wanted) {
    shown->removeListenersOf(this);
    if (shown->parent()) shown->parent()->removeChild(shown);
    border_.reset();
  }
  if (!wanted || border_) return;
  auto pic = start::StartPictures::get(start::StartPictures::BORDER);
  if (!pic) return;
  auto bitmap = std::make_unique<platform::Bitmap>(pic);
  bitmap->setName("border");
  bitmap->setPosition(-(pic->width() - StageLayout::kWidth) / 2.0, -(pic->height() - StageLayout::kHeight) / 2.0);
  // The stage's overlay layer stays above everything else on the stage and
  // lets taps through; the border stays above everything in that layer.
  border_ = s->overlay()->addChild(std::move(bitmap));
  border_.get()->addEventListener(
      platform::Event::ENTER_FRAME, [this](platform::Event&) { keepBorderOnTop(); }, false, 0, this);
}

void CardMain::keepBorderOnTop() {
  platform::Bitmap* b = border_.get();
  if (!b || !b->parent()) return;
  platform::DisplayObjectContainer* layer = b->parent();
  if (layer->getChildAt(layer->numChildren() - 1) != b) layer->setChildIndex(b, layer->numChildren() - 1);
}

void CardMain::onDeactivate() {
  sounds_ = ria::SoundManager::getInstance().getActiveSounds();
  resource::Sounds::stopSounds();
  deactivatedAt_ = platform::Runtime::current().wallMs();
  edition::EditionHooks::deactivated(CLIENT_VERSION);
}

void CardMain::onActivate() {
  for (const std::string& name : sounds_) {
    if (name == resource::Sounds::BATTLE_MUSIC || name == resource::Sounds::STAGE_MUSIC)
      resource::Sounds::playMusic(name, -1);
  }
  edition::EditionHooks::activated();
  if (guide::NewFightGuideOne::guideIsActive || guide::NewCardGuideOne::guideIsActive ||
      guide::NewFightGuideTwo::guideIsActive || guide::NewCardGuideTwo::guideIsActive ||
      guide::NewFightGuideThree::guideIsActive || guide::NewShopGuide::guideIsActive)
    return;
  user::UserInfo& profile = user::UserInfo::getInstance();
  if (!profile.isLogin) return;
  activatedAt_ = platform::Runtime::current().wallMs();
  profile.getUserInfo();
  const auto away = static_cast<int64_t>(std::trunc((activatedAt_ - deactivatedAt_) / 1000));
  teamServerBattle::TeamServerBattleController::getInstance().plusTimes(away);
  factionBattle::FactionBattleController::getInstance().plusTimes(away);
  deactivatedAt_ = 0;
  activatedAt_ = 0;
}

}  // namespace card
