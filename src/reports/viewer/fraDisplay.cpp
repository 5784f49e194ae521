// fraDisplay: load, clock, keys, the row buttons, the view buttons and the close.
#include "reports/viewer/fraDisplay.h"

#include <initializer_list>
#include <string>

#include "core/centre_on_screen.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "reports/filter/fraFilter.h"
#include "reports/listings/period_listings.h"
#include "reports/report_routines.h"
#include "reports/viewer/viewer_print.h"

namespace kelvaro {

namespace {

// Runs the report viewer's window: it wires the controls to their handlers, keeps the clock going
// and turns keys into button presses. Most buttons act on the view set by showView: View All runs
// that view's loader, the filter button opens fraFilter set up for it, and invoice search answers
// in one view only. Before a view is chosen, these do nothing to the list. Rows are loaded by
// routines called by name or function, not by the handlers themselves.
constexpr int kKeyEscape = 27;
constexpr int kKeyO = 79;
constexpr int kKeyR = 82;

}  // namespace

fraDisplay::fraDisplay() : Form("fraDisplay") {
  layoutControls();
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
  cmdUp.onClick = [this] { cmdUp_Click(); };
  cmdDown.onClick = [this] { cmdDown_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdFilter.onClick = [this] { cmdFilter_Click(); };
  // The check box opens the same period filter as the button.
  Check1.onClick = [this] { cmdFilter_Click(); };
  cmdPending.onClick = [this] { cmdPending_Click(); };
  cmdInhouse.onClick = [this] { cmdInhouse_Click(); };
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  cmdInvoiceSearch.onClick = [this] { cmdInvoiceSearch_Click(); };
  cmdPrint.onClick = [this] { PrintViewerReport(app(), *this); };
  Command2.onClick = [this] { Command2_Click(); };
  flxg.onDblClick = [this] { flxg_DblClick(); };
  cmdOk.onClick = [this] { unload(); };
}

void fraDisplay::Form_Load() {
  // A month's figures were adjusted: the viewer lists every year's months.
  app().notices().subscribe(*this, "tblreport", [this] {
    ShowInventoryReport(app());
    lblPeriod.setCaption("All Years");
  });
  CentreOnScreen(*this);
  tmrClock.start(1000);
  // Called once directly, so the clock does not stay blank until the first interval of 1000 ms has
  // passed.
  tmrClock_Timer();
  // Lets the form see keys while one of its controls has the focus, which Form_KeyUp relies on.
  setKeyPreview(true);
}

void fraDisplay::showView(ReportView view) {
  // Points at the shared key entry of the view; the caption is taken from it, so the two cannot
  // disagree.
  view_ = &KeyOf(view);
  setCaption(std::string(view_->caption));
}

void fraDisplay::tmrClock_Timer() { clockShown_.tick(app().clock().now()); }

void fraDisplay::Form_KeyUp(int& keyCode, int /*shift*/) {
  switch (keyCode) {
    case kKeyO:
      Command2.press();
      break;
    case kKeyEscape:
      // Escape brings the focus back to the grid and does not close the viewer.
      flxg.setFocus();
      break;
    case kKeyR:
      // Only in the pending-ticket mode: elsewhere it would list pending
      // tickets under another view's caption.
      if (pendingMode_) cmdRefresh.press();
      break;
    default:
      break;
  }
}

void fraDisplay::selectRow(int r) {
  // The grid needs the focus first, because the callers then send an arrow key, which goes to
  // whatever control has it.
  flxg.setFocus();
  flxg.setRow(r);
  flxg.setCol(0);
  flxg.setRowSel(r);
  flxg.setColSel(5);
}

void fraDisplay::cmdUp_Click() {
  const int r = flxg.rowSel();
  // Row 1 is the topmost row UP goes to; from there it only returns the focus, so the selection
  // does not climb into the heading.
  if (r == 1) {
    flxg.setFocus();
    return;
  }
  if (r <= 0) return;
  selectRow(r);
  sendKeys("{UP}");
}

void fraDisplay::cmdDown_Click() {
  const int r = flxg.rowSel();
  if (r <= 0) return;
  selectRow(r);
  sendKeys("{DOWN}");
}

void RunViewAll(App& app) {
  auto* viewer = dynamic_cast<fraDisplay*>(app.forms().find("fraDisplay"));
  if (!viewer) return;
  if (const ViewKey* key = viewer->view()) RunReportRoutine(app, key->allPeriods);
}

void fraDisplay::Command1_Click() {
  RunViewAll(app());
  lblPend.setCaption("");
}

void fraDisplay::cmdFilter_Click() {
  const ViewKey* key = view();
  if (!key || key->filter == FilterOffer::None) return;
  auto* filter = dynamic_cast<fraFilter*>(app().forms().get("fraFilter"));
  if (!filter) return;
  filter->show();
  disableUnder(*filter);
  filter->serve(key->view);
  // A month-and-year view loses the first option and its frame; a year-only view loses the second
  // pair as well, leaving just the choice by year.
  if (key->filter == FilterOffer::YearOnly || key->filter == FilterOffer::MonthYear) {
    filter->control("Option1").setVisible(false);
    filter->control("Frame1").setVisible(false);
  }
  if (key->filter == FilterOffer::YearOnly) {
    filter->control("Option2").setVisible(false);
    filter->control("Frame2").setVisible(false);
  }
  const DateTime now = app().clock().now();
  // The list counts from 0 and months from 1, so March selects entry 2.
  filter->control<ComboBox>("Combo1").setListIndex(Month(now) - 1);
  filter->control<TextBox>("Text1").setText(std::to_string(Year(now)));
  filter->control<TextBox>("Text2").setText(std::to_string(Year(now)));
}

void fraDisplay::cmdPending_Click() { RunReportRoutine(app(), "ShowPendingSales"); }

void fraDisplay::cmdInhouse_Click() {
  RunReportRoutine(app(), "ShowInHouseSales");
  lblPend.setCaption("");
}

void fraDisplay::cmdRefresh_Click() {
  // The listing runs first and the panel and Print are hidden afterwards, so they end up hidden
  // even if the listing shows them.
  cmdPending.press();
  Frame1.setVisible(false);
  cmdPrint.setVisible(false);
}

void fraDisplay::showPendingMode() {
  // Nothing in this class clears the flag again, so R stays active for as long as this window
  // object lives.
  pendingMode_ = true;
  for (Control* hidden : std::initializer_list<Control*>{&Frame1, &cmdPrint, &Command1, &cmdFilter})
    hidden->setVisible(false);
  cmdRefresh.setVisible(true);
}

void fraDisplay::cmdInvoiceSearch_Click() {
  // In other views the button does nothing, even if it is visible.
  if (!showing(ReportView::AllSales)) return;
  Form* search = app().forms().get("fraInvoiceSearch");
  if (!search) return;
  search->show();
  disableUnder(*search);
}

// Never refused: what its opening disabled enabled, the database opened and closed.
void fraDisplay::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
