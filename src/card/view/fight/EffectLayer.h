#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card/util/RuneEffectMovieClip.h"
#include "card/view/fight/FightTarget.h"
#include "platform/core/Trackable.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::card {
class CardVo;
}

namespace card::fight {

class RuneData;

// One skill type's or one buff's effect: one clip per target. A skill plays
// once, one clip frame per tick; a buff loops, one frame every third tick,
// until it is stopped on all its cards.
class EffectAnimation : public platform::Sprite {
 public:
  EffectAnimation(std::string name, bool buff, int buffCode = 0);
  int curFrame = -1;
  bool isPlaying = false;
  const std::string& effectName() const { return name_; }
  size_t clipCount() const { return clips_.size(); }

  void createEffect(size_t number);
  void play(const std::vector<platform::DisplayObject*>& targets, platform::DisplayObject& layer);
  // Skill effects: one frame per tick; true on the tick the effect ends.
  bool update();
  void updateCircle();
  // Stops the clips that lie on these targets; true when none is left.
  bool stop(const std::vector<platform::DisplayObject*>& targets);
  void reset();

 private:
  std::unique_ptr<platform::MovieClip> make() const;
  void place(platform::MovieClip& clip, platform::DisplayObject* target);
  std::string name_;
  bool buff_;
  int buffCode_;
  int buffTick_ = 0;
  // The clips are the player's children; a buff clip follows its card.
  std::vector<platform::MovieClip*> clips_;
  std::vector<platform::WeakRef<platform::DisplayObject>> onTargets_;
};

// The layer above both regions on which skill, buff and rune effects play;
// it raises FIGHT_FINISH_ALL_SKILL_EFFECT when an awaited effect has run out.
class EffectLayer : public platform::Sprite {
 public:
  EffectLayer();
  ~EffectLayer() override;

  void initAllFightSkill(const std::vector<std::string>& types);
  // The effect types of a battle: the two normal attacks, then the skill
  // types of the runes' skills at their levels and of the cards' skills
  // open at their levels, each once, in that order. A skill that stands for
  // another counts as that one; ids the static data lacks are skipped.
  static std::vector<std::string> getSkillType(const std::vector<std::shared_ptr<card::CardVo>>& cards,
                                               const std::vector<RuneData*>& runes);
  void showSkillEffect(const std::string& type, const std::vector<platform::DisplayObject*>& targets);
  void showBuffEffect(int code, const std::vector<platform::DisplayObject*>& targets);
  void stopBuffEffect(int code, const std::vector<platform::DisplayObject*>& targets);
  void stopAllBuffEffect(const std::vector<platform::DisplayObject*>& targets);
  void updateHandler();
  void clearCache();
  // The strip effect of a rune property across the board; it raises
  // FIGHT_FINISH_ALL_SKILL_EFFECT when it has played once.
  void showRuneSkillEffect(int property);
  ::card::util::RuneEffectMovieClip* runeStrip() const { return runeStrip_; }
  // Effects off: every skill but the normal attacks plays as "Empty".
  bool showAllEffects = true;

  EffectAnimation* skillPlayer(const std::string& type);
  EffectAnimation* buffPlayer(int code);
  platform::MovieClip* runeClip() const { return runeClip_; }

 private:
  void signalEnd();
  // The players are the layer's children; one off the layer is hidden.
  std::map<std::string, EffectAnimation*> skills_;
  std::map<int, EffectAnimation*> buffs_;
  platform::MovieClip* runeClip_ = nullptr;
  ::card::util::RuneEffectMovieClip* runeStrip_ = nullptr;
};

}  // namespace card::fight
