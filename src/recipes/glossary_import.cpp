// The glossary import: the file read a line at a time, each term looked up
// through the glossary's index on its term.
#include "recipes/glossary_import.h"

#include "core/database/open_database.h"
#include "core/text_files.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/value/text.h"
#include "recipes/fraGlossary.h"

namespace kelvaro {

std::optional<GlossaryTerm> SplitGlossaryLine(std::string_view line) {
  std::size_t dash = line.find(" - ");
  std::size_t after = dash + 3;
  if (dash == std::string_view::npos) {
    dash = line.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    after = dash + 1;
  }
  GlossaryTerm term{Trim(line.substr(0, dash)), Trim(line.substr(after))};
  if (term.item.empty()) return std::nullopt;
  return term;
}

GlossaryImport ImportGlossaryFile(Database& db, TextFileReader& file) {
  GlossaryImport result;
  result.binary = file.binary();
  if (result.binary) return result;
  Database::Transaction t(db);
  const auto skip = [&](const std::string& reason) {
    result.problems.push_back("Line " + std::to_string(file.lineNumber()) + ": " + reason);
  };
  for (std::string line; file.next(line);) {
    if (Trim(line).empty()) continue;
    if (HoldsNonTextCharacter(line)) {
      skip("holds characters that are not text");
      continue;
    }
    const std::optional<GlossaryTerm> term = SplitGlossaryLine(line);
    if (!term) {
      skip(line.find('-') == std::string::npos ? "no \"-\" between a term and its definition"
                                               : "no term before the \"-\"");
      continue;
    }
    ++result.terms;
    if (GlossaryHasTerm(db, term->item)) {
      skip("\"" + term->item + "\" is in the glossary already");
      continue;
    }
    AddGlossaryTerm(db, *term);
    ++result.added;
  }
  if (result.terms > 0) t.commit();
  return result;
}

void ImportGlossary(App& app) {
  const auto path =
      app.dialogs().openFile({"Importing Glossary", "Text File (*.txt)|*.txt|Delimited (*.csv|*.csv|", {}, {}});
  if (!path) return;
  const auto file = path->empty() ? std::filesystem::path() : app.folder().resolve(*path);
  if (file.empty() || !fileExists(file)) {
    app.dialogs().msgBox("There Is No Glossary To Be Restored !");
    return;
  }
  std::error_code sizeUnknown;
  if (std::filesystem::file_size(file, sizeUnknown) > kLargestGlossaryFile && !sizeUnknown) {
    app.dialogs().msgBox("This file is too large for a glossary (more than 16 MB); nothing was imported.");
    return;
  }
  GlossaryImport result;
  const bool read = app.guard("ImportGlossary", [&] {
    TextFileReader reader(file);
    result = ImportGlossaryFile(MainDatabase(app), reader);
  });
  if (!read) return;
  if (result.binary) {
    app.dialogs().msgBox(kNotTextFileMessage);
    return;
  }
  if (result.terms == 0) {
    app.dialogs().msgBox(SkippedRecordsText(
        result.problems, "This file holds no glossary term (a line \"term - definition\"); nothing was imported."));
    return;
  }
  app.dialogs().msgBox(ImportedCountText(result.added, "term", result.problems, "These lines were not imported."));
  app.dialogs().msgBox("Glossary Import Complete");
  auto* glossary = dynamic_cast<fraGlossary*>(app.forms().get("fraGlossary"));
  if (!glossary) return;
  app.guard("ImportGlossary", [&] { glossary->LoadGlossaryList(); });
  if (glossary->List1.listCount() > 0) glossary->List1.setListIndex(0);
  app.guard("ImportGlossary", [&] { glossary->ShowGlossaryItem(); });
}

}  // namespace kelvaro
