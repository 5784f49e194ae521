// Staff tables: employees, categories, holidays, schedules, the time clock
// and paychecks.
#include "core/schema/schema_catalog.h"

namespace kelvaro::schema {

namespace {

TableDef EmployeeTable() {
  TableDef t;
  t.name = "tblemployee";
  t.baseFields = FieldList()
                     .counter("ID")
                     .whole("EmpID")
                     .texts({"Name", "Category", "idtype", "idnumber", "ssn", "Title"})
                     .number("Pay")
                     .texts({"dob", "PayType", "hiredate", "hireend", "Phone", "emergency",
                             "Address", "authorization", "atype", "anumber", "aissuer", "aexp"})
                     .longText("Notes")
                     .texts({"Dependants", "Status", "Tax1", "tax2", "tax3", "tax4", "tax5"})
                     .textRange("P", 1, 5);
  t.addedFields = FieldList()
                      .texts({"Pay2", "Pay3", "JobCode", "JobCode2", "JobCode3"})
                      .textRange("FixedD", 1, 5)
                      .textRange("FixedA", 1, 5)
                      .text("Active");
  t.uniqueFields = {"EmpID", "Name", "ssn"};
  return t;
}

TableDef EmpCategoryTable() {
  TableDef t;
  t.name = "tblempcategory";
  t.baseFields = FieldList().counter("id").text("category");
  return t;
}

TableDef HolidayTable() {
  TableDef t;
  t.name = "tblholiday";
  t.baseFields = FieldList().counter("id").texts({"month", "day", "holiday"});
  return t;
}

TableDef ScheduleTable() {
  TableDef t;
  t.name = "tblschedule";
  t.baseFields = FieldList()
                     .counter("ID")
                     .whole("EmpID")
                     .texts({"Name", "Category", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat", "Sun",
                             "monout", "tueout", "wedout", "thurout", "friout", "satout", "sunout"})
                     .numbers({"MonTotal", "TueTotal", "WedTotal", "ThurTotal", "FriTotal",
                               "SatTotal", "SunTotal"});
  t.addedFields = FieldList().text("Active");
  t.lookupFields = {"EmpID"};
  return t;
}

TableDef ClockTable() {
  TableDef t;
  t.name = "tblclock";
  t.baseFields = FieldList()
                     .counter("id")
                     .texts({"Date", "Day", "PayType", "Name"})
                     .whole("EmpID")
                     .texts({"In", "out"})
                     .number("Total")
                     .text("paid")
                     .number("Rate")
                     .text("Type");
  // Correction: "Needed" on a shift clocked out 24 hours or more after its
  // clock-in, kept at 0 hours until the manager corrects it.
  t.addedFields = FieldList().texts({"JobCode", "TotalOT", "Correction"});
  // A day's labour reads the shifts of its date and every shift still open.
  t.lookupFields = {"EmpID", "Date"};
  // The time card lists an employee's pending shifts and a paycheck's shifts.
  t.expressionIndexes = {{"open", {"out"}, "ifnull(\"out\", '') COLLATE NOCASE"},
                         {"emp_paid", {"EmpID", "paid"}, "EmpID, paid COLLATE BINARY"},
                         {"emp_date", {"EmpID", "Date"}, "EmpID, Date"},
                         {"paid", {"paid"}, "paid"}};
  return t;
}

TableDef PaycheckTable() {
  TableDef t;
  t.name = "tblpaycheck";
  t.baseFields = FieldList()
                     .counter("ID")
                     .texts({"Date", "Start", "End"})
                     .numbers({"thours", "gross", "Amount"})
                     .text("Check")
                     .whole("EmpID")
                     .text("Name")
                     .whole("Year")
                     .text("dtype")
                     .number("Rate")
                     .texts({"Dependants", "Status", "Tax1", "tax2", "tax3", "tax4", "tax5"})
                     .numberRange("P", 1, 6);
  t.addedFields = FieldList()
                      .number("Tips", 0)
                      .number("Month", 0)
                      .textRange("FixedD", 1, 5)
                      .textRange("FixedA", 1, 5)
                      .texts({"THoursR", "THoursOT", "PayR", "PayOT"});
  t.uniqueFields = {"Check"};
  t.lookupFields = {"EmpID"};
  // An employee's paychecks of one year (the year-to-date sums).
  t.expressionIndexes = {{"name_year", {"Name", "Year"}, "\"Name\", \"Year\""}};
  return t;
}

}  // namespace

std::vector<TableDef> StaffTables() {
  return {EmployeeTable(), EmpCategoryTable(), HolidayTable(),
          ScheduleTable(), ClockTable(),       PaycheckTable()};
}

}  // namespace kelvaro::schema
