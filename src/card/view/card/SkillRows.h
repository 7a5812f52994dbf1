#pragma once
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace card::card {

class SkillVo;

// Adds a skill row clip (with its txt_skillName) at (x, y) holding the
// skill's fitted name, with the skill's category icon just left of it,
// centred on the row.
void addSkillRow(platform::Sprite& rows, std::unique_ptr<platform::Sprite> clip, const SkillVo& skill, double x,
                 double y);
// The row clips from the top down.
std::vector<platform::Sprite*> skillRowsTopDown(const platform::Sprite& rows);

}  // namespace card::card
