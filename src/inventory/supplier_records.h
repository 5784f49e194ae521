// The supplier directory's SQL (tblsuppliers): every column the directory
// reads and writes is named here once; the supplier names and ids the items
// carry are read and written through catalog/item_list_records.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

class Database;

// A supplier row's fields as text; `quickName` / `quickContact` are
// nothing when the field holds no value.
struct SupplierRecord {
  std::string name;
  std::optional<std::string> quickName, quickContact;
  std::string email;
  std::array<std::string, 4> address;
  std::string notes;
};

// Every supplier: its id and name, in stored order.
std::vector<std::pair<std::int64_t, std::string>> ReadSupplierNames(Database& db);
std::optional<SupplierRecord> ReadSupplier(Database& db, std::int64_t id);
// A supplier as the directory shows it: its id (the key) and its fields,
// loaded as read (RowAsRead) for its save and its delete to rest on.
struct SupplierRow {
  std::int64_t id = 0;
  SupplierRecord record;
};
using LoadedSupplier = RowAsRead<SupplierRow>;
std::optional<LoadedSupplier> LoadSupplier(Database& db, std::int64_t id);
// The first supplier bearing the name (letter case ignored).
std::optional<SupplierRecord> ReadSupplierByName(Database& db, const std::string& name);

// An item of a supplier, its fields as stored text.
struct SuppliedItem {
  std::string itemId, name, unitSpec, parUnit, unitPrice;
  bool priceIsNull = true;
};
// The items whose supplier name is `name`, letter case ignored, in stored order.
std::vector<SuppliedItem> ReadSuppliedItems(Database& db, const std::string& name);

// Adds a supplier (supplierid2 its own id) in one transaction. A name
// another supplier bears (letter case ignored) raises 3022; one borne at the
// commit but no longer after it, nothing stored, is ChangedElsewhere with
// its box. With `key`, a commit whose answer was lost keeps it and gives
// NotKnown (nothing to show as stored); Stored once stored.
ToldOutcome AddSupplier(Database& db, const SupplierRecord& r, WriteKey* key = nullptr);
// Writes the fields of `shown.row` that differ from the supplier as
// LoadSupplier read it and carries its name into the items that bore the
// old one, in one transaction, only while the row stands as read;
// ChangedElsewhere, writing nothing, when it changed or went meanwhile. 3022
// as AddSupplier, and then nothing is written.
WriteOutcome UpdateSupplier(Database& db, const LoadedSupplier& shown);
// Deletes the supplier as read and points its items' SupplierID at the
// placeholder "1", in one transaction, only while the row stands as read;
// their supplier names stay. ChangedElsewhere, nothing written, when it
// changed or went.
WriteOutcome DeleteSupplier(Database& db, const LoadedSupplier& shown);

}  // namespace kelvaro
