// The inventory manager's two hidden report buttons: cmdPrint prints what the
// tab in front shows, cmdSaveReport saves the month's figures of the listing.
#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "inventory/inventory_grid.h"
#include "inventory/inventory_manager.h"
#include "inventory/inventory_report_print.h"
#include "inventory/inventory_valuation.h"
#include "inventory/month_figures.h"
#include "inventory/order_form_print.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"

namespace kelvaro {

// One command for both layouts: the printer check, the receipt printer, the
// settings reloaded; the Inventory Report on VIEW / EDIT, the order form on
// ORDERING, nothing on RECEIVING.
void InventoryManager::cmdPrint_Click() {
  App& a = app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  a.guard("cmdPrint_Click", [&] {
    ReloadSettings(a);
    const CoreSettings& s = a.state<CoreSettings>();
    const InventoryPrintHeading heading{s.strBusinessName, s.strCurrencySymbol,
                                        Format(Variant(DateValue(Variant(a.clock().now()))), "Short Date")};
    if (SSTab1.tab() == 0) PrintInventoryReport(a.printers().printer(), *this, heading);
    else if (SSTab1.tab() == 1) PrintProductOrderForm(*this);
  });
}

// The whole list's figures as its items stand, under the month of its
// last load; nothing before the list was loaded. False when they were not
// stored (a save the server stored without its answer is stored); refused
// as the items changed elsewhere, the user is told and the list shows the
// items as they now stand.
bool InventoryManager::cmdSaveReport_Click() {
  App& a = app();
  ToldOutcome written;
  if (!a.guardSave("cmdSaveReport_Click", [&] {
        std::optional<MonthTotals> saved;
        if (listMonth_) written = SaveMonthFigures(MainDatabase(a), *listMonth_, saved);
      }))
    return false;
  if (!a.tellChangedElsewhere(written)) return true;
  a.guard("cmdSaveReport_Click", [&] { LoadInventoryGrid(a); });
  return false;
}

void InventoryManager::showListTotals(const ListTotals& totals, const MonthKey& month, bool wholeList) {
  if (wholeList) listMonth_ = month;
  lblInvCost.setCaption(totals.invCost);
  lblInvBudget.setCaption(totals.invBudget);
  lblInvPercent.setCaption(totals.invPercent);
  const auto [period, key] = PeriodLabels(month.month, month.year);
  lblPeriod.setCaption(period);
  lblPeriod2.setCaption(key);
}

}  // namespace kelvaro
