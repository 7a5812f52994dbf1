/*
 * Checks that a higher priority is heard first, equal ones in order of arrival, and that listeners
 * added during a dispatch wait for the next.
 */
#include <gtest/gtest.h>

#include "platform/events/EventDispatcher.h"

using namespace platform;

TEST(EventDispatcher, PriorityThenArrivalAndSnapshot) {
  EventDispatcher d;
  std::vector<int> order;
  ListenerId late = 0;
  d.addEventListener("x", [&](Event&) { order.push_back(1); });
  d.addEventListener("x", [&](Event&) {
    order.push_back(2);
    // Added during the dispatch: heard next time only.
    late = d.addEventListener("x", [&](Event&) { order.push_back(9); });
  }, false, 5);
  d.addEventListener("x", [&](Event&) { order.push_back(3); });
  d.dispatchEvent("x");
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
  order.clear();
  // Without this the next dispatch would also record 9.
  d.removeEventListener(late);
  d.dispatchEvent("x");
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}
