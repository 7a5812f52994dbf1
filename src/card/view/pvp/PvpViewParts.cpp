/*
 * Stateless helpers that tolerate missing pieces: a clip child that is not found, a null field or
 * an empty record makes the call do nothing. Taps go from one click listener on the view through
 * walk, which climbs from the tapped object towards the view and offers names to a callback.
 * Detail popups share one ItemSkillView instance, so its record is set before it is added to a
 * container. Removal from the display is immediate, while destruction is handed to the runtime.
 */
#include "card/view/pvp/PvpViewParts.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::pvp {

using config::LanConfig;

platform::TextField* PvpViewParts::textField(const platform::DisplayObjectContainer* in, const std::string& name) {
  return find<platform::TextField>(in, name);
}

void PvpViewParts::fit(platform::TextField* field, const std::string& text, bool figures) {
  if (!field) return;
  // A field that stands in no container gets the bare text, with neither font choice nor fitting.
  if (!field->parent()) {
    field->setText(text);
    return;
  }
  util::ExtraTools::setTextField(field, text, figures ? LanConfig::FONT_NUM : LanConfig::FONT_MB);
}

void PvpViewParts::fit(const platform::DisplayObjectContainer* in, const std::string& name, const std::string& text,
                       bool figures) {
  fit(textField(in, name), text, figures);
}

void PvpViewParts::showTime(platform::TextField* field, double seconds) {
  if (!field) return;
  const std::string text = arena::ArenaUI::formToTimeString(seconds);
  field->setText(text);
  util::FontUtil::setEmbeddedFons(field, text, LanConfig::FONT_NUM);
}

void PvpViewParts::show(const platform::DisplayObjectContainer* in, const std::string& name, bool visible) {
  if (auto* o = find(in, name)) o->setVisible(visible);
}

void PvpViewParts::frame(const platform::DisplayObjectContainer* in, const std::string& name, int frame) {
  if (auto* clip = find<platform::MovieClip>(in, name)) clip->gotoAndStop(frame);
}

// Avatar 57 gives card 57 whatever the sex; Avatar 0 gives 10000 for Sex 0 and 10001 for any other
// Sex.
int PvpViewParts::portraitId(const platform::Json& row) {
  const int avatar = platform::toInt32(platform::member(row, "Avatar"));
  if (avatar != 0) return avatar;
  return platform::toInt32(platform::member(row, "Sex")) == 0 ? 10000 : 10001;
}

std::unique_ptr<platform::Bitmap> PvpViewParts::portrait(const platform::Json& row) {
  auto picture = std::make_unique<platform::Bitmap>(
      resource::ImageFactory::getInstance().getCardBitmapData(portraitId(row), card::ItemManager::PHOTO));
  picture->setName("img_portrait");
  picture->setWidth(64);
  picture->setHeight(64);
  return picture;
}

bool PvpViewParts::walk(platform::DisplayObject* target, const platform::DisplayObjectContainer* view,
                        const Tapped& tapped) {
  // A tap on a label inside btn_a offers the label's name first and then "btn_a". The view itself
  // is not offered, so a tap on its bare surface answers false. The parent is read after tapped
  // has answered false, so a callback that removes or destroys the object must answer true.
  for (platform::DisplayObject* o = target; o && o != view; o = o->parent())
    if (tapped(o->name(), o)) return true;
  return false;
}

void PvpViewParts::onTap(platform::DisplayObjectContainer& view, Tapped tapped) {
  platform::DisplayObjectContainer* self = &view;
  // The view is registered as the owner of its own listener, so view.removeListenersOf(&view)
  // takes the tap handling off. The answer of walk is dropped: a handled tap does not stop the
  // event.
  view.addEventListener(
      platform::MouseEvent::CLICK,
      [self, tapped = std::move(tapped)](platform::Event& e) {
        walk(dynamic_cast<platform::DisplayObject*>(e.target()), self, tapped);
      },
      false, 0, self);
}

void PvpViewParts::showDetail(const std::any& record, platform::DisplayObjectContainer* over, bool isFragment) {
  if (!over || !record.has_value()) return;
  card::ItemSkillView::getInstance().setItemVo(record, false, isFragment);
  card::ItemSkillView::addTo(*over);
}

void PvpViewParts::showDetailPausing(util::AchSlide& list, const std::any& record,
                                     platform::DisplayObjectContainer* over, bool isFragment) {
  list.setPause(true);
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  // The popup is shared and may still carry this list's listener from an earlier opening; taking
  // it off first keeps one listener per list.
  popup.removeListenersOf(&list);
  util::AchSlide* paused = &list;
  // The listener holds a plain pointer to the list, so the list must outlive it or have its
  // listeners removed from the popup first.
  popup.addEventListener(
      util::SlideEvent::SLIDE_STOP,
      [paused](platform::Event&) {
        paused->setPause(false);
        // This removes the very listener that is running, so it comes last, after the list has
        // been set moving again.
        card::ItemSkillView::getInstance().removeListenersOf(paused);
      },
      false, 0, &list);
  showDetail(record, over, isFragment);
}

util::VerticalAchSlide* PvpViewParts::addList(platform::DisplayObjectContainer& view, const std::string& name,
                                              double width, double height, double x, double y) {
  auto list = std::make_unique<util::VerticalAchSlide>(width, height);
  list->setName(name);
  list->setPosition(x, y);
  // The view owns the list from here on; the returned pointer is borrowed.
  return view.addChild(std::move(list));
}

std::vector<std::any> PvpViewParts::rows(const platform::Json& array) {
  std::vector<std::any> out;
  // Each row is stored as a copy of its Json, so the rows outlive the answer. Anything but an
  // array gives no rows.
  if (array.is_array())
    for (const platform::Json& row : array) out.emplace_back(row);
  return out;
}

card::ItemBase* PvpViewParts::itemOf(platform::DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* item = dynamic_cast<card::ItemBase*>(o)) return item;
  return nullptr;
}

std::string PvpViewParts::textOf(const platform::Json& value) {
  return value.is_null() ? std::string() : platform::toText(value);
}

double PvpViewParts::now() {
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  return rt ? rt->now() : 0;
}

// Any button other than "OK" just ends the question, and an empty ok is accepted.
void PvpViewParts::ask(const std::string& text, std::function<void()> ok) {
  dialog::DialogController::getInstance().showInfo(text, std::vector<std::string>{"OK", "CANCEL"},
                                                   [ok = std::move(ok)](const std::string& button) {
                                                     if (button == "OK" && ok) ok();
                                                   });
}

void PvpViewParts::release(platform::DisplayObject* child) {
  if (!child || !child->parent()) return;
  // The child leaves the display at once, but the runtime keeps it alive for now, because the
  // caller may be one of the child's own methods or listeners.
  std::unique_ptr<platform::DisplayObject> owned = child->parent()->removeChild(child);
  if (auto* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
}

}  // namespace card::pvp
