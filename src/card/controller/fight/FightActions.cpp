// The action-code interpreter of FightController: each coded action of a
// round becomes a card move, a number change or an effect on the battle
// screen, and sets the next action state. An action that can start nothing
// that would end it (a missing card or rune, a full hand, an unknown code)
// closes at once, so a malformed record never stalls the playback.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/controller/fight/FightController.h"
#include "card/controller/fight/FightSoundConfig.h"
#include "card/factory/VoFactory.h"
#include "card/resource/Sounds.h"
#include "platform/core/Value.h"

namespace card::fight {

using platform::Json;

namespace {
// The side is read from the id alone: "atk" anywhere in it means attacker, and an id without it,
// even an empty one, counts as the defender's.
bool isAttacker(const std::string& uuid) { return uuid.find("atk") != std::string::npos; }
bool isRune(const std::string& uuid) { return uuid.find("rune") != std::string::npos; }
// Skill codes (1 to 1000) and buff codes (above 1100) leave 1001 to 1100 for the switch in
// interpret, so the three ranges cannot overlap.
bool isSkill(int32_t code) { return code >= 1 && code <= 1000; }
bool isBuff(int32_t code) { return code > 1100; }
}  // namespace

// Maps the attacking side to a half of the screen: the player's half when isAttack is 1, the
// opponent's for any other value. getDefenderRegion is its exact mirror, so the two never name the
// same region. Null only without a screen.
FightScreenRegion* FightController::getAttackRegion() const {
  FightScreen* screen = fightView.get();
  if (!screen) return nullptr;
  return isAttack == 1 ? &screen->playerCardRegion() : &screen->opponentCardRegion();
}

FightScreenRegion* FightController::getDefenderRegion() const {
  FightScreen* screen = fightView.get();
  if (!screen) return nullptr;
  return isAttack == 1 ? &screen->opponentCardRegion() : &screen->playerCardRegion();
}

FightScreenRegion* FightController::getRegionByType(bool attacker) const {
  return attacker ? getAttackRegion() : getDefenderRegion();
}

// Null for an empty or unknown id. targetsOf relies on this to tell a card from a hero target. The
// pointer is borrowed from allFightCards.
FightScreenCard* FightController::cardOf(const std::string& uuid) const {
  if (uuid.empty()) return nullptr;
  auto it = allFightCards.find(uuid);
  return it == allFightCards.end() ? nullptr : it->second.get();
}

// Flattens a target list and its nested groups into one vector in record order. An id with no card
// stands for a side and yields that side's region instead. Empty ids are dropped, and a target
// that is plain text gives an empty vector, so code 1022 reads the text itself.
std::vector<FightTarget> FightController::targetsOf(const ActionTarget& target) const {
  std::vector<FightTarget> out;
  if (!target.isList()) return out;
  for (size_t i = 0; i < target.size(); ++i) {
    if (!target.isGroup(i)) {
      const std::string& id = target.id(i);
      if (id.empty()) continue;
      if (FightScreenCard* card = cardOf(id))
        out.push_back({card, nullptr});
      else
        out.push_back({{}, getRegionByType(isAttacker(id))});
      continue;
    }
    // Within a group the side is settled once for all: a single attacker id sends the group's
    // cardless ids to the attacker's region, even those without "atk" in them. Outside a group
    // each id decides for itself.
    bool attackerList = false;
    for (const std::string& id : target.group(i))
      if (isAttacker(id)) attackerList = true;
    for (const std::string& id : target.group(i)) {
      if (id.empty()) continue;
      if (FightScreenCard* card = cardOf(id))
        out.push_back({card, nullptr});
      else
        out.push_back({{}, getRegionByType(attackerList)});
    }
  }
  return out;
}

void FightController::actionParser(const ActionItem& action) { interpret(action); }

// May run more than once for the same action: paging and code 1060 both return before the action
// is carried out. Whatever is added ahead of those returns must therefore bear repeating.
void FightController::interpret(const ActionItem& action) {
  FightScreen* screen = fightView.get();
  if (!screen) return;
  const int32_t code = action.Opp;
  FightScreenCard* card = cardOf(action.UUID);
  std::vector<FightTarget> targets = targetsOf(action.Target);
  // Both regions follow the side named in the action's id, not where the card lies now; the step
  // below corrects region for a card that changed sides.
  FightScreenRegion* region = getRegionByType(isAttacker(action.UUID));
  FightScreenRegion* other = getRegionByType(!isAttacker(action.UUID));
  FightScreenRegion* player = &screen->playerCardRegion();
  FightScreenRegion* opponent = &screen->opponentCardRegion();

  // A card taken over by the other side (1012).
  auto* sits = card ? dynamic_cast<FightScreenRegion*>(card->parent()) : nullptr;
  if (sits && (sits == player || sits == opponent) && sits != region) {
    // For these codes the card first goes back to the side its id names, so that it ends in that
    // side's tomb, stack or hand. With other codes the action is played on the side where the card
    // sits.
    if (code == 1003 || code == 1007 || code == 1008 || code == 1011) {
      sits->removeCard(*card);
      region->addCard(*card);
    } else {
      region = sits;
    }
  }

  // Paging the battlefield to bring the slot the action concerns into view.
  if (actionStatus == STATE_ACTION_INIT && moveFightAreaPage) {
    // -1 means that no slot has to be in view, so no paging happens. Codes that bring a card onto
    // the field ask for the slot it will take, the others for the slot it already holds.
    int32_t slot = -1;
    if (code == 1002 || code == 1009) {
      if (card && region->fieldIndexOf(card) < 0) slot = region->getLastEmptyIdxOfFightArea();
    } else if (code == 1006) {
      slot = region->getLastEmptyIdxOfFightArea();
    } else if (code == 1012) {
      slot = other->getLastEmptyIdxOfFightArea();
    } else if (code == 1003 || code == 1007 || code == 1008 || code == 1010 || code == 1011 || code == 1030 ||
               isSkill(code)) {
      slot = card ? region->fieldIndexOf(card) : -1;
    } else if (code == 1020 || code == 1023 || code == 1024 || code == 1040) {
      FightScreenCard* first = !targets.empty() ? targets.front().card.get() : nullptr;
      if (first) {
        // The first target may lie on either half, so both fields are searched; if neither holds
        // it, slot stays -1.
        slot = opponent->fieldIndexOf(first);
        if (slot < 0) slot = player->fieldIndexOf(first);
      }
    } else if (isBuff(code)) {
      FightScreenCard* first = !targets.empty() ? targets.front().card.get() : nullptr;
      if (first) slot = region->fieldIndexOf(first);
    }
    // Five slots are in view, curCircleIdx to curCircleIdx + 4. With 0 to 4 shown, slot 7 pages to
    // 3 to 7; with 3 to 7 shown, slot 2 pages to 0 to 4, because the start is held at 0. Both
    // halves page together and so keep showing the same slots.
    if (slot >= 0 && (slot < region->curCircleIdx || slot > region->curCircleIdx + 4)) {
      const int32_t firstSlot = std::max(0, slot - 4);
      player->setFightCardCircle(firstSlot);
      opponent->setFightCardCircle(firstSlot);
      // Cleared before the early return, otherwise a repeated call could page again instead of
      // playing the action.
      moveFightAreaPage = false;
      // With no field card on either side nothing pages and no end event
      // would come: the action then goes on at once.
      if (player->animationStatus != FightScreenRegion::ANIMATION_NONE ||
          opponent->animationStatus != FightScreenRegion::ANIMATION_NONE) {
        actionStatus = STATE_ACTION_CHANGE_FIGHT_AREA;
        return;
      }
    }
  }

  auto close = [this] { actionStatus = STATE_ACTION_CLOSE; };
  auto running = [this] { actionStatus = STATE_ACTION_RUNNING; };
  // The lean follows the half the card sits on, +10 for the player's and -10 for the other, so a
  // card taken over poses from its new side.
  auto poseOf = [&](FightScreenCard& c) {
    c.attackOffset = c.parent() == player ? 10 : -10;
    c.attack();
  };
  // Effect name and sound code are separate because code 1030 picks its effect by race but keeps
  // one sound.
  auto playSkill = [&](const std::string& name, int32_t soundCode) {
    screen->showSkillEffect(name, targets, false);
    resource::Sounds::playSound(resource::Sounds::skillSound(FightSoundConfig::getSound(soundCode)));
  };

  // Codes that move a card need the card.
  if (code >= 1001 && code <= 1012 && !card) return close();

  // The check above lets cases 1001 to 1012 use card unchecked. Cases from 1020 on may run with a
  // null card and must test it themselves.
  switch (code) {
    case 1001: {
      card->setVisible(true);
      region->createCard(*card);
      // An index of HAND_SLOTS or more means a full hand: the card has been created in the region
      // but is given no hand place.
      const int32_t idx = region->getEmptyIdxOfReadyArea();
      if (idx >= FightScreenRegion::HAND_SLOTS) return close();
      region->addCardToReadyPos(*card, idx);
      return running();
    }
    case 1002:
      // A card already on the field is left where it is, so a repeated 1002 does not give it a
      // second slot.
      if (region->fieldIndexOf(card) >= 0) return close();
      region->addCardToFightPos(*card, region->getLastEmptyIdxOfFightArea());
      return running();
    case 1003:
      // Buff effects are stopped before the card leaves the field, here and in the other cases
      // that take it away.
      screen->stopAllBuffEffect(*card);
      region->cardToTomb(*card);
      return running();
    case 1004:
      region->cardToStack(*card);
      card->resetData();
      return running();
    case 1005: {
      card->setVisible(true);
      region->callBackCard(*card);
      const int32_t idx = region->getEmptyIdxOfReadyArea();
      // Effects and data are reset ahead of the full-hand check, so the card is cleared even when
      // no place is free for it.
      screen->stopAllBuffEffect(*card);
      card->resetData();
      if (idx >= FightScreenRegion::HAND_SLOTS) return close();
      region->addCardToReadyPos(*card, idx);
      return running();
    }
    case 1006:
      card->setVisible(true);
      region->callBackCard(*card);
      region->addCardToFightPos(*card, region->getLastEmptyIdxOfFightArea());
      card->resetData();
      return running();
    case 1007:
    case 1010:
      screen->stopAllBuffEffect(*card);
      region->cardToStack(*card);
      card->resetData();
      return running();
    case 1008:
      screen->stopAllBuffEffect(*card);
      region->cardDisappear(*card);
      return running();
    case 1009:
      card->setVisible(true);
      region->createCard(*card);
      region->addCardToFightPos(*card, region->getLastEmptyIdxOfFightArea());
      return running();
    case 1011: {
      screen->stopAllBuffEffect(*card);
      const int32_t idx = region->getEmptyIdxOfReadyArea();
      card->resetData();
      if (idx >= FightScreenRegion::HAND_SLOTS) return close();
      region->addCardToReadyPos(*card, idx);
      return running();
    }
    case 1012:
      screen->stopAllBuffEffect(*card);
      // The card must leave its present region before the other one takes it in, and the free slot
      // is looked up on the receiving side.
      region->removeCard(*card);
      other->addCard(*card);
      other->addCardToFightPos(*card, other->getLastEmptyIdxOfFightArea());
      card->resetData();
      return running();
    case 1020:
    case 1040: {
      if (targets.empty()) return close();
      // A value of 0 changes no figure but still runs as an effect, then on the defender's region.
      // Targets without a card are passed over here, as only cards have these figures.
      if (action.Value != 0) {
        for (auto& t : targets) {
          FightScreenCard* c = t.card.get();
          if (!c) continue;
          if (code == 1020)
            c->atkChanged(action.Value);
          else
            c->hpChanged(action.Value);
        }
      }
      FightScreenRegion* effects = getDefenderRegion();
      if (action.Value != 0) {
        // Only one region is marked as animating, and the last target chooses it: the side in its
        // card's id, or the region itself for a target without a card.
        const FightTarget& last = targets.back();
        if (FightScreenCard* c = last.card.get())
          effects = getRegionByType(isAttacker(c->UUID));
        else if (last.hpBallOf)
          effects = last.hpBallOf;
      }
      effects->animationStatus = FightScreenRegion::ANIMATION_CARD_EFFECT;
      return running();
    }
    case 1021: {
      const RoundItem* round = fightVo->roundAt(static_cast<size_t>(roundIdx));
      // Moves on only to the directly following round: with preRound 3, round 4 is taken, while 3
      // again or 5 just closes the action.
      if (round && round->Round == preRound + 1) {
        player->updateCardData();
        opponent->updateCardData();
        preRound = round->Round;
        actionStatus = STATE_ACTION_NEXT_ROUND;
        return;
      }
      return close();
    }
    case 1022: {
      bool attackerSide = false;
      const ActionTarget& target = action.Target;
      if (target.isText()) {
        attackerSide = isAttacker(target.text());
      } else if (target.isList()) {
        // One attacker id at the top level is enough to pick the attacker's side; groups are not
        // looked into. With no such id the change goes to the defender.
        for (size_t i = 0; i < target.size(); ++i)
          if (!target.isGroup(i) && isAttacker(target.id(i))) attackerSide = true;
      }
      int32_t value = action.Value;
      if (value == 0) return close();
      FightScreenRegion* side = getRegionByType(attackerSide);
      const int32_t shown = side->curShowValue();
      // Stops the shown health at 0: with 30 shown, a value of -50 becomes -30. The sum is made in
      // 64 bits so that it cannot overflow.
      if (static_cast<int64_t>(shown) + value < 0) value = -shown;
      side->heroHpChanged(value);
      side->animationStatus = FightScreenRegion::ANIMATION_CARD_EFFECT;
      return running();
    }
    case 1023:
      for (auto& t : targets)
        if (FightScreenCard* c = t.card.get()) c->setWaitTime(action.Value);
      return close();
    case 1024:
      if (action.Value != 0)
        for (auto& t : targets)
          if (FightScreenCard* c = t.card.get())
            screen->setCardFrame(*c, action.Value, c->cardVo ? c->cardVo->Evolution : 0);
      return close();
    case 1030: {
      if (!card) return close();
      poseOf(*card);
      if (targets.empty()) return close();
      const int32_t race = card->cardVo ? card->cardVo->Race : 0;
      playSkill(race > 2 ? "0_1" : "0_0", 1030);
      return running();
    }
    case 1050: {
      auto it = allFightRunes.find(action.UUID);
      if (it == allFightRunes.end() || !it->second) return close();
      const RuneData& rune = *it->second;
      auto vo = factory::VoFactory::getRuneVo(rune.RuneId);
      // Share of uses left, for example 1 of 4 gives 0.25. The cast avoids integer division, and a
      // missing rune record or a zero SkillTimes gives 0 rather than a division by zero.
      const double power = vo && vo->SkillTimes > 0 ? static_cast<double>(rune.RemainSkillTimes) / vo->SkillTimes : 0;
      player->setRuneSkillEffect(action.UUID, power, false, true);
      opponent->setRuneSkillEffect(action.UUID, power, false, true);
      return close();
    }
    case 1060: {
      if (player->animationStatus != FightScreenRegion::ANIMATION_NONE ||
          opponent->animationStatus != FightScreenRegion::ANIMATION_NONE)
        return;  // tried again on the next tick
      // 1 resets the attacker's field, 2 the defender's, 3 both. These are battle sides, so which
      // half of the screen moves depends on isAttack.
      if (action.Value == 1) {
        getAttackRegion()->resetFightCardPos();
      } else if (action.Value == 2) {
        getDefenderRegion()->resetFightCardPos();
      } else if (action.Value == 3) {
        getAttackRegion()->resetFightCardPos();
        getDefenderRegion()->resetFightCardPos();
      } else {
        return close();
      }
      actionStatus = STATE_ACTION_RESET_POS;
      return;
    }
    default:
      break;
  }

  if (isSkill(code)) {
    // A rune's skill has charges and an activation step of its own, so it leaves here before the
    // card pose. For other ids a missing card only skips the pose; the effect still plays on the
    // targets.
    if (isRune(action.UUID)) return runeSkill(action, targets);
    if (card) poseOf(*card);
    if (targets.empty()) return close();
    playSkill(std::to_string(code), code);
    return running();
  }
  if (isBuff(code)) {
    // Switching on works on the targets, switching off on the card that the action's id names.
    // Neither waits for an animation, so the action closes straight away.
    if (action.Value == 1 && !targets.empty())
      screen->showBuffEffect(code, targets);
    else if (action.Value == 0 && card)
      screen->stopBuffEffect(code, *card);
    return close();
  }
  // A code the interpreter does not know.
  close();
}

// Works in two passes. The first activates the rune, spending a use and showing its announcement;
// a later call in which thisRoundIsActive is set skips that and plays the skill on the targets.
void FightController::runeSkill(const ActionItem& action, const std::vector<FightTarget>& targets) {
  FightScreen* screen = fightView.get();
  auto it = allFightRunes.find(action.UUID);
  if (!screen || it == allFightRunes.end() || !it->second) {
    actionStatus = STATE_ACTION_CLOSE;
    return;
  }
  RuneData& rune = *it->second;
  auto vo = factory::VoFactory::getRuneVo(rune.RuneId);
  // A use is spent only if one is left, the rune has not yet been activated this round, and the
  // action has a target or a positive value.
  const bool activates = rune.RemainSkillTimes > 0 && !rune.thisRoundIsActive && (!targets.empty() || action.Value > 0);
  // Taken off before the share is worked out, so the display already counts this use: 3 left of 4
  // becomes 2, shown as 0.5. The rune is held by reference, so the new count stays in
  // allFightRunes.
  if (activates) rune.RemainSkillTimes -= 1;
  const double power = vo && vo->SkillTimes > 0 ? static_cast<double>(rune.RemainSkillTimes) / vo->SkillTimes : 0;
  // A negative value shows the rune as switched off on the regions; zero or more shows it on.
  const bool closed = action.Value < 0;
  screen->playerCardRegion().setRuneSkillEffect(action.UUID, power, !closed, false);
  screen->opponentCardRegion().setRuneSkillEffect(action.UUID, power, !closed, false);
  if (activates) {
    screen->showSkillEffect("Rune_" + std::to_string(vo ? vo->Property : 0), {}, true);
    if (vo) screen->showRuneInfo(*vo);
    runeEffectPlaying = true;
    rune.thisRoundIsActive = true;
    actionStatus = STATE_ACTION_RUNNING;
    return;
  }
  screen->hideRuneInfo();
  // Reached when nothing was activated in this call. Without targets there is no effect to wait
  // for, so the action ends once the rune display is updated.
  if (targets.empty()) {
    actionStatus = STATE_ACTION_CLOSE;
    return;
  }
  screen->showSkillEffect(std::to_string(action.Opp), targets, false);
  resource::Sounds::playSound(resource::Sounds::skillSound(FightSoundConfig::getSound(action.Opp)));
  actionStatus = STATE_ACTION_RUNNING;
}

}  // namespace card::fight
