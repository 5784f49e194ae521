// The payroll history list: the paychecks of tblpaycheck, of every employee
// or of one by name, in fraPayroll's grid, highest check number first.
#pragma once

#include <string>
#include <vector>

namespace kelvaro {

class App;
class Database;
class Grid;

// One listed paycheck: Date, Check, Name, Start, End, Amount, EmpID, as stored.
using PaycheckCells = std::vector<std::string>;

// Every paycheck ("All Employees", exactly) or those of the named employee,
// checks that read as numbers first, highest first (equal numbers newest
// first), the others after them in text order.
std::vector<PaycheckCells> ReadPaychecks(Database& db, const std::string& employee);

// Fills fraPayroll's grid for the text of its cboEmployee and lets go of
// its selected check (the clicked check belongs to the list it was clicked
// in).
void FillPayrollGridByEmployee(App& app);
void FillPayrollGrid(App& app);  // every paycheck

// What the paycheck and time card windows do as they close: an open
// "Payroll History" is brought up to date.
void RefreshOpenPayrollHistory(App& app);

}  // namespace kelvaro
