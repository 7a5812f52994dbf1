/*
 * Names a player in a live battle by joining the parsed host and the Uid with no separator, so
 * host h and id 42 give h42; a root without a host gives an empty text.
 */
#include "card/controller/fight/LiveIdentity.h"

#include "card/config/UrlConfig.h"
#include "card/model/user/UserInfo.h"
#include "ria/utils/ServerAddress.h"

namespace card::fight {

std::string LiveIdentity::hostOf(const std::string& root) {
  auto address = ria::ServerAddress::parse(root);
  return address ? address->host : std::string();
}

std::string LiveIdentity::of(const std::string& root, const std::string& uid) {
  std::string host = hostOf(root);
  return host.empty() ? std::string() : host + uid;
}

std::string LiveIdentity::own() {
  return of(config::UrlConfig::HTTPROOT, user::UserInfo::getInstance().userInfoVo.Uid);
}

}  // namespace card::fight
