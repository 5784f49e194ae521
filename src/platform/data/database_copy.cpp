// Whole-database copies between the engines: the shape of a database read
// from either engine's catalog, made again through the schema helpers of the
// target, the rows in batches, the counters, indexes and saved queries, and
// the check of every table before the target commits.
#include "platform/data/database_copy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <stdexcept>

#include "platform/data/data_errors.h"
#include "platform/data/server.h"
#include "platform/data/sql_text.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Copies tables, rows, counters, indexes and saved queries from one database into another and
// compares checksums of both before committing. shapeOf reads either engine's catalog into one
// Shape, worded in the file's dialect, and the later steps work from that Shape rather than from
// the catalog. copyDatabase sets the order: look for text a server can't take, open the read
// snapshot, take the source's shape and checksums, then drop, write and check inside one
// transaction of the target. The remaining public functions use the same readers for single
// questions, or ask the server's sequences and sessions directly.
constexpr const char* kSource = "DAO.Database";

using detail::asciiLower;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// An index or saved query in the file's dialect, as the schema code wrote it.
struct Definition {
  std::string name;
  std::string sql;
};

struct TableShape {
  std::string name;
  std::vector<FieldDef> fields;
  // Empty when the table has no counter or its counter gave no id yet; setCounter then leaves the
  // target's counter alone.
  std::optional<std::int64_t> counter;  // the last id the counter gave
};

struct Shape {
  std::vector<TableShape> tables;
  std::vector<Definition> indexes;  // complete CREATE INDEX statements
  std::vector<Definition> views;    // name and SELECT
  // serverShape leaves this empty, so copyDatabase fills it in for a server source.
  std::optional<std::int64_t> version;
};

// --- Reading a file's shape ------------------------------------------------------

// A default as the file's catalog gives it (SQL literal text).
Variant literalValue(std::string text) {
  // No default and an explicit NULL both come out as Null. Brackets go next, layer by layer, so
  // ((-1)) reaches the number tests below as -1.
  if (text.empty() || upper(text) == "NULL") return Variant::null();
  while (text.size() > 1 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
    std::string s;
    // Runs between the outer quotes and takes a doubled quote as one: 'it''s' gives it's. The
    // bound i + 1 < size keeps the closing quote out and text[i + 1] in range.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      s += text[i];
      if (text[i] == '\'' && text[i + 1] == '\'') ++i;
    }
    return Variant(s);
  }
  char* end = nullptr;
  // Whole numbers are tried before reals so that 10 stays an Integer; 1.5 stops strtoll at the
  // point and falls through to strtod. What neither reads to its end, such as CURRENT_TIMESTAMP,
  // is kept as text.
  const long long whole = std::strtoll(text.c_str(), &end, 10);
  if (end && *end == '\0') return Variant(whole);
  const double real = std::strtod(text.c_str(), &end);
  if (end && *end == '\0') return Variant(real);
  return Variant(text);
}

// Maps a declared type to a field type by its upper-case prefix, for both catalogs: INT also
// catches INTEGER, and DOUBLE the server's double precision. A key makes a Counter only in the
// whole-number family; a text key stays Text.
FieldDef fieldFromDeclared(const std::string& name, const std::string& declared, bool key, const Variant& def) {
  const std::string type = upper(declared);
  FieldDef f{name, FieldDef::Type::Text, 255, def};
  auto starts = [&](const char* word) { return type.starts_with(word); };
  if (starts("INT") || starts("BIGINT") || starts("LONG") || starts("SMALLINT") || starts("BOOL")) {
    f.type = key ? FieldDef::Type::Counter : FieldDef::Type::Integer;
  } else if (starts("DOUBLE") || starts("REAL") || starts("FLOAT") || starts("NUMERIC") || starts("CURRENCY")) {
    // Tested before the bracket below, so the digits in NUMERIC(10,2) are never read as a text
    // size.
    f.type = FieldDef::Type::Double;
  } else if (const std::size_t open = type.find('('); open != std::string::npos) {
    // TEXT(40) and character varying(40) both give 40. A type without brackets keeps the 255 set
    // above, and a size that reads as 0 becomes 1.
    f.size = std::max(1, std::atoi(type.c_str() + open + 1));
  }
  if (f.type == FieldDef::Type::Counter) f.defaultValue = {};
  return f;
}

// Lists the catalog first and queries each table afterwards. Rowid order keeps the order of
// creation, so a saved query that reads another comes after it when copyDatabase makes them again.
// Entries without SQL are the indexes SQLite makes by itself for keys and unique constraints; they
// come back with their table.
Shape fileShape(Database& db) {
  Shape shape;
  std::vector<std::pair<std::string, std::string>> entries;  // type, name
  std::vector<std::string> sqls;
  db.forEachRow("SELECT type, name, sql FROM sqlite_schema WHERE substr(name, 1, 7) <> 'sqlite_' AND sql IS NOT NULL "
                "ORDER BY rowid",
                {}, [&](const std::vector<Variant>& row) {
                  entries.emplace_back(row[0].toTextOrEmpty(), row[1].toTextOrEmpty());
                  sqls.push_back(row[2].toTextOrEmpty());
                });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& [type, name] = entries[i];
    if (type == "table") {
      TableShape table{name, {}, {}};
      db.forEachRow("SELECT name, type, dflt_value, pk FROM pragma_table_info(?1) ORDER BY cid", {name},
                    [&](const std::vector<Variant>& f) {
                      table.fields.push_back(fieldFromDeclared(f[0].toTextOrEmpty(), f[1].toTextOrEmpty(),
                                                               f[3].toInt64() != 0, literalValue(f[2].toTextOrEmpty())));
                    });
      // SQLite creates sqlite_sequence with the first AUTOINCREMENT table, so a file without one
      // has nothing to ask. A table that has never had a row has no entry there, and its counter
      // stays empty.
      if (db.tableExists("sqlite_sequence")) {
        const Variant seq = db.scalar("SELECT seq FROM sqlite_sequence WHERE name = ?1", {name});
        if (!seq.isNull()) table.counter = seq.toInt64();
      }
      shape.tables.push_back(std::move(table));
    } else if (type == "index") {
      shape.indexes.push_back({name, sqls[i]});
    } else if (type == "view") {
      // CREATE VIEW "name" AS <select>
      const std::string& sql = sqls[i];
      // The search starts behind the name, so a name that itself contains " AS " can't be cut in
      // two. The + 4 below skips the four characters of " AS ", leaving only the SELECT.
      const std::size_t as = sql.find(" AS ", sql.find(name) + name.size());
      if (as != std::string::npos) shape.views.push_back({name, sql.substr(as + 4)});
    }
  }
  shape.version = db.schemaVersion();
  return shape;
}

// --- Reading a server's shape ----------------------------------------------------

// A server default (`'x'::text`, `0`, `'-1'::integer`) as a value.
Variant serverDefault(std::string text) {
  // A nextval default is the counter's own sequence, not a value to carry over; createTable gets
  // the field as a Counter instead.
  if (text.empty() || text.starts_with("nextval(")) return {};
  // Only a cast behind the literal is cut. In 'a::b'::text the last :: has no quote after it, so
  // 'a::b' remains; in a bare 'a::b' a quote follows the ::, so the text is left whole.
  if (const std::size_t cast = text.rfind("::"); cast != std::string::npos && text.find('\'', cast) == std::string::npos)
    text = text.substr(0, cast);
  return literalValue(text);
}

// The file's dialect of an index the server made itself (not by a copy,
// which keeps the file's text as the index's comment): names, the case-blind
// collation and the dialect's functions by their file names.
std::string fileIndexText(std::string text) {
  struct Back {
    const char* server;
    const char* file;
  };
  static constexpr Back kBack[] = {{"COLLATE kv_nocase", "COLLATE NOCASE"}, {"COLLATE \"C\"", "COLLATE BINARY"},
                                   {"kv_format(", "format("}, {"kv_trim(", "trim("}, {"kv_char(", "char("},
                                   {"kv_substr(", "substr("}, {"COALESCE(", "ifnull("}, {"::text", ""},
                                   {"::double precision", ""}, {"::bigint", ""}, {"::integer", ""}};
  // Each spelling is replaced throughout the text before the next is tried. The search resumes
  // where the replacement was put, and as no replacement contains the spelling it stands for, the
  // loop ends.
  for (const Back& b : kBack)
    for (std::size_t at = text.find(b.server); at != std::string::npos; at = text.find(b.server, at))
      text.replace(at, std::string(b.server).size(), b.file);
  return text;
}

// Builds the same Shape as fileShape, but from the server's catalog. Ordering by oid stands for
// the order of creation, which matters for saved queries that read other ones. The version is not
// set here.
Shape serverShape(Database& db) {
  detail::ServerConnection& server = *db.serverConnection();
  Shape shape;
  const detail::ServerRows tables =
      server.runNative("SELECT c.relname, c.oid FROM pg_class c WHERE c.relkind = 'r' "
                       "AND c.relnamespace = 'public'::regnamespace ORDER BY c.oid");
  for (int t = 0; t < tables.rows(); ++t) {
    TableShape table{std::string(tables.text(t, 0)), {}, {}};
    // Column 3 is the field's comment, which is preferred to its server name as the field's name.
    // pg_get_serial_sequence parses its first argument as an identifier, hence quote_ident, but
    // takes the second as plain text. Column 5 is 0 while the sequence has given nothing.
    const detail::ServerRows fields = server.runNative(
        "SELECT a.attname, format_type(a.atttypid, a.atttypmod), coalesce(pg_get_expr(d.adbin, d.adrelid), ''), "
        "coalesce(col_description(a.attrelid, a.attnum), a.attname), "
        "pg_get_serial_sequence(quote_ident($1), a.attname) IS NOT NULL, "
        "coalesce(pg_sequence_last_value(pg_get_serial_sequence(quote_ident($1), a.attname)), 0) "
        "FROM pg_attribute a LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "WHERE a.attrelid = $2::oid AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
        {table.name, std::string(tables.text(t, 1))});
    for (int f = 0; f < fields.rows(); ++f) {
      const bool counter = fields.text(f, 4) == "t";
      FieldDef def = fieldFromDeclared(std::string(fields.text(f, 3)), std::string(fields.text(f, 1)), counter,
                                       serverDefault(std::string(fields.text(f, 2))));
      // The sequence decides what is a counter, not the declared type. A last value of 0 means no
      // id was given, so table.counter stays empty.
      if (counter) {
        def.type = FieldDef::Type::Counter;
        if (const std::int64_t last = fields.integer(f, 5).value_or(0); last > 0) table.counter = last;
      }
      table.fields.push_back(std::move(def));
    }
    shape.tables.push_back(std::move(table));
  }
  // Indexes other than the primary keys: the file's text a copy kept, else
  // the server's definition in the file's words.
  const detail::ServerRows indexes = server.runNative(
      "SELECT ic.relname, coalesce(obj_description(ic.oid, 'pg_class'), ''), i.indisunique, tc.relname, "
      "pg_get_indexdef(ic.oid), coalesce(pg_get_expr(i.indpred, i.indrelid), '') "
      "FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid JOIN pg_class tc ON tc.oid = i.indrelid "
      "WHERE NOT i.indisprimary AND tc.relnamespace = 'public'::regnamespace AND tc.relkind = 'r' ORDER BY ic.oid");
  for (int r = 0; r < indexes.rows(); ++r) {
    std::string sql(indexes.text(r, 1));
    // An index carrying this note as its comment belongs to the server alone and is not part of
    // the shape.
    if (sql == detail::kServerOnlyIndexNote) continue;
    // A comment that starts with CREATE is the file's own statement and is used as it stands.
    // Otherwise the statement is rebuilt from the server's definition, which is possible for btree
    // indexes only; other kinds are left out.
    if (!sql.starts_with("CREATE")) {
      const std::string def(indexes.text(r, 4));
      const std::size_t open = def.find(" USING btree (");
      if (open == std::string::npos) continue;
      std::size_t close = def.size();
      if (const std::size_t where = def.rfind(" WHERE "); where != std::string::npos && where > open) close = where;
      // The fields an index on expressions holds besides are the server's own.
      if (const std::size_t held = def.rfind(") INCLUDE ("); held != std::string::npos && held > open && held < close)
        close = held + 1;
      // " USING btree (" is 14 characters long, so open + 13 is its bracket and the brackets stay
      // in keys. From USING btree (a, b) INCLUDE (c) WHERE (a > 0), close ends up just behind the
      // first closing bracket and keys is (a, b). The condition is added again below from column
      // 5.
      const std::string keys = def.substr(open + 13, close - (open + 13));
      sql = std::string("CREATE ") + (indexes.text(r, 2) == "t" ? "UNIQUE " : "") + "INDEX " +
            quoteIdentifier(std::string(indexes.text(r, 0))) + " ON " + quoteIdentifier(std::string(indexes.text(r, 3))) +
            " " + fileIndexText(keys) +
            (indexes.text(r, 5).empty() ? "" : " WHERE " + fileIndexText(std::string(indexes.text(r, 5))));
    }
    shape.indexes.push_back({std::string(indexes.text(r, 0)), sql});
  }
  // A saved query keeps the file's text as its comment (createView).
  const detail::ServerRows views = server.runNative(
      "SELECT c.relname, coalesce(obj_description(c.oid, 'pg_class'), '') FROM pg_class c WHERE c.relkind = 'v' "
      "AND c.relnamespace = 'public'::regnamespace ORDER BY c.oid");
  for (int r = 0; r < views.rows(); ++r)
    if (!views.text(r, 1).empty()) shape.views.push_back({std::string(views.text(r, 0)), std::string(views.text(r, 1))});
  return shape;
}

// The one place where reading a shape depends on the engine; callers needn't know which one they
// hold.
Shape shapeOf(Database& db) { return db.onServer() ? serverShape(db) : fileShape(db); }

// --- Checks ----------------------------------------------------------------------

// FNV-1a over the bytes.
std::uint64_t hashBytes(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// A value as the same text on both engines.
std::string canonical(const Variant& v) {
  // The leading letter keeps kinds apart: the text 3 gives T3 and the number 3 gives I3. A Boolean
  // is written as the number it is stored as, so true and -1 agree, and Empty and Null are the
  // same.
  switch (v.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: return "N";
    case Variant::Kind::Integer: return "I" + std::to_string(v.asInteger());
    case Variant::Kind::Boolean: return v.asBoolean() ? "I-1" : "I0";
    case Variant::Kind::Date:
    case Variant::Kind::Double: {
      const double d = v.kind() == Variant::Kind::Date ? v.asDate().serial : v.asDouble();
      // 3.0 gives I3, as the Integer 3 does, and -0.0 gives I0. The bound is 2^53, below which a
      // double holds each whole number exactly and the cast can't overflow. Other values take 17
      // significant digits, enough to tell any two doubles apart.
      if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
        return "I" + std::to_string(static_cast<long long>(d));
      char buf[40];
      std::snprintf(buf, sizeof buf, "R%.17g", d);
      return buf;
    }
    case Variant::Kind::Text: return "T" + v.asText();
  }
  return "N";
}

// Spreads a row's hash before it is summed, so that rows cannot cancel out.
std::uint64_t mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}

// The result must not depend on how an engine orders or spells its fields, so they are sorted by
// lower-case name and the table's lower-case name starts each row's hash. An empty table gives 0
// rows and checksum 0.
TableCheck checkTable(Database& db, const std::string& table, std::vector<std::string> fields) {
  std::ranges::sort(fields, [](const std::string& a, const std::string& b) { return asciiLower(a) < asciiLower(b); });
  std::string columns;
  for (const std::string& f : fields) columns += (columns.empty() ? "" : ", ") + quoteIdentifier(f);
  TableCheck check{asciiLower(table), 0, 0};
  db.forEachRowView("SELECT " + columns + " FROM " + quoteIdentifier(table), {}, [&](const Database::RowView& row) {
    std::uint64_t h = hashBytes(check.table);
    for (int c = 0; c < row.columns(); ++c) {
      h = hashBytes(canonical(row[c]), h);
      // The separator marks where a value ends. Without it the rows (aTb, c) and (a, bTc) would
      // both run together as TaTbTc and hash alike.
      h = hashBytes(std::string_view("\x1f", 1), h);
    }
    // Adding makes the order of the rows irrelevant, and unlike an exclusive-or it still counts
    // two equal rows twice. The sum wraps at 64 bits, which is defined for an unsigned type and
    // the same on both sides.
    check.checksum += mix(h);
    ++check.rows;
  });
  return check;
}

std::vector<TableCheck> checkTables(Database& db, const Shape& shape) {
  std::vector<TableCheck> checks;
  for (const TableShape& t : shape.tables) {
    std::vector<std::string> names;
    for (const FieldDef& f : t.fields) names.push_back(f.name);
    checks.push_back(checkTable(db, t.name, names));
  }
  // Sorted so that copyDatabase can compare two lists position by position.
  std::ranges::sort(checks, [](const TableCheck& a, const TableCheck& b) { return a.table < b.table; });
  return checks;
}

// --- Writing ---------------------------------------------------------------------

// One consistent state of the source for the whole copy: a read transaction
// (the file's snapshot; the server's repeatable read). Other terminals go on
// writing meanwhile.
class ReadSnapshot {
 public:
  explicit ReadSnapshot(Database& db) : db_(db) {
    // open_ stays false here, so the destructor doesn't end a transaction that belongs to the
    // caller.
    if (db_.inTransaction()) return;  // the caller's transaction is the snapshot
    if (db_.onServer())
      db_.serverConnection()->runNative("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    else
      db_.executeScript("BEGIN");
    // On both engines BEGIN alone doesn't fix the state; the first statement that reads does.
    // Later reads on this connection then see that same state.
    open_ = true;
  }
  // Ends the transaction on the way out of copyDatabase, also while an exception is passing
  // through. A RuntimeError from the COMMIT is swallowed, because one leaving a destructor would
  // end the program.
  ~ReadSnapshot() {
    if (!open_) return;
    try {
      if (db_.onServer())
        db_.serverConnection()->runNative("COMMIT");
      else
        db_.executeScript("COMMIT");
    } catch (const RuntimeError&) {
      // a read transaction has nothing to keep
    }
  }
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  Database& db_;
  bool open_ = false;
};

// Saved queries go before the tables they read. Indexes aren't named, since either engine drops
// them with their table. The caller must hold the target's transaction, or a failure halfway would
// leave the target partly emptied.
void dropEverything(Database& db, const Shape& shape) {
  for (const Definition& v : shape.views) db.execute("DROP VIEW IF EXISTS " + quoteIdentifier(v.name));
  if (db.onServer()) {
    // Saved queries made without a copy's comment are not in the shape.
    const detail::ServerRows views = db.serverConnection()->runNative(
        "SELECT relname FROM pg_class WHERE relkind = 'v' AND relnamespace = 'public'::regnamespace");
    for (int r = 0; r < views.rows(); ++r)
      db.serverConnection()->runNative("DROP VIEW IF EXISTS " + quoteIdentifier(std::string(views.text(r, 0))) + " CASCADE");
    for (const TableShape& t : shape.tables)
      db.serverConnection()->runNative("DROP TABLE IF EXISTS " + quoteIdentifier(asciiLower(t.name)) + " CASCADE");
    db.serverConnection()->schemaChanged();
  } else {
    for (const TableShape& t : shape.tables) db.execute("DROP TABLE IF EXISTS " + quoteIdentifier(t.name));
    if (db.tableExists("sqlite_sequence")) db.execute("DELETE FROM sqlite_sequence");
  }
}

// Reads and writes the fields by name in the same order, so the layout of the target table doesn't
// matter. Counter fields are written like the others, which keeps the ids that other tables may
// refer to.
void copyRows(Database& source, Database& target, const TableShape& table) {
  std::string columns;
  std::string marks;
  for (const FieldDef& f : table.fields) {
    columns += (columns.empty() ? "" : ", ") + quoteIdentifier(f.name);
    marks += marks.empty() ? "(?" : ", ?";
  }
  marks += ")";
  const std::size_t width = table.fields.size();
  // Several rows a statement: a few round trips to a server per table.
  const std::size_t batch = std::max<std::size_t>(1, 2000 / std::max<std::size_t>(1, width));
  const std::string head = "INSERT INTO " + quoteIdentifier(table.name) + " (" + columns + ") VALUES ";
  Params values;
  std::size_t rows = 0;
  std::string fullSql;
  auto flush = [&] {
    if (rows == 0) return;
    // Full batches all have the same text, so it is built once and kept in fullSql. Only the
    // shorter last batch needs a text of its own.
    if (rows == batch && !fullSql.empty()) {
      target.execute(fullSql, values);
    } else {
      std::string sql = head;
      for (std::size_t r = 0; r < rows; ++r) sql += (r ? ", " : "") + marks;
      target.execute(sql, values);
      if (rows == batch) fullSql = sql;
    }
    values.clear();
    rows = 0;
  };
  source.forEachRow("SELECT " + columns + " FROM " + quoteIdentifier(table.name), {},
                    [&](const std::vector<Variant>& row) {
                      values.insert(values.end(), row.begin(), row.end());
                      if (++rows == batch) flush();
                    });
  // Writes the rows left over after the last full batch; it does nothing when there are none.
  flush();
}

// The counter counts on from the source's last id, also past rows deleted
// at the end.
void setCounter(Database& target, const TableShape& table) {
  // Must run after copyRows. Ids inserted explicitly don't move a server's sequence, so without
  // this the next insert would be given an id already in use. Both branches only ever raise the
  // counter: with 57 as the highest row and 60 as the last id given, the next one is 61.
  if (!table.counter) return;
  if (target.onServer()) {
    for (const FieldDef& f : table.fields)
      if (f.type == FieldDef::Type::Counter)
        target.serverConnection()->runNative(
            "SELECT setval(s, greatest($2::bigint, coalesce(pg_sequence_last_value(s), 0))) FROM "
            "(SELECT pg_get_serial_sequence(quote_ident($1), $3)::regclass AS s) q",
            {asciiLower(table.name), std::to_string(*table.counter), asciiLower(f.name)});
    return;
  }
  if (!target.tableExists("sqlite_sequence")) return;
  // sqlite_sequence has no unique key to upsert on, so an UPDATE that changes no row is the sign
  // that the entry is missing. That happens when the copied table has no rows but its source had
  // given ids.
  if (target.execute("UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = ?2", {*table.counter, table.name}) == 0)
    target.execute("INSERT INTO sqlite_sequence (name, seq) VALUES (?1, ?2)", {table.name, *table.counter});
}

// The file ignores a collation on a number; the server refuses one. The
// server's text fields compare without case already.
std::string forServer(const std::string& indexSql, const Shape& shape) {
  static const std::regex onTable(R"re(\sON\s+"?([^"\s(]+)"?)re", std::regex::icase);
  std::smatch m;
  // The captured name is the table behind ON, which decides whose field types apply. A statement
  // without one goes through unchanged.
  if (!std::regex_search(indexSql, m, onTable)) return indexSql;
  std::string sql = indexSql;
  for (const TableShape& t : shape.tables) {
    if (asciiLower(t.name) != asciiLower(m[1].str())) continue;
    for (const FieldDef& f : t.fields) {
      // Text fields keep their collation. With Qty a number and Name a text, (Qty COLLATE NOCASE,
      // Name COLLATE NOCASE) becomes (Qty, Name COLLATE NOCASE).
      if (f.type == FieldDef::Type::Text) continue;
      std::string name;
      // Characters other than letters and digits are escaped so that they match as themselves. The
      // \b in the pattern below keeps Qty from matching inside MinQty.
      for (char c : f.name) name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : std::string("\\") + c;
      const std::regex collated("(\"" + name + "\"|\\b" + name + "\\b)\\s+COLLATE\\s+\\w+", std::regex::icase);
      sql = std::regex_replace(sql, collated, "$1");
    }
  }
  return sql;
}

// The comment stores index.sql and not the text from forServer, so collations taken out for the
// server are still there when serverShape reads the index back.
void createIndex(Database& target, const Definition& index, const Shape& shape) {
  target.execute(target.onServer() ? forServer(index.sql, shape) : index.sql);
  // The server keeps the file's text, so a copy back makes the same index.
  if (target.onServer())
    target.serverConnection()->runNative("COMMENT ON INDEX " + quoteIdentifier(asciiLower(index.name)) + " IS " +
                                         detail::sqlLiteral(Variant(index.sql)));
}

// view.sql is the SELECT alone, as both shape readers deliver it, so a file needs the CREATE VIEW
// head put in front again.
void createView(Database& target, const Definition& view) {
  if (!target.onServer()) {
    target.executeScript("CREATE VIEW " + quoteIdentifier(view.name) + " AS " + view.sql);
    return;
  }
  target.createView(view.name, view.sql);
}

std::string describe(const TableCheck& c) {
  return c.table + " (" + std::to_string(c.rows) + " rows, checksum " + std::to_string(c.checksum) + ")";
}

// The schema's version mark as the schema code reads it, read before the
// snapshot starts.
std::optional<std::int64_t> versionMark(Database& db) { return db.schemaVersion(); }

}  // namespace

// Opens no snapshot of its own: the shape and each table are read by separate statements. A caller
// that needs one state for the whole list must hold a transaction around the call.
std::vector<TableCheck> checkDatabase(Database& db) { return checkTables(db, shapeOf(db)); }

// Indexes needn't be looked at, since none can exist without a table. copyDatabase applies the
// same test to decide whether a target is empty.
bool holdsTables(Database& db) {
  const Shape shape = shapeOf(db);
  return !shape.tables.empty() || !shape.views.empty();
}

// SQLite's declared types are only a preference, so a number field can hold a text such as n/a. A
// server enforces its types, which is why it is answered at once with nothing.
std::optional<TextInNumberField> findTextInNumberField(Database& db) {
  if (db.onServer()) return std::nullopt;
  for (const TableShape& table : fileShape(db).tables) {
    // One read of the table: each number field's value and whether it is a text.
    std::vector<std::string> numbers;
    std::string columns, any;
    for (const FieldDef& f : table.fields) {
      if (f.type == FieldDef::Type::Text) continue;
      const std::string name = quoteIdentifier(f.name);
      // Each number field takes two result columns, value then flag, so field k is at 2k and 2k +
      // 1. For Qty and Price the row (5, 0, n/a, 1) passes over Qty and reports Price with n/a.
      columns += (columns.empty() ? "" : ", ") + name + ", typeof(" + name + ") = 'text'";
      any += (any.empty() ? "" : " OR ") + ("typeof(" + name + ") = 'text'");
      numbers.push_back(f.name);
    }
    if (numbers.empty()) continue;
    std::optional<TextInNumberField> found;
    db.forEachRow("SELECT " + columns + " FROM " + quoteIdentifier(table.name) + " WHERE " + any + " LIMIT 1", {},
                  [&](const std::vector<Variant>& row) {
                    for (std::size_t k = 0; k < numbers.size() && !found; ++k)
                      if (row[2 * k + 1].toInt64() != 0)
                        found = TextInNumberField{table.name, numbers[k], Left(row[2 * k].toTextOrEmpty(), 40)};
                  });
    if (found) return found;
  }
  return std::nullopt;
}

void copyDatabase(Database& source, Database& target, CopyInto how) {
  // Comes before the target's transaction, so a refusal leaves the target untouched.
  if (target.onServer())
    if (const auto text = findTextInNumberField(source))
      throw RuntimeError(err::kReservedError,
                         "The field " + text->field + " of the table " + text->table +
                             " holds text where a number belongs (\"" + text->text + "\"); nothing was copied.",
                         kSource);
  const std::optional<std::int64_t> version = source.onServer() ? versionMark(source) : std::nullopt;
  // Must be open before the shape and the checksums are read, because copyRows reads the source
  // again later. Without one state for all three, a row written in between would make the
  // comparison fail. Declared before tx, it is also destroyed after it.
  ReadSnapshot snapshot(source);
  Shape shape = shapeOf(source);
  if (source.onServer()) shape.version = version;
  const std::vector<TableCheck> expected = checkTables(source, shape);
  // From here on a throw leaves tx uncommitted, including the drops of a Replace, so the old
  // contents of the target come back.
  Database::Transaction tx(target);
  const Shape existing = shapeOf(target);
  if (!existing.tables.empty() || !existing.views.empty()) {
    if (how != CopyInto::Replace)
      throw RuntimeError(err::kDatabaseExists, "The database " + target.path().string() + " is not empty.", kSource);
    dropEverything(target, existing);
  }
  // The order counts: rows before their counter, all tables before the indexes, so that these are
  // built over complete data, and saved queries last, because they read the tables.
  for (const TableShape& table : shape.tables) {
    target.createTable(table.name, table.fields);
    copyRows(source, target, table);
    setCounter(target, table);
  }
  for (const Definition& index : shape.indexes) createIndex(target, index, shape);
  for (const Definition& view : shape.views) createView(target, view);
  if (shape.version) target.setSchemaVersion(static_cast<int>(*shape.version));
  // Uses the source's shape, so both lists cover the same tables and fields. The read runs inside
  // the target's transaction and sees the rows not yet committed.
  const std::vector<TableCheck> copied = checkTables(target, shape);
  // Runs to the longer list, so a table present on one side only is reported as well. The index
  // tests come first and keep either list from being read past its end.
  for (std::size_t i = 0; i < std::max(expected.size(), copied.size()); ++i) {
    if (i < expected.size() && i < copied.size() && expected[i] == copied[i]) continue;
    throw RuntimeError(err::kReservedError,
                       "The copy does not match its source: " +
                           (i < expected.size() ? describe(expected[i]) : std::string("no table")) + " copied as " +
                           (i < copied.size() ? describe(copied[i]) : std::string("no table")) + ".",
                       kSource);
  }
  tx.commit();
}

// Reads the counter without advancing it. The field matters on a server only, where each counter
// field has its own sequence; a SQLite table has at most one.
std::int64_t lastCounterValue(Database& db, const std::string& table, const std::string& field) {
  if (db.onServer()) {
    const detail::ServerRows rows = db.serverConnection()->readNative(
        "SELECT coalesce(pg_sequence_last_value(pg_get_serial_sequence(quote_ident($1), $2)), 0)",
        {asciiLower(table), asciiLower(field)});
    return rows.integer(0, 0).value_or(0);
  }
  if (!db.tableExists("sqlite_sequence")) return 0;
  const Variant seq = db.scalar("SELECT seq FROM sqlite_sequence WHERE name = ?1", {table});
  return seq.isNull() ? 0 : seq.toInt64();
}

std::vector<std::vector<std::int64_t>> reserveCounterValues(Database& db, const std::vector<CounterIds>& counters) {
  if (!db.onServer() || db.inTransaction())
    throw std::logic_error("counter values are reserved on a server, outside a transaction");
  std::vector<std::vector<std::int64_t>> ids(counters.size());
  if (counters.empty()) return ids;
  std::string wanted;
  std::vector<std::string> params;
  for (std::size_t k = 0; k < counters.size(); ++k) {
    // Each counter takes three parameters: the first uses $1 to $3, the second $4 to $6. The
    // number k is written into the SQL and comes back with each id to say which list it belongs
    // to.
    const std::string at = std::to_string(3 * k + 1);
    wanted += (k ? " UNION ALL " : "") + std::string("SELECT ") + std::to_string(k) +
              " AS k, pg_get_serial_sequence(quote_ident($" + at + "), $" + std::to_string(3 * k + 2) +
              ")::regclass AS s, $" + std::to_string(3 * k + 3) + "::bigint AS n";
    params.push_back(asciiLower(counters[k].table));
    params.push_back(asciiLower(counters[k].field));
    params.push_back(std::to_string(counters[k].count));
  }
  // generate_series makes n rows for each counter, and nextval runs once per row. Sorting by k and
  // then by id makes each list rise: counts of 2 and 1 may give {11, 12} and {5}. Other
  // connections can draw in between, so ids needn't be consecutive. A count of 0 gives an empty
  // list.
  const detail::ServerRows rows = db.serverConnection()->readNative(
      "SELECT w.k, nextval(w.s) FROM (" + wanted + ") w, generate_series(1, w.n) ORDER BY 1, 2", params);
  for (int r = 0; r < rows.rows(); ++r)
    ids[static_cast<std::size_t>(rows.integer(r, 0).value_or(0))].push_back(rows.integer(r, 1).value_or(0));
  // Callers may rely on each list having exactly the count asked for; anything else raises here
  // instead of surfacing as a missing id later.
  for (std::size_t k = 0; k < counters.size(); ++k)
    if (static_cast<std::int64_t>(ids[k].size()) != counters[k].count)
      throw std::logic_error("the server gave fewer counter values than were asked for");
  return ids;
}

std::vector<std::string> otherConnections(Database& db) {
  std::vector<std::string> names;
  if (!db.onServer()) return names;
  // pg_backend_pid leaves out this connection, and the backend_type test leaves out the server's
  // own background processes. The address is null for a local socket, which then reads "this
  // computer"; an empty program name reads "a program".
  const detail::ServerRows rows = db.serverConnection()->runNative(
      "SELECT coalesce(nullif(application_name, ''), 'a program'), "
      "coalesce(host(client_addr), 'this computer') FROM pg_stat_activity WHERE datname = current_database() "
      "AND pid <> pg_backend_pid() AND backend_type = 'client backend' ORDER BY backend_start");
  for (int r = 0; r < rows.rows(); ++r) names.push_back(std::string(rows.text(r, 0)) + " at " + std::string(rows.text(r, 1)));
  return names;
}

}  // namespace kelvaro
