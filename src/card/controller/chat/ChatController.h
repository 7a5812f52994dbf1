#pragma once
#include <string>

#include "ria/controller/Controller.h"

namespace card::chat {

// The chat. So far it offers its start at each login (where it subscribes
// to the profile's changes) and its close at logout; the chat connection,
// its panel and its tip come with the chat feature.
class ChatController : public ria::Controller<ChatController> {
 public:
  // The player's name on the chat server, empty while not known.
  std::string nickname;
  // A new message waits behind the chat tip.
  bool tipMark = false;
  // Set when a free fight was started from a chat name; the battle clears
  // it on leaving.
  bool chatFight = false;

  // Subscribes to "userDataChange" of the profile and leaves the panel
  // closed and the tip hidden.
  void init();
  // Closes the chat connection if there is one, forgets the nickname and
  // clears the tip mark.
  void close();

  bool isInitialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace card::chat
