// The file's SQL dialect in the server's: parameters, names, collation,
// function names and the column types of table definitions.
#include <cctype>
#include <map>
#include <set>

#include "platform/data/server.h"
#include "platform/data/sql_text.h"
#include "platform/value/names.h"

namespace kelvaro::detail {

namespace {

// A name as the server keeps it: quoted, in lower case (names compare
// without regard to case, as on the file).
std::string serverName(const std::string& name) { return quoteIdentifier(asciiLower(name)); }

// The text of a quoted name token ("x", [x] or `x`) without its quotes.
std::string unquoted(const std::string& token) {
  std::string inner = token.substr(1, token.size() >= 2 ? token.size() - 2 : 0);
  if (token[0] == '"') {
    std::string out;
    for (std::size_t i = 0; i < inner.size(); ++i) {
      out += inner[i];
      if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    return out;
  }
  return inner;
}

// Functions whose server name differs from the dialect's.
struct Rename {
  const char* dialect;
  const char* server;
};
constexpr Rename kRenames[] = {{"format", "kv_format"}, {"ifnull", "coalesce"}, {"json_each", "kv_json_keys"}, {"trim", "kv_trim"}, {"char", "kv_char"}, {"substr", "kv_substr"},
                               // The counter the connection's last INSERT gave its row.
                               {"last_insert_rowid", "kv_last_insert_rowid"}};

}  // namespace

// A case-blind field's order key: its lower-cased text, byte by byte (the
// file's fold). A text of ASCII alone (as many bytes as characters) is
// lower-cased without the language library, which costs many times more a
// row.
std::string foldedOrderKey(const std::string& field) {
  return "(CASE WHEN octet_length(" + field + ") = length(" + field + ") THEN lower(" + field +
         " COLLATE \"C\") ELSE lower(" + field + " COLLATE \"und-x-icu\") COLLATE \"C\" END)";
}

std::vector<std::string> splitScript(const std::string& sql) {
  std::vector<std::string> statements;
  std::size_t from = 0;
  int depth = 0;
  std::string part;
  for (const SqlToken& t : tokenizeSql(sql)) {
    const char c = t.word ? '\0' : sql[t.begin];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ';' && depth == 0) {
      part = sql.substr(from, t.begin - from);
      if (part.find_first_not_of(" \t\r\n") != std::string::npos) statements.push_back(part);
      from = t.end;
    }
  }
  part = sql.substr(from);
  if (!tokenizeSql(part).empty()) statements.push_back(part);
  return statements;
}

ServerSql serverDialect(const std::string& sql, const std::function<std::string(const std::string&)>& counterOf,
                        const std::function<FieldOrder(const std::string&, const std::string&)>& orderOf) {
  ServerSql out;
  const std::vector<SqlToken> tokens = tokenizeSql(sql);
  auto text = [&](std::size_t k) { return sql.substr(tokens[k].begin, tokens[k].end - tokens[k].begin); };
  auto is = [&](std::size_t k, const char* word) { return k < tokens.size() && tokens[k].word && sameName(text(k), word); };
  auto ch = [&](std::size_t k) { return k < tokens.size() && !tokens[k].word ? sql[tokens[k].begin] : '\0'; };
  // Trailing semicolons (and what follows them) are left out.
  std::size_t count = tokens.size();
  while (count > 0 && ch(count - 1) == ';') --count;

  // The file's page cache: the server keeps its memory itself.
  if (is(0, "pragma") && is(1, "cache_size")) {
    out.text = count > 2 ? "SELECT NULL" : "SELECT -2000";
    out.writes = false;
    return out;
  }
  // The statement proper: after a WITH, the first word past its queries.
  const std::size_t head = statementHead(sql, tokens);
  out.writes = !is(head, "select");
  out.changesSchema = is(0, "create") || is(0, "alter") || is(0, "drop");
  if (is(head, "insert") && is(head + 1, "into") && count > head + 2)
    out.insertTable = asciiLower(tokens[head + 2].word ? text(head + 2) : unquoted(text(head + 2)));
  {
    const bool intoOrFrom = (is(head, "insert") && is(head + 1, "into")) || (is(head, "delete") && is(head + 1, "from"));
    const std::size_t named = is(head, "update") ? head + 1 : intoOrFrom ? head + 2 : 0;
    if (named > 0 && count > named)
      out.writtenTable = asciiLower(tokens[named].word ? text(named) : unquoted(text(named)));
    // An insert changes rows too where it updates on a conflict.
    bool upserts = false;
    for (std::size_t k = head; k + 1 < count && !upserts; ++k) upserts = is(k, "do") && is(k + 1, "update");
    out.changesRows = !out.writtenTable.empty() && (!intoOrFrom || is(head, "delete") || upserts);
  }
  // A table definition: CREATE [TEMP] TABLE [IF NOT EXISTS] name, or ALTER TABLE name.
  bool definition = false;
  std::string table;
  {
    std::size_t k = 1;
    if (is(0, "create") && (is(1, "temp") || is(1, "temporary"))) k = 2;
    if ((is(0, "create") || is(0, "alter")) && is(k, "table")) {
      definition = true;
      k += is(k + 1, "if") ? 4 : 1;
      if (k < count) table = asciiLower(tokens[k].word ? text(k) : unquoted(text(k)));
    }
  }

  // An index on the server takes each text field's own case-blind
  // collation; a collation named on a number field would be refused.
  const bool index = is(0, "create") && (is(1, "index") || (is(1, "unique") && is(2, "index")));
  if (index) {
    // The index keeps the file's text, so a copy into a file (a backup) makes
    // the same index; one on expressions also holds the fields they read
    // (kv_cover_index, which keeps that text).
    std::size_t k = is(1, "unique") ? 3 : 2;
    if (is(k, "if")) k += 3;
    if (k < count) {
      const std::string name = serverName(tokens[k].word ? text(k) : unquoted(text(k)));
      out.followUps = {"COMMENT ON INDEX " + name + " IS " + sqlLiteral(Variant(sql.substr(0, tokens[count - 1].end))),
                       "SELECT kv_cover_index(" + sqlLiteral(Variant(name)) + "::regclass)"};
    }
  }
  std::string& result = out.text;
  std::size_t pos = 0;
  int largest = 0;
  // Null sorts first, as on the file: each ORDER BY term gets NULLS FIRST
  // (ascending) or NULLS LAST (descending) unless it says. One entry per
  // bracket level: whether an ORDER BY list is open there, and whether its
  // current term said DESC or NULLS.
  struct Order {
    bool open = false, descending = false, nulls = false;
    bool subquery = false;  // a query in FROM or JOIN, which needs a name on the server
    std::string call;       // the function whose arguments the brackets hold
    std::size_t from = 0;   // where the brackets open
    bool textFirst = false; // coalesce(x, ''): x is read as text, as the file gives a number there
  };
  std::string closedCall;  // the function whose brackets closed last
  // desc is a field's name (not the order's word) after these.
  auto nameFollows = [&](std::size_t k) {
    if (k == 0) return true;
    const char c = ch(k - 1);
    if (c == '(' || c == ',' || c == '.' || c == '|' || c == '=' || c == '<' || c == '>') return true;
    for (const char* w : {"select", "set", "where", "and", "or", "on", "by", "distinct", "not", "when", "then", "else"})
      if (is(k - 1, w)) return true;
    return false;
  };
  // The arguments of the call whose name is token k: their count at the top level.
  auto argumentsOf = [&](std::size_t k) {
    int depth = 0, commas = 0;
    for (std::size_t j = k + 1; j < count; ++j) {
      const char c = ch(j);
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) break;
      if (c == ',' && depth == 1) ++commas;
    }
    return commas + 1;
  };
  auto isNumber = [&](std::size_t k) {
    return k < count && tokens[k].word && std::isdigit(static_cast<unsigned char>(sql[tokens[k].begin]));
  };
  int subqueries = 0;
  auto aliasFollows = [&](std::size_t k) {
    if (k >= count) return false;
    if (!tokens[k].word) return sql[tokens[k].begin] == '"' || sql[tokens[k].begin] == '[' || sql[tokens[k].begin] == '`';
    for (const char* w : {"where", "group", "order", "limit", "offset", "union", "except", "intersect", "join", "inner",
                          "left", "right", "full", "cross", "natural", "on", "having", "window", "and", "or"})
      if (is(k, w)) return false;
    return true;
  };
  // rowid is the counter of the table it belongs to: the table its
  // qualifier names, else the one counter of the tables the statement names.
  std::map<std::string, std::string> tableOf;  // table or alias → table
  std::map<std::string, std::string> counters;
  std::string onlyCounter;
  bool rowids = false;
  for (std::size_t k = 0; k < count && counterOf; ++k) rowids = rowids || (is(k, "rowid") && ch(k + 1) != '(');
  // An order by a text field sorts as on the file (fieldOrder below); not in
  // a statement whose order may only name its result's columns (DISTINCT, a
  // union), nor by a name that is also one of its result's (after AS).
  bool fieldOrders = static_cast<bool>(orderOf);
  std::set<std::string> resultNames;
  for (std::size_t k = 0; k < count && fieldOrders; ++k) {
    if (is(k, "distinct") || is(k, "union") || is(k, "except") || is(k, "intersect")) fieldOrders = false;
    if (is(k, "as") && k + 1 < count)
      resultNames.insert(asciiLower(tokens[k + 1].word ? text(k + 1) : unquoted(text(k + 1))));
  }
  if (fieldOrders) {
    fieldOrders = false;
    for (std::size_t k = 0; k + 1 < count && !fieldOrders; ++k) fieldOrders = is(k, "order") && is(k + 1, "by");
  }
  // An outer join gives Null keys to the rows its other side lacks.
  bool outerJoin = false;
  for (std::size_t k = 0; k + 1 < count && !outerJoin; ++k)
    outerJoin = (is(k, "left") || is(k, "right") || is(k, "full")) && (is(k + 1, "join") || is(k + 1, "outer"));
  if (rowids || fieldOrders) {
    auto nameAt = [&](std::size_t k) -> std::optional<std::string> {
      if (k >= count) return std::nullopt;
      if (tokens[k].word) return asciiLower(text(k));
      if (ch(k) == '"' || ch(k) == '[' || ch(k) == '`') return asciiLower(unquoted(text(k)));
      return std::nullopt;
    };
    for (std::size_t k = 1; k < count; ++k) {
      if (!(is(k - 1, "from") || is(k - 1, "join") || is(k - 1, "update") || is(k - 1, "into"))) continue;
      for (std::size_t j = k;;) {
        if (is(j, "temp") && ch(j + 1) == '.') j += 2;
        const std::optional<std::string> name = nameAt(j);
        if (!name) break;
        tableOf[*name] = *name;
        std::size_t a = j + 1 + (is(j + 1, "as") ? 1 : 0);
        const std::optional<std::string> alias = aliasFollows(a) ? nameAt(a) : std::nullopt;
        if (alias) tableOf[*alias] = *name;
        j = alias ? a + 1 : a;
        if (ch(j) != ',') break;
        ++j;
      }
    }
    std::set<std::string> distinct;
    for (const auto& [name, named] : tableOf) {
      if (!rowids) break;
      if (!counters.contains(named)) counters[named] = counterOf(named);
      if (!counters[named].empty()) distinct.insert(counters[named]);
    }
    if (distinct.size() == 1) onlyCounter = *distinct.begin();
  }
  // How the field a qualifier (or none) and a name give sorts: the one way
  // of the statement's tables that have a text field of that name.
  auto fieldOrder = [&](const std::string& qualifier, const std::string& name) {
    std::set<std::string> tables;
    if (qualifier.empty()) {
      for (const auto& [alias, named] : tableOf) tables.insert(named);
    } else if (auto at = tableOf.find(qualifier); at != tableOf.end()) {
      tables.insert(at->second);
    }
    std::set<FieldOrder> found;
    for (const std::string& named : tables)
      if (const FieldOrder o = orderOf(named, name); o != FieldOrder::None) found.insert(o);
    return found.size() == 1 ? *found.begin() : FieldOrder::None;
  };
  // A division or remainder by zero gives Null, as on the file: the right
  // operand of / and % is read through NULLIF(operand, 0). closeAfter[j]
  // counts the NULLIFs that close after token j. A parameter is left as it
  // is (NULLIF would give it the type of the 0), and so is a number other
  // than 0.
  std::vector<int> closeAfter(count, 0);
  std::size_t closed = 0;
  auto closesUpTo = [&](std::size_t end) {
    for (; closed < end; ++closed)
      for (int n = 0; n < closeAfter[closed]; ++n) result += ", 0)";
  };
  auto matching = [&](std::size_t open) {
    int depth = 0;
    for (std::size_t j = open; j < count; ++j) {
      if (ch(j) == '(') ++depth;
      if (ch(j) == ')' && --depth == 0) return j;
    }
    return count;
  };
  // The last token of the operand that begins at token k, or count when it
  // is one to leave alone.
  auto operandEnd = [&](std::size_t k) -> std::size_t {
    while (ch(k) == '-' || ch(k) == '+') ++k;
    if (k >= count || ch(k) == '?') return count;
    if (ch(k) == '(') return matching(k);
    if (is(k, "case")) {
      for (int depth = 0; k < count; ++k) {
        if (is(k, "case")) ++depth;
        if (is(k, "end") && --depth == 0) return k;
      }
      return count;
    }
    if (!tokens[k].word && ch(k) != '"' && ch(k) != '[' && ch(k) != '`') return count;
    if (ch(k + 1) == '(') return matching(k + 1);
    std::size_t end = k;
    while (ch(end + 1) == '.' && end + 2 < count && !(ch(end + 2) == '.' || ch(end + 2) == '(')) end += 2;
    if (isNumber(k)) {
      const std::string digits = sql.substr(tokens[k].begin, tokens[end].end - tokens[k].begin);
      if (digits.find_first_not_of("0.") != std::string::npos) return count;
    }
    return end;
  };
  // LIKE with an ESCAPE clause is the file's own LIKE (% and _, case-blind),
  // not the dialect's: the server's ILIKE, by bytes, as ILIKE refuses a
  // case-blind collation. standardLike holds the LIKE and ESCAPE tokens.
  std::set<std::size_t> standardLike;
  for (std::size_t k = 0; k < count; ++k) {
    if (!is(k, "escape")) continue;
    int depth = 0;
    for (std::size_t j = k; j-- > 0;) {
      if (ch(j) == ')') ++depth;
      if (ch(j) == '(' && --depth < 0) break;
      if (depth == 0 && is(j, "like")) {
        standardLike.insert({j, k});
        break;
      }
    }
  }
  std::vector<Order> orders(1);
  auto endTerm = [&] {
    Order& o = orders.back();
    if (o.open && !o.nulls) result += o.descending ? " NULLS LAST" : " NULLS FIRST";
    o.descending = o.nulls = false;
  };
  // The order term starting at token k that is a field alone (bare or
  // qualified), with the way that field sorts; none for any other term.
  struct OrderTerm {
    std::size_t last = 0;  // its last token
    bool qualified = false;
    std::string qualifier, name;
    FieldOrder order = FieldOrder::None;
  };
  auto orderTermAt = [&](std::size_t k) -> std::optional<OrderTerm> {
    const char c = ch(k);
    if (!fieldOrders || !orders.back().open || ch(k + 1) == '(' || k == 0 || !(is(k - 1, "by") || ch(k - 1) == ',') ||
        !(tokens[k].word || c == '"' || c == '[' || c == '`') || isNumber(k))
      return std::nullopt;
    OrderTerm term;
    term.qualified = ch(k + 1) == '.' && k + 2 < count && (tokens[k + 2].word || ch(k + 2) == '"') &&
                     ch(k + 3) != '(' && ch(k + 3) != '.' && !is(k, "temp");
    term.last = term.qualified ? k + 2 : k;
    const std::size_t last = term.last;
    const bool termEnds = last + 1 >= count || ch(last + 1) == ',' || ch(last + 1) == ')' || is(last + 1, "asc") ||
                          is(last + 1, "desc") || is(last + 1, "nulls") || is(last + 1, "limit") ||
                          is(last + 1, "offset");
    auto nameAt = [&](std::size_t j) { return asciiLower(tokens[j].word ? text(j) : unquoted(text(j))); };
    term.name = nameAt(last);
    if (term.qualified) term.qualifier = nameAt(k);
    if (!termEnds || (!term.qualified && resultNames.contains(term.name))) return std::nullopt;
    term.order = fieldOrder(term.qualifier, term.name);
    if (term.order == FieldOrder::None) return std::nullopt;
    return term;
  };
  // A key alone first in the order needs no Null placing, as the counter
  // (rowid below): its order then comes from its index, not from a sort of
  // every row. After another term it keeps its NULLS FIRST, as the indexes
  // that order by a name and then the key hold it.
  auto keyFirst = [&](std::size_t k) {
    if (!outerJoin && is(k - 1, "by")) orders.back().nulls = true;
  };
  for (std::size_t k = 0; k < count; ++k) {
    closesUpTo(k);
    const SqlToken& t = tokens[k];
    std::string after;  // text that follows this token
    {
      const char c0 = ch(k);
      if (c0 == '(') {
        orders.emplace_back();
        orders.back().subquery = k > 0 && (is(k - 1, "from") || is(k - 1, "join")) && is(k + 1, "select");
        if (k > 0 && tokens[k - 1].word) orders.back().call = asciiLower(text(k - 1));
        orders.back().from = k;
        const std::string& call = orders.back().call;
        if ((call == "coalesce" || call == "ifnull") && argumentsOf(k - 1) == 2) {
          std::size_t comma = k + 1;
          for (int depth = 0; comma < count && !(depth == 0 && ch(comma) == ','); ++comma) {
            if (ch(comma) == '(') ++depth;
            if (ch(comma) == ')') --depth;
          }
          orders.back().textFirst = comma + 2 < count && text(comma + 1) == "''" && ch(comma + 2) == ')';
        }
      }
      if (c0 == ')' && orders.size() > 1 && orders.back().subquery && !aliasFollows(k + 1))
        after = " AS kv_from_" + std::to_string(++subqueries);
      if (c0 == ')' || c0 == ',' || is(k, "limit") || is(k, "offset") || is(k, "union") || is(k, "except") ||
          is(k, "intersect") || is(k, "rows") || is(k, "range")) {
        endTerm();
        if (c0 != ',') orders.back().open = false;
        if (c0 == ')' && orders.size() > 1) {
          closedCall = orders.back().call;
          orders.pop_back();
        }
      }
      if (is(k, "desc") && !nameFollows(k)) orders.back().descending = true;
      if (is(k, "nulls")) orders.back().nulls = true;
      if (is(k, "order") && is(k + 1, "by")) orders.back().open = true;
    }
    result.append(sql, pos, t.begin - pos);
    pos = t.end;
    const std::string token = text(k);
    const char c = ch(k);
    if (c == '?') {
      // ?NNN keeps its number; a plain ? takes the next after the largest so far.
      int n = 0;
      if (k + 1 < count && tokens[k + 1].word && tokens[k + 1].begin == t.end &&
          std::isdigit(static_cast<unsigned char>(sql[t.end]))) {
        n = std::stoi(text(k + 1));
        pos = tokens[++k].end;
      } else {
        n = largest + 1;
      }
      largest = std::max(largest, n);
      result += "$" + std::to_string(n);
      // A parameter compares by the field it meets: a text field's own
      // case-blind collation, a number's none. Named on a parameter that
      // meets a number, the collation fails when the server parses the
      // kept statement again (after its statistics or caches change).
      if (is(k + 1, "collate") && is(k + 2, "nocase")) {
        k += 2;
        pos = tokens[k].end;
      }
      continue;
    }
    if (c == '"' || c == '[' || c == '`') {
      if (const std::optional<OrderTerm> term = orderTermAt(k); term && term->order == FieldOrder::Key) keyFirst(k);
      result += serverName(unquoted(token));
      continue;
    }
    if ((c == '/' || c == '%') && !definition) {
      const std::size_t end = operandEnd(k + 1);
      if (end < count) {
        result += token + " NULLIF(";
        pos = tokens[k + 1].begin;
        ++closeAfter[end];
        continue;
      }
    }
    if (!t.word) {
      if (c == ',' && orders.back().textFirst) {
        result += " AS text)";
        orders.back().textFirst = false;
      }
      result += token + after;
      if (c == '(' && orders.back().textFirst) result += "CAST(";
      continue;
    }
    const bool call = ch(k + 1) == '(';
    if (rowids && is(k, "rowid") && !call) {
      std::string counter = onlyCounter;
      if (k >= 2 && ch(k - 1) == '.') {
        const std::string qualifier = asciiLower(tokens[k - 2].word ? text(k - 2) : unquoted(text(k - 2)));
        auto at = tableOf.find(qualifier);
        counter = at == tableOf.end() ? std::string() : counters[at->second];
      }
      // An order term that is the counter alone needs no Null placing: the
      // counter is the table's key and never Null, and the key's own order
      // comes from its index, where a NULLS clause would make the server
      // sort every row.
      const std::size_t first = k >= 2 && ch(k - 1) == '.' ? k - 2 : k;
      const bool termStarts = first > 0 && (is(first - 1, "by") || ch(first - 1) == ',');
      const bool termEnds = k + 1 >= count || ch(k + 1) == ',' || ch(k + 1) == ')' || ch(k + 1) == ';' ||
                            is(k + 1, "asc") || is(k + 1, "desc") || is(k + 1, "limit") || is(k + 1, "offset");
      if (!counter.empty() && orders.back().open && termStarts && termEnds) orders.back().nulls = true;
      result += counter.empty() ? token : serverName(counter);
      continue;
    }
    // An order by a field compared without case sorts as the file sorts it:
    // by the lower-cased text, character by character (the file's fold);
    // the server's case-blind collation orders by language, and slowly.
    if (orders.back().open && !call && k > 0 && (is(k - 1, "by") || ch(k - 1) == ',') && is(k + 1, "collate") &&
        is(k + 2, "nocase") &&
        (k + 3 >= count || ch(k + 3) == ',' || ch(k + 3) == ')' || is(k + 3, "asc") || is(k + 3, "desc") ||
         is(k + 3, "limit"))) {
      result += foldedOrderKey(token);
      pos = tokens[k + 2].end;
      k += 2;
      continue;
    }
    // An order term that is a text field alone (bare or qualified) sorts as
    // the file sorts it: a case-blind field by its lower-cased text, any
    // other byte by byte, both in the plain collation. The server's own
    // orders are by language, and slow.
    if (const std::optional<OrderTerm> term = orderTermAt(k)) {
      if (term->order == FieldOrder::Key) {
        keyFirst(k);
      } else {
        const std::string field = (term->qualified ? serverName(term->qualifier) + "." : std::string()) +
                                  serverName(term->name);
        result += term->order == FieldOrder::CaseBlind ? foldedOrderKey(field) : field + " COLLATE \"C\"";
        pos = tokens[term->last].end;
        k = term->last;
        continue;
      }
    }
    if (is(k, "temp") && ch(k + 1) == '.') {
      result += "pg_temp";  // the connection's temporary tables
      continue;
    }
    // The result of a function of text compares without regard to case; a
    // number has no collation (and an index takes its field's).
    static const std::set<std::string> kTextResults = {"lower", "upper", "lcase", "ucase", "trim", "ltrim", "rtrim",
                                                       "mid", "substr", "str_left", "str_right", "left", "right",
                                                       "replace", "cstr", "format", "group_concat", "char"};
    if ((index || (k > 0 && ch(k - 1) == ')' && !kTextResults.contains(closedCall))) && is(k, "collate") &&
        is(k + 1, "nocase")) {
      pos = tokens[++k].end;
      continue;
    }
    // a IS NOT b, a IS b: whether two values differ, Null included.
    if (is(k, "is")) {
      const std::size_t next = k + 1 + (is(k + 1, "not") ? 1 : 0);
      if (!is(next, "null") && !is(next, "true") && !is(next, "false") && !is(next, "distinct")) {
        result += next > k + 1 ? "IS DISTINCT FROM" : "IS NOT DISTINCT FROM";
        if (next > k + 1) pos = tokens[++k].end;
        continue;
      }
    }
    // A condition that is a number alone: 1 holds, 0 doesn't.
    if ((is(k, "1") || is(k, "0")) && k > 0 &&
        (is(k - 1, "where") || is(k - 1, "and") || is(k - 1, "or") || is(k - 1, "having")) &&
        (k + 1 >= count || is(k + 1, "and") || is(k + 1, "or") || ch(k + 1) == ')' || is(k + 1, "order") ||
         is(k + 1, "group") || is(k + 1, "limit"))) {
      result += is(k, "1") ? "true" : "false";
      continue;
    }
    if (standardLike.contains(k)) {
      result += is(k, "like") ? "ILIKE" : "COLLATE \"C\" ESCAPE";
      continue;
    }
    // authorization is a word of the server's SQL only: here always a field.
    if (is(k, "authorization") || (is(k, "desc") && nameFollows(k))) {
      result += serverName(token);
      continue;
    }
    // A number among coalesce's arguments takes the type of the others, as
    // the file's values have no fixed type.
    const std::string& within = orders.back().call;
    const std::size_t first = orders.back().from + 1;
    const bool fieldFirst = first < count && tokens[first].word && !isNumber(first) && !is(first, "null");
    if (isNumber(k) && fieldFirst && (within == "coalesce" || within == "ifnull")) {
      if (ch(k - 1) == ',' && (ch(k + 1) == ',' || ch(k + 1) == ')')) {
        result += "'" + token + "'";
        continue;
      }
    }
    if (is(k, "nocase") && k > 0 && is(k - 1, "collate")) {
      result += "kv_nocase";
      continue;
    }
    // CAST(x AS REAL): the file's REAL is a double; the server's real a single.
    if ((is(k, "real") || is(k, "float")) && k > 0 && is(k - 1, "as") && !definition) {
      result += "double precision";
      continue;
    }
    if (is(k, "binary") && k > 0 && is(k - 1, "collate")) {
      result += "\"C\"";  // byte by byte
      continue;
    }
    // max(a, b) and min(a, b) of several values.
    if (call && (is(k, "max") || is(k, "min")) && argumentsOf(k) > 1) {
      result += is(k, "max") ? "greatest" : "least";
      continue;
    }
    bool renamed = false;
    for (const Rename& r : kRenames)
      if (call && !definition && sameName(token, r.dialect)) {
        result += r.server;
        renamed = true;
      }
    if (renamed) continue;
    if (definition) {
      if (is(k, "integer") || is(k, "int") || is(k, "long")) {
        if (is(k + 1, "primary") && is(k + 2, "key")) {
          // The rowid of the file: a counter that counts on past written ids.
          result += "bigserial";
          const std::string field = asciiLower(tokens[k - 1].word ? text(k - 1) : unquoted(text(k - 1)));
          out.followUps = counterStatements(table, field);
        } else {
          result += "bigint";
        }
        continue;
      }
      if (is(k, "autoincrement")) continue;
      if (is(k, "double") || is(k, "real") || is(k, "float")) {
        result += is(k + 1, "precision") ? token : "double precision";
        continue;
      }
      if (is(k, "text") || is(k, "varchar") || is(k, "char")) {
        result += "text";
        // A size has no meaning for the server's text.
        if (ch(k + 1) == '(' && ch(k + 3) == ')') {
          k += 3;
          pos = tokens[k].end;
        }
        continue;
      }
    }
    result += token;
  }
  closesUpTo(count);
  while (!orders.empty()) {
    endTerm();
    orders.pop_back();
  }
  out.parameters = largest;
  return out;
}

std::string serverColumnDefinition(const FieldDef& f) {
  std::string def = serverName(f.name) + " ";
  switch (f.type) {
    case FieldDef::Type::Text: def += "text COLLATE kv_nocase"; break;
    case FieldDef::Type::Double: def += "double precision"; break;
    case FieldDef::Type::Integer: def += "bigint"; break;
    case FieldDef::Type::Counter: def += "bigserial PRIMARY KEY"; break;
  }
  if (!f.defaultValue.isEmpty()) def += " DEFAULT " + sqlLiteral(f.defaultValue);
  return def;
}

// A counter is a sequence; a row written with a larger id than the sequence
// gave moves the sequence on, so the next row counts on from it, as the
// file's counters do.
std::vector<std::string> counterStatements(const std::string& table, const std::string& field) {
  const std::string function = serverName("kv_counter_" + table);
  const std::string column = "NEW." + serverName(field);
  return {
      "CREATE OR REPLACE FUNCTION " + function +
          "() RETURNS trigger LANGUAGE plpgsql AS $kv$ DECLARE s regclass := pg_get_serial_sequence("
          "quote_ident(TG_TABLE_SCHEMA) || '.' || quote_ident(TG_TABLE_NAME), " + sqlLiteral(Variant(field)) +
          ")::regclass; BEGIN IF " + column + " > coalesce(pg_sequence_last_value(s), 0) THEN PERFORM setval(s, " +
          column + "); END IF; RETURN NEW; END $kv$",
      "CREATE TRIGGER kv_counter BEFORE INSERT ON " + serverName(table) + " FOR EACH ROW EXECUTE FUNCTION " +
          function + "()",
  };
}

}  // namespace kelvaro::detail
