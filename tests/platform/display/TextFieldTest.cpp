#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>

#include "platform/app/Runtime.h"
#include "platform/display/BreakChances.h"
#include "platform/display/Fonts.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/TextEvent.h"
#include "support/Fixtures.h"

using namespace platform;

namespace {

class TextFieldTest : public ::testing::Test {
 protected:
  TextFieldTest() : runtime(std::make_unique<VirtualClock>(0)) {}

  TextField* addField(const std::string& text = "") {
    auto* f = stage.addNew<TextField>();
    if (!text.empty()) f->setText(text);
    return f;
  }

  // A focused input field on the stage, counting its change events (heard on
  // the stage, since they bubble).
  TextField* addInput() {
    TextField* f = addField();
    f->setType(TextFieldType::Input);
    stage.setFocus(f);
    stage.addEventListener(Event::CHANGE, [this](Event& e) {
      if (e.target() == stage.focus()) ++changes;
    });
    return f;
  }

  Runtime runtime;
  Stage stage;
  int changes = 0;
};

// Bounding box of the pixels in a surface that differ from white.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int count = 0;
  bool empty() const { return count == 0; }
};

Ink inkOf(cairo_surface_t* s, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  if (x1 < 0) x1 = w;
  if (y1 < 0) y1 = h;
  const uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  Ink ink;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint32_t p;
      std::memcpy(&p, data + y * stride + x * 4, 4);
      if ((p & 0xffffff) == 0xffffff) continue;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x);
      ink.bottom = std::max(ink.bottom, y);
      ++ink.count;
    }
  return ink;
}

// Counts pixels that are clearly red (text drawn in 0xff0000).
int redPixels(cairo_surface_t* s, int x0, int y0, int x1, int y1) {
  const uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint32_t p;
      std::memcpy(&p, data + y * stride + x * 4, 4);
      int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      if (r > 200 && g < 120 && b < 120) ++n;
    }
  return n;
}

struct Surface {
  explicit Surface(int w, int h) : s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)) {}
  ~Surface() { cairo_surface_destroy(s); }
  cairo_surface_t* s;
};

}  // namespace

// ---- box, auto-size and metrics ----

TEST_F(TextFieldTest, NewFieldIsAnEmptyHundredPixelBox) {
  TextField* f = addField();
  EXPECT_STREQ(f->className(), "TextField");
  EXPECT_DOUBLE_EQ(f->width(), 100);
  EXPECT_DOUBLE_EQ(f->height(), 100);
  EXPECT_EQ(f->getBounds(nullptr), (Rectangle{0, 0, 100, 100}));
  EXPECT_EQ(f->text(), "");
  EXPECT_EQ(f->length(), 0);
  EXPECT_EQ(f->numLines(), 1);
  EXPECT_DOUBLE_EQ(f->textWidth(), 0);
  EXPECT_DOUBLE_EQ(f->textHeight(), 0);
  f->setWidth(240);
  f->setHeight(30);
  // The box changes size; nothing is scaled.
  EXPECT_DOUBLE_EQ(f->width(), 240);
  EXPECT_DOUBLE_EQ(f->height(), 30);
  EXPECT_DOUBLE_EQ(f->scaleX(), 1);
  EXPECT_DOUBLE_EQ(f->scaleY(), 1);
}

TEST_F(TextFieldTest, AutoSizeKeepsItsEdgeAndTheTwoPixelGutter) {
  struct Case {
    TextFieldAutoSize mode;
    const char* name;
  };
  for (Case c : {Case{TextFieldAutoSize::Left, "left"}, Case{TextFieldAutoSize::Center, "center"},
                 Case{TextFieldAutoSize::Right, "right"}}) {
    SCOPED_TRACE(c.name);
    TextField* f = addField();
    f->setPosition(100, 50);
    f->setAutoSize(c.mode);
    // An empty field shrinks to its gutters around the edge it keeps.
    EXPECT_DOUBLE_EQ(f->width(), 4);
    EXPECT_DOUBLE_EQ(f->height(), 4);
    // The box must follow at once: code places the field right after setting its text.
    for (const char* text : {"Hello", "A much longer line of text", "x"}) {
      f->setText(text);
      double w = f->width(), h = f->height(), x = f->x();
      EXPECT_GT(f->textWidth(), 0);
      EXPECT_DOUBLE_EQ(w, f->textWidth() + 4);
      EXPECT_DOUBLE_EQ(h, f->textHeight() + 4);
      EXPECT_DOUBLE_EQ(f->y(), 50);
      // The box was 100 wide at x 100 when auto-size began.
      if (c.mode == TextFieldAutoSize::Left) {
        EXPECT_DOUBLE_EQ(x, 100);
      } else if (c.mode == TextFieldAutoSize::Center) {
        EXPECT_NEAR(x + w / 2, 150, 1e-9);
      } else {
        EXPECT_NEAR(x + w, 200, 1e-9);
      }
    }
    // A width set by code gives way to the text again.
    double w = f->width();
    f->setWidth(300);
    EXPECT_DOUBLE_EQ(f->width(), w);
    stage.removeChild(f);
  }
}

TEST_F(TextFieldTest, WithoutAutoSizeTheBoxStaysAndTextIsMeasured) {
  TextField* f = addField("Some words here");
  EXPECT_DOUBLE_EQ(f->width(), 100);
  EXPECT_DOUBLE_EQ(f->height(), 100);
  EXPECT_GT(f->textWidth(), 60);
  EXPECT_GT(f->textHeight(), 10);
  EXPECT_LT(f->textHeight(), 20);
  // Bigger type, bigger text.
  double w = f->textWidth();
  TextFormat big;
  big.size = 24;
  f->setTextFormat(big);
  EXPECT_GT(f->textWidth(), w * 1.7);
}

// Where the glyphs end on the right: past the gutter and the line's
// alignment, within a pixel or two of the text's width, and beyond the box
// when the text is wider than it.
TEST_F(TextFieldTest, TheInkEndsWhereTheGlyphsEndOnTheRight) {
  TextField* f = addField();
  EXPECT_DOUBLE_EQ(f->inkRight(), 0) << "no text, no ink";
  f->setText("Some words");
  const double w = f->textWidth();
  EXPECT_NEAR(f->inkRight(), 2 + w, 2);
  TextFormat centred;
  centred.align = TextFormatAlign::Center;
  f->setTextFormat(centred);
  EXPECT_NEAR(f->inkRight(), 2 + (96 - w) / 2 + w, 2);
  f->setText("Some words that are far too long for a hundred pixels");
  EXPECT_GT(f->inkRight(), 100);
  EXPECT_NEAR(f->inkRight(), 2 + f->textWidth(), 2) << "a wider line starts at the gutter";
}

TEST_F(TextFieldTest, WordWrapKeepsTheWidthAndGrowsTheLines) {
  const std::string text = "The quick brown fox jumps over the lazy dog and keeps on running";
  TextField* f = addField();
  f->setAutoSize(TextFieldAutoSize::Left);
  f->setText(text);
  EXPECT_EQ(f->numLines(), 1);
  double oneLine = f->textHeight();
  EXPECT_GT(f->width(), 200);

  f->setWordWrap(true);
  f->setWidth(120);
  EXPECT_DOUBLE_EQ(f->width(), 120);
  EXPECT_GE(f->numLines(), 3);
  EXPECT_LE(f->textWidth(), 116 + 1e-9);
  EXPECT_NEAR(f->textHeight(), oneLine * f->numLines(), 0.5);
  EXPECT_DOUBLE_EQ(f->height(), f->textHeight() + 4);
  EXPECT_DOUBLE_EQ(f->x(), 0);

  // A wider box takes fewer lines.
  int lines = f->numLines();
  f->setWidth(240);
  EXPECT_LT(f->numLines(), lines);
  // Each line's text joins back into the whole.
  std::string joined;
  for (int i = 0; i < f->numLines(); ++i) joined += f->getLineText(i);
  EXPECT_EQ(joined, text);

  // A width set before word wrap is turned on becomes the wrap width, even
  // on a box that follows its text.
  TextField* g = addField();
  g->setAutoSize(TextFieldAutoSize::Center);
  g->setText(text);
  g->setWidth(120);
  g->setWordWrap(true);
  EXPECT_DOUBLE_EQ(g->width(), 120);
  EXPECT_GE(g->numLines(), 3);
}

// A run of one letter as long as a chat string may be, without a place to
// break, wraps in a small part of the time it took when each row looked
// for a break to the run's end (seconds); its text stays as it was, and
// every row but the last is nearly full.
TEST_F(TextFieldTest, ARunWithoutAPlaceToBreakWrapsQuickly) {
  const std::string text(65535, 'a');
  TextField* f = addField();
  f->setDefaultTextFormat(TextFormat("_sans", 18, 0xFFFFFF));
  f->setWordWrap(true);
  f->setMultiline(true);
  f->setWidth(688);
  const auto start = std::chrono::steady_clock::now();
  f->setText(text);
  const int rows = f->numLines();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 2000) << "a bound for a machine many times busier than a quiet one";
  EXPECT_EQ(f->text(), text);
  EXPECT_EQ(f->length(), 65535);
  std::string joined;
  size_t widest = 0;
  for (int i = 0; i < rows; ++i) {
    joined += f->getLineText(i);
    widest = std::max(widest, f->getLineText(i).size());
  }
  EXPECT_EQ(joined, text);
  EXPECT_LE(f->textWidth(), 684 + 1e-9);
  for (int i = 0; i + 1 < rows; ++i)
    ASSERT_GE(f->getLineText(i).size() + BreakChances::kBreakChanceSpacing, widest) << "row " << i;
  // A tap finds the character under it, the places to break counted out.
  const int index = f->getCharIndexAtPoint(TextField::kGutter + 0.5, TextField::kGutter + 2);
  EXPECT_EQ(index, 0);
}

TEST_F(TextFieldTest, LineBreaksShowInAFieldThatIsNotMultiline) {
  TextField* f = addField();
  ASSERT_FALSE(f->multiline());
  f->setText("one\r\ntwo\rthree\nfour");
  EXPECT_EQ(f->text(), "one\ntwo\nthree\nfour");
  EXPECT_EQ(f->numLines(), 4);
  EXPECT_EQ(f->getLineText(2), "three");
  EXPECT_EQ(f->getLineOffset(1), 4);
  EXPECT_EQ(f->getLineOffset(9), -1);
  EXPECT_EQ(f->getLineText(9), "");
  f->appendText("\nfive");
  EXPECT_EQ(f->numLines(), 5);
  EXPECT_EQ(f->length(), 23);

  // Other control characters are kept but take no room.
  TextField* g = addField();
  g->setText(std::string("ab", 2));
  double w = g->textWidth();
  g->setText(std::string("a\0\1b", 4));
  EXPECT_EQ(g->length(), 4);
  EXPECT_EQ(g->numLines(), 1);
  EXPECT_NEAR(g->textWidth(), w, 0.5);
}

TEST_F(TextFieldTest, ScrollingALongTextInASmallBox) {
  TextField* f = addField();
  f->setWidth(120);
  f->setHeight(50);
  std::string text;
  for (int i = 1; i <= 20; ++i) text += (i > 1 ? "\n" : "") + ("line " + std::to_string(i));
  f->setText(text);
  ASSERT_EQ(f->numLines(), 20);
  double lineH = f->textHeight() / 20;
  int visible = int((50 - 4) / lineH);
  ASSERT_GE(visible, 2);
  EXPECT_EQ(f->scrollV(), 1);
  EXPECT_EQ(f->bottomScrollV(), visible);
  EXPECT_EQ(f->maxScrollV(), 20 - visible + 1);

  f->setScrollV(5);
  EXPECT_EQ(f->scrollV(), 5);
  EXPECT_EQ(f->bottomScrollV(), 5 + visible - 1);
  f->setScrollV(999);
  EXPECT_EQ(f->scrollV(), f->maxScrollV());
  EXPECT_EQ(f->bottomScrollV(), 20);
  f->setScrollV(-3);
  EXPECT_EQ(f->scrollV(), 1);

  // What is drawn follows the scroll position.
  f->setPosition(10, 10);
  Surface top(960, 640), scrolled(960, 640);
  stage.renderTo(top.s);
  f->setScrollV(10);
  stage.renderTo(scrolled.s);
  Ink a = inkOf(top.s), b = inkOf(scrolled.s);
  EXPECT_FALSE(a.empty());
  EXPECT_FALSE(b.empty());
  EXPECT_LE(a.bottom, 60);
  EXPECT_NE(std::memcmp(cairo_image_surface_get_data(top.s), cairo_image_surface_get_data(scrolled.s),
                        size_t(cairo_image_surface_get_stride(top.s)) * 640),
            0);

  // Shorter text pulls the scroll back into range.
  f->setText("just one line");
  EXPECT_EQ(f->maxScrollV(), 1);
  EXPECT_EQ(f->scrollV(), 1);
}

// ---- formats ----

TEST_F(TextFieldTest, RangeFormatsChangeOnlyWhatTheySet) {
  TextField* f = addField("Hello world");
  TextFormat boldRed;
  boldRed.bold = true;
  boldRed.color = 0xff0000;
  f->setTextFormat(boldRed, 0, 5);
  TextFormat big;
  big.size = 20;
  f->setTextFormat(big, 3, 8);

  TextFormat a = f->getTextFormat(0, 3);
  EXPECT_EQ(a.bold, true);
  EXPECT_EQ(a.color, 0xff0000u);
  EXPECT_EQ(a.size, 12.0);
  TextFormat b = f->getTextFormat(3, 5);
  EXPECT_EQ(b.bold, true);
  EXPECT_EQ(b.size, 20.0);
  TextFormat c = f->getTextFormat(8, 11);
  EXPECT_EQ(c.bold, false);
  EXPECT_EQ(c.color, 0u);
  // Across ranges only what all agree on is set.
  TextFormat all = f->getTextFormat();
  EXPECT_FALSE(all.bold.has_value());
  EXPECT_FALSE(all.size.has_value());
  EXPECT_EQ(all.font, std::optional<std::string>("_sans"));
  EXPECT_EQ(all.italic, false);

  // One index formats one character.
  TextFormat it;
  it.italic = true;
  f->setTextFormat(it, 10);
  EXPECT_EQ(f->getTextFormat(10, 11).italic, true);
  EXPECT_EQ(f->getTextFormat(9, 10).italic, false);

  // The default format is untouched, and setting the text brings it back everywhere.
  EXPECT_EQ(f->defaultTextFormat().bold, false);
  f->setText("Hello world");
  EXPECT_EQ(f->getTextFormat().bold, false);
  EXPECT_EQ(f->getTextFormat().size, 12.0);
}

TEST_F(TextFieldTest, DefaultFormatMergesAndAppliesToNewText) {
  TextField* f = addField("old");
  TextFormat size;
  size.size = 18;
  f->setDefaultTextFormat(size);
  TextFormat colour;
  colour.color = 0x00ff00;
  f->setDefaultTextFormat(colour);
  EXPECT_EQ(f->defaultTextFormat().size, 18.0);
  EXPECT_EQ(f->defaultTextFormat().color, 0x00ff00u);
  EXPECT_EQ(f->defaultTextFormat().font, std::optional<std::string>("_sans"));
  // Text already there keeps its format; appended text takes the default.
  f->appendText(" new");
  EXPECT_EQ(f->getTextFormat(0, 3).size, 12.0);
  EXPECT_EQ(f->getTextFormat(4, 7).size, 18.0);
  EXPECT_EQ(f->getTextFormat(4, 7).color, 0x00ff00u);
  // textColor colours everything, and what comes later.
  f->setTextColor(0x123456);
  EXPECT_EQ(f->getTextFormat().color, 0x123456u);
  EXPECT_EQ(f->textColor(), 0x123456u);
  f->setText("again");
  EXPECT_EQ(f->getTextFormat().color, 0x123456u);
}

TEST_F(TextFieldTest, AlignmentAndLeadingFormatWholeParagraphs) {
  TextField* f = addField("left\ncentre\nright");
  f->setWidth(200);
  TextFormat centre;
  centre.align = TextFormatAlign::Center;
  f->setTextFormat(centre, 7, 8);
  TextFormat right;
  right.align = TextFormatAlign::Right;
  f->setTextFormat(right, 12, 13);
  EXPECT_EQ(f->getTextFormat(0, 5).align, TextFormatAlign::Left);
  EXPECT_EQ(f->getTextFormat(5, 12).align, TextFormatAlign::Center);
  EXPECT_EQ(f->getTextFormat(12, 17).align, TextFormatAlign::Right);

  // Each line is drawn where its paragraph's alignment puts it.
  f->setPosition(0, 0);
  Surface s(960, 640);
  stage.renderTo(s.s);
  double lineH = f->textHeight() / 3;
  auto band = [&](int line) { return inkOf(s.s, 0, int(2 + line * lineH + 2), 200, int(2 + (line + 1) * lineH - 2)); };
  Ink l = band(0), c = band(1), r = band(2);
  ASSERT_FALSE(l.empty() || c.empty() || r.empty());
  EXPECT_LE(l.left, 4);
  EXPECT_NEAR((c.left + c.right) / 2.0, 100, 3);
  EXPECT_GE(r.right, 194);

  // Leading opens space below each line.
  double h = f->textHeight();
  TextFormat lead;
  lead.leading = 10;
  f->setTextFormat(lead, 0, 1);
  EXPECT_NEAR(f->textHeight(), h + 10, 1e-6);
  f->setTextFormat(lead);
  EXPECT_NEAR(f->textHeight(), h + 20, 1e-6);
}

TEST_F(TextFieldTest, ColoursAndTheColourTransformReachThePixels) {
  TextFormat red;
  red.color = 0xff0000;
  red.size = 20;
  TextField measure;
  measure.setDefaultTextFormat(red);
  measure.setText("RED RED");
  int redEnd = 20 + 2 + int(std::ceil(measure.textWidth()));

  TextField* f = addField("RED RED black black");
  f->setAutoSize(TextFieldAutoSize::Left);
  f->setTextFormat(red, 0, 7);
  f->setPosition(20, 20);
  int end = 20 + int(f->width());
  Surface s(960, 640);
  stage.renderTo(s.s);
  EXPECT_GT(redPixels(s.s, 20, 20, redEnd, 60), 20);
  EXPECT_EQ(redPixels(s.s, redEnd, 20, end, 60), 0);
  EXPECT_FALSE(inkOf(s.s, redEnd, 20, end, 60).empty());

  // The cached image is painted through the colour transform.
  ColorTransform tint;
  tint.setColor(0xff0000);
  f->setColorTransform(tint);
  stage.renderTo(s.s);
  EXPECT_GT(redPixels(s.s, redEnd, 20, end, 60), 20);
}

TEST_F(TextFieldTest, BackgroundAndBorderFillTheBox) {
  TextField* f = addField();
  f->setPosition(10, 10);
  f->setWidth(50);
  f->setHeight(20);
  Surface s(960, 640);
  stage.renderTo(s.s);
  EXPECT_TRUE(inkOf(s.s).empty());
  f->setBorder(true);
  f->setBorderColor(0x0000ff);
  stage.renderTo(s.s);
  Ink border = inkOf(s.s);
  EXPECT_EQ(border.left, 10);
  EXPECT_EQ(border.top, 10);
  EXPECT_EQ(border.right, 59);
  EXPECT_EQ(border.bottom, 29);
  f->setBackground(true);
  f->setBackgroundColor(0x000000);
  stage.renderTo(s.s);
  EXPECT_EQ(inkOf(s.s).count, 50 * 20);
}

// ---- html ----

TEST(HtmlTextParse, SubsetTable) {
  struct Case {
    const char* html;
    std::u32string text;
  };
  const Case cases[] = {
      {"<b>bold</b> plain", U"bold plain"},
      {"a<br>b<br/>c<BR />d", U"a\nb\nc\nd"},
      {"<font color=\"#ff0000\" size=\"20\" face=\"_serif\">x</font>y", U"xy"},
      {"&lt;tag&gt; &amp; &quot;q&quot; &apos;s&apos; &#65;&#x42;", U"<tag> & \"q\" 's' AB"},
      {"<a href=\"event:go\">link</a> <img src=\"a.png\"/>end", U"link end"},
      {"<p align=\"center\">c</p><p align=\"right\">r</p>", U"c\nr"},
      {"top<p>para</p>after", U"top\npara\nafter"},
      {"&#20013;&#x6587;", U"\u4e2d\u6587"},
      // Malformed markup shows as the text it is.
      {"<b>unclosed", U"unclosed"},
      {"</b>stray close", U"stray close"},
      {"a < b > c", U"a < b > c"},
      {"<", U"<"},
      {"&", U"&"},
      {"<b", U"<b"},
      {"<font color=\"#ff0000>x", U"<font color=\"#ff0000>x"},
      {"&unknown; &#; &#xZZ; &#99999999; &#55296;", U"&unknown; &#; &#xZZ; &#99999999; &#55296;"},
      {"<foo>bar</foo>", U"<foo>bar</foo>"},
      {"<b><i>x</b>y</i>", U"xy"},
      {"<font size=\"abc\" color=\"zzz\">x</font>", U"x"},
      {"<3 you", U"<3 you"},
      {"\xff\xfe<b>ok</b>", U"\ufffd\ufffdok"},
  };
  TextFormat base = TextFormat::defaults();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    std::u32string text;
    for (auto& s : HtmlText::parse(c.html, base)) text += s.text;
    EXPECT_EQ(utf8::encode(text), utf8::encode(c.text));
  }
}

// The start of some markup that shows its first characters: what it shows
// is the first so many characters of what the whole shows, and no tag,
// entity or character is cut in two.
TEST(HtmlTextParse, FirstCharsCutsWhereAPieceOfMarkupEnds) {
  struct Case {
    const char* what;
    std::string html;
    size_t max;
    std::string cut;
  };
  const std::vector<Case> cases{
      {"within the bound", "<b>abc</b>", 3, "<b>abc</b>"},
      {"plain text", "abcdef", 4, "abcd"},
      {"a tag after the last character stays", "ab<b>cd</b>", 2, "ab<b>"},
      {"an entity is one character", "a&amp;b&lt;c", 3, "a&amp;b"},
      {"never half an entity", "ab&amp;c", 2, "ab"},
      {"line breaks count", "a<br>b<br>c", 3, "a<br>b"},
      {"paragraphs' breaks count", "<p>a</p><p>b</p><p>c</p>", 3, "<p>a</p><p>b</p>"},
      {"never half a character", "a\u4e2d\u6587", 2, "a\u4e2d"},
      {"a broken byte is a character", "\xff\xfe\xfd", 2, "\xff\xfe"},
      {"markup that is text is text", "a<3 you", 3, "a<3"},
      {"nothing", "<b>abc</b>", 0, "<b>"},
  };
  const TextFormat base = TextFormat::defaults();
  auto shown = [&base](const std::string& html) {
    std::u32string text;
    for (auto& span : HtmlText::parse(html, base)) text += span.text;
    return text;
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HtmlText::firstChars(c.html, c.max), c.cut) << c.what;
    EXPECT_EQ(shown(c.cut), shown(c.html).substr(0, c.max)) << c.what;
  }
  // Any markup: what the cut shows starts what the whole shows, at most the
  // bound, and no fewer but for a paragraph's break it left behind.
  const char* pieces[] = {"<",  ">", "</",   "/>", "b",    "font",     " color=", "\"#ff00ff\"", "&", ";",     "&#",
                          "12", "x", "<br>", "<p", "</p>", "\xe4\xb8", "\xad",    "a",           "=", "&amp;", "<b>"};
  std::mt19937 rng(11);
  for (int round = 0; round < 2000; ++round) {
    std::string s;
    for (int i = int(rng() % 40); i > 0; --i) s += pieces[rng() % (sizeof pieces / sizeof *pieces)];
    const size_t max = rng() % 12;
    const std::string cut = HtmlText::firstChars(s, max);
    ASSERT_EQ(s.compare(0, cut.size(), cut), 0) << s;
    const std::u32string whole = shown(s), part = shown(cut);
    ASSERT_LE(part.size(), max) << s;
    ASSERT_EQ(whole.compare(0, part.size(), part), 0) << s;
    ASSERT_GE(part.size() + 1, std::min(max, whole.size())) << s;
  }
}

TEST_F(TextFieldTest, HtmlTextSetsFormatsAndRoundTrips) {
  TextField* f = addField();
  f->setHtmlText(
      "<p align=\"center\"><b>Title</b></p>Some <font color=\"#FF0000\" size=\"+4\" face=\"_typewriter\">red</font> "
      "and <i>italic</i> <u>under</u> &amp; more");
  EXPECT_EQ(f->text(), "Title\nSome red and italic under & more");
  EXPECT_EQ(f->getTextFormat(0, 5).bold, true);
  EXPECT_EQ(f->getTextFormat(0, 5).align, TextFormatAlign::Center);
  EXPECT_EQ(f->getTextFormat(6, 10).bold, false);
  EXPECT_EQ(f->getTextFormat(6, 10).align, TextFormatAlign::Left);
  TextFormat red = f->getTextFormat(11, 14);
  EXPECT_EQ(red.color, 0xff0000u);
  EXPECT_EQ(red.size, 16.0);
  EXPECT_EQ(red.font, std::optional<std::string>("_typewriter"));
  EXPECT_EQ(f->getTextFormat(19, 25).italic, true);
  EXPECT_EQ(f->getTextFormat(26, 31).underline, true);

  // The markup read back builds the same text and formats.
  TextField* g = addField();
  g->setHtmlText(f->htmlText());
  EXPECT_EQ(g->text(), f->text());
  for (int i = 0; i < f->length(); ++i) EXPECT_EQ(g->getTextFormat(i, i + 1), f->getTextFormat(i, i + 1)) << i;
  // Plain text reads back escaped.
  g->setText("a<b & c\nd");
  EXPECT_EQ(g->htmlText(), "a&lt;b &amp; c<br/>d");
}

TEST(HtmlTextParse, ArbitraryMarkupNeverBreaksTheParser) {
  // Random soup of markup pieces and bytes; the parse must just finish.
  const char* pieces[] = {"<",    ">",     "</",           "/>",   "b",        "font", " color=", "\"#ff00ff\"",
                          "'",    "size=", "\"99\"",       "&",    ";",        "&#",   "x",       "12",
                          "<br>", "<p",    " align=right", "</p>", "\xe4\xb8", "\xad", "\n",      "a",
                          "=",    "<img",  "<a href='"};
  std::mt19937 rng(7);
  TextFormat base = TextFormat::defaults();
  for (int round = 0; round < 2000; ++round) {
    std::string s;
    int n = int(rng() % 30);
    for (int i = 0; i < n; ++i) s += pieces[rng() % (sizeof pieces / sizeof *pieces)];
    auto spans = HtmlText::parse(s, base);
    std::vector<TextSpan> again = HtmlText::parse(HtmlText::build(spans, base), base);
    std::u32string a, b;
    for (auto& x : spans) a += x.text;
    for (auto& x : again) b += x.text;
    ASSERT_EQ(utf8::encode(a), utf8::encode(b)) << s;
  }
}

// ---- input ----

TEST_F(TextFieldTest, TypedTextGoesInWithChangeEvents) {
  TextField* f = addInput();
  EXPECT_TRUE(f->acceptsFocus());
  stage.textInput("ab");
  stage.textInput("c");
  EXPECT_EQ(f->text(), "abc");
  EXPECT_EQ(f->caretIndex(), 3);
  EXPECT_EQ(changes, 2);

  // Typed text takes the default format, whatever the text around it has.
  TextFormat bold;
  bold.bold = true;
  f->setTextFormat(bold);
  stage.textInput("d");
  EXPECT_EQ(f->getTextFormat(0, 3).bold, true);
  EXPECT_EQ(f->getTextFormat(3, 4).bold, false);

  // A listener that prevents the text input keeps it out.
  ListenerId id = stage.addEventListener(
      TextEvent::TEXT_INPUT, [](Event& e) { e.preventDefault(); }, true);
  stage.textInput("zzz");
  EXPECT_EQ(f->text(), "abcd");
  stage.removeEventListener(id);

  // Controls never come in as text.
  stage.textInput("\r\n\t\x7f");
  EXPECT_EQ(f->text(), "abcd");
  EXPECT_EQ(changes, 3);
}

TEST_F(TextFieldTest, DynamicFieldsTakeNoInput) {
  TextField* f = addField("fixed");
  EXPECT_FALSE(f->acceptsFocus());
  f->defaultTextInput("x");
  f->defaultKeyDown(KeyboardEvent::BACKSPACE, 8);
  EXPECT_EQ(f->text(), "fixed");
  // A press gives the focus to an input field only.
  f->setPosition(0, 0);
  stage.mouseDown(10, 10);
  EXPECT_EQ(stage.focus(), nullptr);
  f->setType(TextFieldType::Input);
  stage.mouseDown(10, 10);
  EXPECT_EQ(stage.focus(), f);
  EXPECT_TRUE(f->focused());
  stage.mouseDown(500, 500);
  EXPECT_FALSE(f->focused());
}

TEST_F(TextFieldTest, MaxCharsLimitsTypingOnly) {
  TextField* f = addInput();
  f->setMaxChars(5);
  stage.textInput("abcdefg");
  EXPECT_EQ(f->text(), "abcde");
  EXPECT_EQ(changes, 1);
  stage.textInput("x");
  EXPECT_EQ(f->text(), "abcde");
  EXPECT_EQ(changes, 1);
  f->setMultiline(true);
  stage.keyDown(KeyboardEvent::ENTER, 13);
  EXPECT_EQ(f->text(), "abcde");
  // Code may set more than the user may type.
  f->setText("longer than five");
  EXPECT_EQ(f->length(), 16);
}

TEST_F(TextFieldTest, RestrictTable) {
  struct Case {
    std::optional<std::string> restrict;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {std::nullopt, "any thing!", "any thing!"},
      {"0-9", "a1b2", "12"},
      {"^0-9", "a1b2", "ab"},
      {"a-z^q", "quiz", "uiz"},
      {"A-Z", "abC", "ABC"},
      {"a-z", "ABc", "abc"},
      {"\\-0-9", "-1a+", "-1"},
      {"\\^", "^a", "^"},
      {"a\\\\", "a\\b", "a\\"},
      {"", "abc", ""},
      {"\u4e00-\u9fff", "a\u4e2d\u6587b", "\u4e2d\u6587"},
  };
  TextField* f = addInput();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.restrict.value_or("(none)"));
    f->setText("");
    f->setRestrict(c.restrict);
    stage.textInput(c.typed);
    EXPECT_EQ(f->text(), c.kept);
  }
  // Code is not restricted.
  f->setRestrict("0-9");
  f->setText("letters");
  EXPECT_EQ(f->text(), "letters");
}

TEST_F(TextFieldTest, PasswordShowsOneStarPerCharacter) {
  TextField* f = addInput();
  TextField* stars = addField("****");
  TextField* plain = addField("iiii");
  stage.textInput("iiii");
  EXPECT_NEAR(f->textWidth(), plain->textWidth(), 1e-9);
  f->setDisplayAsPassword(true);
  EXPECT_EQ(f->text(), "iiii");
  EXPECT_NEAR(f->textWidth(), stars->textWidth(), 1e-9);
  EXPECT_GT(std::fabs(stars->textWidth() - plain->textWidth()), 1);
  stage.textInput("\u4e2d");
  EXPECT_EQ(f->text(), "iiii\u4e2d");
  EXPECT_EQ(f->getLineText(0), "iiii\u4e2d");
}

TEST_F(TextFieldTest, EditingKeysMoveTheCaretAndDelete) {
  TextField* f = addInput();
  stage.textInput("abc");
  stage.keyDown(KeyboardEvent::BACKSPACE, 8);
  EXPECT_EQ(f->text(), "ab");
  EXPECT_EQ(changes, 2);
  stage.keyDown(KeyboardEvent::LEFT);
  stage.keyDown(KeyboardEvent::BACKSPACE, 8);
  EXPECT_EQ(f->text(), "b");
  EXPECT_EQ(f->caretIndex(), 0);
  // Nothing before the caret: nothing changes, nothing is told.
  stage.keyDown(KeyboardEvent::BACKSPACE, 8);
  EXPECT_EQ(changes, 3);
  stage.textInput("a");
  EXPECT_EQ(f->text(), "ab");
  stage.keyDown(KeyboardEvent::END);
  stage.textInput("c");
  stage.keyDown(KeyboardEvent::HOME);
  stage.keyDown(KeyboardEvent::DELETE_KEY, 127);
  EXPECT_EQ(f->text(), "bc");
  stage.keyDown(KeyboardEvent::RIGHT);
  stage.keyDown(KeyboardEvent::RIGHT);
  stage.keyDown(KeyboardEvent::RIGHT);
  EXPECT_EQ(f->caretIndex(), 2);
  stage.keyDown(KeyboardEvent::DELETE_KEY, 127);
  EXPECT_EQ(f->text(), "bc");
  // A key listener that prevents the default keeps the key from the field.
  ListenerId id = stage.addEventListener(
      KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); }, true);
  stage.keyDown(KeyboardEvent::BACKSPACE, 8);
  EXPECT_EQ(f->text(), "bc");
  stage.removeEventListener(id);
}

TEST_F(TextFieldTest, EnterMakesALineOnlyInAMultilineField) {
  TextField* f = addInput();
  stage.textInput("ab");
  int before = changes;
  stage.keyDown(KeyboardEvent::ENTER, 13);
  EXPECT_EQ(f->text(), "ab");
  EXPECT_EQ(changes, before);
  f->setMultiline(true);
  stage.keyDown(KeyboardEvent::ENTER, 13);
  stage.textInput("c");
  EXPECT_EQ(f->text(), "ab\nc");
  EXPECT_EQ(f->numLines(), 2);
  EXPECT_EQ(changes, before + 2);
  // Home and End stay on the caret's line.
  stage.keyDown(KeyboardEvent::HOME);
  EXPECT_EQ(f->caretIndex(), 3);
  stage.keyDown(KeyboardEvent::LEFT);
  stage.keyDown(KeyboardEvent::HOME);
  EXPECT_EQ(f->caretIndex(), 0);
  stage.keyDown(KeyboardEvent::END);
  EXPECT_EQ(f->caretIndex(), 2);
}

TEST_F(TextFieldTest, TypingKeepsTheCaretLineInView) {
  TextField* f = addInput();
  f->setMultiline(true);
  f->setHeight(40);
  for (int i = 0; i < 10; ++i) {
    stage.textInput("line");
    stage.keyDown(KeyboardEvent::ENTER, 13);
  }
  EXPECT_EQ(f->numLines(), 11);
  EXPECT_EQ(f->scrollV(), f->maxScrollV());
  EXPECT_EQ(f->bottomScrollV(), 11);
}

TEST_F(TextFieldTest, ChangeListenerMayRemoveTheField) {
  TextField* f = addInput();
  stage.addEventListener(Event::CHANGE, [&](Event&) { stage.removeChild(f); });
  stage.textInput("x");
  EXPECT_EQ(stage.numChildren(), 1);  // the overlay only
}

// ---- fonts ----

TEST(Fonts, EmbeddedFontCoverage) {
  auto file = Fonts::systemFontFile("DejaVu Sans Mono");
  ASSERT_TRUE(file.has_value()) << "fonts-dejavu-core is needed";
  EXPECT_FALSE(Fonts::systemFontFile("No Such Family Anywhere").has_value());
  ASSERT_TRUE(Fonts::registerFont("TestGameFont", *file));
  EXPECT_TRUE(Fonts::hasFont("TestGameFont"));
  EXPECT_EQ(Fonts::familyOf("TestGameFont"), std::optional<std::string>("DejaVu Sans Mono"));

  struct Case {
    const char* text;
    bool covered;
  };
  const Case cases[] = {
      {"Hello, World 123", true},
      {"tabs\tand\nlines\r\n and\u00a0spaces\u3000", true},
      {"", true},
      {"\u00e9\u00fc\u00df", true},
      {"card \u4e2d", false},
      {"\U0001F600", false},
      {"\u3042", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Fonts::fontHasGlyphs("TestGameFont", c.text), c.covered) << c.text;
  EXPECT_FALSE(Fonts::fontHasGlyphs("NotRegistered", "abc"));

  // A file that is no font registers nothing.
  std::string dir = testsupport::makeTempDir("fonts");
  std::string bogus = dir + "/bogus.ttf";
  std::ofstream(bogus) << "not a font";
  EXPECT_FALSE(Fonts::registerFont("Bogus", bogus));
  EXPECT_FALSE(Fonts::registerFont("Missing", dir + "/missing.ttf"));
  EXPECT_FALSE(Fonts::hasFont("Bogus"));
  testsupport::removeTree(dir);
}

TEST(Fonts, EmbedFontsPicksTheRegisteredFace) {
  auto file = Fonts::systemFontFile("DejaVu Sans Mono");
  ASSERT_TRUE(file.has_value());
  ASSERT_TRUE(Fonts::registerFont("TestMonoFace", *file));
  TextFormat f;
  f.font = "TestMonoFace";
  TextField narrow, wide;
  for (TextField* t : {&narrow, &wide}) t->setDefaultTextFormat(f);
  narrow.setText("iiii");
  wide.setText("MMMM");
  // Not embedded: the device font, which is proportional.
  EXPECT_GT(wide.textWidth(), narrow.textWidth() * 1.5);
  narrow.setEmbedFonts(true);
  wide.setEmbedFonts(true);
  EXPECT_NEAR(wide.textWidth(), narrow.textWidth(), 1e-6);
}

// ---- layout and drawing caches ----

TEST_F(TextFieldTest, UnchangedTextIsNotLaidOutAgain) {
  TextField* f = addField();
  f->setText("Same text");
  f->textWidth();
  uint64_t n = f->layoutCount();
  f->setText("Same text");
  f->textWidth();
  f->numLines();
  f->width();
  EXPECT_EQ(f->layoutCount(), n);
  uint64_t rev = f->revision();
  f->setText("Same text");
  EXPECT_EQ(f->revision(), rev);

  f->setHtmlText("<b>bold</b>");
  f->textWidth();
  n = f->layoutCount();
  f->setHtmlText("<b>bold</b>");
  f->textWidth();
  EXPECT_EQ(f->layoutCount(), n);

  // A box change lays out only when it moves the wrap.
  f->setWidth(150);
  f->textWidth();
  EXPECT_EQ(f->layoutCount(), n);
  f->setWordWrap(true);
  f->textWidth();
  EXPECT_EQ(f->layoutCount(), n + 1);
  f->setWidth(90);
  f->textWidth();
  EXPECT_EQ(f->layoutCount(), n + 2);

  // Many changes between two looks cost one layout.
  f->setText("a");
  f->appendText("b");
  f->setTextFormat(TextFormat("_serif", 14, 0));
  f->textWidth();
  EXPECT_EQ(f->layoutCount(), n + 3);
}

// Each paragraph is laid out on its own: a change lays out again only the
// paragraphs it touched, and the text reads, measures and hits as if it
// had been set whole.
TEST_F(TextFieldTest, AChangeLaysOutOnlyTheParagraphsItTouches) {
  TextField* f = addField();
  f->setWidth(300);
  f->setWordWrap(true);
  f->setText("one\ntwo\nthree");
  EXPECT_EQ(f->numLines(), 3);
  uint64_t n = f->paragraphLayoutCount();
  f->appendHtmlText("\n<b>four</b>");
  EXPECT_EQ(f->numLines(), 4);
  EXPECT_EQ(f->paragraphLayoutCount(), n + 1) << "an added paragraph alone";
  EXPECT_EQ(f->getLineText(3), "four");
  EXPECT_EQ(f->getTextFormat(15, 16).bold, true);

  n = f->paragraphLayoutCount();
  f->replaceText(0, 4, "");
  EXPECT_EQ(f->getLineText(0), "two");
  EXPECT_EQ(f->paragraphLayoutCount(), n) << "taking the first away lays out nothing";
  TextField* alike = addField("line 100\nline 150\nline 151");
  alike->numLines();
  const uint64_t a = alike->paragraphLayoutCount();
  alike->replaceText(0, 9, "");
  EXPECT_EQ(alike->getLineText(0), "line 150");
  EXPECT_EQ(alike->paragraphLayoutCount(), a) << "nor when the paragraph left first starts like the one that went";
  f->replaceText(4, 9, "THREE");
  EXPECT_EQ(f->getLineText(1), "THREE");
  EXPECT_EQ(f->paragraphLayoutCount(), n + 1) << "a changed paragraph alone";
  f->appendHtmlText("x");
  EXPECT_EQ(f->getLineText(2), "fourx");
  EXPECT_EQ(f->paragraphLayoutCount(), n + 2) << "text run on into the last paragraph";

  // Markup an added part leaves open does not reach the next part.
  f->appendHtmlText("\n<font color=\"#ff0000\">red");
  f->appendHtmlText("\nplain");
  EXPECT_EQ(f->getTextFormat(f->length() - 1, f->length()).color, f->defaultTextFormat().color);

  // The same text set whole lays out and measures alike.
  TextField* whole = addField();
  whole->setWidth(300);
  whole->setWordWrap(true);
  whole->setHtmlText(f->htmlText());
  EXPECT_EQ(whole->text(), f->text());
  EXPECT_EQ(whole->numLines(), f->numLines());
  EXPECT_DOUBLE_EQ(whole->textHeight(), f->textHeight());
  EXPECT_DOUBLE_EQ(whole->textWidth(), f->textWidth());
  for (double y : {5.0, 25.0, 45.0, 65.0}) EXPECT_EQ(whole->getCharIndexAtPoint(8, y), f->getCharIndexAtPoint(8, y));

  // A new wrap width lays everything out again.
  n = f->paragraphLayoutCount();
  f->setWidth(200);
  EXPECT_EQ(f->numLines(), whole->numLines());
  EXPECT_EQ(f->paragraphLayoutCount(), n + static_cast<uint64_t>(f->numLines()));

  // An empty paragraph is as high as its line break's format, one at the
  // very end as the default format: as when the text is laid out whole.
  TextField* empty = addField();
  empty->setHtmlText("<font size=\"30\">a\n\nb\n</font>");
  TextField* full = addField();
  full->setHtmlText("<font size=\"30\">a\nx\nb\n</font>");
  EXPECT_EQ(empty->numLines(), 4);
  EXPECT_DOUBLE_EQ(empty->textHeight(), full->textHeight());
  TextField* added = addField();
  added->setHtmlText("<font size=\"30\">a</font>");
  added->numLines();
  added->appendHtmlText("<font size=\"30\">\n\nb\n</font>");
  EXPECT_DOUBLE_EQ(added->textHeight(), empty->textHeight());
  TextField* small = addField("a\n\nb\n");
  EXPECT_LT(small->textHeight(), empty->textHeight());
}

TEST_F(TextFieldTest, FramesRepaintFromTheCache) {
  std::vector<TextField*> fields;
  for (int i = 0; i < 60; ++i) {
    TextField* f = addField("Field number " + std::to_string(i) + " with some text");
    f->setPosition(10 + (i % 4) * 230, 10 + (i / 4) * 40);
    f->setWidth(220);
    f->setHeight(36);
    f->setBackground(i % 2 == 0);
    fields.push_back(f);
  }
  Surface s(960, 640);
  // Processor time of this thread, which other work on a busy machine does
  // not add to.
  auto cpuMs = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  const double first0 = cpuMs();
  stage.renderTo(s.s);
  const double first = cpuMs() - first0;
  std::vector<uint64_t> layouts, paints;
  for (auto* f : fields) {
    layouts.push_back(f->layoutCount());
    paints.push_back(f->paintCount());
  }
  // The quickest of many frames.
  double best = 1e9;
  for (int i = 0; i < 60; ++i) {
    const double t0 = cpuMs();
    stage.renderTo(s.s);
    best = std::min(best, cpuMs() - t0);
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i]->layoutCount(), layouts[i]);
    EXPECT_EQ(fields[i]->paintCount(), paints[i]);
  }
  // The whole frame (clearing the stage included) costs a small part of
  // the first, which laid out and painted every field: measured against
  // it, the figure holds on a machine of any speed.
  EXPECT_LT(best, first / 2) << "first frame " << first << " ms";
  RecordProperty("ms_per_frame", std::to_string(best));

  // A changed field draws its image again; the others do not.
  fields[3]->setText("changed");
  stage.renderTo(s.s);
  EXPECT_EQ(fields[3]->paintCount(), paints[3] + 1);
  EXPECT_EQ(fields[4]->paintCount(), paints[4]);
}

TEST_F(TextFieldTest, TextIsDrawnAtTheDeviceScale) {
  TextField* f = addField("Crisp");
  f->setPosition(10, 10);
  f->setAutoSize(TextFieldAutoSize::Left);
  Surface one(960, 640);
  stage.renderTo(one.s);
  Ink a = inkOf(one.s);
  uint64_t layouts = f->layoutCount();
  uint64_t paints = f->paintCount();

  stage.setWindowSize(1920, 1280);
  Surface two(1920, 1280);
  stage.renderTo(two.s);
  Ink b = inkOf(two.s);
  ASSERT_FALSE(a.empty() || b.empty());
  // Redrawn for the new scale, from the same layout.
  EXPECT_EQ(f->layoutCount(), layouts);
  EXPECT_EQ(f->paintCount(), paints + 1);
  EXPECT_NEAR(b.left, 2 * a.left, 2);
  EXPECT_NEAR(b.right, 2 * a.right, 3);
  EXPECT_NEAR(b.bottom - b.top, 2 * (a.bottom - a.top), 3);
  // Drawn at device resolution rather than enlarged: an enlarged image would
  // be made of uniform 2 by 2 blocks.
  const uint8_t* data = cairo_image_surface_get_data(two.s);
  int stride = cairo_image_surface_get_stride(two.s);
  auto px = [&](int x, int y) {
    uint32_t p;
    std::memcpy(&p, data + y * stride + x * 4, 4);
    return p & 0xffffff;
  };
  int inked = 0, mixed = 0;
  for (int y = b.top & ~1; y <= b.bottom; y += 2)
    for (int x = b.left & ~1; x <= b.right; x += 2) {
      uint32_t p = px(x, y);
      bool uniform = px(x + 1, y) == p && px(x, y + 1) == p && px(x + 1, y + 1) == p;
      if (uniform && p == 0xffffff) continue;
      ++inked;
      if (!uniform) ++mixed;
    }
  EXPECT_GT(mixed, inked / 3);
}

TEST_F(TextFieldTest, HitTestsUseTheBox) {
  TextField* f = addField("tiny");
  f->setPosition(100, 100);
  f->setWidth(200);
  f->setHeight(50);
  EXPECT_EQ(stage.hitTarget(290, 140), f);
  EXPECT_EQ(stage.hitTarget(310, 140), &stage);
  EXPECT_TRUE(f->hitTestPoint(150, 120, true));
  f->setMouseEnabled(false);
  EXPECT_EQ(stage.hitTarget(290, 140), &stage);
}

namespace {

// Links keep their address on their characters, and the character under a
// point tells which link a tap hit, on the visible lines only.
TEST_F(TextFieldTest, LinksKeepTheirAddressAndThePointFindsTheCharacter) {
  TextField t;
  t.setWidth(400);
  t.setHeight(40);
  t.setMultiline(true);
  t.setHtmlText("ab<a href=\"event:user_1##x\"><u>LINK</u></a>cd\nsecond\nthird\nfourth");
  EXPECT_EQ(t.text(), "abLINKcd\nsecond\nthird\nfourth");
  EXPECT_FALSE(t.getTextFormat(0, 1).url.has_value());
  EXPECT_EQ(t.getTextFormat(2, 6).url, std::optional<std::string>("event:user_1##x"));
  EXPECT_FALSE(t.getTextFormat(6, 7).url.has_value());
  EXPECT_EQ(t.getCharIndexAtPoint(TextField::kGutter + 0.5, TextField::kGutter + 2), 0);
  const int inLink = t.getCharIndexAtPoint(TextField::kGutter + t.textWidth() / 2 - 10, TextField::kGutter + 2);
  EXPECT_GE(inLink, 2);
  EXPECT_LT(inLink, 8);
  EXPECT_EQ(t.getCharIndexAtPoint(399, TextField::kGutter + 2), -1) << "past the end of the line";
  EXPECT_EQ(t.getCharIndexAtPoint(5, 500), -1) << "below the lines";
  t.setScrollV(2);
  EXPECT_EQ(t.getCharIndexAtPoint(TextField::kGutter + 0.5, TextField::kGutter + 2), 9) << "scrolled: line 2 on top";
  EXPECT_NE(t.htmlText().find("<a href=\"event:user_1##x\">"), std::string::npos) << "the link survives a round trip";
}

}  // namespace
