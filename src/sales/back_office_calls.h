// The back-office windows the sales screen's menu opens: the inventory and
// menu areas set these when they register their windows, so the sales screen
// needs none of their headers. Each shows its window over the caller, which
// stays disabled until the window closes.
#pragma once

#include "core/window_calls.h"

namespace kelvaro {

struct BackOfficeWindowCalls {
  ShowWindow CountSheet;  // the physical item worksheet
  ShowWindow MenuItems;   // the menu item editor
};

}  // namespace kelvaro
