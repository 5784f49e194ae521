// Exchange and backup files as text: their bytes decoded and encoded, their
// lines, the list of records a reader passed over, the whole-file write and
// the id hand-off file "recipeid.txt" beside the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/system/files.h"
#include "platform/value/text.h"

namespace kelvaro {

class App;

// The file's bytes as UTF-8 text: a UTF-8 byte-order mark is skipped, UTF-16
// behind its byte-order mark (either byte order) is decoded, valid UTF-8 is
// kept, and any other byte is read as Windows-1252 (older files).
std::string DecodeTextFile(std::string_view bytes);

// A text that is binary data, not text: a NUL among its first 8,000
// characters (a UTF-16 file without its byte-order mark among them).
bool IsBinaryText(std::string_view text);

// What keeps a file's bytes from being read as text: a NUL among their first
// `probe` characters, read as DecodeTextFile reads them. NULs at every other
// byte are UTF-16 text without its byte-order mark, which no reader can tell
// from binary data; any other NUL is binary data.
enum class TextFault { None, Binary, Utf16WithoutMark };
inline constexpr std::size_t kTextProbe = 8000;
TextFault FindTextFault(std::string_view bytes, std::size_t probe = kTextProbe);
// "is not a text file", "is UTF-16 text without its byte-order mark": what
// is wrong, after the file's name.
std::string_view TextFaultText(TextFault fault);
// The same for a file's bytes: FindTextFault finds a fault at their start.
bool IsBinaryFile(std::string_view bytes);
// A character no text holds: a control character other than TAB, CR and LF
// (a binary file's bytes, a NUL; the bytes Windows-1252 leaves unassigned
// among them).
bool HoldsNonTextCharacter(std::string_view text);

// A text file read line by line in a fixed amount of memory, whatever its
// size: each line decoded as DecodeTextFile decodes a whole file; CR LF, LF
// or CR end a line, the last line needs no ending. The file is read a block
// at a time; a character or a CR LF cut by a block's end is joined to the
// rest before its line is decoded.
inline constexpr std::size_t kTextReadBlock = 1 << 16;

// A fault in a file read with TextCheck::Whole: raised by next() once the
// rest of the file has been read, as FindTextFault gives it for the whole
// file.
class TextFaultError : public std::runtime_error {
 public:
  explicit TextFaultError(TextFault fault)
      : std::runtime_error(std::string(TextFaultText(fault))), fault_(fault) {}
  TextFault fault() const { return fault_; }

 private:
  TextFault fault_;
};

// What a reader checks: only the file's start (binary()), or every block
// too (a NUL anywhere raises TextFaultError).
enum class TextCheck { Start, Whole };

class TextFileReader {
 public:
  // Raises 53 "File not found" when the file can't be opened, 75
  // "Path/File access error" for a path that is no regular file (never
  // waiting on a named pipe).
  explicit TextFileReader(const std::filesystem::path& file, TextCheck check = TextCheck::Start,
                          std::size_t block = kTextReadBlock);
  // The same over bytes held in memory.
  static TextFileReader fromBytes(std::string bytes, TextCheck check = TextCheck::Start,
                                  std::size_t block = kTextReadBlock);
  // The same over bytes that outlive the reader, not copied.
  static TextFileReader overBytes(std::string_view bytes, TextCheck check = TextCheck::Start,
                                  std::size_t block = kTextReadBlock);
  TextFileReader(TextFileReader&&) noexcept;
  TextFileReader& operator=(TextFileReader&&) noexcept;
  ~TextFileReader();

  // The file's start is no text (FindTextFault).
  bool binary() const { return binary_; }
  // The next line, without its end; false after the last one. Raises 57
  // "Device I/O error" when the file can't be read on, and with
  // TextCheck::Whole TextFaultError for a file that is no text.
  bool next(std::string& line);
  // The next part of the text as it stands (line ends kept), decoded as
  // DecodeTextFile decodes the whole file: a block or more, cut where no
  // character is; false after the last. For a reader that does not go by
  // lines; raises as next() does.
  bool nextText(std::string& text);
  // The number of the line `next` gave last, from 1.
  std::int64_t lineNumber() const { return lineNumber_; }
  // The line `next` gave last had its line end, or the text nextText gave
  // last ends at one (the file ends at a line end when it was the last).
  bool lineEnded() const { return lineEnded_; }
  // The end of the line `next` gave last ("\r\n", "\r", "\n"; empty when it
  // had none), and of the line before it.
  std::string_view lineEnd() const { return lineEnd_; }
  std::string_view lineEndBefore() const { return lineEndBefore_; }
  // Some line or text given so far held a character other than a blank, a
  // tab or a line end.
  bool heldText() const { return heldText_; }

 private:
  enum class Encoding { Bytes, Utf16Le, Utf16Be };
  TextFileReader(std::unique_ptr<std::istream> in, TextCheck check, std::size_t block);
  void start();
  bool fill();  // reads the next block onto the buffer; false at the end
  void count(std::string_view decoded, std::string_view raw);  // the whole-file check of what was read
  void refuseFault();  // raises a fault found, the rest of the file counted first

  std::unique_ptr<std::istream> in_;
  TextCheck check_;
  std::size_t block_;
  Encoding encoding_ = Encoding::Bytes;
  std::string buffer_;  // raw bytes, or for UTF-16 the text decoded so far
  std::size_t at_ = 0;
  std::string pending_;  // UTF-16 bytes of a character cut at a block's end
  bool ended_ = false, binary_ = false, started_ = false;
  bool lineEnded_ = false, heldText_ = false;
  std::string_view lineEnd_, lineEndBefore_;
  // The whole-file check: NULs at even and odd places of the bytes after a
  // byte-order mark, the bytes counted, a NUL in UTF-16 text.
  std::size_t nuls_[2] = {0, 0};
  std::size_t counted_ = 0;
  bool decodedNul_ = false;
  std::int64_t lineNumber_ = 0;
};

// What an import did, for its message: "3 plates imported." or "1 term
// imported.", and when records were skipped, the skipped list as
// SkippedRecordsText gives it with the closing line.
std::string ImportedCountText(std::int64_t stored, std::string_view record, const std::vector<std::string>& problems,
                              std::string_view closing);
// The count's line alone.
std::string ImportedCountText(std::int64_t stored, std::string_view record);

// The import of a file that is binary data.
inline constexpr const char* kNotTextFileMessage = "This file is not a text file; nothing was imported.";

// The bytes of a UTF-8 text in Windows-1252 when every character has a byte
// there, else the UTF-8 text behind a byte-order mark.
std::string EncodeWindows1252OrUtf8(std::string_view utf8Text);

// An exchange file's records handed to `put` a part at a time (about a
// megabyte each): `recordOf` appends the UTF-8 text of an id's record to the
// empty string it is given, or gives false for an id without one, which is
// passed over. A `windows1252` file is in Windows-1252 while every character
// has a byte there, else written again from the start (`startOver` first) in
// UTF-8 behind a byte-order mark, as EncodeWindows1252OrUtf8 encodes the
// whole text; any other is UTF-8 without a mark. The number of records
// written.
std::int64_t PutRecordParts(const std::vector<std::int64_t>& ids, bool windows1252,
                            const std::function<bool(std::int64_t id, std::string& record)>& recordOf,
                            const std::function<void(std::string_view)>& put, const std::function<void()>& startOver);

// How a file's lines end.
enum class LineEnds {
  Any,        // CR LF, LF or CR each end a line
  CrLfFirst,  // CR LF when the text has one (a lone CR or LF stays in its line), else LF or CR
};
// The lines of a text; a last line needs no ending, an empty text has none.
std::vector<std::string_view> SplitTextLines(std::string_view text, LineEnds ends);

// A one-line field of an imported record (a name, an author, an ingredient
// or unit text, a category) is stored as typing gives it: OneLineText
// (platform/value/text.h).

// The records an import passed over ("Recipe 3: no title"), twenty at most
// and then how many more, each on its own line, followed by the closing line.
std::string SkippedRecordsText(const std::vector<std::string>& problems, std::string_view closing);
// The records an import passed over, kept as far as SkippedRecordsText lists
// them: the first twenty reasons, the others counted only, so that a file of
// nothing but unreadable records holds no more in memory than a short one.
class SkippedRecords {
 public:
  void add(std::string problem);
  const std::vector<std::string>& shown() const { return shown_; }
  std::int64_t count() const { return count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::vector<std::string> shown_;
  std::int64_t count_ = 0;
};
std::string SkippedRecordsText(const SkippedRecords& skipped, std::string_view closing);
// ImportedCountText of the records kept so.
std::string ImportedCountText(std::int64_t stored, std::string_view record, const SkippedRecords& skipped,
                              std::string_view closing);

// The names of one import, restore or copy: a record is stored under its
// own name when free, else with " - New", then " (2) - New", " (3) - New"
// ... the first one free. The forms a name was given or found taken are
// remembered (letter case ignored), so the next record of the same name
// starts after them: a file of one name repeated renames in linear time.
class ImportNames {
 public:
  // At most `kept` names remembered, so that a file of ever new names holds
  // no more: past them the memory starts over, and a name forgotten is asked
  // about again from its own form.
  static constexpr std::size_t kKept = 1 << 16;
  // With a `limit` (the name field's, in characters) a form that would be
  // longer keeps its suffix and gives up the name's last characters.
  explicit ImportNames(std::size_t kept = kKept, std::int64_t limit = 0) : kept_(kept), limit_(limit) {}
  // The first free form of the name; `taken` tells whether the store holds
  // a form (for a store that takes the form when it is free, the attempt
  // itself). Each form is asked about once in the import.
  std::string freeName(const std::string& name, const std::function<bool(const std::string&)>& taken);
  // The form freeName asks about first for the name, for the record that
  // many records of the same name after the next one, without asking.
  std::string nextForm(const std::string& name, std::int64_t later = 0) const;
  // The key names are compared by: ASCII letters in lower case, as the
  // store compares them.
  static std::string key(std::string_view name);

 private:
  // Per name in lower case: the number of the next form to try (1 is
  // " - New").
  std::unordered_map<std::string, std::int64_t> next_;
  std::size_t kept_;
  std::int64_t limit_;
  std::string form(const std::string& name, std::int64_t n) const;
};

// The free names of a batch of records, each record's own name in `bases`
// in file order: the first form of each is asked for the whole batch in
// one read (`forEachTaken` hands each of the forms asked that the store
// holds to its sink, as it holds it), and a form that read does not settle
// on its own (`taken`). A name with letters beyond ASCII is asked on its
// own, compared as the store compares it.
using ForEachNameTakenRead =
    std::function<void(const std::vector<std::string>& forms, const std::function<void(std::string_view)>& sink)>;
std::vector<std::string> ChooseFreeNames(ImportNames& names, const std::vector<std::string>& bases,
                                         const ForEachNameTakenRead& forEachTaken,
                                         const std::function<bool(const std::string&)>& taken);

// What keeps a path from being read or written as a file, after its name:
// "is a folder, not a file", "is a named pipe, not a file" ...; empty for a
// regular file and for a path that names nothing. Asked before a file is
// opened: opening a named pipe waits for a writer that may never come.
std::string NotARegularFileText(const std::filesystem::path& file);

// The whole file's bytes; raises 53 "File not found" when it can't be read
// and 75 "Path/File access error" for a path that is no regular file.
std::string ReadFileBytes(const std::filesystem::path& file);
// Creates or replaces the file with these bytes through a temporary file
// beside it that takes the name only when complete: a failure (raised as
// 75 "Path/File access error") leaves an earlier file as it was. An export
// a user asks for keeps the user's umask; a backup of the shop's records
// is the owner's and group's only.
void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes,
                    FileAccess access = FileAccess::UserDefault);

// "recipeid.txt" in the program folder: one id a line, each ending CR LF.
// The export commands hand the chosen recipes or plates to the writers
// through it; the readers list the rows they added in it.
void WriteIdFile(App& app, const std::vector<std::int64_t>& ids);
// The same file written as the ids come, a block at a time, so that a long
// import keeps none of them: the earlier file stays as it was until
// finish(), and when the writer is dropped unfinished. Raises 75
// "Path/File access error" as WriteIdFile does, and before anything is
// written when the file is one of the shop's databases (RequireOwnFileTarget).
class IdFileWriter {
 public:
  explicit IdFileWriter(App& app);
  void add(std::int64_t id);
  void finish();

 private:
  void flush();
  std::filesystem::path file_;
  std::unique_ptr<WholeFileWriter> out_;
  std::string pending_;
};
// The ids of the file in file order; raises 53 when it is missing and 13
// "Type mismatch" for a line that is not an id.
std::vector<std::int64_t> ReadIdFile(App& app);

}  // namespace kelvaro
