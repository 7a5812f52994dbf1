/*
 * Hands the platform's settings store the name and value kind of the client's settings and marks
 * the secret ones. The whole list sits in one local table, and a single loop at the end walks it
 * from top to bottom, so a new setting needs a new row and no further code. Nothing is kept
 * between calls: the result lives in the store the caller passes in. Many names and some limits
 * come from the constants of the classes they belong to, which is why headers from so many parts
 * of the client are included.
 */
#include "ClientSettings.h"

#include "card/config/EditionSettings.h"
#include "card/config/PageHosts.h"
#include "card/config/TransportRules.h"
#include "card/controller/edition/CarrierStoreController.h"
#include "card/controller/edition/ZuvoTwController.h"
#include "card/controller/peakWar/PeakWarEntrance.h"
#include "card/controller/peakWar/PeakWarPackets.h"
#include "card/controller/settings/SettingsController.h"
#include "card/controller/shop/GooglePlayBillingV3Controller.h"
#include "card/controller/user/MpassportController.h"
#include "card/controller/user/PassportController.h"
#include "card/model/pvp/PvpModel.h"
#include "card/util/AndroidANE.h"
#include "card/util/DesktopGallery.h"
#include "card/util/FlashAndroidNativeExtension.h"
#include "card/util/WebViewProbe.h"
#include "platform/app/WindowPlacement.h"
#include "platform/core/Settings.h"
#include "platform/ports/DesktopWebView.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/SocketFrameDecoder.h"

namespace card {

namespace {

using platform::SettingKind;

// One row of the table. The name is a borrowed pointer, so it has to outlive the loop; string
// literals and static constants do.
struct Declared {
  const char* name;
  SettingKind kind;
  // Rows that leave this out get false: {"chat_host", SettingKind::host()} is an ordinary setting,
  // while {"chat_key", text, true} is a secret one.
  bool secret = false;
};

// 1 shifted left by 30 is 1073741824 bytes, the upper bound given to both the socket frame size
// and the inflated packet size.
constexpr int64_t kGiB = int64_t{1} << 30;

}  // namespace

// Works on names and kinds and reads no setting's value itself. A name taken from a class constant
// follows a change made there; one spelled out as a literal has to be kept equal to its reader's
// spelling by hand.
void ClientSettings::declare(platform::Settings& settings) {
  using config::EditionSettings;
  using config::PageHosts;
  using config::TransportRules;
  // The three kinds that many rows share are made once and copied into them; a kind with its own
  // bounds is made in its row.
  const SettingKind text = SettingKind::text();
  const SettingKind address = SettingKind::address();
  const SettingKind flag = SettingKind::flag();
  // The array takes its length from its rows. Bounds differ even between similar settings:
  // chat_port starts at 1, microblog_channel_port at 0. The seed's upper bound, 4294967295, is
  // 2^32 - 1, the largest unsigned 32-bit number. The agreement address is built with
  // address(true), unlike the forum and fan page addresses; LogoView goes on without a terms page
  // when that address is empty.
  const Declared table[] = {
      // The program.
      {"storage_dir", text},
      {"assets_dir", text},
      {WINDOW_SIZE, SettingKind::size(platform::WindowPlacement::kMinSize, platform::WindowPlacement::kMaxSize)},
      {"audio", flag},
      {"frame_rate", SettingKind::integer(1, 1000)},
      {RANDOM_SEED, SettingKind::integer(0, 4294967295)},
      {platform::DesktopWebView::EMBEDDED_SETTING, flag},
      {"socket_max_frame_bytes", SettingKind::integer(ria::SocketFrameDecoder::kMinLength, kGiB)},
      {peakWar::PeakWarPackets::MAX_INFLATED_SETTING, SettingKind::integer(1, kGiB)},
      {peakWar::PeakWarEntrance::SETTING, flag},
      {util::DesktopGallery::FILE_SETTING, text},
      {util::DesktopGallery::PICKER_SETTING, text},
      {util::FlashAndroidNativeExtension::FUNCTION_SETTING, text},
      {util::WebViewProbe::PAGE_SETTING, SettingKind::address(true)},
      {util::WebViewProbe::RECT_SETTING, SettingKind::integers(4)},
      {util::WebViewProbe::TYPE_SETTING, SettingKind::integer(1, 3)},
      {util::WebViewProbe::BACK_SETTING, text},
      // Servers.
      {"http_root", address},
      {"cdn_root", address},
      {EditionSettings::kPassportRoot, address, true},
      {shop::GooglePlayBillingV3Controller::kRootSetting, address},
      {user::MpassportController::kRootSetting, address},
      {user::PassportController::kJunwangRootSetting, address},
      {user::PassportController::kUppayServiceSetting, text},
      {"chat_host", SettingKind::host()},
      {"chat_port", SettingKind::integer(1, 65535)},
      {"chat_key", text, true},
      {"chat_system_uid", text},
      {"chat_debug_phrase", text, true},
      {util::AndroidANE::UPLOAD_HOST_SETTING, SettingKind::host(true)},
      {pvp::PvpModel::REPLAY_HOSTS_SETTING, text},
      {TransportRules::kGameServerHosts, text},
      {TransportRules::kLoginWebOrigins, text},
      {TransportRules::kPassportAllowHttp, flag},
      {TransportRules::kPaymentAllowHttp, flag},
      {PageHosts::kWebPageHosts, text},
      {PageHosts::kSocialHosts, text},
      // The edition's values.
      {EditionSettings::kForumUrl, address, true},
      {EditionSettings::kFanPageUrl, address, true},
      {EditionSettings::kAgreementUrl, SettingKind::address(true), true},
      {EditionSettings::kTrackerAdvertiserId, text, true},
      {EditionSettings::kTrackerConversionKey, text, true},
      {EditionSettings::kFacebookAppId, text, true},
      {EditionSettings::kBillingPublicKey, text, true},
      {EditionSettings::kBillingProductIds, text, true},
      {EditionSettings::kSignModuleKey, text, true},
      {EditionSettings::kSignKeyClip, text, true},
      {EditionSettings::kAdPlacementId, text, true},
      {ria::HttpLoader::kPackFieldName, text, true},
      {ria::HttpLoader::kPackFieldValue, text, true},
      {ria::HttpLoader::kPackKeyCodes, text, true},
      {ria::HttpLoader::kPackKeyText, text, true},
      {settings::SettingsController::GUEST_PASSWORD_SETTING, text, true},
      {user::PassportController::kPlatformSaltSetting, text, true},
      {"facebook_partner_root", address},
      {"facebook_web_host", address},
      {"share_store_link", address},
      {"microblog_app_key", text},
      {"microblog_app_secret", text, true},
      {"microblog_redirect_uri", address},
      // 0: any free port.
      {"microblog_channel_port", SettingKind::integer(0, 65535)},
      {edition::CarrierStoreController::kLoginPageSetting, address},
      {edition::CarrierStoreController::kSchemeSetting, text},
      {edition::ZuvoTwController::kSignKeySetting, text, true},
      {edition::ZuvoTwController::kPayHostSetting, address},
      {edition::ZuvoTwController::kServerPrefixSetting, text},
  };
  // Nothing here looks for duplicates: a name listed twice would be declared twice.
  for (const Declared& d : table) {
    settings.declare(d.name, d.kind);
    // Marking is a second call after the declaration: microblog_app_key is just declared,
    // microblog_app_secret is declared and then marked. A false row makes no call, so it does not
    // take back a mark set elsewhere.
    if (d.secret) settings.markSecret(d.name);
  }
}

}  // namespace card
