// The loaders of the menu-item sales analysis: one pipeline over scope (all
// menus, or one menu grouped by its tabs) x period (all dates, one date, one
// month, one year), the view taken from strSummaryView. A run reads the menu
// items, the gate and the period's ticket lines through one connection in
// one read transaction, computes the report (item_sales_core.h) and writes
// it into fraDisplay2; every menu's report is then sorted by the window's
// sort key, one menu's keeps its tab order. Also the window's one opener.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reports/analysis/item_sales_core.h"

namespace kelvaro {

class App;
class Database;
class Form;
class ComboBox;

enum class ItemSalesPeriod { All, Date, Month, Year };

// The period a caption of lblPeriod names: "ALL" anywhere, else a "/", else
// a ",", else a year (case counts).
ItemSalesPeriod PeriodOfCaption(std::string_view caption);

// The period as the window holds it.
struct PeriodTexts {
  std::string period;  // lblPeriod: the day of a one-date run
  std::string month;   // lblMonth
  std::string year;    // lblYear
};

// Reads the menu items, the gate and the period's lines (by ID, voided
// tickets left out) in one read transaction on the connection, and tallies
// the report of every menu.
// With a menu id: that menu's items alone, grouped by their tabs.
ItemSalesReport ReadItemSalesReport(Database& db, ItemSalesPeriod period, const PeriodTexts& texts,
                                    bool summaryView, std::optional<std::int64_t> menuId = std::nullopt);

// The id of the menu the choice names: the chosen entry's, or that of the
// entry whose name the typed text is (letter case and outer blanks aside);
// none for "All Menus" or a text naming no menu.
std::optional<std::int64_t> ChosenMenuId(const ComboBox& choice);

// Runs the analysis of every menu for the period into fraDisplay2 (loaded
// when it is not), the view by strSummaryView.
void RunItemSalesAnalysis(App& app, ItemSalesPeriod period);

void ShowItemSalesSummaryAll(App& app);
void ShowItemSalesSummaryDate(App& app);
void ShowItemSalesSummaryMonth(App& app);
void ShowItemSalesSummaryYear(App& app);
void ShowItemSalesFullAll(App& app);
void ShowItemSalesFullDate(App& app);
void ShowItemSalesFullMonth(App& app);
void ShowItemSalesFullYear(App& app);
// One menu (chosen in cboMenuSelect) grouped by its tabs, never re-sorted.
void ShowItemSalesByMenuAll(App& app);
void ShowItemSalesByMenuDate(App& app);
void ShowItemSalesByMenuMonth(App& app);
void ShowItemSalesByMenuYear(App& app);

// The Item Sales commands: the summary view of today's sales, the caller
// disabled until the window closes.
void OpenItemSalesReport(App& app, Form& caller);

}  // namespace kelvaro
