// The shop's settings row.
#include "core/database/settings_row.h"

#include <span>
#include <utility>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"
#include "platform/data/row_def.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {
constexpr const char* kSettingsRow = "select * from tblstatus order by rowid limit 1";

// The settings row's passwords, its key first.
const RowDef<NamedRow>& passwordsRow() {
  static const RowDef<NamedRow> def = NamedRowDef("tblstatus", {"rowid", "passwd", "upasswd"});
  return def;
}

}  // namespace

std::unique_ptr<Recordset> OpenSettingsRow(Database& db) { return db.openRecordset(kSettingsRow); }

std::optional<QueryRow> ReadSettingsRow(Database& db) { return FirstRow(db, kSettingsRow); }

void PrefetchSettingsRow(Database& db) { Prefetch(db, kSettingsRow); }

StoredPasswords ReadStoredPasswords(Database& db) {
  auto row = OpenSettingsRow(db);
  if (row->eof()) return {};
  return {row->field("passwd").toTextOrEmpty(), row->field("upasswd").toTextOrEmpty()};
}

std::optional<WriteOutcome> SetSettingsPassword(
    Database& db, bool upper, const std::function<std::optional<std::string>(const std::string& stored)>& decide,
    WriteKey& key) {
  const char* field = upper ? "upasswd" : "passwd";
  std::optional<RowAsRead<NamedRow>> read;
  std::optional<std::string> value;
  bool refused = false;
  WritePlan plan;
  plan.read = [&](Database& d) {
    read = passwordsRow().loadFirst(d, "1 = 1", {}, "rowid");
    if (!read) throw RuntimeError(err::kNoCurrentRecord, "No current record.", "DAO.Recordset");
    value = decide(read->row[field].toTextOrEmpty());
    refused = !value;
  };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    if (!value) return WriteOutcome::ChangedElsewhere;  // refused: nothing to store
    RowAsRead<NamedRow> changed = *read;
    changed.row[field] = Variant(*value);
    return passwordsRow().save(d, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
  };
  plan.key = &key;
  plan.pressAgain = "Press Assign Password again once it answers.";
  const WriteOutcome outcome = RunWrite(db, plan);
  if (refused && outcome != WriteOutcome::StoredBefore) return std::nullopt;
  return outcome;
}

namespace {
constexpr const char* kCurrency = "select currency from tblstatus order by rowid limit 1";
}  // namespace

namespace {

const RowDef<NamedRow>& currencyRow() {
  static const RowDef<NamedRow> def = NamedRowDef("tblstatus", {"rowid", "currency"});
  return def;
}

}  // namespace

std::optional<LoadedCurrency> LoadStoredCurrency(Database& db) {
  return currencyRow().loadFirst(db, "1 = 1", {}, "rowid");
}

WriteOutcome SaveStoredCurrency(Database& db, const LoadedCurrency& shown, const std::string& symbol, WriteKey& key) {
  LoadedCurrency changed = shown;
  changed.row["currency"] = Variant(symbol);
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    return currencyRow().save(d, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
  };
  plan.key = &key;
  plan.pressAgain = "Press Save again once it answers.";
  return RunWrite(db, plan);
}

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
// rows read stand (a table without a row is refused by its write). A check
// alone, not the passwords' row saved unchanged: a save that fails inside
// this transaction would end it.
void CheckSavedRowsStand(Database& db, const QueryRow& rows) {
  const char* const columns[] = {"rowid", "passwd", "upasswd"};
  const Variant& status = rows.field("StatusRow");
  Params params;
  const std::string passwords = RowsStandSql("tblstatus", columns, "rowid = ?", {status},
                                             {{status, rows.field("passwd"), rows.field("upasswd")}}, params);
  CheckStands(db, passwords, params);
  const Params keys{rows.field("CashdrawerRow"), rows.field("RestockRow"), rows.field("BusinessRow")};
  for (const Variant& key : keys)
    if (key.isNull()) return;
  CheckStands(db,
              "SELECT 1 WHERE EXISTS (SELECT 1 FROM tblCashdrawer c WHERE c.rowid = ?) AND EXISTS (SELECT 1 FROM "
              "tblRestock r WHERE r.rowid = ?) AND EXISTS (SELECT 1 FROM tblBusiness b WHERE b.rowid = ?)",
              keys);
}

constexpr const char* const kCashdrawerColumns[] = {"rowid",   "C1",     "C2",        "C3",     "C4",
                                                    "C5",      "Areacode", "Mileage", "DCharge", "Charge",
                                                    "StartBank", "Checkdrawer"};
constexpr const char* const kRestockColumns[] = {"rowid", "Restock"};
constexpr const char* const kBusinessColumns[] = {"rowid", "Business", "Switch"};
constexpr const char* const kStatusColumns[] = {
    "rowid",   "week",     "currency", "salestax", "name",     "phone",    "Email",     "fax",       "url",
    "Address1", "Address2", "Address3", "Address4", "taxid",   "InvoiceNote", "tax1",   "tax2",      "tax3",
    "tax4",    "tax5",     "p1",       "p2",       "p3",       "p4",       "p5",        "FixedD1",   "FixedD2",
    "FixedD3", "FixedD4",  "FixedD5",  "FixedA1",  "FixedA2",  "FixedA3",  "FixedA4",   "FixedA5",   "Launch",
    "Startup", "NumberPad", "RPrinter"};

struct TableRow {
  const char* table;
  std::span<const char* const> columns;
};
constexpr TableRow kTables[kSettingsTables] = {{"tblCashdrawer", kCashdrawerColumns},
                                               {"tblRestock", kRestockColumns},
                                               {"tblBusiness", kBusinessColumns},
                                               {"tblstatus", kStatusColumns}};

// The row of that table the window reads and writes back.
const RowDef<NamedRow>& settingsRow(SettingsTable table) {
  static const std::vector<RowDef<NamedRow>> defs = [] {
    std::vector<RowDef<NamedRow>> all;
    for (const TableRow& t : kTables)
      all.push_back(NamedRowDef(t.table, std::vector<std::string>(t.columns.begin(), t.columns.end())));
    return all;
  }();
  return defs[static_cast<std::size_t>(table)];
}

// The four rows side by side in one row, a table without a row all NULL;
// built on its first use.
const std::string& rowsAsReadSql() {
  static const std::string sql = [] {
    std::string columns, from = " FROM (SELECT 1 AS one) o";
    for (std::size_t t = 0; t < kSettingsTables; ++t) {
      const std::string alias = "t" + std::to_string(t);
      std::string inner = "rowid AS k";
      columns += (columns.empty() ? "" : ", ") + alias + ".k";
      for (std::size_t c = 1; c < kTables[t].columns.size(); ++c) {
        inner += std::string(", ") + kTables[t].columns[c];
        columns += ", " + alias + "." + kTables[t].columns[c];
      }
      from += " LEFT JOIN (SELECT " + inner + " FROM " + kTables[t].table + " ORDER BY rowid LIMIT 1) " + alias +
              " ON 1 = 1";
    }
    return "SELECT " + columns + from;
  }();
  return sql;
}

// The row of `table` as read with `fields` (each a column it was read by)
// set.
RowAsRead<NamedRow> withFields(const RowAsRead<NamedRow>& read, const SettingsFields& fields) {
  RowAsRead<NamedRow> changed = read;
  for (const auto& [field, value] : fields) changed.row[field] = value;
  return changed;
}

// The changed fields written into the row of `table` that has that key
// (NULL: the table has no row), only while it stands as read; true when
// nothing was to be written.
bool writeRowAsRead(Database& db, SettingsTable table, const SettingsFields& fields, const Variant& key,
                    const SettingsRowsAsRead& asRead) {
  if (key.isNull()) throw RuntimeError(err::kNoCurrentRecord, "No current record.", "DAO.Recordset");
  if (fields.empty()) return true;
  const std::optional<RowAsRead<NamedRow>>& read = asRead.rows[static_cast<std::size_t>(table)];
  if (!read) return false;  // the row came after the window read the table
  return settingsRow(table).save(db, withFields(*read, fields));
}

// Whether the row of `table` stands as read now (a read of its own).
bool rowStands(Database& db, SettingsTable table, const SettingsRowsAsRead& asRead) {
  const std::optional<RowAsRead<NamedRow>>& read = asRead.rows[static_cast<std::size_t>(table)];
  return read && settingsRow(table).stands(db, *read);
}

}  // namespace

SettingsRowsAsRead ReadSettingsRowsAsRead(Database& db) {
  SettingsRowsAsRead asRead;
  db.forEachRow(rowsAsReadSql(), {}, [&](const std::vector<Variant>& row) {
    std::size_t at = 0;
    for (std::size_t t = 0; t < kSettingsTables; ++t) {
      const std::size_t count = kTables[t].columns.size();
      if (!row[at].isNull())
        asRead.rows[t] = settingsRow(static_cast<SettingsTable>(t))
                             .fromStored(std::vector<Variant>(row.begin() + static_cast<std::ptrdiff_t>(at),
                                                              row.begin() + static_cast<std::ptrdiff_t>(at + count)));
      at += count;
    }
  });
  return asRead;
}

void PrefetchSettingsRowsAsRead(Database& db) { Prefetch(db, rowsAsReadSql()); }

void TakeAsRead(SettingsRowsAsRead& asRead, SettingsTable table, const SettingsFields& stored) {
  std::optional<RowAsRead<NamedRow>>& read = asRead.rows[static_cast<std::size_t>(table)];
  if (read) read = settingsRow(table).saved(withFields(*read, stored));
}

void PrefetchSettingsRowsWrite(Database& db) { Prefetch(db, kSavedRows); }

WriteOutcome WriteSettingsRows(Database& db, const SettingsRowsAsRead& asRead, const SettingsRowsWrite& write) {
  const std::pair<SettingsTable, const SettingsFields*> others[] = {{SettingsTable::Cashdrawer, &write.cashdrawer},
                                                                    {SettingsTable::Restock, &write.restock},
                                                                    {SettingsTable::Business, &write.business}};
  // A row changed meanwhile ends the write: a try after one whose check
  // found something changed (the passwords and the rows are checked
  // together) first asks whether the three rows with changes still stand.
  // The settings row is written only when the passwords read again allow
  // it, its check going with the write as on the first try.
  bool stood = true;
  bool again = false;
  std::optional<QueryRow> rows;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.read = [&](Database& d) {
    if (std::exchange(again, true))
      for (const auto& [table, fields] : others) stood = stood && (fields->empty() || rowStands(d, table, asRead));
    if (stood) rows = FirstRow(d, kSavedRows);
  };
  plan.write = [&](Database& d) {
    if (!stood) return WriteOutcome::ChangedElsewhere;
    if (!rows) throw RuntimeError(err::kNoCurrentRecord, "No current record.", "DAO.Recordset");
    CheckSavedRowsStand(d, *rows);
    const char* const keys[] = {"CashdrawerRow", "RestockRow", "BusinessRow"};
    for (std::size_t i = 0; i < 3; ++i)
      if (!writeRowAsRead(d, others[i].first, *others[i].second, rows->field(keys[i]), asRead))
        return WriteOutcome::ChangedElsewhere;
    if (const std::optional<SettingsFields> fields = write.settings(rows->field("passwd"), rows->field("upasswd")))
      if (!writeRowAsRead(d, SettingsTable::Status, *fields, rows->field("StatusRow"), asRead))
        return WriteOutcome::ChangedElsewhere;
    if (write.readAfter) write.readAfter(d);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan) == WriteOutcome::Stored ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

}  // namespace kelvaro
