// The back-office windows the sales screen's menu opens: the inventory and
// menu areas set these when they register their windows, so the sales screen
// needs none of their headers. Each shows its window over the caller, which
// stays disabled until the window closes.
#pragma once

#include "sales/ticket_window_calls.h"

namespace kelvaro {

struct BackOfficeWindowCalls {
  TicketWindowCalls::Show CountSheet;  // the physical item worksheet
  TicketWindowCalls::Show MenuItems;   // the menu item editor
};

}  // namespace kelvaro
