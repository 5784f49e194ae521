// The shared record sets of the database open. Each opens on dbMain at its
// first use after OpenMainDatabase, on the query that routine gives it, so
// the open itself reads no table; an operation may point one at a query of
// its own until the next OpenMainDatabase. Look them up each time through
// app.state<SharedRecordsets>(): the next OpenMainDatabase replaces them.
#pragma once

#include <memory>
#include <string>

#include "platform/data/recordset.h"

namespace kelvaro {

class App;

class SharedRecordset {
 public:
  SharedRecordset(App& app, std::string query) : app_(app), query_(std::move(query)) {}

  // The record set, opened on dbMain when first used. Raises 3420 "Object
  // invalid or no longer set." when the connection OpenMainDatabase made for
  // it has been closed or replaced since.
  Recordset& get();
  Recordset& operator*() { return get(); }
  Recordset* operator->() { return &get(); }
  // Points it at a query of the caller's own, on dbMain, until the next
  // OpenMainDatabase.
  Recordset& open(const std::string& sql, const Params& params = {});
  bool isOpen() const { return recordset_ != nullptr; }
  const std::string& query() const { return query_; }

  // OpenMainDatabase: drops the record set; the next use opens the routine's
  // query on db.
  void reset(Database* db);

 private:
  Database& connection();

  App& app_;
  std::string query_;
  Database* db_ = nullptr;
  std::unique_ptr<Recordset> recordset_;
};

struct SharedRecordsets {
  explicit SharedRecordsets(App& app);

  SharedRecordset rsRecipeDetailsTable, rsStatusTable, rsGlossary, rsWork, rsUnits, rsIngredList, rsCategory,
      rsIngredients, rsMeals, rsSubstitutions, rsSuppliers, rsPlates, rsRecipeCount, rsStatus, rsMenuTab,
      rsRestock, rsCashDrawer;

  void reset(Database* db);
};

}  // namespace kelvaro
