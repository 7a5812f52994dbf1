#pragma once
#include <string>

#include "platform/events/Event.h"

namespace card::cardFight {

// What a tournament row tells its list: an application, a replay, a card
// group, a race's detail or rules, or a player's cards.
class CardFightEvent : public platform::Event {
 public:
  static constexpr const char* APPLY_CARDFIGHT = "apply_cardFight";
  static constexpr const char* PLAY_RECORD = "play_record";
  static constexpr const char* CALL_CARD_DEPLOY = "call_card_deploy";
  static constexpr const char* CALL_RACE_DETAILVIEW = "call_race_detailView";
  static constexpr const char* CALL_RACE_DESCVIEW = "callRace_descView";
  static constexpr const char* SHOW_PLAYER_CARD = "show_player_card";

  explicit CardFightEvent(std::string type) : platform::Event(std::move(type)) {}

  int fight_type = 0;
  std::string fight_rule;
  int fight_price = 0;
  std::string uid;
  std::string nickName;
  std::string url;
};

}  // namespace card::cardFight
