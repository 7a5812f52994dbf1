/*
 * Holds text as code points with one format index per character, lays it out with Pango paragraph
 * by paragraph, and paints it into a cached image. Edits go through replaceContent or
 * appendHtmlText, which keep the layouts of untouched paragraphs and mark the rest for work.
 * Queries call update() before they read rows or sizes, since an edit clears the rows at once and
 * they come back only with the next layout. Typed input arrives after the stage has dispatched its
 * event, edits at the caret and ends with a change event.
 */
#include "platform/display/TextField.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/BreakChances.h"
#include "platform/display/Fonts.h"
#include "platform/display/HtmlText.h"
#include "platform/display/RenderContext.h"
#include "platform/events/KeyboardEvent.h"

namespace platform {

namespace {

// Totals over all fields: drawCache adds to the first and changed to the second.
uint64_t allPaints = 0;
uint64_t allChanges = 0;

TextField::DrawnWatch& drawnWatch() {
  // Being local to the function, the watch is constructed on first use, so it exists whenever a
  // field draws or a watch is set.
  static TextField::DrawnWatch watch;
  return watch;
}

// Line breaks are kept as '\n' whatever the source used.
std::u32string normalise(const std::string& s) {
  std::u32string in = utf8::decode(s), out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    char32_t c = in[i];
    if (c == '\r') {
      // A pair of '\r' and '\n' makes one break, and so does a lone '\r': "a\r\nb\rc" becomes
      // "a\nb\nc".
      if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
      c = '\n';
    }
    out += c;
  }
  return out;
}

// The largest cached image side in device pixels; a larger box is cached at
// a lower scale rather than not at all.
constexpr double kMaxCacheSide = 4096;

void setRgb(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

}  // namespace

TextField::TextField() : default_(TextFormat::defaults()) { fontGeneration_ = Fonts::generation(); }

// Each paragraph owns one reference to its Pango layout, and the field owns the cache surface;
// both are released by hand.
TextField::~TextField() {
  dropParagraphs();
  if (cache_) cairo_surface_destroy(cache_);
}

// ---- content ----

int TextField::intern(const TextFormat& f) {
  // Equal formats share one index, so the rest of the class compares indices instead of formats.
  // Adding one may move the table, so no reference into formats_ may be held across a call.
  for (size_t i = 0; i < formats_.size(); ++i)
    if (formats_[i] == f) return static_cast<int>(i);
  formats_.push_back(f);
  return static_cast<int>(formats_.size() - 1);
}

// Renumbers the formats in order of first use in fmt_ and drops the others. Call it only once fmt_
// holds the new text, because an index interned but not yet stored there would lose its meaning.
// With 70 formats and fmt_ {5, 5, 69, 5}, the result is two formats and {0, 0, 1, 0}.
void TextField::compactFormats() {
  // Ranges formatted over and over leave formats nobody uses.
  if (formats_.size() <= 64) return;
  std::vector<int> remap(formats_.size(), -1);
  std::vector<TextFormat> kept;
  for (int& f : fmt_) {
    if (remap[f] < 0) {
      remap[f] = static_cast<int>(kept.size());
      kept.push_back(formats_[f]);
    }
    f = remap[f];
  }
  formats_ = std::move(kept);
}

// Takes over a complete new text; fmts must have one valid index into formats_ per character.
// Equal content returns false and leaves caret, layout and cache alone. Otherwise the caret goes
// to the end, which is why the typing methods set it again afterwards.
bool TextField::replaceContent(std::u32string chars, std::vector<int> fmts) {
  if (chars == chars_ && fmts == fmt_) return false;
  // What did not change, at the start and at the end, each as long as it
  // goes (the two may overlap: text taken from the front of lines that
  // start alike).
  const size_t shorter = std::min(chars.size(), chars_.size());
  // From "a\nb\nc" to "a\nx\nc" in one format, two characters match at the start and two at the
  // end, so only the middle paragraph is laid out again.
  size_t same = 0;
  while (same < shorter && chars[same] == chars_[same] && fmts[same] == fmt_[same]) ++same;
  size_t sameEnd = 0;
  while (sameEnd < shorter && chars[chars.size() - 1 - sameEnd] == chars_[chars_.size() - 1 - sameEnd] &&
         fmts[fmts.size() - 1 - sameEnd] == fmt_[fmt_.size() - 1 - sameEnd])
    ++sameEnd;
  const int newLength = static_cast<int>(chars.size());
  // This has to come before chars_ is replaced: it takes the old length from chars_, while the
  // callback reads the new text, which has not been moved from yet.
  keepParagraphs(static_cast<int>(same), static_cast<int>(sameEnd), newLength,
                 [&chars, newLength](int i) { return i >= newLength || chars[i] == '\n'; });
  chars_ = std::move(chars);
  fmt_ = std::move(fmts);
  text_ = utf8::encode(chars_);
  compactFormats();
  caret_ = length();
  contentChanged();
  return true;
}

// lineBreakAt answers for the new text and is true at its end as well. Changing "aa\nbb\ncc" to
// "aa\nbXb\ncc" gives same 4, sameEnd 4 and a shift of 1. Paragraph 0 to 2 stays, 3 to 5 touches
// the change and is released, and 6 to 8 becomes 7 to 9.
template <class LineBreakAt>
void TextField::keepParagraphs(int same, int sameEnd, int newLength, LineBreakAt&& lineBreakAt) {
  // A paragraph kept as before the change is a paragraph of the new text
  // at the same place: its characters and its line break (or the text's
  // end) are the new text's. One kept as after it is one at its place moved
  // by the change of length.
  // Rows point into the layouts: they are made again at the next layout.
  lines_.clear();
  // With a full layout already due, every kept layout would be stale, so none is worth carrying
  // over.
  if (layoutDirty_) {
    dropParagraphs();
    return;
  }
  const int oldLength = length();
  const int shift = newLength - oldLength;
  std::vector<Paragraph> kept;
  for (Paragraph& p : paras_) {
    bool keep = false;
    int moved = p.begin;
    if (p.end <= same && lineBreakAt(p.end)) {
      // Before the change, and the change does not run on from its end.
      keep = true;
    } else if (p.begin >= oldLength - sameEnd &&
               (p.begin > oldLength - sameEnd || p.begin + shift == 0 || lineBreakAt(p.begin + shift - 1))) {
      // After the change, and the change does not run into its start: its
      // start is the text's, or follows a line break the change left alone.
      keep = true;
      moved = p.begin + shift;
    }
    if (keep) {
      // The end is moved first, while p.begin still has its old value. The byte offsets and rows
      // inside the paragraph count from its start and need no change.
      p.end += moved - p.begin;
      p.begin = moved;
      kept.push_back(std::move(p));
    } else if (p.layout) {
      g_object_unref(p.layout);
    }
  }
  // Each kept one is a paragraph of the new text where it now starts; when
  // the start and the end overlap, two may stand for the same one.
  std::stable_sort(kept.begin(), kept.end(), [](const Paragraph& a, const Paragraph& b) { return a.begin < b.begin; });
  // Clearing releases no layouts: those not kept were released above, and the others now belong to
  // the entries in kept.
  paras_.clear();
  for (Paragraph& p : kept) {
    if (!paras_.empty() && paras_.back().begin == p.begin) {
      if (p.layout) g_object_unref(p.layout);
      continue;
    }
    paras_.push_back(std::move(p));
  }
}

// The rows go together with the layouts because they hold borrowed pointers to Pango lines inside
// them.
void TextField::dropParagraphs() {
  for (Paragraph& p : paras_)
    if (p.layout) g_object_unref(p.layout);
  paras_.clear();
  lines_.clear();
}

// The whole text takes the default format, so formats set on ranges before are lost.
void TextField::setText(const std::string& t) {
  std::u32string c = normalise(t);
  std::vector<int> f(c.size(), intern(default_));
  replaceContent(std::move(c), std::move(f));
}

void TextField::appendText(const std::string& t) { replaceText(length(), length(), t); }

// Positions out of range are clamped, and an end before begin turns the call into an insertion:
// replaceText(3, 1, "x") on "abcd" gives "abcxd". The new characters take the default format, not
// that of their neighbours.
void TextField::replaceText(int begin, int end, const std::string& t) {
  begin = std::clamp(begin, 0, length());
  end = std::clamp(end, begin, length());
  std::u32string add = normalise(t);
  std::u32string c = chars_.substr(0, begin) + add + chars_.substr(end);
  std::vector<int> f(fmt_.begin(), fmt_.begin() + begin);
  f.insert(f.end(), add.size(), intern(default_));
  f.insert(f.end(), fmt_.begin() + end, fmt_.end());
  replaceContent(std::move(c), std::move(f));
}

std::vector<TextSpan> TextField::spans() const {
  std::vector<TextSpan> out;
  for (size_t i = 0; i < chars_.size(); ++i) {
    if (i == 0 || fmt_[i] != fmt_[i - 1]) out.push_back({U"", formats_[fmt_[i]]});
    out.back().text += chars_[i];
  }
  return out;
}

std::string TextField::htmlText() const { return HtmlText::build(spans(), default_); }

void TextField::setHtmlText(const std::string& html) {
  std::u32string c;
  std::vector<int> f;
  for (auto& span : HtmlText::parse(html, default_)) {
    std::u32string part = normalise(utf8::encode(span.text));
    c += part;
    // The count comes from the normalised part, because a '\r' and '\n' pair shrinks to one
    // character and chars and formats must stay equally long.
    f.insert(f.end(), part.size(), intern(span.format));
  }
  replaceContent(std::move(c), std::move(f));
}

// Appends without copying or comparing the old text, so a growing log lays out only its end. With
// "a\nb" plus "c", the paragraph "a" is kept and "b" is laid out again as "bc"; if the addition
// starts with a line break, "b" is kept too. Nothing to add leaves even the caret where it was.
void TextField::appendHtmlText(const std::string& html) {
  std::u32string add;
  std::vector<int> f;
  for (auto& span : HtmlText::parse(html, default_)) {
    std::u32string part = normalise(utf8::encode(span.text));
    add += part;
    f.insert(f.end(), part.size(), intern(span.format));
  }
  if (add.empty()) return;
  const int oldLength = length();
  const int newLength = oldLength + static_cast<int>(add.size());
  keepParagraphs(oldLength, 0, newLength, [this, &add, oldLength, newLength](int i) {
    return i >= newLength || (i < oldLength ? chars_[i] : add[i - oldLength]) == '\n';
  });
  chars_ += add;
  fmt_.insert(fmt_.end(), f.begin(), f.end());
  text_ += utf8::encode(add);
  compactFormats();
  caret_ = length();
  contentChanged();
}

// Existing characters keep their formats. No redraw is requested here; updateLayout later sees
// that default_ differs from laidDefault_ and lays everything out again.
void TextField::setDefaultTextFormat(const TextFormat& f) { default_.mergeFrom(f); }

int TextField::paragraphStart(int i) const {
  while (i > 0 && chars_[i - 1] != '\n') --i;
  return i;
}

// The result is one past the paragraph's line break, or the text's length: in "ab\ncd", index 0
// gives 3 and index 4 gives 5.
int TextField::paragraphEnd(int i) const {
  while (i < length() && chars_[i] != '\n') ++i;
  return std::min(i + 1, length());
}

// A negative begin means the whole text, and a begin without an end means one character. Alignment
// and leading belong to paragraphs, so they are split off and applied to every paragraph the range
// touches, while the other properties stay within the range.
void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
  if (begin < 0) {
    begin = 0;
    end = length();
  } else if (end < 0) {
    end = begin + 1;
  }
  begin = std::clamp(begin, 0, length());
  end = std::clamp(end, begin, length());
  if (begin == end) return;
  TextFormat chars = f, paras;
  chars.align.reset();
  chars.leading.reset();
  paras.align = f.align;
  paras.leading = f.leading;
  bool any = false;
  auto apply = [&](int b, int e, const TextFormat& part) {
    for (int i = b; i < e; ++i) {
      int idx = intern(formats_[fmt_[i]].mergedWith(part));
      if (idx != fmt_[i]) {
        fmt_[i] = idx;
        any = true;
      }
    }
  };
  apply(begin, end, chars);
  // The range's last character is end - 1. For the range 0 to 3 of "ab\ncd" that is the break
  // itself, so the second paragraph is left alone; asking at 3 would include it.
  if (paras.align || paras.leading) apply(paragraphStart(begin), paragraphEnd(end - 1), paras);
  if (!any) return;
  compactFormats();
  // The characters are the same but their formats are not, so every layout is discarded rather
  // than matched by position.
  textChanged();
}

// Starts from the first character's format and intersects it with each differing one in the range.
// Unlike in setTextFormat, a negative end here reaches to the end of the text. The clamping leaves
// at least one character; an empty text answers with the default format.
TextFormat TextField::getTextFormat(int begin, int end) const {
  if (chars_.empty()) return default_;
  if (begin < 0) begin = 0;
  if (end < 0) end = length();
  begin = std::clamp(begin, 0, length() - 1);
  end = std::clamp(end, begin + 1, length());
  TextFormat r = formats_[fmt_[begin]];
  for (int i = begin + 1; i < end; ++i)
    if (fmt_[i] != fmt_[i - 1]) r.intersectWith(formats_[fmt_[i]]);
  return r;
}

uint32_t TextField::textColor() const {
  return chars_.empty() ? default_.color.value_or(0) : formats_[fmt_[0]].color.value_or(0);
}

// Colours both the present text and what is added later. On an empty text setTextFormat returns
// early, and only the default changes.
void TextField::setTextColor(uint32_t rgb) {
  default_.color = rgb & 0xffffff;
  TextFormat f;
  f.color = rgb & 0xffffff;
  setTextFormat(f);
}

// ---- box and flags ----

double TextField::width() const {
  update();
  return DisplayObject::width();
}

double TextField::height() const {
  update();
  return DisplayObject::height();
}

// NaN is ignored and a negative width becomes 0. No full layout is requested, since updateLayout
// compares the wrap width itself and rows without word wrap don't depend on the box.
void TextField::setWidth(double w) {
  if (std::isnan(w)) return;
  w = std::max(0.0, w);
  if (w == boxW_) return;
  boxW_ = w;
  changed(false);
}

void TextField::setHeight(double h) {
  if (std::isnan(h)) return;
  h = std::max(0.0, h);
  if (h == boxH_) return;
  boxH_ = h;
  changed(false);
}

void TextField::setAutoSize(TextFieldAutoSize a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  changed(false);
}

void TextField::setWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  changed(true);
}

void TextField::setEmbedFonts(bool v) {
  if (v == embedFonts_) return;
  embedFonts_ = v;
  changed(true);
}

void TextField::setBackground(bool v) {
  if (v == background_) return;
  background_ = v;
  changed(false);
}

void TextField::setBackgroundColor(uint32_t rgb) {
  rgb &= 0xffffff;
  if (rgb == backgroundColor_) return;
  backgroundColor_ = rgb;
  changed(false);
}

void TextField::setBorder(bool v) {
  if (v == border_) return;
  border_ = v;
  changed(false);
}

void TextField::setBorderColor(uint32_t rgb) {
  rgb &= 0xffffff;
  if (rgb == borderColor_) return;
  borderColor_ = rgb;
  changed(false);
}

void TextField::setType(TextFieldType t) {
  if (t == type_) return;
  type_ = t;
  changed(false);
}

void TextField::setDisplayAsPassword(bool v) {
  if (v == displayAsPassword_) return;
  displayAsPassword_ = v;
  changed(true);
}

// Marks work without doing it. With layout true the paragraph layouts are stale; with false only
// the cached picture is.
void TextField::changed(bool layout) {
  ++allChanges;
  if (layout) layoutDirty_ = true;
  cacheDirty_ = true;
  invalidate();
}

void TextField::textChanged() {
  changed(true);
  contentChanged();
}

// Unlike textChanged, this leaves layoutDirty_ alone, so layoutText can reuse the paragraphs that
// keepParagraphs left in place.
void TextField::contentChanged() {
  contentDirty_ = true;
  changed(false);
  // A centred or right-anchored box moves when the text changes, and code
  // that places the field right after setting its text expects the move to
  // have happened already. Box and flag changes wait for the next look, so
  // that a width set before word wrap is turned on is the wrap width.
  if (autoSize_ == TextFieldAutoSize::Center || autoSize_ == TextFieldAutoSize::Right) updateLayout();
}

// ---- layout ----

void TextField::updateLayout() {
  double wrapWidth = std::max(0.0, boxW_ - 2 * kGutter);
  // Any of these makes all paragraph layouts stale, including those kept through an edit. The wrap
  // width counts only while word wrap is on.
  if (layoutDirty_ || fontGeneration_ != Fonts::generation() || (wordWrap_ && wrapWidth != laidWrapWidth_) ||
      !(default_ == laidDefault_)) {
    dropParagraphs();
    layoutDirty_ = true;
  }
  if (layoutDirty_ || contentDirty_) layoutText();
  if (autoSize_ != TextFieldAutoSize::None) {
    double w = wordWrap_ ? boxW_ : textW_ + 2 * kGutter;
    double h = textH_ + 2 * kGutter;
    if (w != boxW_ || h != boxH_) {
      double dx = 0;
      // A box 100 wide whose text needs 60 moves right by 20 when centred and by 40 when
      // right-anchored, which holds its middle or its right edge in place.
      if (!wordWrap_ && autoSize_ == TextFieldAutoSize::Center) dx = (boxW_ - w) / 2;
      if (!wordWrap_ && autoSize_ == TextFieldAutoSize::Right) dx = boxW_ - w;
      boxW_ = w;
      boxH_ = h;
      cacheDirty_ = true;
      invalidate();
      // dx is in the field's own units and x in the parent's, hence the factor scaleX().
      if (dx != 0) setX(x() + dx * scaleX());
    }
  }
  // This comes last because the highest scroll position depends on the new rows and the new box
  // height.
  clampScroll();
}

// Fills in the layout, byte offsets, rows and height of a paragraph whose begin and end are set.
// laidWrapWidth_ must be current before the call. Positions are stored relative to the paragraph,
// so it can be moved later without a new layout.
void TextField::layParagraph(Paragraph& p) {
  ++paragraphLayouts_;
  p.layout = pango_layout_new(Fonts::pangoContext());
  PangoLayout* layout = p.layout;

  // The laid-out string: the text, or a '*' for each character of a
  // password, with a zero-width space before each character breaksBefore
  // names.
  std::string s;
  // Pango counts in UTF-8 bytes, so byteOf maps each character to its offset in the laid-out
  // string, with one more entry for the end. "aé" gives {0, 1, 3}, and as a password "**" gives
  // {0, 1, 2}. An inserted break chance comes before the recorded offset, so it never counts as a
  // character of the text.
  auto build = [&](const std::vector<bool>& breaksBefore) {
    s.clear();
    p.byteOf.assign(static_cast<size_t>(p.end - p.begin) + 1, 0);
    for (int i = p.begin; i < p.end; ++i) {
      if (!breaksBefore.empty() && breaksBefore[i - p.begin]) utf8::append(s, BreakChances::kBreakChance);
      p.byteOf[i - p.begin] = static_cast<int>(s.size());
      char32_t c = chars_[i];
      if (displayAsPassword_) c = '*';
      // Other controls take no room (Pango would draw them as boxes, and a
      // NUL would cut the string).
      if ((c < 0x20 && c != '\t') || c == 0x7f) c = BreakChances::kBreakChance;
      utf8::append(s, c);
    }
    p.byteOf[p.end - p.begin] = static_cast<int>(s.size());
  };
  // The plain string is built first because BreakChances examines it; a second build follows only
  // if it names places.
  build({});
  // Wrapped, a long run without a place to break gets places of its own
  // (BreakChances says why); the text itself stays as it is.
  if (wordWrap_ && p.end - p.begin > BreakChances::kMaxUnbrokenRun) {
    const std::vector<bool> breaks = BreakChances::before(s, p.end - p.begin);
    if (!breaks.empty()) build(breaks);
  }
  pango_layout_set_text(layout, s.c_str(), static_cast<int>(s.size()));

  // The default format decides the height of an empty line (the caret's);
  // an empty paragraph before a line break takes the break's, as it does
  // when the text is laid out whole.
  const TextFormat& base = p.begin == p.end && p.end < length() ? formats_[fmt_[p.end]] : default_;
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, Fonts::familyFor(base.font.value_or(""), embedFonts_).c_str());
  pango_font_description_set_absolute_size(desc, base.size.value_or(12) * PANGO_SCALE);
  pango_font_description_set_weight(desc, base.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, base.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);

  PangoAttrList* attrs = pango_attr_list_new();
  // Takes a range of characters and sets it as bytes. The list owns the attribute once it is
  // inserted.
  auto add = [&](PangoAttribute* a, int b, int e) {
    a->start_index = static_cast<guint>(p.byteOf[b - p.begin]);
    a->end_index = static_cast<guint>(p.byteOf[e - p.begin]);
    pango_attr_list_insert(attrs, a);
  };
  // Each pass covers one run of equal format indices, so a paragraph in a single format gets one
  // set of attributes.
  for (int b = p.begin; b < p.end;) {
    int e = b + 1;
    while (e < p.end && fmt_[e] == fmt_[b]) ++e;
    const TextFormat& f = formats_[fmt_[b]];
    add(pango_attr_family_new(Fonts::familyFor(f.font.value_or(""), embedFonts_).c_str()), b, e);
    add(pango_attr_size_new_absolute(static_cast<int>(f.size.value_or(12) * PANGO_SCALE)), b, e);
    add(pango_attr_weight_new(f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), b, e);
    add(pango_attr_style_new(f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL), b, e);
    if (f.underline.value_or(false)) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), b, e);
    uint32_t c = f.color.value_or(0);
    // Pango colours have 16 bits per channel: the factor 257 takes 0 to 0 and 255 to 65535, so
    // full intensity stays full.
    add(pango_attr_foreground_new(guint16(((c >> 16) & 0xff) * 257), guint16(((c >> 8) & 0xff) * 257),
                                  guint16((c & 0xff) * 257)),
        b, e);
    if (double ls = f.letterSpacing.value_or(0); ls != 0)
      add(pango_attr_letter_spacing_new(static_cast<int>(ls * PANGO_SCALE)), b, e);
    b = e;
  }
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);

  if (wordWrap_) {
    pango_layout_set_width(layout, static_cast<int>(laidWrapWidth_ * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  } else {
    pango_layout_set_width(layout, -1);
  }
  // Pango justifies a whole layout: the paragraph's own alignment decides.
  bool justify = wordWrap_ && p.begin < p.end && formats_[fmt_[p.begin]].align == TextFormatAlign::Justify;
  pango_layout_set_justify(layout, justify);
  pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);

  // Rows are placed here rather than by Pango, so that alignment and
  // leading can differ from paragraph to paragraph.
  p.lines.clear();
  double y = 0;
  // An empty paragraph in the middle of the text takes the format of its own line break. After a
  // trailing break there is no character left, so the break before it decides, and an empty text
  // uses the default.
  const TextFormat& first = p.begin < length() ? formats_[fmt_[p.begin]]
                            : p.begin > 0      ? formats_[fmt_[p.begin - 1]]
                                               : default_;
  const TextFormatAlign align = first.align.value_or(TextFormatAlign::Left);
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoLayoutLine* pl = pango_layout_iter_get_line_readonly(it);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    int baseline = pango_layout_iter_get_baseline(it);
    Line l;
    l.pango = pl;
    auto firstByte = static_cast<int>(pl->start_index);
    // Finds the first character at or after the row's first byte. With a three-byte break chance
    // between "a" and "b" the offsets are {0, 4, 5}, and a row starting at byte 1 begins with
    // character 1, the "b".
    l.begin = static_cast<int>(std::lower_bound(p.byteOf.begin(), p.byteOf.end(), firstByte) - p.byteOf.begin());
    // The offsets have one entry more than there are characters, so a search past all of them is
    // brought back to the paragraph's end.
    l.begin = std::min(l.begin, p.end - p.begin);
    l.height = logical.height / double(PANGO_SCALE);
    l.ascent = (baseline - logical.y) / double(PANGO_SCALE);
    l.width = logical.width / double(PANGO_SCALE);
    PangoRectangle ink;
    pango_layout_line_get_extents(pl, &ink, nullptr);
    l.inkRight = ink.width > 0 ? (ink.x + ink.width) / double(PANGO_SCALE) : 0;
    const int at = p.begin + l.begin;
    const TextFormat& f = at < length() ? formats_[fmt_[at]] : at > 0 ? formats_[fmt_[at - 1]] : default_;
    l.align = align;
    l.leading = f.leading.value_or(0);
    l.top = y;
    // The leading follows the last row too, so p.height is the distance to the next paragraph's
    // first row.
    y += l.height + l.leading;
    p.lines.push_back(l);
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  p.height = y;
}

// Rebuilds paras_ and lines_, reusing each old paragraph that still has the same begin and end.
// The flags are cleared and the inputs recorded first, which gives updateLayout something to
// compare with next time.
void TextField::layoutText() {
  ++layouts_;
  const bool whole = layoutDirty_;
  layoutDirty_ = false;
  contentDirty_ = false;
  fontGeneration_ = Fonts::generation();
  laidDefault_ = default_;
  cacheDirty_ = true;
  if (whole) dropParagraphs();
  laidWrapWidth_ = std::max(0.0, boxW_ - 2 * kGutter);

  // The paragraphs of the text, each with the layout kept for it or a new
  // one.
  std::vector<Paragraph> paras;
  size_t kept = 0;
  // The loop ends only after a paragraph that reaches the end of the text. So "a\n" yields 0 to 1
  // and an empty one at 2, and an empty text still yields one paragraph, whose row gives the caret
  // its place and height.
  for (int b = 0;;) {
    int e = b;
    while (e < length() && chars_[e] != '\n') ++e;
    // Both lists run in order of begin, so an old paragraph starting before b can no longer match
    // and its layout is released.
    while (kept < paras_.size() && paras_[kept].begin < b) {
      if (paras_[kept].layout) g_object_unref(paras_[kept].layout);
      ++kept;
    }
    if (kept < paras_.size() && paras_[kept].begin == b && paras_[kept].end == e) {
      paras.push_back(std::move(paras_[kept++]));
    } else {
      Paragraph p;
      p.begin = b;
      p.end = e;
      layParagraph(p);
      paras.push_back(std::move(p));
    }
    if (e >= length()) break;
    b = e + 1;
  }
  for (; kept < paras_.size(); ++kept)
    if (paras_[kept].layout) g_object_unref(paras_[kept].layout);
  paras_ = std::move(paras);

  lines_.clear();
  textW_ = 0;
  double y = 0;
  for (size_t i = 0; i < paras_.size(); ++i) {
    const Paragraph& p = paras_[i];
    // Works on a copy: the paragraph's own rows must stay relative, or a reused paragraph would be
    // shifted again at the next layout.
    for (Line l : p.lines) {
      l.begin += p.begin;
      l.top += y;
      l.para = static_cast<int>(i);
      textW_ = std::max(textW_, l.width);
      lines_.push_back(l);
    }
    y += p.height;
  }
  // A row ends where the next begins, so a line break belongs to the row it closes.
  for (size_t i = 0; i < lines_.size(); ++i) lines_[i].end = i + 1 < lines_.size() ? lines_[i + 1].begin : length();
  // The leading of the last line is not part of the text's height.
  textH_ = chars_.empty() ? 0 : lines_.back().top + lines_.back().height;
  if (chars_.empty()) textW_ = 0;
}

// Shorter text or a taller box can leave the scroll position past the last useful one. It is only
// ever lowered here.
void TextField::clampScroll() {
  int m = lastScroll();
  if (scrollV_ > m) {
    scrollV_ = m;
    cacheDirty_ = true;
  }
}

double TextField::textWidth() const {
  update();
  return textW_;
}

double TextField::textHeight() const {
  update();
  return textH_;
}

double TextField::inkRight() const {
  update();
  double right = 0;
  for (const Line& l : lines_)
    if (l.inkRight > 0) right = std::max(right, kGutter + alignOffset(l) + l.inkRight);
  return right;
}

int TextField::unknownGlyphs() const {
  update();
  int unknown = 0;
  for (const Paragraph& p : paras_)
    if (p.layout) unknown += pango_layout_get_unknown_glyphs_count(p.layout);
  return unknown;
}

int TextField::numLines() const {
  update();
  return static_cast<int>(lines_.size());
}

int TextField::scrollV() const {
  update();
  return scrollV_;
}

void TextField::setScrollV(int line) {
  update();
  line = std::clamp(line, 1, lastScroll());
  if (line == scrollV_) return;
  scrollV_ = line;
  changed(false);
}

int TextField::maxScrollV() const {
  update();
  return lastScroll();
}

// The smallest 1-based top row from which the rest fits the box. Five rows of 10 in a room of 30
// give 3. If even the last row is too tall, that row is the answer. It doesn't call update(), as
// it runs inside updateLayout through clampScroll.
int TextField::lastScroll() const {
  if (lines_.empty()) return 1;
  double room = boxH_ - 2 * kGutter;
  double bottom = lines_.back().top + lines_.back().height;
  int s = 0;
  while (s + 1 < static_cast<int>(lines_.size()) && bottom - lines_[s].top > room) ++s;
  return s + 1;
}

// The last row that fits wholly, counted from 1, but at least the top row itself. With rows of 10,
// a room of 30 and scrollV_ 2, the result is 4.
int TextField::bottomScrollV() const {
  update();
  if (lines_.empty()) return 1;
  double room = boxH_ - 2 * kGutter;
  int first = scrollV_ - 1;
  int last = first;
  while (last + 1 < static_cast<int>(lines_.size()) &&
         lines_[last + 1].top + lines_[last + 1].height - lines_[first].top <= room)
    ++last;
  return last + 1;
}

// Rows count from 0 here, while scroll positions count from 1. The closing line break is left out,
// and a row out of range gives an empty string.
std::string TextField::getLineText(int line) const {
  update();
  if (line < 0 || line >= static_cast<int>(lines_.size())) return {};
  const Line& l = lines_[line];
  int e = l.end;
  if (e > l.begin && chars_[e - 1] == '\n') --e;
  return utf8::encode(chars_.substr(l.begin, e - l.begin));
}

int TextField::getLineOffset(int line) const {
  update();
  if (line < 0 || line >= static_cast<int>(lines_.size())) return -1;
  return lines_[line].begin;
}

// The last row beginning at or before i wins, so a caret exactly at a wrap sits at the start of
// the lower row.
int TextField::lineOfChar(int i) const {
  int found = 0;
  for (size_t k = 0; k < lines_.size(); ++k)
    if (lines_[k].begin <= i) found = static_cast<int>(k);
  return found;
}

double TextField::alignOffset(const Line& l) const {
  double room = boxW_ - 2 * kGutter;
  // A row wider than the room has no spare space and starts at the left edge whatever its
  // alignment.
  double spare = std::max(0.0, room - l.width);
  switch (l.align) {
    case TextFormatAlign::Center:
      return spare / 2;
    case TextFormatAlign::Right:
      return spare;
    default:
      return 0;
  }
}

int TextField::getCharIndexAtPoint(double x, double y) const {
  update();
  if (lines_.empty() || chars_.empty()) return -1;
  int first = std::clamp(scrollV_ - 1, 0, static_cast<int>(lines_.size()) - 1);
  // Turns the point into text coordinates by adding the top of the first visible row.
  double ly = y - kGutter + lines_[first].top;
  for (size_t i = first; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (ly < l.top || ly >= l.top + l.height + l.leading) continue;
    if (l.top - lines_[first].top >= boxH_) return -1;
    int index = 0, trailing = 0;
    double lx = x - kGutter - alignOffset(l);
    if (lx < 0 || lx > l.width) return -1;
    // The trailing part is not used: the result is the character under the point, not the nearest
    // gap between two.
    pango_layout_line_x_to_index(l.pango, static_cast<int>(lx * PANGO_SCALE), &index, &trailing);
    const Paragraph& p = paras_[l.para];
    int c = p.begin + static_cast<int>(std::lower_bound(p.byteOf.begin(), p.byteOf.end(), index) - p.byteOf.begin());
    return c < length() ? c : -1;
  }
  return -1;
}

Rectangle TextField::contentBounds() const {
  update();
  return {0, 0, boxW_, boxH_};
}

// The whole box takes hits, edges included, whether or not any text or background is there.
bool TextField::hitTestContent(const Point& p) const {
  update();
  return p.x >= 0 && p.y >= 0 && p.x <= boxW_ && p.y <= boxH_;
}

// ---- input ----

void TextField::setRestrict(std::optional<std::string> r) {
  restrict_ = std::move(r);
  restrictRules_.clear();
  restrictDefaultAllow_ = true;
  if (!restrict_) return;
  std::u32string s = utf8::decode(*restrict_);
  // Starting with '^' means: everything but what follows.
  size_t i = 0;
  // Without a leading '^' only listed characters pass, so an empty string lets nothing through,
  // whereas no restriction at all lets everything through.
  restrictDefaultAllow_ = !s.empty() && s[0] == '^';
  bool allow = true;
  if (restrictDefaultAllow_) {
    allow = false;
    i = 1;
  }
  // A backslash makes the next character literal, so '^', '-' and the backslash itself can be
  // listed. Callers must make sure that i is within the string.
  auto next = [&](char32_t& c) {
    if (s[i] == '\\' && i + 1 < s.size()) ++i;
    c = s[i++];
  };
  while (i < s.size()) {
    // A later '^' switches between allowing and refusing. "A-Z^Q" yields an allowing rule for A to
    // Z and a refusing one for Q.
    if (s[i] == '^') {
      allow = !allow;
      ++i;
      continue;
    }
    char32_t lo, hi;
    next(lo);
    hi = lo;
    if (i + 1 < s.size() && s[i] == '-') {
      ++i;
      next(hi);
      if (hi < lo) std::swap(lo, hi);
    }
    restrictRules_.push_back({lo, hi, allow});
  }
}

std::optional<char32_t> TextField::restrictedChar(char32_t c) const {
  if (!restrict_) return c;
  auto allowed = [&](char32_t ch) {
    bool ok = restrictDefaultAllow_;
    // The last matching rule decides, so with "A-Z^Q" a 'Q' matches both rules and is refused. The
    // order of restrictRules_ therefore matters.
    for (const auto& r : restrictRules_)
      if (ch >= r.lo && ch <= r.hi) ok = r.allow;
    return ok;
  };
  if (allowed(c)) return c;
  // A field that takes only capitals takes a typed small letter as a capital
  // (and the other way round), as the runtime did.
  char32_t other = c;
  if (c >= 'a' && c <= 'z') other = c - 'a' + 'A';
  if (c >= 'A' && c <= 'Z') other = c - 'A' + 'a';
  if (other != c && allowed(other)) return other;
  return std::nullopt;
}

void TextField::setCaretIndex(int i) {
  i = std::clamp(i, 0, length());
  if (i == caret_) return;
  caret_ = i;
  // The caret is painted into the cache, so moving it needs a redraw only while it is shown.
  if (focused_ && type_ == TextFieldType::Input) changed(false);
}

void TextField::focusChanged(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (type_ == TextFieldType::Input) changed(false);
}

// The caret is read first and set again afterwards, since replaceContent sends it to the end.
// Scrolling uses the restored caret, and the change event goes last.
void TextField::insertTyped(const std::u32string& s) {
  int at = caret_;
  std::u32string c = chars_.substr(0, at) + s + chars_.substr(at);
  std::vector<int> f(fmt_.begin(), fmt_.begin() + at);
  f.insert(f.end(), s.size(), intern(default_));
  f.insert(f.end(), fmt_.begin() + at, fmt_.end());
  replaceContent(std::move(c), std::move(f));
  caret_ = at + static_cast<int>(s.size());
  scrollToCaret();
  dispatchChange();
}

// Expects 0 <= begin <= end <= length(); defaultKeyDown checks the caret against the text's ends
// before calling.
void TextField::eraseTyped(int begin, int end) {
  std::u32string c = chars_.substr(0, begin) + chars_.substr(end);
  std::vector<int> f(fmt_.begin(), fmt_.begin() + begin);
  f.insert(f.end(), fmt_.begin() + end, fmt_.end());
  replaceContent(std::move(c), std::move(f));
  caret_ = begin;
  scrollToCaret();
  dispatchChange();
}

void TextField::dispatchChange() {
  // Listeners may take the field down; nothing of it is touched afterwards.
  Event e(Event::CHANGE, true);
  dispatchEvent(e);
}

void TextField::scrollToCaret() {
  update();
  int line = lineOfChar(caret_) + 1;
  if (line < scrollV_) {
    setScrollV(line);
  } else {
    while (line > bottomScrollV() && scrollV_ < lastScroll()) setScrollV(scrollV_ + 1);
  }
  cacheDirty_ = true;
}

void TextField::defaultTextInput(const std::string& text) {
  if (type_ != TextFieldType::Input) return;
  std::u32string add;
  for (char32_t c : utf8::decode(text)) {
    // Line breaks come from the Enter key only; other controls never.
    if (c < 0x20 || c == 0x7f) continue;
    // Characters accepted so far count towards the limit, refused ones don't. With 8 of 10 used
    // and no restriction, "abcd" adds "ab". A limit of 0 means none.
    if (maxChars_ > 0 && length() + static_cast<int>(add.size()) >= maxChars_) break;
    if (auto ok = restrictedChar(c)) add += *ok;
  }
  if (!add.empty()) insertTyped(add);
}

// The stage calls this after the key event, and only if dispatching it allowed the default action.
// Keys not listed do nothing.
void TextField::defaultKeyDown(uint32_t keyCode, uint32_t /*charCode*/) {
  if (type_ != TextFieldType::Input) return;
  switch (keyCode) {
    case KeyboardEvent::BACKSPACE:
      if (caret_ > 0) eraseTyped(caret_ - 1, caret_);
      break;
    case KeyboardEvent::DELETE_KEY:
      if (caret_ < length()) eraseTyped(caret_, caret_ + 1);
      break;
    case KeyboardEvent::LEFT:
      setCaretIndex(caret_ - 1);
      break;
    case KeyboardEvent::RIGHT:
      setCaretIndex(caret_ + 1);
      break;
    case KeyboardEvent::HOME: {
      // An edit clears the rows, so they must be brought up to date before they are indexed.
      update();
      setCaretIndex(lines_[lineOfChar(caret_)].begin);
      break;
    }
    case KeyboardEvent::END: {
      update();
      const Line& l = lines_[lineOfChar(caret_)];
      int e = l.end;
      if (e > l.begin && chars_[e - 1] == '\n') --e;
      setCaretIndex(e);
      break;
    }
    case KeyboardEvent::ENTER:
      if (multiline_ && (maxChars_ == 0 || length() < maxChars_)) insertTyped(U"\n");
      break;
    default:
      break;
  }
}

// ---- drawing ----

void TextField::drawCache(double scale) {
  // Rounding up covers the whole box, and the minimum of 1 avoids an empty surface.
  int pw = std::max(1, static_cast<int>(std::ceil(boxW_ * scale)));
  int ph = std::max(1, static_cast<int>(std::ceil(boxH_ * scale)));
  if (!cache_ || cairo_image_surface_get_width(cache_) != pw || cairo_image_surface_get_height(cache_) != ph) {
    if (cache_) cairo_surface_destroy(cache_);
    cache_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  }
  cairo_t* cr = cairo_create(cache_);
  // The surface is reused while its size stays the same, so the old picture has to be cleared to
  // transparent first.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_scale(cr, scale, scale);
  if (background_) {
    setRgb(cr, backgroundColor_);
    cairo_rectangle(cr, 0, 0, boxW_, boxH_);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 0, boxW_, boxH_);
  cairo_clip(cr);
  int first = std::clamp(scrollV_ - 1, 0, std::max(0, static_cast<int>(lines_.size()) - 1));
  double shift = lines_.empty() ? 0 : lines_[first].top;
  for (size_t i = first; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    double top = kGutter + l.top - shift;
    if (top >= boxH_) break;
    // Pango draws a single line from its baseline, hence the ascent added to the row's top.
    cairo_move_to(cr, kGutter + alignOffset(l), top + l.ascent);
    pango_cairo_show_layout_line(cr, l.pango);
  }
  if (focused_ && type_ == TextFieldType::Input && !lines_.empty()) {
    int li = lineOfChar(caret_);
    const Line& l = lines_[li];
    int xPango = 0;
    const Paragraph& p = paras_[l.para];
    const int local = std::clamp(std::min(caret_, length()) - p.begin, 0, p.end - p.begin);
    pango_layout_line_index_to_x(l.pango, p.byteOf[local], 0, &xPango);
    double cx = kGutter + alignOffset(l) + xPango / double(PANGO_SCALE);
    double top = kGutter + l.top - shift;
    setRgb(cr, default_.color.value_or(0));
    // The caret is one device pixel wide and starts on a whole one: at scale 2, a position of 10.3
    // becomes 10 with a width of 0.5.
    cairo_rectangle(cr, std::floor(cx * scale) / scale, top, 1 / scale, l.height);
    cairo_fill(cr);
  }
  cairo_reset_clip(cr);
  if (border_) {
    setRgb(cr, borderColor_);
    cairo_set_line_width(cr, 1);
    // A stroke lies half on each side of its path, so the inset of 0.5 keeps the border of width 1
    // inside the box.
    cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxW_ - 1), std::max(0.0, boxH_ - 1));
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(cache_);
  cacheScale_ = scale;
  cacheDirty_ = false;
  ++paints_;
  ++allPaints;
  // The watch runs last, when the cache and its flags already describe the new picture.
  if (const DrawnWatch& watch = drawnWatch()) watch(*this);
}

uint64_t TextField::paintsInProcess() { return allPaints; }

uint64_t TextField::changesInProcess() { return allChanges; }

void TextField::setDrawnWatch(DrawnWatch watch) { drawnWatch() = std::move(watch); }

void TextField::renderContent(RenderContext& ctx) {
  // Must come before the tests below, as it may resize the box and mark the cache stale.
  update();
  if (boxW_ <= 0 || boxH_ <= 0) return;
  bool caret = focused_ && type_ == TextFieldType::Input;
  if (chars_.empty() && !background_ && !border_ && !caret) return;
  double scale = ctx.deviceScale > 0 ? ctx.deviceScale : 1;
  // A box 8192 wide at scale 1 is cached at 0.5, 4096 pixels across, and enlarged when painted.
  scale = std::min(scale, kMaxCacheSide / std::max(boxW_, boxH_));
  if (cacheDirty_ || !cache_ || scale != cacheScale_) drawCache(scale);

  cairo_save(ctx.cr);
  const Matrix& m = ctx.world;
  if (m.b == 0 && m.c == 0 && std::fabs(m.a - scale) < 1e-9 && std::fabs(m.d - scale) < 1e-9) {
    // The cache is at device size: put it on whole device pixels, unfiltered.
    cairo_matrix_t cm{1, 0, 0, 1, std::round(m.tx), std::round(m.ty)};
    cairo_set_matrix(ctx.cr, &cm);
    ctx.paintSurface(cache_, 0, 0, false);
  } else {
    // One cache pixel is 1 / scale of a local unit. This path serves rotated, skewed or capped
    // fields, so the picture is filtered.
    cairo_scale(ctx.cr, 1 / scale, 1 / scale);
    ctx.paintSurface(cache_, 0, 0, true);
  }
  cairo_restore(ctx.cr);
}

}  // namespace platform
