/*
 * Builds a scene of shapes, bitmaps, text fields and sprites on a stage, then changes it one step
 * at a time. The choices come from the caller's number source, which is used in the constructor as
 * well as in change(). The stage's tree holds the objects while the scene keeps weak references to
 * them, and change() prunes these before it picks one. compareSurfaces() measures how far two
 * rendered pictures differ, so that a caller can draw the same scene in two ways and compare the
 * results.
 */
#pragma once
// A scene that changes in every way the stage's redraw regions follow, for
// the test and the fuzz target that hold drawing by regions against a whole
// redraw. Header only: the fuzz target uses it without the test harness.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace testsupport {

// Keeps a reference to the stage and uses it in change(), so the stage must outlive the scene.
class RedrawScene {
 public:
  // A number below n (n > 0), from whatever drives the changes.
  using Source = std::function<uint32_t(uint32_t n)>;

  // The order must match the table in kindName(), and kKinds must stay last because change() and
  // kindName() both reduce their argument by it. A kind of 35 becomes 35 % 16 = 3, which is Alpha.
  enum Kind : uint32_t {
    Move,
    Scale,
    Rotate,
    Alpha,
    Colour,
    Filter,
    Mask,
    ScrollRect,
    Visibility,
    Drawing,
    Pixels,
    Text,
    AddChild,
    RemoveChild,
    Reorder,
    Reparent,
    kKinds
  };

  RedrawScene(platform::Stage& stage, Source next) : stage_(stage), next_(std::move(next)) {
    using namespace platform;
    // The pictures must exist before the first addTo(), which picks among them: with none, the
    // source would be asked for a number below 0, which its contract excludes. They measure 40x30,
    // 70x50 and 100x70.
    for (int i = 0; i < 3; ++i) {
      auto pic = BitmapData::create(40 + 30 * i, 30 + 20 * i, i != 1, 0x80204080u + 0x301000u * i);
      pic->fillRect({4, 4, 12.0 + 10 * i, 10}, 0xffe0c020u);
      pictures_.push_back(pic);
    }
    auto* root = stage.addNew<Sprite>();
    track(root);
    auto* bg = root->addNew<Shape>();
    bg->graphics().beginFill(0x203040);
    bg->graphics().drawRect(0, 0, 960, 640);
    track(bg);
    // The groups step down a diagonal, at (60, 80), (360, 200) and (660, 320), with four random
    // children each.
    for (int c = 0; c < 3; ++c) {
      auto* group = root->addNew<Sprite>();
      group->setPosition(60 + 300 * c, 80 + 120 * c);
      track(group);
      for (int i = 0; i < 4; ++i) addTo(group);
    }
    // A sibling layer above the root, for masks and reparenting across the top.
    auto* top = stage.addNew<Sprite>();
    track(top);
    addTo(top);
    // The overlay layer paints over the bars as well.
    track(stage.overlay());
    addTo(stage.overlay());
  }

  // Makes one change of the given kind to some object of the scene.
  void change(uint32_t kind) {
    using namespace platform;
    // pick() returns whatever pointer a reference holds, so entries that have expired or left the
    // stage must be dropped before it runs.
    prune();
    DisplayObject* o = pick();
    if (!o) return;
    switch (kind % kKinds) {
      case Move:
        // x runs from -120 to 1079.75 and y from -60 to 699.875, so objects also land partly or
        // wholly off the 960x640 background, and at fractions of a pixel.
        o->setPosition(double(next_(1200)) - 120 + next_(4) / 4.0, double(next_(760)) - 60 + next_(8) / 8.0);
        break;
      case Scale: {
        // x draws from all eight entries, so it can mirror (-1) or collapse to nothing (0). y
        // draws from the first six and stays between 0.25 and 2.
        static const double scales[] = {0.25, 0.5, 0.8, 1, 1.3, 2, -1, 0};
        o->setScaleX(scales[next_(8)]);
        o->setScaleY(scales[next_(6)]);
        break;
      }
      case Rotate:
        o->setRotation(double(next_(360)) - 180 + next_(3) / 3.0);
        break;
      case Alpha:
        o->setAlpha(next_(11) / 10.0);
        break;
      case Colour: {
        ColorTransform ct;
        // A 0 leaves ct as constructed, so an earlier colour change can also be replaced by the
        // default transform.
        if (next_(3)) {
          ct.redMultiplier = next_(5) / 4.0;
          ct.greenOffset = double(next_(120));
          ct.alphaMultiplier = next_(5) / 4.0;
          ct.alphaOffset = next_(2) ? 0 : 40;
        }
        o->setColorTransform(ct);
        break;
      }
      case Filter: {
        FilterList f;
        switch (next_(5)) {
          case 0:
            f.push_back(std::make_shared<GlowFilter>(0xffffff, 0.8, 2 + next_(12), 2 + next_(12), 2, 1 + next_(3)));
            break;
          case 1:
            f.push_back(std::make_shared<BlurFilter>(2 + next_(10), 2 + next_(10), 1 + next_(3)));
            break;
          case 2:
            f.push_back(std::make_shared<DropShadowFilter>(2 + next_(10), next_(360), 0, 0.7, 4, 4));
            break;
          case 3:
            f.push_back(std::make_shared<GlowFilter>(0xff0000, 1, 6, 6, 2, 1, true));
            break;
          // A 4 adds nothing, and the empty list then replaces the filters the object had.
          default:
            break;
        }
        o->setFilters(f);
        break;
      }
      case Mask: {
        // One value in three clears the mask. pick() may also return o itself or a parent of it,
        // which the check below turns into no mask.
        DisplayObject* m = next_(3) ? pick() : nullptr;
        // A mask that holds what it masks would draw itself for ever.
        if (m && isAncestorOrSelf(m, o)) m = nullptr;
        o->setMask(m);
        break;
      }
      case ScrollRect:
        // The origin lies within 0 to 39 and the size within 20 to 219 by 20 to 179. One value in
        // three removes the rectangle.
        if (next_(3))
          o->setScrollRect(Rectangle{double(next_(40)), double(next_(40)), 20.0 + next_(200), 20.0 + next_(160)});
        else
          o->setScrollRect(std::nullopt);
        break;
      case Visibility:
        o->setVisible(!o->visible());
        break;
      case Drawing:
        if (auto* s = dynamic_cast<Shape*>(o))
          draw(s->graphics());
        else if (auto* sp = dynamic_cast<Sprite*>(o))
          draw(sp->graphics());
        break;
      case Pixels: {
        // The picture is changed whatever o is, and several bitmaps may share it, so one change
        // can touch many places at once. The filled area may also miss the picture entirely, as x
        // = 59 does on the one 40 wide.
        auto& pic = pictures_[next_(uint32_t(pictures_.size()))];
        pic->fillRect({double(next_(60)), double(next_(40)), 5.0 + next_(30), 5.0 + next_(30)},
                      0xff000000u | (next_(0x1000000) & 0xffffff));
        if (auto* b = dynamic_cast<Bitmap*>(o)) {
          if (next_(2)) b->setBitmapData(pictures_[next_(uint32_t(pictures_.size()))]);
          b->setSmoothing(next_(2) != 0);
        }
        break;
      }
      case Text:
        if (auto* t = dynamic_cast<TextField*>(o)) {
          static const char* texts[] = {"", "Card", "Lv.12 Knight", "A longer line of text to wrap", "9999"};
          t->setText(texts[next_(5)]);
          if (next_(2)) t->setAutoSize(next_(2) ? TextFieldAutoSize::Center : TextFieldAutoSize::None);
          if (!next_(3)) t->setBackground(!t->background());
        }
        break;
      case AddChild:
        if (auto* c = pickContainer()) addTo(c);
        break;
      case RemoveChild:
        // The root layers stay.
        if (objects_.size() > 8 && o->parent() && o->parent() != &stage_) o->parent()->removeChild(o);
        break;
      case Reorder:
        if (auto* c = o->parent()) {
          // The index stays below numChildren(), as o is already one of the children. The swap may
          // pick o itself.
          if (next_(2))
            c->setChildIndex(o, int(next_(uint32_t(c->numChildren()))));
          else
            c->swapChildren(o, c->getChildAt(int(next_(uint32_t(c->numChildren())))));
        }
        break;
      case Reparent:
        if (auto* c = pickContainer())
          if (o->parent() && o->parent() != &stage_) c->addChildAt(o, int(next_(uint32_t(c->numChildren() + 1))));
        break;
      default:
        break;
    }
  }

  static const char* kindName(uint32_t kind) {
    static const char* names[] = {"move",    "scale",   "rotate", "alpha", "colour", "filter", "mask",    "scrollRect",
                                  "visible", "drawing", "pixels", "text",  "add",    "remove", "reorder", "reparent"};
    return names[kind % kKinds];
  }

 private:
  void track(platform::DisplayObject* o) { objects_.emplace_back(o); }

  // An object can be alive and still be off the stage, for instance below a removed parent, so
  // both conditions are tested. Expiry comes first because get() is dereferenced after it.
  void prune() {
    std::erase_if(objects_, [](auto& w) { return w.expired() || !w.get()->stage(); });
  }

  platform::DisplayObject* pick() {
    if (objects_.empty()) return nullptr;
    return objects_[next_(uint32_t(objects_.size()))].get();
  }

  // Collects the sprites first and then asks for one number, so the source is never called with 0.
  // The cast yields null for an empty reference, which skips it.
  platform::DisplayObjectContainer* pickContainer() {
    std::vector<platform::DisplayObjectContainer*> cs;
    for (auto& w : objects_)
      if (auto* c = dynamic_cast<platform::Sprite*>(w.get())) cs.push_back(c);
    return cs.empty() ? nullptr : cs[next_(uint32_t(cs.size()))];
  }

  // Climbs from o through its parents until it meets a or runs past the top. A null o gives false.
  static bool isAncestorOrSelf(const platform::DisplayObject* a, const platform::DisplayObject* o) {
    for (; o; o = o->parent())
      if (o == a) return true;
    return false;
  }

  // Replaces the drawing with one to three shapes, each with its own fill and, half the time, a
  // line.
  void draw(platform::Graphics& g) {
    g.clear();
    int shapes = 1 + int(next_(3));
    for (int i = 0; i < shapes; ++i) {
      if (next_(2)) g.lineStyle(next_(3) == 0 ? 0 : 1.0 + next_(4), 0xffffff);
      // The sum stays within 24 bits, though blue can carry into green: for a 7, 0x3366cc +
      // 0x707070 = 0xa3d73c. The alpha runs from 0.4 to 1.0.
      g.beginFill(0x3366cc + 0x101010 * next_(8), 0.4 + next_(7) / 10.0);
      double x = double(next_(80)), y = double(next_(60)), w = 10.0 + next_(120), h = 8.0 + next_(80);
      switch (next_(4)) {
        case 0:
          g.drawRect(x, y, w, h);
          break;
        case 1:
          g.drawRoundRect(x, y, w, h, 12);
          break;
        case 2:
          g.drawCircle(x + w / 2, y + h / 2, h / 2);
          break;
        default:
          g.moveTo(x, y);
          // Curves from the top left to the bottom right corner with the top right as control
          // point. The path is left open after the next line, so the left side is for the fill to
          // close.
          g.curveTo(x + w, y, x + w, y + h);
          g.lineTo(x, y + h);
          break;
      }
      g.endFill();
      // Resets the line, since the next shape sets one of its own only when its draw of next_(2)
      // is not 0.
      g.lineStyle();
    }
  }

  // Makes one random child and inserts it anywhere from 0 to numChildren(), the end included.
  // Ownership moves into the parent, so made, the pointer addChildAt() returns, is what gets
  // positioned and tracked.
  void addTo(platform::DisplayObjectContainer* parent) {
    using namespace platform;
    int index = int(next_(uint32_t(parent->numChildren() + 1)));
    DisplayObject* made = nullptr;
    switch (next_(4)) {
      case 0: {
        auto s = std::make_unique<Shape>();
        draw(s->graphics());
        made = parent->addChildAt(std::move(s), index);
        break;
      }
      case 1: {
        auto b = std::make_unique<Bitmap>(pictures_[next_(uint32_t(pictures_.size()))]);
        made = parent->addChildAt(std::move(b), index);
        break;
      }
      case 2: {
        auto t = std::make_unique<TextField>();
        t->setDefaultTextFormat(TextFormat("_sans", 12.0 + next_(10), 0xffffff));
        t->setWidth(60.0 + next_(120));
        t->setHeight(20.0 + next_(30));
        t->setText(next_(2) ? "Card 7" : "Lv.3");
        made = parent->addChildAt(std::move(t), index);
        break;
      }
      default: {
        auto sp = std::make_unique<Sprite>();
        draw(sp->graphics());
        made = parent->addChildAt(std::move(sp), index);
        break;
      }
    }
    made->setPosition(double(next_(300)) + next_(4) / 4.0, double(next_(200)) + next_(4) / 4.0);
    track(made);
  }

  platform::Stage& stage_;
  Source next_;
  std::vector<std::shared_ptr<platform::BitmapData>> pictures_;
  std::vector<platform::WeakRef<platform::DisplayObject>> objects_;
};

// How far two premultiplied ARGB32 or RGB24 pictures of one size differ.
struct SurfaceDiff {
  int outliers = 0;  // pixels with a channel beyond the tolerance
  // Largest channel difference seen, counting those within the tolerance, so it can be above 0
  // while outliers is 0.
  int maxDelta = 0;
  // The first outlier in row order; both stay -1 while there is none.
  int firstX = -1, firstY = -1;
};

// The size is read from a alone, so b must be at least as large and also have 32-bit pixels. The
// flushes finish pending drawing before the memory is read directly.
inline SurfaceDiff compareSurfaces(cairo_surface_t* a, cairo_surface_t* b, int tolerance) {
  SurfaceDiff d;
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  const uint8_t* pa = cairo_image_surface_get_data(a);
  const uint8_t* pb = cairo_image_surface_get_data(b);
  int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
  for (int y = 0; y < h; ++y) {
    const uint32_t* ra = reinterpret_cast<const uint32_t*>(pa + ptrdiff_t(y) * sa);
    const uint32_t* rb = reinterpret_cast<const uint32_t*>(pb + ptrdiff_t(y) * sb);
    for (int x = 0; x < w; ++x) {
      // This test covers all 32 bits, but the loop below reads only the low three channels, so a
      // difference in the top byte alone counts as 0. For 0xff102030 against 0xff102436 the deltas
      // are 6, 4 and 0, and worst is 6.
      if (ra[x] == rb[x]) continue;
      int worst = 0;
      for (int s = 0; s < 24; s += 8)
        worst = std::max(worst, std::abs(int((ra[x] >> s) & 0xff) - int((rb[x] >> s) & 0xff)));
      d.maxDelta = std::max(d.maxDelta, worst);
      if (worst > tolerance) {
        if (d.outliers++ == 0) {
          d.firstX = x;
          d.firstY = y;
        }
      }
    }
  }
  return d;
}

}  // namespace testsupport
