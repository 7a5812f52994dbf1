#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace card::user {
class UserInfoVo;
}

namespace card::guide {

class GuideSprite;

// What the new-player lessons share: their start test on the lesson marks,
// the texts of their dialogue lines, and the controls of other screens they
// point at.
namespace lesson {

user::UserInfoVo& profile();
// The localised text of a key.
std::string text(const std::string& key);
// Lesson k is due: mark 0 present and mark k missing.
bool due(int k);
// The campaign map has been made.
bool mapExists();
// A new campaign map and its stage list; the stage-list answer tests the
// lessons again.
void openMap();
// The lesson's start test of the chain. Due: active, the profile's reload
// stopped and, with the map made, start() runs and the activities panel
// closes; without the map, the map is asked for. Not due: inactive.
bool test(int k, bool& active, const std::function<void()>& start);
// A funnel point.
void monitor(int point);
// A bubbling click on the control, at its centre.
void click(platform::DisplayObject* target);

// "1$0_0$player_name$<text>": the player on the left.
std::string playerLine(const std::string& textKey);
// "<side>$<icon>$<speaker>$<text>": a guide character.
std::string characterLine(const std::string& side, const std::string& icon, const std::string& speakerKey,
                          const std::string& textKey);
// A new overlay with one dialogue step per line, each but the last
// continuing, at step 0.
GuideSprite* dialogue(const std::vector<std::string>& lines);

// The controls the lessons point at; null while not made.
platform::DisplayObject* stagePoint(const std::string& stageId);
platform::DisplayObject* fightButton();
platform::DisplayObject* bottomBarButton(const std::string& name);
// The bottom bar's highlight "cardGroup" on the deck button (at 725, 70
// when the bar has no deck button).
void highlightDeckButton();

}  // namespace lesson
}  // namespace card::guide
