#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::settings {

// The device settings of the client, the one holder for the whole program:
// the sounds read the music and effect switches, battle starts read the
// automatic-fight switch. The record is kept whole in the local store and
// belongs to the device, not to the account.
class SettingsInfo : public ria::Model<SettingsInfo> {
 public:
  int headIconIdx = 0;
  bool isMusicOpen = true;
  bool isAudioOpen = true;
  bool isAutoFightOpen = false;
  bool isOpenFightEffect = true;
  // Ids of the cards that may serve as avatar, as decimal texts.
  std::vector<std::string> headIconList;

  // Copies the fields of a stored record; a field that is missing or of
  // another kind keeps its value.
  void load(const platform::Json& stored);
  // The stored form: the six fields under their own names.
  platform::Json toJson() const;

  // Asks for the unlocked avatars under the busy overlay; an answer that
  // reaches here replaces headIconList (status 1) and then runs opened.
  void getUserCard(std::function<void()> opened);
  // headIconList from an avatar-list answer: its CardIds as decimal texts,
  // in order, each once; a missing list leaves it empty.
  void setHeadIconList(const platform::Json& answer);
};

}  // namespace card::settings
