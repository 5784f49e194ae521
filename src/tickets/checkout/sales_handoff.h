// The sales screen's hand-offs to the check-out window (set as the sales
// screen's CheckoutCalls when the check-out windows are registered).
#pragma once

namespace kelvaro {

class App;
struct CheckoutTicket;

void CheckOutTicket(App& a, const CheckoutTicket& t);
void BillTicketLater(App& a, const CheckoutTicket& t);
void PrintFinishedTicket(App& a, const CheckoutTicket& t);
void RefundTicket(App& a, const CheckoutTicket& t);

}  // namespace kelvaro
