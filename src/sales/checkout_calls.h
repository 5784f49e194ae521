// The sales screen's hand-offs to the check-out window: the tickets area
// sets these when it registers its windows, so the sales screen needs none
// of its headers. The screen shows the check-out window over itself (Open)
// before CHECK OUT and the refund; the first four copy the open ticket, as
// a CheckoutTicket, into the check-out window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/window_calls.h"
#include "sales/sale_in_progress.h"

namespace kelvaro {

class App;

// What check-out copies of the ticket on the sales screen: the sale in
// progress and what the screen shows beside it.
struct CheckoutTicket {
  const SaleOnScreen& sale;
  bool wide = false;     // the 1024 x 768 layout, which shows more
  std::string empId;     // the logged-in employee's ID and name as shown
  std::string employee;
  bool manager = false;  // logged in as the manager (not an employee of that number)
  std::string phone;     // the customer's phone (wide layout)
};

// What became of a sale type chosen over check-out: no check-out loaded
// (nothing stored); stored, with the ticket's day number (0 without a
// ticket); refused, the ticket changed at another terminal (told, the
// check-out closed); or the write failed (its box shown).
struct SaleTypeStored {
  enum class Kind { NoCheckOut, Stored, Refused, Failed } kind = Kind::NoCheckOut;
  std::int64_t ticket = 0;
};

struct CheckoutCalls {
  using Handoff = std::function<void(App&, const CheckoutTicket&)>;
  Handoff CheckOut;       // CHECK OUT: shown over the screen, totalled
  Handoff BillLater;      // the hidden Bill Later: saved unseen
  Handoff PrintFinished;  // Print of a finished ticket: its receipt again
  Handoff Refund;         // shown in refund mode for the open ticket
  // A new sale type chosen over the loaded check-out, stored on its ticket
  // while the ticket stands as the check-out read it (SaleTypeStored).
  std::function<SaleTypeStored(App&, const std::string& saleType)> StoreSaleType;
  // Then the type and the customer the check-out shows.
  std::function<void(App&, const std::string& saleType, const std::string& customer)> ShowSaleType;
  ShowWindow Open;  // the check-out window shown over the caller
};

}  // namespace kelvaro
