// Placing a window's controls from a table of geometry.
#include "core/place_controls.h"

#include "platform/forms/control.h"

namespace kelvaro {

void PlaceControls(Control* container, int page, std::initializer_list<Placed> items) {
  const int top = container && container->kind() == ControlKind::TabControl ? kTabPageTop : 0;
  for (const Placed& p : items) {
    p.control->move(p.left, p.top + top, p.width, p.height);
    p.control->setContainer(container, page);
  }
}

}  // namespace kelvaro
