#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "card/vo/cardGroup/CardGroupVo.h"
#include "ria/controller/Controller.h"

namespace card::cardGroup {

// The deck editor. The deck model hands it the deck lists; it opens on the
// profile's default deck. Its screen is not drawn yet.
class EditMainController : public ria::Controller<EditMainController> {
 public:
  // Opening: the deck list is requested; its answer shows the deck.
  void callMainViewAction();
  // The deck list answer: keeps the decks and shows the default one (the
  // deck whose groupId is the profile's DefaultGroupId), and closes
  // deployment.
  void getUserCardGroupRes(const std::map<int32_t, std::shared_ptr<CardGroupVo>>& decks);
  void setGroupNames(const std::vector<std::shared_ptr<CardGroupVo>>& /*decks*/) {}
  void getUserCardRes() {}
  void getUserRuneRes() {}
  void changeGroupNameRes() {}
  // The deck shown: the default deck of the last deck list, or none.
  std::shared_ptr<CardGroupVo> shownGroup() const { return shown_; }
  void update() {}

 private:
  std::shared_ptr<CardGroupVo> shown_;
};

}  // namespace card::cardGroup
