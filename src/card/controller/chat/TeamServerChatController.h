#pragma once
#include <vector>

#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::chat {

// The chat of the cross-server battle. So far it offers its five message
// lists and their emptying at logout; the chat connection and panel come
// with the chat feature.
class TeamServerChatController : public ria::Controller<TeamServerChatController> {
 public:
  std::vector<platform::Json> privateRecords;
  std::vector<platform::Json> systemRecords;
  std::vector<platform::Json> ownServerRecords;
  std::vector<platform::Json> bothServerRecords;
  std::vector<platform::Json> allRecords;

  // Empties the five lists.
  void clearChatRecords() {
    privateRecords.clear();
    systemRecords.clear();
    ownServerRecords.clear();
    bothServerRecords.clear();
    allRecords.clear();
  }
};

}  // namespace card::chat
