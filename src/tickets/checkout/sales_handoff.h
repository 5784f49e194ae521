// The sales screen's hand-offs to the check-out window (set as the sales
// screen's CheckoutCalls when the check-out windows are registered).
#pragma once

namespace kelvaro {

class SalesScreen;

void CheckOutTicket(SalesScreen& s);
void BillTicketLater(SalesScreen& s);
void PrintFinishedTicket(SalesScreen& s);
void RefundTicket(SalesScreen& s);

}  // namespace kelvaro
