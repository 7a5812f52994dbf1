/*
 * Builds outgoing frames as byte strings, little-endian throughout. begin() reserves four bytes
 * for the length and writes the id, the fields follow in wire order, and finish() goes back to
 * fill in the length. Frames made of strings alone share one helper; those with numbers write
 * their fields themselves.
 */
#include "card/chat/ChatFrames.h"

#include "card/chat/ChatUtil.h"

namespace card::chat {

using platform::ByteArray;

ByteArray ChatFrames::begin(int16_t id) {
  ByteArray b;
  // Set before the first write, as it governs the bytes of every number that follows.
  b.setEndian(ByteArray::Endian::Little);
  b.writeInt(0);
  b.writeShort(id);
  return b;
}

std::string ChatFrames::finish(ByteArray& frame) {
  const size_t end = frame.length();
  frame.setPosition(0);
  // Overwrites the placeholder. The length leaves out its own four bytes but counts the id: a
  // heartbeat is 6 bytes long and carries 2.
  frame.writeInt(static_cast<int32_t>(end - 4));
  frame.setPosition(end);
  // The size is passed because frames contain zero bytes, at which a plain C string would end.
  return std::string(reinterpret_cast<const char*>(frame.data()), frame.length());
}

namespace {

// An empty list gives a frame with just the id, as the heartbeat uses.
std::string strings(int16_t id, std::initializer_list<std::string_view> fields) {
  ByteArray b = ChatFrames::begin(id);
  for (std::string_view f : fields) ChatUtil::writeString(b, f);
  return ChatFrames::finish(b);
}

}  // namespace

std::string ChatFrames::heartbeat() { return strings(HEARTBEAT, {}); }

std::string ChatFrames::login(std::string_view password, std::string_view userId, std::string_view nickname) {
  // The password goes first. All three are plain strings, so the compiler would not notice a swap.
  return strings(LOGIN, {password, userId, nickname});
}

std::string ChatFrames::friendList(const std::vector<std::string>& userIds) {
  // The empty result has not even a header, and ChatConnection::write refuses it.
  if (userIds.empty()) return {};
  ByteArray b = begin(FRIEND_LIST);
  // The number of ids, not of bytes.
  b.writeInt(static_cast<int32_t>(userIds.size()));
  for (const std::string& id : userIds) ChatUtil::writeString(b, id);
  return finish(b);
}

std::string ChatFrames::joinChannel(std::string_view channel) { return strings(JOIN_CHANNEL, {channel}); }

std::string ChatFrames::channelMessage(int32_t messageType, std::string_view channel, std::string_view text) {
  ByteArray b = begin(CHANNEL_MESSAGE);
  b.writeInt(messageType);
  ChatUtil::writeString(b, channel);
  ChatUtil::writeString(b, text);
  return finish(b);
}

// Same layout as a channel message, with the recipient in the channel's place.
std::string ChatFrames::privateMessage(int32_t messageType, std::string_view toUserId, std::string_view text) {
  ByteArray b = begin(PRIVATE_MESSAGE);
  b.writeInt(messageType);
  ChatUtil::writeString(b, toUserId);
  ChatUtil::writeString(b, text);
  return finish(b);
}

std::string ChatFrames::exitChannel(std::string_view channel) { return strings(EXIT_CHANNEL, {channel}); }

std::string ChatFrames::fightInvite(std::string_view userId, std::string_view nickname, int16_t sex, int32_t avatar,
                                    std::string_view inviteeId, std::string_view inviteeName) {
  ByteArray b = begin(FIGHT_INVITE);
  ChatUtil::writeString(b, userId);
  ChatUtil::writeString(b, nickname);
  // Sex takes two bytes and avatar four, the widths the decoder uses for these names in packet
  // 1003.
  b.writeShort(sex);
  b.writeInt(avatar);
  ChatUtil::writeString(b, inviteeId);
  ChatUtil::writeString(b, inviteeName);
  return finish(b);
}

std::string ChatFrames::dealFightInvite(std::string_view inviterId, int32_t answer) {
  ByteArray b = begin(DEAL_FIGHT_INVITE);
  ChatUtil::writeString(b, inviterId);
  b.writeInt(answer);
  return finish(b);
}

std::string ChatFrames::fightSynchronization(std::string_view firstMoverId, std::string_view battleId) {
  return strings(FIGHT_SYNC, {firstMoverId, battleId});
}

std::string ChatFrames::playStatusSynchronization(std::string_view userId, int32_t round) {
  ByteArray b = begin(PLAY_STATUS_SYNC);
  ChatUtil::writeString(b, userId);
  b.writeInt(round);
  return finish(b);
}

std::string ChatFrames::dealStatusSynchronization(std::string_view userId) {
  return strings(DEAL_STATUS_SYNC, {userId});
}

std::string ChatFrames::pvpFightOver(std::string_view userId) { return strings(PVP_FIGHT_OVER, {userId}); }

std::string ChatFrames::pvpOnLineStatusUpdate(std::string_view userId, int16_t state) {
  ByteArray b = begin(PVP_ONLINE_STATUS);
  ChatUtil::writeString(b, userId);
  // Two bytes, while the round in playStatusSynchronization takes four; the widths are not
  // interchangeable.
  b.writeShort(state);
  return finish(b);
}

std::string ChatFrames::pvpSendMsg(std::string_view userId, std::string_view text) {
  return strings(PVP_SEND_MSG, {userId, text});
}

}  // namespace card::chat
