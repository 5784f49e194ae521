// The list files' writer and reader.
#include "maintenance/list_files.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <optional>
#include <variant>

#include "core/money_entry.h"
#include "core/text_files.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"

namespace kelvaro {

using F = ListField;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void encodeText(std::string& out, std::string_view text, std::string_view tabText) {
  for (const char c : text) {
    if (c == '\t')
      out += tabText;
    else if (c == '\r')
      out += '!';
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

struct Cell {
  const char* column;
  Variant value;
};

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

// The writes of one restore, their SQL made once for each number of fields
// a line brings.
class ListWriter {
 public:
  ListWriter(Database& db, const ListFile& file)
      : db_(db),
        file_(file),
        table_(file.table),
        id_(quoted(file.id)),
        find_(file.key < 0 ? "" : "SELECT " + id_ + " FROM " + table_ + " WHERE " + quoted(file.columns[file.key].name) +
                                      " = ? LIMIT 1"),
        textKey_(file.key >= 0 && file.columns[file.key].kind == ListField::Text) {}

  // The first row whose key equals this one (letter case aside, as the
  // table compares), the rows added by earlier lines included. Text keys are
  // held in memory, read once, folded as the table's collation compares them.
  std::optional<std::int64_t> find(const Variant& key) {
    if (!textKey_) {
      const Variant id = db_.scalar(find_, {key});
      if (id.isNull()) return std::nullopt;
      return id.toInt64();
    }
    if (!keysRead_) {
      db_.forEachRowView("SELECT " + id_ + ", " + quoted(file_.columns[file_.key].name) + " FROM " + table_ +
                             " ORDER BY " + id_,
                         {}, [&](const Database::RowView& row) {
                           if (!row.isNull(1)) keys_.emplace(foldedKey(row.text(1)), row.integer(0).value_or(0));
                         });
      keysRead_ = true;
    }
    const auto it = keys_.find(foldedKey(key.toTextOrEmpty()));
    if (it == keys_.end()) return std::nullopt;
    return it->second;
  }

  void add(const std::vector<Cell>& cells, const Variant& key) {
    db_.execute(sqlFor(cells).insert, values(cells, std::nullopt));
    const std::int64_t id = db_.lastInsertId();
    if (*file_.link) added_.push_back(id);
    if (keysRead_) keys_.emplace(foldedKey(key.toTextOrEmpty()), id);
  }

  void overwrite(std::int64_t id, const std::vector<Cell>& cells) { db_.execute(sqlFor(cells).update, values(cells, id)); }

  // Each new row's link is its own id, by the ids its insert returned.
  // The ids go as bound values, a few hundred a statement.
  void linkAdded() {
    constexpr std::size_t kIdsPerStatement = 500;
    for (std::size_t from = 0; from < added_.size(); from += kIdsPerStatement) {
      const std::size_t count = std::min(kIdsPerStatement, added_.size() - from);
      std::string marks;
      Params ids;
      for (std::size_t i = 0; i < count; ++i) {
        marks += i ? ", ?" : "?";
        ids.emplace_back(static_cast<long long>(added_[from + i]));
      }
      db_.execute("UPDATE " + table_ + " SET " + quoted(file_.link) + " = " + id_ + " WHERE " + id_ + " IN (" + marks +
                      ")",
                  ids);
    }
    added_.clear();
  }

 private:
  struct Sql {
    std::string insert, update;
  };
  const Sql& sqlFor(const std::vector<Cell>& cells) {
    Sql& sql = sql_[cells.size()];
    if (!sql.insert.empty()) return sql;
    std::string names, marks, sets;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string separator = i ? ", " : "";
      const std::string column = quoted(cells[i].column);
      names += separator;
      names += column;
      marks += separator;
      marks += '?';
      sets += separator;
      sets += column;
      sets += " = ?";
      sets += std::to_string(i + 2);
    }
    sql.insert = "INSERT INTO " + table_ + " (" + names + ") VALUES (" + marks + ")";
    sql.update = "UPDATE " + table_ + " SET " + sets + " WHERE " + id_ + " = ?1";
    return sql;
  }
  static Params values(const std::vector<Cell>& cells, std::optional<std::int64_t> id) {
    Params params;
    params.reserve(cells.size() + 1);
    if (id) params.emplace_back(static_cast<long long>(*id));
    for (const Cell& c : cells) params.push_back(c.value);
    return params;
  }

  Database& db_;
  const ListFile& file_;
  const std::string table_, id_, find_;
  const bool textKey_;
  bool keysRead_ = false;
  std::unordered_map<std::string, std::int64_t> keys_;  // by foldedKey
  std::map<std::size_t, Sql> sql_;
  std::vector<std::int64_t> added_;
};

}  // namespace

std::string ListFileText(Database& db, const ListFile& file) {
  std::string sql = "SELECT " + columnList(file) + " FROM " + file.table;
  if (*file.filter) sql += std::string(" WHERE ") + file.filter;
  sql += " ORDER BY " + (*file.order ? std::string(file.order) : quoted(file.id));
  std::string out;
  db.forEachRowView(sql, {}, [&](const Database::RowView& row) {
    for (std::size_t i = 0; i < file.columns.size(); ++i) {
      const ListColumn& column = file.columns[i];
      if (i) out += '\t';
      if (column.kind == F::Text || column.kind == F::Date) {
        encodeText(out, row.text(static_cast<int>(i)), file.tabText);
        continue;
      }
      const std::string text = row[static_cast<int>(i)].toTextOrEmpty();
      encodeText(out, text.empty() && column.zeroWhenEmpty ? "0" : text, file.tabText);
    }
    if (file.closingTab) out += '\t';
    out += kLineEnd;
  });
  return out;
}

ListRestore StoreListFile(Database& db, const ListFile& file, std::string_view text) {
  ListRestore result;
  ListWriter writer(db, file);
  Database::Transaction transaction(db);
  const auto lines = SplitTextLines(text, LineEnds::CrLfFirst);
  if (!lines.empty() && endsInsideLastLine(text, lines.back()))
    result.endsInsideLine = static_cast<std::int64_t>(lines.size());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const auto problem = [&](const std::string& reason) {
      result.problems.push_back("Line " + std::to_string(n + 1) + ": " + reason);
    };
    if (HoldsNonTextCharacter(lines[n])) {
      problem("holds characters that are not text");
      continue;
    }
    const auto fields = cutFields(lines[n], file);
    if (*file.headingKey && LCase(trimBlanks(fields[0])) == file.headingKey) {
      ++result.headings;
      continue;
    }
    if (fields.size() < file.required) {
      problem("too few fields");
      continue;
    }
    std::vector<Cell> cells;
    Variant key;
    std::string refusal;
    for (std::size_t i = 0; i < fields.size() && refusal.empty(); ++i) {
      const ListColumn& column = file.columns[i];
      auto value = fieldValue(column, fields[i]);
      if (auto* reason = std::get_if<std::string>(&value)) {
        refusal = *reason;
        break;
      }
      const Variant& v = std::get<Variant>(value);
      if (static_cast<int>(i) == file.key && column.kind == F::Text && v.toTextOrEmpty().empty()) refusal = "no name";
      if (static_cast<int>(i) == file.key && v.isNull()) refusal = std::string("no ") + column.name;
      if (static_cast<int>(i) == file.key) key = v;
      cells.push_back({column.name, v});
      if (column.alsoTo) cells.push_back({column.alsoTo, v});
    }
    if (!refusal.empty()) {
      problem(refusal);
      continue;
    }
    const auto existing = file.mode == ListRestoreMode::AddAlways ? std::nullopt : writer.find(key);
    if (!existing) {
      writer.add(cells, key);
      ++result.added;
    } else if (file.mode == ListRestoreMode::Overwrite) {
      writer.overwrite(*existing, cells);
      ++result.changed;
    } else {
      ++result.unchanged;
    }
  }
  writer.linkAdded();
  transaction.commit();
  return result;
}

}  // namespace kelvaro
