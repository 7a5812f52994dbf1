#pragma once
#include <cstdint>
#include <string>

#include "card/model/cardGroup/UserCardInfo.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::cardGroup {

// The deck editor's requests, and the player's cards, runes and decks as
// they last came. Every request shows the busy overlay; an error answer
// ends in the answer filter, so the handlers below see successes only and
// the lists keep their contents on a failure. Answers go straight to the
// editor and deploy controllers.
class CardEditModel : public ria::Model<CardEditModel> {
 public:
  UserCardInfo userCardInfo;

  // The deck list: decks by id to the editor, then their names.
  void getUserCardGroup();
  // The player's cards, then the player's runes, for deployment.
  void getUserCard();
  void getUserRunes();
  // Saves a deck. cards and runes are ids joined by "_". A new deck
  // (groupId 0) sends no GroupId, an empty name no Name.
  void installCardReq(int32_t groupId, const std::string& cards, const std::string& runes, int32_t type,
                      const std::string& name = "");
  // Makes the deck the default; the answer stores it in the profile and
  // fetches the deck list again.
  void setDefaultGroup(int32_t groupId);
  // Locks (1) or unlocks (0) the player's card. The answer's content is not
  // read: a success tells the detail popup (setLockRes).
  void setLock(int32_t lock, int32_t userCardId);
  // Renames a deck: like a save, but Name is always sent.
  void changeNameReq(int32_t groupId, const std::string& cards, const std::string& runes, int32_t type,
                     const std::string& name);

  // The answer handlers, open to the tests.
  void getUserCardGroupRes(const platform::Json& answer);
  void getUserCardRes(const platform::Json& answer);
  void getUserRunesRes(const platform::Json& answer);
  void installCardRes(const platform::Json& answer);
  void setDefaultGroupRes(const platform::Json& answer, int32_t groupId);
  void setLockRes(const platform::Json& answer);
  void changeNameRes(const platform::Json& answer);

  // The deck of the last set-default request while its answer is awaited;
  // 0 when none.
  int32_t pendingDefaultGroup() const { return pendingDefault_; }

 private:
  void firstGenerationLessonCards(std::vector<std::shared_ptr<card::CardVo>>& list);
  int32_t pendingDefault_ = 0;
};

}  // namespace card::cardGroup
