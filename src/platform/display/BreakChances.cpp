#include "platform/display/BreakChances.h"

#include <pango/pango.h>

#include "platform/display/Fonts.h"

namespace platform {

std::vector<bool> BreakChances::before(const std::string& text, int chars) {
  std::vector<PangoLogAttr> attrs(static_cast<size_t>(chars) + 1);
  pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1,
                      pango_context_get_language(Fonts::pangoContext()), attrs.data(), static_cast<int>(attrs.size()));
  std::vector<bool> out;
  // The run [start, end) has no place to break inside.
  auto give = [&](int start, int end) {
    if (end - start <= kMaxUnbrokenRun) return;
    if (out.empty()) out.assign(static_cast<size_t>(chars), false);
    int since = 0;
    for (int i = start + 1; i < end; ++i)
      if (++since >= kBreakChanceSpacing && attrs[i].is_cursor_position) {
        out[i] = true;
        since = 0;
      }
  };
  int start = 0;
  for (int i = 1; i < chars; ++i)
    if (attrs[i].is_line_break) {
      give(start, i);
      start = i;
    }
  give(start, chars);
  return out;
}

}  // namespace platform
