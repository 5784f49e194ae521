// Settings tables: the settings record, the cash drawer and delivery
// settings, the business type and the restocking fee.
#include "core/schema/schema_catalog.h"

namespace kelvaro::schema {

namespace {

TableDef StatusTable() {
  TableDef t;
  t.name = "tblstatus";
  t.baseFields = FieldList()
                     .counter("id")
                     .texts({"name", "Address", "phone", "fax", "Email", "url", "taxid"})
                     .longText("InvoiceNote")
                     .texts({"Backup", "currency", "salestax"})
                     .number("week")
                     .texts({"tax1", "tax2", "tax3", "tax4", "tax5", "p1", "p2", "p3", "p4", "p5",
                             "passwd", "upasswd", "smartfractions", "Mon", "Tue", "Wed", "Thur",
                             "Fri", "Sat", "Sun"});
  FieldList added;
  added.textRange("S", 1, 6, 50).textRange("R", 1, 6, 50).textRange("FixedD", 1, 5).textRange(
      "FixedA", 1, 5);
  added.text("Launch", "Main").text("Startup", "No").text("NumberPad", "No").text("Adderss1", "");
  for (int i = 1; i <= 4; ++i) added.text("Address" + std::to_string(i), "");
  added.text("RPrinter", "No").text("MainP", "Default").text("ReceiptP", "Default").text(
      "KitchenP", "Default");
  for (int i = 1; i <= 18; ++i) added.text("Menu" + std::to_string(i), "Menu " + std::to_string(i));
  added.text("Store", "# 1").text("Business", "Restaurant").text("Restocking", "15");
  t.addedFields = added;
  // The settings row a new database starts from; lumbrax means no password.
  t.firstRow = {{"id", 1},           {"currency", "$"},      {"salestax", "0"},
                {"week", 40.0},      {"passwd", "lumbrax"}, {"upasswd", "lumbrax"},
                {"smartfractions", "Yes"}};
  return t;
}

TableDef CashdrawerTable() {
  TableDef t;
  t.name = "tblCashdrawer";
  t.origin = TableDef::Origin::CreatedAtStartup;
  t.baseFields = FieldList().counter("ID").textRange("C", 1, 5);
  t.addedFields = FieldList()
                      .text("Checkdrawer")
                      .text("Areacode", "")
                      .text("Mileage", "0")
                      .text("StartBank", "")
                      .text("DCharge", "0")
                      .text("Charge");
  t.firstRow = {{"C1", "27"}, {"C2", "112"}, {"C3", "0"}, {"C4", "48"}, {"C5", ""}};
  return t;
}

TableDef BusinessTable() {
  TableDef t;
  t.name = "tblBusiness";
  t.origin = TableDef::Origin::CreatedAtStartup;
  t.baseFields = FieldList().counter("ID");
  t.addedFields = FieldList().text("Business", "Restaurant").text("Switch");
  t.firstRow = {{"Business", "Restaurant"}};
  return t;
}

TableDef RestockTable() {
  TableDef t;
  t.name = "tblRestock";
  t.origin = TableDef::Origin::CreatedAtStartup;
  t.baseFields = FieldList().counter("ID").text("Restock");
  t.firstRow = {{"Restock", "15"}};
  return t;
}

}  // namespace

std::vector<TableDef> SettingsTables() {
  return {StatusTable(), CashdrawerTable(), BusinessTable(), RestockTable()};
}

}  // namespace kelvaro::schema
