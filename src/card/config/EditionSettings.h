#pragma once
#include <string>
#include <vector>

namespace card::config {

// The values that tie this client to its operator's services: forum and fan
// page, passport root, terms page, install tracker, social network, store
// billing and the signing module. Each is a setting whose default is the
// edition's value where the client carries one; defaults that stand for the
// operator's own services point at this machine, so that a client without
// settings talks to nobody else. Every one of them is marked secret: none
// is ever logged or shown by the settings' description.
class EditionSettings {
 public:
  // Setting names.
  static constexpr const char* kForumUrl = "forum_url";
  static constexpr const char* kFanPageUrl = "fan_page_url";
  static constexpr const char* kPassportRoot = "passport_root";
  static constexpr const char* kAgreementUrl = "agreement_url";
  static constexpr const char* kTrackerAdvertiserId = "tracker_advertiser_id";
  static constexpr const char* kTrackerConversionKey = "tracker_conversion_key";
  static constexpr const char* kFacebookAppId = "facebook_app_id";
  static constexpr const char* kBillingPublicKey = "billing_public_key";
  static constexpr const char* kBillingProductIds = "billing_product_ids";
  static constexpr const char* kSignModuleKey = "sign_module_key";
  static constexpr const char* kSignKeyClip = "sign_key_clip";
  static constexpr const char* kAdPlacementId = "ad_placement_id";

  // The advertising-event service's game id of this edition.
  static constexpr const char* kAdvertisingGameId = "54";
  // The five crystal packs, in this order, then the PayPal cash item.
  static constexpr const char* kCrystalProductPrefix = "com.quellan.vodero.ea.crystal";
  static constexpr const char* kPayPalCashProduct = "com.quellan.vodero.ea.paypalcash320";

  // Marks every name above secret; the readers do it themselves, so calling
  // this is only needed before the settings are described.
  static void markSecrets();

  static std::string forumUrl();
  static std::string fanPageUrl();
  // Scheme and host of the passport service, always ending in "/".
  static std::string passportRoot();
  // Empty when the edition has no terms page: the logo screen then goes on
  // without one.
  static std::string agreementUrl();
  static std::string trackerAdvertiserId();
  static std::string trackerConversionKey();
  static std::string facebookAppId();
  // The advertising account's placement of the interstitial advertisement
  // after a won battle.
  static std::string adPlacementId();
  static std::string billingPublicKey();
  // The store's product ids joined by "=".
  static std::string billingProductIds();
  static std::vector<std::string> defaultProductIds();
  // The signing module's share of the request key; empty when none is
  // configured.
  static std::string signModuleKey();
  // The positions of the key clip's children, "x,y;x,y;...".
  static std::string signKeyClip();
};

}  // namespace card::config
