/*
 * Reads packet bodies as little-endian fields in two ways: a switch fills typed records, and a
 * table of names and kinds fills the duel records. The single reads are not checked one by one. A
 * read past the end leaves the body in an error state, which decode() tests once after the last
 * field and then discards the partly filled record.
 */
#include "card/chat/ChatDecoder.h"

#include <utility>
#include <vector>

#include "card/chat/ChatUtil.h"

namespace card::chat {

using platform::ByteArray;

namespace {

enum class Kind { I16, I32, Str };
// The name is also the key under which the value is stored in the record, so renaming it changes
// what handlers must look up.
struct Field {
  const char* name;
  Kind kind;
};

// The duel relay's records, field by field in wire order.
const std::vector<Field>* pvpFields(int16_t id) {
  // Built once and never changed, so the returned pointers into it stay valid.
  static const std::vector<std::pair<int16_t, std::vector<Field>>> table{
      {1002, {{"time", Kind::I16}, {"status", Kind::I16}}},
      {1003,
       {{"time", Kind::I16},
        {"uid", Kind::Str},
        {"sex", Kind::I16},
        {"avatar", Kind::I32},
        {"userName", Kind::Str}}},
      {1005, {{"uid1", Kind::Str}, {"uid2", Kind::Str}, {"status", Kind::I16}}},
      {1007, {{"battleId", Kind::Str}, {"status", Kind::I16}}},
      {1009, {{"uid", Kind::Str}, {"countDown", Kind::I16}}},
      {1011, {{"uid", Kind::Str}}},
      {1013, {{"uid", Kind::Str}, {"status", Kind::I16}}},
      {1016, {{"srcuid", Kind::Str}, {"message", Kind::Str}}},
  };
  for (const auto& [key, fields] : table)
    if (key == id) return &fields;
  return nullptr;
}

// Returns null just for an id in neither the switch nor the table. Each read moves the position
// on, so the reads must keep the wire order.
std::unique_ptr<ChatPack> decodeFields(int16_t id, ByteArray& b) {
  switch (id) {
    case 5: {
      auto p = std::make_unique<ChatErrorPack>();
      p->error_type = b.readInt();
      return p;
    }
    case 104: {
      auto p = std::make_unique<ChatFriendPack>();
      // A zero or negative count gives an empty list. With a count of 3 and two ids in the body,
      // the third read fails and decode() rejects the record.
      const int32_t n = b.readInt();
      // Each id takes at least its two length bytes: a count beyond that
      // cannot be met, and the loop ends with the first read that fails.
      for (int32_t i = 0; i < n && b.ok(); ++i) p->arr_friend.push_back(ChatUtil::readString(b));
      return p;
    }
    case 105:
    case 106: {
      // Both ids have the same layout; the id given to the record tells them apart.
      auto p = std::make_unique<ChatFriendStatusPack>(id);
      p->friendid = ChatUtil::readString(b);
      return p;
    }
    case 108:
    case 109:
    case 119:
    case 120: {
      auto p = std::make_unique<ChatChannelStatusPack>(id);
      p->channelName = ChatUtil::readString(b);
      return p;
    }
    case 112: {
      auto p = std::make_unique<ChatChannelPack>();
      p->message_type = b.readInt();
      p->src_uid = ChatUtil::readString(b);
      p->src_name = ChatUtil::readString(b);
      p->channel_name = ChatUtil::readString(b);
      p->message = ChatUtil::readString(b);
      return p;
    }
    case 113: {
      auto p = std::make_unique<ChatChatPack>();
      p->message_type = b.readInt();
      p->src_uid = ChatUtil::readString(b);
      p->src_name = ChatUtil::readString(b);
      p->dst_uid = ChatUtil::readString(b);
      p->message = ChatUtil::readString(b);
      return p;
    }
    case 117: {
      auto p = std::make_unique<ChatDisablePack>();
      p->expire_time = ChatUtil::readString(b);
      return p;
    }
    default:
      break;
  }
  const std::vector<Field>* fields = pvpFields(id);
  if (!fields) return nullptr;
  auto p = std::make_unique<ChatPvpPack>(id);
  // The kind sets how many bytes are taken: 1002 reads two shorts, four bytes in all.
  for (const Field& f : *fields) {
    switch (f.kind) {
      case Kind::I16: p->fields()[f.name] = b.readShort(); break;
      case Kind::I32: p->fields()[f.name] = b.readInt(); break;
      case Kind::Str: p->fields()[f.name] = ChatUtil::readString(b); break;
    }
  }
  return p;
}

}  // namespace

// The cases must match those of decodeFields(): an id added there alone is dropped by the client
// before decoding. Duel ids need just their table row.
bool ChatDecoder::knows(int16_t id) {
  switch (id) {
    case 5: case 104: case 105: case 106: case 108: case 109: case 112: case 113: case 117: case 119: case 120:
      return true;
    default:
      return pvpFields(id) != nullptr;
  }
}

// The body is taken by value, so rewinding it and setting its byte order leave the caller's
// position and order alone.
std::unique_ptr<ChatPack> ChatDecoder::decode(int16_t id, ByteArray body, std::string* error) {
  body.setEndian(ByteArray::Endian::Little);
  body.setPosition(0);
  body.clearError();
  std::unique_ptr<ChatPack> p = decodeFields(id, body);
  // An id without a record returns null with the error text untouched.
  if (p && !body.ok()) {
    if (error) *error = "packet " + std::to_string(id) + " cut short: " + body.error();
    return nullptr;
  }
  return p;
}

int32_t ChatDecoder::loginResult(ByteArray body) {
  body.setEndian(ByteArray::Endian::Little);
  body.setPosition(0);
  const int32_t r = body.readInt();
  // The bytes 1, 0, 0, 0 give 1; a body of two bytes gives -1.
  return body.ok() ? r : -1;
}

}  // namespace card::chat
