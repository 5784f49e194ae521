// ImportGlossary: cooking terms with their definitions from a text file
// (one "term - definition" a line) added to the glossary; a term the
// glossary holds already keeps its own definition.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recipes/reference_records.h"

namespace kelvaro {

class App;
class Database;
class TextFileReader;

// The term and definition of a line: split at the first " - ", else at the
// first "-", both trimmed. Nothing for a line without a dash or with no term.
std::optional<GlossaryTerm> SplitGlossaryLine(std::string_view line);

// What the import of a file did.
struct GlossaryImport {
  bool binary = false;                // binary data: nothing read
  std::int64_t terms = 0;             // lines that gave a term
  std::int64_t added = 0;             // terms stored
  std::vector<std::string> problems;  // "Line N: reason" of each line skipped
};

// Reads the file line by line and adds the terms the glossary lacks (letter
// case ignored; a term twice in the file is added once, with its first
// definition), in one transaction; blank lines are passed over, other lines
// without a term and terms held already are listed. A file without any term
// stores nothing.
GlossaryImport ImportGlossaryFile(Database& db, TextFileReader& file);

// The largest glossary file the import reads (about 280,000 terms); a larger
// one is refused whole.
inline constexpr std::uintmax_t kLargestGlossaryFile = 16 * 1024 * 1024;

// Asks for the file, imports it, tells what was imported and skipped, then
// refills the glossary window and shows its first term. The database stays
// open.
void ImportGlossary(App& app);

}  // namespace kelvaro
