// Prepared statements, Variant binding, and the small SQL text helpers.
#include "platform/data/statement.h"

#include <cctype>
#include <cstdio>

#include "platform/data/data_errors.h"

namespace kelvaro::detail {

Statement::Statement(Database& db, const std::string& sql) : db_(db), sql_(translateDialect(sql)) {
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(db_.handle(), sql_.c_str(), static_cast<int>(sql_.size()), &stmt_, &tail);
  if (rc != SQLITE_OK) db_.raise(rc, sql_);
  if (!stmt_) throw RuntimeError(err::kSyntaxError, "Empty SQL statement.", "DAO.Database");
  for (; tail && *tail; ++tail) {
    if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
      sqlite3_finalize(stmt_);
      throw RuntimeError(err::kSyntaxError, "Characters found after end of SQL statement.", "DAO.Database");
    }
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::bind(const Params& params, int first) {
  int count = parameterCount();
  if (first == 1 && static_cast<int>(params.size()) != count) {
    throw RuntimeError(err::kTooFewParameters,
                       "Wrong number of parameters. Expected " + std::to_string(count) + ", given " +
                           std::to_string(params.size()) + ".",
                       "DAO.Database");
  }
  for (std::size_t i = 0; i < params.size(); ++i) bindOne(first + static_cast<int>(i), params[i]);
}

void Statement::bindOne(int index, const Variant& value) {
  int rc = SQLITE_OK;
  switch (value.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: rc = sqlite3_bind_null(stmt_, index); break;
    case Variant::Kind::Integer: rc = sqlite3_bind_int64(stmt_, index, value.asInteger()); break;
    case Variant::Kind::Double: rc = sqlite3_bind_double(stmt_, index, value.asDouble()); break;
    case Variant::Kind::Date: rc = sqlite3_bind_double(stmt_, index, value.asDate().serial); break;
    case Variant::Kind::Boolean: rc = sqlite3_bind_int64(stmt_, index, value.asBoolean() ? -1 : 0); break;
    case Variant::Kind::Text:
      rc = sqlite3_bind_text64(stmt_, index, value.asText().data(), value.asText().size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
      break;
  }
  if (rc != SQLITE_OK) db_.raise(rc, sql_);
}

bool Statement::step() {
  db_.functionError_.reset();
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3_reset(stmt_);
  db_.raise(rc, sql_);
}

void Statement::reset() { sqlite3_reset(stmt_); }

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }
int Statement::columnCount() const { return sqlite3_column_count(stmt_); }
std::string Statement::columnName(int i) const { return sqlite3_column_name(stmt_, i); }
std::int64_t Statement::columnInt64(int i) const { return sqlite3_column_int64(stmt_, i); }

Variant Statement::column(int i) const {
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return Variant(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT: return Variant(sqlite3_column_double(stmt_, i));
    case SQLITE_NULL: return Variant::null();
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
      return Variant(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))));
    }
  }
}

std::string quoteIdentifier(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string sqlLiteral(const Variant& value) {
  switch (value.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: return "NULL";
    case Variant::Kind::Integer: return std::to_string(value.asInteger());
    case Variant::Kind::Boolean: return value.asBoolean() ? "-1" : "0";
    case Variant::Kind::Double:
    case Variant::Kind::Date: {
      char buf[40];
      double d = value.kind() == Variant::Kind::Double ? value.asDouble() : value.asDate().serial;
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

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

namespace {

struct Token {
  std::size_t begin, end;
  bool word;  // identifier or keyword (not quoted)
};

// Splits SQL into tokens, skipping blanks and comments; quoted strings and
// identifiers are single tokens.
std::vector<Token> tokenize(const std::string& s) {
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
          if (close != ']' && i + 1 < n && s[i + 1] == close) { i += 2; continue; }
          ++i;
          break;
        }
        ++i;
      }
      out.push_back({b, i, false});
    } else if (std::isalnum(c) || c == '_' || c >= 0x80) {
      while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' ||
                       static_cast<unsigned char>(s[i]) >= 0x80))
        ++i;
      out.push_back({b, i, true});
    } else {
      out.push_back({b, ++i, false});
    }
  }
  return out;
}

bool tokenIs(const std::string& s, const Token& t, const char* word) {
  return t.word && sameName(s.substr(t.begin, t.end - t.begin), word);
}

}  // namespace

std::string translateDialect(const std::string& sql) {
  std::vector<Token> tokens = tokenize(sql);
  // Edits as (begin, end, replacement), in text order.
  struct Edit {
    std::size_t begin, end;
    std::string text;
  };
  std::vector<Edit> edits;
  if (tokens.size() > 2 && tokenIs(sql, tokens[0], "delete") && !tokenIs(sql, tokens[1], "from")) {
    for (std::size_t k = 1; k < tokens.size(); ++k) {
      if (tokenIs(sql, tokens[k], "from")) {
        edits.push_back({tokens[1].begin, tokens[k].begin, ""});
        break;
      }
    }
  }
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    bool call = sql[tokens[k + 1].begin] == '(' && !tokens[k + 1].word;
    if (call && (tokenIs(sql, tokens[k], "left") || tokenIs(sql, tokens[k], "right")))
      edits.push_back({tokens[k].begin, tokens[k].begin, "str_"});
  }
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

}  // namespace kelvaro::detail
