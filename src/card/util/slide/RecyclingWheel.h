#pragma once
#include <functional>

namespace card::util {

// How the recycling lists take a wheel turn: the view moves along the axis
// in steps, each within what the held items allow, the items made and
// dropped after each step as a drag would, until the turn is used up or a
// step moves and makes nothing. The ends of the data bound the view where
// a drag comes to rest.
class RecyclingWheel {
 public:
  // What the list holds now, along its axis.
  struct Held {
    double view = 0;       // the view's position
    double length = 0;     // the view's length
    double firstItem = 0;  // where the first held item starts
    double rest = 0;       // where the view rests at the start of the data
    double end = 0;        // where the last held item ends
    bool atStart = false;  // the first held item is the first datum
    bool atEnd = false;    // the last held item is the last datum
  };
  struct List {
    std::function<Held()> held;
    std::function<void(double)> moveTo;
    // Makes and drops the items due at the view; true when it did.
    std::function<bool()> supply;
    // How far past the last held item the view must go for the next to be
    // due (the lists test that edge differently).
    double endMargin = 0;
  };
  // True when the view moved or items were made.
  static bool turn(double along, const List& list);
};

}  // namespace card::util
