// Reading the business type.
#include "core/database/business_type.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/recordset.h"

namespace kelvaro {

void LoadBusinessType(App& app) {
  Database& db = MainDatabase(app);
  if (!db.tableExists("tblBusiness")) return;
  std::unique_ptr<Recordset> rs = db.openRecordset("select * from tblBusiness");
  if (rs->eof()) return;
  BusinessType& type = app.state<BusinessType>();
  type.strBusinessType = rs->field("Business").toTextOrEmpty();
  type.strBusinessSwitch = rs->field("Switch").toTextOrEmpty();
}

void WriteBusinessType(App& app, const std::string& business) {
  MainDatabase(app).execute(
      "UPDATE tblBusiness SET Business = ?1 WHERE rowid = (SELECT min(rowid) FROM tblBusiness)", {Variant(business)});
}

}  // namespace kelvaro
