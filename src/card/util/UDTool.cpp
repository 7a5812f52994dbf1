#include "card/util/UDTool.h"

#include <cctype>
#include <optional>

#include "card/util/FlashAndroidNativeExtension.h"
#include "platform/ports/DeviceInfo.h"
#include "platform/ports/Ports.h"

namespace card::util {

namespace {

struct State {
  UDTool::Store store;
  std::optional<std::string> udid;
  std::optional<std::string> idfa;
  // The device id as last kept in the store, so that it is written only
  // when it changes.
  std::optional<std::string> keptUdid;
};

State& state() {
  static State s;
  return s;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string stored(const std::function<std::string()>& get) { return get ? get() : ""; }

void keep(const std::function<void(const std::string&)>& save, const std::string& value) {
  if (save) save(value);
}

// The device id of a machine whose store holds none, by its system.
std::string readDeviceId() {
  std::string os = platform::Ports::deviceInfo().osText();
  if (os.find("iPhone OS") != std::string::npos) return "";
  // The Windows edition read a network card's address; no such system runs
  // this client, so it has no id to offer.
  if (os.find("Windows") != std::string::npos) return UDTool::NO_UDID;
  FlashAndroidNativeExtension ane;
  std::string id = upper(ane.getMacAddress());
  return id.empty() ? UDTool::NO_UDID : id;
}

}  // namespace

void UDTool::setStore(Store store) { state().store = std::move(store); }

void UDTool::resetForTests() {
  state().udid.reset();
  state().idfa.reset();
  state().keptUdid.reset();
}

std::string UDTool::UDID() {
  State& s = state();
  if (!s.udid) {
    std::string saved = stored(s.store.getMac);
    if (!saved.empty()) {
      // Returned as stored on this read; later reads upper-case it.
      s.udid = saved;
      s.keptUdid = saved;
      return saved;
    }
    s.udid = readDeviceId();
  }
  s.udid = upper(*s.udid);
  // Never kept: the next run tries again.
  if (*s.udid != NO_UDID && s.keptUdid != s.udid) {
    keep(s.store.saveMac, *s.udid);
    s.keptUdid = s.udid;
  }
  return *s.udid;
}

std::string UDTool::IDFA() {
  State& s = state();
  if (!s.idfa) {
    std::string saved = stored(s.store.getIDFA);
    if (!saved.empty()) {
      s.idfa = saved;
      return saved;
    }
    // The system hands this client no advertising id.
    s.idfa = "";
  }
  if (!s.idfa->empty()) keep(s.store.saveIDFA, *s.idfa);
  return *s.idfa;
}

std::string UDTool::getHardwareImeiAddress() {
  FlashAndroidNativeExtension ane;
  return upper(ane.getImeiAddress());
}

bool UDTool::isDottedQuad(const std::string& text) {
  int groups = 0;
  size_t i = 0;
  while (true) {
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      ++digits;
    }
    if (digits < 1 || digits > 3) return false;
    ++groups;
    if (i == text.size()) return groups == 4;
    if (text[i] != '.' || groups == 4) return false;
    ++i;
  }
}

std::string UDTool::getNetworkIpAddress() {
  std::string address = platform::Ports::deviceInfo().networkAddress();
  return isDottedQuad(address) && address != "127.0.0.1" ? address : "0.0.0.0";
}

}  // namespace card::util
