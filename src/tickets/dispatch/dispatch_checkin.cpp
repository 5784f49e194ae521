// fraDispatch: the driver check-in and the delivery log of a day.
#include <optional>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "tickets/dispatch/dispatch_records.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {

namespace {

constexpr int kCentreTop = 3;

}  // namespace

void fraDispatch::cmdIn_Click() {
  App& a = *app();
  if (Trim(txtIn.text()).empty()) {
    txtIn.setFocus();
    idBoxClick(txtIn);
    return;
  }
  const DateTime now = a.clock().now();
  const std::string inText = Format(Variant(TimeValue(Variant(now))), "Long Time");
  // A text that names no employee's number goes to the log-in, which refuses it.
  const std::optional<std::int64_t> empId = EmployeeIdEntry(txtIn.text());
  // The driver's row, his place and the run's tickets: all or nothing; the
  // next place checked under the lock, so two terminals never give one place
  // twice. The lists shown after it are read with its commit.
  CheckIn next = CheckIn::NoDutyRow;
  ToldOutcome refused;
  const bool done = !empId || a.guard("cmdIn_Click", [&] {
    next = CheckInDriverAt(MainDatabase(a), *empId, inText, now, refused, [this](Database& db) { askListsAhead(db); });
  });
  if (!done) return;
  // Nothing stored: told, the lists shown as they stand, the number kept for
  // the check-in again.
  if (a.tellChangedElsewhere(refused)) {
    cmdRefresh_Click();
    return;
  }
  switch (next) {
    case CheckIn::NoDutyRow:
      txtEmpID.setText(Trim(txtIn.text()));
      txtIn.setText("");
      cmdLogin_Click();
      return;
    case CheckIn::AlreadyIn:
      a.dialogs().msgBox("You are already checked-in, must be returning from a delivery to check-in.");
      txtIn.setText("");
      return;
    case CheckIn::CheckedIn:
      txtIn.setText("");
      cmdRefresh_Click();
      return;
  }
}

void fraDispatch::cmdDelRefresh_Click() {
  App& a = *app();
  flxg2.clear();
  flxg2.setCols(9);
  flxg2.setRows(1);
  const std::pair<const char*, int> columns[] = {{"Ticket", 1000},    {"Invoice", 1200},      {"Ordered", 1600},
                                                 {"Delv. Out", 1600}, {"Wait Time", 1800},    {"Delv. Return", 1800},
                                                 {"Delv. Time", 1400}, {"Driver", 3100}};
  int c = 0;
  for (const auto& [header, width] : columns) {
    flxg2.setColWidth(c, width);
    flxg2.setTextMatrix(0, c, header);
    flxg2.setColAlignment(c, kCentreTop);
    ++c;
  }
  const std::optional<DateTime> day = ParseDateTime(Trim(lblDelDate.caption()));
  deliveryRows.clear();
  if (!day) return;
  if (!a.guard("cmdDelRefresh_Click", [&] { deliveryRows = DeliveryLog(MainDatabase(a), DayNumber(*day)); })) return;
  std::vector<std::vector<std::string>> cells;
  cells.reserve(deliveryRows.size());
  for (const LoggedDelivery& d : deliveryRows)
    cells.push_back({d.ticket, d.id, d.time, d.delOut, d.wait, d.delIn, d.delTime, d.employee});
  flxg2.setRedraw(false);
  flxg2.addRows(std::move(cells));
  flxg2.setRedraw(true);
}

// -1 and 1 step the log's day; 0 goes back to today.
void fraDispatch::moveLogDay(int days) {
  DateTime day = DateValue(Variant(app()->clock().now()));
  if (days != 0) {
    const std::optional<DateTime> shown = ParseDateTime(Trim(lblDelDate.caption()));
    if (!shown) return;
    day = DateAdd("d", days, *shown);
  }
  lblDelDate.setCaption(DateToText(day));
  cmdDelRefresh_Click();
}

}  // namespace kelvaro
