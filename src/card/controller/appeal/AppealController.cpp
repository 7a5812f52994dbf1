#include "card/controller/appeal/AppealController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/appeal/AppealModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/AndroidANE.h"
#include "card/view/appreal/AppealViews.h"
#include "platform/app/Runtime.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/managers/WindowManager.h"

namespace card::appeal {

namespace {
AppealModel& model() { return AppealModel::getInstance(); }

void tip(const std::string& key) { dialog::DialogController::getInstance().showInfo(config::LanConfig::get(key)); }

// Made on first need, kept on the main clip while the feature is open; a
// screen "off the display" is hidden, so it is reused as it was.
template <class V>
V* onTop(platform::WeakRef<V>& ref, ria::BaseController* owner) {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return nullptr;
  if (!ref) {
    auto made = std::make_unique<V>();
    made->setContainer(owner);
    ref = main->addChild(std::move(made));
  }
  ref->setVisible(true);
  ria::WindowManager::setFront(ref.get(), main);
  return ref.get();
}

}  // namespace

// The upload answer counts status 0, as a number or a text, as success.
std::optional<std::string> AppealController::uploadedId(const std::string& text) {
  const platform::Json answer = platform::parseJson(text);
  if (answer.is_discarded() || !answer.is_object()) return std::nullopt;
  const platform::Json& status = platform::member(answer, "status");
  const bool ok = (status.is_number() && platform::toNumber(status) == 0) || (status.is_string() && status == "0");
  if (!ok) return std::nullopt;
  const platform::Json& id = platform::member(platform::member(answer, "data"), "id");
  if (id.is_null()) return std::nullopt;
  return platform::toText(id);
}
const ria::ActionTable<AppealController>& AppealController::actions() {
  static const ria::ActionTable<AppealController> table{
      RIA_OP(openMailAction),     RIA_OP(selectedMailAction), RIA_OP(closeContentAction), RIA_OP(deleteMailAction),
      RIA_OP(delAllTicketAction), RIA_OP(callWriteAction),    RIA_OP(openGalleryAction),  RIA_OP(sendByImageAction),
      RIA_OP(sendAction),         RIA_OP(mainReturnAction),   RIA_OP(listReturnAction),   RIA_OP(setNullAction),
  };
  return table;
}

void AppealController::openMailAction() { model().getMailListReq(); }

void AppealController::initListView(const platform::Json& tickets) {
  if (MailContainerView* view = mailContainerView.get()) view->setVisible(false);
  MailListView* list = onTop(mailListView, this);
  if (!list) return;
  if (!mailContainerView) {
    onTop(mailContainerView, this);
    mailContainerView->setVisible(false);
    ria::WindowManager::setFront(list, list->parent());
  }
  list->setList(tickets.is_array() ? tickets : platform::Json::array());
}

void AppealController::selectedMailAction(const platform::Json& ticket) {
  user::UserInfo& profile = user::UserInfo::getInstance();
  if (platform::toInt(platform::member(ticket, "Status")) == 0)
    profile.setNewMail(platform::minus32(profile.userInfoVo.NewEmail, 1));
  model().readMailReq(platform::toInt(platform::member(ticket, "TicketPostId")));
  if (MailContainerView* view = onTop(mailContainerView, this)) view->mailContent(ticket);
}

void AppealController::closeContentAction() {
  if (MailContainerView* view = mailContainerView.get()) view->setVisible(false);
  model().getMailListReq();
}

void AppealController::deleteMailAction(int64_t ticketPostId) { model().deleteMailReq(ticketPostId); }

void AppealController::deleteSucceed() { model().getMailListReq(); }

void AppealController::delAllTicketAction() { model().delAllTicket(); }

void AppealController::callWriteAction() { onTop(appealMainView, this); }

void AppealController::openGalleryAction() {
  util::AndroidANE& ane = util::AndroidANE::getInstance();
  ane.openService();
  ane.openGallery([](const std::string& path) { AppealController::getInstance().picked(path); });
}

void AppealController::picked(const std::string& path) {
  AppealMainView* view = appealMainView.get();
  if (!view || path.empty()) return;
  if (view->imageSaved.size() >= IMAGE_UPLOAD_NUM) {
    tip("uploadImageLimit");
    return;
  }
  view->addImage(path);
}

void AppealController::sendByImageAction(const std::string& title, const std::string& body) {
  curDealMail = DealMail{title, body, 0, {}};
  AppealMainView* view = appealMainView.get();
  if (view)
    for (size_t i = 0; i < view->imageSaved.size(); ++i)
      if (view->imageSaved[i]->imageId.empty()) return upload(i);
  finishSend();
}

void AppealController::upload(size_t index) {
  AppealMainView* view = appealMainView.get();
  if (!view || !curDealMail || index >= view->imageSaved.size()) return;
  curDealMail->idx = index;
  curDealMail->ul = view->imageSaved[index];
  util::AndroidANE& ane = util::AndroidANE::getInstance();
  // The gallery's connection may be gone (another feature opened a fresh
  // one); the upload needs one of its own.
  if (!ane.hasService()) ane.openService();
  ane.uploadImage(view->imageSaved[index]->imagePath,
                  [](const std::string& answer) { AppealController::getInstance().uploaded(answer); });
}

void AppealController::uploaded(const std::string& answer) {
  AppealMainView* view = appealMainView.get();
  if (!curDealMail || !view) return;
  UploadImageInfo* current = curDealMail->ul.get();
  // One answer per upload: the extension's callback stays registered.
  curDealMail->ul.reset();
  if (!current) return;
  if (std::optional<std::string> id = uploadedId(answer)) {
    current->imageId = *id;
    current->update(true);
  } else {
    platform::Log::info("appeal", "a picture was not uploaded");
    current->update(false);
  }
  auto at = std::find(view->imageSaved.begin(), view->imageSaved.end(), current);
  for (size_t i = at == view->imageSaved.end() ? view->imageSaved.size()
                                                : static_cast<size_t>(at - view->imageSaved.begin()) + 1;
       i < view->imageSaved.size(); ++i)
    if (view->imageSaved[i]->imageId.empty()) return upload(i);
  finishSend();
}

void AppealController::finishSend() {
  AppealMainView* view = appealMainView.get();
  if (!curDealMail) return;
  std::string ids;
  if (view)
    for (UploadImageInfo* entry : view->imageSaved) {
      if (entry->imageId.empty()) {
        tip("appealNotSend");
        return;
      }
      ids += (ids.empty() ? "" : ",") + entry->imageId;
    }
  model().sendMailReqByImage(curDealMail->title, curDealMail->content, ids);
}

void AppealController::sendAction(const std::string& title, const std::string& body) {
  model().sendMailReq(title, body);
}

void AppealController::sendSucceed() {
  tip("发送成功");
  curDealMail.reset();
  if (AppealMainView* view = appealMainView.get()) view->clearAppealInfo();
}

void AppealController::mainReturnAction() {
  curDealMail.reset();
  if (AppealMainView* view = appealMainView.get()) {
    view->clearAppealInfo();
    view->setVisible(false);
  }
}

void AppealController::listReturnAction() {
  if (MailListView* list = mailListView.get()) list->setVisible(false);
}

void AppealController::takeOff(platform::DisplayObject* screen) {
  if (!screen || !screen->parent()) return;
  std::shared_ptr<platform::DisplayObject> gone = screen->parent()->removeChild(screen);
  // The return button's tap is still on its way.
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(gone));
}

void AppealController::setNullAction() {
  curDealMail.reset();
  if (MailListView* v = mailListView.get()) {
    v->dispose();
    takeOff(v);
  }
  if (MailContainerView* v = mailContainerView.get()) {
    v->dispose();
    takeOff(v);
  }
  if (AppealMainView* v = appealMainView.get()) takeOff(v);
  mailListView.reset();
  mailContainerView.reset();
  appealMainView.reset();
}

}  // namespace card::appeal
