#pragma once
#include <string>

namespace testsupport {

// The picture of an event banner of the activities panel, as PNG bytes: a
// wide scene (880 by 233) whose theme and colours follow the file name —
// lanterns over a festival, a heap of coins, a dragon over the mountains,
// a chest of cards — the same for the same name every time.
std::string drawEventBanner(const std::string& name);

}  // namespace testsupport
