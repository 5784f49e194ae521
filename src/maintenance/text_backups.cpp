// The text backups' folders, writers and readers, and the table of data sets.
#include "maintenance/text_backups.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/database/program_files.h"
#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/database/shop_files.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "maintenance/list_files.h"
#include "maintenance/maintenance_state.h"
#include "menu/plate_exchange.h"
#include "menu/plate_exchange_records.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/write_runner.h"
#include "platform/system/files.h"
#include "platform/system/program_folder.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_stream.h"
#include "recipes/exchange/recipe_writers.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

std::filesystem::path BackupFilePath(App& app, std::string_view fileName) {
  const std::filesystem::path folder = app.folder().resolve(kTextBackupFolder);
  makeFolders(folder);
  std::filesystem::path file = resolveIgnoringCase(folder / std::string(fileName));
  // A folder or a named pipe in the file's place is left alone, not replaced.
  if (const std::string what = NotARegularFileText(file); !what.empty())
    throw RuntimeError(75, "Path/File access error", file.string() + " " + what);
  RequireOwnCopyTarget(app, file);
  return file;
}

std::optional<std::filesystem::path> RestoreFilePath(App& app, const RestoreSource& source,
                                                     std::string_view fileName) {
  if (source.folder != "Nothing") return resolveIgnoringCase(std::filesystem::path(source.folder) / std::string(fileName));
  if (source.earlierEdition) return std::nullopt;
  return app.folder().resolve(std::string(kTextBackupFolder) + "\\" + std::string(fileName));
}

namespace {

// The readers' messages while a restore holds the database's write lock: kept
// and shown once it has ended, so that no terminal waits on an open box.
struct HeldRestoreMessages {
  bool holding = false;
  std::vector<std::string> texts;
};

void Say(App& app, std::string text) {
  HeldRestoreMessages& held = app.state<HeldRestoreMessages>();
  if (held.holding)
    held.texts.push_back(std::move(text));
  else
    app.dialogs().msgBox(text);
}

// A file of the backup that can't be restored as it stands: the restore
// stops and gives up everything; the message names the file and what is
// wrong with it.
class DamagedBackupFile : public std::runtime_error {
 public:
  DamagedBackupFile(const std::filesystem::path& file, std::string_view what, std::string_view details = {})
      : std::runtime_error(file.filename().string() + " " + std::string(what) + "; nothing was restored." +
                           (details.empty() ? "" : "\r\n" + std::string(details))),
        fault_(what),
        details_(details) {}
  // What is wrong, after the file's name, and the lines that show it.
  const std::string& fault() const { return fault_; }
  const std::string& details() const { return details_; }

 private:
  std::string fault_, details_;
};

// A file a backup wrote that its restore would not take back whole, read
// back before the backup is put in place: the backup is not placed, and the
// message names the file and what its restore would refuse or pass over.
class BackupWouldNotRestore : public std::runtime_error {
 public:
  BackupWouldNotRestore(std::string_view fileName, std::string_view what)
      : std::runtime_error("The Backup Was Not Written: " + std::string(fileName) +
                           " would not be restored as it was backed up (" + std::string(what) +
                           "). The Previous Backup Was Kept As It Was.") {}
};

// One file of a backup as its list names it.
struct ListedFile {
  std::string name;
  std::uint64_t size = 0;
  std::int64_t records = 0;
  std::uint32_t checksum = 0;
};

constexpr std::string_view kListHeading = "Kelvaro backup files\tname\tbytes\trecords\tCRC-32";

std::string ChecksumText(std::uint32_t crc) {
  constexpr const char* kDigits = "0123456789abcdef";
  std::string text(8, '0');
  for (int k = 7; k >= 0; --k, crc >>= 4) text[static_cast<std::size_t>(k)] = kDigits[crc & 0xF];
  return text;
}

std::optional<std::uint32_t> ChecksumOf(std::string_view text) {
  if (text.size() != 8 || text.find_first_not_of("0123456789abcdef") != std::string_view::npos) return std::nullopt;
  return static_cast<std::uint32_t>(std::stoul(std::string(text), nullptr, 16));
}

// The list: its heading, a line a file, and an end line with the count of
// files and the CRC-32 of every byte before it, so that a list cut or
// changed anywhere reads as damaged.
std::string BackupListText(const std::vector<ListedFile>& files) {
  std::string text = std::string(kListHeading) + "\r\n";
  for (const ListedFile& f : files)
    text += f.name + "\t" + std::to_string(f.size) + "\t" + std::to_string(f.records) + "\t" +
            ChecksumText(f.checksum) + "\r\n";
  return text + "end\t" + std::to_string(files.size()) + "\t" + ChecksumText(crc32(0, text)) + "\r\n";
}

std::optional<std::uint64_t> Digits(std::string_view text) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return std::stoull(std::string(text));
}

// The files of a list's text; none when it is not a whole list. A list
// written before the end line had its checksum ("end\tN") is read by its
// form alone.
std::optional<std::vector<ListedFile>> ReadBackupList(std::string_view text) {
  if (!text.ends_with("\r\n")) return std::nullopt;
  const std::vector<std::string_view> lines = SplitTextLines(text, LineEnds::CrLfFirst);
  if (lines.size() < 2 || lines.front() != kListHeading) return std::nullopt;
  std::string_view end = lines.back();
  if (!end.starts_with("end\t")) return std::nullopt;
  end.remove_prefix(4);
  if (const std::size_t tab = end.find('\t'); tab != std::string_view::npos) {
    const auto checksum = ChecksumOf(end.substr(tab + 1));
    const auto listed = static_cast<std::size_t>(lines.back().data() - text.data());
    if (!checksum || *checksum != crc32(0, text.substr(0, listed))) return std::nullopt;
    end = end.substr(0, tab);
  }
  const auto count = Digits(end);
  if (!count || *count != lines.size() - 2) return std::nullopt;
  std::vector<ListedFile> files;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::vector<std::string_view> fields;
    for (std::string_view rest = lines[i];;) {
      const std::size_t tab = rest.find('\t');
      fields.push_back(rest.substr(0, tab));
      if (tab == std::string_view::npos) break;
      rest.remove_prefix(tab + 1);
    }
    if (fields.size() != 4 || fields[0].empty()) return std::nullopt;
    const auto size = Digits(fields[1]);
    const auto records = Digits(fields[2]);
    const auto checksum = ChecksumOf(fields[3]);
    if (!size || !records || !checksum) return std::nullopt;
    files.push_back({std::string(fields[0]), *size, static_cast<std::int64_t>(*records), *checksum});
  }
  return files;
}

std::string LowerName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The list of the restore's folder while a restore runs: the files it
// names, by their names in lower case; none when the folder has no list.
// `unchecked` says, once the run has restored everything, that a file was
// read without the list's check.
struct RestoreListState {
  std::optional<std::map<std::string, ListedFile>> files;
  std::filesystem::path folder;
  std::string unchecked;
  bool placing = false;  // the list read was that of a placement cut off
};

// The name a backup's file has while a run puts its files in place: each new
// file waits under it beside the old one, and the list under it says that
// the new set is complete (`PlaceWritten` below).
std::string PlacingName(std::string_view fileName) { return std::string(fileName) + ".placing"; }

// A file of the restore source, with the count of records the backup's list
// says it holds. The recipes are read from it line by line; the smaller
// files are read whole.
struct RestoreFile {
  std::filesystem::path path;
  std::optional<std::int64_t> records;
};

// The file's size and CRC-32, read a block at a time.
std::pair<std::uint64_t, std::uint32_t> SizeAndChecksum(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(53, "File not found", file.string());
  std::vector<char> block(1 << 20);
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    size += got;
    crc = crc32(crc, std::string_view(block.data(), got));
  }
  if (in.bad()) throw RuntimeError(57, "Device I/O error", file.string());
  return {size, crc};
}

// The file as the backup's list says the backup wrote it, or refused whole.
void CheckAgainstList(const std::filesystem::path& file, const ListedFile& listed) {
  const auto [size, crc] = SizeAndChecksum(file);
  if (size < listed.size) throw DamagedBackupFile(file, "is shorter than the backup wrote it");
  if (size > listed.size) throw DamagedBackupFile(file, "is longer than the backup wrote it");
  if (crc != listed.checksum)
    throw DamagedBackupFile(file, "is not the file the backup wrote (it was changed, or is from another backup)");
}

// The file from the restore source, or none after the reader's missing-file
// message. A file the folder's list names is checked against it first; a
// file read without that check is said so once.
std::optional<RestoreFile> FindRestoreFile(App& app, const RestoreSource& source, std::string_view fileName,
                                           const char* missingMessage, bool shownInRecipeWindow = false) {
  RestoreListState& list = app.state<RestoreListState>();
  const ListedFile* listed = nullptr;
  if (list.files)
    if (const auto it = list.files->find(LowerName(fileName)); it != list.files->end()) listed = &it->second;
  auto path = RestoreFilePath(app, source, fileName);
  // A placement cut off after its list took the placing name: a file it had
  // not yet renamed is read under its placing name.
  if (listed && list.placing)
    if (auto placing = RestoreFilePath(app, source, PlacingName(fileName)); placing && fileExists(*placing))
      path = placing;
  // A folder, a named pipe or a device of that name is refused before
  // anything opens it.
  if (path)
    if (const std::string what = NotARegularFileText(*path); !what.empty()) throw DamagedBackupFile(*path, what);
  if (listed && (!path || !fileExists(*path)))
    throw DamagedBackupFile(path ? *path : list.folder / std::string(fileName), "is missing, though the backup wrote it");
  if (!path || !fileExists(*path)) {
    Say(app, missingMessage);
    return std::nullopt;
  }
  std::optional<std::int64_t> records;
  if (listed) {
    CheckAgainstList(*path, *listed);
    records = listed->records;
  } else if (list.unchecked.empty()) {
    list.unchecked = list.files ? path->filename().string() + " is not in the backup's list of files (" +
                                      kBackupListFile + "); it was restored as it stands, unchecked."
                                : "This backup folder has no list of its files (" + std::string(kBackupListFile) +
                                      "); its files were restored as they stand, unchecked.";
  }
  // The recipe window holds the recipe or plate file being restored.
  if (RecipeWindow* window = shownInRecipeWindow ? LoadedRecipeWindow(app) : nullptr)
    window->Text8.setText(path->string());
  return RestoreFile{*path, records};
}

// The count of records read where the backup's list says how many it wrote.
void CheckRecordCount(const RestoreFile& file, std::int64_t read, std::string_view record) {
  if (!file.records || *file.records == read) return;
  throw DamagedBackupFile(file.path, "holds " + std::to_string(read) + " " + std::string(record) +
                                         " records where the backup wrote " + std::to_string(*file.records));
}

// A file that holds something (`heldText`, asked only when it gave no
// record) yet gave no record: damaged as a whole.
template <typename Problems>  // the reasons, or SkippedRecords
void RefuseUnreadable(const RestoreFile& file, const std::function<bool()>& heldText, std::int64_t records,
                      const Problems& problems, std::string_view record) {
  if (records > 0 || !heldText()) return;
  std::string details = SkippedRecordsText(problems, "");
  if (details.ends_with("\r\n")) details.resize(details.size() - 2);
  throw DamagedBackupFile(file.path, "holds no " + std::string(record) + " that can be read", details);
}

// A file that ends inside a record was cut off: what the record's end held
// is missing.
void RefuseCutOff(const RestoreFile& file, std::string_view record, std::int64_t place) {
  throw DamagedBackupFile(file.path, "ends inside " + std::string(record) + " " + std::to_string(place) +
                                         ", which is cut off");
}

// The reader's problem message, then the lines it passed over.
template <typename Problems>  // the reasons, or SkippedRecords
void ShowProblems(App& app, const Problems& problems, const char* message) {
  if (problems.empty()) return;
  std::string text = SkippedRecordsText(problems, "");
  if (text.ends_with("\r\n")) text.resize(text.size() - 2);
  Say(app, std::string(message) + "\r\n" + text);
}

using Put = std::function<void(std::string_view)>;
using StartOver = std::function<void()>;

std::int64_t LineCount(std::string_view text) {
  return static_cast<std::int64_t>(SplitTextLines(text, LineEnds::CrLfFirst).size());
}

// Each part ends a line, so the parts' line counts add up to the text's.
std::int64_t BackupList(App& app, const ListFile& file, const Put& put) {
  std::int64_t lines = 0;
  bool any = false;
  PutListFileText(MainDatabase(app), file, [&](std::string_view part) {
    any = true;
    lines += LineCount(part);
    put(part);
  });
  if (!any) put({});  // an empty list's file
  return lines;
}

// What a pass over a list file's lines found.
struct ListLines {
  std::int64_t count = 0;
  bool endsInside = false;  // the last line has no line end
  bool heldText = false;    // a character other than a blank, a tab or a line end
};

// The file's lines, as SplitTextLines(text, LineEnds::CrLfFirst) gives them
// from its whole decoded text, read a block at a time, each given to `line`
// with its number from 1: CR LF ends a line when the text holds one
// (`crLf`), else CR or LF. A file that is no text raises DamagedBackupFile.
ListLines ForEachListLine(const RestoreFile& file, bool crLf,
                          const std::function<void(std::string_view, std::int64_t)>& line) {
  ListLines lines;
  try {
    TextFileReader reader(file.path, TextCheck::Whole);
    std::string pending, text;
    while (reader.nextText(text)) {
      pending += text;
      std::size_t start = 0;
      for (std::size_t at = 0; at < pending.size();) {
        const char c = pending[at];
        const bool ends = crLf ? c == '\r' && at + 1 < pending.size() && pending[at + 1] == '\n' : c == '\r' || c == '\n';
        if (!ends) {
          ++at;
          continue;
        }
        line(std::string_view(pending).substr(start, at - start), ++lines.count);
        start = at = at + (crLf ? 2 : 1);
      }
      pending.erase(0, start);
    }
    if (!pending.empty()) {
      line(pending, ++lines.count);
      lines.endsInside = !Trim(pending).empty();
    }
    lines.heldText = reader.heldText();
  } catch (const TextFaultError& fault) {
    throw DamagedBackupFile(file.path, TextFaultText(fault.fault()));
  }
  return lines;
}

// The decoded file holds a CR LF anywhere.
bool HoldsCrLf(const RestoreFile& file) {
  try {
    TextFileReader reader(file.path);
    char last = 0;
    for (std::string text; reader.nextText(text);) {
      if ((last == '\r' && text.starts_with('\n')) || text.find("\r\n") != std::string::npos) return true;
      if (!text.empty()) last = text.back();
    }
  } catch (const TextFaultError& fault) {
    throw DamagedBackupFile(file.path, TextFaultText(fault.fault()));
  }
  return false;
}

// The lines of a list file stored a batch at a time: the memory a restore
// takes does not grow with the file.
constexpr std::int64_t kListBatch = 20000;

// The list file read as a restore reads it, with the rows of its first
// `keptRows` lines: a file the restore refuses as a whole raises
// DamagedBackupFile; the lines it would pass over are in the result.
struct ReadListLines {
  std::shared_ptr<ListFileRestore> restore;
  ListLines lines;
  bool crLf = false;
};
ReadListLines ReadListLinesOf(const ListFile& file, const RestoreFile& found, std::int64_t keptRows) {
  ReadListLines read{std::make_shared<ListFileRestore>(file), {}, HoldsCrLf(found)};
  ListFileRestore& restore = *read.restore;
  read.lines = ForEachListLine(found, read.crLf, [&](std::string_view line, std::int64_t number) {
    restore.add(line, number);
    if (number > keptRows) restore.dropRows();
  });
  const ListLines& lines = read.lines;
  if (lines.endsInside) RefuseCutOff(found, "line", lines.count);
  CheckRecordCount(found, lines.count, "line");
  RefuseUnreadable(found, [&] { return lines.heldText; }, restore.rowsRead() + restore.result().headings,
                   restore.result().problems, "line");
  return read;
}

// The file checked whole and its lines read, with the table's rows they
// rest on, before anything is stored; the writes returned store them and
// list the lines passed over. A file of more than a batch of lines is
// checked in a pass that keeps none of its rows; the writes then read it
// again and store it a batch at a time inside the caller's transaction,
// each batch's rows read there (on a server its writes sent before the
// next batch is read).
std::function<void()> ReadList(App& app, const ListFile& file, const RestoreSource& source) {
  const auto found = FindRestoreFile(app, source, file.fileName, file.missingMessage);
  if (!found) return [] {};
  const ReadListLines read = ReadListLinesOf(file, *found, kListBatch);
  const std::shared_ptr<ListFileRestore>& restore = read.restore;
  const ListLines& lines = read.lines;
  const bool crLf = read.crLf;
  if (lines.count <= kListBatch) {
    restore->read(MainDatabase(app));
    return [&app, &file, restore] {
      restore->write(MainDatabase(app));
      ShowProblems(app, restore->result().problems, file.problemMessage);
    };
  }
  return [&app, &file, restore, found = *found, crLf, count = lines.count] {
    Database& db = MainDatabase(app);
    std::optional<ListFileRestore> batch;
    const auto store = [&] {
      batch->read(db);
      batch->write(db);
      if (db.onServer()) db.scalar("SELECT 1");  // the batch's writes sent
      batch.reset();
    };
    const ListLines again = ForEachListLine(found, crLf, [&](std::string_view line, std::int64_t number) {
      if (!batch) batch.emplace(file);
      batch->add(line, number);
      if (number % kListBatch == 0) store();
    });
    if (batch) store();
    if (again.count != count || again.endsInside) throw DamagedBackupFile(found.path, "was changed while it was restored");
    ShowProblems(app, restore->result().problems, file.problemMessage);
  };
}

template <const ListFile& File>
std::int64_t BackupListFile(App& app, const Put& put, const StartOver&) {
  return BackupList(app, File, put);
}
template <const ListFile& File>
std::function<void()> ReadListFile(App& app, const RestoreSource& source) {
  return ReadList(app, File, source);
}
template <const ListFile& File>
void RestoreListFile(App& app, const RestoreSource& source) {
  ReadList(app, File, source)();
}
// The first of the problems a restore would list, for a backup's read-back.
template <typename Problems>  // the reasons, or SkippedRecords
void RequireNoProblems(const RestoreFile& file, const Problems& problems) {
  if (problems.empty()) return;
  std::string text = SkippedRecordsText(problems, "");
  if (const std::size_t end = text.find("\r\n"); end != std::string::npos) text.resize(end);
  throw DamagedBackupFile(file.path, text);
}

template <const ListFile& File>
void ReadBackListFile(const std::filesystem::path& file, std::int64_t records) {
  const RestoreFile written{file, records};
  RequireNoProblems(written, ReadListLinesOf(File, written, 0).restore->result().problems);
}
template <const ListFile& File>
BackupDataSet ListDataSet(const char* box, const char* caption) {
  return {box,        caption, File.fileName, BackupListFile<File>, RestoreListFile<File>, ReadBackListFile<File>,
          ReadListFile<File>};
}

constexpr const char* kPlatesFile = "plates.plt";

std::int64_t BackupPlatesText(App& app, const Put& put, const StartOver& startOver) {
  Database& db = MainDatabase(app);
  std::vector<std::int64_t> ids;
  for (const Entry& plate : plates::NamesInStoredOrder(db)) ids.push_back(plate.data);
  // A few records at a time: the memory it takes does not grow with the book.
  return plates::WriteExchangeParts(db, ids, app.state<CoreSettings>().strCurrencySymbol, put, startOver);
}

// The plate file's records as a restore reads them, each handed to `take`
// (null after the last): a file the restore refuses as a whole raises
// DamagedBackupFile. Gives the plates taken and the records passed over.
using NextPlate = std::function<const ReadPlateRecord*()>;
plates::PlateImport ReadPlateRecords(const RestoreFile& found,
                                     const std::function<plates::PlateImport(const NextPlate&)>& take) {
  plates::PlateImport result;
  std::int64_t taken = 0;
  bool heldText = false;
  try {
    const bool crLf = PlateFileHasCrLf(found.path);
    TextFileReader lines(found.path, TextCheck::Whole);
    PlateRecordReader records(lines, crLf, PlateFileRead::Backup);
    result = take([&]() -> const ReadPlateRecord* {
      const ReadPlateRecord* record = records.next();
      if (!records.damage().empty()) throw DamagedBackupFile(found.path, records.damage());
      if (!record && records.cutInside() > 0) RefuseCutOff(found, "plate", records.cutInside());
      return record;
    });
    taken = records.taken();
    heldText = lines.heldText();
  } catch (const TextFaultError& fault) {
    throw DamagedBackupFile(found.path, TextFaultText(fault.fault()));
  }
  RefuseUnreadable(found, [&] { return heldText; }, result.stored, result.problems, "plate");
  // The writer writes records only: empty lines alone are the start of one.
  std::error_code ec;
  if (taken == 0 && std::filesystem::file_size(found.path, ec) > 0 && !ec) RefuseCutOff(found, "plate", 1);
  CheckRecordCount(found, taken, "plate");
  return result;
}

// The plates with their item lines and descriptions, each from its own
// record in the same pass and transaction, read a record at a time. The
// writer writes nothing but whole records: a line outside any of them, or
// a file that ends inside one, refuses the file.
void RestorePlatesText(App& app, const RestoreSource& source) {
  const auto found = FindRestoreFile(app, source, kPlatesFile, "There Are No Plates To Be Restored !", true);
  if (!found) return;
  const plates::PlateImport result = ReadPlateRecords(*found, [&](const auto& next) {
    return plates::StorePlateRecordsFrom(MainDatabase(app), next, plates::PlateStore::Restore,
                                         [](std::int64_t) {});  // the count alone is needed
  });
  ShowProblems(app, result.problems, "Plate Import Problem, Some Plates Will Not Be Restored Correctly.");
}

void ReadBackPlates(const std::filesystem::path& file, std::int64_t records) {
  const RestoreFile written{file, records};
  RequireNoProblems(written, ReadPlateRecords(written, [](const auto& next) {
                      plates::PlateImport result;
                      while (const ReadPlateRecord* record = next())
                        if (std::optional<std::string> problem = plates::PlateRecordProblem(*record))
                          result.problems.add(std::move(*problem));
                        else
                          ++result.stored;
                      return result;
                    }).problems);
}

constexpr const char* kRecipesFile = "recipes.qzw";

// Every recipe of the book in the book's own recipe format, a few records
// at a time: the memory it takes does not grow with the book.
std::int64_t BackupRecipesText(App& app, const Put& put, const StartOver& startOver) {
  Database& db = MainDatabase(app);
  return WriteRecipeExportParts(db, RecipeFileFormat::Qzw, AllRecipeIds(db), put, startOver);
}

// The recipe file's records as a restore reads them, each handed to `take`
// (null after the last): a file the restore refuses as a whole raises
// DamagedBackupFile. The file is read line by line in a thread of its own
// while its records are taken, every block of it checked. Gives the recipes
// taken and the records passed over.
using NextRecipe = std::function<const ReadRecipeRecord*()>;
RecipeImport ReadRecipeRecords(const RestoreFile& found, const std::function<RecipeImport(const NextRecipe&)>& take) {
  TextFileReader lines(found.path, TextCheck::Whole);
  RecipeImport result;
  std::int64_t taken = 0;
  try {
    RecipeRecordStream records(lines, ReadQzwBackupLines);
    result = take([&]() -> const ReadRecipeRecord* {
      const ReadRecipeRecord* record = records.next();
      if (record && record->cutOff) RefuseCutOff(found, "recipe", record->place);
      if (record && !record->damage.empty()) throw DamagedBackupFile(found.path, record->damage);
      return record;
    });
    taken = records.taken();
  } catch (const TextFaultError& fault) {
    throw DamagedBackupFile(found.path, TextFaultText(fault.fault()));
  }
  RefuseUnreadable(
      found, [&] { return lines.heldText(); }, static_cast<std::int64_t>(result.ids.size()), result.problems,
      "recipe");
  // The writer writes records only: empty lines alone are the start of one.
  std::error_code ec;
  if (result.ids.empty() && result.problems.empty() && std::filesystem::file_size(found.path, ec) > 0 && !ec)
    RefuseCutOff(found, "recipe", 1);
  CheckRecordCount(found, taken, "recipe");
  return result;
}

// The recipes with their lines, directions and notes, each from its own
// record in the same pass and transaction; a name taken gets " - New".
// A fault anywhere gives up what was stored, as the whole restore does.
void RestoreRecipesText(App& app, const RestoreSource& source) {
  const auto found = FindRestoreFile(app, source, kRecipesFile, "There Are No Recipes To Be Restored !", true);
  if (!found) return;
  const RecipeImport result =
      ReadRecipeRecords(*found, [&](const auto& next) { return StoreRecipeRecordsFrom(MainDatabase(app), next); });
  ShowProblems(app, result.problems, "Recipe Import Has A Problem , Some Recipes Will Not Be Restored Correctly.");
}

// Only whether a restore would store any recipe is asked of the ids: one
// stands for them all, so that none is kept for the whole book.
void ReadBackRecipes(const std::filesystem::path& file, std::int64_t records) {
  const RestoreFile written{file, records};
  RequireNoProblems(written, ReadRecipeRecords(written, [](const auto& next) {
                      RecipeImport result;
                      while (const ReadRecipeRecord* record = next())
                        if (std::optional<std::string> problem = RecipeRecordProblem(*record))
                          result.problems.add(std::move(*problem));
                        else if (result.ids.empty())
                          result.ids.push_back(record->place);
                      return result;
                    }).problems);
}

}  // namespace

const std::vector<BackupDataSet>& BackupDataSets() {
  static const std::vector<BackupDataSet> sets = {
      {"Check1", "Recipes", kRecipesFile, BackupRecipesText, RestoreRecipesText, ReadBackRecipes},
      {"Check2", "Plates", kPlatesFile, BackupPlatesText, RestorePlatesText, ReadBackPlates},
      ListDataSet<kCategoriesFile>("Check3", "Categories"),
      ListDataSet<kIngredientsFile>("Check4", "Ingredients"),
      ListDataSet<kUnitsFile>("Check5", "Units"),
      ListDataSet<kSubstitutionsFile>("Check6", "Substitutions"),
      ListDataSet<kSuppliersFile>("Check8", "Supplier Directory"),
      ListDataSet<kMealsFile>("Check9", "Meal Planner"),
      ListDataSet<kGlossaryFile>("Check10", "Glossary"),
      ListDataSet<kReportsFile>("Check11", "Inventory Reports"),
  };
  return sets;
}

namespace {

// The files the list of the restore source names; none without a list. A
// list that is not whole refuses the restore.
void ReadRestoreList(App& app, const RestoreSource& source) {
  RestoreListState& list = app.state<RestoreListState>();
  list = {};
  auto path = RestoreFilePath(app, source, kBackupListFile);
  if (!path) return;
  list.folder = path->parent_path();
  // The list of a placement cut off once its new set was complete.
  if (auto placing = RestoreFilePath(app, source, PlacingName(kBackupListFile)); placing && fileExists(*placing)) {
    path = placing;
    list.placing = true;
  }
  if (const std::string what = NotARegularFileText(*path); !what.empty()) throw DamagedBackupFile(*path, what);
  if (!fileExists(*path)) return;
  const auto files = ReadBackupList(ReadFileBytes(*path));
  if (!files) throw DamagedBackupFile(*path, "is damaged");
  list.files.emplace();
  for (const ListedFile& f : *files) list.files->emplace(LowerName(f.name), f);
}

// A backup run's files: each written under a temporary name in the folder
// "Backup" and synced, then put in place so that the folder holds, at every
// moment, the old backup or the new one whole. The new files first wait
// beside the old ones under their placing names; the new list taking its
// placing name is the switch (from then on a restore reads each file under
// its placing name while it has it); then every file takes its own name,
// the list last.
class BackupRun {
 public:
  explicit BackupRun(App& app) : app_(app), list_(BackupFilePath(app, kBackupListFile)) {
    const std::filesystem::path folder = list_.parent_path();
    // What a killed run left: its temporary files, and its placement,
    // finished when its list had switched, else dropped.
    removeLeftoversOfEndedProcesses(folder, ".tmp");
    const std::filesystem::path placingList = Placing(list_);
    const auto placed = fileExists(placingList) ? ReadBackupList(ReadFileBytes(placingList)) : std::nullopt;
    for (const BackupDataSet& set : BackupDataSets()) {
      const std::filesystem::path file = BackupFilePath(app_, set.fileName);
      if (!fileExists(Placing(file))) continue;
      const bool listed = placed && std::any_of(placed->begin(), placed->end(), [&](const ListedFile& f) {
                            return LowerName(f.name) == LowerName(file.filename().string());
                          });
      if (listed) {
        rename(Placing(file), file);
      } else {
        RequireOwnCopyTarget(app_, Placing(file));
        deleteFile(Placing(file));
      }
    }
    if (placed) {
      rename(placingList, list_);
    } else if (fileExists(placingList)) {
      RequireOwnCopyTarget(app_, placingList);
      deleteFile(placingList);
    }
  }
  ~BackupRun() {
    std::error_code ignored;
    for (const Written& w : written_) {
      std::filesystem::remove(w.temporary, ignored);
      if (w.waiting && !switched_) std::filesystem::remove(Placing(w.file), ignored);
    }
  }
  BackupRun(const BackupRun&) = delete;
  BackupRun& operator=(const BackupRun&) = delete;

  void write(const BackupDataSet& set) {
    const std::filesystem::path file = BackupFilePath(app_, set.fileName);
    WholeFileWriter writer(file, FileAccess::OwnerAndGroup, app_.state<MaintenanceState>().backupWrite);
    ListedFile listed{file.filename().string()};
    const auto put = [&](std::string_view bytes) {
      writer.write(bytes);
      listed.size += bytes.size();
      listed.checksum = crc32(listed.checksum, bytes);
    };
    const auto startOver = [&] {
      writer.startOver();
      listed.size = 0;
      listed.checksum = 0;
    };
    listed.records = set.backup(app_, put, startOver);
    writer.finishUnplaced();
    written_.push_back({writer.temporary(), file, listed});
    // Read back as its restore reads it before anything is placed.
    try {
      set.readBack(writer.temporary(), listed.records);
    } catch (const DamagedBackupFile& refused) {
      const std::string details = refused.details().empty() ? "" : ": " + refused.details();
      throw BackupWouldNotRestore(listed.name, refused.fault() + details);
    }
  }

  // The files take their names, then the list does: its lines of the files
  // this run wrote, and the earlier list's lines of the others.
  void place() {
    std::vector<ListedFile> listed;
    if (fileExists(list_))
      if (const auto earlier = ReadBackupList(ReadFileBytes(list_)))
        for (const ListedFile& f : *earlier)
          if (std::none_of(written_.begin(), written_.end(),
                           [&](const Written& w) { return LowerName(w.listed.name) == LowerName(f.name); }))
            listed.push_back(f);
    for (const Written& w : written_) listed.push_back(w.listed);
    WholeFileWriter list(list_, FileAccess::OwnerAndGroup, app_.state<MaintenanceState>().backupWrite);
    list.write(BackupListText(listed));
    list.finishUnplaced();
    written_.push_back({list.temporary(), list_, {}});
    const Written& newList = written_.back();
    for (Written& w : written_)
      if (&w != &newList) {
        rename(w.temporary, Placing(w.file));
        w.waiting = true;
      }
    rename(newList.temporary, Placing(list_));
    switched_ = true;
    for (const Written& w : written_)
      if (&w != &newList) rename(Placing(w.file), w.file);
    rename(Placing(list_), list_);
    written_.clear();
  }

 private:
  struct Written {
    std::filesystem::path temporary, file;
    ListedFile listed;
    bool waiting = false;  // under its placing name
  };
  static std::filesystem::path Placing(const std::filesystem::path& file) {
    return file.parent_path() / PlacingName(file.filename().string());
  }
  // One rename of the placement, synced before the next; the shop's
  // database is neither of its names.
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    RequireOwnCopyTarget(app_, from);
    RequireOwnCopyTarget(app_, to);
    if (const auto& before = app_.state<MaintenanceState>().backupRename) before(from, to);
    placeWrittenFiles({{from, to}});
  }
  App& app_;
  std::filesystem::path list_;
  std::vector<Written> written_;
  bool switched_ = false;  // the new list has its placing name
};

}  // namespace

bool BackupChosenDataSets(App& app, const std::function<bool(const BackupDataSet&)>& chosen) {
  std::optional<BackupRun> run;
  // A step of the run: a full disk says so; any other failure is reported.
  const auto step = [&](const std::string& routine, const std::function<void()>& work) {
    bool diskFull = false;
    std::optional<std::string> wouldNotRestore;
    const bool done = app.guard(routine, [&] {
      try {
        work();
      } catch (const RuntimeError& e) {
        if (e.number() != err::kDiskFull) throw;
        diskFull = true;
      } catch (const BackupWouldNotRestore& refused) {
        wouldNotRestore = refused.what();
      }
    });
    if (diskFull) app.dialogs().msgBox(kBackupDiskFullMessage);
    if (wouldNotRestore) app.dialogs().msgBox(*wouldNotRestore);
    return done && !diskFull && !wouldNotRestore;
  };
  if (!step("Backup", [&] { run.emplace(app); })) return false;
  for (const BackupDataSet& set : BackupDataSets())
    if (chosen(set) && !step(std::string("Backup ") + set.fileName, [&] { run->write(set); })) return false;
  return step("Backup", [&] { run->place(); });
}

bool RestoreDataSets(App& app, const std::function<bool(const BackupDataSet&)>& chosen,
                     const RestoreSource& source) {
  HeldRestoreMessages& held = app.state<HeldRestoreMessages>();
  std::exception_ptr failure;
  ToldOutcome written;
  std::string failedIn = "Restore";
  held.holding = true;
  // The transaction has rolled back, and the write lock is free, before any
  // box of the run is shown.
  try {
    Database& db = MainDatabase(app);
    std::vector<const BackupDataSet*> sets;
    for (const BackupDataSet& set : BackupDataSets())
      if (chosen(set)) sets.push_back(&set);
    // A run whose every set reads ahead reads its files and the rows their
    // writes rest on before the lock, and writes them with their checks. A
    // run with a set read only under the lock (the recipes, the plates)
    // holds the lock that pauses the other terminals from its first file
    // to its commit: their writes are refused meanwhile, told that selling
    // pauses, rather than waiting for it.
    const bool ahead =
        std::all_of(sets.begin(), sets.end(), [](const BackupDataSet* set) { return set->read; });
    std::vector<std::function<void()>> writes;
    WritePlan plan;
    plan.writes = ahead ? Database::Transaction::Writes::Any : Database::Transaction::Writes::PausingOthers;
    plan.read = [&](Database&) {
      held.texts.clear();
      ReadRestoreList(app, source);
      writes.clear();
      if (!ahead) return;
      for (const BackupDataSet* set : sets) {
        failedIn = std::string("Restore ") + set->fileName;
        writes.push_back(set->read(app, source));
      }
      failedIn = "Restore";
    };
    plan.write = [&](Database&) {
      for (std::size_t i = 0; i < sets.size(); ++i) {
        failedIn = std::string("Restore ") + sets[i]->fileName;
        if (ahead)
          writes[i]();
        else
          sets[i]->restore(app, source);
      }
      failedIn = "Restore";
      return WriteOutcome::Stored;
    };
    if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere)
      written = {WriteOutcome::ChangedElsewhere,
                 RuntimeError(err::kChangedMeanwhile,
                              "The lists were changed at another terminal while they were read: nothing was restored. "
                              "Press Restore again to restore them as they now stand.",
                              "Restore")};
  } catch (...) {
    failure = std::current_exception();
  }
  held.holding = false;
  const std::string unchecked = std::exchange(app.state<RestoreListState>(), {}).unchecked;
  for (const std::string& text : std::exchange(held.texts, {})) app.dialogs().msgBox(text);
  if (!failure) {
    if (app.tellChangedElsewhere(written)) return false;
    if (!unchecked.empty()) app.dialogs().msgBox(unchecked);
    return true;
  }
  try {
    std::rethrow_exception(failure);
  } catch (const DamagedBackupFile& damaged) {
    app.dialogs().msgBox(damaged.what());
  } catch (const RuntimeError& e) {
    // The run is one transaction: a full disk rolled all of it back.
    if (e.number() != err::kDiskFull) app.guard(failedIn, [&] { std::rethrow_exception(failure); });
    else app.dialogs().msgBox(kRestoreDiskFullMessage);
  } catch (...) {
    app.guard(failedIn, [&] { std::rethrow_exception(failure); });
  }
  return false;
}

}  // namespace kelvaro
