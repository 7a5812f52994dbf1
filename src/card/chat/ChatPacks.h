#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::chat {

// The records that received chat packets are decoded into. Every record
// carries `type`, the packet id.
struct ChatPack {
  explicit ChatPack(int16_t id) : type(id) {}
  virtual ~ChatPack() = default;
  int16_t type;
};

// 5: an error; 404 is made by the client itself when its connection is lost.
struct ChatErrorPack : ChatPack {
  static constexpr int32_t DUP_LOGIN = 1;
  static constexpr int32_t NOT_ONLINE = 3;
  static constexpr int32_t CONNECTION_LOST = 404;
  ChatErrorPack() : ChatPack(5) {}
  int32_t error_type = 0;
};

// 104: friends online.
struct ChatFriendPack : ChatPack {
  ChatFriendPack() : ChatPack(104) {}
  std::vector<std::string> arr_friend;
};

// 105, 106: a friend came online, went offline.
struct ChatFriendStatusPack : ChatPack {
  explicit ChatFriendStatusPack(int16_t id) : ChatPack(id) {}
  std::string friendid;
};

// 108, 109, 119, 120: a channel's state.
struct ChatChannelStatusPack : ChatPack {
  explicit ChatChannelStatusPack(int16_t id) : ChatPack(id) {}
  std::string channelName;
};

// 112: a channel line.
struct ChatChannelPack : ChatPack {
  ChatChannelPack() : ChatPack(112) {}
  int32_t message_type = 0;
  std::string src_uid;
  std::string src_name;
  std::string channel_name;
  std::string message;
};

// 113: a private or personal line.
struct ChatChatPack : ChatPack {
  ChatChatPack() : ChatPack(113) {}
  int32_t message_type = 0;
  std::string src_uid;
  std::string src_name;
  std::string dst_uid;
  std::string message;
};

// 117: chat is disabled for this player until expire_time.
struct ChatDisablePack : ChatPack {
  ChatDisablePack() : ChatPack(117) {}
  std::string expire_time;
};

// 1002 to 1016: the duel relay's plain records; `fields` holds "type" and
// the packet's fields by their names, in wire order.
struct ChatPvpPack : ChatPack {
  explicit ChatPvpPack(int16_t id);
  ~ChatPvpPack() override;
  const platform::Json& fields() const { return *fields_; }
  platform::Json& fields() { return *fields_; }

 private:
  // Behind a pointer so that this header needs only the value's name.
  std::unique_ptr<platform::Json> fields_;
};

// Message types of lines and pushes.
constexpr int32_t MESSAGE_TYPE_PLAYER = 101;
constexpr int32_t MESSAGE_TYPE_SYSTEM = 100;

}  // namespace card::chat
