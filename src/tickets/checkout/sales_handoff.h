// The sales screen's hand-offs to the check-out window (set as the sales
// screen's CheckoutCalls when the check-out windows are registered).
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

class App;
class Database;
struct CheckoutTicket;

void CheckOutTicket(App& a, const CheckoutTicket& t);
void BillTicketLater(App& a, const CheckoutTicket& t);
void PrintFinishedTicket(App& a, const CheckoutTicket& t);
// Its reads asked for ahead (Prefetch): the window's load of the stored
// ticket and its paper's lines and marks; with no kitchen ticket due (whose
// mark, a write, would throw them away) the receipt's own reads too, for the
// customer as the ticket names it.
void PrefetchFinishedTicketPrint(App& a, Database& db, std::int64_t invoice, const std::string& customer,
                                 bool kitchenDue);
// The receipt's own reads asked for ahead: the pay method (the refund's),
// the customer's row (none for a quick sale), the invoice note and the
// sales screen's pick-up and delivery checks.
void PrefetchReceiptReads(App& a, Database& db, std::int64_t invoice, bool refund, const std::string& customer);
void RefundTicket(App& a, const CheckoutTicket& t);

}  // namespace kelvaro
