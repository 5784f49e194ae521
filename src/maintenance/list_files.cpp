// The list files' writer and reader.
#include "maintenance/list_files.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <optional>
#include <variant>

#include "core/field_limits.h"
#include "core/money_entry.h"
#include "core/text_files.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"

namespace kelvaro {

using F = ListField;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A field as its line holds it; a character no text holds, which the
// reader refuses the line for, is left out.
void encodeText(std::string& out, std::string_view text, std::string_view tabText) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\t')
      out += tabText;
    else if (c == '\r')
      out += '!';
    else if (const std::size_t skip = NonTextCharacterAt(text, i))
      i += skip - 1;
    else
      out += c;
  }
}

// "!" followed by a line feed was a CR; any other "!" was typed.
std::string decodeText(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i + 1 < out.size(); ++i)
    if (out[i] == '!' && out[i + 1] == '\n') out[i] = '\r';
  return out;
}

std::string trimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// True when the text's last line has no line end: CR LF where the text has
// one (as the writer writes), else LF or CR. A last line of blanks only is
// no record.
bool endsInsideLastLine(std::string_view text, std::string_view lastLine) {
  if (Trim(lastLine).empty()) return false;
  if (text.find(kLineEnd) != std::string_view::npos) return !text.ends_with(kLineEnd);
  return !text.ends_with('\n') && !text.ends_with('\r');
}

// A column's name as SQL takes it ("Desc" is a word of the language).
std::string quoted(const char* column) { return '"' + std::string(column) + '"'; }

std::string columnList(const ListFile& file) {
  std::string list;
  for (std::size_t i = 0; i < file.columns.size(); ++i) {
    if (i) list += ", ";
    list += quoted(file.columns[i].name);
  }
  return list;
}

// The fields of a line: split at its TABs, the last column taking the rest;
// a quotable column's field in double quotes is the text between them.
std::vector<std::string_view> cutFields(std::string_view line, const ListFile& file) {
  if (file.closingTab && line.ends_with('\t')) line.remove_suffix(1);
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < file.columns.size()) {
    if (file.columns[fields.size()].quotable && line.starts_with('"')) {
      const std::size_t close = line.find('"', 1);
      if (close != std::string_view::npos) {
        fields.push_back(line.substr(1, close - 1));
        const std::size_t tab = line.find('\t', close);
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
        continue;
      }
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) break;
    fields.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  fields.push_back(line);
  return fields;
}

// A field's value for its column, or why the column can't take it.
std::variant<Variant, std::string> fieldValue(const ListColumn& column, std::string_view raw) {
  std::string text = decodeText(raw);
  if (column.lower) text = LCase(text);
  if (column.trim) text = trimBlanks(text);
  if (column.dollar) {
    std::replace(text.begin(), text.end(), '$', ' ');
    text = trimBlanks(text);
  }
  const auto refused = [&](const char* what) {
    return std::string("the ") + column.name + " \"" + text + "\" is " + what;
  };
  switch (column.kind) {
    case F::Text:
      return Variant(std::move(text));
    case F::Date:
      if (text.empty()) return Variant::null();
      if (!ParseDateTime(text)) return refused("not a date");
      return Variant(std::move(text));
    case F::Number:
    case F::Whole:
    case F::WholeOrZero: {
      if (text.empty()) return column.kind == F::WholeOrZero ? Variant(std::int64_t{0}) : Variant::null();
      // A plain decimal, as the writer writes it: "1,080.00", "1e3", "4 50" are none.
      const auto number = EntryAmount(text);
      if (!number) return refused("not a number");
      if (column.kind == F::Number) return Variant(*number);
      if (*number != std::floor(*number) || std::fabs(*number) > 9e15) return refused("not a whole number");
      return Variant(static_cast<std::int64_t>(*number));
    }
  }
  return Variant(std::move(text));
}

// A text as the table's comparison sees it: two texts are equal there
// exactly when their folded keys are.
std::string foldedKey(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string out(text);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  std::u32string letters = utf8::decode(text);
  for (char32_t& c : letters) c = utf8::foldCase(c);
  return utf8::encode(letters);
}

// The row a writer's line stands for, as its refusal names it: by its key
// (its first characters), else by its line.
std::string rowName(const ListFile& file, const Database::RowView& row, std::int64_t line) {
  if (file.key < 0) return "line " + std::to_string(line);
  const std::string key = row[file.key].toTextOrEmpty();
  return "\"" + (Len(key) > 40 ? Left(key, 40) + "..." : key) + "\"";
}

}  // namespace

std::vector<std::int64_t> ColumnLimits(const ListFile& file) {
  std::vector<std::int64_t> limits;
  for (const ListColumn& column : file.columns) limits.push_back(FieldLimit(file.table, column.name));
  return limits;
}

std::string ListFileText(Database& db, const ListFile& file) {
  std::string text;
  PutListFileText(db, file, [&](std::string_view part) { text += part; });
  return text;
}

void PutListFileText(Database& db, const ListFile& file, const std::function<void(std::string_view)>& put) {
  constexpr std::size_t kPart = 64 * 1024;
  std::string sql = "SELECT " + columnList(file) + " FROM " + file.table;
  if (*file.filter) sql += std::string(" WHERE ") + file.filter;
  sql += " ORDER BY " + (*file.order ? std::string(file.order) : quoted(file.id));
  const std::vector<std::int64_t> limits = ColumnLimits(file);
  std::string out;
  std::int64_t line = 0;
  db.forEachRowInParts(sql, [&](const Database::RowView& row) {
    ++line;
    for (std::size_t i = 0; i < file.columns.size(); ++i) {
      const ListColumn& column = file.columns[i];
      if (i) out += '\t';
      if (column.kind == F::Text || column.kind == F::Date) {
        const std::size_t from = out.size();
        encodeText(out, row.text(static_cast<int>(i)), file.tabText);
        // The field as the reader takes it back (a TAB written as blanks).
        const std::string_view written = std::string_view(out).substr(from);
        if (OverLimit(column.trim ? Trim(written) : std::string(written), limits[i]))
          RaiseOverLimit(std::string("the ") + column.name + " of " + rowName(file, row, line), limits[i],
                         file.fileName);
        continue;
      }
      const std::string text = row[static_cast<int>(i)].toTextOrEmpty();
      encodeText(out, text.empty() && column.zeroWhenEmpty ? "0" : text, file.tabText);
    }
    if (file.closingTab) out += '\t';
    out += kLineEnd;
    if (out.size() >= kPart) {
      put(out);
      out.clear();
    }
  });
  if (!out.empty()) put(out);
}

ListFileRestore::ListFileRestore(const ListFile& file, std::string_view text) : file_(file) {
  const auto lines = SplitTextLines(text, LineEnds::CrLfFirst);
  if (!lines.empty() && endsInsideLastLine(text, lines.back()))
    result_.endsInsideLine = static_cast<std::int64_t>(lines.size());
  for (std::size_t n = 0; n < lines.size(); ++n) add(lines[n], static_cast<std::int64_t>(n + 1));
}

void ListFileRestore::add(std::string_view line, std::int64_t number) {
  const auto problem = [&](const std::string& reason) {
    result_.problems.add("Line " + std::to_string(number) + ": " + reason);
  };
  if (HoldsNonTextCharacter(line)) {
    problem("holds characters that are not text");
    return;
  }
  const auto fields = cutFields(line, file_);
  if (*file_.headingKey && LCase(trimBlanks(fields[0])) == file_.headingKey) {
    ++result_.headings;
    return;
  }
  if (fields.size() < file_.required) {
    problem("too few fields");
    return;
  }
  Row row;
  std::string refusal;
  for (std::size_t i = 0; i < fields.size() && refusal.empty(); ++i) {
    const ListColumn& column = file_.columns[i];
    auto value = fieldValue(column, fields[i]);
    if (auto* reason = std::get_if<std::string>(&value)) {
      refusal = *reason;
      break;
    }
    const Variant& v = std::get<Variant>(value);
    if (v.isText() && OverLimit(v.toText(), limits_[i])) {
      refusal = OverLimitText(std::string("the ") + column.name, limits_[i]);
      break;
    }
    if (static_cast<int>(i) == file_.key && column.kind == F::Text && v.toTextOrEmpty().empty()) refusal = "no name";
    if (static_cast<int>(i) == file_.key && v.isNull()) refusal = std::string("no ") + column.name;
    if (static_cast<int>(i) == file_.key) row.key = v;
    row.cells.emplace_back(column.name, v);
    if (column.alsoTo) row.cells.emplace_back(column.alsoTo, v);
  }
  if (refusal.empty() && file_.listsRepeatedKey && file_.key >= 0) {
    const std::string name = row.key.toTextOrEmpty();
    const auto [first, isFirst] = firstLines_.try_emplace(foldedKey(name), number, std::string(line));
    if (!isFirst && first->second.second != line)
      refusal = std::string("the ") + file_.columns[file_.key].name + " \"" + name + "\" is already line " +
                std::to_string(first->second.first) + "'s (letter case aside): line " +
                std::to_string(first->second.first) + " is kept";
  }
  if (!refusal.empty()) {
    problem(refusal);
    return;
  }
  ++rowsRead_;
  rows_.push_back(std::move(row));
}

void ListFileRestore::read(Database& db) {
  result_.added = result_.changed = result_.unchanged = 0;
  found_.clear();
  const bool keyed = file_.key >= 0 && file_.mode != ListRestoreMode::AddAlways;
  const bool textKey = keyed && file_.columns[file_.key].kind == ListField::Text;
  // A text key as the table compares it (folded); a number as its text.
  const auto keyOf = [&](const Variant& key) {
    return textKey ? foldedKey(key.toTextOrEmpty()) : key.toTextOrEmpty();
  };
  std::unordered_map<std::string, std::size_t> place;  // of each key in found_
  if (keyed)
    for (const Row& row : rows_)
      if (place.emplace(keyOf(row.key), found_.size()).second) found_.push_back({row.key, {}});
  const std::string id = quoted(file_.id), key = keyed ? quoted(file_.columns[file_.key].name) : "";
  const std::string select = "SELECT " + id + ", " + key + " FROM " + file_.table;
  if (textKey && !found_.empty()) {
    // The table's keys read once, a page at a time by id: a server hands
    // over a read whole, and the table may hold millions of rows.
    constexpr int kKeysPage = 20000;
    const std::string page = " ORDER BY " + id + " LIMIT " + std::to_string(kKeysPage);
    std::optional<Variant> last;
    for (int rows = kKeysPage; rows == kKeysPage;) {
      rows = 0;
      db.forEachRowView(select + (last ? " WHERE " + id + " > ?" : "") + page, last ? Params{*last} : Params{},
                        [&](const Database::RowView& r) {
                          ++rows;
                          last = r[0];
                          if (r.isNull(1)) return;
                          if (const auto it = place.find(keyOf(r[1])); it != place.end())
                            found_[it->second].second.push_back({r[0], r[1]});
                        });
    }
  } else {
    for (auto& [value, rows] : found_)
      db.forEachRowView(select + " WHERE " + key + " = ? ORDER BY " + id, {value},
                        [&](const Database::RowView& r) { rows.push_back({r[0], r[1]}); });
  }
  // Each row's key: its first row as read, or the row an earlier line adds (none).
  std::unordered_map<std::string, std::optional<std::int64_t>> known;
  for (const auto& [value, rows] : found_)
    if (!rows.empty()) known.emplace(keyOf(value), rows.front()[0].toInt64());
  for (Row& row : rows_) {
    row.id.reset();
    const auto it = keyed ? known.find(keyOf(row.key)) : known.end();
    if (it == known.end()) {
      row.store = Row::Store::Add;
      ++result_.added;
      if (keyed) known.emplace(keyOf(row.key), std::nullopt);
    } else if (file_.mode == ListRestoreMode::Overwrite) {
      row.store = Row::Store::Overwrite;
      row.id = it->second;
      ++result_.changed;
    } else {
      row.store = Row::Store::Leave;
      ++result_.unchanged;
    }
  }
}

void ListFileRestore::write(Database& db) {
  const std::string table = file_.table, id = quoted(file_.id);
  // The rows the keys found still as read (and no more), some keys at a time.
  if (!found_.empty()) {
    constexpr std::size_t kKeysPerCheck = 200;
    const std::string key = quoted(file_.columns[file_.key].name);
    const char* const columns[] = {id.c_str(), key.c_str()};
    for (std::size_t from = 0; from < found_.size(); from += kKeysPerCheck) {
      std::string marks;
      Params keys;
      std::vector<std::vector<Variant>> rows;
      for (std::size_t i = from; i < std::min(found_.size(), from + kKeysPerCheck); ++i) {
        marks += marks.empty() ? "?" : ", ?";
        keys.push_back(found_[i].first);
        rows.insert(rows.end(), found_[i].second.begin(), found_[i].second.end());
      }
      Params params;
      CheckStands(db, RowsStandSql(table, columns, key + " IN (" + marks + ")", keys, rows, params), params);
    }
  }
  // The statements for each number of fields a line brings.
  struct Sql {
    std::string insert, update;
  };
  std::map<std::size_t, Sql> made;
  const auto sqlFor = [&](const Row& row) -> const Sql& {
    Sql& sql = made[row.cells.size()];
    if (!sql.insert.empty()) return sql;
    std::string names, marks, sets;
    for (const auto& [column, value] : row.cells) {
      const std::string separator = names.empty() ? "" : ", ";
      names += separator + quoted(column);
      marks += separator + "?";
      sets += separator + quoted(column) + " = ?";
    }
    sql.insert = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    sql.update = "UPDATE " + table + " SET " + sets + " WHERE " + id + " = ";
    return sql;
  };
  const RowWriteReason reason("rests on no row read: a text backup's rows written as its file holds them.");
  const std::string link =
      *file_.link ? "UPDATE " + table + " SET " + quoted(file_.link) + " = " + id + " WHERE " + id +
                        " = (SELECT last_insert_rowid())"
                  : "";
  for (const Row& row : rows_) {
    if (row.store == Row::Store::Leave) continue;
    Params values;
    values.reserve(row.cells.size() + 1);
    for (const auto& [column, value] : row.cells) values.push_back(value);
    const Sql& sql = sqlFor(row);
    if (row.store == Row::Store::Add) {
      QueueInsert(db, sql.insert, values);
      if (!link.empty()) QueueWrite(db, link);  // the new row's link, its own id
    } else if (row.id) {
      values.emplace_back(static_cast<long long>(*row.id));
      QueueWrite(db, sql.update + "?", values);
    } else {  // the row an earlier line added: the only one of its key
      values.push_back(row.key);
      QueueWrite(db, sql.update + "(SELECT " + id + " FROM " + table + " WHERE " + quoted(file_.columns[file_.key].name) +
                         " = ? ORDER BY " + id + " LIMIT 1)",
                 values);
    }
  }
}

ListRestore StoreListFile(Database& db, const ListFile& file, std::string_view text) {
  ListFileRestore restore(file, text);
  WritePlan plan;
  plan.read = [&](Database& d) { restore.read(d); };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    restore.write(d);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere) {
    ListRestore told;
    told.written = {WriteOutcome::ChangedElsewhere,
                    RuntimeError(err::kChangedMeanwhile,
                                 "The list was changed at another terminal while it was read: nothing was restored.",
                                 "Restore")};
    return told;
  }
  return restore.result();
}

}  // namespace kelvaro
