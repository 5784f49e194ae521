// SQL text helpers: quoting of names, literals, dialect translation, query shapes.
#include "platform/data/sql_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/data/database.h"
#include "platform/value/names.h"

namespace kelvaro {

// Rewrites and inspects SQL as text, without a grammar: the tokenizer splits a statement into byte
// ranges, and the other functions test those tokens and cut or insert at their offsets.
// translateDialect gathers edits against the untouched text and splices them in at the end.
// analyseQuery records offsets in a QueryShape, and the query builders at the end slice by them,
// so they must be given the very string that was analysed. Separate writers turn Variant values
// into SQL literals and JSON. Nothing is kept between calls.
std::string quoteIdentifier(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    // A quote inside the name is doubled, so a"b becomes "a""b" and does not end the name early.
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace kelvaro

namespace kelvaro::detail {

std::string asciiLower(std::string_view name) {
  std::string s(name);
  // tolower is defined only for unsigned char values and EOF, so a UTF-8 byte, negative where char
  // is signed, needs the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string sqlLiteral(const Variant& value) {
  switch (value.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: return "NULL";
    case Variant::Kind::Integer: return std::to_string(value.asInteger());
    // True is -1, the same number setResult gives SQLite for a Boolean.
    case Variant::Kind::Boolean: return value.asBoolean() ? "-1" : "0";
    case Variant::Kind::Double:
    case Variant::Kind::Date: {
      char buf[40];
      double d = value.kind() == Variant::Kind::Double ? value.asDouble() : value.asDate().serial;
      // Seventeen significant digits are enough to read back the same finite double.
      std::snprintf(buf, sizeof buf, "%.17g", d);
      return buf;
    }
    case Variant::Kind::Text: {
      std::string out = "'";
      for (char c : value.asText()) {
        if (c == '\'') out += '\'';
        out += c;
      }
      return out + "'";
    }
  }
  return "NULL";
}

namespace {

using Token = SqlToken;

// Splits SQL into tokens, skipping blanks and comments; quoted strings and
// identifiers are single tokens.
std::vector<Token> tokenize(const std::string& s) {
  // The tokens come out in text order and never overlap. Malformed text raises no error: an
  // unclosed comment or quoted string simply runs to the end.
  std::vector<Token> out;
  std::size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isspace(c)) { ++i; continue; }
    if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      std::size_t e = s.find("*/", i + 2);
      i = e == std::string::npos ? n : e + 2;
      continue;
    }
    std::size_t b = i;
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      char close = c == '[' ? ']' : static_cast<char>(c);
      ++i;
      while (i < n) {
        if (s[i] == close) {
          // A doubled quote stays inside its token, so 'it''s' is one token. Brackets have no such
          // escape and end at the first ].
          if (close != ']' && i + 1 < n && s[i + 1] == close) { i += 2; continue; }
          ++i;
          break;
        }
        ++i;
      }
      out.push_back({b, i, false});
    } else if (std::isalnum(c) || c == '_' || c >= 0x80) {
      // Bytes from 0x80 up count as letters, which keeps a UTF-8 name whole. Numbers are words
      // too: 12 is one word, while 1.5 gives three tokens.
      while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' ||
                       static_cast<unsigned char>(s[i]) >= 0x80))
        ++i;
      out.push_back({b, i, true});
    } else {
      // Operators are split into single characters, so <= gives two tokens and || gives two.
      out.push_back({b, ++i, false});
    }
  }
  return out;
}

bool tokenIs(const std::string& s, const Token& t, const char* word) {
  // Quoted tokens are not words, so a field written "from" is not taken for the keyword.
  return t.word && sameName(s.substr(t.begin, t.end - t.begin), word);
}

}  // namespace

std::vector<SqlToken> tokenizeSql(const std::string& sql) { return tokenize(sql); }

// Gives an index into tokens, not a text offset. In WITH a AS (SELECT 1) UPDATE t, the inner
// SELECT is passed over at depth 1 and the result is 7, the UPDATE. It is 0 for an empty list as
// well, so check for that before indexing.
std::size_t statementHead(const std::string& sql, const std::vector<SqlToken>& tokens) {
  if (tokens.empty() || !tokenIs(sql, tokens[0], "with")) return 0;
  int depth = 0;
  for (std::size_t k = 1; k < tokens.size(); ++k) {
    const char c = tokens[k].word ? '\0' : sql[tokens[k].begin];
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth > 0) continue;
    for (const char* word : {"select", "insert", "update", "delete"})
      if (tokenIs(sql, tokens[k], word)) return k;
  }
  return 0;
}

std::string jsonRows(const std::vector<Variant>& values, std::size_t columns) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The values 1, 2, 3, 4 in 2 columns give [[1,2],[3,4]]: each row's first value closes the row
    // before it. columns must not be 0 when there are values; no values at all give [].
    if (i % columns == 0) out += i ? "],[" : "[";
    else out += ",";
    const Variant& v = values[i];
    char number[40];
    switch (v.kind()) {
      case Variant::Kind::Integer: out += std::to_string(v.asInteger()); break;
      case Variant::Kind::Double:
        if (std::isfinite(v.asDouble())) {
          std::snprintf(number, sizeof number, "%.17g", v.asDouble());
          out += number;
          // A whole number stays a real number, as the query gave it.
          if (std::string_view(number).find_first_of(".eEn") == std::string_view::npos) out += ".0";
        } else {
          // JSON has no infinity; a number too large for a double is read by SQLite as one.
          out += v.asDouble() > 0 ? "9e999" : "-9e999";
        }
        break;
      case Variant::Kind::Text:
        out += '"';
        for (unsigned char c : v.asText()) {
          if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
          } else if (c < 0x20) {
            std::snprintf(number, sizeof number, "\\u%04x", c);
            out += number;
          } else {
            out += static_cast<char>(c);
          }
        }
        out += '"';
        break;
      default: out += "null"; break;
    }
  }
  return out + (values.empty() ? "]" : "]]");
}

namespace {

// The type names of a CAST whose result is a number.
bool numberType(const std::string& sql, const Token& t) {
  for (const char* name : {"bigint", "int", "integer", "real", "double", "numeric", "float", "smallint"})
    if (tokenIs(sql, t, name)) return true;
  return false;
}

}  // namespace

std::string translateDialect(const std::string& sql) {
  // The text is tokenized once, and every rule below looks at the original tokens, so no rule sees
  // what another inserted. An edit whose begin equals its end is a pure insertion.
  std::vector<Token> tokens = tokenize(sql);
  // Edits as (begin, end, replacement), in text order.
  struct Edit {
    std::size_t begin, end;
    std::string text;
  };
  std::vector<Edit> edits;
  // DELETE T.* FROM T loses everything from its second token up to FROM and becomes DELETE FROM T.
  if (tokens.size() > 2 && tokenIs(sql, tokens[0], "delete") && !tokenIs(sql, tokens[1], "from")) {
    for (std::size_t k = 1; k < tokens.size(); ++k) {
      if (tokenIs(sql, tokens[k], "from")) {
        edits.push_back({tokens[1].begin, tokens[k].begin, ""});
        break;
      }
    }
  }
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    // Only a name followed by a parenthesis is a call, which leaves LEFT JOIN alone; blanks
    // between the two do not matter.
    bool call = sql[tokens[k + 1].begin] == '(' && !tokens[k + 1].word;
    if (call && (tokenIs(sql, tokens[k], "left") || tokenIs(sql, tokens[k], "right")))
      edits.push_back({tokens[k].begin, tokens[k].begin, "str_"});
  }
  // The dialect's & joins text.
  for (const Token& t : tokens)
    if (!t.word && sql[t.begin] == '&') edits.push_back({t.begin, t.end, "||"});
  // A function's result has no collation: compared with a value it would
  // compare with regard to case, unlike the fields.
  auto comparison = [&](std::size_t k) {
    // The index lies past the end when a call closes the statement.
    if (k >= tokens.size()) return false;
    char c = sql[tokens[k].begin];
    return (!tokens[k].word && (c == '=' || c == '<' || c == '>' || c == '!')) || tokenIs(sql, tokens[k], "in") ||
           tokenIs(sql, tokens[k], "like");
  };
  // Functions whose result is a number need no collation; leaving them bare
  // also lets an index on the same expression serve the comparison.
  auto numeric = [&](const Token& t) {
    for (const char* name : {"abs", "avg", "calendar_day", "cdbl", "cents", "cint", "clng", "count", "instr",
                                  "len", "length", "round", "seconds_of_day", "sum", "total", "val"})
      if (tokenIs(sql, t, name)) return true;
    return false;
  };
  // UCASE(Name) = ? becomes UCASE(Name) COLLATE NOCASE = ?, and a call on the right of the
  // operator is treated alike. Nested calls are judged on their own when k reaches them.
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (!tokens[k].word || sql[tokens[k + 1].begin] != '(' || tokens[k + 1].word || numeric(tokens[k])) continue;
    std::size_t close = k + 1;
    for (int depth = 0; close < tokens.size(); ++close) {
      char c = sql[tokens[close].begin];
      if (!tokens[close].word && c == '(') ++depth;
      if (!tokens[close].word && c == ')' && --depth == 0) break;
    }
    // With no matching parenthesis the extent of the call is unknown, so the search for collations
    // stops here.
    if (close >= tokens.size()) break;
    // A cast to a number is a number too: with a collation its comparison
    // would miss the field's index ("Invoice = CAST(? AS BIGINT)").
    if (tokenIs(sql, tokens[k], "cast") && close > k + 2 && numberType(sql, tokens[close - 1])) continue;
    // A collation the statement names for the comparison is kept.
    bool named = false;
    // AND, OR, a comma or a closing parenthesis ends the comparison; a COLLATE beyond it belongs
    // to something else.
    for (std::size_t j = close + 1; j < tokens.size() && !named; ++j) {
      if (tokenIs(sql, tokens[j], "and") || tokenIs(sql, tokens[j], "or") || sql[tokens[j].begin] == ')' ||
          sql[tokens[j].begin] == ',')
        break;
      named = tokenIs(sql, tokens[j], "collate");
    }
    if (!named && (comparison(close + 1) || (k > 0 && comparison(k - 1))))
      edits.push_back({tokens[close].end, tokens[close].end, " COLLATE NOCASE"});
  }
  // The schema's fields Check, Add, Default and In are keywords of SQLite;
  // in data statements they are quoted where they stand as names: always for
  // the first two (keywords of table definitions only), Default unless
  // VALUES follows, In unless a list "(" follows.
  bool data = !tokens.empty() && (tokenIs(sql, tokens[0], "select") || tokenIs(sql, tokens[0], "insert") ||
                                  tokenIs(sql, tokens[0], "update") || tokenIs(sql, tokens[0], "delete"));
  for (std::size_t k = 0; data && k < tokens.size(); ++k) {
    bool last = k + 1 == tokens.size();
    bool valuesNext = !last && tokenIs(sql, tokens[k + 1], "values");
    bool listNext = !last && sql[tokens[k + 1].begin] == '(';
    if (tokenIs(sql, tokens[k], "check") || tokenIs(sql, tokens[k], "add") ||
        (tokenIs(sql, tokens[k], "default") && !valuesNext) || (tokenIs(sql, tokens[k], "in") && !listNext)) {
      // Two insertions around the word leave its spelling as it was. A name already in quotes is
      // not a word, so it is not quoted twice.
      edits.push_back({tokens[k].begin, tokens[k].begin, "\""});
      edits.push_back({tokens[k].end, tokens[k].end, "\""});
    }
  }
  // The passes above do not add their edits in text order, and the splice below goes through the
  // text only once, forwards.
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  if (edits.empty()) return sql;
  std::string out;
  std::size_t pos = 0;
  for (const Edit& e : edits) {
    if (e.begin < pos) continue;  // inside a part already removed
    out.append(sql, pos, e.begin - pos);
    out += e.text;
    pos = e.end;
  }
  out.append(sql, pos, std::string::npos);
  return out;
}

QueryShape analyseQuery(const std::string& sql) {
  QueryShape q;
  std::vector<Token> tokens = tokenize(sql);
  // Set before any return, because inTableOrder and withoutOrderBy cut at end whatever the
  // statement is.
  q.end = sql.size();
  while (q.end > 0 && (std::isspace(static_cast<unsigned char>(sql[q.end - 1])) || sql[q.end - 1] == ';')) --q.end;
  if (tokens.empty() || !tokenIs(sql, tokens[0], "select")) return q;
  q.leadingSelect = true;
  std::size_t k = 0;
  if (tokens.size() > 1 && tokenIs(sql, tokens[1], "all")) k = 1;
  if (tokens.size() > 1 && (tokenIs(sql, tokens[1], "distinct") || tokenIs(sql, tokens[1], "distinctrow"))) {
    // The positions stay npos and select stays false, so withKeyColumn and keysOnly answer with an
    // empty string.
    q.grouped = true;
    return q;
  }
  q.fieldsBegin = tokens[k].end;
  int depth = 0;
  bool orderItemStarts = false;  // the next token begins an ORDER BY term
  for (std::size_t i = k + 1; i < tokens.size(); ++i) {
    char c = sql[tokens[i].begin];
    bool bracket = !tokens[i].word && (c == '(' || c == ')');
    // Tested before depth changes, on the first token of each term: both ORDER BY 2 and ORDER BY
    // Name, 2 set it.
    if (depth == 0 && orderItemStarts && std::isdigit(static_cast<unsigned char>(c))) q.orderByPosition = true;
    orderItemStarts = false;
    if (bracket) depth += c == '(' ? 1 : -1;
    if (depth != 0 || bracket) continue;
    if (tokenIs(sql, tokens[i], "union") || tokenIs(sql, tokens[i], "intersect") || tokenIs(sql, tokens[i], "except")) {
      // Positions found so far belong to the first SELECT alone, so a fresh shape without them is
      // returned.
      QueryShape compound;
      compound.end = q.end;
      compound.leadingSelect = true;
      return compound;
    }
    if (q.from == q.npos && tokenIs(sql, tokens[i], "from")) q.from = tokens[i].begin;
    if (i + 1 < tokens.size() && tokenIs(sql, tokens[i], "group") && tokenIs(sql, tokens[i + 1], "by")) q.grouped = true;
    if (i + 1 < tokens.size() && tokenIs(sql, tokens[i], "order") && tokenIs(sql, tokens[i + 1], "by")) {
      q.orderBy = tokens[i].begin;
      orderItemStarts = true;
      // Stepping over BY makes the next token the start of the first term.
      ++i;
    } else if (q.orderBy != q.npos && !q.limit && c == ',') {
      orderItemStarts = true;
    }
    if (tokenIs(sql, tokens[i], "limit")) q.limit = true;
  }
  q.select = q.from != q.npos;
  return q;
}

std::string withKeyColumn(const std::string& sql, const QueryShape& q) {
  if (!q.select) return {};
  // SELECT a FROM t has fieldsBegin 6, just after SELECT, and gives SELECT rowid AS kv_key, a FROM
  // t.
  return sql.substr(0, q.fieldsBegin) + " rowid AS kv_key," + sql.substr(q.fieldsBegin, q.end - q.fieldsBegin);
}

std::string keysOnly(const std::string& sql, const QueryShape& q) {
  // A position such as ORDER BY 2 would count columns that the shortened list no longer has.
  if (!q.select || q.orderByPosition) return {};
  return sql.substr(0, q.fieldsBegin) + " rowid " + sql.substr(q.from, q.end - q.from);
}

std::string inTableOrder(const std::string& sql, const QueryShape& q) {
  if (q.orderBy != q.npos || q.limit || sql.empty()) return sql;
  // Appending at end rather than after the whole text keeps the clause in front of a closing
  // semicolon.
  return sql.substr(0, q.end) + " ORDER BY rowid";
}

std::string withoutOrderBy(const std::string& sql, const QueryShape& q) {
  // With LIMIT the order decides which rows are returned, so it has to stay.
  if (q.orderBy == q.npos || q.limit) return sql.substr(0, q.end);
  return sql.substr(0, q.orderBy);
}

}  // namespace kelvaro::detail
