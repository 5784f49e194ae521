// The printed "Menu Item Sales Report" of the menu-item sales window: the
// window's grid, menu box, period and totals in the shared report frame,
// landscape.
#pragma once

#include "reports/report_frame.h"

namespace kelvaro {

class App;
class Form;

// The report's layout: captions, heading, rule and the nine fields.
const ReportLayout& MenuItemSalesLayout();

// The window's Print: nothing for a grid with its heading row only; the
// printer check; the receipt printer; the report as the window shows it.
void PrintMenuItemSalesReport(App& app, Form& window);

}  // namespace kelvaro
