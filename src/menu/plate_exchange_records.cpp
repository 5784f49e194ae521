// The plate exchange's SQL.
#include "menu/plate_exchange_records.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "catalog/menu_item_records.h"
#include "core/field_limits.h"
#include "core/text_files.h"
#include "core/text_helpers.h"
#include "platform/app/variables.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

void PlateExchangeState::bindVariables(VariableTable& table) {
  table.bind("strPlateImportDone", &strPlateImportDone);
}

namespace plates {
namespace {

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
  // A text longer than its field, which the reader refuses, is not written.
  const std::string named = " of menu item \"" + (Len(plate.name) > 40 ? Left(plate.name, 40) + "..." : plate.name) + "\"";
  CheckLimit(plate.name, FieldLimit("tblplates", "Plate"), "the name" + named, "Plate Export");
  CheckLimit(plate.creator, FieldLimit("tblplates", "Creator"), "the creator" + named, "Plate Export");
  CheckLimit(plate.picture, FieldLimit("tblplates", "picturepath"), "the picture" + named, "Plate Export");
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

std::optional<std::string> PlateRecordProblem(const ReadPlateRecord& record) {
  // A plate the file ends inside may lack item lines or its description:
  // none of it is stored.
  if (record.endsInside) {
    const std::string name = record.plate ? Trim(record.plate->name) : std::string();
    return "Plate " + std::to_string(record.place) + (name.empty() ? "" : " (" + name + ")") + ": " +
           std::string(kPlateCutOffReason);
  }
  if (!record.plate) return "Plate " + std::to_string(record.place) + ": " + record.reason;
  return std::nullopt;
}

PlateImport StorePlateRecordsFrom(Database& db, const std::function<const ReadPlateRecord*()>& next, PlateStore how,
                                  const StoredPlateId& storedId, const ImportBatchCommits& commits) {
  PlateImport result;
  const bool restore = how == PlateStore::Restore;
  // An import stores the one-line fields as typing gives them; a restore
  // gives back what the backup wrote.
  const auto field = [&](const std::string& text) { return restore ? text : OneLineText(text); };
  const auto nameOf = [&](const ExchangePlate& p) { return restore ? Trim(p.name) : FirstCapital(field(p.name)); };
  // The next plate that can be stored, the records passed over listed; null
  // after the last (valid until the next call).
  const auto nextPlate = [&]() -> const ExchangePlate* {
    while (const ReadPlateRecord* read = next()) {
      if (std::optional<std::string> problem = PlateRecordProblem(*read))
        result.problems.add(std::move(*problem));
      else
        return &*read->plate;
    }
    return nullptr;
  };
  // The plates written, not yet known by their ids.
  struct Added {
    QueuedInsert plate;
    std::string name;
  };
  std::vector<Added> batch;
  // The plate and its lines, a line naming its plate by the id the plate's
  // insert returned; on a server they go with the next exchange.
  const auto write = [&](const ExchangePlate& p, std::string name) {
    QueuedInsert added = AddExchangeRow(db, {name, field(p.creator), p.cost, LeadingNumber(p.waste), p.price,
                                             p.description, restore ? Variant(p.picture) : Variant::null()});
    const std::string plate = AddedMenuItemId();
    for (const auto& item : p.items)
      QueueInsert(db,
                  "INSERT INTO tblplateitems (PlateID, id2, Quantity, Unit, Item, Cost) VALUES (" + plate + ", " +
                      plate + ", ?, ?, ?, ?)",
                  {item.quantity, field(item.unit), field(item.item), item.cost});
    batch.push_back({std::move(added), std::move(name)});
  };
  // The ids of the plates written; after the commit, a plate whose id was
  // lost with the commit's answer is found by its name, which no other menu
  // item bears.
  const auto settle = [&](bool committed) {
    for (Added& added : batch) {
      std::optional<std::int64_t> id;
      try {
        id = added.plate.id();
      } catch (const RuntimeError& e) {
        if (!committed || e.number() != err::kConnectionFailed) throw;
        id = MenuItemNamed(db, added.name);
      }
      if (!id) continue;
      ++result.stored;
      if (storedId)
        storedId(*id);
      else
        result.ids.push_back(*id);
    }
    batch.clear();
  };
  // The free names of a batch: each plate's first form for the whole batch
  // in one read, a form that read does not settle asked on its own.
  std::vector<ExchangePlate> plates;
  const auto chooseNames = [&](ImportNames& names) {
    std::vector<std::string> bases;
    for (const ExchangePlate& p : plates) bases.push_back(nameOf(p));
    return ChooseFreeNames(
        names, bases, [&](const auto& forms, const auto& sink) { ForEachNameTaken(db, forms, sink); },
        [&](const std::string& form) { return NameTaken(db, form); });
  };
  // The next batch of plates as the file gives them; none after the last.
  const auto readBatch = [&] {
    plates.clear();
    while (plates.size() < kPlateBatch)
      if (const ExchangePlate* p = nextPlate())
        plates.push_back(*p);
      else
        break;
    return !plates.empty();
  };
  if (!db.inTransaction()) {
    // Each batch is stored whole in a commit of its own, one write through
    // the runner, so that no write lock is held from one batch to the next
    // and a stop leaves whole batches. Its names are read before its
    // transaction, and a name another terminal took meanwhile (its index
    // refuses it) stores nothing of the batch: its names are read again, a
    // few times. Its plates add new rows only: on a server they go ahead of
    // the lock, which its COMMIT alone takes (Writes::NewRowsOnly).
    while (readBatch()) {
      std::vector<std::string> chosen;
      WritePlan plan;
      plan.writes = Database::Transaction::Writes::NewRowsOnly;
      plan.keysReadFree = true;
      plan.read = [&](Database&) {
        ImportNames names(ImportNames::kKept, FieldLimit("tblplates", "Plate"));
        chosen = chooseNames(names);
      };
      plan.write = [&](Database&) {
        batch.clear();
        for (std::size_t i = 0; i < plates.size(); ++i) write(plates[i], chosen[i]);
        if (commits.committing) commits.committing(chosen.front(), chosen.back());
        return WriteOutcome::Stored;
      };
      WriteOutcome outcome;
      try {
        outcome = RunWrite(db, plan);
      } catch (...) {
        batch.clear();
        throw;
      }
      if (outcome != WriteOutcome::Stored) {
        batch.clear();
        throw RuntimeError(err::kDuplicateKey,
                           "Another terminal added menu items under the names this import chose, each time it "
                           "tried: nothing of these plates was stored.",
                           "DAO.Database");
      }
      settle(true);
      if (commits.committed) commits.committed();
    }
    return result;
  }
  // Inside the caller's transaction (a restore, whole or nothing) the file
  // is stored as it is read, a batch of plates at a time: neither its
  // records nor the writes waiting for the server grow with the file. A
  // batch's name read carries, on a server, the batch before's writes.
  Database::Transaction t(db);
  ImportNames names(ImportNames::kKept, FieldLimit("tblplates", "Plate"));
  while (readBatch()) {
    std::vector<std::string> chosen = chooseNames(names);
    for (std::size_t i = 0; i < plates.size(); ++i) write(plates[i], std::move(chosen[i]));
    settle(false);
  }
  t.commit();
  settle(true);
  return result;
}

}  // namespace plates
}  // namespace kelvaro
