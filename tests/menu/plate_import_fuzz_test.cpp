// Imports of damaged exchange files: each ends, stores whole plates only
// (every item line on a stored plate, names unique), and accounts for every
// record as stored or reported.
#include <gtest/gtest.h>

#include <random>

#include "fixtures/shop_app.h"
#include "menu/plate_exchange.h"
#include "menu/plate_exchange_records.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

// Only text closed by CR LF becomes a line: "a\r\n\r\nb" gives "a" and "", and the unclosed "b" is
// dropped. A lone CR or LF stays inside its line.
std::vector<std::string> splitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Applies one to three random edits to the split lines, joins them again, and may then cut the
// result. All randomness comes from the caller's rng, so the order of the draws decides which file
// each run gets.
std::string mutate(const std::string& source, std::mt19937& rng) {
  auto lines = splitCrLf(source);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const int rounds = 1 + static_cast<int>(pick(3));
  // An edit can erase the last line left, and pick(0) would wrap n - 1 round to the largest
  // size_t, so the loop stops on an empty list.
  for (int r = 0; r < rounds && !lines.empty(); ++r) {
    // Taken afresh each round, because an erase or insert in the vector invalidates the reference.
    std::string& line = lines[pick(lines.size())];
    switch (pick(10)) {
      case 0: lines.erase(lines.begin() + static_cast<long>(pick(lines.size()))); break;  // lost line or title
      case 1: lines.insert(lines.begin() + static_cast<long>(pick(lines.size())), line); break;  // doubled
      case 2: line.insert(pick(line.size() + 1), std::string(1 + pick(4), ' ')); break;  // shifted columns
      case 3: line.replace(0, std::min<std::size_t>(8, line.size()), "     1/0"); break;
      case 4: line.insert(pick(line.size() + 1), 1, '\0'); break;
      case 5: line.insert(pick(line.size() + 1), 1, pick(2) ? '\xFF' : '\xC3'); break;  // bad UTF-8
      case 6: line.insert(0, "     abc  "); break;
      case 7: line.resize(pick(line.size() + 1)); break;
      // Reached in about one round of 500, which keeps the huge lines few over thousands of runs.
      case 8: if (pick(50) == 0) line.append(1 << 20, 'x'); break;  // a 1 MB line
      default: line = "* Plates exported from Kelvaro *"; break;
    }
  }
  std::string out;
  const bool crOnly = pick(10) == 0;
  for (const auto& l : lines) out += l + (crOnly ? "\r" : "\r\n");
  // The cut may leave nothing, everything, or a CR parted from its LF.
  if (pick(5) == 0) out.resize(pick(out.size() + 1));  // cut file
  return out;
}

TEST(PlateImportFuzz, DamagedFilesStoreWholePlatesOrNothing) {
  testing::ShopApp t;
  Database& db = t.db();
  // The first description spans two lines and opens like an item amount, so damage near it can
  // blur text and items.
  db.execute("INSERT INTO tblplates (id, Plate, Creator, Cost, Waste, Price, Description) VALUES "
             "(1, 'Garden Salad', 'Kitchen', 2.35, 5, 6.95, '2 1/2 hours\r\nServe cold.'), "
             "(2, 'Soup', '', 0, 0, 4, ''), (3, 'Bread', 'Al', 1, 0, 2, 'Warm')");
  db.execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item, Cost) VALUES "
             "(1, 1.5, 'lb', 'Mixed greens', 1.8), (1, 0.25, 'lb', 'Tomato', 0.55), (2, 3, 'cup', 'Broth', 1), "
             "(3, 2, 'Ea.', 'Roll', 0.5)");
  const std::string source = plates::ExchangeText(db, {1, 2, 3}, "$");
  // With the source plates gone, each run starts from empty tables and the counts below are its
  // own.
  db.execute("DELETE FROM tblplates");
  db.execute("DELETE FROM tblplateitems");
  // Imports, then restores of the text backup (names as written, pictures kept).
  for (const plates::PlateStore how : {plates::PlateStore::Import, plates::PlateStore::Restore}) {
    // Seeded anew for each mode, so Import and Restore meet the same sequence of files.
    std::mt19937 rng(45);
    for (int run = 0; run < 5000; ++run) {
      SCOPED_TRACE(run);
      const std::string file = run == 0 ? std::string() : mutate(source, rng);
      const auto records = ReadPlateFile(file);
      // Stays empty only when the store throws, which tells a failure from an import that stored
      // nothing.
      std::optional<plates::PlateImport> result;
      try {
        result = plates::StorePlateRecords(db, records, how);
      } catch (const std::exception&) {
      }
      const auto count = [&](const std::string& sql) { return db.scalar(sql).toTextOrEmpty(); };
      // The few records of such a file fit in one batch, so a failure must leave no plate behind.
      if (!result) {
        ASSERT_EQ(count("SELECT count(*) FROM tblplates"), "0");
        continue;
      }
      ASSERT_EQ(static_cast<std::int64_t>(result->ids.size()) + result->problems.count(),
                static_cast<std::int64_t>(records.size()));
      ASSERT_EQ(count("SELECT count(*) FROM tblplates"), std::to_string(result->ids.size()));
      ASSERT_EQ(count("SELECT count(*) FROM tblplateitems WHERE PlateID NOT IN (SELECT id FROM tblplates)"), "0");
      // NOCASE makes "Soup" and "SOUP" count as one name.
      ASSERT_EQ(count("SELECT count(*) FROM (SELECT 1 FROM tblplates GROUP BY Plate COLLATE NOCASE HAVING count(*) > 1)"),
                "0");
      db.execute("DELETE FROM tblplates");
      db.execute("DELETE FROM tblplateitems");
    }
  }
}

}  // namespace
}  // namespace kelvaro
