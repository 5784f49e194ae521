// Exchange and backup files as text: their bytes decoded and encoded, their
// lines, the list of records a reader passed over, the whole-file write and
// the id hand-off file "recipeid.txt" beside the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class App;

// The file's bytes as UTF-8 text: a UTF-8 byte-order mark is skipped, valid
// UTF-8 is kept, and any other byte is read as Windows-1252 (older files).
std::string DecodeTextFile(std::string_view bytes);

// The bytes of a UTF-8 text in Windows-1252 when every character has a byte
// there, else the UTF-8 text behind a byte-order mark.
std::string EncodeWindows1252OrUtf8(std::string_view utf8Text);

// How a file's lines end.
enum class LineEnds {
  Any,        // CR LF, LF or CR each end a line
  CrLfFirst,  // CR LF when the text has one (a lone CR or LF stays in its line), else LF or CR
};
// The lines of a text; a last line needs no ending, an empty text has none.
std::vector<std::string_view> SplitTextLines(std::string_view text, LineEnds ends);

// The records an import passed over ("Recipe 3: no title"), twenty at most
// and then how many more, each on its own line, followed by the closing line.
std::string SkippedRecordsText(const std::vector<std::string>& problems, std::string_view closing);

// The name an imported record is stored under: its own when free, else with
// " - New", then " (2) - New", " (3) - New" ... until one is free.
std::string FreeImportName(const std::string& name, const std::function<bool(const std::string&)>& taken);

// The whole file's bytes; raises 53 "File not found" when it can't be read.
std::string ReadFileBytes(const std::filesystem::path& file);
// Creates or replaces the file with these bytes through a temporary file
// beside it that takes the name only when complete: a failure (raised as
// 75 "Path/File access error") leaves an earlier file as it was.
void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

// "recipeid.txt" in the program folder: one id a line, each ending CR LF.
// The export commands hand the chosen recipes or plates to the writers
// through it; the readers list the rows they added in it.
void WriteIdFile(App& app, const std::vector<std::int64_t>& ids);
// The ids of the file in file order; raises 53 when it is missing and 13
// "Type mismatch" for a line that is not an id.
std::vector<std::int64_t> ReadIdFile(App& app);

}  // namespace kelvaro
