// One stored form per value: conversion by the field's declared type, and
// the fields a statement's parameters stand for.
#include "platform/data/field_values.h"

#include <cctype>

#include "platform/data/data_errors.h"
#include "platform/data/sql_text.h"
#include "platform/value/names.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro::detail {

namespace {

// The cast to unsigned char matters for bytes above 127: std::toupper is undefined for a negative
// char.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Keeps an operand such as the null in "? = null" from being taken for a field. A bracketed or
// quoted name is not tested, so [Order] or even [Set] can be a field.
bool isKeyword(const std::string& word) {
  static const char* const kWords[] = {"and", "or", "not", "where", "set", "values", "select", "from", "is",
                                       "null", "like", "in", "between", "when", "then", "else", "case", "on"};
  for (const char* k : kWords)
    if (sameName(word, k)) return true;
  return false;
}

}  // namespace

// The order of the tests decides when several match: "FLOATING POINT" holds INT inside POINT and
// is Integer, and so would "CHARINT" be.
FieldAffinity affinityOfDeclared(const std::string& declared) {
  std::string t = upper(declared);
  if (t.find("INT") != std::string::npos) return FieldAffinity::Integer;
  for (const char* text : {"CHAR", "CLOB", "TEXT"})
    if (t.find(text) != std::string::npos) return FieldAffinity::Text;
  if (t.empty() || t.find("BLOB") != std::string::npos) return FieldAffinity::Other;
  // All other types, such as DOUBLE, DECIMAL(10,2) and DATETIME, count as Real.
  return FieldAffinity::Real;
}

Variant valueForField(FieldAffinity affinity, const Variant& value, bool strict) {
  if (value.isNull() || value.isEmpty()) return Variant::null();
  try {
    switch (affinity) {
      case FieldAffinity::Text: return value.isText() ? value : Variant(CStr(value));
      case FieldAffinity::Integer:
        // Left before any conversion is tried, so even the text "12" stays text when not strict.
        if (!strict && value.isText()) return value;
        return Variant(static_cast<long long>(CLng(value)));
      case FieldAffinity::Real:
        if (!strict && value.isText()) return value;
        // An integer is not sent through a double, which can't hold each whole number above 2^53.
        return value.kind() == Variant::Kind::Integer ? value : Variant(CDbl(value));
      case FieldAffinity::Other: break;
    }
  } catch (const RuntimeError& e) {
    // Only a strict write's type mismatch is renamed; other errors go on unchanged.
    if (e.number() != err::kTypeMismatch || !strict) throw;
    throw RuntimeError(err::kDataTypeConversion, "Data type conversion error.", "DAO.Field");
  }
  return value;
}

// An empty result means no parameters or a statement that can't be mapped. The table is set before
// the parameters are read, so it can be named even when the result is empty.
std::vector<std::optional<std::string>> parameterFields(const std::string& sql, std::string& table) {
  std::vector<SqlToken> tokens = tokenizeSql(sql);
  auto text = [&](std::size_t k) { return sql.substr(tokens[k].begin, tokens[k].end - tokens[k].begin); };
  auto is = [&](std::size_t k, const char* word) { return k < tokens.size() && tokens[k].word && sameName(text(k), word); };
  // Gives '\0' for a word and past the last token, and is() gives false there, so the code below
  // looks ahead without testing the bounds.
  auto ch = [&](std::size_t k) { return k < tokens.size() && !tokens[k].word ? sql[tokens[k].begin] : '\0'; };
  // A field name: a word that is no keyword, or a name in brackets or double quotes.
  auto field = [&](std::size_t k) -> std::optional<std::string> {
    if (k >= tokens.size()) return std::nullopt;
    std::string t = text(k);
    if (tokens[k].word) return isKeyword(t) || std::isdigit(static_cast<unsigned char>(t[0])) ? std::nullopt
                                                                                              : std::optional(t);
    if (t.size() > 2 && (t[0] == '[' || t[0] == '"')) return t.substr(1, t.size() - 2);
    return std::nullopt;
  };
  table.clear();
  std::vector<std::optional<std::string>> fields;
  if (tokens.empty()) return fields;
  // The one table of the statement (after a WITH, of the statement past its queries).
  const std::size_t head = statementHead(sql, tokens);
  const bool insert = is(head, "insert") && is(head + 1, "into");
  const bool update = is(head, "update");
  std::size_t at = tokens.size();
  if (insert) at = head + 2;
  if (update) at = head + 1;
  // Here at == tokens.size() means no table found yet, so the loop ends at the first FROM.
  for (std::size_t k = head; at == tokens.size() && k < tokens.size(); ++k)
    if (is(k, "from")) at = k + 1;
  if (at >= tokens.size() || !field(at)) return fields;
  // A comma right after the table's name brings in a second table. Later commas are let pass,
  // since they also part the fields of an ORDER BY.
  for (std::size_t k = at + 1; k < tokens.size(); ++k)
    if (is(k, "join") || (ch(k) == ',' && !insert && !update && k == at + 1)) return fields;
  table = *field(at);

  // INSERT INTO t (fields) VALUES (?, ...): each lone ? takes its field.
  std::vector<std::string> insertFields;
  std::size_t valuesAt = tokens.size();
  if (insert && ch(at + 1) == '(') {
    std::size_t k = at + 2;
    // A column that can't be read still adds an empty name, so that the later ones keep their
    // places.
    for (; k < tokens.size() && ch(k) != ')'; ++k)
      if (ch(k) != ',') insertFields.push_back(field(k).value_or(""));
    if (is(k + 1, "values") && ch(k + 2) == '(') valuesAt = k + 3;
  }
  std::size_t valueIndex = 0;
  int depth = 0;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const char c = ch(k);
    // ++depth stands first so that every "(" is counted. Each outer "(" of VALUES (?, ?), (?, ?)
    // starts again at the first field.
    if (c == '(' && ++depth == 1 && k + 1 >= valuesAt) valueIndex = 0;
    if (c == ')') --depth;
    // In VALUES (max(1, 2), ?) the inner comma is at depth 2 and not counted, so the ? has index 1
    // and takes the second field.
    if (c == ',' && depth == 1 && k > valuesAt) ++valueIndex;
    if (c != '?') continue;
    if (k + 1 < tokens.size() && tokens[k + 1].word && tokens[k + 1].begin == tokens[k].end) return {};  // ?NNN
    std::optional<std::string> target;
    if (k >= valuesAt && depth == 1 && ch(k - 1) != '\0' && (ch(k - 1) == '(' || ch(k - 1) == ',') &&
        (ch(k + 1) == ',' || ch(k + 1) == ')') && valueIndex < insertFields.size())
      target = insertFields[valueIndex];
    // field <op> ? and ? <op> field, with = < > <> <= >= !=
    auto op = [&](std::size_t j) { const char o = ch(j); return o == '=' || o == '<' || o == '>' || o == '!'; };
    // Operators come as one token per character. For "price >= ?" j steps back from "=" to ">",
    // and the token before it, price, is the field.
    if (!target && k > 1 && op(k - 1)) {
      std::size_t j = k - 1;
      while (j > 0 && op(j - 1)) --j;
      if (j > 0) target = field(j - 1);
    }
    if (!target && op(k + 1)) {
      std::size_t j = k + 1;
      while (j + 1 < tokens.size() && op(j + 1)) ++j;
      // A name followed by "." or "(" is a qualifier or a function, as in "? < abs(x)", and gives
      // no field.
      if (ch(j + 2) != '.' && ch(j + 2) != '(') target = field(j + 1);
    }
    if (target && target->empty()) target.reset();
    // Added even when no field was found, so that index n - 1 stays parameter n.
    fields.push_back(target);
  }
  return fields;
}

}  // namespace kelvaro::detail
