/*
 * Places skill rows and their icons side by side in one container, and reads the rows back in
 * visual order.
 */
#include "card/view/card/SkillRows.h"

#include <algorithm>

#include "card/resource/BitmapResource.h"
#include "card/view/card/WidgetParts.h"
#include "card/vo/card/SkillVo.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::card {

void addSkillRow(platform::Sprite& rows, std::unique_ptr<platform::Sprite> clip, const SkillVo& skill, double x,
                 double y) {
  platform::Sprite* row = rows.addChild(std::move(clip));
  row->setPosition(x, y);
  parts::setFitted(row->child<platform::TextField>("txt_skillName"), skill.Name);
  auto icon = resource::BitmapResource::getRuneSkillIcon(skill.SkillCategory);
  // Without an icon the row stays, showing its name alone.
  if (!icon) return;
  platform::Bitmap* b = parts::addBitmap(rows, "img_skillIcon");
  b->setBitmapData(icon);
  // A 30 high icon beside a 40 high row starts 5 below the row's top.
  b->setPosition(x - icon->width() - 2, y + (row->height() - icon->height()) / 2);
}

std::vector<platform::Sprite*> skillRowsTopDown(const platform::Sprite& rows) {
  std::vector<platform::Sprite*> out;
  // Icons are bitmaps, so the cast leaves them out.
  for (const auto& c : rows.children())
    if (auto* s = dynamic_cast<platform::Sprite*>(c.get())) out.push_back(s);
  // Rows may have been added bottom first, as RuneMax does, so child order is not visual order.
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
  return out;
}

}  // namespace card::card
