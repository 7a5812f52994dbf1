/*
 * Reads the device facts from a system file, uname, SDL and the interface list, with a fixed
 * fallback for each of them but the random id. Model, system text and id are kept in mutable
 * members, where an empty string means not yet worked out; screen size and address are asked for
 * afresh at each call.
 */
#include "platform/ports/DesktopDeviceInfo.h"

#include <SDL2/SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Random.h"

namespace platform {

namespace {

// Gives an empty string both for a file that cannot be read and for a blank first line, so the
// caller needs one test for its fallback.
std::string firstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return "";
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

}  // namespace

std::string DesktopDeviceInfo::model() const {
  if (model_.empty()) {
    model_ = firstLine("/sys/class/dmi/id/product_name");
    if (model_.empty()) {
      struct utsname u;
      model_ = uname(&u) == 0 ? std::string(u.machine) : "desktop";
    }
  }
  return model_;
}

std::string DesktopDeviceInfo::osText() const {
  if (os_.empty()) {
    struct utsname u;
    if (uname(&u) == 0) {
      os_ = std::string(u.sysname) + " " + u.release + " " + u.machine;
    } else {
      os_ = "Linux";
    }
  }
  return os_;
}

ScreenSize DesktopDeviceInfo::screenSize() const {
  // The result is not kept: a call before video starts gets 960x640, a later one the display's
  // real size.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(0, &r) == 0 && r.w > 0 && r.h > 0) return {r.w, r.h};
  }
  return {960, 640};
}

std::string DesktopDeviceInfo::deviceId() const {
  // Every storage folder is an account of its own; an id that anything on
  // the machine could work out would let anyone there sign in as it.
  if (id_.empty()) id_ = systemRandomHex(16);
  return id_;
}

std::string DesktopDeviceInfo::networkAddress() const {
  struct ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return "127.0.0.1";
  std::string found;
  for (auto* a = list; a && found.empty(); a = a->ifa_next) {
    // An interface can be listed without an address, so the null test must come before the family
    // is read.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    if ((a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
    auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
    if ((ntohl(in->sin_addr.s_addr) >> 24) == 127) continue;
    char text[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) found = text;
  }
  freeifaddrs(list);
  return found.empty() ? "127.0.0.1" : found;
}

}  // namespace platform
