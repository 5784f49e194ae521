// fraPlate: the plate exchange — Export (the selected plates into a .plt
// file) and Import (a .plt file as new plates), with the "- New" guard.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "menu/fraPlate.h"
#include "menu/plate_data.h"
#include "menu/plate_exchange_data.h"
#include "platform/app/app.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

constexpr std::size_t kProblemsShown = 20;

std::filesystem::path handOffFile(App& a) { return a.folder().resolve("recipeid.txt"); }

void writeIds(App& a, const std::vector<std::int64_t>& ids) {
  std::ofstream out(handOffFile(a), std::ios::binary | std::ios::trunc);
  for (const std::int64_t id : ids) out << id << "\r\n";
  if (!out) throw RuntimeError(75, "Path/File access error", "recipeid.txt");
}

std::vector<std::int64_t> readIds(App& a) {
  std::ifstream in(handOffFile(a), std::ios::binary);
  if (!in) throw RuntimeError(53, "File not found", "recipeid.txt");
  std::vector<std::int64_t> ids;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t used = 0;
    std::int64_t id = 0;
    try {
      id = std::stoll(line, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || used != line.size() || id < 1) throw RuntimeError(13, "Type mismatch", "recipeid.txt");
    ids.push_back(id);
  }
  return ids;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RuntimeError(53, "File not found", path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw RuntimeError(57, "Device I/O error", path);
  return bytes;
}

// The whole file under a temporary name, renamed when it is complete.
void writeWhole(const std::string& path, const std::string& bytes) {
  const std::filesystem::path target(path);
  std::filesystem::path temp = target;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      throw RuntimeError(75, "Path/File access error", path);
    }
  }
  std::filesystem::rename(temp, target);
}

std::string problemsText(const std::vector<std::string>& problems) {
  std::string text;
  for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) text += problems[i] + "\r\n";
  if (problems.size() > kProblemsShown)
    text += "... and " + std::to_string(problems.size() - kProblemsShown) + " more\r\n";
  return text + "These plates were not imported.";
}

}  // namespace

void fraPlate::WriteSelectedPlateIds() {
  std::vector<std::int64_t> ids;
  for (int i = 0; i < lstPlate.listCount(); ++i)
    if (lstPlate.selected(i)) ids.push_back(lstPlate.itemData(i));
  writeIds(app(), ids);
}

bool fraPlate::ExportPlates() {
  Database& db = MainDatabase(app());
  const auto chosen = app().dialogs().saveFile({"Exporting Plates", "Kelvaro Plate (*.plt)|*.plt|", {}, {}});
  if (!chosen || chosen->empty()) return false;
  const std::string text = plates::ExchangeText(db, readIds(app()), app().state<CoreSettings>().strCurrencySymbol);
  writeWhole(*chosen, EncodeExchangeFile(text));
  return true;
}

void fraPlate::mnuExport_Click() {
  app().guard("mnuExport_Click", [&] {
    WriteSelectedPlateIds();
    if (ExportPlates()) app().dialogs().msgBox("Plate Export Complete");
    CloseMainDatabase(app());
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
  const bool stored = app().guard("ImportPlates", [&] {
    const auto records = ReadPlateFile(fileBytes(*chosen));
    const auto result = plates::StorePlateRecords(MainDatabase(app()), records);
    writeIds(app(), result.ids);
    if (!result.problems.empty()) app().dialogs().msgBox(problemsText(result.problems));
  });
  if (!stored) done = "Yes";
}

// Plates named "... - New" must be renamed first: the import would give a
// clashing name that suffix again.
void fraPlate::mnuImport_Click() {
  bool refused = true;
  app().guard("mnuImport_Click", [&] {
    Database& db = MainDatabase(app());
    refused = plates::AnyNamedNew(db);
    if (!refused) return;
    app().dialogs().msgBox("Please Rename All Plates With the ' - New' Extension Before Importing More Plates");
    if (Form* find = plateSearch(false)) {
      find->control("Text1").set("Text", "- new");
      find->control("Option3").set("Value", true);
      find->control<CommandButton>("Command1").press();
    }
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
