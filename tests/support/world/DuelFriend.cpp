#include "support/world/DuelFriend.h"

#include <cstdint>

namespace worldtest {

namespace {
// The chat's framing: a 32-bit little-endian length (id and body), the
// 16-bit id, the body; strings as a 16-bit length and the bytes.
struct F {
  static std::string frame(int id, const std::string& body) {
    std::string out;
    const uint32_t length = static_cast<uint32_t>(body.size() + 2);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
    out.push_back(static_cast<char>(id & 0xff));
    out.push_back(static_cast<char>((id >> 8) & 0xff));
    return out + body;
  }
  static std::string i16(int16_t v) {
    return {static_cast<char>(v & 0xff), static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xff)};
  }
  static std::string str(const std::string& s) {
    const size_t n = s.size() > 65535 ? 65535 : s.size();
    return i16(static_cast<int16_t>(n)) + s.substr(0, n);
  }
};

bool readString(const std::string& body, size_t& pos, std::string& out) {
  if (pos + 2 > body.size()) return false;
  const size_t n = static_cast<uint8_t>(body[pos]) | static_cast<uint8_t>(body[pos + 1]) << 8;
  if (pos + 2 + n > body.size()) return false;
  out = body.substr(pos + 2, n);
  pos += 2 + n;
  return true;
}

// The world's scripted friend, the other side of the duel battles the game
// server's answers hold.
const char* const kFriend = "500201";

int16_t readI16(const std::string& body, size_t pos) {
  if (pos + 2 > body.size()) return 0;
  return static_cast<int16_t>(static_cast<uint8_t>(body[pos]) | static_cast<uint8_t>(body[pos + 1]) << 8);
}
}  // namespace

std::string DuelFriend::battleIdOf(const std::string& body) {
  size_t pos = 0;
  std::string uid, nick, friendUid;
  if (!readString(body, pos, uid) || !readString(body, pos, nick)) return {};
  pos += 6;
  if (!readString(body, pos, friendUid)) return {};
  return std::string("duel-") + kFriend;
}

int DuelFriend::turnOf(const std::string& body) {
  size_t pos = 0;
  std::string uid;
  if (!readString(body, pos, uid) || pos + 4 > body.size()) return -1;
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(body[pos + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

std::string DuelFriend::battleState(const std::string& battleId, int status) {
  return F::frame(1007, F::str(battleId) + F::i16(static_cast<int16_t>(status)));
}

std::string DuelFriend::reply(int id, const std::string& body, const std::string& ownUid, bool& handled) {
  handled = true;
  size_t pos = 0;
  std::string a, b;
  switch (id) {
    case 1001: {
      // own Uid, nick, sex (i16), avatar (i32), the friend's Uid and nick.
      // Whichever friend was asked, the scripted friend takes the duel: the
      // outcome and the battle are the scripted friend's, as the game
      // server's battle answers are.
      std::string nick, friendUid;
      if (!readString(body, pos, a) || !readString(body, pos, nick)) return {};
      pos += 6;
      if (!readString(body, pos, friendUid)) return {};
      const std::string battle = battleIdOf(body);
      return F::frame(1002, F::i16(30) + F::i16(1)) + F::frame(1005, F::str(a) + F::str(kFriend) + F::i16(1)) +
             F::frame(1007, F::str(battle) + F::i16(0));
    }
    case 1008: {
      if (!readString(body, pos, a)) return {};
      // The friend has played the same rounds: both confirmed.
      return F::frame(1009, F::str(a) + F::i16(0)) + F::frame(1009, F::str(kFriend) + F::i16(0));
    }
    case 1014: {
      if (!readString(body, pos, a)) return {};
      return F::frame(1013, F::str(a) + F::i16(readI16(body, pos)));
    }
    case 1015: {
      if (!readString(body, pos, a) || !readString(body, pos, b)) return {};
      return F::frame(1016, F::str(a) + F::str(b)) + F::frame(1016, F::str(kFriend) + F::str("Good luck!"));
    }
    case 1004:
    case 1006:
    case 1010:
    case 1012:
      return {};
    default:
      handled = false;
      (void)ownUid;
      return {};
  }
}

}  // namespace worldtest
