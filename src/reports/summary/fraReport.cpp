// fraReport: load, the refresh from the day's sums, the clocks, Change Date
// and the close.
#include "reports/summary/fraReport.h"

#include <string>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "core/input/fraCalendar.h"
#include "core/listing_format.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "reports/summary/day_figures.h"
#include "reports/summary/summary_amounts.h"

namespace kelvaro {

fraReport::fraReport() : Form("fraReport") {
  layoutControls();
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  Command1.onClick = [this] { unload(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
  tmrClock2.onTimer = [this] { cmdRefresh.press(); };
}

void fraReport::Form_Load() {
  CentreOnScreen(*this);
  lblDate.setCaption(Format(Variant(app().clock().now()), "Short Date"));
  tmrClock.start(1000);
  tmrClock_Timer();
  tmrClock2.start(65535);
  cmdRefresh.press();
}

void fraReport::tmrClock_Timer() { clockShown_.tick(app().clock().now()); }

// Every figure for the report date, summed as the listings that show them
// add them up; a failed read keeps the labels as they were.
void fraReport::cmdRefresh_Click() {
  App& a = app();
  const std::string day = lblDate.caption();
  // The day's reads go together, with the step's reading of the settings (on
  // a new connection, the labour's go with the sums).
  const bool askedAhead = a.dbMain != nullptr;
  if (askedAhead) PrefetchDayFigures(*a.dbMain, day);
  a.guard("cmdRefresh_Click", [&] {
    Database& db = MainDatabase(a);
    if (!askedAhead) PrefetchDayFigures(db, day, false);
    const CoreSettings& settings = a.state<CoreSettings>();
    const DayFigures f = ReadDayFigures(db, day, a.clock().now(), settings.strPayPeriodHours);
    const auto amount = [&](std::int64_t cents) { return AmountLabelText(settings.strCurrencySymbol, cents); };
    lblCash.setCaption(amount(f.sales[0]));
    lblCredit.setCaption(amount(f.sales[1]));
    lblChecks.setCaption(amount(f.sales[2]));
    lblSales.setCaption(amount(f.totalSales()));
    lblLabor.setCaption(amount(f.labour));
    lblLaborP.setCaption(LabourShare(f.labour, f.totalSales()));
    lblVoid.setCaption(amount(f.voids));
    lblRefund.setCaption(amount(f.refunds));
    lblInventory.setCaption(amount(f.purchases));
    lblShop.setCaption(amount(f.expenses));
    lblTotalExp.setCaption(amount(f.purchases + f.expenses));
  });
}

void fraReport::Command3_Click() {
  ChooseDay(*this, {DateTarget::DailySummary});
}

// Never refused: what its opening disabled enabled, the database opened and closed.
void fraReport::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
