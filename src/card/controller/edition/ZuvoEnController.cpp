/*
 * Sends a store receipt to the game server, closes the purchase the server confirms, and reacts to
 * the kit's status codes through the shared zuvoStatus().
 */
#include "card/controller/edition/ZuvoEnController.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/edition/EditionServices.h"
#include "card/controller/user/FaceBookController.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::edition {

// The codes must match letter for letter, so their spelling must stay as it is. Both purchase
// outcomes end the same "buyProduct" overlay.
void zuvoStatus(const std::string& code) {
  if (code == "facebookReq") {
    user::FaceBookController::getInstance().loginFaceBook([](const platform::Json&) {});
  } else if (code == "ZUVOPHCHASESUCCESSFUL" || code == "ZUVOPHCHASEFAIL") {
    dialog::DataLoading::hide("buyProduct");
  }
}

void ZuvoEnController::deposit(const std::string& receipt, const std::string& transaction) {
  transactionId = transaction;
  dialog::DataLoading::show("deposit");
  ria::HttpLoader::httpJson(
      config::UrlConfig::HTTPROOT + EditionServices::APPLE_DEPOSIT_ZUVOEN,
      [](const platform::Json& answer) {
        dialog::DataLoading::hide("deposit");
        const platform::Json& id = platform::member(answer, "transaction_id");
        // The purchase is closed with the id from the answer, not the stored transactionId. An id
        // that is null, 0, false or empty closes nothing.
        if (isResult(id)) EditionServices::closePurchase()(platform::toText(id));
      },
      platform::Json{{"receipt", receipt}});
  // The receipt check's overlay goes down only after the "deposit" one is up.
  dialog::DataLoading::hide(EditionServices::PURCHASE_CHECKING);
}

void ZuvoEnController::onStatus(const std::string& code, const std::string&) { zuvoStatus(code); }

}  // namespace card::edition
