#pragma once
#include <string>

namespace platform {
class NativeExtensionContext;
}

namespace card::util {

// The desktop's side of the utility extension's gallery and picture upload.
// The gallery is a file chooser (the picker program, zenity unless a setting
// names another, started without a shell); the chosen path comes back as a
// "data" report, and choosing nothing reports nothing. A run without a
// desktop names its picture in a setting instead. The upload posts the file
// as multipart form data to the upload address and reports the answer's
// text as "data" (an empty text when it failed, which counts as a failed
// upload).
class DesktopGallery {
 public:
  static constexpr const char* FILE_SETTING = "gallery_file";
  static constexpr const char* PICKER_SETTING = "gallery_picker";
  // Pictures bigger than this are not sent.
  static constexpr size_t kMaxPictureBytes = 10u << 20;

  static void pick(platform::NativeExtensionContext& ctx);
  static void upload(platform::NativeExtensionContext& ctx, const std::string& path, const std::string& address);
};

}  // namespace card::util
