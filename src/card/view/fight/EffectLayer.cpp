/*
 * Plays skill, buff and rune effects above the battle cards. Skill and buff players are made on
 * first request, kept in a map and reused, with one clip per target. A skill replaces its targets
 * and runs to its end, while a buff gathers targets and loops until they are stopped.
 * updateHandler is the clock: a call steps the players and watches the rune clip, so nothing here
 * advances without it except the rune strip, which reports its own end through a callback.
 * Finished skills and rune effects raise the same event, so a listener can wait without knowing
 * which kind ran.
 */
#include "card/view/fight/EffectLayer.h"

#include <algorithm>

#include "card/controller/local/LocalController.h"
#include "card/factory/VoFactory.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/card/SkillVo.h"
#include "card/vo/fight/RuneData.h"
#include "platform/core/Value.h"
#include "card/res/fight/EffectClips.h"
#include "platform/app/Runtime.h"
#include "platform/assets/Assets.h"
#include "card/view/fight/FightCard.h"
#include "card/view/fight/FightEvent.h"

namespace card::fight {

using ::card::res::EffectClips;

EffectAnimation::EffectAnimation(std::string name, bool buff, int buffCode)
    : name_(std::move(name)), buff_(buff), buffCode_(buffCode) {
  setMouseEnabled(false);
  setMouseChildren(false);
}

std::unique_ptr<platform::MovieClip> EffectAnimation::make() const {
  auto clip = buff_ ? EffectClips::buff(buffCode_) : EffectClips::skill(name_);
  clip->setMouseEnabled(false);
  // An empty clip has no size to stretch from, so it keeps its own scale.
  if (buff_ && clip->width() > 0 && clip->height() > 0) {
    // Once, as it is made: a buff mark covers a field card.
    clip->setWidth(EffectClips::kBuffWidth);
    clip->setHeight(EffectClips::kBuffHeight);
  }
  return clip;
}

// Grows the pool and never shrinks it, so a player reuses its clips from one play to the next. New
// clips wait hidden on frame 1 until place shows them.
void EffectAnimation::createEffect(size_t number) {
  while (clips_.size() < number) {
    auto* clip = addChild(make());
    clip->gotoAndStop(1);
    clip->setVisible(false);
    clips_.push_back(clip);
  }
}

// Positions are worked out in the layer's coordinates but set on a child of the player, so they
// hold only while the player itself stays unmoved and unscaled on the layer. A target that is
// gone, off the display list or hidden hides its clip instead.
void EffectAnimation::place(platform::MovieClip& clip, platform::DisplayObject* target) {
  auto* layer = parent();
  if (!target || !target->parent() || !target->visible() || !layer) {
    clip.setVisible(false);
    return;
  }
  const platform::Rectangle b = target->getBounds(target->parent());
  if (buff_) {
    // The mark's middle on the card's middle, a little above its lower
    // edge, in whole pixels.
    const int w = static_cast<int>(target->width()) >> 1;
    // The cast comes before the shift, so halves are dropped: a card 61 wide and 88 high gives 30
    // and 40.
    const int h = static_cast<int>(target->height() - 7) >> 1;
    const double sx = target->scaleX() != 0 ? target->scaleX() : 1;
    const double sy = target->scaleY() != 0 ? target->scaleY() : 1;
    // width and height include the card's scale, but localToGlobal applies that scale again, so it
    // is divided out first. At scale 0.5 a half-width of 30 becomes 60 in the card's own units. A
    // zero scale was replaced by 1 above to keep the division defined.
    const platform::Point o = layer->globalToLocal(target->localToGlobal({w / sx, h / sy}));
    clip.setPosition(o.x, o.y);
  } else {
    platform::Point c = layer->globalToLocal(
        target->parent()->localToGlobal({b.x + b.width / 2, b.y + b.height / 2}));
    auto* fc = dynamic_cast<FightCard*>(target);
    // A posed card carries its attack frame, which FightCard::attack sets off by the same 15 and
    // 22.5.
    if (fc && fc->isPosed()) c = {c.x - 15, c.y - 22.5};
    clip.setPosition(c.x, c.y);
  }
  clip.setVisible(true);
}

void EffectAnimation::play(const std::vector<platform::DisplayObject*>& targets, platform::DisplayObject& layer) {
  (void)layer;
  if (buff_) {
    for (auto* t : targets) {
      // The list is searched again for each target, so a card named twice in one call also gets a
      // single buff clip. A skill keeps duplicates and plays one clip for each.
      const bool known = std::any_of(onTargets_.begin(), onTargets_.end(), [&](auto& r) { return r.get() == t; });
      if (!known) onTargets_.push_back(t);
    }
  } else {
    onTargets_.clear();
    for (auto* t : targets) onTargets_.push_back(t);
  }
  createEffect(onTargets_.size());
  for (size_t i = 0; i < clips_.size(); ++i) {
    clips_[i]->gotoAndStop(1);
    // Clip i belongs to target i. Clips left over from a larger play get no target and are hidden:
    // with three clips and two targets the third disappears.
    place(*clips_[i], i < onTargets_.size() ? onTargets_[i].get() : nullptr);
  }
  setVisible(true);
  isPlaying = true;
  // Every clip restarts together, including those of cards that already carried the buff, because
  // one curFrame serves them all.
  curFrame = 1;
  buffTick_ = 0;
}

// The longest clip decides the length. Clips of 3 and 5 frames hide on ticks 3 and 5, and tick 6
// finds nothing left to step and returns true. With no targets the first tick already returns
// true, so a waiting listener still gets its signal.
bool EffectAnimation::update() {
  if (!isPlaying || curFrame == -1) return false;
  bool counted = false;
  for (auto* clip : clips_) {
    if (curFrame <= clip->totalFrames()) {
      clip->gotoAndStop(curFrame);
      counted = true;
      if (curFrame == clip->totalFrames()) clip->setVisible(false);
    }
  }
  if (counted) {
    ++curFrame;
    return false;
  }
  curFrame = -1;
  isPlaying = false;
  return true;
}

void EffectAnimation::updateCircle() {
  if (!isPlaying || curFrame == -1) return;
  // Placing happens on every tick, ahead of the frame divider, so a mark keeps up with a moving
  // card although its picture changes more slowly.
  for (size_t i = 0; i < clips_.size() && i < onTargets_.size(); ++i) place(*clips_[i], onTargets_[i].get());
  if (buffTick_++ % 3 != 0) return;
  bool counted = false;
  for (auto* clip : clips_)
    if (clip->totalFrames() >= curFrame) {
      clip->gotoAndStop(curFrame);
      counted = true;
    }
  // The rewind takes a step of its own, during which the last frame stays. A 4-frame clip steps on
  // ticks 0, 3, 6 and 9, rewinds on 12 and shows frame 1 again on 15.
  curFrame = counted ? curFrame + 1 : 1;
}

bool EffectAnimation::stop(const std::vector<platform::DisplayObject*>& targets) {
  for (size_t i = 0; i < onTargets_.size();) {
    platform::DisplayObject* t = onTargets_[i].get();
    // Cards that no longer exist count as hits, so their clips are cleared along with the
    // requested ones.
    const bool hit = !t || std::find(targets.begin(), targets.end(), t) != targets.end();
    if (!hit) {
      ++i;
      continue;
    }
    if (i < clips_.size()) {
      removeChild(clips_[i]);
      // Clip and target are erased at the same index to keep the two lists paired. i stays put
      // because the next entry has moved into its place.
      clips_.erase(clips_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    onTargets_.erase(onTargets_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (!onTargets_.empty()) return false;
  isPlaying = false;
  curFrame = -1;
  setVisible(false);
  return true;
}

void EffectAnimation::reset() {
  // A running effect keeps its clips; clearing them here would end it early.
  if (isPlaying) return;
  for (auto* clip : clips_) removeChild(clip);
  clips_.clear();
  onTargets_.clear();
}

EffectLayer::EffectLayer() {
  setMouseEnabled(false);
  setMouseChildren(false);
}

EffectLayer::~EffectLayer() {
  // A strip cut short frees its shared pictures with the layer.
  if (runeStrip_) runeStrip_->dispose();
}

EffectAnimation* EffectLayer::skillPlayer(const std::string& type) {
  // The reference points into the map, so the assignment below stores the new player there. The
  // layer owns it as a child and the map only borrows it.
  auto& p = skills_[type];
  if (!p) {
    p = addNew<EffectAnimation>(type, false);
    p->setVisible(false);
  }
  return p;
}

EffectAnimation* EffectLayer::buffPlayer(int code) {
  auto& p = buffs_[code];
  if (!p) {
    p = addNew<EffectAnimation>("Buff_" + std::to_string(code), true, code);
    p->setVisible(false);
  }
  return p;
}

std::vector<std::string> EffectLayer::getSkillType(const std::vector<std::shared_ptr<card::CardVo>>& cards,
                                                   const std::vector<RuneData*>& runes) {
  std::vector<std::string> types{"0_0", "0_1"};
  auto addSkills = [&types](const std::string& skills) {
    size_t from = 0;
    while (from <= skills.size()) {
      // A missing separator is clamped to the text's length, which makes the last id end there and
      // then ends the loop. "12__7" yields 12, an empty piece that is skipped, and 7.
      const size_t to = std::min(skills.find('_', from), skills.size());
      const std::string id = skills.substr(from, to - from);
      from = to + 1;
      double n = 0;
      if (id.empty() || !platform::parseNumber(id, n)) continue;
      auto skill = factory::VoFactory::getSkillVo(static_cast<int64_t>(n));
      if (!skill) continue;
      // For these types AffectValue is itself a skill id, and the type of that skill is the one
      // collected. The lookup goes one step and does not follow a further reference.
      if (skill->AffectType == 53 || skill->AffectType == 59 || skill->AffectType == 60) {
        skill = factory::VoFactory::getSkillVo(skill->AffectValue);
        if (!skill) continue;
      }
      const std::string type = std::to_string(skill->Type);
      if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
  };
  for (const RuneData* rune : runes) {
    if (!rune) continue;
    auto vo = factory::VoFactory::getRuneVo(rune->RuneId);
    if (!vo) continue;
    const std::string* byLevel[] = {&vo->LockSkill1, &vo->LockSkill2, &vo->LockSkill3, &vo->LockSkill4,
                                    &vo->LockSkill5};
    // Level 0 picks LockSkill1 and level 4 picks LockSkill5; a level outside that range adds
    // nothing.
    if (rune->Level >= 0 && rune->Level <= 4) addSkills(*byLevel[rune->Level]);
  }
  for (const auto& c : cards) {
    if (!c) continue;
    // Each skill opens at its level.
    const std::pair<const std::string*, int> skills[] = {
        {&c->Skill, 0}, {&c->LockSkill1, 5}, {&c->LockSkill2, 10}, {&c->SkillNew, 15}};
    // Thresholds are inclusive: a level 10 card contributes Skill, LockSkill1 and LockSkill2, but
    // not SkillNew.
    for (const auto& [text, level] : skills)
      if (!text->empty() && c->Level >= level) addSkills(*text);
  }
  return types;
}

void EffectLayer::initAllFightSkill(const std::vector<std::string>& types) {
  for (const auto& t : types) skillPlayer(t);
}

void EffectLayer::showSkillEffect(const std::string& type, const std::vector<platform::DisplayObject*>& targets) {
  if (type.find("Rune") != std::string::npos) {
    // A second activation replaces the first, which then ends unsignalled.
    if (runeClip_) removeChild(runeClip_);
    const size_t cut = type.find('_');
    // The number after the first underscore is the property, so "Rune_3" gives 3; without an
    // underscore it is 0.
    const int property = cut == std::string::npos ? 0 : std::atoi(type.c_str() + cut + 1);
    auto clip = EffectClips::rune(property);
    clip->setPosition(0, static_cast<int>(640 - 190) >> 1);
    // updateHandler takes an invisible rune clip as finished, so it has to start visible.
    clip->setVisible(true);
    runeClip_ = addChild(std::move(clip));
    runeClip_->gotoAndPlay(1);
    return;
  }
  // With effects off, all other skills share the one "Empty" player, which still runs and signals,
  // so the battle's waiting works unchanged.
  const std::string shown = showAllEffects || type == "0_0" || type == "0_1" ? type : "Empty";
  EffectAnimation* player = skillPlayer(shown);
  // Asked again while it plays: the running one ends and signals once.
  if (player->isPlaying) return;
  player->play(targets, *this);
}

void EffectLayer::showBuffEffect(int code, const std::vector<platform::DisplayObject*>& targets) {
  buffPlayer(code)->play(targets, *this);
}

void EffectLayer::stopBuffEffect(int code, const std::vector<platform::DisplayObject*>& targets) {
  // Looks the code up directly, since buffPlayer would create a player just to stop it.
  auto it = buffs_.find(code);
  if (it != buffs_.end()) it->second->stop(targets);
}

void EffectLayer::stopAllBuffEffect(const std::vector<platform::DisplayObject*>& targets) {
  for (auto& [code, player] : buffs_)
    if (player->isPlaying) player->stop(targets);
}

void EffectLayer::signalEnd() {
  FightEvent e(FightEvent::FIGHT_FINISH_ALL_SKILL_EFFECT);
  dispatchEvent(e);
}

void EffectLayer::updateHandler() {
  for (auto& [type, player] : skills_) {
    if (!player->update()) continue;
    // Raised by the player while still on the layer, so it bubbles up.
    FightEvent e(FightEvent::FIGHT_FINISH_ALL_SKILL_EFFECT);
    player->dispatchEvent(e);
    player->setVisible(false);
  }
  for (auto& [code, player] : buffs_) player->updateCircle();
  if (runeClip_ && !runeClip_->visible()) {
    runeClip_->stop();
    removeChild(runeClip_);
    // Cleared before the signal, so a listener that starts another rune effect at once does not
    // have its new clip forgotten here.
    runeClip_ = nullptr;
    signalEnd();
  }
}

void EffectLayer::showRuneSkillEffect(int property) {
  static constexpr const char* kStrips[] = {"di", "di", "bing", "feng", "huo"};
  // Properties 1 to 4 pick their own entry and anything else falls back to entry 0: 3 gives
  // "feng", 7 gives "di".
  const char* name = kStrips[property >= 1 && property <= 4 ? property : 0];
  platform::Assets* library = ::card::local::LocalController::effectDomain;
  if (!library) library = &platform::Assets::instance();
  EffectClips::ensureStrips(*library);
  auto strip = std::make_unique<::card::util::RuneEffectMovieClip>(
      name,
      [this](::card::util::RuneEffectMovieClip& player) {
        player.dispose();
        player.destruct();
        // A newer strip may have taken the pointer meanwhile; then it must stay as it is.
        if (runeStrip_ == &player) runeStrip_ = nullptr;
        // Off the layer at the end of the frame: the player is still
        // stepping.
        if (auto* rt = platform::Runtime::currentOrNull()) {
          if (auto held = removeChild(&player)) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(held)));
        } else {
          removeChild(&player);
        }
        signalEnd();
      },
      library);
  strip->setPosition(0, static_cast<int>(640 - EffectClips::kStripHeight) >> 1);
  runeStrip_ = addChild(std::move(strip));
  runeStrip_->start();
}

void EffectLayer::clearCache() {
  // Only skill players are emptied, and reset passes over those still playing. Buff clips go
  // through stop instead.
  for (auto& [type, player] : skills_) player->reset();
}

}  // namespace card::fight
