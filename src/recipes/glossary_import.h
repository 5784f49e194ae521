// ImportGlossary: cooking terms with their definitions from a text file
// (one "term - definition" a line) added to the glossary; a term the
// glossary holds already keeps its own definition.
#pragma once

#include <optional>
#include <string_view>

#include "recipes/reference_rows.h"

namespace kelvaro {

class App;

// The term and definition of a line: split at the first " - ", else at the
// first "-", both trimmed. Nothing for a line without a dash or with no term.
std::optional<GlossaryTerm> SplitGlossaryLine(std::string_view line);

// Asks for the file, adds its new terms in one transaction, then refills the
// glossary window and shows its first term. The database stays open.
void ImportGlossary(App& app);

}  // namespace kelvaro
