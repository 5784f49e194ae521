// fraPref: the load, which fills every control from the settings rows, the
// settings variables and the settings files.
#include "shell/prefs/fraPref.h"

#include "core/centre_on_screen.h"
#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "core/database/settings_row.h"
#include "core/database/settings_files.h"
#include "core/money_entry.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"

namespace kelvaro {
namespace {

// Fills the window in one pass while loading_ is up: first the rows and the settings variables,
// then the database paths, then the printers. loadRows also runs when the save finds the rows
// changed elsewhere, and it renews both records the save depends on, asRead_ and shown_. The
// helpers below take the window by reference and set its public controls directly.
bool ticked(const std::string& flag) { return flag == "Yes"; }

// The settings row's fields shown as stored, and the payroll fields shown trimmed.
void loadSettingsRow(fraPref& w, const QueryRow& row) {
  // A null field shows as an empty box.
  auto text = [&](const char* field) { return row.field(field).toTextOrEmpty(); };
  const std::pair<TextBox*, const char*> asStored[] = {
      {&w.txtSalestax, "salestax"}, {&w.txtName, "name"}, {&w.txtPhone, "phone"}, {&w.txtEmail, "Email"},
      {&w.txtFax, "fax"}, {&w.txtURL, "url"}, {&w.txtAddress, "Address"}, {&w.txtAddress1, "Address1"},
      {&w.txtAddress2, "Address2"}, {&w.txtAddress3, "Address3"}, {&w.txtAddress4, "Address4"},
      {&w.txtTaxID, "taxid"}, {&w.txtInvoiceNote, "InvoiceNote"}};
  w.cboCurrency.setText(text("currency"));
  for (const auto& [box, field] : asStored) box->setText(text(field));
  const std::string week = text("week");
  // A stored 100 stands for no overtime: it ticks Check7 and blanks the box, while 40 shows as 40
  // with the tick off. payPeriod in the save turns the tick back into 100.
  const bool noOvertime = Val(week) == 100;
  w.txtWeek.setText(noOvertime ? "" : week);
  w.Check7.setValue(noOvertime ? 1 : 0);
  for (std::size_t i = 0; i < 5; ++i) {
    // Field names count from 1: i = 0 reads tax1, p1, FixedD1 and FixedA1.
    const std::string n = std::to_string(i + 1);
    w.taxNames()[i]->setText(Trim(text(("tax" + n).c_str())));
    w.taxPercents()[i]->setText(Trim(text(("p" + n).c_str())));
    w.deductionNames()[i]->setText(Trim(text(("FixedD" + n).c_str())));
    w.deductionAmounts()[i]->setText(Trim(text(("FixedA" + n).c_str())));
  }
}

void loadFromVariables(fraPref& w, const CoreSettings& s, const BusinessType& business) {
  w.txtAreaCode.setText(s.strAreaCode);
  w.txtMileage.setText(Format(Variant(s.strMileage), "##.00"));
  w.txtStartBank.setText(s.strStartBank);
  w.txtDCharge.setText(s.strDeliveryCharge);
  (business.strBusinessType == "Restaurant" ? w.optRestaurant : w.optRetail).setValue(true);
  (s.strChargeLabel == "Shipping" ? w.Option6 : w.Option7).setValue(true);
  w.Check8.setValue(ticked(business.strBusinessSwitch) ? 1 : 0);
  const std::string codes[] = {s.strDrawerCode1, s.strDrawerCode2, s.strDrawerCode3, s.strDrawerCode4,
                               s.strDrawerCode5};
  for (std::size_t i = 0; i < 5; ++i) w.drawerCodes()[i]->setText(codes[i]);
  w.chkCashdrawer.setValue(s.strCheckDrawer == "Y" ? 1 : 0);
  // Any other stored type selects none of the three options.
  if (s.strTerminalType == "Main") w.Option3.setValue(true);
  else if (s.strTerminalType == "Clock-IN") w.Option4.setValue(true);
  else if (s.strTerminalType == "Sales") w.Option5.setValue(true);
  // Any value but Main ticks the hidden box, which the save stores as Clock.
  w.Check1.setValue(s.strLaunchWindow == "Main" ? 0 : 1);
  w.Check2.setValue(ticked(s.strStartupPassword) ? 1 : 0);
  w.Check3.setValue(ticked(s.strNumberPad) ? 1 : 0);
  w.Check4.setValue(ticked(s.strUseReceiptPrinter) ? 1 : 0);
}

// The current database path (a server's address without a password),
// writing the default one when the file is
// missing or its line blank; the last failed path when there is one.
void loadPaths(fraPref& w, App& app) {
  const auto pathFile = app.folder().resolve(kDefaultPathFile);
  const std::string line = fileExists(pathFile) ? readFirstLine(pathFile) : std::string();
  // A line of spaces counts as blank too, and the default path replaces it.
  if (Trim(line).empty()) {
    const std::string path = DefaultDatabasePath(app).string();
    WriteSettingFile(app, kDefaultPathFile, path);
    w.lblPath.setCaption(path);
  } else {
    w.lblPath.setCaption(ShownDatabase(line));
  }
  const auto lostFile = app.folder().resolve(kLostPathFile);
  const std::string lost = fileExists(lostFile) ? readFirstLine(lostFile) : std::string();
  if (!Trim(lost).empty()) w.lblLostPath.setCaption(ShownDatabase(lost));
}

void loadPrinters(fraPref& w, App& app, const CoreSettings& s) {
  for (const InstalledPrinter& p : app.printers().installed())
    for (ComboBox* box : {&w.cboMain, &w.cboReceipt, &w.cboKitchen}) box->addItem(p.deviceName);
  w.cboMain.setText(s.strMainPrinter);
  w.cboReceipt.setText(s.strReceiptPrinter);
  w.cboKitchen.setText(s.strKitchenPrinter);
}

}  // namespace

// The rows' boxes filled from the settings row and the settings variables,
// the rows the save writes read as they stand.
void fraPref::loadRows() {
  // The caller must raise loading_ first, as both callers do, because setting the controls can run
  // their handlers.
  App& a = app();
  // The opening's reads go with the step's reading of the settings.
  if (a.dbMain) {
    PrefetchBusinessType(*a.dbMain);
    PrefetchSettingsRow(*a.dbMain);
    PrefetchSettingsRowsAsRead(*a.dbMain);
  }
  // This comes before loadFromVariables, which reads the business type from the app's state.
  LoadBusinessType(a);
  Database& db = MainDatabase(a);
  const CoreSettings& settings = a.state<CoreSettings>();
  txtRestocking.setText(settings.strRestockFee);
  // Without a settings row these boxes keep what they held.
  if (const std::optional<QueryRow> row = ReadSettingsRow(db)) loadSettingsRow(*this, *row);
  loadFromVariables(*this, settings, a.state<BusinessType>());
  asRead_ = ReadSettingsRowsAsRead(db);
  // Taken last, once the boxes are filled, and through the same boxFields the save uses, so
  // formatting alone never counts as a change: a mileage of 2 shows as 2.00, yet both sides of the
  // comparison become the same number. Taken earlier, filled boxes would look edited and be
  // written.
  shown_ = boxFields();
}

void fraPref::Form_Load() {
  CentreOnScreen(*this);
  loading_ = true;
  App& a = app();
  const CoreSettings& settings = a.state<CoreSettings>();
  a.guard("fraPref_Load", [&] { loadRows(); });
  // A guard of its own, so the paths still load when the rows fail.
  a.guard("fraPref_Load", [&] { loadPaths(*this, a); });
  loadPrinters(*this, a, settings);
  loading_ = false;
  ShowStoredPercentsNotice(a, PercentSettings(settings));
  // shownPage_ is still empty here, so this press colours the first button and shows its page.
  cmd1.press();
}

}  // namespace kelvaro
