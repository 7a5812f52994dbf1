#pragma once
#include <string>

#include "platform/core/Json.h"

namespace platform {

class DisplayObject;

// The display tree as JSON for diagnostics and scripted checks: each object's
// name, class, stage bounds, visibility and, for text fields, its text and
// how it sits in its box (word wrap, multi-line, auto-size, the box's width
// the laid-out text's widest line and where its glyphs end on the right,
// all in the field's own units).
Json dumpDisplayTree(const DisplayObject& root);
// The topmost visible object of that name on the stage, in render order, or nullptr.
DisplayObject* findVisibleByName(DisplayObject& root, const std::string& name);
// Visible on the stage: itself and every ancestor visible.
bool isReallyVisible(const DisplayObject& obj);

}  // namespace platform
