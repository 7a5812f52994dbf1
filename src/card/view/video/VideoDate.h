#pragma once
#include <cstdint>
#include <string>

namespace card::video {

// The replay lists' date form: "MM/DD hh:mm" of seconds since 1970 in the
// device's local time zone.
std::string videoDate(int64_t seconds);

}  // namespace card::video
