// The shared record sets, opened on first use.
#include "core/database/shared_recordsets.h"

#include "platform/app/app.h"

namespace kelvaro {

Database& SharedRecordset::connection() {
  if (!db_ || app_.dbMain.get() != db_)
    throw RuntimeError(err::kObjectInvalid, "Object invalid or no longer set.", "DAO.Recordset");
  return *db_;
}

Recordset& SharedRecordset::get() {
  if (!recordset_) recordset_ = connection().openRecordset(query_);
  return *recordset_;
}

Recordset& SharedRecordset::open(const std::string& sql, const Params& params) {
  Database& db = connection();
  recordset_.reset();
  recordset_ = db.openRecordset(sql, params);
  return *recordset_;
}

void SharedRecordset::reset(Database* db) {
  recordset_.reset();
  db_ = db;
}

SharedRecordsets::SharedRecordsets(App& app)
    : rsRecipeDetailsTable(app, "tblrecipedetails"),
      rsStatusTable(app, "tblstatus"),
      rsGlossary(app, "select * from tblglossary"),
      rsWork(app, "select * from tblrecipedetails"),
      rsUnits(app, "select * from tblunits order by unit"),
      rsIngredList(app, "select * from tblingredlist order by ingredientlist"),
      rsCategory(app, "select * from tblcategory order by category"),
      rsIngredients(app, "select * from tblingredients"),
      rsMeals(app, "select * from tblmeals"),
      rsSubstitutions(app, "select * from tblsubstitutions"),
      rsSuppliers(app, "select * from tblsuppliers"),
      rsPlates(app, "select * from tblplates"),
      rsRecipeCount(app, "select count(*) as Thecount from tblrecipedetails"),
      rsStatus(app, "select * from tblstatus"),
      rsMenuTab(app, "select * from tblMenuTab"),
      rsRestock(app, "select * from tblrestock"),
      rsCashDrawer(app, "select * from tblcashdrawer") {}

void SharedRecordsets::reset(Database* db) {
  for (SharedRecordset* rs : {&rsRecipeDetailsTable, &rsStatusTable, &rsGlossary, &rsWork, &rsUnits, &rsIngredList,
                              &rsCategory, &rsIngredients, &rsMeals, &rsSubstitutions, &rsSuppliers, &rsPlates,
                              &rsRecipeCount, &rsStatus, &rsMenuTab, &rsRestock, &rsCashDrawer})
    rs->reset(db);
}

}  // namespace kelvaro
