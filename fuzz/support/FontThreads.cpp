// Linked into every fuzz target. Pango starts fontconfig ("[pango] FcInit")
// and matches and sorts fonts ("[pango] FcFontSetMatch", "[pango]
// FcFontSetSort") on threads of its own while the caller waits for the
// result; each such thread then ends in its own time. What it allocates and
// frees, and when, would count in libFuzzer's look for inputs that keep
// memory (an input found to keep some is run a second time), so that the
// same input would be run once in one run and twice in the next. So the
// fontconfig start is over before the first input, and a call that starts
// a match or a sort returns only once that thread has ended: the same work
// at the same point on every run. Every other thread starts as it always
// does.
#include <dlfcn.h>
#include <glib.h>
#include <pango/pango.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/display/Fonts.h"

namespace {

bool pangoWorker(const gchar* name) {
  return name && (std::strcmp(name, "[pango] FcFontSetMatch") == 0 || std::strcmp(name, "[pango] FcFontSetSort") == 0);
}

int threads() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
  return 1;
}

}  // namespace

extern "C" GThread* g_thread_new(const gchar* name, GThreadFunc func, gpointer data) {
  using New = GThread* (*)(const gchar*, GThreadFunc, gpointer);
  static const New start = reinterpret_cast<New>(dlsym(RTLD_NEXT, "g_thread_new"));
  if (!start) std::abort();
  GThread* thread = start(name, func, data);
  // The join takes a reference of its own: the caller's stays.
  if (pangoWorker(name)) g_thread_join(g_thread_ref(thread));
  return thread;
}

// Before the first input (and before libFuzzer's own thread): Pango's font
// map made, a word laid out, and the fontconfig start thread gone (it ends
// soon after its work; two seconds at most are waited for it).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PangoLayout* layout = pango_layout_new(platform::Fonts::pangoContext());
  pango_layout_set_text(layout, "Fonts", -1);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  g_object_unref(layout);
  for (int i = 0; i < 200 && threads() > 1; ++i) ::usleep(10000);
  return 0;
}
