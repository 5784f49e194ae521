// The list-order rule: a read of one table without an order of its own comes
// in the table's order on both engines (the server's own order moves a row
// it updated to the end).
#include <set>

#include "platform/data/sql_text.h"
#include "platform/value/names.h"

namespace kelvaro::detail {

std::string inListOrder(const std::string& sql, const std::function<bool(const std::string& table)>& counted) {
  const QueryShape q = analyseQuery(sql);
  if (!q.select || q.grouped || q.limit || q.orderBy != q.npos) return sql;
  const std::vector<SqlToken> tokens = tokenizeSql(sql.substr(0, q.end));
  const std::size_t count = tokens.size();
  auto text = [&](std::size_t k) { return sql.substr(tokens[k].begin, tokens[k].end - tokens[k].begin); };
  auto is = [&](std::size_t k, const char* word) { return k < count && tokens[k].word && sameName(text(k), word); };
  auto ch = [&](std::size_t k) { return k < count && !tokens[k].word ? sql[tokens[k].begin] : '\0'; };
  auto name = [&](std::size_t k) { return k < count && (tokens[k].word || ch(k) == '"' || ch(k) == '[' || ch(k) == '`'); };
  std::size_t from = 0;
  while (from < count && tokens[from].begin != q.from) ++from;
  // One value for all rows (count(*), sum(...)) has no order.
  static const std::set<std::string> kAggregates = {"count", "sum", "avg", "min", "max", "total", "group_concat",
                                                    "string_agg", "stdev", "var", "first", "last"};
  for (std::size_t k = 1; k < from; ++k) {
    if (!tokens[k].word || ch(k + 1) != '(') continue;
    std::string word = text(k);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (kAggregates.contains(word)) return sql;
  }
  // FROM table [[AS] alias], then the end or WHERE.
  std::size_t k = from + 1;
  if (!name(k) || ch(k + 1) == '.' || ch(k + 1) == '(') return sql;
  const std::string table = tokens[k].word ? text(k) : text(k).substr(1, text(k).size() - 2);
  std::string qualifier = text(k);
  ++k;
  if (is(k, "as")) ++k;
  if (name(k) && !is(k, "where")) qualifier = text(k++);
  if (k < count && !is(k, "where")) return sql;
  // A WHERE with a query of its own in it is left as it is (its rowid would be ambiguous).
  for (std::size_t j = k; j < count; ++j)
    if (is(j, "select")) return sql;
  if (!counted(table)) return sql;
  return sql.substr(0, q.end) + " ORDER BY " + qualifier + ".rowid";
}

}  // namespace kelvaro::detail
