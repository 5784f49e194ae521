// fraInventory: the starting-inventory adjustment of a month.
#include "inventory/fraInventory.h"

#include <cmath>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/text_helpers.h"
#include "inventory/month_figures.h"
#include "platform/app/app.h"
#include "reports/listings/period_listings.h"

namespace kelvaro {

fraInventory::fraInventory() : Form("fraInventory") {
  setCaption("Inventory Edit ");
  move(0, 0, 4710, 3255);
  Label1.setCaption("Starting Inventory");
  Label1.setFontBold(true);
  Label1.move(360, 240, 1815, 255);
  txtStart.setText("0");
  txtStart.move(2280, 240, 1335, 285);
  txtStart.setTabIndex(0);
  lblID.setCaption("ID");
  lblID.move(3720, 240, 735, 255);
  lblID.setVisible(false);
  Label3.setCaption("Please Note :");
  Label3.setFontBold(true);
  Label3.move(120, 720, 1455, 255);
  Line1.setPoints(120, 960, 4440, 960);
  Label2.setCaption(
      "A physical inventory count MUST be taken to determine the actual Ending Inventory at the end of every month. "
      "Under normal circumstances the Ending Inventory should match the Starting Inventory of the following month.");
  Label2.move(120, 1080, 4335, 855);
  Shape1.move(120, 2040, 4335, 615);
  cmdCancel.setStyle(1);
  cmdCancel.setCaption("Cancel");
  cmdCancel.setCancel(true);
  cmdCancel.move(360, 2160, 975, 375);
  cmdCancel.setTabIndex(1);
  cmdAdjust.setCaption("Adjust");
  cmdAdjust.setFontBold(true);
  cmdAdjust.setDefault(true);
  cmdAdjust.move(2880, 2160, 1335, 375);
  cmdAdjust.setTabIndex(2);
  cmdAdjust.onClick = [this] { cmdAdjust_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void fraInventory::Form_Load() { CentreOnScreen(*this); }

// The amount is the box's leading number ("abc" stores 0); the viewer then
// lists every year's months.
void fraInventory::cmdAdjust_Click() {
  App& a = app();
  a.guard("cmdAdjust_Click", [&] {
    AdjustMonthStart(MainDatabase(a), std::llround(LeadingNumber(lblID.caption())), LeadingNumber(txtStart.text()));
    if (Form* viewer = a.forms().find("fraDisplay")) {
      ShowInventoryReport(a);
      viewer->control<Label>("lblPeriod").setCaption("All Years");
    }
  });
  CloseMainDatabase(a);
  unload();
}

void fraInventory::cmdCancel_Click() { unload(); }

// Every window enabled again; the database is neither opened nor closed.
void fraInventory::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  if (registry()) registry()->enableAll();
}

}  // namespace kelvaro
