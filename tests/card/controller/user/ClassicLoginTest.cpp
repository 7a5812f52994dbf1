#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/controller/user/PassportController.h"
#include "card/controller/user/UserController.h"
#include "card/controller/user/WorldFixture.h"
#include "card/res/user/AccountUiMc.h"
#include "card/view/user/UserView.h"
#include "platform/display/TextField.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/managers/ShareObjManager.h"

using card::user::UserController;
using card::user::UserView;

namespace {

// The name-and-password login against the local world: the select screen,
// the sign-in and register forms, their requests and what follows them.
class ClassicLoginTest : public worldtest::WorldTest {
 protected:
  void startClassic(const std::string& loginAnswer, const std::string& registerAnswer) {
    startWorld({variant({{"game/login.Login.json", loginAnswer}, {"game/login.Register.json", registerAnswer}})});
    startToLogin();
    UserController::getInstance().init();
    h.frame();
  }
  UserView* view() { return UserController::getInstance().userView(); }
  platform::TextField* field(int screen, const char* name) {
    return dynamic_cast<platform::TextField*>(view()->screen(screen)->getChildByName(name));
  }
  bool shown(int screen) { return view() && view()->screen(screen) && view()->screen(screen)->parent() == view(); }
  // Types into a field as the keyboard does.
  void type(platform::TextField* f, const std::string& text) {
    stage().setFocus(f);
    stage().textInput(text);
    h.frame();
  }
  // The one-tap tip takes the next tap.
  void dismissTip() {
    ASSERT_NE(find("TipView"), nullptr);
    tapOn(find("TipView"));
    h.frame();
  }
  std::string lastText() { return card::dialog::DialogController::getInstance().rememberedText().value_or(""); }
};

TEST_F(ClassicLoginTest, TheSelectScreenLeadsToTheFormsAndASignInStartsTheGame) {
  startClassic(R"({"status":1,"data":{"isSetNick":0}})", R"({"status":1,"data":{"isSetNick":1}})");
  ASSERT_TRUE(shown(UserView::UI_SELECT));
  tapOn(view()->screen(UserView::UI_SELECT)->getChildByName("btn_login"));
  ASSERT_TRUE(shown(UserView::UI_LOGIN));
  EXPECT_FALSE(shown(UserView::UI_SELECT));

  // The user name: 14 characters of letters, digits, blank and "_", and no
  // abuse word; the password: 30 of them, masked.
  platform::TextField* name = field(UserView::UI_LOGIN, "txt_userName");
  platform::TextField* password = field(UserView::UI_LOGIN, "txt_password");
  EXPECT_EQ(name->maxChars(), 14);
  EXPECT_EQ(password->maxChars(), 30);
  EXPECT_TRUE(password->displayAsPassword());
  EXPECT_FALSE(name->displayAsPassword());
  type(name, "adminrowan!#");
  EXPECT_EQ(name->text(), "**rowan") << "the staff word goes, the signs cannot be typed";
  name->setText("");
  type(name, "rowan_the_brave_of_old");
  EXPECT_EQ(name->text(), "rowan_the_brav");

  // Nothing goes out without a password.
  tapOn(view()->screen(UserView::UI_LOGIN)->getChildByName("btn_login"));
  EXPECT_EQ(lastText(), card::config::LanConfig::get("passNull"));
  h.frame();
  EXPECT_TRUE(world->gameRequests("login", "Login").empty());
  dismissTip();

  type(password, "hunter2");
  tapOn(view()->screen(UserView::UI_LOGIN)->getChildByName("btn_login"));
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }, 20000));
  auto sent = world->gameRequests("login", "Login");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].params.at("UserName"), "rowan_the_brav");
  EXPECT_EQ(sent[0].params.at("Password"), "hunter2");
  EXPECT_FALSE(sent[0].params.at("Udid").empty());
  EXPECT_EQ(sent[0].params.at("Origin"), "googleplayer");
  EXPECT_EQ(UserController::getInstance().userView(), nullptr) << "the account screen leaves with the sign-in";
  EXPECT_EQ(card::user::PassportController::username.value_or(""), "rowan_the_brav");

  // The account is kept for the next sign-in, its password sealed.
  auto saved = ria::ShareObjManager::getInstance().loadUserAccount();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->userName, "rowan_the_brav");
  EXPECT_EQ(saved->password, "hunter2");
  EXPECT_EQ(platform::SharedObject::getLocal("game").data().dump().find("hunter2"), std::string::npos);
  UserController::getInstance().init();
  EXPECT_EQ(field(UserView::UI_LOGIN, "txt_userName")->text(), "rowan_the_brav");
  EXPECT_EQ(field(UserView::UI_LOGIN, "txt_password")->text(), "hunter2");
}

TEST_F(ClassicLoginTest, ANewAccountFromTheRegisterFormGoesOnToRoleCreation) {
  startClassic(R"({"status":1,"data":{"isSetNick":0}})", R"({"status":1,"data":{"isSetNick":1}})");
  tapOn(view()->screen(UserView::UI_SELECT)->getChildByName("btn_register"));
  ASSERT_TRUE(shown(UserView::UI_REGISTER));
  EXPECT_FALSE(view()->screen(UserView::UI_REGISTER)->getChildByName("btn_test1")->visible());
  // Back to the choice and in again.
  tapOn(view()->screen(UserView::UI_REGISTER)->getChildByName("btn_back"));
  ASSERT_TRUE(shown(UserView::UI_SELECT));
  tapOn(view()->screen(UserView::UI_SELECT)->getChildByName("btn_register"));

  tapOn(view()->screen(UserView::UI_REGISTER)->getChildByName("btn_register"));
  EXPECT_EQ(lastText(), card::config::LanConfig::get("idNull"));
  dismissTip();
  type(field(UserView::UI_REGISTER, "txt_userName"), "wren");
  type(field(UserView::UI_REGISTER, "txt_password"), "s3cret");
  type(field(UserView::UI_REGISTER, "txt_inviteCode"), "RW7K2");
  tapOn(view()->screen(UserView::UI_REGISTER)->getChildByName("btn_register"));
  ASSERT_TRUE(waitFor([&] { return find("mc_CreateRoleUI") != nullptr; }, 20000));
  auto sent = world->gameRequests("login", "Register");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].params.at("UserName"), "wren");
  EXPECT_EQ(sent[0].params.at("InviteCode"), "RW7K2");
  EXPECT_TRUE(world->gameRequests("login", "Login").empty());
  EXPECT_FALSE(lobbyOpen());
}

TEST_F(ClassicLoginTest, ARefusedSignInKeepsTheFormForAnotherTry) {
  startClassic(R"({"status":0,"message":"Wrong password."})", R"({"status":1,"data":{}})");
  tapOn(view()->screen(UserView::UI_SELECT)->getChildByName("btn_login"));
  type(field(UserView::UI_LOGIN, "txt_userName"), "rowan");
  type(field(UserView::UI_LOGIN, "txt_password"), "wrong");
  tapOn(view()->screen(UserView::UI_LOGIN)->getChildByName("btn_login"));
  ASSERT_TRUE(waitFor([&] { return lastText() == "Wrong password."; }, 20000));
  EXPECT_TRUE(shown(UserView::UI_LOGIN));
  EXPECT_FALSE(lobbyOpen());
  EXPECT_FALSE(ria::ShareObjManager::getInstance().loadUserAccount()) << "a refused account is not kept";
}

}  // namespace
