#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}
namespace card::util {
class VerticalAchSlide;
}

namespace card::appeal {

class ImageInfoMc;
class MailUIMc;
class MailContainerMc;
class AppealMailMc;

// One picture of the ticket being written: its local path and, once
// uploaded, its id at the ticket service. An uploaded picture shows its
// mark and can no longer be removed.
class UploadImageInfo : public platform::Sprite {
 public:
  explicit UploadImageInfo(std::string path);
  const char* className() const override { return "UploadImageInfo"; }
  void update(bool uploaded);

  std::string imagePath;
  std::string imageId;
  ImageInfoMc* ui() const { return ui_; }

 private:
  ImageInfoMc* ui_ = nullptr;
};

// The ticket list: one row per ticket in answer order, the new mark on the
// unread ones; a row sends "selectedMail" with its ticket.
class MailListView : public ria::ViewComponent {
 public:
  MailListView();
  const char* className() const override { return "MailListView"; }
  void setList(const platform::Json& tickets);
  util::VerticalAchSlide* list() const { return list_; }
  MailUIMc* ui() const { return ui_; }
  void dispose() override;

 private:
  MailUIMc* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  std::vector<platform::Json> tickets_;
};

// One ticket's whole conversation in the text panel, its markup limited to
// the text field's small html set, scrolled in a window; the delete button.
class MailContainerView : public ria::ViewComponent {
 public:
  MailContainerView();
  const char* className() const override { return "MailContainerView"; }
  void mailContent(const platform::Json& ticket);
  platform::TextField* content() const { return content_; }
  MailContainerMc* ui() const { return ui_; }
  int64_t ticketPostId = 0;
  void dispose() override;

 private:
  MailContainerMc* ui_ = nullptr;
  util::VerticalAchSlide* window_ = nullptr;
  platform::TextField* content_ = nullptr;
};

// The write screen: title, the body (the text panel's field in a scrolled
// window that follows the line being typed) and up to three picture entries
// in a row right of the body's label.
class AppealMainView : public ria::ViewComponent {
 public:
  AppealMainView();
  const char* className() const override { return "AppealMainView"; }
  bool hasGallery() const;
  // Appends an entry for the path unless one with that path is held.
  void addImage(const std::string& path);
  void removeImage(UploadImageInfo* entry);
  void clearAppealInfo();
  platform::TextField* title() const;
  platform::TextField* body() const { return body_; }
  AppealMailMc* ui() const { return ui_; }

  std::vector<UploadImageInfo*> imageSaved;

 private:
  void layoutImages();
  void bodyChanged();

  AppealMailMc* ui_ = nullptr;
  util::VerticalAchSlide* window_ = nullptr;
  platform::TextField* body_ = nullptr;
  // The body while the window does not hold it.
  std::unique_ptr<platform::DisplayObject> bodyHeld_;
};

}  // namespace card::appeal
