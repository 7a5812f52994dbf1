#include "platform/app/PressPoint.h"

#include <SDL2/SDL.h>

// Last: it brings Xlib's macros.
#include <SDL2/SDL_syswm.h>

namespace platform {

void PressPoint::listen() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void PressPoint::note(const SDL_Event& e, SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type != ButtonPress && x.type != ButtonRelease) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // A press on an embedded page is the page's own and reaches SDL as
  // nothing; one that reaches the window is placed in the window itself.
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      x.xbutton.window != info.info.x11.window)
    return;
  noted_ = std::make_pair(x.xbutton.x, x.xbutton.y);
#else
  (void)e;
  (void)window;
#endif
}

std::optional<std::pair<int, int>> PressPoint::take() { return std::exchange(noted_, std::nullopt); }

}  // namespace platform
