/*
 * Supplies the addresses, ids and keys that tie the client to outside services, taking each from
 * the shared settings with a fallback. The getters go through one helper that marks a name secret
 * before reading it, so they need no earlier call to markSecrets. The built-in product list is
 * kept apart from the settings and serves as the fallback for the joined product ids.
 */
#include "card/config/EditionSettings.h"

#include "platform/core/Concat.h"
#include "platform/core/Settings.h"

namespace card::config {

namespace {
constexpr const char* kLocalRoot = "http://127.0.0.1:8080/";

std::string read(const char* name, const std::string& fallback) {
  auto& s = platform::Settings::instance();
  s.markSecret(name);
  return s.get(name, fallback);
}
}  // namespace

// A new setting name must be added to this list too, or it stays unmarked until its getter first
// runs.
void EditionSettings::markSecrets() {
  auto& s = platform::Settings::instance();
  for (const char* name :
       {kForumUrl, kFanPageUrl, kPassportRoot, kAgreementUrl, kTrackerAdvertiserId, kTrackerConversionKey,
        kFacebookAppId, kBillingPublicKey, kBillingProductIds, kSignModuleKey, kSignKeyClip, kAdPlacementId})
    s.markSecret(name);
}

std::string EditionSettings::forumUrl() { return read(kForumUrl, platform::concat(kLocalRoot, "bbs/")); }

std::string EditionSettings::fanPageUrl() { return read(kFanPageUrl, platform::concat(kLocalRoot, "fanpage/")); }

std::string EditionSettings::passportRoot() {
  std::string root = read(kPassportRoot, kLocalRoot);
  // The passport addresses are the root followed directly by their paths.
  if (root.empty() || root.back() != '/') root += '/';
  return root;
}

std::string EditionSettings::agreementUrl() {
  return read(kAgreementUrl, platform::concat(kLocalRoot, "agreement.html"));
}

std::string EditionSettings::trackerAdvertiserId() { return read(kTrackerAdvertiserId, ""); }

std::string EditionSettings::trackerConversionKey() { return read(kTrackerConversionKey, ""); }

std::string EditionSettings::facebookAppId() { return read(kFacebookAppId, ""); }

std::string EditionSettings::adPlacementId() { return read(kAdPlacementId, "battle_victory_interstitial"); }

std::string EditionSettings::billingPublicKey() { return read(kBillingPublicKey, ""); }

std::vector<std::string> EditionSettings::defaultProductIds() {
  std::vector<std::string> ids;
  for (const char* amount : {"320", "650", "1100", "2200", "6000"}) {
    std::string id = kCrystalProductPrefix;
    id += amount;
    ids.push_back(std::move(id));
  }
  ids.emplace_back(kPayPalCashProduct);
  return ids;
}

std::string EditionSettings::billingProductIds() {
  std::string joined;
  for (const std::string& id : defaultProductIds()) {
    // The separator goes in front of each id but the first, so the six default ids are joined by
    // five "=" with none at either end. A configured value replaces the whole joined text, not
    // single ids.
    if (!joined.empty()) joined += '=';
    joined += id;
  }
  return read(kBillingProductIds, joined);
}

std::string EditionSettings::signModuleKey() { return read(kSignModuleKey, ""); }

std::string EditionSettings::signKeyClip() { return read(kSignKeyClip, ""); }

}  // namespace card::config
