/*
 * Sets up a duel record's JSON object and frees it.
 */
#include "card/chat/ChatPacks.h"

namespace card::chat {

// Id 1002 starts as {"type": 1002}.
ChatPvpPack::ChatPvpPack(int16_t id) : ChatPack(id), fields_(std::make_unique<platform::Json>(platform::Json::object())) {
  (*fields_)["type"] = id;
}

ChatPvpPack::~ChatPvpPack() = default;

}  // namespace card::chat
