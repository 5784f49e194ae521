// Reading the business type.
#include "core/database/business_type.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"

namespace kelvaro {

void LoadBusinessType(App& app) {
  Database& db = MainDatabase(app);
  if (!db.tableExists("tblBusiness")) return;
  const std::optional<QueryRow> row = FirstRow(db, "select * from tblBusiness order by rowid limit 1");
  if (!row) return;
  BusinessType& type = app.state<BusinessType>();
  type.strBusinessType = row->field("Business").toTextOrEmpty();
  type.strBusinessSwitch = row->field("Switch").toTextOrEmpty();
}

void WriteBusinessType(App& app, const std::string& business) {
  MainDatabase(app).execute(
      "UPDATE tblBusiness SET Business = ?1 WHERE rowid = (SELECT min(rowid) FROM tblBusiness)", {Variant(business)});
}

}  // namespace kelvaro
