/*
 * Posts the ticket requests and leads each answer to its next step: the list goes to the
 * controller, a deletion or a sent ticket is reported to it, and clearing all tickets fetches the
 * list again. Each request passes through one post, whose busy flag decides whether the overlay is
 * shown for it.
 */
#include "card/model/appeal/AppealModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/appeal/AppealController.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::appeal {

namespace {
using config::UrlConfig;

void post(const std::string& path, bool busy, std::function<void(const platform::Json&)> then,
          platform::Json variables = platform::Json()) {
  if (busy) dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + path,
      // Dropped when the answer comes after the model is gone.
      platform::whileAlive(AppealModel::getInstance(),
                           ria::HttpLoader::JsonCallback([busy, then = std::move(then)](const platform::Json& answer) {
                             // Hidden only if this request showed it, and before the follow-up
                             // runs, so an overlay that the follow-up raises itself stays up.
                             if (busy) dialog::DataLoading::hide();
                             if (then) then(answer);
                           })),
      std::move(variables));
}

AppealController& controller() { return AppealController::getInstance(); }
}  // namespace

void AppealModel::getMailListReq() {
  post(UrlConfig::GET_MAIL, true,
       [](const platform::Json& answer) { controller().initListView(platform::member(answer, "data")); });
}

// Marking as read runs quietly: no overlay, and the null follow-up becomes an empty function that
// post skips. The inner pair of name and value makes the braces a JSON object, {"TicketPostId": 7}
// for id 7.
void AppealModel::readMailReq(int64_t id) { post(UrlConfig::READ_MAIL, false, nullptr, {{"TicketPostId", id}}); }

void AppealModel::deleteMailReq(int64_t id) {
  post(UrlConfig::DELETE_MAIL, true, [](const platform::Json&) { controller().deleteSucceed(); },
       {{"TicketPostId", id}});
}

void AppealModel::delAllTicket() {
  // Using this in the callback relies on post dropping the answer once the model is gone. The
  // clearing itself shows no overlay; the list request after it does.
  post(UrlConfig::DEL_ALL_TICKET, false, [this](const platform::Json&) { getMailListReq(); });
}

void AppealModel::sendMailReq(const std::string& title, const std::string& content) {
  post(UrlConfig::SET_MAIL, true, [](const platform::Json&) { controller().sendSucceed(); },
       {{"Title", title}, {"Content", content}});
}

// Goes to the same path as sendMailReq and ends in the same handler; only PicId is added, sent as
// given, such as "12,15".
void AppealModel::sendMailReqByImage(const std::string& title, const std::string& content, const std::string& picIds) {
  post(UrlConfig::SET_MAIL, true, [](const platform::Json&) { controller().sendSucceed(); },
       {{"Title", title}, {"Content", content}, {"PicId", picIds}});
}

}  // namespace card::appeal
