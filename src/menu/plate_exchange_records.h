// The plate exchange's reads and writes of the menu item tables: the records
// an export writes and the store of an imported file, a batch of plates a
// commit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/import_mark.h"
#include "core/text_files.h"
#include "menu/plate_exchange.h"

namespace kelvaro {

class Database;
class VariableTable;

// The import's shared flag: "Yes" when the last plate import was abandoned
// (cancelled or failed); the editor's Import entry empties it.
struct PlateExchangeState {
  std::string strPlateImportDone;
  void bindVariables(VariableTable& table);
};

namespace plates {

// The file text (UTF-8, not yet encoded) of the plates with these ids, in
// that order; an id without plate is passed over. Item lines by ascending id.
std::string ExchangeText(Database& db, const std::vector<std::int64_t>& ids, std::string_view currency);
// The same file's bytes handed to `put` a few records at a time, read in one
// read transaction: in Windows-1252 while every character has a byte there,
// else written again from the start (`startOver` first) in UTF-8 behind a
// byte-order mark, as EncodeWindows1252OrUtf8 encodes the whole text. The
// number of records written.
std::int64_t WriteExchangeParts(Database& db, const std::vector<std::int64_t>& ids, std::string_view currency,
                                const std::function<void(std::string_view)>& put,
                                const std::function<void()>& startOver);

// The plates of a file stored together: their names read in one read, their
// rows in one commit.
inline constexpr std::size_t kPlateBatch = 512;

struct PlateImport {
  std::int64_t stored = 0;              // how many plates were stored
  std::vector<std::int64_t> ids;        // the plates stored, in file order, unless handed to a StoredPlateId
  SkippedRecords problems;              // "Plate N: reason" of each record skipped
};
// Takes the id of each plate stored, in file order, once its batch is
// committed; inside the caller's transaction as soon as it is known (a
// failure it raises then stores nothing, as a failing write does).
using StoredPlateId = std::function<void(std::int64_t)>;
// How a record's name and picture are taken: an import capitalises the
// name's first letter only and stores no picture; a restore gives back the
// name as written (trimmed) and the picture path.
enum class PlateStore { Import, Restore };
// Why the plate the file ends inside (before its closing rule) is not
// stored; its problem line names it: "Plate 2 (Pizza): the file ends ...".
inline constexpr std::string_view kPlateCutOffReason = "the file ends inside this plate; it was not stored";
// Why a record can't be stored, as the store lists it ("Plate 2 (Pizza):
// the file ends inside this plate; it was not stored", "Plate 3: ..."); none
// for a plate it stores.
std::optional<std::string> PlateRecordProblem(const ReadPlateRecord& record);
// Stores every readable record as a new plate with its item lines and
// description, but none the file ends inside; a name taken gets " - New",
// then " (2) - New", ... A long file is stored as it is read, its memory
// bounded whatever its size. Each batch of plates is one commit of its own,
// so a failing write (raised) or a stop leaves the batches before it
// stored, whole, and nothing of its own; inside the caller's transaction
// the file is part of that one transaction, whole or nothing.
PlateImport StorePlateRecords(Database& db, const std::vector<ReadPlateRecord>& records,
                              PlateStore how = PlateStore::Import);
// The same for the records `next` hands out one at a time (null after the
// last; each valid until the next call). Given `storedId`, the ids go to it
// instead of `ids`, so that none is kept for the whole file.
PlateImport StorePlateRecordsFrom(Database& db, const std::function<const ReadPlateRecord*()>& next,
                                  PlateStore how = PlateStore::Import, const StoredPlateId& storedId = {},
                                  const ImportBatchCommits& commits = {});

}  // namespace plates
}  // namespace kelvaro
