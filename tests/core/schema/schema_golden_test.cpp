// The complete schema of a new database, compared with a reviewed listing:
// a renamed, retyped, dropped or reordered field (or a "corrected" spelling
// that stored data relies on) fails here. After a deliberate schema change,
// copy the written actual listing over the golden file and review the diff.
#include <fstream>
#include <sstream>

#include "core/schema/schema_steps.h"
#include "schema_fixture.h"

namespace kelvaro::testing {
namespace {

// One line per table and view, then one per field with its declared type and default.
std::string SchemaListing(Database& db) {
  const std::string objects =
      db.scalar(
            "SELECT group_concat(type || ' ' || name, char(10)) FROM (SELECT type, name FROM sqlite_master "
            "WHERE type IN ('table', 'view') AND substr(name, 1, 7) <> 'sqlite_' ORDER BY type, lower(name))")
          .toTextOrEmpty();
  std::ostringstream out;
  std::istringstream lines(objects);
  for (std::string line; std::getline(lines, line);) {
    out << line << '\n';
    const std::string name = line.substr(line.find(' ') + 1);
    out << db.scalar(
                 "SELECT group_concat('  ' || name || ' ' || type || ifnull(' = ' || dflt_value, ''), char(10)) "
                 "FROM (SELECT * FROM pragma_table_info(?1) ORDER BY cid)",
                 {name})
               .toTextOrEmpty()
        << '\n';
  }
  return out.str();
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SchemaGoldenTest : public SchemaTest {};

// Every table, field, type, default and saved query of a new database is the reviewed one.
TEST_F(SchemaGoldenTest, NewDatabaseMatchesTheReviewedListing) {
  RunAllSchemaSteps(db());
  const auto golden = std::filesystem::path(KELVARO_TESTS_DIR) / "core/schema/golden/schema.txt";
  const std::string actual = SchemaListing(db());
  const auto written = std::filesystem::current_path() / "schema.actual.txt";
  std::ofstream(written, std::ios::binary) << actual;
  EXPECT_EQ(actual, ReadFile(golden)) << "actual listing written to " << written;
}

}  // namespace
}  // namespace kelvaro::testing
