// Ticket tables: tickets, ticket lines, refunds and voided tickets.
#include "core/schema/schema_catalog.h"

namespace kelvaro::schema {

namespace {

// An employee's tickets and refunds still to collect (collected exactly "No").
constexpr const char* kUncollectedKey = "\"EmpID\", \"collected\" COLLATE BINARY";

// A month's listing: its month of one year, the year compared trimmed and
// exactly (so that no row of that month in other years is read).
constexpr const char* kMonthOfYearKey = "\"Month\", trim(\"Year\") COLLATE BINARY";

// Dates and times are kept as the text the system writes (month/day/year).
TableDef ReceiptTable() {
  TableDef t;
  t.name = "tblreceipt";
  t.baseFields = FieldList()
                     .counter("ID")
                     .texts({"Date", "Month", "Year", "Time", "delayedt", "Customer", "PayMethod",
                             "paynumber"})
                     .numbers({"Subtotal", "Discount", "Tax", "Shipping", "Total"})
                     .whole("EmpID")
                     .texts({"Employee", "Status"})
                     .numbers({"Balance", "cash", "creditc", "Checks"})
                     .text("collected");
  t.addedFields = FieldList().texts({"SaleType", "PayExp", "Ticket", "Cost", "Cardtype", "Reprint",
                                     "Address", "Phone", "Selected", "Driver", "DriverID",
                                     "Delivered", "DelOut", "DelIn", "Wait", "DelTime",
                                     "Ordertime", "Pickup", "Delayed"});
  // A day's tickets are found by their trimmed date, the open ones by status,
  // the deliveries not yet out by sale type and delivery state, the orders
  // still to come by year and month; the listings by status, by month of a
  // year (the year trimmed), by year and by the date read as a calendar day,
  // a customer's by its name, a driver's run by its dispatch time; the
  // close-out's lists by employee, uncollected or of a day.
  t.lookupFields = {"Status", "Pickup", "Month", "Customer", "DelOut"};
  t.partSearchedFields = {"Customer"};  // the invoice search by name
  t.expressionIndexes = {
      // By number within the day, so that a new ticket's number is the day's last entry.
      {"Date_trimmed_Ticket", {"Date", "Ticket"}, "trim(\"Date\") COLLATE NOCASE, val(ifnull(Ticket, ''))"},
      {"delivery_state", {"SaleType", "Delivered"},
       "lower(trim(\"SaleType\")) COLLATE NOCASE, lower(trim(\"Delivered\")) COLLATE NOCASE"},
      {"Year_Month", {"Year", "Month"}, "\"Year\", \"Month\""},
      {"Month_trimmed_Year", {"Month", "Year"}, kMonthOfYearKey},
      // By calendar day, then by the order's time of day: the sales screen
      // counts today's tickets due by now, or still to come, as one range.
      {"day_time", {"Date", "OrderTime"}, "calendar_day(\"Date\"), seconds_of_day(OrderTime)"},
      // The invoice search finds a card authorisation or a check number as a
      // number; only the tickets that carry one are indexed (an empty field
      // would read as 0).
      {"paynumber_number", {"paynumber"}, "val(ifnull(paynumber, ''))", "trim(ifnull(paynumber, '')) <> ''"},
      {"PayExp_number", {"PayExp"}, "val(ifnull(PayExp, ''))", "trim(ifnull(PayExp, '')) <> ''"},
      {"uncollected", {"EmpID", "collected"}, kUncollectedKey},
      {"employee_day", {"EmpID", "Date"}, "\"EmpID\", calendar_day(\"Date\")"},
      // The sales screen counts the pending tickets and the pick-ups not
      // handed over that are due, by their calendar day and time of day.
      {"pickup_day_time", {"Status", "Pickup", "Date", "OrderTime"},
       "calendar_day(\"Date\"), seconds_of_day(OrderTime)",
       "\"Status\" = 'Pending' COLLATE BINARY OR \"Pickup\" = 'No' COLLATE BINARY"},
      // The pending list finds the tickets never finished (no status and no
      // pay method: their till ended before check-out) by their day and time.
      {"unfinished_day_time", {"Status", "PayMethod", "Date", "OrderTime"},
       "calendar_day(\"Date\"), seconds_of_day(OrderTime)",
       "trim(ifnull(\"Status\", '')) = '' AND trim(ifnull(\"PayMethod\", '')) = ''"},
      // And the deliveries waiting to go out, by their day and delivery time.
      {"delivery_day_time", {"SaleType", "Delivered", "Date", "delayedt"},
       "calendar_day(\"Date\"), seconds_of_day(delayedt)",
       "lower(trim(\"SaleType\")) = 'delivery' AND lower(trim(\"Delivered\")) = 'no'"},
  };
  // Every ticket, with a number or not; the trimmed date alone; the calendar
  // day without the time.
  t.retiredIndexes = {"paynumber_value", "PayExp_value", "Date_trimmed", "day", "pickup_day"};
  return t;
}

TableDef SalesTable() {
  TableDef t;
  t.name = "tblsales";
  t.baseFields = FieldList()
                     .counter("ID")
                     .whole("Invoice")
                     .texts({"Date", "Month", "Year", "Item", "UnitSpec", "Customer", "Unit"})
                     .numbers({"UnitPrice", "Quantity", "Salestax", "Total"})
                     .text("ParentID");  // the menu item's id, or a retail item's code
  t.addedFields = FieldList()
                      .number("Menu", 0)
                      .number("Parent", 0)
                      .texts({"Cost", "ID2", "Submenu", "Return", "SaleType", "Edited", "ComboID",
                              "UnitCost"})
                      .whole("StockItem");  // a retail line's item, by its ID, whose stock it moved
  // The item sales analysis probes a menu item's lines by ParentID and reads
  // a period's lines by year, by month and year, or by calendar day.
  t.lookupFields = {"Invoice", "Parent", "ParentID", "Year"};
  t.expressionIndexes = {
      {"Month_Year", {"Month", "Year"}, "\"Month\", trim(\"Year\") COLLATE NOCASE"},
      {"day", {"Date"}, "calendar_day(\"Date\")"},
  };
  return t;
}

TableDef RefundTable() {
  TableDef t;
  t.name = "tblrefund";
  t.baseFields = FieldList()
                     .counter("ID")
                     .whole("Invoice")
                     .texts({"Date", "Month", "Year", "Customer", "Phone", "PayMethod", "paynumber"})
                     .numbers({"Subtotal", "Discount", "Tax", "Shipping", "Total"})
                     .text("Time")
                     .whole("EmpID")
                     .texts({"Employee", "Status"})
                     .numbers({"Balance", "cash", "creditc", "Checks"})
                     .text("collected");
  // A delivery's refund moves its ticket to the refunding employee; who held
  // it before (and whether it was collected) is kept, for the refund's
  // deletion to give it back.
  t.addedFields = FieldList()
                      .texts({"SaleType", "PayExp", "DDD", "Cardtype", "RFType"})
                      .whole("PriorEmpID")
                      .texts({"PriorEmployee", "PriorCollected"});
  t.lookupFields = {"Month", "Year", "Invoice"};  // an invoice's refund is found by its number
  t.expressionIndexes = {{"day", {"Date"}, "calendar_day(\"Date\")"},
                         {"uncollected", {"EmpID", "collected"}, kUncollectedKey},
                         {"Month_trimmed_Year", {"Month", "Year"}, kMonthOfYearKey}};
  return t;
}

// The columns of the ticket table as it stands when the void table is made,
// then the former invoice number, a whole number like the ID it was.
TableDef VoidTable(const TableDef& receipt) {
  TableDef t;
  t.name = "tblVoid";
  t.origin = TableDef::Origin::CopyOfReceipt;
  t.baseFields = receipt.allFields();
  t.addedFields = FieldList().whole("Invoice", 0);
  // The daily summary sums a day's voids by the date read as a calendar day.
  t.expressionIndexes = {{"day", {"Date"}, "calendar_day(\"Date\")"},
                         // A new ticket's number passes the day's highest voided one.
                         {"Date_trimmed_Ticket", {"Date", "Ticket"},
                          "trim(\"Date\") COLLATE NOCASE, val(ifnull(Ticket, ''))"}};
  return t;
}

}  // namespace

std::vector<TableDef> TicketTables() {
  TableDef receipt = ReceiptTable();
  TableDef voids = VoidTable(receipt);
  return {std::move(receipt), SalesTable(), RefundTable(), std::move(voids)};
}

}  // namespace kelvaro::schema
