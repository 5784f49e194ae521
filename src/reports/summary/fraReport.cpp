// fraReport: load, the refresh through the viewer and the expenses window
// loaded unseen, the clocks, Change Date and the close.
#include "reports/summary/fraReport.h"

#include <string>
#include <vector>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "reports/expenses/fraShop.h"
#include "core/listing_format.h"
#include "reports/listings/listing_rows.h"
#include "reports/summary/summary_amounts.h"

namespace kelvaro {

namespace {

// A viewer label copied into a label here: as an amount, or as its text.
struct Copy {
  const char* from;
  Label fraReport::*to;
  bool amount = true;
};

struct View {
  const char* caption;
  std::vector<Copy> copies;
};

const std::vector<View>& views() {
  static const std::vector<View> v = {
      {"View : All Sales",
       {{"lblLaborCost", &fraReport::lblLabor},
        {"lblLaborCostP", &fraReport::lblLaborP, false},
        {"lblCash", &fraReport::lblCash},
        {"lblCredit", &fraReport::lblCredit},
        {"lblChecks", &fraReport::lblChecks},
        {"lblTotal", &fraReport::lblSales}}},
      {"View : All Refunds", {{"lblTotal", &fraReport::lblRefund}}},
      {"View : All Purchases", {{"lblTotal", &fraReport::lblInventory}}},
  };
  return v;
}

// Unloads a window this refresh loaded unseen, also after a failed step.
void closeHidden(App& app, const char* name) {
  if (Form* form = app.forms().find(name); form && !form->visible()) form->unload();
}

}  // namespace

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

// Each figure from the window that lists it, for the report date; a failed
// step keeps the labels it would have written and leaves no window loaded.
void fraReport::cmdRefresh_Click() {
  App& a = app();
  const std::string symbol = a.state<CoreSettings>().strCurrencySymbol;
  const auto amount = [&](std::int64_t cents) { return AmountLabelText(symbol, cents); };
  const std::string date = lblDate.caption();
  for (const View& view : views()) {
    a.guard("cmdRefresh_Click", [&] {
      Form* viewer = a.forms().get("fraDisplay");
      if (!viewer) return;
      viewer->setCaption(view.caption);
      if (Form* filter = a.forms().get("fraFilter")) {
        filter->setCaption(view.caption);
        filter->control<OptionButton>("Option1").setValue(true);
        filter->control("lblDate").set("Caption", Variant(date));
        filter->control<CommandButton>("Command2").press();
      }
      for (const Copy& c : view.copies) {
        const std::string text = viewer->control<Label>(c.from).caption();
        (this->*c.to).setCaption(c.amount ? amount(CentsBehindSymbol(text, symbol)) : text);
      }
    });
    closeHidden(a, "fraFilter");
    closeHidden(a, "fraDisplay");
  }
  // The voids of the date: the void listing's rows of that day.
  a.guard("cmdRefresh_Click", [&] {
    ListingPeriod period;
    period.dateText = date;
    std::int64_t cents = 0;
    for (const ListingRow& row :
         ReadListingRows(MainDatabase(a), ListingSource::Voids, ListingSelection::Date, period, false))
      cents += CellCents(row.cells[6]).value_or(0);
    lblVoid.setCaption(amount(cents));
  });
  a.guard("cmdRefresh_Click", [&] {
    auto* shop = dynamic_cast<fraShop*>(a.forms().get("fraShop"));
    if (!shop) return;
    shop->lblDate.setCaption(date);
    FillExpenseGridByDate(a);
    const std::int64_t store = CentsBehindSymbol(shop->lblTotal.caption(), "");
    lblShop.setCaption(amount(store));
    lblTotalExp.setCaption(amount(CentsBehindSymbol(lblInventory.caption(), symbol) + store));
  });
  closeHidden(a, "fraShop");
}

void fraReport::Command3_Click() {
  Form* calendar = app().forms().get("fraCalendar");
  if (!calendar) return;
  calendar->show();
  disableUnder(*calendar);
  calendar->control("lblLocation").set("Caption", Variant(std::string("Report Date")));
}

// Never refused: what its opening disabled enabled, the database opened and closed.
void fraReport::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
