// fraPlate: the plate exchange — Export (the selected plates into a .plt
// file) and Import (a .plt file as new plates), with the "- New" guard.
#include <optional>

#include "core/database/open_database.h"
#include "core/database/shop_files.h"
#include "core/import_mark.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "menu/fraPlate.h"
#include "menu/plate_line_records.h"
#include "menu/plate_exchange_records.h"
#include "platform/app/app.h"
#include "platform/system/screen.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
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
    const ImportMark mark(app(), *chosen);
    Database& db = MainDatabase(app());
    std::int64_t passed = mark.stored([&](const std::string& name) { return plates::NameTaken(db, name); });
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
