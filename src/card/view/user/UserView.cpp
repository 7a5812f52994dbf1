/*
 * Runs the four account screens, of which at most one is on display. All are built in the
 * constructor and live as long as the view: showUI moves a screen's ownership from its held
 * pointer to the display list, and hideAllUI moves it back. One CLICK listener serves them all,
 * with partOf naming the tapped part, onTap handling role creation and accountTap the
 * name-and-password screens. Changing screens stays inside the view, while login, registration and
 * the start of a role go to the controller through callMethod.
 */
#include "card/view/user/UserView.h"

#include "card/config/UrlConfig.h"
#include "card/controller/user/FaceBookController.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/model/user/MonitorModel.h"
#include "card/controller/user/UserController.h"
#include "card/res/user/AccountUiMc.h"
#include "card/res/user/CreateRoleUiMc.h"
#include "platform/app/Runtime.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::user {

namespace {
// The name of the first named part of a screen at or above obj.
std::string partOf(const platform::DisplayObject* obj) {
  // The innermost known name wins. The climb ends at the root of a screen, so names above it are
  // not taken for a button.
  for (; obj; obj = obj->parent()) {
    const std::string& n = obj->name();
    if (n == "mc_nan" || n == "mc_nv" || n == "btn_start" || n == "btn_login" || n == "btn_register" ||
        n == "btn_back" || n == "btn_test1")
      return n;
    if (n == "mc_CreateRoleUI" || n == "mc_LoginUI" || n == "mc_RegisterUI" || n == "mc_SelectUI") break;
  }
  return "";
}

// A null root or a missing child is passed over, so a layout may lack optional parts.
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

// Matching ignores word limits but not case: "pigment" becomes "pi**ent", while "Gm" stays. Since
// "admin" is tried before the longer words, "administrator" becomes "**istrator". The asterisks
// match nothing in the pattern, so masking a masked text changes nothing.
std::string UserView::maskAbuse(const std::string& text) { return std::regex_replace(text, reg(), "**"); }

UserView::UserView() {
  setName("UserView");
  auto screen = std::make_unique<CreateRoleUiMc>();
  if (auto* nick = textOf(screen.get(), "txt_nickName")) nick->setText("");
  if (auto* hidden = screen->getChildByName("txt_nickName1")) hidden->setVisible(false);
  // A weak reference beside the one in screens_, used by the sex, start and focus code. It must be
  // set before chooseSex runs below, which returns early without it.
  createRole_ = screen.get();
  // The raw pointer is read before the move because the values in braces are evaluated from left
  // to right.
  screens_[UI_CREATE_ROLE] = {screen.get(), std::move(screen)};
  const std::pair<int, AccountUiMc::Kind> account[] = {{UI_LOGIN, AccountUiMc::Kind::Login},
                                                       {UI_REGISTER, AccountUiMc::Kind::Register},
                                                       {UI_SELECT, AccountUiMc::Kind::Select}};
  for (const auto& [index, kind] : account) {
    auto ui = std::make_unique<AccountUiMc>(kind);
    keepUserNameClean(ui.get());
    // A test account button of the layout: players have no use for it.
    if (auto* test = ui->getChildByName("btn_test1")) test->setVisible(false);
    screens_[index] = {ui.get(), std::move(ui)};
  }
  // Draws the starting choice, so that the marks and the figure agree with sex_ before the first
  // tap.
  chooseSex(0);
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); }, false, 0, this);
}

UserView::~UserView() = default;

// Gives nullptr for a number outside 0 to 3.
platform::Sprite* UserView::screen(int screen) const {
  return screen >= 0 && screen < 4 ? screens_[screen].ui.get() : nullptr;
}

void UserView::keepUserNameClean(platform::Sprite* ui) {
  platform::TextField* name = textOf(ui, "txt_userName");
  // A screen without a user name field needs no listener.
  if (!name) return;
  name->addEventListener(
      platform::Event::CHANGE,
      [name](platform::Event&) {
        const std::string clean = maskAbuse(name->text());
        // Writes back only when something was masked, so ordinary typing does not reset the field.
        // As masked text masks to itself, a further change event from setText would end here.
        if (clean != name->text()) name->setText(clean);
      },
      false, 0, this);
}

void UserView::showUI(int screen) {
  // Must come first: it returns the shown screen to its held pointer, so asking for the screen
  // already on display works too. A number out of range therefore leaves the view empty.
  hideAllUI();
  if (screen < 0 || screen >= 4 || !screens_[screen].held) return;
  platform::Sprite* ui = addChild(std::move(screens_[screen].held));
  if (screen != UI_CREATE_ROLE) {
    if (platform::Stage* s = stage())
      if (auto* name = textOf(ui, "txt_userName")) s->setFocus(name);
    return;
  }
  showPart(ui, "btn_rand", false);
  if (auto* figure = dynamic_cast<platform::MovieClip*>(ui->getChildByName("mc_sex"))) figure->gotoAndStop(1);
  // Read at each showing and not in the constructor, so a setting that changes in between takes
  // effect.
  const bool invite = config::UrlConfig::isShowInvite;
  showPart(ui, "mc_invite1", invite);
  showPart(ui, "mc_invite2", invite);
  showPart(ui, "txt_code", invite);
  if (platform::Stage* s = stage()) {
    if (auto* nick = textOf(ui, "txt_nickName")) s->setFocus(nick);
    onAdded();
  } else {
    // The view can be filled before it is on the stage. Focus and reports then wait until the
    // screen gets there.
    ui->addEventListener(
        platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onAdded(); }, false, 0, this);
  }
}

void UserView::onAdded() {
  // The event can come again whenever the screen returns to the stage. The flag keeps the reports
  // to one per view.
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
  for (Screen& screen : screens_) {
    platform::Sprite* ui = screen.ui.get();
    // Skips screens that are not on display; their held pointer already owns them and must not be
    // touched.
    if (!ui || ui->parent() != this) continue;
    std::unique_ptr<platform::DisplayObject> owned = removeChild(ui);
    // removeChild hands back the base type. The cast down is valid because showUI adds these
    // screens from pointers to Sprite.
    screen.held.reset(static_cast<platform::Sprite*>(owned.release()));
  }
}

void UserView::dispose() {
  // Brings the shown screen back into its held pointer before the view itself is taken down.
  hideAllUI();
  removeListenersOf(this);
  if (auto* p = parent()) {
    // The parent gives up ownership here. Without a runtime to defer the release, the view is
    // destroyed at the end of this block, so nothing after it may use a member.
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
    // The two comparisons agree for exactly one button: with sex 1, mc_nv gives true == true and
    // is marked, while mc_nan gives true == false and is cleared. Any value other than 1 marks
    // mc_nan.
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(ui->getChildByName(name)))
      showPart(c, "mc_selected", (sex == 1) == (std::string(name) == "mc_nv"));
  }
  if (auto* figure = dynamic_cast<platform::MovieClip*>(ui->getChildByName("mc_sex")))
    figure->gotoAndStop(sex == 1 ? 2 : 1);
}

// The same button name means different things on different screens: "btn_login" opens the login
// form from the selection screen, but sends the typed name and password from the login form. So
// the screen on display is settled first, then the part.
void UserView::accountTap(const std::string& part) {
  auto shown = [this](int screen) {
    platform::Sprite* ui = screens_[screen].ui.get();
    // The weak reference stays set for hidden screens as well, so the parent is what tells whether
    // one is on display.
    return ui && ui->parent() == this ? ui : nullptr;
  };
  auto text = [](platform::Sprite* ui, const char* name) {
    platform::TextField* t = textOf(ui, name);
    return t ? t->text() : std::string();
  };
  if (shown(UI_SELECT)) {
    if (part == "btn_login") return showUI(UI_LOGIN);
    if (part == "btn_register") return showUI(UI_REGISTER);
  } else if (platform::Sprite* login = shown(UI_LOGIN)) {
    if (part == "btn_login") return callMethod("login", text(login, "txt_userName"), text(login, "txt_password"));
    if (part == "btn_register") return showUI(UI_REGISTER);
    if (part == "btn_back") return showUI(UI_SELECT);
  } else if (platform::Sprite* reg = shown(UI_REGISTER)) {
    if (part == "btn_register")
      return callMethod("register", text(reg, "txt_userName"), text(reg, "txt_password"), text(reg, "txt_inviteCode"));
    if (part == "btn_back") return showUI(UI_SELECT);
  }
}

void UserView::onTap(platform::Event& e) {
  const std::string part = partOf(dynamic_cast<platform::DisplayObject*>(e.target()));
  if (part == "btn_login" || part == "btn_register" || part == "btn_back") return accountTap(part);
  if (part == "mc_nan") {
    chooseSex(0);
  } else if (part == "mc_nv") {
    chooseSex(1);
  } else if (part == "btn_start") {
    platform::Sprite* ui = createRole_.get();
    platform::TextField* nick = textOf(ui, "txt_nickName");
    platform::TextField* code = textOf(ui, "txt_code");
    // The nickname has no listener that masks it while it is typed, unlike the user names, so it
    // is checked here as a whole.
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
