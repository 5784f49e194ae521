// Inventory, purchase and expense tables: the item master list, suppliers,
// purchase invoices and their lines, monthly inventory figures, monthly
// totals and store expenses.
#include "core/schema/schema_catalog.h"

namespace kelvaro::schema {

namespace {

TableDef IngredListTable() {
  TableDef t;
  t.name = "tblingredlist";
  t.baseFields = FieldList()
                     .counter("ID")
                     .texts({"ingredid", "ItemID", "ingredientlist", "Unit", "UnitSpec", "ParUnit"})
                     .numbers({"UnitPrice", "Cost"})
                     .texts({"Taxable", "Supplier", "SupplierID"})
                     .whole("supplierid2")
                     .text("Note")
                     .numbers({"Par", "Begin", "Onhand", "Count"})
                     .texts({"Shop", "Inventory", "UnitCost"});
  t.addedFields = FieldList().texts({"Saleprice", "Discount", "MinQty", "Storage"});
  t.uniqueFields = {"ingredientlist"};
  t.lookupFields = {"ingredid"};  // recipe lines join their items by it
  t.listOrders = {{"ingredientlist", {"ingredid"}}};  // the item pickers list every item by name
  // The permanent item that stands for every line without a cost; its key
  // is the 93 that lines point to.
  t.newTableRows = {
      {{"ID", 93}, {"ingredid", "93"}, {"ingredientlist", "No Cost"}, {"Unit", "None"}, {"Cost", 0.0}}};
  return t;
}

TableDef SuppliersTable() {
  TableDef t;
  t.name = "tblsuppliers";
  t.baseFields = FieldList()
                     .counter("id")
                     .whole("supplierid2")
                     .texts({"Supplier", "QuickName", "QuickContact", "Email"})
                     .longText("Notes")
                     .text("Address");
  t.addedFields = FieldList().textRange("Address", 1, 4);
  t.uniqueFields = {"Supplier"};
  // The placeholder supplier of every item that has none.
  t.newTableRows = {{{"id", 1}, {"supplierid2", 1}, {"Supplier", "None"}}};
  return t;
}

TableDef PurchaseTable() {
  TableDef t;
  t.name = "tblpurchase";
  t.baseFields = FieldList()
                     .counter("ID")
                     .texts({"Date", "Month", "Year", "Invoice", "Supplier"})
                     .numbers({"Discount", "Salestax", "Shipping"})
                     .text("PayType")
                     .number("payamount")
                     .text("Checknumber");
  // The purchase listings find a day by the date read as a calendar day, a
  // month by the stored month and trimmed year, a year by the stored year.
  t.lookupFields = {"Year", "Invoice"};
  t.expressionIndexes = {
      {"day", {"Date"}, "calendar_day(\"Date\")"},
      {"Month_Year", {"Month", "Year"}, "\"Month\", trim(\"Year\")"},
  };
  return t;
}

TableDef PurchaseItemsTable() {
  TableDef t;
  t.name = "tblpurchaseitems";
  t.baseFields = FieldList()
                     .counter("id")
                     .texts({"Date", "Invoice", "Item", "UnitSpec", "Unit"})
                     .numbers({"UnitCost", "Quantity", "Total"});
  t.addedFields = FieldList().text("ItemID");
  t.lookupFields = {"Invoice"};  // an invoice's lines are read by its number
  return t;
}

TableDef ReportTable() {
  TableDef t;
  t.name = "tblreport";
  t.baseFields = FieldList()
                     .counter("id")
                     .text("Month")
                     .whole("Year")
                     .whole("Period")
                     .numbers({"InvStart", "InvCost", "InvBudget", "InvPercent"});
  t.uniqueFields = {"Period"};  // one row per month, whichever terminal saves it first
  return t;
}

// Period is a whole number: it is found both by the number and by its text.
TableDef MonthlyTable() {
  TableDef t;
  t.name = "tblmonthly";
  t.baseFields = FieldList()
                     .counter("ID")
                     .texts({"Month", "Year"})
                     .whole("Period")
                     .numbers({"Purchases", "Labor", "Expenses", "Sales", "Inhouse", "Refund",
                               "StartInv", "EndInv"});
  t.addedFields = FieldList().text("FoodCost");
  return t;
}

TableDef ShopTable() {
  TableDef t;
  t.name = "tblshop";
  t.baseFields = FieldList().counter("id").texts(
      {"Date", "Item", "Vendor", "payment", "Cost", "Month", "Year"});
  t.addedFields = FieldList().text("ExpType");
  // The expense lists find a day by the date read as a calendar day, a
  // month by the stored month and trimmed year, a year by the stored year.
  t.lookupFields = {"Year"};
  t.expressionIndexes = {
      {"day", {"Date"}, "calendar_day(\"Date\")"},
      {"Month_Year", {"Month", "Year"}, "\"Month\", trim(\"Year\")"},
  };
  return t;
}

}  // namespace

std::vector<TableDef> InventoryTables() {
  return {IngredListTable(), SuppliersTable(), PurchaseTable(), PurchaseItemsTable(),
          ReportTable(),     MonthlyTable(),   ShopTable()};
}

}  // namespace kelvaro::schema
