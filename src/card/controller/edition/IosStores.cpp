// The bill-number requests of the iOS store channels of other editions.
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/edition/EditionServices.h"
#include "card/controller/edition/IosStoreAController.h"
#include "card/controller/edition/IosStoreBController.h"
#include "card/controller/edition/IosStoreCController.h"
#include "card/controller/edition/IosStoreDController.h"
#include "card/controller/edition/TVRKIosStoreC.h"
#include "card/controller/user/MpassportController.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::edition {

namespace {
// A bill number request; with the overlay, the answer takes it down and
// nothing more follows.
void billNumber(const char* path, bool overlay) {
  // The flag is captured by value because the answer can arrive after this function has returned.
  // Showing and hiding depend on the same flag, so a request without an overlay does not take down
  // one that someone else put up.
  if (overlay) dialog::DataLoading::show();
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + path, [overlay](const platform::Json&) {
    if (overlay) dialog::DataLoading::hide();
  });
}
}  // namespace

// The amount and payment info are kept on the controller; billNumber() is given the path and the
// overlay flag, not these values.
void IosStoreAController::pay(const std::string& a, const std::string& info) {
  amount = a;
  payInfo = info;
  billNumber(EditionServices::STORE_A_BILLNO, true);
}

void IosStoreBController::pay(const std::string& n, const std::string& id, const std::string& p) {
  productName = n;
  productId = id;
  price = p;
  billNumber(EditionServices::STORE_B_BILLNO, true);
}

// Wraps the login token for the passport: a level of "abc" is passed on as {"token":"abc"}. Other
// codes are ignored.
void IosStoreBController::onStatus(const std::string& code, const std::string& level) {
  if (code == "onLoginSuccess") user::MpassportController::getInstance().getServer(platform::Json{{"token", level}});
}

// Runs without the overlay, so the player sees no sign of the request, and its answer changes
// nothing.
void IosStoreCController::payment(int32_t p, const std::string& n, const std::string& server) {
  price = p;
  name = n;
  serverId = server;
  billNumber(EditionServices::STORE_C_BILLNO, false);
}

// Uses the same request path as IosStoreCController but keeps its values on its own instance.
void TVRKIosStoreC::payment(int32_t p, const std::string& n, const std::string& server) {
  price = p;
  name = n;
  serverId = server;
  billNumber(EditionServices::STORE_C_BILLNO, false);
}

void IosStoreDController::purchase(int32_t p, const std::string&) {
  price = p;
  billNumber(EditionServices::GET_STORE_D_BILLNO, true);
}

// The code must match exactly, capital O included; it then logs out of the whole application, not
// just this channel.
void IosStoreDController::onStatus(const std::string& code, const std::string&) {
  if (code == "logOut") app::Application::getInstance().logout();
}

}  // namespace card::edition
