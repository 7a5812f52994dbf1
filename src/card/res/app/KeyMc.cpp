/*
 * Splits a layout string at semicolons and gives its leading "x,y" entries one empty, numbered
 * child each, placed at that pair.
 */
#include "card/res/app/KeyMc.h"

#include "platform/core/Value.h"

namespace card::app {

KeyMc::KeyMc(const std::string& layout) {
  setName("KEY");
  size_t start = 0;
  while (start < layout.size()) {
    size_t end = layout.find(';', start);
    if (end == std::string::npos) end = layout.size();
    std::string entry = layout.substr(start, end - start);
    // With no semicolon left, end is the string's size, so this steps beyond it and ends the loop.
    start = end + 1;
    size_t comma = entry.find(',');
    double x = 0, y = 0;
    if (comma == std::string::npos || !platform::parseNumber(entry.substr(0, comma), x) ||
        !platform::parseNumber(entry.substr(comma + 1), y))
      break;
    auto key = std::make_unique<platform::Sprite>();
    key->setName("btn_key" + std::to_string(count_));
    key->setPosition(x, y);
    addChild(std::move(key));
    ++count_;
  }
}

}  // namespace card::app
