/*
 * Passes the kit's status code on to zuvoStatus and drops the level text.
 */
#include "card/controller/edition/ZuvoThaiController.h"

#include "card/controller/edition/EditionServices.h"

namespace card::edition {

void ZuvoThaiController::onStatus(const std::string& code, const std::string&) { zuvoStatus(code); }

}  // namespace card::edition
