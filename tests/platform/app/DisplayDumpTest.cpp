/*
 * Checks the text measurements that the display dump reports for four fields that start with the
 * same 60 by 30 box. Each field varies one thing: overflow, scale, auto-size or wrapping. The
 * fields are set up on the stage first, the tree is dumped once, and the entries are then looked
 * up by name.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/app/DisplayDump.h"
#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/Fixtures.h"

namespace {

using namespace platform;

// A text field's entry tells how its text sits in its box, in the field's
// own units: a scaled field reports its unscaled box, an auto-sized one a
// box as wide as its text plus the gutters.
TEST(DisplayDump, ATextFieldTellsItsBoxAndTheWidthOfItsText) {
  Runtime runtime(std::make_unique<VirtualClock>(0));
  Stage stage;
  auto add = [&](const std::string& name, const std::string& text) {
    auto* f = stage.addNew<TextField>();
    f->setName(name);
    f->setWidth(60);
    f->setHeight(30);
    f->setText(text);
    return f;
  };
  add("txt_cut", "a text far too long for sixty pixels");
  add("txt_scaled", "ab")->setScaleX(2);
  TextField* grown = add("txt_grown", "a text far too long for sixty pixels");
  grown->setAutoSize(TextFieldAutoSize::Center);
  TextField* wrapped = add("txt_wrapped", "a text far too long for sixty pixels");
  wrapped->setWordWrap(true);
  wrapped->setMultiline(true);

  const Json tree = dumpDisplayTree(stage);
  std::map<std::string, Json> byName;
  // Copied into a map so that the checks do not depend on child order; names must be unique, or a
  // later entry replaces an earlier one.
  for (const Json& c : tree["children"]) byName[c["name"].get<std::string>()] = c;

  const Json& cut = byName["txt_cut"];
  EXPECT_FALSE(cut["wordWrap"].get<bool>());
  EXPECT_FALSE(cut["multiline"].get<bool>());
  EXPECT_EQ(cut["autoSize"], "none");
  EXPECT_DOUBLE_EQ(cut["fieldWidth"].get<double>(), 60);
  // 100 is a loose bound well past the box width of 60, so the check does not hang on exact glyph
  // widths.
  EXPECT_GT(cut["textWidth"].get<double>(), 100);
  EXPECT_GT(cut["inkRight"].get<double>(), 100) << "the glyphs run on past the box";
  EXPECT_LE(cut["inkRight"].get<double>(), cut["textWidth"].get<double>() + 4);
  EXPECT_EQ(cut["lines"], 1);

  const Json& scaled = byName["txt_scaled"];
  EXPECT_DOUBLE_EQ(scaled["fieldWidth"].get<double>(), 60);
  // 60 wide at a scale of 2.
  EXPECT_DOUBLE_EQ(scaled["bounds"][2].get<double>(), 120) << "the stage bounds are scaled";

  const Json& autoSized = byName["txt_grown"];
  EXPECT_EQ(autoSized["autoSize"], "center");
  EXPECT_DOUBLE_EQ(autoSized["fieldWidth"].get<double>(), autoSized["textWidth"].get<double>() + 4);
  EXPECT_LE(autoSized["inkRight"].get<double>(), autoSized["fieldWidth"].get<double>()) << "never cut";

  const Json& wrap = byName["txt_wrapped"];
  EXPECT_TRUE(wrap["wordWrap"].get<bool>());
  EXPECT_TRUE(wrap["multiline"].get<bool>());
  // The box of 60 less the 4 of gutters leaves 56 for a line.
  EXPECT_LE(wrap["textWidth"].get<double>(), 56);
  EXPECT_GT(wrap["lines"].get<int>(), 1);
}

}  // namespace
