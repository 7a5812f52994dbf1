#include "card/view/user/UserView.h"

#include "card/config/UrlConfig.h"
#include "card/controller/user/FaceBookController.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/model/user/MonitorModel.h"
#include "card/controller/user/UserController.h"
#include "card/res/user/CreateRoleUiMc.h"
#include "platform/app/Runtime.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::user {

namespace {
// The name of the first named part of the role screen at or above obj.
std::string partOf(const platform::DisplayObject* obj) {
  for (; obj; obj = obj->parent()) {
    const std::string& n = obj->name();
    if (n == "mc_nan" || n == "mc_nv" || n == "btn_start") return n;
    if (n == "mc_CreateRoleUI") break;
  }
  return "";
}

void showPart(platform::DisplayObjectContainer* root, const char* name, bool on) {
  if (auto* o = root ? root->getChildByName(name) : nullptr) o->setVisible(on);
}

platform::TextField* textOf(platform::DisplayObjectContainer* root, const char* name) {
  return root ? dynamic_cast<platform::TextField*>(root->getChildByName(name)) : nullptr;
}
}  // namespace

const std::regex& UserView::reg() {
  // The word list is data of the edition; these are its staff words, firm
  // names and the four single characters. Each word stands before any
  // longer word that begins with it, as in the list it stands for.
  static const std::regex pattern(
      "admin|administrator|administration|administer|gm|ADMIN|ADMINISTRATOR|ADMINISTRATION|ADMINISTER|GM|"
      "velmora|VELMORA|quellan|QUELLAN|\\.|,|~|/");
  return pattern;
}

std::string UserView::maskAbuse(const std::string& text) { return std::regex_replace(text, reg(), "**"); }

UserView::UserView() {
  setName("UserView");
  auto screen = std::make_unique<CreateRoleUiMc>();
  if (auto* nick = textOf(screen.get(), "txt_nickName")) nick->setText("");
  if (auto* hidden = screen->getChildByName("txt_nickName1")) hidden->setVisible(false);
  createRole_ = screen.get();
  createRoleHeld_ = std::move(screen);
  chooseSex(0);
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); }, false, 0, this);
}

UserView::~UserView() = default;

void UserView::showUI(int screen) {
  hideAllUI();
  if (screen != UI_CREATE_ROLE || !createRoleHeld_) return;
  platform::Sprite* ui = addChild(std::move(createRoleHeld_));
  showPart(ui, "btn_rand", false);
  if (auto* figure = dynamic_cast<platform::MovieClip*>(ui->getChildByName("mc_sex"))) figure->gotoAndStop(1);
  const bool invite = config::UrlConfig::isShowInvite;
  showPart(ui, "mc_invite1", invite);
  showPart(ui, "mc_invite2", invite);
  showPart(ui, "txt_code", invite);
  if (platform::Stage* s = stage()) {
    if (auto* nick = textOf(ui, "txt_nickName")) s->setFocus(nick);
    onAdded();
  } else {
    ui->addEventListener(
        platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onAdded(); }, false, 0, this);
  }
}

void UserView::onAdded() {
  if (reported_) return;
  reported_ = true;
  MonitorModel::getInstance().setMonitor(107);
  FaceBookController::getInstance().logEvent("FBAppEventNameCompletedRegistration");
  MobileTrackerManager::getInstance().trackAction("Nick name");
  if (platform::Sprite* ui = createRole_.get()) {
    if (platform::Stage* s = stage())
      if (auto* nick = textOf(ui, "txt_nickName")) s->setFocus(nick);
  }
}

void UserView::hideAllUI() {
  platform::Sprite* ui = createRole_.get();
  if (!ui || ui->parent() != this) return;
  std::unique_ptr<platform::DisplayObject> owned = removeChild(ui);
  createRoleHeld_.reset(static_cast<platform::Sprite*>(owned.release()));
}

void UserView::dispose() {
  hideAllUI();
  removeListenersOf(this);
  if (auto* p = parent()) {
    std::unique_ptr<platform::DisplayObject> self = p->removeChild(this);
    // Released after the frame, since a tap handler of the view may be
    // what led here.
    if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(self)));
  }
}

void UserView::chooseSex(int sex) {
  sex_ = sex;
  platform::Sprite* ui = createRole_.get();
  if (!ui) return;
  for (const char* name : {"mc_nan", "mc_nv"}) {
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(ui->getChildByName(name)))
      showPart(c, "mc_selected", (sex == 1) == (std::string(name) == "mc_nv"));
  }
  if (auto* figure = dynamic_cast<platform::MovieClip*>(ui->getChildByName("mc_sex")))
    figure->gotoAndStop(sex == 1 ? 2 : 1);
}

void UserView::onTap(platform::Event& e) {
  const std::string part = partOf(dynamic_cast<platform::DisplayObject*>(e.target()));
  if (part == "mc_nan") {
    chooseSex(0);
  } else if (part == "mc_nv") {
    chooseSex(1);
  } else if (part == "btn_start") {
    platform::Sprite* ui = createRole_.get();
    platform::TextField* nick = textOf(ui, "txt_nickName");
    platform::TextField* code = textOf(ui, "txt_code");
    const std::string name = nick ? nick->text() : std::string();
    // A forbidden word is never sent; the screen stays as it is.
    if (UserController::hasWrongWord(name)) {
      UserController::showMessage(_("hasWrongWord"));
      return;
    }
    callMethod("start", name, sex_, code ? code->text() : std::string());
  }
}

}  // namespace card::user
