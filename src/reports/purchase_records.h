// The purchase invoices (tblpurchase headers, tblpurchaseitems lines): the
// one place that reads and writes them. The receiving tab's lines and
// headers and the purchase listing. A function that writes more than one
// statement runs in a transaction of its own, or joins the caller's
// (transactions nest).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

// One line as the line editor stores it.
struct InvoiceLine {
  std::string date, invoice, itemId, item, unitSpec, unit;
  double unitCost = 0, quantity = 0, total = 0;
};

// A stored line as the invoice grid shows it.
struct StoredInvoiceLine {
  std::int64_t id = 0;
  Variant itemId, item, unitSpec, unit, unitCost, quantity, total;
};

// The lines stored under that invoice text (exact text, as typed).
std::vector<StoredInvoiceLine> InvoiceLines(Database& db, const std::string& invoice);
void PrefetchInvoiceLines(Database& db, const std::string& invoice);
// The lines of those IDs still there, by ID, in one read.
std::vector<StoredInvoiceLine> InvoiceLinesByIds(Database& db, const std::vector<std::int64_t>& ids);
void PrefetchInvoiceLinesByIds(Database& db, const std::vector<std::int64_t>& ids);
// The check (for QueueCheck) that the lines of those IDs are those read, each as read.
std::string InvoiceLinesStandSql(const std::vector<std::int64_t>& ids, const std::vector<StoredInvoiceLine>& read,
                                 Params& params);
// A SELECT of the trimmed Item IDs (or the trimmed items) of the lines of
// those IDs, a Null as empty, as the column v; its values the IDs.
std::string TrimmedLineTextsSql(bool itemIds, std::size_t lines);
// A line is booked once, under the header whose finish filed it: the lines
// of those IDs filed under a finished header (its number beside each), by
// ID; and whether a line stored under that invoice number is none of those
// IDs (added meanwhile at another terminal), with its check (CheckStands)
// that it still finds none, its values put in `params`; the first is
// checked as the lines are filed (FileInvoiceLines).
std::vector<std::pair<std::int64_t, std::string>> LinesOfFinishedInvoices(Database& db,
                                                                          const std::vector<std::int64_t>& ids);
void PrefetchLinesOfFinishedInvoices(Database& db, const std::vector<std::int64_t>& ids);
bool OtherLinesUnder(Database& db, const std::string& invoice, const std::vector<std::int64_t>& ids);
void PrefetchOtherLinesUnder(Database& db, const std::string& invoice, const std::vector<std::int64_t>& ids);
std::string NoOtherLinesUnderSql(const std::string& invoice, const std::vector<std::int64_t>& ids, Params& params);
std::int64_t AddInvoiceLine(Database& db, const InvoiceLine& line);
// The line the grid read as `read`: the item, unit and amounts of `now` that
// differ from it written (or the line deleted), only while it stands as
// read; ChangedElsewhere, nothing written, when it was changed or removed
// meanwhile.
WriteOutcome UpdateInvoiceLineAsRead(Database& db, const StoredInvoiceLine& read, const InvoiceLine& now);
WriteOutcome DeleteInvoiceLineAsRead(Database& db, const StoredInvoiceLine& read);
// Files the lines under the invoice number, in the finish's transaction,
// only while none of them is filed under a finished header (checked under
// the lock: found so, kChangedMeanwhile).
void FileInvoiceLines(Database& db, const std::vector<std::int64_t>& ids, const std::string& invoice);
// The lines of a new invoice, but any a finished header files meanwhile (a
// finish under the same number at another terminal booked it); one
// transaction.
void DeleteInvoiceLines(Database& db, const std::vector<std::int64_t>& ids);

// The header of a purchase invoice.
struct PurchaseHeader {
  std::string date, invoice, supplier;
  double discount = 0, salesTax = 0, shipping = 0;
  std::string payType;
  double payAmount = 0;
  std::string checkNumber;
};

// A header with that invoice number exists (letter case ignored).
bool PurchaseHeaderExists(Database& db, const std::string& invoice);
void PrefetchPurchaseHeaderExists(Database& db, const std::string& invoice);
// The check (for QueueCheck) that no header has that number; its value the number.
const char* PurchaseHeaderAbsentSql();
// The first header of that number: its ID and its fields as stored, loaded
// as read (RowAsRead) for its update and its delete to rest on.
struct StoredHeader {
  std::int64_t id = 0;
  Variant date, invoice, supplier, discount, salesTax, shipping, payType, payAmount, checkNumber;
};
using LoadedHeader = RowAsRead<StoredHeader>;
std::optional<LoadedHeader> FindPurchaseHeader(Database& db, const std::string& invoice);
// Adds the header with the month and year given.
void AddPurchaseHeader(Database& db, const PurchaseHeader& header, int month, int year);
// The fields of `now` that differ from `shown` (the header as its boxes
// gave it when it was read) written to the header, only while it stands as
// read (UpdateRowAsRead); ChangedElsewhere, nothing written, when it changed
// or went meanwhile. Its date, month, year and number are never written.
WriteOutcome UpdatePurchaseHeaderAsRead(Database& db, const LoadedHeader& read, const PurchaseHeader& shown,
                                        const PurchaseHeader& now);
// A finished invoice's header and every line of its number, only while the
// header stands as read and its lines are `lines` (as the grid read them:
// none added, none gone, each as read); one transaction. ChangedElsewhere,
// nothing deleted, when the header or a line changed meanwhile.
WriteOutcome DeleteFinishedInvoice(Database& db, const LoadedHeader& read, const std::vector<StoredInvoiceLine>& lines);

// The payamount of each purchase invoice of a month (Month, Year as the
// monthly totals give them), as the record set reads it.
void ForEachMonthPurchaseAmount(Database& db, const Params& monthYear,
                                const std::function<void(const Variant&)>& amount);

// The purchase listing's query without its condition: Date, Invoice,
// Supplier, payamount, PayType.
const char* PurchaseListingQuery();

}  // namespace kelvaro
