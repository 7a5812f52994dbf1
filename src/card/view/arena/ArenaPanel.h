#pragma once
#include <functional>
#include <memory>

#include "platform/app/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"

namespace card::arena {

// What the panels the journey boss opens over the list screen (its rules,
// its point rewards) share: opening on top of a container with CLOSE
// (btn_close) wired, going back hidden to their home, and rows or frames
// of their lists let go at the end of the frame.
struct ArenaPanel {
  // Any tap on the panel's btn_close (or inside it) calls close; then the
  // panel goes on top of container (if any) and shows. The listener carries
  // the panel as its tag, so that its removeListenersOf(panel) drops it.
  template <class Panel>
  static void open(Panel& panel, platform::DisplayObjectContainer* container, std::function<void()> close) {
    panel.addEventListener(
        platform::MouseEvent::CLICK,
        [&panel, close = std::move(close)](platform::Event& e) {
          for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != &panel; o = o->parent())
            if (o->name() == "btn_close") return close();
        },
        false, 0, &panel);
    if (container) container->addChild(&panel);
    panel.setVisible(true);
  }
  // The panel hidden and back on home (when there is one and it is elsewhere).
  static void putBack(platform::DisplayObject& panel, platform::DisplayObjectContainer* home) {
    panel.setVisible(false);
    if (home && panel.parent() != home) home->addChild(&panel);
  }
  // A row of a panel's list, disposed and let go at the end of the frame
  // (it may be the one being tapped).
  template <class Row>
  static void release(std::unique_ptr<platform::DisplayObject> row) {
    if (auto* r = dynamic_cast<Row*>(row.get())) r->dispose();
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(row)));
  }
};

}  // namespace card::arena
