// The ticket loaders: a stored ticket brought back onto the sales screen,
// by the number the user typed in its txtSInvoice (the screen's search) or
// by the number given (the open-orders window, the close-out window, the
// report viewers); a ticket loaded becomes the screen's invoice.
//
// Each reads the item picker (by business type), the ticket's lines and its
// ticket row first, and changes the screen only after every read succeeded;
// a failed read shows "Error Reporting" and leaves the screen as it was.
// Then: the totals to 0 and the picker refilled; with a ticket row, the
// line grid (sorted on its order key), the summed totals, the banner and
// the header labels; without one, "Invoice Not Found !" under "Searching
// for Invoice" and the screen left with no ticket (invoice 0, txtSInvoice
// emptied, with the focus; no banner, the entry emptied, the grid without
// lines and no window left over one), the header left as it was. A blank text or 0
// does nothing; one that is not wholly digits ("abc", "12abc", "1.5", "-5",
// "1e1") finds no ticket.
// Each but the void's keeps the ticket's state read with its row
// (SaleOnScreen::readAs), which the line writes on it check; a void's
// screen keeps none, and takes no line. Each returns true when a ticket was
// loaded. None sets the ticket status; the database is left open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

class App;
class Database;
class SalesScreen;
enum class FinishedAs;

// Marks the screen for a stored ticket about to be loaded (OpenSaleInvoice):
// its number as the screen's invoice, and either pending (billed later, status
// Pending, Delete, Add and Receipt enabled) or finished (lblCancel "Complete",
// Delete, Add and Receipt disabled, the refund key under `returnKey`, status
// Finished).
void MarkPendingTicket(SalesScreen& sales, std::int64_t invoice);
void MarkFinishedTicket(SalesScreen& sales, std::int64_t invoice, std::string_view returnKey, FinishedAs finishedAs);

// The banner of a voided ticket (Label41).
inline constexpr std::string_view kVoidSaleBanner =
    "---------------------------------------------- VOID SALE "
    "----------------------------------------------------";

// The ticket of tblreceipt, every line. Banner: a NEW banner already up
// stays; else NEW SALE when the screen's ticket status is Pending, EDIT
// SALE otherwise.
bool OpenSaleInvoice(SalesScreen& sales);
bool OpenSaleInvoice(SalesScreen& sales, const std::string& number);  // the number as typed
bool OpenSaleInvoice(SalesScreen& sales, std::int64_t invoice);
// Its ticket's reads asked for ahead (Prefetch), the item picker's aside.
void PrefetchSaleInvoice(Database& db, std::int64_t invoice);
// The screen's search: the same, and a ticket never finished (NeverFinished:
// its till ended before check-out) marked pending, as OpenTicketByStatus
// marks it, for it to be finished; any other ticket is left for the search
// to mark finished.
bool OpenSearchedInvoice(SalesScreen& sales, const std::string& number);
// The voided ticket of tblVoid (its former number): 15 columns, the lines
// in the order entered, the void banner, lblDate "date , time".
bool OpenVoidInvoice(SalesScreen& sales);
bool OpenVoidInvoice(SalesScreen& sales, std::int64_t invoice);
// The refunded ticket of tblrefund, every line, the edit banner and
// lblDate "date , time" from the refund row.
bool OpenRefundInvoice(SalesScreen& sales);
bool OpenRefundInvoice(SalesScreen& sales, std::int64_t invoice);
// The same with only the lines given back (Return, trimmed, exactly "X").
bool OpenReturnInvoice(SalesScreen& sales);
bool OpenReturnInvoice(SalesScreen& sales, std::int64_t invoice);

// The same on the sales screen in use (frmCurrentSales); false without one.
void MarkFinishedTicket(App& app, std::int64_t invoice, std::string_view returnKey, FinishedAs finishedAs);
bool OpenSaleInvoice(App& app, std::int64_t invoice);

// A list's ticket opened to be finished (the close-out's day list, the open
// orders' Edit Ticket): loaded as OpenSaleInvoice does and marked by the
// state read with it (OpensForCheckOut): billed later or never finished as
// pending; paid (any case, with blanks), in-house or otherwise closed as
// finished with "&Return" and never for check-out. Neither the collected
// mark nor what the list showed decides. Nothing is marked when the read
// fails or finds no ticket.
bool OpenTicketByStatus(App& app, std::int64_t invoice);

// Where the 800 x 600 layout opens a pending ticket again (it has no
// open-orders view): the close-out's day list, reached from the main menu.
inline constexpr std::string_view kSmallLayoutPendingPlace =
    "Reports > Employee Sales Close - Out, Tab \"Search Employee Sales\"";

// An invoice search without a number: the invoice search window's INVOICE
// key, and the 800 x 600 sales screen's Search Invoice with its box empty.
inline constexpr const char* kInvoiceNotValid = "Invoice Is Not Valid, Please Enter Correct Invoice To Proceed.";

}  // namespace kelvaro
