#pragma once
#include <functional>
#include <memory>
#include <string>

namespace card::util {

class NativeExtensionForVelmAD;

// The operator's advertising events. Each report goes through a wrapper of
// its own; the user id "NULL" stands for the logged-in player.
class VelmADServiceManager {
 public:
  static constexpr const char* EvtName_generic_install = "generic_install";
  static constexpr const char* EvtName_Open = "Open";
  static constexpr const char* EvtName_Login = "Login";
  static constexpr const char* EvtName_Registration = "Registration";
  static constexpr const char* EvtName_LevelAchieved = "Level Achieved";
  static constexpr const char* EvtName_TutorialComplete = "Tutorial Complete";
  static constexpr const char* EvtName_Update = "Update";
  static constexpr const char* EvtName_Purchase = "Purchase";
  static constexpr const char* DEFAULT_GAME_ID = "43";
  static constexpr const char* CURRENT_PLAYER = "NULL";

  static VelmADServiceManager& instance();
  static void destroyForTests();
  // Where the logged-in player's id (the profile's Uid) is read; set by the
  // application. Unset, or answering "", the id is sent empty.
  static void setPlayerIdSource(std::function<std::string()> source);

  VelmADServiceManager();
  ~VelmADServiceManager();
  VelmADServiceManager(const VelmADServiceManager&) = delete;
  VelmADServiceManager& operator=(const VelmADServiceManager&) = delete;

  void init(const std::string& gameId = DEFAULT_GAME_ID);
  void reportEvent(const std::string& eventName, const std::string& userId = CURRENT_PLAYER);

 private:
  std::unique_ptr<NativeExtensionForVelmAD> service_;
};

}  // namespace card::util
