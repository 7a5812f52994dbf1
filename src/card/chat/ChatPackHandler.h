#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "card/chat/ChatPacks.h"

namespace card::chat {

// What the chat client hands decoded records to: it asks for the method
// "HandlePack_" + id and, for duel ids without one, "HandlePack_PvpFight".
class ChatPackHandler {
 public:
  virtual ~ChatPackHandler() = default;
  // Runs the named method with the record (nullptr for the login answer);
  // false when the handler has no method of that name.
  virtual bool handlePack(const std::string& method, const ChatPack* pack) = 0;
};

// A handler's methods by name, kept next to its class:
//
//   static const ChatPackTable<ChatController> table{
//       CHAT_PACK(HandlePack_101), CHAT_PACK(HandlePack_112)};
//
// A method takes no record or the record type of its packet; a record of
// another type does not reach it.
template <class T>
class ChatPackTable {
 public:
  using Call = std::function<void(T&, const ChatPack*)>;
  struct Entry {
    Entry(const char* n, void (T::*m)()) : name(n), call([m](T& self, const ChatPack*) { (self.*m)(); }) {}
    template <class R>
    Entry(const char* n, void (T::*m)(const R&))
        : name(n), call([m](T& self, const ChatPack* p) {
            if (const R* r = dynamic_cast<const R*>(p)) (self.*m)(*r);
          }) {}
    std::string name;
    Call call;
  };

  ChatPackTable(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) calls_.emplace(e.name, e.call);
  }

  bool run(T& self, const std::string& method, const ChatPack* pack) const {
    auto it = calls_.find(method);
    if (it == calls_.end()) return false;
    it->second(self, pack);
    return true;
  }

 private:
  std::unordered_map<std::string, Call> calls_;
};

}  // namespace card::chat

#define CHAT_PACK(member) \
  { #member, &Self::member }
