// The shop's settings row.
#include "core/database/settings_row.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"

namespace kelvaro {

std::unique_ptr<Recordset> OpenSettingsRow(Database& db) {
  return db.openRecordset("select * from tblstatus order by rowid limit 1");
}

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

void WriteFirstSettingsRow(Database& db, const char* table,
                           const std::vector<std::pair<std::string, Variant>>& values) {
  auto row = db.openRecordset(std::string("select * from ") + table);
  row->edit();
  for (const auto& [field, value] : values) row->setField(field, value);
  row->update();
}

}  // namespace kelvaro
