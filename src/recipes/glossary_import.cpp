// The glossary import.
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

void ImportGlossary(App& app) {
  const auto path =
      app.dialogs().openFile({"Importing Glossary", "Text File (*.txt)|*.txt|Delimited (*.csv|*.csv|", {}, {}});
  if (!path) return;
  const auto file = path->empty() ? std::filesystem::path() : app.folder().resolve(*path);
  if (file.empty() || !fileExists(file)) {
    app.dialogs().msgBox("There Is No Glossary To Be Restored !");
    return;
  }
  const bool read = app.guard("ImportGlossary", [&] {
    const std::string text = DecodeTextFile(ReadFileBytes(file));
    Database& db = MainDatabase(app);
    Database::Transaction t(db);
    for (std::string_view line : SplitTextLines(text, LineEnds::Any)) {
      const auto term = SplitGlossaryLine(line);
      if (term && !GlossaryHasTerm(db, term->item)) AddGlossaryTerm(db, *term);
    }
    t.commit();
  });
  if (!read) return;
  app.dialogs().msgBox("Glossary Import Complete");
  auto* glossary = dynamic_cast<fraGlossary*>(app.forms().get("fraGlossary"));
  if (!glossary) return;
  app.guard("ImportGlossary", [&] { glossary->LoadGlossaryList(); });
  if (glossary->List1.listCount() > 0) glossary->List1.setListIndex(0);
  app.guard("ImportGlossary", [&] { glossary->ShowGlossaryItem(); });
}

}  // namespace kelvaro
