// Every table of the shop database, by group. Each group lives in its own
// tables_*.cpp; the catalog joins them and finds a table by name.
#pragma once

#include <string_view>
#include <vector>

#include "core/schema/table_def.h"

namespace kelvaro::schema {

// The groups, in the order their tables are made for a new database.
std::vector<TableDef> SettingsTables();   // tblstatus, tblCashdrawer, tblBusiness, tblRestock
std::vector<TableDef> TicketTables();     // tblreceipt, tblsales, tblrefund, tblVoid
std::vector<TableDef> StaffTables();      // tblemployee, tblempcategory, tblholiday, tblschedule, tblclock, tblpaycheck
std::vector<TableDef> DutyTables();       // tblservers, tblDriver, tblTips, tblcustomers
std::vector<TableDef> MenuTables();       // tblplates, tblplateitems, tblQMenu, tblMenuTab, tblcombo, tblStorage, tblSubmenu, tblPizza
std::vector<TableDef> InventoryTables();  // tblingredlist, tblsuppliers, tblpurchase, tblpurchaseitems, tblreport, tblmonthly, tblshop
std::vector<TableDef> RecipeTables();     // tblrecipedetails, tblingredients, tbldirections, tblcategory, tblunits, tblsubstitutions, tblglossary, tblmeals

// All tables of all groups (built once).
const std::vector<TableDef>& AllTableDefs();
// The table of that name (any letter case); nullptr when there is none.
const TableDef* FindTableDef(std::string_view name);
// As FindTableDef, for names the code itself uses: an unknown name is a bug.
const TableDef& TableDefinition(std::string_view name);

}  // namespace kelvaro::schema
