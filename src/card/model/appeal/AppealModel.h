#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::appeal {

// The ticket requests of the customer-service feature. Error answers stop
// at the answer filter, so each follow-up runs only on success.
class AppealModel : public ria::Model<AppealModel> {
 public:
  void getMailListReq();
  void readMailReq(int64_t ticketPostId);
  void deleteMailReq(int64_t ticketPostId);
  void delAllTicket();
  void sendMailReq(const std::string& title, const std::string& content);
  // picIds: the pictures' ids joined by ",", empty without pictures.
  void sendMailReqByImage(const std::string& title, const std::string& content, const std::string& picIds);
};

}  // namespace card::appeal
