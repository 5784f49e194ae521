// Every write of a ticket row is conditional. The rule this check holds the
// source to:
//
//   A statement that updates or deletes rows of tblreceipt has a WHERE that
//   names, beside the row, the state the write changes it from: the
//   ticket's state as this terminal read it (TicketStandsSql: everything
//   its money rests on), or the value of the one mark it moves (collected
//   "No", Delivered "No", Pickup "No", a Reprint not yet "Yes", a delivery
//   time not yet stored, a customer's old name). A WHERE of the row's key
//   alone, or none, fails.
//   The statements are the ticket records' (sales/ticket_records.cpp): one
//   anywhere else fails too.
//
// A statement is read as the source writes it: the string literals of one
// function in their order (a condition made at run time, as TicketStandsSql
// makes one, leaves the " AND " before it in the literal), or of one
// declaration outside a function. Outside the rule: the schema's own steps
// (core/schema, which make the tables and mend old rows as a database is
// opened) and a routine that empties whole tables given by name (no
// statement text names the table).
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kelvaro {
namespace {

// The statement texts of a source file: each function's literals joined,
// and each declaration's outside a function.
std::vector<std::string> StatementTexts(const std::string& src) {
  std::vector<std::string> units(1);
  int depth = 0;
  int bodyDepth = -1;  // the depth a function body opened at; -1 outside one
  std::size_t lastSignificant = std::string::npos;
  for (std::size_t i = 0; i < src.size(); ++i) {
    const char c = src[i];
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
      continue;
    }
    if (c == '\'') {
      for (++i; i < src.size() && src[i] != '\''; ++i)
        if (src[i] == '\\') ++i;
      lastSignificant = i;
      continue;
    }
    if (c == '"') {
      std::string literal;
      if (i > 0 && src[i - 1] == 'R') {  // a raw literal: R"delim( ... )delim"
        const std::size_t open = src.find('(', i);
        const std::string close = ")" + src.substr(i + 1, open - i - 1) + "\"";
        const std::size_t end = src.find(close, open);
        literal = src.substr(open + 1, end - open - 1);
        i = end + close.size() - 1;
      } else {
        for (++i; i < src.size() && src[i] != '"'; ++i) {
          if (src[i] == '\\') ++i;
          literal += src[i];
        }
      }
      units.back() += literal + " ";
      lastSignificant = i;
      continue;
    }
    if (c == '{') {
      const char before = lastSignificant == std::string::npos ? '\0' : src[lastSignificant];
      const std::string word = [&] {
        std::size_t b = lastSignificant + 1;
        while (b > 0 && (std::isalnum(static_cast<unsigned char>(src[b - 1])) || src[b - 1] == '_')) --b;
        return lastSignificant == std::string::npos ? std::string() : src.substr(b, lastSignificant + 1 - b);
      }();
      if (bodyDepth < 0 && (before == ')' || word == "const" || word == "override" || word == "noexcept")) {
        bodyDepth = depth;
        units.emplace_back();
      }
      ++depth;
    } else if (c == '}') {
      --depth;
      if (depth == bodyDepth) {
        bodyDepth = -1;
        units.emplace_back();
      }
    } else if (c == ';' && bodyDepth < 0) {
      units.emplace_back();
    }
    if (!std::isspace(static_cast<unsigned char>(c))) lastSignificant = i;
  }
  return units;
}

// The faults of one statement text: each change of tblreceipt rows that
// names no state it changes them from.
std::vector<std::string> UnconditionalWrites(const std::string& text) {
  static const std::regex change(R"(\b(UPDATE\s+tblreceipt|DELETE\s+FROM\s+tblreceipt)\b)", std::regex::icase);
  static const std::regex next(R"(\b(UPDATE|DELETE|INSERT)\b)", std::regex::icase);
  static const std::regex where(R"(\bWHERE\b)", std::regex::icase);
  static const std::regex keyOnly(R"(^\s*"?ID"?\s*=\s*(\?\d*|CAST\(\s*\?\s+AS\s+BIGINT\s*\))\s*$)",
                                  std::regex::icase);
  std::vector<std::string> faults;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), change); m != std::sregex_iterator(); ++m) {
    const std::size_t from = static_cast<std::size_t>(m->position());
    std::string statement = text.substr(from);
    std::smatch following;
    const std::string rest = statement.substr(m->length());
    if (std::regex_search(rest, following, next))
      statement = statement.substr(0, static_cast<std::size_t>(m->length() + following.position()));
    std::smatch w;
    if (!std::regex_search(statement, w, where)) {
      faults.push_back(statement + "  (no WHERE)");
      continue;
    }
    const std::string condition = statement.substr(static_cast<std::size_t>(w.position() + w.length()));
    if (std::regex_match(condition, keyOnly)) faults.push_back(statement + "  (the row's key alone)");
  }
  return faults;
}

std::vector<std::string> FaultsOf(const std::string& src) {
  std::vector<std::string> faults;
  for (const std::string& unit : StatementTexts(src))
    for (const std::string& fault : UnconditionalWrites(unit)) faults.push_back(fault);
  return faults;
}

bool ChangesTickets(const std::string& src) {
  static const std::regex change(R"(\b(UPDATE\s+tblreceipt|DELETE\s+FROM\s+tblreceipt)\b)", std::regex::icase);
  for (const std::string& unit : StatementTexts(src))
    if (std::regex_search(unit, change)) return true;
  return false;
}

// The check itself, on small sources: each shape it must refuse or pass.
TEST(TicketWrites, TheCheckRefusesAWriteOfTheKeyAloneAndPassesAConditionalOne) {
  struct Case {
    const char* name;
    const char* source;
    bool refused;
  };
  const Case cases[] = {
      {"the key alone", "void F(Database& db) { db.execute(\"UPDATE tblreceipt SET Reprint = 'Yes' WHERE ID = ?1\"); }",
       true},
      {"a delete by the key", "void F() {\n  db.execute(\"DELETE FROM tblreceipt\"\n             \" WHERE ID = ?\");\n}",
       true},
      {"no WHERE", "constexpr const char* kAll = \"update TBLRECEIPT set Selected = ''\";", true},
      {"the key cast", "void F() { Run(\"UPDATE tblreceipt SET Total = 1 WHERE ID = CAST(? AS BIGINT)\"); }", true},
      {"the state as read", "bool F() {\n  const std::string sql = \"UPDATE tblreceipt SET SaleType = ? WHERE ID = ? AND \" +\n"
                            "      TicketStandsSql(\"tblreceipt\", asRead, params);\n  return db.execute(sql) > 0;\n}",
       false},
      {"the mark it moves", "void F() { db.execute(\"UPDATE tblreceipt SET collected = 'Yes' WHERE EmpID = ? AND "
                            "collected = 'No'\"); }",
       false},
      {"a comment's statement", "// UPDATE tblreceipt SET Total = 0 WHERE ID = ?\nvoid F() {}", false},
      {"a read", "void F() { db.scalar(\"SELECT Total FROM tblreceipt WHERE ID = ?1\"); }", false},
      {"two statements, the second unconditional",
       "void F() { db.execute(\"UPDATE tblreceipt SET A = 1 WHERE ID = ? AND A = 0\");\n"
       "  db.execute(\"UPDATE tblreceipt SET B = 1 WHERE ID = ?\"); }",
       true},
  };
  for (const Case& c : cases) EXPECT_EQ(!FaultsOf(c.source).empty(), c.refused) << c.name;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program's own sources: every change of a ticket row is conditional,
// and in the ticket records.
TEST(TicketWrites, EveryStatementThatChangesATicketRowIsConditional) {
  const std::filesystem::path src = std::filesystem::path(KELVARO_TESTS_DIR) / ".." / "src";
  const std::filesystem::path records = src / "sales" / "ticket_records.cpp";
  ASSERT_TRUE(std::filesystem::exists(records));
  const std::string ticketRecords = ReadFile(records);
  ASSERT_TRUE(ChangesTickets(ticketRecords));  // the check reads the statements it is about
  for (const std::string& fault : FaultsOf(ticketRecords)) ADD_FAILURE() << "sales/ticket_records.cpp: " << fault;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::filesystem::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    const std::string relative = std::filesystem::relative(path, src).generic_string();
    if (relative.starts_with("core/schema/") || relative == "sales/ticket_records.cpp") continue;
    EXPECT_FALSE(ChangesTickets(ReadFile(path))) << relative << " changes ticket rows outside the ticket records";
  }
}

}  // namespace
}  // namespace kelvaro
