#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace card::user {

// The account screens of the name-and-password login, drawn in code on one
// plate:
//   mc_SelectUI: btn_login and btn_register;
//   mc_LoginUI: txt_userName (at most 14 characters), txt_password (at most
//     30, masked), both restricted to "A-Za-z 0-9_", and btn_login,
//     btn_register and btn_back;
//   mc_RegisterUI: the same two inputs and txt_inviteCode, and btn_register,
//     btn_back and btn_test1.
class AccountUiMc : public platform::Sprite {
 public:
  static constexpr int kUserNameMaxChars = 14;
  static constexpr int kPasswordMaxChars = 30;
  static constexpr const char* kRestrict = "A-Za-z 0-9_";

  enum class Kind { Select, Login, Register };
  explicit AccountUiMc(Kind kind);
  const char* className() const override { return name_.c_str(); }

 private:
  std::string name_;
};

}  // namespace card::user
