// The refund rows (tblrefund): the one place that reads and writes them.
// The refund check-out adds, the refund deleted again, the close-out's
// uncollected refunds, the refunded ticket the sales screen opens and the
// refund listing. The rules a refund row shares with a sale's payment are in
// sales/payment_rules.h. A function that writes more than one
// statement runs in a transaction of its own, or joins the caller's
// (transactions nest).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/value/variant.h"
#include "sales/payment_rules.h"
#include "sales/sale_lines_grid.h"
#include "sales/ticket_records.h"

namespace kelvaro {

// The lines of an invoice as a return view read them, each as its refund
// checks it (defined with the refund).
struct ReturnViewRows;

// An invoice's return view as read: its lines as the view lists them, and,
// read by the same statement, each line's row as read, which a partial
// return's refund checks with its commit. The view's state holds both.
struct ReturnView {
  std::vector<SaleGridLine> lines;
  std::shared_ptr<const ReturnViewRows> read;
};
ReturnView ReadReturnView(Database& db, std::int64_t invoice);

struct RefundPayment {
  std::int64_t invoice = 0;
  std::string date, time, phone, saleType, rfType;
  PaymentFigures figures;
  std::int64_t empId = 0;
  std::string employee;
  bool collected = false;
  // A delivery: not yet out, its ticket goes to the refunding employee,
  // "Cancelled"; who held it before is kept with the refund.
  bool cancelDelivery = false;
  // The employee refunding, who must still be on sales duty (a row of
  // tblservers) as it is stored, so that her close-out counts it; none for
  // the manager's log-in, whose refund is collected as it is stored.
  std::optional<std::int64_t> onDuty;
  // A partial return: the lines it pays for, as this terminal picked them,
  // and the return view they were picked from. The refund stores their
  // return marks only while each stands as that view read it, every column
  // letter for letter; a line the view did not read is refused as changed.
  std::vector<std::int64_t> returnedLines;
  std::shared_ptr<const ReturnViewRows> returnView;
};

// What became of a refund: stored (`now`: the ticket as the refund left
// it); refused, the invoice has a refund already (another terminal's,
// meanwhile); refused, the ticket no longer stands as the terminal read it
// (`now`: as it stands, none when gone); or refused, its employee is no
// longer on sales duty (closed out meanwhile).
struct RefundOutcome {
  enum class Kind { Added, Refunded, Changed, OffDuty } kind = Kind::Added;
  std::optional<TicketState> now;
  bool added() const { return kind == Kind::Added; }
};

// Adds the refund row of the invoice, and for a delivery not yet out marks
// its ticket row cancelled, in one transaction; nothing is written when the
// invoice has a refund already, given the ticket's state as read
// (`asRead`) when the ticket no longer stands so (its collected mark,
// holder and delivery state among it), or when its employee is off sales
// duty. All are checked under the transaction's lock, as read before it.
RefundOutcome AddRefund(Database& db, const RefundPayment& refund,
                        const std::optional<TicketState>& asRead = std::nullopt);

// Deletes the invoice's refund rows, in one transaction with, for a
// delivery ticket the refund cancelled, its row given back as not delivered
// to whoever held it before the refund, collected as it was (the refund
// keeps them; `deliveryOwner` for a refund stored before it did). Nothing is written when the invoice has no refund (it
// was deleted at another terminal meanwhile), given the ticket's state as
// read (`asRead`) when the ticket no longer stands so (`now`: as it stands,
// none when gone), or when an employee's close-out collected the refund.
struct RefundDeletion {
  enum class Kind { Deleted, Missing, Changed, ClosedOut } kind = Kind::Deleted;
  std::optional<TicketState> now;
};
RefundDeletion DeleteRefund(Database& db, std::int64_t invoice, const std::optional<TicketOwner>& deliveryOwner,
                            const std::optional<TicketState>& asRead = std::nullopt);

// The refund's payment fields: PayMethod, paynumber, Discount, RFType ("P"
// for a return of marked lines).
void ForRefundPayMethod(Database& db, std::int64_t invoice,
                        const std::function<void(const std::vector<Variant>&)>& row);
void PrefetchRefundPayMethod(Database& db, std::int64_t invoice);
// A refund of the close-out's list: its ID and its Total in cents as read.
struct ListedRefund {
  std::int64_t id = 0;
  std::int64_t totalCents = 0;
};
// The close-out's collected marks of its refunds, in one UPDATE over its
// list, each listed refund still the employee's, uncollected and of the
// total read: the rows it changed when it ran at once, none when queued on
// a server (the caller checks the count there: UncollectedRefundsSql).
std::optional<std::int64_t> CollectListedRefunds(Database& db, std::int64_t empId,
                                                 std::span<const ListedRefund> refunds);
// The count of an employee's uncollected refunds as an SQL expression, the
// employee's EmpID the statement's ?1.
std::string UncollectedRefundsSql();

// The refund of an invoice as the sales screen shows it: Customer,
// PayMethod, Employee, SaleType, Date, Time of its first row, and its
// ticket's state (WithTicketState).
std::optional<QueryRow> ReadRefundHead(Database& db, std::int64_t invoice);
void PrefetchRefundHead(Database& db, std::int64_t invoice);

// The close-out's uncollected refunds of an employee: Time, ID, SaleType,
// Total, collected, PayMethod, and the Total in cents (0 for none).
void ForEachUncollectedRefund(Database& db, std::int64_t empId,
                              const std::function<void(const Database::RowView&)>& row);
void PrefetchUncollectedRefunds(Database& db, std::int64_t empId);

// The Total of each refund of a month (Month, Year as the monthly totals
// give them), as the record set reads it.
void ForEachMonthRefundTotal(Database& db, const Params& monthYear, const std::function<void(const Variant&)>& total);

// Every refunded invoice with its refund's RFType ("P" for a partial
// return, whose returned lines keep their return mark).
void ForEachRefundedInvoice(Database& db, const std::function<void(const Database::RowView&)>& row);

// The refund listing's query without its condition: Date, Invoice,
// SaleType, Customer, PayMethod, Discount, Total, Status, RFType.
const char* RefundListingQuery();

}  // namespace kelvaro
