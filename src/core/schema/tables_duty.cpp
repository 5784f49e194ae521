// Sales-duty and customer tables: staff on sales duty with the driver
// queue, the day records of cash drops and close-outs, the close-out log and
// the customer directory.
#include "core/schema/schema_catalog.h"

namespace kelvaro::schema {

namespace {

TableDef ServersTable() {
  TableDef t;
  t.name = "tblservers";
  t.baseFields = FieldList().counter("ID").whole("EmpID").text("Employee").number("bank");
  t.addedFields =
      FieldList().texts({"TimeIN", "TimeOUT", "Duty", "Dphone", "TheOrder", "Status", "LastOut"});
  return t;
}

TableDef DriverTable() {
  TableDef t;
  t.name = "tblDriver";
  t.origin = TableDef::Origin::CreatedAtStartup;
  t.baseFields = FieldList()
                     .counter("ID")
                     .texts({"TheDate", "Employee", "EmpID"})
                     .textRange("CD", 1, 6)
                     .texts({"CDT", "Mileage", "TotalMlg", "Deliveries", "Bank", "Cash", "Credit",
                             "Check", "Pending", "Collected", "Tips", "TotalCash", "Cash2Collect",
                             "Closed"});
  return t;
}

TableDef TipsTable() {
  TableDef t;
  t.name = "tblTips";
  t.baseFields = FieldList()
                     .counter("ID")
                     .text("Employee")
                     .whole("EmpID")
                     .text("Date")
                     .whole("Month")
                     .whole("Year")
                     .text("Period")
                     .numbers({"Tip", "collected", "bank", "Sales"});
  return t;
}

TableDef CustomersTable() {
  TableDef t;
  t.name = "tblcustomers";
  t.baseFields = FieldList()
                     .counter("ID")
                     .texts({"customerid", "Customer", "QuickName", "QuickContact", "Email"})
                     .longText("Notes")
                     .text("credit");
  t.addedFields = FieldList().textRange("Address", 1, 4).texts({"Area", "Phone1", "Phone2", "Date"});
  // The delivery step finds its caller by the three phone parts joined.
  t.expressionIndexes = {
      {"phone", {"Area", "Phone1", "Phone2"}, "(ifnull(Area, '') || ifnull(Phone1, '') || ifnull(Phone2, '')) COLLATE BINARY"}};
  t.partSearchedFields = {"Customer"};  // the customer search by name
  return t;
}

}  // namespace

std::vector<TableDef> DutyTables() {
  return {ServersTable(), DriverTable(), TipsTable(), CustomersTable()};
}

}  // namespace kelvaro::schema
