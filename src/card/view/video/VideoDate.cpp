/*
 * Formats a Unix time as local date and time, or gives an empty string if the conversion fails.
 */
#include "card/view/video/VideoDate.h"

#include <cstdio>
#include <ctime>

namespace card::video {

std::string videoDate(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return {};
  // tm_mon counts from 0, so January needs the 1 added.
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min);
  return text;
}

}  // namespace card::video
