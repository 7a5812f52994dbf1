#pragma once
#include <cstdint>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::cardGroup {

// The deck editor's model. So far it offers the card lock that the detail
// popup sends; the deck requests come with the deck feature.
class CardEditModel : public ria::Model<CardEditModel> {
 public:
  // Locks (1) or unlocks (0) the player's card under the busy overlay. The
  // answer's content is not read: a success tells the popup (setLockRes);
  // an error answer ends in the answer filter, and the popup is not told.
  void setLock(int32_t lock, int32_t userCardId);
  void setLockRes(const platform::Json& answer);
};

}  // namespace card::cardGroup
