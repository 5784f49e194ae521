// Applying a window's design table.
#include "core/design_table.h"

#include "platform/forms/forms.h"

namespace kelvaro {

void ApplyDesign(std::span<const DesignRow> rows) {
  int tabIndex = 0;
  for (const DesignRow& d : rows) {
    d.control->move(d.left, d.top, d.width, d.height);
    if (d.container) d.control->setContainer(d.container, d.page);
    d.control->setFont(Font{"MS Sans Serif", d.size, d.bold});
    d.control->setTabIndex(tabIndex++);
    if (d.width == 0) d.control->setVisible(false);
    if (auto* button = dynamic_cast<CommandButton*>(d.control)) {
      if (d.caption) button->setCaption(d.caption);
      if (d.back != kOwnColor) {
        button->setStyle(1);
        button->setBackColor(d.back);
      }
    } else if (auto* label = dynamic_cast<Label*>(d.control)) {
      if (d.caption) label->setCaption(d.caption);
      if (d.back != kOwnColor) label->setBackColor(d.back);
    } else if (d.caption) {
      d.control->set("Caption", Variant(std::string(d.caption)));  // frames, options, check boxes
    }
  }
}

void ApplyPlaces(std::span<const PlaceRow> rows, bool tabOrder) {
  int tabIndex = 0;
  for (const PlaceRow& p : rows) {
    if (p.container) p.control->setContainer(p.container, p.page);
    p.control->move(p.left, p.top, p.width, p.height);
    if (p.caption && *p.caption) p.control->set("Caption", Variant(std::string(p.caption)));
    if (tabOrder) p.control->setTabIndex(tabIndex++);
  }
}

}  // namespace kelvaro
