// The displays the desktop meets, for the layout checks: each layout on its
// own screen at scale 1, and the 1024 x 768 layout grown by 1.25 on a
// 1280 x 1024 screen, as the program shows it there. A run on a real X
// screen of one of these sizes (KELVARO_LAYOUT_DISPLAY=WIDTHxHEIGHT, set by
// the X runs of tests/ui/x_desktop.sh) checks that display alone.
#pragma once

#include <QSize>
#include <cstdlib>
#include <string>
#include <vector>

namespace kelvaro::ui::testing {

struct LayoutDisplay {
  QSize screen;  // in real pixels
  double scale;
  int layout;  // the screen layout it chooses
};

inline std::vector<LayoutDisplay> LayoutDisplays() {
  const std::vector<LayoutDisplay> all = {{{1024, 768}, 1.0, 2}, {{1280, 1024}, 1.25, 2}, {{800, 600}, 1.0, 1}};
  const char* only = std::getenv("KELVARO_LAYOUT_DISPLAY");
  if (only == nullptr || *only == '\0') return all;
  std::vector<LayoutDisplay> chosen;
  for (const LayoutDisplay& d : all)
    if (std::to_string(d.screen.width()) + "x" + std::to_string(d.screen.height()) == only) chosen.push_back(d);
  return chosen;
}

}  // namespace kelvaro::ui::testing
