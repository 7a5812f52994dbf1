/*
 * Fills in one form for binding or releasing a Facebook account and reports the player's answer to
 * the controller by name. updateInfo sets the direction and the password field, and setFbInfo
 * stores the id and token. Both have to run before onConfirm, which only sends what they and the
 * player left behind.
 */
#include "card/view/settings/FaceBookConnectView.h"

#include "card/config/LanConfig.h"
#include "card/res/settings/SettingsUIMc.h"
#include "card/util/FontUtil.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::settings {

namespace {
platform::TextField* field(platform::DisplayObjectContainer* parent, const char* name) {
  return dynamic_cast<platform::TextField*>(parent->findByName(name));
}
}  // namespace

FaceBookConnectView::FaceBookConnectView() {
  setName("FaceBookConnectView");
  ui_ = addNew<FacebookConnectMc>();
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        e.stopPropagation();
        // A click can hit a part inside a button, so the names of its parents are tested too, up
        // to but not including the view.
        for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent()) {
          if (o->name() == "btn_confirm") return onConfirm();
          if (o->name() == "btn_cancel") return callMethod("closeFacebookConnect");
        }
      },
      false, 0, this);
}

void FaceBookConnectView::updateInfo(const std::string& userName, const std::string& loginType, bool guest,
                                     const std::string& guestPassword) {
  platform::TextField* name = field(ui_, "txt_userName");
  name->setText(userName);
  util::FontUtil::setEmbeddedFons(name, userName, config::LanConfig::FONT_MB);
  name->setType(platform::TextFieldType::Dynamic);
  // A login type that merely contains "facebook" means a release. Otherwise isBind is cleared,
  // since an earlier call may have left "unBind" there.
  if (loginType.find("facebook") != std::string::npos) {
    isBind = UNBIND;
    field(ui_, "txt_tips")
        ->setText("For registered accounts, please insert your user name and password first and click \"OK\". To "
                  "cancel the unbinding click \"Return\".");
  } else {
    isBind.clear();
    field(ui_, "txt_tips")
        ->setText("For registered accounts, please insert your user name and password then click \"OK\". To cancel "
                  "the binding click \"Return\".");
  }
  platform::TextField* pass = field(ui_, "input_pass");
  // A guest cannot type here, and the placeholder is what onConfirm would send as the password.
  // shown is only a flag: the visibility of the view is not changed.
  if (guest) {
    pass->setType(platform::TextFieldType::Dynamic);
    pass->setText(guestPassword);
    shown = false;
  } else {
    pass->setType(platform::TextFieldType::Input);
    pass->setText("");
    shown = true;
  }
}

void FaceBookConnectView::setFbInfo(const std::string& id, const std::string& token) {
  fbId = id;
  fbToken = token;
}

void FaceBookConnectView::onConfirm() {
  callMethod("bandingFB", field(ui_, "input_pass")->text(), fbId, fbToken, isBind);
}

}  // namespace card::settings
