#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::pvp {

// The war-zone season's clips, drawn in code with the child names the
// season's screens look up. Buttons are two-frame clips (frame 2 while
// pressed) with their label in txt_label; zone icons are six-frame clips,
// frame n the emblem of zone n.
class PvpClips {
 public:
  // The class names of the effect clips the screens look up by name.
  static constexpr const char* NEXT_EFFECT = "com.velmora.card.res.pvp.pvp_nextEffect";
  static constexpr const char* FIRE_EFFECT = "pvp_mc_cardFireEffect";
  static constexpr const char* SKILL_EFFECT = "pvp_setSkillEffect";

  static std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double width,
                                                   double height, double size, uint32_t color = 0xFFFFFF,
                                                   bool centred = false);
  static std::unique_ptr<platform::TextField> multilineText(const std::string& name, double x, double y, double width,
                                                            double height, double size, uint32_t color = 0xFFFFFF);
  static std::unique_ptr<platform::MovieClip> button(const std::string& name, const std::string& label,
                                                     double width = 150, double height = 50);
  static std::unique_ptr<platform::Sprite> plate(const std::string& name, double width, double height,
                                                 uint32_t color = 0x22303F);
  // The common screen background and return button.
  static std::unique_ptr<platform::Sprite> background();
  static std::unique_ptr<platform::MovieClip> returnButton();
  // A zone emblem (one frame per zone, 1 to 6), scale 1 is 64 by 64.
  static std::unique_ptr<platform::MovieClip> zoneIcon(const std::string& name = "mc_fieldIcon", double scale = 1);
  // An up or down arrow: frame 1 points down, frame 2 up.
  static std::unique_ptr<platform::MovieClip> arrow(const std::string& name);
  // A win or loss mark, a rosette with a check or a cross.
  static std::unique_ptr<platform::Sprite> resultMark(const std::string& name, bool win);
  // A padlock.
  static std::unique_ptr<platform::Sprite> padlock(const std::string& name);
  // The skill-kind icon: a framed gem, one frame (colour and shape) per
  // skill category 1 to kSkillKinds.
  static constexpr int kSkillKinds = 10;
  static std::unique_ptr<platform::MovieClip> skillIcon();

  // An effect clip by class name from the season's fixed table; a name the
  // table lacks gets a plain pulsing glow, so that nothing outside the
  // client's own clips is ever looked up.
  static std::unique_ptr<platform::MovieClip> effect(const std::string& className);

  // The editor clips of the screens, named as the screens expect.
  static std::unique_ptr<platform::Sprite> mainUI();
  static std::unique_ptr<platform::Sprite> battleFieldUI();
  static std::unique_ptr<platform::Sprite> battleFieldBigIcon();
  static std::unique_ptr<platform::Sprite> deploySkillUI();
  static std::unique_ptr<platform::Sprite> deploySkillItem(int slot);
  static std::unique_ptr<platform::Sprite> createCardView();
  static std::unique_ptr<platform::Sprite> deployView();
  static std::unique_ptr<platform::Sprite> runeViewer();
  static std::unique_ptr<platform::Sprite> hallUI();
  static std::unique_ptr<platform::Sprite> raceView();
  static std::unique_ptr<platform::Sprite> raceViewItem();
  static std::unique_ptr<platform::Sprite> rankView();
  static std::unique_ptr<platform::Sprite> rankItem();
  static std::unique_ptr<platform::Sprite> rankRewardItem();
  static std::unique_ptr<platform::Sprite> battleReportUI();
  static std::unique_ptr<platform::Sprite> battleReportItem();
  static std::unique_ptr<platform::Sprite> gameRule();
  // A card slot of the deck areas.
  static std::unique_ptr<platform::Sprite> slot(const std::string& name, double width, double height);
};

}  // namespace card::pvp
