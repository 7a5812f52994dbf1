#pragma once
#include <string>

namespace card::config {

// Where the pages and pictures that servers name may come from.
//
// A page a server names (the menu's playing tips) is shown inside the game
// window only from the game's own web servers: the passport's, the game
// server's and those of the hosts the setting web_page_hosts lists
// ("a.example, *.b.example"). Any other web page goes to the system
// browser, where it cannot pass for a part of the game.
//
// A picture an answer names (a friend's portrait, a journey boss's
// pictures, the exchange event's master and title, the lobby background)
// is fetched only over http or https, from the content server or a host of
// the social network (the setting social_hosts). The content root itself
// is held to the game servers' host rule (UrlConfig::setContentRoot).
//
// A server is a scheme, a host and a port, a port left out being the
// scheme's own (80, 443): an address matches a root only on all three, and
// a host of a list only on its scheme's own port, as any other port of the
// same machine may be served by anyone.
//
// Neither takes an address with user information (the shared check of web
// addresses refuses it).
class PageHosts {
 public:
  static constexpr const char* kWebPageHosts = "web_page_hosts";
  static constexpr const char* kSocialHosts = "social_hosts";
  static constexpr const char* kDefaultSocialHosts = "facebook.com, *.facebook.com, *.fbcdn.net";

  // Whether a web page a server named is shown inside the window.
  static bool opensInWindow(const std::string& url);
  // Whether a picture an answer names may be fetched from the address. The
  // one check of every such address: a relative one is refused too, as no
  // picture of these is looked up below the content root.
  static bool pictureAllowed(const std::string& url, std::string& why);
};

}  // namespace card::config
