// The shop's settings row.
#include "core/database/settings_row.h"

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {
constexpr const char* kSettingsRow = "select * from tblstatus order by rowid limit 1";
}  // namespace

std::unique_ptr<Recordset> OpenSettingsRow(Database& db) { return db.openRecordset(kSettingsRow); }

std::optional<QueryRow> ReadSettingsRow(Database& db) { return FirstRow(db, kSettingsRow); }

void PrefetchSettingsRow(Database& db) { Prefetch(db, kSettingsRow); }

StoredPasswords ReadStoredPasswords(Database& db) {
  auto row = OpenSettingsRow(db);
  if (row->eof()) return {};
  return {row->field("passwd").toTextOrEmpty(), row->field("upasswd").toTextOrEmpty()};
}

namespace {
constexpr const char* kCurrency = "select currency from tblstatus order by rowid limit 1";
}  // namespace

std::string ReadStoredCurrency(Database& db) { return db.scalar(kCurrency).toTextOrEmpty(); }

void PrefetchStoredCurrency(Database& db) { Prefetch(db, kCurrency); }

namespace {

// The rows the preferences write, as read: the settings row's key and its two
// passwords, and the keys of the first rows of the other three tables.
constexpr const char* kSavedRows =
    "SELECT s.rowid AS StatusRow, s.passwd, s.upasswd, (SELECT min(c.rowid) FROM tblCashdrawer c) AS CashdrawerRow, "
    "(SELECT min(r.rowid) FROM tblRestock r) AS RestockRow, (SELECT min(b.rowid) FROM tblBusiness b) AS BusinessRow "
    "FROM tblstatus s ORDER BY s.rowid LIMIT 1";

// Under the lock: the settings row holds the passwords read and the other
// rows read stand. False on a file (the transaction reads them itself), or
// when a table had no row.
bool QueueSavedRowsStand(Database& db, const QueryRow& rows) {
  const Params keys{rows.field("CashdrawerRow"), rows.field("RestockRow"), rows.field("BusinessRow")};
  for (const Variant& key : keys)
    if (key.isNull()) return false;
  const char* const columns[] = {"rowid", "passwd", "upasswd"};
  const Variant& status = rows.field("StatusRow");
  Params params;
  const std::string passwords = RowsStandSql("tblstatus", columns, "rowid = ?", {status},
                                             {{status, rows.field("passwd"), rows.field("upasswd")}}, params);
  return QueueCheck(db, passwords, params) &&
         QueueCheck(db,
                    "SELECT 1 WHERE EXISTS (SELECT 1 FROM tblCashdrawer c WHERE c.rowid = ?) AND EXISTS (SELECT 1 "
                    "FROM tblRestock r WHERE r.rowid = ?) AND EXISTS (SELECT 1 FROM tblBusiness b WHERE b.rowid = ?)",
                    keys);
}

// The fields written into the row of `table` with that key (NULL: the table
// has no row).
void QueueRowWrite(Database& db, const char* table, const SettingsFields& fields, const Variant& key) {
  if (key.isNull()) throw RuntimeError(err::kNoCurrentRecord, "No current record.", "DAO.Recordset");
  std::string sets;
  Params params;
  for (const auto& [field, value] : fields) {
    sets += (sets.empty() ? "" : ", ") + field + " = ?";
    params.push_back(value);
  }
  params.push_back(key);
  QueueWrite(db, std::string("UPDATE ") + table + " SET " + sets + " WHERE rowid = ?", params);
}

}  // namespace

void PrefetchSettingsRowsWrite(Database& db) { Prefetch(db, kSavedRows); }

void WriteSettingsRows(Database& db, const SettingsRowsWrite& write) {
  const bool unchanged = WriteWhileUnchanged([&] {
    std::optional<QueryRow> rows;
    ReadBeforeTransaction(db, [&] { rows = FirstRow(db, kSavedRows); });
    Database::Transaction tx(db);
    if (!rows || !QueueSavedRowsStand(db, *rows)) rows = FirstRow(db, kSavedRows);
    if (!rows) throw RuntimeError(err::kNoCurrentRecord, "No current record.", "DAO.Recordset");
    QueueRowWrite(db, "tblCashdrawer", write.cashdrawer, rows->field("CashdrawerRow"));
    QueueRowWrite(db, "tblRestock", write.restock, rows->field("RestockRow"));
    QueueRowWrite(db, "tblBusiness", write.business, rows->field("BusinessRow"));
    if (const std::optional<SettingsFields> fields = write.settings(rows->field("passwd"), rows->field("upasswd")))
      QueueRowWrite(db, "tblstatus", *fields, rows->field("StatusRow"));
    if (write.readAfter) write.readAfter(db);
    tx.commit();
  });
  if (!unchanged)
    throw RuntimeError(err::kChangedMeanwhile,
                       "The settings were changed at another terminal while they were read; nothing was stored.",
                       "DAO.Database");
}

}  // namespace kelvaro
