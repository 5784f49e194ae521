// Recordset: keyset over a query; the current row is read by key.
#include "platform/data/recordset.h"

#include "platform/data/data_errors.h"
#include "platform/data/statement.h"

namespace kelvaro {

Recordset::Recordset(Database& db, const std::string&, const Params&) : db_(&db) {
  throw RuntimeError(err::kReservedError, "Record sets are not available yet.", "DAO.Recordset");
}

Recordset::~Recordset() = default;

void Recordset::detach() { db_ = nullptr; }

}  // namespace kelvaro
