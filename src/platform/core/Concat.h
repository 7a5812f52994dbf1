#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Texts joined into one, in a single allocation: concat("X", count) in
// place of "X" + count. A literal added to a text just made goes through
// the standard library's insert at the front, where GCC 12's optimiser
// sees a copy beyond any object's size and warns of it (a false alarm, but
// one the optimised builds print); this way has no such step.
template <class... Parts>
std::string concat(const Parts&... parts) {
  const std::string_view views[] = {std::string_view(parts)...};
  std::size_t size = 0;
  for (std::string_view v : views) size += v.size();
  std::string out;
  out.reserve(size);
  for (std::string_view v : views) out.append(v);
  return out;
}

}  // namespace platform
