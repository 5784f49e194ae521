// The ticket rows of the sales screen.
#include "sales/ticket_rows.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"

namespace kelvaro {

// Numbers, inserts, classifies and relabels rows of tblreceipt. TodayText turns the app's clock
// into the date text that both the day's count and the numbering query compare with the trimmed
// Date column, so the two agree on what today is. AddTicket goes from taking the number to reading
// the new row's ID inside one transaction. StoredTicketStage and SetTicketSaleType then find a row
// by that ID, the invoice, and not by its day's number.
std::string TodayText(App& app) { return Format(Variant(app.clock().now()), "Short Date"); }

Variant GetTicketCount(App& app) {
  return OpenedMainDatabase(app).scalar("select count(id) as ticketNo from tblreceipt where trim(date) = ?1",
                                  {Variant(TodayText(app))});
}

std::string WalkInText(const std::string& saleType, std::int64_t ticket) {
  return saleType + " tckt # " + std::to_string(ticket);
}

CreatedTicket AddTicket(App& app, const NewTicket& t) {
  Database& db = OpenedMainDatabase(app);
  // Only the month and year columns come from this parsed date; the Date column keeps the text as
  // given.
  const DateTime date = DateValue(Variant(t.date));
  Database::Transaction write(db);
  // The day's number: past today's count and today's highest number alike.
  const Variant last = db.scalar(
      "SELECT max(count(ID), ifnull(max(val(ifnull(Ticket, ''))), 0)) FROM tblreceipt WHERE trim(Date) = ?1",
      {Variant(TodayText(app))});
  CreatedTicket made;
  // With 5 rows today and a highest number of 7 the query gives 7, so this ticket is 8. On a day
  // without rows the count is 0 and ifnull turns the empty maximum into 0, so the first ticket is
  // 1.
  made.ticket = CLng(last) + 1;
  // The number has to be settled first because the walk-in text contains it: sale type "Dine In"
  // and ticket 8 give "Dine In tckt # 8".
  made.customer = t.customer.empty() ? WalkInText(t.saleType, made.ticket) : t.customer;
  const std::string orderTime = t.delayed ? t.delayedTime : t.orderTime;
  db.execute(
      "INSERT INTO tblreceipt (Date, Month, Year, SaleType, Ticket, OrderTime, Pickup, Customer, Reprint,"
      " Delayed, Time, delayedt) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 'No', ?9, ?10, ?11)",
      {Variant(t.date), Variant(std::to_string(Month(date))), Variant(std::to_string(Year(date))),
       Variant(t.saleType), Variant(std::to_string(made.ticket)), Variant(orderTime),
       t.pickup ? Variant("No") : Variant::null(), Variant(made.customer),
       t.delayed ? Variant("X") : Variant::null(), t.delayed ? Variant(t.delayedTime) : Variant::null(),
       t.delayed ? Variant(t.delayedTime) : Variant::null()});
  made.invoice = db.lastInsertId();
  write.commit();
  return made;
}

TicketStage StoredTicketStage(Database& db, std::int64_t invoice) {
  const Variant kept = db.scalar(
      "SELECT trim(ifnull(Status, '')) <> '' OR trim(ifnull(Reprint, '')) = 'Yes' FROM tblreceipt WHERE ID = ?1",
      {Variant(invoice)});
  // The expression itself cannot be null, since ifnull covers both columns, so a null or empty
  // result means that no row matched.
  if (kept.isNull() || kept.isEmpty()) return TicketStage::Missing;
  return CDbl(kept) != 0 ? TicketStage::Kept : TicketStage::New;
}

std::int64_t SetTicketSaleType(App& app, std::int64_t invoice, const std::string& saleType) {
  Database& db = MainDatabase(app);
  db.execute("UPDATE tblreceipt SET SaleType = ?1 WHERE ID = ?2", {Variant(saleType), Variant(invoice)});
  const Variant ticket = db.scalar("SELECT Ticket FROM tblreceipt WHERE ID = ?1", {Variant(invoice)});
  // A row whose Ticket is null gives 0 too, so 0 alone does not prove that the invoice is missing.
  return ticket.isNull() || ticket.isEmpty() ? 0 : static_cast<std::int64_t>(Val(ticket.toTextOrEmpty()));
}

}  // namespace kelvaro
