/*
 * Holds the replaceable purchase-close callback and the test for whether a JSON value counts as a
 * result.
 */
#include "card/controller/edition/EditionServices.h"

#include <nlohmann/json.hpp>

namespace card::edition {

std::function<void(const std::string&)>& EditionServices::closePurchase() {
  // Allocated once and never freed, so the reference stays valid even during program shutdown.
  static auto* fn = new std::function<void(const std::string&)>([](const std::string&) {});
  return *fn;
}

bool isResult(const platform::Json& v) {
  if (v.is_null() || v.is_discarded()) return false;
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  if (v.is_string()) return !v.get<std::string>().empty();
  // Objects and arrays count as results even when empty.
  return true;
}

}  // namespace card::edition
