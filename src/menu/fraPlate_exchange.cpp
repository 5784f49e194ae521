// fraPlate: the plate exchange — Export (the selected plates into a .plt
// file) and Import (a .plt file as new plates), with the "- New" guard.
#include <charconv>
#include <filesystem>
#include <optional>

#include "core/database/open_database.h"
#include "core/database/program_files.h"
#include "core/database/shop_files.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "menu/fraPlate.h"
#include "menu/plate_data.h"
#include "menu/plate_exchange_data.h"
#include "platform/app/app.h"
#include "platform/system/screen.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

// How far an import of a plate file got while it is unfinished: the file
// (its path, size and time of change), the records of it whose batches are
// stored, and while a batch's commit is under way the records it ends with
// and the names of its first and last plates. A terminal stopped in an
// import (killed, or a failing batch) passes those records over when it
// imports the same file again, and so stores each plate of it once; the
// mark goes once an import ends.
class PlateImportMark {
 public:
  PlateImportMark(App& app, const std::string& chosen) : mark_(app.folder().resolve(kPlateImportMarkFile)) {
    RequireOwnFileTarget(app, mark_);
    const std::filesystem::path file = std::filesystem::absolute(chosen);
    file_ = file.string() + "\r\n" + std::to_string(std::filesystem::file_size(file)) + "\r\n" +
            std::to_string(std::filesystem::last_write_time(file).time_since_epoch().count()) + "\r\n";
  }
  // The records of the file that an earlier, unfinished import of it stored.
  std::int64_t stored(Database& db) const {
    if (!std::filesystem::exists(mark_)) return 0;
    const std::string text = ReadFileBytes(mark_);
    if (!text.starts_with(file_)) return 0;
    const auto lines = SplitTextLines(std::string_view(text).substr(file_.size()), LineEnds::CrLfFirst);
    const auto number = [&](std::size_t at) {
      std::int64_t n = 0;
      if (at < lines.size()) std::from_chars(lines[at].data(), lines[at].data() + lines[at].size(), n);
      return n;
    };
    if (lines.size() == 4 && plates::NameTaken(db, std::string(lines[2])) && plates::NameTaken(db, std::string(lines[3])))
      return number(1);
    return number(0);
  }
  void committing(std::int64_t done, std::int64_t ending, const std::string& first, const std::string& last) const {
    write(std::to_string(done) + "\r\n" + std::to_string(ending) + "\r\n" + first + "\r\n" + last + "\r\n");
  }
  void committed(std::int64_t done) const { write(std::to_string(done) + "\r\n"); }
  void ended() const { std::filesystem::remove(mark_); }

 private:
  void write(const std::string& progress) const { WriteFileWhole(mark_, file_ + progress); }
  std::filesystem::path mark_;
  std::string file_;
};

}  // namespace

void fraPlate::WriteSelectedPlateIds() {
  std::vector<std::int64_t> ids;
  for (int i = 0; i < lstPlate.listCount(); ++i)
    if (lstPlate.selected(i)) ids.push_back(lstPlate.itemData(i));
  WriteIdFile(app(), ids);
}

bool fraPlate::ExportPlates() {
  Database& db = MainDatabase(app());
  const auto chosen = app().dialogs().saveFile({"Exporting Plates", "Kelvaro Plate (*.plt)|*.plt|", {}, {}});
  if (!chosen || chosen->empty()) return false;
  const std::filesystem::path target = app().folder().resolve(*chosen);
  if (!AcceptWriteTarget(app(), target)) return false;
  // A few records at a time, through a temporary file that takes the name once complete.
  WholeFileWriter file(target);
  plates::WriteExchangeParts(
      db, ReadIdFile(app()), app().state<CoreSettings>().strCurrencySymbol,
      [&](std::string_view part) { file.write(part); }, [&] { file.startOver(); });
  file.finish();
  return true;
}

void fraPlate::mnuExport_Click() {
  app().guard("mnuExport_Click", [&] {
    WriteSelectedPlateIds();
    if (ExportPlates()) app().dialogs().msgBox("Plate Export Complete");
  });
}

void fraPlate::mnuPExport_Click() { mnuExport_Click(); }

void fraPlate::ImportPlates() {
  std::string& done = app().state<PlateExchangeState>().strPlateImportDone;
  const auto chosen = app().dialogs().openFile({"Importing Plates", "(*.plt)|*.plt|", {}, {}});
  if (!chosen || chosen->empty()) {
    done = "Yes";
    return;
  }
  app().dialogs().msgBox("Plate Import May Take Some Time, Please Be Patient");
  // What was imported and skipped; a file without any readable plate is no
  // completed import.
  std::string report;
  bool imported = false;
  std::int64_t committed = 0;  // the plates of the batches stored so far
  const bool stored = app().guard("ImportPlates", [&] {
    const BusyPointer hourglass(app().screen());
    // A folder, a named pipe or a device is refused before anything opens it.
    if (const std::string what = NotARegularFileText(*chosen); !what.empty()) {
      report = std::filesystem::path(*chosen).filename().string() + " " + what + "; nothing was imported.";
      return;
    }
    // Read and stored a record at a time: the memory does not grow with the file.
    const bool crLf = PlateFileHasCrLf(*chosen);
    TextFileReader file(*chosen);
    if (file.binary()) {
      report = kNotTextFileMessage;
      return;
    }
    PlateRecordReader records(file, crLf);
    // The records an unfinished import of the file stored are passed over.
    const PlateImportMark mark(app(), *chosen);
    Database& db = MainDatabase(app());
    std::int64_t passed = mark.stored(db);
    for (std::int64_t k = 0; k < passed && records.next(); ++k) {
    }
    // The id file lists the plates stored as their batches are stored; it
    // replaces the earlier one once a plate is stored, also when a later
    // batch fails: the batches before it stay.
    IdFileWriter ids(app());
    std::optional<plates::PlateImport> result;
    try {
      result = plates::StorePlateRecordsFrom(
          db, [&] { return records.next(); }, plates::PlateStore::Import,
          [&](std::int64_t id) {
            ids.add(id);
            ++committed;
          },
          {[&](const std::string& first, const std::string& last) {
             mark.committing(passed, records.taken(), first, last);
           },
           [&] { mark.committed(passed = records.taken()); }});
    } catch (...) {
      if (committed > 0) ids.finish();
      throw;
    }
    ids.finish();
    mark.ended();
    imported = result->stored > 0;
    report = imported ? ImportedCountText(result->stored, "plate", result->problems, "These plates were not imported.")
                      : SkippedRecordsText(result->problems, "This file holds no plate to import; nothing was imported.");
  });
  // After a failure, what its batches before it stored.
  if (!stored && committed > 0) report = ImportedCountText(committed, "plate");
  if (!report.empty()) app().dialogs().msgBox(report);
  if (!stored || !imported) done = "Yes";
}

void fraPlate::SearchNamedNew() { plateSearch(PlateSearch::NamedNew); }

// Plates named "... - New" must be renamed first: the import would give a
// clashing name that suffix again.
void fraPlate::mnuImport_Click() {
  bool refused = true;
  app().guard("mnuImport_Click", [&] {
    Database& db = MainDatabase(app());
    refused = plates::AnyNamedNew(db);
    if (!refused) return;
    app().dialogs().msgBox("Please Rename All Plates With the ' - New' Extension Before Importing More Plates");
    SearchNamedNew();
  });
  if (refused) return;
  ImportPlates();
  Text3.setText("0");
  std::string& done = app().state<PlateExchangeState>().strPlateImportDone;
  if (done != "Yes") app().dialogs().msgBox("Plate Import Complete");
  done.clear();
  cmdViewAll.press();
}

}  // namespace kelvaro
