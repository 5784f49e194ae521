// fraInventory: the starting-inventory adjustment of a month.
#include "inventory/fraInventory.h"

#include <optional>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/design_table.h"
#include "core/money_entry.h"
#include "inventory/month_figures.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"

namespace kelvaro {

fraInventory::fraInventory() : Form("fraInventory") {
  setCaption("Inventory Edit ");
  move(0, 0, 4620 + 120, 2850 + 405);
  const DesignRow design[] = {
      {&txtStart, nullptr, 0, 2280, 240, 1335, 285, nullptr, 8.25, false},
      {&cmdCancel, nullptr, 0, 360, 2160, 975, 375, "Cancel", 8.25, false},
      {&cmdAdjust, nullptr, 0, 2880, 2160, 1335, 375, "Adjust", 8.25, true},
      {&Label1, nullptr, 0, 360, 240, 1815, 255, "Starting Inventory", 8.25, true},
      {&lblID, nullptr, 0, 3720, 240, 735, 255, "ID", 8.25, false},
      {&Label3, nullptr, 0, 120, 720, 1455, 255, "Please Note :", 8.25, true},
      {&Label2, nullptr, 0, 120, 1000, 4335, 1035,  // four lines of the grown font
       "A physical inventory count MUST be taken to determine the actual Ending Inventory at the end of every "
       "month. Under normal circumstances the Ending Inventory should match the Starting Inventory of the "
       "following month.",
       8.25, false},
      {&Shape1, nullptr, 0, 120, 2040, 4335, 615, nullptr, 8.25, false},
  };
  ApplyDesign(design);
  txtStart.setText("0");
  lblID.setVisible(false);
  Line1.setPoints(120, 960, 4440, 960);
  cmdCancel.setStyle(1);  // a picture button: the word beside the arrow
  cmdCancel.setCancel(true);
  cmdAdjust.setDefault(true);
  cmdAdjust.onClick = [this] { cmdAdjust_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void fraInventory::Form_Load() { CentreOnScreen(*this); }

void fraInventory::showMonth(const InventoryMonth& month) {
  month_ = month;
  lblID.setCaption(month.row.id.toTextOrEmpty());
  txtStart.setText(NumberToText(MonthStartAmount(month.row)));
}

// The amount is a money amount (a text that is none is refused naming its
// box, and the window stays open), stored in whole cents only while the
// month stands as the viewer listed it; else nothing is stored and the user
// is told. Either way the viewer then lists every year's months as they
// stand. A store that failed keeps the window open as it was, for the press
// made again.
void fraInventory::cmdAdjust_Click() {
  App& a = app();
  if (!AcceptMoneyEntries(a, {{&txtStart, "Starting Inventory", MoneySign::Either}})) return;
  const std::optional<double> start = TypedAmount(txtStart.text());
  if (!start) return;  // the check above refuses such a text
  bool stood = true;
  if (!a.guardSave("cmdAdjust_Click",
                   [&] { stood = AdjustMonthStart(MainDatabase(a), month_, WholeCents(*start)); }))
    return;
  if (!stood)
    a.dialogs().msgBox("This month was changed at another terminal while it was shown: nothing was stored. The "
                       "months are shown as they now stand.",
                       MsgButtons::OK, "Month Changed");
  a.guard("cmdAdjust_Click", [&] { a.changed("tblreport"); });
  unload();
}

void fraInventory::cmdCancel_Click() { unload(); }

// What its opening disabled enabled again; the database is neither opened nor closed.
void fraInventory::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  enableBeneath();
}

}  // namespace kelvaro
