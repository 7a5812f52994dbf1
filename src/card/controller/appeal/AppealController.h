#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObject;
}

namespace card::appeal {

class MailListView;
class MailContainerView;
class AppealMainView;
class UploadImageInfo;

// The player's customer-service tickets, opened from the main menu: the
// list, one ticket's conversation, delete and delete-all, and the write
// screen whose pictures (at most three, from the device's gallery) are
// uploaded one after the other before the ticket goes out with their ids.
// A ticket is sent only when every picture has an id; a picture uploaded
// once is not uploaded again.
class AppealController : public ria::Controller<AppealController> {
 public:
  static constexpr int IMAGE_UPLOAD_NUM = 3;

  static const ria::ActionTable<AppealController>& actions();

  // The send in progress.
  struct DealMail {
    std::string title;
    std::string content;
    size_t idx = 0;
    platform::WeakRef<UploadImageInfo> ul;
  };

  platform::WeakRef<MailListView> mailListView;
  platform::WeakRef<MailContainerView> mailContainerView;
  platform::WeakRef<AppealMainView> appealMainView;
  std::optional<DealMail> curDealMail;

  void init() { openMailAction(); }
  void openMailAction();
  void initListView(const platform::Json& tickets);
  void selectedMailAction(const platform::Json& ticket);
  void closeContentAction();
  void deleteMailAction(int64_t ticketPostId);
  void deleteSucceed();
  void delAllTicketAction();
  void callWriteAction();
  void openGalleryAction();
  void sendByImageAction(const std::string& title, const std::string& body);
  void sendAction(const std::string& title, const std::string& body);
  void sendSucceed();
  void mainReturnAction();
  void listReturnAction();
  void setNullAction();

  // The gallery's answer: the chosen picture's local path.
  void picked(const std::string& path);
  // The upload service's answer for the current picture.
  void uploaded(const std::string& answer);
  // The picture's id of an upload answer, none for a failure: status 0 (a
  // number or the text "0") with data.id. Anything else, JSON or not, fails.
  static std::optional<std::string> uploadedId(const std::string& text);

 private:
  void upload(size_t index);
  void finishSend();
  static void takeOff(platform::DisplayObject* screen);
};

}  // namespace card::appeal
