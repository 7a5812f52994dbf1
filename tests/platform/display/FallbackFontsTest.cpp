#include <gtest/gtest.h>

#include "platform/app/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace platform;

// Names and chat lines in any script: where the device font lacks a
// character, the fallback fonts the set-up installs draw it.
TEST(FallbackFonts, ChineseJapaneseKoreanAndThaiNamesShowWithoutBoxes) {
  Runtime runtime(std::make_unique<VirtualClock>(0));
  Stage stage;
  struct Case {
    const char* script;
    const char* name;
  } cases[] = {
      {"Chinese", "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99"},                           // 李小龙
      {"Japanese", "\xE5\xB1\xB1\xE7\x94\xB0\xE3\x81\xAF\xE3\x81\xAA\xE3\x81\x93"},  // 山田はなこ
      {"Korean", "\xEA\xB9\x80\xEB\xAF\xBC\xEC\xA4\x80"},                            // 김민준
      {"Thai", "\xE0\xB8\xAA\xE0\xB8\xA1\xE0\xB8\x8A\xE0\xB8\xB2\xE0\xB8\xA2"},      // สมชาย
      {"mixed", "Ann \xE6\x9D\x8E \xE3\x81\xAF \xE0\xB8\xAA 42"},
  };
  for (const Case& c : cases) {
    auto* field = stage.addNew<TextField>();
    field->setText(c.name);
    EXPECT_EQ(field->unknownGlyphs(), 0) << c.script;
    EXPECT_GT(field->textWidth(), 0) << c.script;
    // Drawn, the name leaves ink.
    auto pic = BitmapData::create(200, 40, true, 0);
    pic->draw(*field);
    bool ink = false;
    for (int y = 0; y < 40 && !ink; ++y)
      for (int x = 0; x < 200 && !ink; ++x) ink = (pic->getPixel32(x, y) >> 24) != 0;
    EXPECT_TRUE(ink) << c.script;
    stage.removeChild(field);
  }
  // The count is real: a character no font has is reported.
  auto* none = stage.addNew<TextField>();
  none->setText("\xF4\x8F\xBF\xBD");  // U+10FFFD, a private-use character
  EXPECT_GT(none->unknownGlyphs(), 0);
}
