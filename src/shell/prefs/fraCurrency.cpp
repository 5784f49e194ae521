// fraCurrency: the currency symbol dialog.
#include "shell/prefs/fraCurrency.h"

#include <optional>
#include <string>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/settings_row.h"
#include "core/dialog_close.h"
#include "core/field_limits.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

fraCurrency::fraCurrency() : Form("fraCurrency") {
  setCaption("Currency Symbol Setting");
  move(0, 0, 4170, 2430);  // a client area of 4050 x 1920
  Label2.setCaption("Current currency symbol is: ");
  Label2.move(120, 240, 2535, 255);
  Combo1.move(2760, 240, 1215, 315);
  for (const char* symbol : {"$", "\u20AC", "\u00A3", "\u00A5"}) Combo1.addItem(symbol);
  LimitBoxesToFields({{Combo1, "tblstatus", "currency"}});
  Label1.setCaption("Choose or type a currency Symbol");
  Label1.move(0, 600, 2655, 255);
  Text1.setLocked(true);
  Text1.move(2760, 840, 1215, 285);
  Command1.setStyle(1);
  Command1.setCaption("Cancel");
  Command1.move(240, 1440, 975, 375);
  Command2.setStyle(1);
  Command2.setCaption("Save");
  Command2.move(2520, 1320, 1335, 495);
  int tab = 0;
  for (Control* c : std::initializer_list<Control*>{&Combo1, &Command1, &Command2, &Text1}) c->setTabIndex(tab++);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void fraCurrency::Form_Load() {
  CentreOnScreen(*this);
  showStored();
}

void fraCurrency::showStored() {
  App& a = app();
  a.guard("Form_Load", [&] {
    loaded_ = LoadStoredCurrency(MainDatabase(a));
    if (loaded_) Combo1.setText(loaded_->row["currency"].toTextOrEmpty());
  });
  Text1.setText(Combo1.text());
}

// Yes writes the trimmed symbol, only while the symbol stands as shown;
// either answer closes the dialog, except after a failed write, which shows
// the error box and keeps it open, and a symbol changed at another terminal
// meanwhile, which is told and shown as it stands. A save found stored by
// the next press (its answer lost) goes on with what stands.
void fraCurrency::Command2_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Save New Currency Symbol ?", MsgButtons::YesNo, "Change Currency") != MsgAnswer::Yes) {
    unload();
    return;
  }
  std::string symbol = Trim(Combo1.text());
  WriteOutcome outcome = WriteOutcome::Stored;
  const bool ran = a.guard("Command2_Click", [&] {
    Database& db = MainDatabase(a);
    if (!loaded_) throw RuntimeError(err::kNoCurrentRecord, "No current record.", "DAO.Recordset");
    outcome = SaveStoredCurrency(db, *loaded_, symbol, unsettled_);
    if (outcome != WriteOutcome::StoredBefore) return;
    const std::optional<LoadedCurrency> now = LoadStoredCurrency(db);
    symbol = now ? now->row["currency"].toTextOrEmpty() : symbol;
  });
  if (!ran) return;
  if (outcome == WriteOutcome::NotKnown) return a.reportNotKnown(unsettled_);
  if (outcome == WriteOutcome::ChangedElsewhere) {
    a.dialogs().msgBox("The currency symbol was changed at another terminal while it was shown: nothing was stored. "
                       "It is shown as it now stands.",
                       MsgButtons::OK, "Change Currency");
    return showStored();
  }
  a.state<CoreSettings>().strCurrencySymbol = symbol;
  unload();
}

void fraCurrency::Command1_Click() { unload(); }

// Every road out (No, Cancel, the close box) first asks by the key of a save
// whose answer was lost: stored or not, the dialog closes (the settings are
// read again as it does); while the server can't tell, it stays open (its
// box tells) with the key kept.
void fraCurrency::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  App& a = app();
  if (unsettled_.unsettled() &&
      !a.guard("Form_QueryUnload", [&] { unsettled_.settle(MainDatabase(a), "Press Cancel again once it answers."); })) {
    cancel = 1;
    return;
  }
  CloseDialog(*this);
}

}  // namespace kelvaro
