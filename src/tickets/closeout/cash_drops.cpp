// The third tab: the employee choice showing the open day record's drops,
// New Cash Drop (the day record routine the dispatch uses too), the running
// total and Save.
#include <cmath>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/ticket_records.h"
#include "tickets/closeout/fraCollect.h"
#include "tickets/closeout/takings.h"
#include "tickets/day_records.h"

namespace kelvaro {

// Chosen over a Complete or a New Drop whose commit was not known: asked by
// its key first; while the server can't tell, the list shows the employee
// whose drops are shown again.
void fraCollect::cboCashdrop_Click() {
  if (dropChoicePutBack_) return;
  if (!settledBeforePress("cboCashdrop_Click")) {
    if (!visible()) return;
    dropChoicePutBack_ = true;
    cboCashdrop.setListIndex(-1);
    for (int k = 0; k < cboCashdrop.listCount(); ++k)
      if (cboCashdrop.itemData(k) == cashDropEmpId) cboCashdrop.setListIndex(k);
    dropChoicePutBack_ = false;
    return;
  }
  const int i = cboCashdrop.listIndex();
  if (i < 0) return;
  cashDropEmpId = cboCashdrop.itemData(i);
  lblCDID.setCaption(std::to_string(cashDropEmpId));
  cashDropsRead.clear();
  if (cashDropEmpId == 0) return;
  readCashDrops("cboCashdrop_Click");
}

bool fraCollect::readCashDrops(const char* source) {
  App& a = app();
  const std::int64_t empId = cashDropEmpId;
  std::vector<CashDrops> read;
  if (!a.guard(source, [&] { read = OpenDayCashDrops(MainDatabase(a), empId); })) return false;
  cashDropsRead = std::move(read);
  showCashDrops();
  return true;
}

void fraCollect::showCashDrops() {
  const CashDrops* shown = cashDropsRead.empty() ? nullptr : &cashDropsRead.back();
  lblCDStatus.setCaption(shown ? "UPDATE" : "NEW");
  for (int b = 0; b < 6; ++b) txtCashdrop(b).setText(shown ? MoneyText(Variant(shown->row.cd[b])) : std::string());
  txtTotalCashdrop.setText(shown ? MoneyText(Variant(shown->row.total)) : std::string());
}

void fraCollect::cmdNewDrop_Click() {
  App& a = app();
  // A lost Complete asked first; the New Drop's own key is asked by its write.
  if (!settleLostCloseOut("cmdNewDrop_Click")) return;
  const std::int64_t empId = cashDropEmpId;
  DayRecordOpening opening;
  ToldOutcome written;
  if (!a.guard("cmdNewDrop_Click", [&] {
        lostNewDrop_.sending(std::to_string(empId));
        opening = OpenDayRecord(MainDatabase(a), empId, cboCashdrop.text(), TodayText(a), lostNewDrop_, written);
      }))
    return;
  // Not known: nothing shown as added, the key kept for the window's next press.
  if (opening.notKnown) return a.reportNotKnown(lostNewDrop_);
  if (opening.added) {
    unload();  // as Cancel does
    return;
  }
  if (empId == 0) return;
  // Found opened at another terminal, or refused as changed there (told):
  // the records are shown as they now stand.
  a.tellChangedElsewhere(written);
  readCashDrops("cmdNewDrop_Click");
}

void fraCollect::txtCashdrop_KeyUp() {
  double sum = 0;
  for (int b = 0; b < 6; ++b) sum += TypedAmount(txtCashdrop(b).text()).value_or(0);  // the save refuses the rest
  txtTotalCashdrop.setText(MoneyText(Variant(sum)));
}

// Every box must hold an amount (empty is 0); only the open record of today
// is written, and it stays open.
void fraCollect::cmdSaveCashdrop_Click() {
  App& a = app();
  double amounts[6];
  for (int b = 0; b < 6; ++b) {
    const std::optional<double> amount = TypedAmount(txtCashdrop(b).text());
    if (!amount) {
      a.dialogs().msgBox("Cash Drop " + std::to_string(b + 1) + " Is Not A Valid Amount.", MsgButtons::OK);
      txtCashdrop(b).setFocus();
      return;
    }
    if (!AcceptMoneyEntries(a, {{&txtCashdrop(b), "Cash Drop " + std::to_string(b + 1)}})) return;
    amounts[b] = WholeCents(*amount);  // stored in whole cents
  }
  const std::int64_t empId = cashDropEmpId;
  bool closedOut = false;
  if (!settledBeforePress("cmdSaveCashdrop_Click", &closedOut)) return;
  if (closedOut) {
    // The Complete found stored closed her open record and read the lists
    // again: the drops are written over what stands now.
    cashDropEmpId = empId;
    if (empId == 0 || !readCashDrops("cmdSaveCashdrop_Click")) return;
  }
  CashDropWrite written = CashDropWrite::NoRecord;
  if (!a.guard("cmdSaveCashdrop_Click", [&] {
        std::array<std::int64_t, 6> cents{};
        for (std::size_t b = 0; b < cents.size(); ++b) cents[b] = std::llround(amounts[b] * 100);
        written = WriteOpenDayCashDrops(MainDatabase(a), empId, cashDropsRead, cents);
      }))
    return;
  switch (written) {
    case CashDropWrite::Stored:
      // What was stored is what the window now stands on.
      showCashDrops();
      a.dialogs().msgBox("CASH DROP COMPLETE.", MsgButtons::OK);
      break;
    case CashDropWrite::NoRecord:
      a.dialogs().msgBox("There Is No Open Cash Drop Record For This Employee Today.", MsgButtons::OK);
      break;
    case CashDropWrite::Changed:
      if (!readCashDrops("cmdSaveCashdrop_Click")) return;
      // Closed meanwhile: there is none to drop into.
      if (cashDropsRead.empty()) {
        a.dialogs().msgBox("There Is No Open Cash Drop Record For This Employee Today.", MsgButtons::OK);
        break;
      }
      a.dialogs().msgBox("The cash drops of " + cboCashdrop.text() +
                             " were changed at another terminal while they were shown: nothing was stored. They are "
                             "shown as they now stand.",
                         MsgButtons::OK, "Cash Drop");
      break;
  }
}

}  // namespace kelvaro
