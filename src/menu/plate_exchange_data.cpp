// The plate exchange's SQL.
#include "menu/plate_exchange_data.h"

#include <optional>

#include "catalog/menu_item_records.h"
#include "core/text_files.h"
#include "core/text_helpers.h"
#include "platform/app/variables.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

void PlateExchangeState::bindVariables(VariableTable& table) {
  table.bind("strPlateImportDone", &strPlateImportDone);
}

namespace plates {
namespace {

std::string FreeName(Database& db, ImportNames& names, const std::string& name) {
  return names.freeName(name, [&](const std::string& candidate) { return NameTaken(db, candidate); });
}


// The plate with that id as the file carries it; none when it is gone.
std::optional<ExchangePlate> ReadExchangePlate(Database& db, std::int64_t id) {
  ExchangePlate plate;
  const bool found = ReadExchangeFields(db, id, [&](const Database::RowView& row) {
    plate.name = row.text(0);
    plate.creator = row.text(1);
    plate.picture = row.text(2);
    plate.cost = row[3].isNull() ? 0 : row[3].toDouble();
    plate.waste = row[4].toTextOrEmpty();  // the number as the system writes it: 5, not 5.0
    plate.price = row[5].isNull() ? 0 : row[5].toDouble();
    plate.description = row.text(6);
  });
  if (!found) return std::nullopt;
  db.forEachRowView("SELECT Quantity, Unit, Item, Cost FROM tblplateitems WHERE PlateID = ? ORDER BY id", {id},
                    [&](const Database::RowView& row) {
                      plate.items.push_back({row[0].isNull() ? 0 : row[0].toDouble(), std::string(row.text(1)),
                                             std::string(row.text(2)), row[3].isNull() ? 0 : row[3].toDouble()});
                    });
  return plate;
}

}  // namespace

std::string ExchangeText(Database& db, const std::vector<std::int64_t>& ids, std::string_view currency) {
  std::string out;
  for (const std::int64_t id : ids)
    if (const auto plate = ReadExchangePlate(db, id)) out += PlateRecordText(currency, *plate);
  return out;
}

std::int64_t WriteExchangeParts(Database& db, const std::vector<std::int64_t>& ids, std::string_view currency,
                                const std::function<void(std::string_view)>& put,
                                const std::function<void()>& startOver) {
  // One snapshot of the file for the plates' reads; on a server a read takes no lock.
  const Database::ReadScope snapshot(db);
  const std::int64_t records = PutRecordParts(
      ids, true,
      [&](std::int64_t id, std::string& record) {
        const auto plate = ReadExchangePlate(db, id);
        if (plate) record = PlateRecordText(currency, *plate);
        return plate.has_value();
      },
      put, startOver);
  return records;
}

PlateImport StorePlateRecords(Database& db, const std::vector<ReadPlateRecord>& records, PlateStore how) {
  std::size_t at = 0;
  return StorePlateRecordsFrom(
      db, [&]() -> const ReadPlateRecord* { return at < records.size() ? &records[at++] : nullptr; }, how);
}

PlateImport StorePlateRecordsFrom(Database& db, const std::function<const ReadPlateRecord*()>& next, PlateStore how) {
  PlateImport result;
  // Every record read first, before anything is written.
  std::vector<ExchangePlate> plates;
  while (const ReadPlateRecord* read = next()) {
    const ReadPlateRecord& record = *read;
    // A plate the file ends inside may lack item lines or its description:
    // none of it is stored.
    if (record.endsInside) {
      const std::string name = record.plate ? Trim(record.plate->name) : std::string();
      result.problems.push_back("Plate " + std::to_string(record.place) + (name.empty() ? "" : " (" + name + ")") +
                                ": " + std::string(kPlateCutOffReason));
      continue;
    }
    if (!record.plate) {
      result.problems.push_back("Plate " + std::to_string(record.place) + ": " + record.reason);
      continue;
    }
    plates.push_back(*record.plate);
  }
  const bool restore = how == PlateStore::Restore;
  // An import stores the one-line fields as typing gives them; a restore
  // gives back what the backup wrote.
  const auto field = [&](const std::string& text) { return restore ? text : OneLineText(text); };
  // The names free are read on a file under the write lock; on a server
  // before it, and a name another terminal took meanwhile (its index
  // refuses it) stores nothing: the names are read again, a few times. The
  // plates and their lines go out with the commit, a line naming its plate
  // by the id the plate's insert returned.
  const bool server = db.onServer() && !db.inTransaction();
  for (int attempt = 1;; ++attempt) {
    try {
      std::optional<Database::Transaction> t;
      if (!server) t.emplace(db);
      ImportNames names;
      std::vector<std::string> chosen;
      for (const ExchangePlate& p : plates)
        chosen.push_back(FreeName(db, names, restore ? Trim(p.name) : FirstCapital(field(p.name))));
      if (server) t.emplace(db);
      std::vector<QueuedInsert> added;
      for (std::size_t i = 0; i < plates.size(); ++i) {
        const ExchangePlate& p = plates[i];
        added.push_back(AddExchangeRow(db, {chosen[i], field(p.creator), p.cost, LeadingNumber(p.waste), p.price,
                                            p.description, restore ? Variant(p.picture) : Variant::null()}));
        const std::string plate = AddedMenuItemId();
        for (const auto& item : p.items)
          QueueInsert(db,
                      "INSERT INTO tblplateitems (PlateID, id2, Quantity, Unit, Item, Cost) VALUES (" + plate + ", " +
                          plate + ", ?, ?, ?, ?)",
                      {item.quantity, field(item.unit), field(item.item), item.cost});
      }
      t->commit();
      // A plate stored whose id was lost with the commit's answer is found
      // by its name, which no other menu item bears.
      const auto storedId = [&](QueuedInsert& plate, const std::string& name) {
        try {
          return plate.id();
        } catch (const RuntimeError& e) {
          if (e.number() != err::kConnectionFailed) throw;
        }
        return MenuItemNamed(db, name);
      };
      for (std::size_t i = 0; i < added.size(); ++i)
        if (const std::optional<std::int64_t> id = storedId(added[i], chosen[i])) result.ids.push_back(*id);
      return result;
    } catch (const RuntimeError& e) {
      if (!server || e.number() != err::kDuplicateKey || attempt == kCheckedWriteTries) throw;
    }
  }
}

}  // namespace plates
}  // namespace kelvaro
