#pragma once
#include <string>

namespace platform {
class DisplayObject;
}

namespace card::app {

// The key of request packing type 2. The server offers a signing module in
// its key answer; this client never runs code that a server sends, so the
// module's share of the key is a setting, and the key is built here from
// its three shares: the module's share, "$", the Android utility
// extension's key text, "$", and the key-clip text. It is built anew for
// every signed request and never kept or logged.
class SigningKey {
 public:
  // Restarts the utility extension, then builds the key.
  static std::string make();
  // For each child "btn_key" + index of the clip, from 0 upward while one
  // exists: its x and y rounded to whole numbers, "|" between them, the
  // child's index in the clip's list directly after y, then "|".
  static std::string keyClipText(const platform::DisplayObject& clip);
  // The key clip: the registered library clip KEY when there is one, else
  // the clip the layout setting describes.
  static std::string keyClipText();
};

}  // namespace card::app
