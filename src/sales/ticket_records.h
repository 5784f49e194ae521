// The ticket rows (tblreceipt): the one place that reads and writes them.
// Today's count, a new ticket with its day's number, its sale type; the
// fields check-out, the kitchen ticket, the close-out, dispatch, the
// customer directory and the listings read and set. A function that writes
// more than one statement runs in a transaction of its own, or joins the
// caller's (transactions nest).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Database;

// What a terminal read of a ticket's money and state, for the writes that
// must find it still so: everything its money rests on. Its Status and
// PayMethod (trimmed, "" for none), its Total in cents (0 for none), its
// collected mark and delivery state (trimmed), who holds it (EmpID, 0 for
// none), its refund rows, counted, and those of them a close-out or the
// manager collected, and the total its lines moved: their sum in cents. A
// new ticket reads as all of them empty. A window's own line writes move
// its copy (followLines), so that its next press rests on what they left
// and a line another terminal wrote meanwhile is a change.
struct TicketState {
  std::string status{}, payMethod{};
  std::int64_t totalCents = 0;
  std::string collected{}, delivered{};
  std::int64_t holder = 0;
  std::int64_t refunds = 0, refundsCollected = 0;
  std::int64_t linesCents = 0;
  bool operator==(const TicketState& o) const = default;
  // This terminal's own line write stored, moving the lines' sum by
  // `cents`: the sum follows, and so does the total of a ticket whose lines
  // move it (KeepsLinesTotal).
  void followLines(std::int64_t cents);
};

// Today's date as every ticket stores it (m/d/yyyy).
std::string TodayText(App& app);

// The number of tickets dated today (Date, trimmed, is today's text).
// Uses the open database, opening it when none is, and leaves it open.
Variant GetTicketCount(App& app);
// The statement it runs: one value, today's text.
const char* GetTicketCountStatement();

struct NewTicket {
  std::string date{};  // the sale date text
  std::string saleType{};
  std::string orderTime{};  // the order time text
  std::string customer{};   // empty: the walk-in text
  bool pickup = false;      // a pick-up ticket: Pickup "No"
  bool delayed = false;     // a delayed order: Delayed "X", the delayed time in three fields
  std::string delayedTime{};
  // The employee who sells it, who must still be on sales duty (a row of
  // tblservers) as it is added; none for the manager's log-in.
  std::optional<std::int64_t> onDuty{};
};

struct CreatedTicket {
  std::int64_t invoice = 0;  // the row's ID; 0: none added, the employee being off sales duty
  std::int64_t ticket = 0;   // the day's ticket number
  std::string customer{};    // as written
};

// The walk-in customer text of a ticket without a customer.
std::string WalkInText(const std::string& saleType, std::int64_t ticket);

// Adds the ticket row in one write transaction, only while its employee
// (onDuty) is on sales duty: the condition is in the INSERT itself, so on a
// server it costs no exchange of its own. Its ticket number is the
// greater of the count and the highest ticket number of the ticket's date,
// plus 1: the count asked just before the transaction's turn, the highest
// number taken inside that transaction, so two terminals never give one
// date's number twice, whatever the clock did since the sale began.
CreatedTicket AddTicket(App& app, const NewTicket& ticket);
// The statements AddTicket runs: the INSERT, 12 values, the ticket's date
// first and the last two; and the day's count run ahead of it, the date its
// one value.
const char* AddTicketStatement();
const char* CountAheadStatement();

// How far a ticket has been stored: Missing (no row), New (as NEW SALE made
// it: no status and no kitchen ticket printed) or Kept (billed later, paid
// or sent to the kitchen). Only a new ticket may be discarded; a kept one is
// history and leaves through the void.
enum class TicketStage { Missing, New, Kept };
TicketStage StoredTicketStage(Database& db, std::int64_t invoice);
void PrefetchTicketStage(Database& db, std::int64_t invoice);

// Sets the sale type of a ticket while it stands as read; its day's ticket
// number, 0 when there is no such ticket, none when it no longer stood so
// (nothing written).
std::optional<std::int64_t> SetTicketSaleType(App& app, std::int64_t invoice, const std::string& saleType,
                                              const TicketState& asRead);

// One stored field of a ticket.
enum class TicketField { Ticket, Reprint, Status, SaleType };
// The field's value; none when there is no such ticket.
std::optional<Variant> ReadTicketField(Database& db, std::int64_t invoice, TicketField field);
// The same as text, "" without the ticket.
std::string TicketFieldText(Database& db, std::int64_t invoice, TicketField field);
// ReadTicketField's read asked for ahead (Prefetch).
void PrefetchTicketField(Database& db, std::int64_t invoice, TicketField field);
bool TicketExists(Database& db, std::int64_t invoice);
// A ticket stands open only while its Status is an open one: none yet (a
// new sale) or "Pending" (billed later), in any case, with blanks. Every
// other status stored ("Paid", "In-House", ...) closes it: it takes no line
// and opens finished (Return, Reprint), never for check-out. One list, read
// by the line writes' condition and by every opener alike.
bool IsClosedStatus(std::string_view status);
// The condition that the ticket row `r` stands open (its Status an open
// one): the one a line write checks in its own statement.
std::string TicketOpenSql(const std::string& r);
// A ticket never finished: no status and no pay method stored, as NEW SALE
// made it (its till ended, or its FINISH was refused, before check-out).
// Told by both columns: a delivery paid in-house or billed later keeps no
// status either, but carries its pay method.
bool NeverFinished(const TicketState& state);
// The same as a condition on the row's own columns (unqualified), in the
// form the index of such tickets is made on.
const char* NeverFinishedSql();
// How a ticket opened to be finished is marked by what was read with it:
// pending (for check-out) while it is billed later or never finished, or a
// delivery billed later; finished otherwise (paid, in-house, ...).
bool OpensForCheckOut(const TicketState& state);
// A ticket billed later ("Pending") keeps a total while it still takes
// lines: its stored Subtotal, Tax, Total and Balance move with every line
// written on it, so that the bill always adds up its stored lines, with the
// discount and charge it was billed with. A ticket of no status has no
// total yet; a closed one takes no line.
bool KeepsLinesTotal(std::string_view status);
// Around a write of a ticket's line amounts, in its transaction (queued,
// QueueWrite): its lines as they stand leave its kept total before the
// write (LinesOut), and join it after (LinesIn), each worked in its
// statement from the lines that stand. A ticket that keeps no total is left.
// Its one-ticket turn (Writes::OneTicket) is the write's.
enum class KeptTotalMove { LinesOut, LinesIn };
void QueueKeptTotalMove(Database& db, std::int64_t invoice, KeptTotalMove move);

// The rows of a query, each as its values in the order the function names.
using TicketRowFn = std::function<void(const std::vector<Variant>&)>;
using TicketRowViewFn = std::function<void(const Database::RowView&)>;

// The state as a select list gives it, read from the row `r`, in the order
// of TicketStateNames (StStatus, StPayMethod, StTotal, ...).
std::string TicketStateColumns(const char* r);
std::span<const char* const> TicketStateNames();
// The state of a row that reads them (TicketStateColumns), by name, or from
// the columns from `first` on.
TicketState TicketStateOf(const QueryRow& row);
TicketState TicketStateAt(const std::vector<Variant>& row, std::size_t first);
TicketState TicketStateAt(const Database::RowView& row, int first);
// The select `sql` of at most one row, its invoice number ?1, with the state
// of that invoice's ticket row beside its own columns (TicketStateColumns),
// in the same statement: a ticket without its row (voided) reads as a new
// one's state, which no write that checks it finds standing.
std::string WithTicketState(const std::string& sql);
// The condition, for a write's own statement, that the row `r` still holds
// the state as read: plain parameters (?), their values appended to
// `params`, so that it goes after the statement's other parameters. A line
// write (StandsFor::Lines) rests on the ticket's other columns only, by
// choice: the lines' sum, and the total of a ticket whose lines move it,
// are left out, since other tills' lines go in beside its own; the window
// follows what its own write moved (TicketState::followLines). A move of
// its owner (StandsFor::Owner) compares only who holds it: its employee,
// its collected mark and its delivery.
enum class StandsFor { Ticket, Lines, Owner };
std::string TicketStandsSql(const char* r, const TicketState& asRead, Params& params,
                            StandsFor what = StandsFor::Ticket);
// Whether the ticket, as it now stands (none: gone), stands as a line
// write read it (StandsFor::Lines).
bool StandsForLines(const std::optional<TicketState>& now, const TicketState& asRead);
// Whether the ticket as it now stands differs from the state read only by
// its lines: the same standing beside them, its total as read or moved by
// just what they moved. Check-out tells such a ticket by its lines.
bool MovedOnlyByLines(const TicketState& now, const TicketState& asRead);
// The ticket's state as it now stands; none without its row (voided or
// deleted), for telling why a write that checked it stored nothing.
std::optional<TicketState> ReadTicketState(Database& db, std::int64_t invoice);
void PrefetchTicketState(Database& db, std::int64_t invoice);

// The ticket's head as the sales screen shows it: Customer, PayMethod,
// Employee, SaleType, Date, Time, Status, and its state (TicketStateColumns).
std::optional<QueryRow> ReadTicketHead(Database& db, std::int64_t invoice);
void PrefetchTicketHead(Database& db, std::int64_t invoice);
// The named fields of the ticket (a comma-separated list of its columns).
std::optional<QueryRow> ReadTicketColumns(Database& db, std::int64_t invoice, const std::string& columns);
void PrefetchTicketColumns(Database& db, std::int64_t invoice, const std::string& columns);
// The fields the kitchen ticket reads of an open ticket.
inline constexpr const char* kKitchenTicketColumns = "Ticket, Reprint";
// Check-out's invoice search: the ticket's payment as stored (ID, Date,
// Customer, PayMethod, Cardtype, paynumber, PayExp, Subtotal, Tax, Discount,
// Shipping, Total, Status, collected), its lines' amounts before any
// discount, summed in cents (LinesTotal with their tax, LinesTax), and its
// state (TicketStateColumns); none without the ticket.
std::optional<QueryRow> ReadTicketPayment(Database& db, std::int64_t invoice);
void PrefetchTicketPayment(Database& db, std::int64_t invoice);
// The receipt's payment fields and the ticket's number: PayMethod, paynumber,
// Discount, Ticket.
void ForTicketPayMethod(Database& db, std::int64_t invoice, const TicketRowFn& row);
void PrefetchTicketPayMethod(Database& db, std::int64_t invoice);

// Deletes the ticket row alone (its lines stay) while it stands as read
// (the void's copy made of it, under the transaction's lock); queued
// (QueueWrite).
void DeleteTicketRow(Database& db, std::int64_t invoice, const TicketState& asRead);
// A ticket row still new (as NEW SALE made it: no status, no kitchen ticket
// printed) deleted in a write runner's transaction: the check that it is
// still new (CheckStands) and its row's deletion (on a server both with the
// commit).
void CheckNewTicketDeletion(Database& db, std::int64_t invoice);
// Under a write runner's transaction (CheckStands): the ticket's row still
// stands as read (on a server checked with the commit, on the file now).
void CheckTicketStands(Database& db, std::int64_t invoice, const TicketState& asRead);
// Sets the named fields of the ticket, in the order given, while it still
// stands as read (queued: the caller's transaction has checked it so).
void UpdateTicketFields(Database& db, std::int64_t invoice, const std::vector<std::pair<const char*, Variant>>& fields,
                        const TicketState& asRead);
// The kitchen ticket went out: Reprint "Yes", set once. A transaction of its own, so
// that on a server the reads asked for ahead go with its one exchange.
void MarkTicketReprinted(Database& db, std::int64_t invoice);
// The mark stored ahead of a kitchen ticket that then did not print given
// back: Reprint "No", from "Yes".
void UnmarkTicketReprinted(Database& db, std::int64_t invoice);
// A pick-up handed over: Pickup "Yes", from "No" (a pick-up not yet handed
// over; any other ticket is left).
void CloseOutPickup(Database& db, std::int64_t invoice);
// Who accounts for a ticket's money: its employee, and whether it counts as
// collected already (the manager's, as check-out marks it).
struct TicketOwner {
  std::int64_t empId = 0;
  std::string employee;
  bool collected = false;
};
// A refunded delivery not yet out goes to the refunding employee,
// "Cancelled"; one out with its driver (Delivered "Yes") stays his, whose
// close-out still asks for its cash. The refund deleted gives a cancelled
// delivery back, not delivered ("No"). Either way the new owner's collected
// mark is set as check-out sets it; a ticket in another state, or whose
// owner no longer stands as read (`asRead`), is left. Queued to go with the
// transaction's commit (QueueWrite).
enum class DeliveryMove { CancelUndelivered, RestoreCancelled };
void MoveDeliveryTicket(Database& db, std::int64_t invoice, const TicketOwner& owner, DeliveryMove move,
                        const TicketState& asRead);
// A pending ticket moved to the manager's tab, while it is still pending,
// still the employee's and uncollected, and stands as the close-out read it;
// false when it is not so (nothing moved): a paid ticket's cash stays in its
// employee's close-out, one collected, handed to a driver or changed
// elsewhere stays as it is.
bool TransferTicketToManager(Database& db, std::int64_t invoice, std::int64_t empId, const TicketState& asRead);
// A ticket of the close-out's list: its number and its state as read.
struct ListedTicket {
  std::int64_t invoice = 0;
  TicketState readAs{};
};
// The close-out's collected marks, in one UPDATE over its list: each listed
// ticket that is still the employee's, uncollected and standing as read
// (each carries its ticket-stands condition) is marked collected, and a
// delivery of them still waiting to go out is cancelled. The rows it
// changed when it ran at once; none when it was queued on a server, where
// the caller checks the count under the lock (UncollectedTicketsSql before
// and after it).
std::optional<std::int64_t> CollectListedTickets(Database& db, std::int64_t empId,
                                                 std::span<const ListedTicket> tickets);
// The count of an employee's uncollected tickets as an SQL expression, the
// employee's EmpID the statement's ?1.
std::string UncollectedTicketsSql();
// A customer's rename carried to every ticket and line that holds the name
// as read (QueueWrite, both in the caller's transaction, after the
// customer's own save); nothing for a blank name read or an unchanged one.
void RenameCustomerEverywhere(Database& db, const std::string& nameAsRead, const std::string& name);

// The open tickets an order indicator counts (Indicator of
// order_indicators.h): the other days' through the index by calendar day and
// time, then today's up to or after `seconds` so far, through the same index.
// Several indicators are counted in one statement, a count each in their
// order.
enum class Indicator;
std::vector<std::int64_t> CountIndicatorTickets(Database& db, std::span<const Indicator> kinds, std::int64_t today,
                                                std::int64_t seconds);
// The statement CountIndicatorTickets runs on the day `today`: the seconds ?1.
std::string IndicatorCountsStatement(std::span<const Indicator> kinds, std::int64_t today);
// Their read asked for ahead (Prefetch), as counting them reads it.
void PrefetchIndicatorTickets(Database& db, std::span<const Indicator> kinds, std::int64_t today, std::int64_t seconds);

// The open-orders lists: pick-ups and pending tickets, then the tickets
// never finished (NeverFinished) of today or earlier days, each with the
// calendar day and whether it is never finished (1, else 0) read last;
// delayed tickets of today or of later days. Each row: Date, OrderTime, ID,
// SaleType, Customer, Employee, Total, Status, Pickup [, calendar day,
// never finished]. An employee given keeps that employee's only.
enum class OpenOrderPart { PickupOrPending, DelayedToday, DelayedLater };
void ForEachOpenOrder(Database& db, OpenOrderPart part, std::int64_t today, const std::optional<std::string>& employee,
                      const TicketRowViewFn& row);
// The statement it runs: today's day number ?1, the employee ?2.
std::string OpenOrderStatement(OpenOrderPart part, bool ofEmployee);

// The close-out's uncollected tickets of an employee: Time, ID, SaleType,
// PayMethod, Total, collected, Delayed, and its state (TicketStateColumns).
void ForEachUncollectedTicket(Database& db, std::int64_t empId, const TicketRowViewFn& row);
void PrefetchUncollectedTickets(Database& db, std::int64_t empId);
// The tickets never finished (NeverFinished) of the day (the date as text)
// and the days before, as the takings a close-out collects have no day
// bound, that are the employee's or nobody's (no EmpID: a ticket gets its
// employee at check-out, so one never checked out names none), by number:
// what her close-out names as still open, each told whether it names
// nobody (then only the list of every employee's pending sales shows it).
struct NeverFinishedTicket {
  std::int64_t invoice = 0;
  bool namesNobody = false;
  bool operator==(const NeverFinishedTicket&) const = default;
};
std::vector<NeverFinishedTicket> NeverFinishedTicketsTo(Database& db, const std::string& today, std::int64_t empId);
// The statement it runs: the day ?1, the employee ?2.
const char* NeverFinishedTicketsStatement();
// An employee's tickets of a day (the date as text), latest first: Time, ID,
// SaleType, PayMethod, Total, collected, Ticket.
void ForEachEmployeeDayTicket(Database& db, const std::string& date, std::int64_t empId, const TicketRowFn& row);
// An employee's deliveries of a day back in: Ticket, ID, Time, DelOut, Wait,
// DelIn, DelTime.
void ForEachEmployeeDayDelivery(Database& db, const std::string& date, std::int64_t empId, const TicketRowFn& row);
// A customer's tickets, latest first: Date, ID, PayMethod, Total, Tax,
// Discount, Status.
void ForEachCustomerTicket(Database& db, const std::string& customer, const TicketRowFn& row);
// A month's tickets (Month, Year as the monthly totals give them): Status,
// Total, Cost as the record set reads them.
void ForEachMonthTicket(
    Database& db, const Params& monthYear,
    const std::function<void(const Variant& status, const Variant& total, const Variant& cost)>& row);
// The ticket listing's query without its condition: Date, ID, SaleType,
// Customer, PayMethod, Discount, Total, Status, Pickup.
const char* TicketListingQuery();

// Deliveries waiting to go out, up to a day (the delivery-state index),
// each with its state as read.
struct WaitingOrder {
  std::int64_t id = 0;
  std::string ticket, date, time, address, delivered;
  TicketState readAs{};
  // For reading its print ahead: whom the receipt names, and whether its
  // kitchen ticket printed already.
  std::string customer, reprint;
};
std::vector<WaitingOrder> WaitingOrders(Database& db, std::int64_t dayNumber);
// Its read asked for ahead (Prefetch), unless its rows wait already.
void PrefetchWaitingOrders(Database& db, std::int64_t dayNumber);
// A ticket sent out with a driver: Delivered "Yes", the driver as its
// employee, the time out and the wait. The ticket is the driver's to hand
// in: collected "No", whoever rang it (a driver logs in by number, so is
// never the manager). Only while it still waits for a driver (Delivered
// "No") and stands as the dispatch's list read it; ChangedElsewhere when
// another terminal sent it out, cancelled, refunded or changed it meanwhile
// (Stored when it went queued, under a check that it still stands so).
WriteOutcome SetTicketDispatched(Database& db, std::int64_t invoice, std::int64_t empId, const std::string& driver,
                                 const std::string& outText, const std::string& wait, const TicketState& asRead);
// A delivered ticket back in: DelIn and the delivery time, once (while no
// delivery time is stored).
void SetTicketReturned(Database& db, std::int64_t invoice, const std::string& inText, const std::string& delTime);
// A day's deliveries back in.
struct LoggedDelivery {
  std::string ticket, id, time, delOut, wait, delIn, delTime, employee;
};
std::vector<LoggedDelivery> DeliveryLog(Database& db, std::int64_t dayNumber);
// Its read asked for ahead (Prefetch).
void PrefetchDeliveryLog(Database& db, std::int64_t dayNumber);

}  // namespace kelvaro
