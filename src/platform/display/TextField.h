#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/InteractiveObject.h"
#include "platform/display/TextFormat.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoLayoutLine PangoLayoutLine;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

struct TextSpan;

enum class TextFieldAutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

// A box of laid-out text, as the runtime's text field: per-range formats, a
// small html subset, auto-size, word wrap, scrolling by lines and simple
// input (typed text, backspace, delete, caret keys; no selection).
//
// Character indices count Unicode characters. Line breaks are kept as '\n'
// ("\r\n" and "\r" become '\n'). The text sits inside a 2-pixel gutter on
// every side of the box. It is laid out with Pango only when the content, a
// format or the wrap width changed, and drawn into a cached image at the
// device scale, which later frames just paint. Each paragraph (the text
// between two line breaks) is laid out on its own, and a change of content
// lays out again only the paragraphs it touched: a line added to a long
// text costs that line, not the whole text.
class TextField : public InteractiveObject {
 public:
  static constexpr double kGutter = 2;

  TextField();
  ~TextField() override;
  const char* className() const override { return "TextField"; }

  // Content.
  const std::string& text() const { return text_; }
  const std::string* diagnosticText() const override { return &text(); }
  // Replaces the text; all of it takes the default format.
  void setText(const std::string& t);
  void appendText(const std::string& t);
  // Replaces [begin, end) with t in the default format.
  void replaceText(int begin, int end, const std::string& t);
  std::string htmlText() const;
  void setHtmlText(const std::string& html);
  // Adds html at the end, read on its own (a tag it leaves open does not
  // reach text added later), without reading again what is there.
  void appendHtmlText(const std::string& html);
  int length() const { return static_cast<int>(chars_.size()); }

  // The format of text set or typed from now on. Setting merges: fields the
  // given format leaves unset keep their value.
  const TextFormat& defaultTextFormat() const { return default_; }
  void setDefaultTextFormat(const TextFormat& f);
  // Applies the fields f sets to [begin, end); begin -1 means all the text,
  // end -1 the one character at begin. Alignment and leading go to whole
  // paragraphs.
  void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
  // The fields on which all of [begin, end) agree.
  TextFormat getTextFormat(int begin = -1, int end = -1) const;

  // The box. Width and height set its size (the text is not scaled).
  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;
  TextFieldAutoSize autoSize() const { return autoSize_; }
  void setAutoSize(TextFieldAutoSize a);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  // Whether Enter makes a new line in an input field; line breaks in set
  // text show either way.
  bool multiline() const { return multiline_; }
  void setMultiline(bool v) { multiline_ = v; }
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  // Use the embedded font a format names (when registered with Fonts).
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool v);
  bool background() const { return background_; }
  void setBackground(bool v);
  uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(uint32_t rgb);
  bool border() const { return border_; }
  void setBorder(bool v);
  uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(uint32_t rgb);
  // Colour of the first character; setting colours all the text and the
  // default format.
  uint32_t textColor() const;
  void setTextColor(uint32_t rgb);

  // Metrics of the laid-out text.
  double textWidth() const;
  double textHeight() const;
  // Where the drawn glyphs end on the right, from the box's left edge (the
  // gutter and each line's alignment counted; 0 without text). Ink beyond
  // the box's width is cut off, as the box clips what it draws.
  double inkRight() const;
  int numLines() const;
  // Characters of the laid-out text that no installed font could draw
  // (shown as boxes): 0 when the fallback fonts cover the text.
  int unknownGlyphs() const;
  // 1-based first visible line.
  int scrollV() const;
  void setScrollV(int line);
  int maxScrollV() const;
  int bottomScrollV() const;
  // Text of a 0-based line, without its line break.
  std::string getLineText(int line) const;
  // Index of the first character of a 0-based line (-1 when out of range).
  int getLineOffset(int line) const;
  // The character under a point in the field's own coordinates, among the
  // visible lines (-1 when none is there).
  int getCharIndexAtPoint(double x, double y) const;

  // Input.
  TextFieldType type() const { return type_; }
  void setType(TextFieldType t);
  // Most characters the user may type in (0: no limit). Text set by code may be longer.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int n) { maxChars_ = std::max(0, n); }
  // Characters the user may type: ranges "a-z0-9", '^' switches to
  // excluding what follows, '\' escapes '-', '^' and '\'. Unset: anything;
  // empty: nothing.
  const std::optional<std::string>& restrict() const { return restrict_; }
  void setRestrict(std::optional<std::string> r);
  // Whether the user may type c (after the case change restrict may make).
  std::optional<char32_t> restrictedChar(char32_t c) const;
  bool displayAsPassword() const { return displayAsPassword_; }
  void setDisplayAsPassword(bool v);
  // Where typed text goes (0..length).
  int caretIndex() const { return caret_; }
  void setCaretIndex(int i);
  // Selection is not kept: the caret goes to end.
  void setSelection(int /*begin*/, int end) { setCaretIndex(end); }
  bool focused() const { return focused_; }

  bool acceptsFocus() const override { return type_ == TextFieldType::Input; }
  void focusChanged(bool focused) override;
  void defaultKeyDown(uint32_t keyCode, uint32_t charCode) override;
  void defaultTextInput(const std::string& text) override;

  void renderContent(RenderContext& ctx) override;

  // How many times the text was laid out (for tests of the layout cache).
  uint64_t layoutCount() const { return layouts_; }
  // How many paragraphs those layouts handed to Pango, over the field's life.
  uint64_t paragraphLayoutCount() const { return paragraphLayouts_; }
  // How many times the cached image was drawn.
  uint64_t paintCount() const { return paints_; }
  // The same, over every text field of the process (tests that a drawing
  // used no text).
  static uint64_t paintsInProcess();
  // How many times any text field of the process changed what it draws
  // (its text, formats or box).
  static uint64_t changesInProcess();
  // Hears each text field whose image is drawn anew, as it is drawn (a
  // script's text log); an empty function (the default) hears nothing.
  using DrawnWatch = std::function<void(const TextField&)>;
  static void setDrawnWatch(DrawnWatch watch);

 protected:
  Rectangle contentBounds() const override;
  bool hitTestContent(const Point& local) const override;

 private:
  struct Line {
    int begin = 0;  // first character
    int end = 0;    // one past the last, line break included
    double top = 0;
    double height = 0;
    double ascent = 0;
    double width = 0;
    double inkRight = 0;  // the glyphs' right edge from the line's start
    double leading = 0;
    TextFormatAlign align = TextFormatAlign::Left;
    PangoLayoutLine* pango = nullptr;
    int para = 0;  // index into paras_
  };
  // One paragraph's own layout: its rows are kept with their characters
  // counted from the paragraph's first and their tops from its top.
  struct Paragraph {
    int begin = 0;  // first character
    int end = 0;    // one past the last, its line break left out
    PangoLayout* layout = nullptr;
    std::vector<int> byteOf;  // character from begin to byte in the layout's string, and one past the end
    std::vector<Line> lines;
    double height = 0;  // its rows with their leading
  };
  struct RestrictRule {
    char32_t lo, hi;
    bool allow;
  };

  int intern(const TextFormat& f);
  void compactFormats();
  // Puts new content in place; false when it equals what is there.
  bool replaceContent(std::u32string chars, std::vector<int> fmts);
  // Before the content changes: keeps the laid-out paragraphs that stay as
  // they are, those within the first `same` characters and those within
  // the last `sameEnd`, moved by the change of length; lineBreakAt tells
  // whether the new text has a break at an index (or ends there).
  template <class LineBreakAt>
  void keepParagraphs(int same, int sameEnd, int newLength, LineBreakAt&& lineBreakAt);
  void dropParagraphs();
  void layParagraph(Paragraph& p);
  std::vector<TextSpan> spans() const;
  void insertTyped(const std::u32string& s);
  void eraseTyped(int begin, int end);
  int paragraphStart(int i) const;
  int paragraphEnd(int i) const;

  // Something drawn changed; layout says the text must be laid out again.
  void changed(bool layout);
  // The text or its formats changed: everything is laid out again.
  void textChanged();
  // The characters changed: the paragraphs not kept are laid out again.
  void contentChanged();
  // Lays out when needed and fits the box (auto-size), from const getters too.
  void update() const { const_cast<TextField*>(this)->updateLayout(); }
  void updateLayout();
  void layoutText();
  void clampScroll();
  // maxScrollV of the current layout, without laying out.
  int lastScroll() const;
  void scrollToCaret();
  int lineOfChar(int i) const;
  double alignOffset(const Line& l) const;
  void drawCache(double scale);
  void dispatchChange();

  std::u32string chars_;
  std::vector<int> fmt_;  // per character, into formats_
  std::vector<TextFormat> formats_;
  std::string text_;
  TextFormat default_;

  double boxW_ = 100, boxH_ = 100;
  TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
  bool wordWrap_ = false, multiline_ = false, selectable_ = true, embedFonts_ = false;
  bool background_ = false, border_ = false;
  uint32_t backgroundColor_ = 0xffffff, borderColor_ = 0;
  int scrollV_ = 1;

  TextFieldType type_ = TextFieldType::Dynamic;
  int maxChars_ = 0;
  std::optional<std::string> restrict_;
  std::vector<RestrictRule> restrictRules_;
  bool restrictDefaultAllow_ = true;
  bool displayAsPassword_ = false;
  int caret_ = 0;
  bool focused_ = false;

  // Layout state. paras_ holds every paragraph once laid out; between a
  // change of content and the next layout, only those kept.
  std::vector<Paragraph> paras_;
  bool layoutDirty_ = true;
  bool contentDirty_ = true;
  double laidWrapWidth_ = -1;
  TextFormat laidDefault_;
  uint64_t fontGeneration_ = 0;
  std::vector<Line> lines_;
  double textW_ = 0, textH_ = 0;
  uint64_t layouts_ = 0;
  uint64_t paragraphLayouts_ = 0;

  // Drawing cache.
  cairo_surface_t* cache_ = nullptr;
  double cacheScale_ = 0;
  bool cacheDirty_ = true;
  uint64_t paints_ = 0;
};

}  // namespace platform
