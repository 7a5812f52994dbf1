#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class MovieClip;
class Sprite;
class TextField;
}  // namespace platform

namespace card::card {
class ItemBase;
}
namespace card::util {
class AchSlide;
class VerticalAchSlide;
}  // namespace card::util

namespace card::pvp {

// What the season's screens share: finding their clips' named children,
// fitting texts, the players' portraits and reading taps by name.
class PvpViewParts {
 public:
  // The first descendant of that name, depth first.
  template <class T = platform::DisplayObject>
  static T* find(const platform::DisplayObjectContainer* in, const std::string& name) {
    return in ? dynamic_cast<T*>(in->findByName(name)) : nullptr;
  }
  static platform::TextField* textField(const platform::DisplayObjectContainer* in, const std::string& name);
  // The text shrunk to fit its field, in the embedded text font when it has
  // every glyph (the number font with figures).
  static void fit(platform::TextField* field, const std::string& text, bool figures = false);
  static void fit(const platform::DisplayObjectContainer* in, const std::string& name, const std::string& text,
                  bool figures = false);
  // A countdown in the number font, as the clock shows it.
  static void showTime(platform::TextField* field, double seconds);
  static void show(const platform::DisplayObjectContainer* in, const std::string& name, bool visible);
  static void frame(const platform::DisplayObjectContainer* in, const std::string& name, int frame);

  // A player's portrait: the photo of card Avatar, or of the default card
  // of the player's sex when Avatar is 0.
  static int portraitId(const platform::Json& row);
  static std::unique_ptr<platform::Bitmap> portrait(const platform::Json& row);

  // Every tap on the view reaches tapped with the names of the tapped object
  // and its ancestors up to the view, innermost first, until tapped answers
  // true.
  using Tapped = std::function<bool(const std::string& name, platform::DisplayObject* object)>;
  static void onTap(platform::DisplayObjectContainer& view, Tapped tapped);
  // A view's tap is a press and release on its children; the handler runs
  // once for the target and each of its ancestors below the view.
  static bool walk(platform::DisplayObject* target, const platform::DisplayObjectContainer* view, const Tapped& tapped);

  // The card and rune detail popup for the record, on top of the container;
  // isFragment draws the large card as chips.
  static void showDetail(const std::any& record, platform::DisplayObjectContainer* over, bool isFragment = false);

  // The detail popup for the record while the list keeps still; the list
  // moves again when the popup leaves.
  static void showDetailPausing(util::AchSlide& list, const std::any& record, platform::DisplayObjectContainer* over,
                                bool isFragment = false);

  // A screen's row list of the size at (x, y), added to the view.
  static util::VerticalAchSlide* addList(platform::DisplayObjectContainer& view, const std::string& name, double width,
                                         double height, double x, double y);
  // The elements of an answer's array, as list rows.
  static std::vector<std::any> rows(const platform::Json& array);
  // The card or rune widget that holds the object, or none.
  static card::ItemBase* itemOf(platform::DisplayObject* object);
  // An answer's value as text; the empty text for one that is absent.
  static std::string textOf(const platform::Json& value);
  // The runtime clock, in ms.
  static double now();
  // A question with "OK" and "CANCEL"; ok runs on "OK".
  static void ask(const std::string& text, std::function<void()> ok);

  // Takes a child off its parent and lets it go at the end of the frame
  // (its own tap may still be running).
  static void release(platform::DisplayObject* child);
};

}  // namespace card::pvp
