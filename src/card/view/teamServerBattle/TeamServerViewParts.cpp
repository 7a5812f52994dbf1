/*
 * Stateless helpers that reach display parts by name and tolerate a missing container or part, so
 * a caller need not check that a clip has every piece. Greying is stored as the object's filters,
 * which is also what the header's greyed and live tests read back.
 */
#include "card/view/teamServerBattle/TeamServerViewParts.h"

#include "card/config/LanConfig.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "platform/display/TextField.h"

namespace card::teamServerBattle {

void TeamServerViewParts::show(const platform::DisplayObjectContainer* in, const std::string& name, bool shown) {
  if (platform::DisplayObject* o = part(in, name)) o->setVisible(shown);
}

bool TeamServerViewParts::shown(const platform::DisplayObjectContainer* in, const std::string& name) {
  const platform::DisplayObject* o = part(in, name);
  // A missing part counts as not shown.
  return o && o->visible();
}

void TeamServerViewParts::text(const platform::DisplayObjectContainer* in, const std::string& name,
                               const std::string& value, bool numbers) {
  // A part that is not a text field is left alone, just like a missing one.
  auto* field = dynamic_cast<platform::TextField*>(part(in, name));
  if (!field) return;
  util::ExtraTools::setTextField(field, value, numbers ? config::LanConfig::FONT_NUM : config::LanConfig::FONT_MB);
}

std::string TeamServerViewParts::textOf(const platform::DisplayObjectContainer* in, const std::string& name) {
  auto* field = dynamic_cast<const platform::TextField*>(part(in, name));
  return field ? field->text() : std::string();
}

void TeamServerViewParts::setGrey(platform::DisplayObject* object, bool grey) {
  if (!object) return;
  // Clearing empties the whole filter list, because greyed() takes any filter at all as grey.
  if (grey) util::BitmapClip::setBlackFilters(*object);
  else object->setFilters({});
}

std::unique_ptr<platform::Bitmap> TeamServerViewParts::serverDigits(const std::string& number) {
  auto bitmap = std::make_unique<platform::Bitmap>(util::ExtraTools::getNumberBitmapData(number, "FontStyle3_"));
  bitmap->setName("bm_serverNumber");
  return bitmap;
}

platform::DisplayObject* TeamServerViewParts::buttonOf(platform::DisplayObject* target,
                                                       const platform::DisplayObject* stop) {
  // Climbs from the tapped object, so a tap on a label inside btn_bet yields btn_bet. The stop
  // object itself is not tested.
  for (platform::DisplayObject* o = target; o && o != stop; o = o->parent())
    if (o->name().rfind("btn_", 0) == 0) return o;
  return nullptr;
}

bool TeamServerViewParts::inside(const platform::DisplayObject* object, const platform::DisplayObject* ancestor) {
  // An object counts as inside itself; a null object is inside nothing.
  for (const platform::DisplayObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace card::teamServerBattle
