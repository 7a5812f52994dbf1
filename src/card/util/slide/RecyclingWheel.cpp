#include "card/util/slide/RecyclingWheel.h"

#include <algorithm>

namespace card::util {

bool RecyclingWheel::turn(double along, const List& list) {
  double left = along;
  bool changed = false;
  for (int guard = 0; left != 0 && guard < 1024; ++guard) {
    const Held h = list.held();
    // Just before the first held item, so that the ones before it are due.
    double lo = h.atStart ? h.rest : h.firstItem - 1;
    double hi = h.end - h.length;
    if (h.atStart && h.atEnd) hi = std::max(hi, h.rest);
    // With more data to come the view passes the held items (by a pixel
    // when they do not fill it), so that the next ones are due.
    if (!h.atEnd) hi = std::max(hi + list.endMargin, h.view + 1);
    // A view already beyond a bound is not pulled back by the wheel.
    lo = std::min(lo, h.view);
    hi = std::max(hi, h.view);
    const double target = std::clamp(h.view + left, lo, hi);
    const double moved = target - h.view;
    if (moved != 0) list.moveTo(target);
    left -= moved;
    const bool made = list.supply();
    changed = changed || moved != 0 || made;
    if (moved == 0 && !made) break;
  }
  return changed;
}

}  // namespace card::util
