// The sales screen's hand-offs to the check-out window: the tickets area
// sets these when it registers its windows, so the sales screen needs none
// of its headers. Each copies the open ticket into the check-out window.
#pragma once

#include <functional>

namespace kelvaro {

class SalesScreen;

struct CheckoutCalls {
  std::function<void(SalesScreen&)> CheckOut;       // CHECK OUT: shown over the screen, totalled
  std::function<void(SalesScreen&)> BillLater;      // the hidden Bill Later: saved unseen
  std::function<void(SalesScreen&)> PrintFinished;  // Print of a finished ticket: its receipt again
  std::function<void(SalesScreen&)> Refund;         // shown in refund mode for the open ticket
};

}  // namespace kelvaro
