#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/ByteArray.h"

namespace card::chat {

// The frames the client sends: a 32-bit little-endian length (2 + the
// body's length), a 16-bit id and the fields in order. Each returns the
// whole frame, ready for one write.
class ChatFrames {
 public:
  static constexpr int16_t HEARTBEAT = 1;
  static constexpr int16_t LOGIN = 100;
  static constexpr int16_t FRIEND_LIST = 103;
  static constexpr int16_t JOIN_CHANNEL = 107;
  static constexpr int16_t CHANNEL_MESSAGE = 110;
  static constexpr int16_t PRIVATE_MESSAGE = 111;
  static constexpr int16_t EXIT_CHANNEL = 118;
  static constexpr int16_t FIGHT_INVITE = 1001;
  static constexpr int16_t DEAL_FIGHT_INVITE = 1004;
  static constexpr int16_t FIGHT_SYNC = 1006;
  static constexpr int16_t PLAY_STATUS_SYNC = 1008;
  static constexpr int16_t DEAL_STATUS_SYNC = 1010;
  static constexpr int16_t PVP_FIGHT_OVER = 1012;
  static constexpr int16_t PVP_ONLINE_STATUS = 1014;
  static constexpr int16_t PVP_SEND_MSG = 1015;

  // A fresh little-endian buffer: four bytes kept for the length, then id.
  static platform::ByteArray begin(int16_t id);
  // Writes the length at the start and hands the bytes out.
  static std::string finish(platform::ByteArray& frame);

  static std::string heartbeat();
  static std::string login(std::string_view password, std::string_view userId, std::string_view nickname);
  // Empty for an empty list: that frame is never sent.
  static std::string friendList(const std::vector<std::string>& userIds);
  static std::string joinChannel(std::string_view channel);
  static std::string channelMessage(int32_t messageType, std::string_view channel, std::string_view text);
  static std::string privateMessage(int32_t messageType, std::string_view toUserId, std::string_view text);
  static std::string exitChannel(std::string_view channel);
  static std::string fightInvite(std::string_view userId, std::string_view nickname, int16_t sex, int32_t avatar,
                                 std::string_view inviteeId, std::string_view inviteeName);
  static std::string dealFightInvite(std::string_view inviterId, int32_t answer);
  static std::string fightSynchronization(std::string_view firstMoverId, std::string_view battleId);
  static std::string playStatusSynchronization(std::string_view userId, int32_t round);
  static std::string dealStatusSynchronization(std::string_view userId);
  static std::string pvpFightOver(std::string_view userId);
  static std::string pvpOnLineStatusUpdate(std::string_view userId, int16_t state);
  static std::string pvpSendMsg(std::string_view userId, std::string_view text);
};

}  // namespace card::chat
