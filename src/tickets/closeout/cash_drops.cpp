// The third tab: the employee choice showing the open day record's drops,
// New Cash Drop (the day record routine the dispatch uses too), the running
// total and Save.
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/ticket_records.h"
#include "tickets/closeout/fraCollect.h"
#include "tickets/closeout/takings.h"
#include "tickets/day_record.h"

namespace kelvaro {

void fraCollect::cboCashdrop_Click() {
  const int i = cboCashdrop.listIndex();
  if (i < 0) return;
  App& a = app();
  cashDropEmpId = cboCashdrop.itemData(i);
  lblCDID.setCaption(std::to_string(cashDropEmpId));
  const std::int64_t empId = cashDropEmpId;
  if (empId == 0) return;
  std::optional<CashDrops> drops;
  if (!a.guard("cboCashdrop_Click", [&] { drops = OpenDayCashDrops(MainDatabase(a), empId); })) return;
  lblCDStatus.setCaption(drops ? "UPDATE" : "NEW");
  for (int b = 0; b < 6; ++b) txtCashdrop(b).setText(drops ? MoneyText(Variant(drops->cd[b])) : std::string());
  txtTotalCashdrop.setText(drops ? MoneyText(Variant(drops->total)) : std::string());
}

void fraCollect::cmdNewDrop_Click() {
  App& a = app();
  const std::int64_t empId = cashDropEmpId;
  DayRecordOpening opening;
  if (!a.guard("cmdNewDrop_Click", [&] {
        opening = OpenDayRecord(MainDatabase(a), empId, cboCashdrop.text(), TodayText(a));
      }))
    return;
  if (opening.added) unload();  // as Cancel does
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
  std::int64_t written = 0;
  if (!a.guard("cmdSaveCashdrop_Click", [&] {
        std::array<std::string, 6> drops;
        double total = 0;
        for (std::size_t b = 0; b < drops.size(); ++b) {
          drops[b] = NumberToText(amounts[b]);
          total += amounts[b];
        }
        written = WriteOpenDayCashDrops(MainDatabase(a), empId, drops, NumberToText(total));
      }))
    return;
  a.dialogs().msgBox(written > 0 ? "CASH DROP COMPLETE."
                                 : "There Is No Open Cash Drop Record For This Employee Today.",
                     MsgButtons::OK);
}

}  // namespace kelvaro
