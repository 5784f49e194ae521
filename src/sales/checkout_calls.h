// The sales screen's hand-offs to the check-out window: the tickets area
// sets these when it registers its windows, so the sales screen needs none
// of its headers. The first four copy the open ticket into the check-out window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kelvaro {

class App;
class SalesScreen;

struct CheckoutCalls {
  std::function<void(SalesScreen&)> CheckOut;       // CHECK OUT: shown over the screen, totalled
  std::function<void(SalesScreen&)> BillLater;      // the hidden Bill Later: saved unseen
  std::function<void(SalesScreen&)> PrintFinished;  // Print of a finished ticket: its receipt again
  std::function<void(SalesScreen&)> Refund;         // shown in refund mode for the open ticket
  // The ticket the loaded check-out shows (0 for none); nothing while it is not loaded.
  std::function<std::optional<std::int64_t>(App&)> ShownInvoice;
  // A new sale type chosen over the loaded check-out: the type and the customer it shows.
  std::function<void(App&, const std::string& saleType, const std::string& customer)> ShowSaleType;
};

}  // namespace kelvaro
