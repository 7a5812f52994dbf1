#include "platform/app/DisplayDump.h"

#include <nlohmann/json.hpp>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {
// The auto-size modes by their order in TextFieldAutoSize.
constexpr const char* kAutoSizeNames[] = {"none", "left", "center", "right"};

// How a text field lays its text out in its box, in the field's own units:
// the box is drawn clipped, so glyphs whose ink ends beyond the box's width
// are cut on the right (an auto-sized box without word wrap follows its
// text and is never cut).
void textBox(const TextField& t, Json& j) {
  j["wordWrap"] = t.wordWrap();
  j["multiline"] = t.multiline();
  j["autoSize"] = kAutoSizeNames[static_cast<int>(t.autoSize())];
  j["fieldWidth"] = t.getBounds(&t).width;
  j["textWidth"] = t.textWidth();
  j["inkRight"] = t.inkRight();
  j["lines"] = t.numLines();
}

Json node(const DisplayObject& o, const DisplayObject& root) {
  Json j = Json::object();
  j["name"] = o.name();
  j["class"] = o.className();
  Rectangle b = o.getBounds(&root);
  j["bounds"] = {b.x, b.y, b.width, b.height};
  j["visible"] = o.visible();
  // Where a clipping window has been scrolled to (a list's view over its
  // rows, which keep their unscrolled bounds).
  if (const auto& r = o.scrollRect()) j["scroll"] = {r->x, r->y};
  if (const std::string* t = o.diagnosticText()) j["text"] = *t;
  if (auto* t = dynamic_cast<const TextField*>(&o)) textBox(*t, j);
  // Filters change what is seen (a grey filter marks what is not had).
  if (!o.filters().empty()) j["filters"] = o.filters().size();
  if (&o == &root && std::string(o.className()) == "Stage") {
    // Where the stage sits in its window, for tools that click on it.
    auto& s = static_cast<const Stage&>(o);
    StageFit f = s.fit();
    j["window"] = {s.windowWidth(), s.windowHeight()};
    j["fit"] = {f.scale, f.offsetX, f.offsetY};
    j["align"] = s.align();
  }
  if (o.isContainer()) {
    auto& c = static_cast<const DisplayObjectContainer&>(o);
    Json kids = Json::array();
    for (int i = 0; i < c.numChildren(); ++i) kids.push_back(node(*c.getChildAt(i), root));
    j["children"] = std::move(kids);
  }
  return j;
}

DisplayObject* findTopmost(DisplayObject& o, const std::string& name) {
  if (!o.visible()) return nullptr;
  if (o.isContainer()) {
    auto& c = static_cast<DisplayObjectContainer&>(o);
    for (int i = c.numChildren() - 1; i >= 0; --i)
      if (DisplayObject* f = findTopmost(*c.getChildAt(i), name)) return f;
  }
  return o.name() == name ? &o : nullptr;
}
}  // namespace

Json dumpDisplayTree(const DisplayObject& root) { return node(root, root); }

DisplayObject* findVisibleByName(DisplayObject& root, const std::string& name) { return findTopmost(root, name); }

bool isReallyVisible(const DisplayObject& obj) {
  for (const DisplayObject* n = &obj; n; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

}  // namespace platform
