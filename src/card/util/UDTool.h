#pragma once
#include <functional>
#include <string>

namespace card::util {

// The device identifiers that the passport login, the account bindings and
// the payment calls send. Both ids are fixed for the run after their first
// read and kept in the local store.
class UDTool {
 public:
  static constexpr const char* NO_UDID = "NOTHAVEUDID";

  // The local store's device-id and advertising-id entries, set by the
  // application; unset, nothing is read or kept.
  struct Store {
    std::function<std::string()> getMac;
    std::function<void(const std::string&)> saveMac;
    std::function<std::string()> getIDFA;
    std::function<void(const std::string&)> saveIDFA;
  };
  static void setStore(Store store);

  static std::string UDID();
  static std::string IDFA();
  static std::string getHardwareImeiAddress();
  static std::string getNetworkIpAddress();
  static std::string getIosHardwardAddress() { return ""; }
  static std::string getIOSIp() { return ""; }

  // Forgets the ids of the run (tests).
  static void resetForTests();

  // True for four groups of one to three digits joined by ".".
  static bool isDottedQuad(const std::string& text);
};

}  // namespace card::util
