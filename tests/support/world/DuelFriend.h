#pragma once
#include <string>

namespace worldtest {

// The local world's scripted duel friend: every duel packet the client sends
// on the chat connection gets the answer a relay and a friend who accepts at
// once would give. The invitation is delivered and accepted by the scripted
// friend (500201, whoever was asked) and its battle starts (1002, 1005,
// 1007); each playback confirmation (1008) is answered
// for both sides (1009); an auto-play or surrender state comes back as the
// relay reports it (1013); a chat line comes back with the friend's answer
// (1016). The battle itself is the game server's (fight.php answers).
class DuelFriend {
 public:
  // The reply frames to one duel packet (id, body) from the player ownUid;
  // empty for packets that need none. handled is false for other ids.
  static std::string reply(int id, const std::string& body, const std::string& ownUid, bool& handled);
  // The battle an invitation (1001's body) starts, the scripted friend's;
  // empty for a body that holds no invitation.
  static std::string battleIdOf(const std::string& inviteBody);
  // The turn a playback confirmation (1008's body) names; -1 when unreadable.
  static int turnOf(const std::string& confirmationBody);
  // The relay's battle state frame (1007).
  static std::string battleState(const std::string& battleId, int status);
};

}  // namespace worldtest
