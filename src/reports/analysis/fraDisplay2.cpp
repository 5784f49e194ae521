// fraDisplay2: load, clock, the view, period and menu commands, the sort
// strips, the ticket-summary buttons and the close.
#include "reports/analysis/fraDisplay2.h"

#include <string>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "reports/analysis/item_sales_loaders.h"
#include "reports/analysis/item_sales_view.h"
#include "reports/filter/fraFilter.h"
#include "reports/item_sales_print.h"
#include "reports/report_routines.h"
#include "sales/chooser_records.h"

namespace kelvaro {

namespace {

// Turns the sales window's clicks into report routines, whose names are glued together from a view
// part and a period part and run by RunReportRoutine. The period lives in lblPeriod's caption and
// is read back from it at each command, so a handler must set that caption before it runs a
// routine. The view is held twice: marked_ drives the button colours and skips a repeated press,
// while ItemSalesState tells the loaders which rows to build. The loaders then write the grid and,
// for all menus, call back into sortByKey.
constexpr const char* kAllMenus = "All Menus";

// Indexed by the enumerator's value, so the texts must keep the order of ItemSalesPeriod. They end
// the routine names: "ShowItemSalesFull" with Month gives "ShowItemSalesFullMonth".
std::string PeriodName(ItemSalesPeriod period) {
  static constexpr const char* kNames[] = {"All", "Date", "Month", "Year"};
  return kNames[static_cast<int>(period)];
}

}  // namespace

fraDisplay2::fraDisplay2() : Form("fraDisplay2") {
  layoutControls();
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
  cboMenuSelect.onClick = [this] { cboMenuSelect_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdFilter.onClick = [this] { cmdFilter_Click(); };
  cmdStd.onClick = [this] { cmdStd_Click(); };
  cmdFull.onClick = [this] { cmdFull_Click(); };
  cmdItem.onClick = [this] { cmdItem_Click(); };
  cmdCount.onClick = [this] { cmdCount_Click(); };
  cmdClass.onClick = [this] { cmdClass_Click(); };
  cmdPending.onClick = [this] { cmdPending_Click(); };
  cmdInhouse.onClick = [this] { cmdInhouse_Click(); };
  cmdOk.onClick = [this] { unload(); };
  cmdPrint.onClick = [this] { PrintMenuItemSalesReport(app(), *this); };
}

void fraDisplay2::Form_Load() {
  CentreOnScreen(*this);
  cboMenuSelect.clear();
  // Must stay the first entry: ChosenMenuId looks for menus from index 1 on.
  cboMenuSelect.addItem(kAllMenus);
  // Without a readable database the choice offers every menu only.
  app().guard("Form_Load", [&] {
    ForEachMenuRow(MainDatabase(app()), [&](const std::vector<Variant>& row) {
      cboMenuSelect.addItem(row[0].toTextOrEmpty());
      // newIndex means the entry just added, so this follows addItem directly. The number stored
      // here is the menu id by which the report picks its items.
      cboMenuSelect.setItemData(cboMenuSelect.newIndex(), static_cast<std::int64_t>(Val(row[1].toTextOrEmpty())));
    });
  });
  cboMenuSelect.setText(kAllMenus);
  tmrClock.start(1000);
  // Draws the time at once, as the timer's first tick comes a second later.
  tmrClock_Timer();
}

void fraDisplay2::tmrClock_Timer() { clockShown_.tick(app().clock().now()); }

// Picking "All Menus" offers the views and sorts again and, after a menu,
// reloads the summary view; picking a menu reloads that menu by its tabs.
void fraDisplay2::cboMenuSelect_Click() {
  const ItemSalesPeriod period = PeriodOfCaption(lblPeriod.caption());
  const bool all = cboMenuSelect.text() == kAllMenus;
  // One menu's rows stand in groups under their tab names and are loaded unsorted, so the sort
  // strips would tear the groups apart.
  for (CommandButton* b : {&cmdItem, &cmdCount, &cmdClass, &cmdFull, &cmdStd}) b->setVisible(all);
  if (all) {
    // Does nothing while the summary is still marked, so picking "All Menus" twice loads once.
    cmdStd.press();
    return;
  }
  // Clears only the mark, so that the later press of cmdStd is not skipped as a repeat.
  // ItemSalesState keeps its view, and the menu's rows still follow it.
  if (marked_ == MarkedView::Summary) markView(MarkedView::None);
  RunReportRoutine(app(), "ShowItemSalesByMenu" + PeriodName(period));
}

void fraDisplay2::Command1_Click() {
  // The caption also steers later commands: PeriodOfCaption reads any text with "ALL" in it as the
  // whole period.
  lblPeriod.setCaption("ALL");
  std::string view = "ByMenu";
  if (Trim(cboMenuSelect.text()) == kAllMenus)
    view = app().state<ItemSalesState>().summary() ? "Summary" : "Full";
  RunReportRoutine(app(), "ShowItemSales" + view + "All");
}

void fraDisplay2::cmdFilter_Click() {
  auto* filter = dynamic_cast<fraFilter*>(app().forms().get("fraFilter"));
  if (!filter) return;
  filter->show();
  disableUnder(*filter);
  filter->serve(FilteredReport::ItemSales);
  const std::string year = std::to_string(Year(app().clock().now()));
  filter->control<TextBox>("Text1").setText(year);
  filter->control<TextBox>("Text2").setText(year);
}

// Changes the mark and the colours only; the caller sets ItemSalesState and runs the routine. None
// leaves both buttons white.
void fraDisplay2::markView(MarkedView view) {
  marked_ = view;
  cmdStd.setBackColor(view == MarkedView::Summary ? colors::kLightCyan : colors::kWhite);
  cmdFull.setBackColor(view == MarkedView::Full ? colors::kLightCyan : colors::kWhite);
}

void fraDisplay2::cmdStd_Click() {
  if (marked_ == MarkedView::Summary) return;
  markView(MarkedView::Summary);
  // Set before the routine runs, because the loader takes its rows from this state and not from
  // the routine's name.
  app().state<ItemSalesState>().view = ItemSalesView::Summary;
  lblType.setCaption("Summary");
  RunReportRoutine(app(), "ShowItemSalesSummary" + PeriodName(PeriodOfCaption(lblPeriod.caption())));
}

void fraDisplay2::cmdFull_Click() {
  if (marked_ == MarkedView::Full) return;
  markView(MarkedView::Full);
  app().state<ItemSalesState>().view = ItemSalesView::Full;
  lblType.setCaption("Full");
  RunReportRoutine(app(), "ShowItemSalesFull" + PeriodName(PeriodOfCaption(lblPeriod.caption())));
}

// Called by the strips and at the end of an all-menus load, so a chosen order survives a change of
// view or period.
void fraDisplay2::sortByKey() {
  const int key = sortKey_;
  int mode = grid_sort::kNone;
  if (key == 0) mode = grid_sort::kGenericAscending;
  if (key == 1 || key == 10) mode = grid_sort::kNumericDescending;
  // One row means the header alone, with nothing to sort.
  if (mode == grid_sort::kNone || flxg.rows() <= 1) return;
  flxg.setCol(key);
  flxg.sort(mode);
}

void fraDisplay2::sortBy(int key) {
  sortKey_ = key;
  lblSort.setCaption(std::to_string(key));
  sortByKey();
}

void fraDisplay2::cmdItem_Click() { sortBy(0); }
void fraDisplay2::cmdCount_Click() { sortBy(1); }
// Column 10 is the hidden class number, not the visible class name in column 8. Highest first
// gives STAR, PLOWHORSE, PUZZLE, DOG, which the names would not.
void fraDisplay2::cmdClass_Click() { sortBy(10); }

void fraDisplay2::cmdPending_Click() { RunReportRoutine(app(), "ShowPendingSales"); }

void fraDisplay2::cmdInhouse_Click() {
  RunReportRoutine(app(), "ShowInHouseSales");
  lblPend.setCaption("");
}

// Never refused: what its opening disabled enabled, the database opened and closed.
void fraDisplay2::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
