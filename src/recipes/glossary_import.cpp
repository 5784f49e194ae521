// The glossary import: the file read a line at a time, each term looked up
// through the glossary's index on its term.
#include "recipes/glossary_import.h"

#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/text_files.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/write_runner.h"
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
  GlossaryTerm term{0, Trim(line.substr(0, dash)), Trim(line.substr(after))};
  if (term.item.empty()) return std::nullopt;
  return term;
}

// The file is read whole first; each term then goes as an insert that adds
// it only when the glossary lacks it, queued in one transaction of the write
// runner: on a server the whole file's terms go with the commit in one
// exchange, and whether a term was added is known after it.
GlossaryImport ImportGlossaryFile(Database& db, TextFileReader& file) {
  GlossaryImport result;
  result.binary = file.binary();
  if (result.binary) return result;
  // Each skipped or imported line in the file's order: its problem, or its
  // term and the insert that adds it.
  struct Read {
    std::string problem;
    std::optional<GlossaryTerm> term;
    std::optional<QueuedInsert> insert;
  };
  std::vector<Read> lines;
  const auto line = [&] { return "Line " + std::to_string(file.lineNumber()) + ": "; };
  for (std::string text; file.next(text);) {
    if (Trim(text).empty()) continue;
    if (HoldsNonTextCharacter(text)) {
      lines.push_back({line() + "holds characters that are not text", {}, {}});
      continue;
    }
    const std::optional<GlossaryTerm> term = SplitGlossaryLine(text);
    if (!term) {
      lines.push_back({line() + (text.find('-') == std::string::npos ? "no \"-\" between a term and its definition"
                                                                      : "no term before the \"-\""),
                       {}, {}});
      continue;
    }
    if (const std::int64_t limit = FieldLimit("tblglossary", "Item"); OverLimit(term->item, limit)) {
      lines.push_back({line() + OverLimitText("the term", limit), {}, {}});
      continue;
    }
    ++result.terms;
    lines.push_back({line(), term, {}});
  }
  if (result.terms > 0) {
    WritePlan plan;
    plan.writes = Database::Transaction::Writes::Any;
    plan.write = [&](Database& d) {
      for (Read& read : lines)
        if (read.term) read.insert = AddNewGlossaryTerm(d, *read.term);
      return WriteOutcome::Stored;
    };
    RunWrite(db, plan);
  }
  for (Read& read : lines) {
    if (!read.insert)
      result.problems.push_back(std::move(read.problem));
    else if (read.insert->id())
      ++result.added;
    else
      result.problems.push_back(read.problem + "\"" + read.term->item + "\" is in the glossary already");
  }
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
