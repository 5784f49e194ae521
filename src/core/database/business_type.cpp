// Reading the business type.
#include "core/database/business_type.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro {

namespace {

// Loads the first tblBusiness row into the app's shared BusinessType and stores a new Business
// value in that same row. Ordering by rowid here picks the row the updates find with min(rowid).
// Storing ends with a load, so the shared values follow what the table then holds.
constexpr const char* kBusinessRow = "select * from tblBusiness order by rowid limit 1";

}  // namespace

void LoadBusinessType(App& app) {
  Database& db = MainDatabase(app);
  // One read: a shop without the table fails it.
  std::optional<QueryRow> row;
  try {
    row = FirstRow(db, kBusinessRow);
  } catch (const RuntimeError& e) {
    if (e.number() == err::kTableNotFound) return;
    throw;
  }
  if (!row) return;
  BusinessType& type = app.state<BusinessType>();
  type.strBusinessType = row->field("Business").toTextOrEmpty();
  type.strBusinessSwitch = row->field("Switch").toTextOrEmpty();
}

void PrefetchBusinessType(Database& db) { Prefetch(db, kBusinessRow); }

void StoreBusinessType(App& app, const std::optional<BusinessKind>& chosen) {
  if (chosen) {
    const RowWriteReason reason("rests on no row read: the type the user chose by the switch, whatever stood.");
    // On an empty table min(rowid) is NULL, which equals no rowid, so the update changes nothing.
    MainDatabase(app).execute("UPDATE tblBusiness SET Business = ?1 WHERE rowid = (SELECT min(rowid) FROM tblBusiness)",
                              {Variant(*chosen == BusinessKind::Retail ? "Retail" : "Restaurant")});
  } else {
    const RowWriteReason reason(
        "rests on no row read: the plain form worked in the statement from the type as it stands.");
    // The comparison drops surrounding spaces but respects case: " Retail " becomes "Retail",
    // while "retail" becomes "Restaurant". A NULL matches no WHEN and also falls to "Restaurant".
    MainDatabase(app).execute(
        "UPDATE tblBusiness SET Business = CASE WHEN trim(Business) = 'Retail' COLLATE BINARY THEN 'Retail' "
        "ELSE 'Restaurant' END WHERE rowid = (SELECT min(rowid) FROM tblBusiness)");
  }
  LoadBusinessType(app);
}

}  // namespace kelvaro
