// The calls by which the other areas drive the sales screen in use
// (frmCurrentSales): each passes values (an invoice, a customer, a key's
// caption), never the screen or its controls. A call works on the screen
// only while it is loaded, unless it says it loads it.
//
//   if (!ShowSalesOver(app, *this)) return;
//   MarkPendingTicket(app, invoice);   // open_invoice.h
//   OpenSaleInvoice(app, invoice);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sales/sale_in_progress.h"
#include "sales/ticket_records.h"

namespace kelvaro {

class App;
class Database;
class Form;

// The screen in use is loaded.
bool SalesScreenLoaded(App& app);

// Opening a stored ticket (the screen loaded on first use; false without
// a screen in use). The screen shown over `caller`, which stays disabled
// under it:
bool ShowSalesOver(App& app, Form& caller);
// The ticket of that number searched for as the screen's search does, then
// the screen shown.
bool EditTicket(App& app, std::int64_t invoice);
// The refunded ticket (tblrefund) opened to be taken back as a sale, with
// only its returned lines when `partial`; Delete and Add disabled.
void OpenRefundedTicket(App& app, std::int64_t invoice, bool partial);
// The voided ticket (tblVoid) of that former number; Delete, Add, Receipt
// and the refund key disabled.
void OpenVoidedTicket(App& app, std::int64_t invoice);
// The pay method shown on the screen (wide layout) for the ticket opened next.
void ShowTicketPayment(App& app, const std::string& payment);
// The order pad opened over the screen, as its Quick Menu key does.
void OpenOrderPad(App& app);
// Each dispatched ticket searched for, shown as "Delivery Dispatch" and
// printed through the screen's Print (which loads it). The reads its
// windows ask for ahead as they open are not asked again while their rows
// wait (asked for ahead by the dispatch with its commit).
void PrintDispatchedTicket(App& app, std::int64_t invoice);
// Its search's reads asked for ahead (Prefetch), when a screen is loaded
// to take it.
void PrefetchDispatchedTicket(App& app, Database& db, std::int64_t invoice);
// The screen's DELIVERY indicator key pressed (loading it) while it takes presses.
void PressDeliveryCheck(App& app);
// Its read asked for ahead (Prefetch), when a screen is loaded to take it.
void PrefetchDeliveryCheck(App& app);

// The ticket on the screen.
// The screen's Print: a finished ticket's receipt, else the kitchen ticket
// (printed so, `how`); true when the kitchen ticket printed.
bool PrintSaleTicket(App& app, const KitchenPrint& how = {});
void PrintKitchenTicket(App& app);  // the kitchen ticket of the ticket on the screen
// The ticket of that number searched for, its kitchen ticket printed again
// and the screen cleared.
void ReprintKitchenTicket(App& app, std::int64_t invoice);
// The void ticket printed and the screen cleared, while it still shows the
// voided ticket.
void PrintVoidTicketAndClear(App& app, std::int64_t invoice);
// The screen's CHECK OUT pressed.
void CheckOutSale(App& app);
// A check-out found the screen's employee off sales duty (closed out at
// another terminal): she is told and logged out of the screen.
void RefuseOffDutySale(App& app);
// What she is told, for every write that refuses her; the second when she
// was closed out on this terminal with a ticket open (LogOutOfSales).
inline constexpr const char* kOffDutyRefusal =
    "This Employee Is No Longer On Sales Duty (Closed Out At Another Terminal): Nothing Was Stored. Please LOG IN "
    "Again.";
inline constexpr const char* kClosedOutHereRefusal =
    "This Employee Is No Longer On Sales Duty (Closed Out On This Terminal): Nothing Was Stored. Please LOG IN "
    "Again.";
inline constexpr const char* kOffDutyTitle = "Employee Not On Sales Duty";
// Billed later: the customer shown, and the ticket saved unseen through the
// hidden Bill Later (whose close checks the pick-up and delivery
// indicators); Edit Menu Item hidden.
void ShowBillLaterCustomer(App& app, const std::string& customer);
// This terminal wrote the open ticket itself (its payment, Bill Later): what
// it stored is what the screen read of the ticket from now on, while the
// screen still shows that ticket.
void KeepTicketStored(App& app, std::int64_t invoice, const TicketState& stored);
// The employee this terminal's payment stored the open ticket under: the
// screen's server from then on, so that its papers name whom it is stored under.
void KeepServerStored(App& app, std::int64_t invoice, const std::string& employee);
void SaveBilledLater(App& app);
// The customer chosen for the ticket (wide layout) and the phone.
void ShowChosenCustomer(App& app, const std::string& customer);
void ShowCustomerPhone(App& app, const std::string& phone);
void HideSubmenuKey(App& app);  // Edit Menu Item hidden

// Returns: the whole ticket handed to check-out by COMPLETE RETURN; or its
// lines picked for a partial return; and the picking ended once the refund
// is stored.
void ReturnWholeTicket(App& app);
void PickReturnLines(App& app);
void EndReturnPicking(App& app);

// The windows that write lines onto the sale on the screen (the order pad,
// the pizza pad's window, the modifier and combination windows) closed, as
// the sale leaves the screen: none writes onto the ticket shown next.
void CloseOrderWindows(App& app);

// The sale ended after check-out (FINISH, Delete Refund): the screen
// emptied for the next ticket, the employee staying logged in.
void ClearSalesScreen(App& app);
// Check-out cancelled over an opened ticket: its number, entry and banner
// emptied and the screen read again.
void ClearEditedSale(App& app);

// A write that stored nothing because the ticket was changed at another
// terminal: the box of its own ("Ticket Changed") saying how it now stands,
// then the ticket shown so on the sales screen; `now` none: it was voided
// there, and the screen is emptied.
void TellTicketChangedElsewhere(App& app, std::int64_t invoice, const std::optional<TicketState>& now);
// A line write that stored nothing because the line was changed at another
// terminal since its window showed it: the box of its own; the window then
// shows the line as it now stands.
void TellLineChangedElsewhere(App& app);

// The ticket's state as the sales screen read it, for the line writes of the
// windows over it (the order pad, its option frames, the modifier window,
// the pizza builder); none when the screen shows another ticket or has read
// none: no line is written then (RefuseUnreadTicket).
std::optional<TicketState> SaleReadAs(App& app, std::int64_t invoice);
// A line write on a ticket (not 0) with no state read of it is refused:
// `closeWindow` runs (the window over the sale closes with it), the cashier
// is told, and true returned; false when the ticket was read (or is none).
bool RefuseUnreadTicket(App& app, std::int64_t invoice, const std::optional<TicketState>& readAs,
                        const std::function<void()>& closeWindow = {});
// After such a write stored nothing: when the ticket no longer stands as
// a line write read it (StandsForLines), `beforeTelling` runs (the window closes), the cashier is told
// (TellTicketChangedElsewhere) and true returned; false when it still stands
// so (the write stored nothing for a reason of its own).
bool TellIfTicketChanged(App& app, std::int64_t invoice, const std::optional<TicketState>& readAs,
                         const std::function<void()>& beforeTelling = {});

// That employee closed out on this terminal: logged out of the sales screen
// (either layout) when it is loaded with her logged in, at once, or while a
// ticket is open on it, when the ticket is left.
void LogOutOfSales(App& app, std::int64_t empId);

}  // namespace kelvaro
