// Menu tables: menu items and their item lines, menus, tab captions,
// combination meals, storage locations, modifier definitions and the pizza
// definition.
#include "core/schema/schema_catalog.h"

namespace kelvaro::schema {

namespace {

TableDef PlatesTable() {
  TableDef t;
  t.name = "tblplates";
  t.baseFields = FieldList()
                     .counter("ID")
                     .whole("id2")
                     .texts({"Date", "Plate", "Creator", "Category"})
                     .longText("Description")
                     .numbers({"Cost", "Price", "Waste"})
                     .texts({"Quick", "combo"})
                     .whole("Size")
                     .text("picturepath")
                     .whole("printcopies")
                     .texts({"printpicture", "portionprice"});
  t.addedFields = FieldList().texts({"Tax", "Portion", "Small", "Medium", "Regular", "Large",
                                     "XLarge", "Menu", "menuID", "Pizza", "SmallC", "MediumC",
                                     "RegularC", "LargeC", "XLargeC"});
  t.uniqueFields = {"Plate"};
  t.listOrders = {{"Plate"}};  // the menu item list, by name then id
  t.lookupFields = {"menuID"};  // the order pad reads its menu's items by it
  return t;
}

TableDef PlateItemsTable() {
  TableDef t;
  t.name = "tblplateitems";
  t.baseFields = FieldList()
                     .counter("ID")
                     .whole("id2")
                     .whole("PlateID")
                     .whole("ParentID")
                     .number("Quantity")
                     .texts({"Unit", "Item"})
                     .number("Cost")
                     .text("ingredid");
  t.addedFields = FieldList().text("ACost");
  t.lookupFields = {"PlateID"};
  return t;
}

TableDef QMenuTable() {
  TableDef t;
  t.name = "tblQMenu";
  t.origin = TableDef::Origin::CreatedAtStartup;
  t.baseFields = FieldList().counter("ID").texts({"MenuID", "Menu"});
  t.firstRow = {{"Menu", "Main"}};  // MenuID becomes the new row's ID
  return t;
}

TableDef MenuTabTable() {
  TableDef t;
  t.name = "tblMenuTab";
  t.origin = TableDef::Origin::CreatedAtStartup;
  t.baseFields = FieldList().counter("ID").textRange("Menu", 1, 18);
  t.addedFields = FieldList().number("Category", 0).text("CategoryName");
  // The first row copies the captions Menu1 to Menu6 of the settings record.
  return t;
}

TableDef ComboTable() {
  TableDef t;
  t.name = "tblcombo";
  t.baseFields = FieldList().counter("ID").text("combo").textRange("opt", 1, 10);
  t.addedFields = FieldList().texts({"Opt11", "Opt12", "Price", "Cost"}).textRange("Opt", 13, 24);
  t.uniqueFields = {"combo"};
  return t;
}

TableDef StorageTable() {
  TableDef t;
  t.name = "tblStorage";
  t.origin = TableDef::Origin::CreatedAtStartup;
  t.baseFields = FieldList().counter("ID").text("Storage");
  t.firstRow = {{"Storage", "None"}};
  return t;
}

TableDef SubmenuTable() {
  TableDef t;
  t.name = "tblSubmenu";
  t.origin = TableDef::Origin::CreatedAtStartup;
  t.baseFields = FieldList().counter("ID").text("PlateID");
  t.addedFields = FieldList()
                      .textRange("Prep", 1, 8)
                      .textRange("Add", 1, 8)
                      .textRange("Remove", 1, 8)
                      .textRange("Extra", 1, 8)
                      .textRange("ExtraP", 1, 8)
                      .texts({"Combi", "PlateID2"})
                      .textRange("Mix", 1, 12)
                      .text("Menu")
                      .textRange("ExtraC", 1, 8)
                      .textRange("Mix", 13, 24);
  t.lookupFields = {"PlateID"};  // a menu item's or a line's sub-menu row
  return t;
}

// Topping prices and costs per size: whole pizza, then half.
const std::vector<std::string>& PizzaAmountFields() {
  static const std::vector<std::string> names = {
      "Sml",  "Med",  "Reg",  "Lrg",  "Xlg",  "HSml",  "HMed",  "HReg",  "HLrg",  "HXlg",
      "SmlC", "MedC", "RegC", "LrgC", "XlgC", "HSmlC", "HMedC", "HRegC", "HLrgC", "HXlgC"};
  return names;
}

TableDef PizzaTable() {
  TableDef t;
  t.name = "tblPizza";
  t.origin = TableDef::Origin::CreatedAtStartup;
  t.baseFields = FieldList().counter("ID");
  const auto& amounts = PizzaAmountFields();
  FieldList added;
  for (int i = 0; i < 10; ++i) added.text(amounts[i]);
  added.textRange("Prep", 1, 10).textRange("Item", 1, 20);
  for (int i = 10; i < 20; ++i) added.text(amounts[i]);
  t.addedFields = added;
  // Amounts start at "0.00"; a blank name marks an empty slot.
  for (const auto& a : amounts) t.firstRow.emplace_back(a, "0.00");
  for (auto& n : NumberedNames("Prep", 1, 10)) t.firstRow.emplace_back(std::move(n), " ");
  for (auto& n : NumberedNames("Item", 1, 20)) t.firstRow.emplace_back(std::move(n), " ");
  return t;
}

}  // namespace

std::vector<TableDef> MenuTables() {
  return {PlatesTable(),  PlateItemsTable(), QMenuTable(),   MenuTabTable(),
          ComboTable(),   StorageTable(),    SubmenuTable(), PizzaTable()};
}

}  // namespace kelvaro::schema
