// The item cost export: the list's rows as the grid shows them, byte for
// byte against a golden file, read back by the list's own import, and a
// cancelled or failed save that leaves the file alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/system_forms.h"
#include "core/text_files.h"
#include "fixtures/shop_app.h"
#include "inventory/fraExportIngreds.h"
#include "inventory/fraIngredients.h"
#include "inventory/item_cost_import.h"

namespace kelvaro {
namespace {

class ItemCostExport : public ::testing::Test {
 protected:
  ItemCostExport() {
    PrepareSystem(t.app());
    t.db().execute(
        "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit) "
        "VALUES ('0', 'f-1', 'flour, all purpose', '50 lbs', 'bag', 20, 0.4, 'lb'), "
        "('0', 's-2', 'sugar', '10 \"kg\"', 'sack', 0, NULL, 'kg, fine'), "
        "('0', 'rcp', 'stock (Recipe)', '', '', 0, 0, 'qt')");
    t.db().execute("UPDATE tblingredlist SET ingredid = CAST(ID AS TEXT) WHERE ingredid = '0'");
    t.closeDb();
  }
  // The list window open with the export dialog over it; the save dialog
  // answered with `path`, Export pressed.
  fraIngredients& exportTo(const std::string& path) {
    auto& list = t.app().forms().get<fraIngredients>();
    list.show();
    list.mnExport.userClick();
    t.dialogs().choose(path);
    t.app().forms().get<fraExportIngreds>().Command1.press();
    return list;
  }
  std::filesystem::path file() const { return t.path() / "costs.csv"; }

  testing::ShopApp t;
};

TEST_F(ItemCostExport, WritesTheListedRowsAndReadsBack) {
  fraIngredients& list = exportTo(file().string());
  EXPECT_FALSE(t.app().forms().isLoaded<fraExportIngreds>());
  EXPECT_TRUE(list.enabled());
  const std::string bytes = ReadFileBytes(file());
  std::ifstream golden(std::filesystem::path(KELVARO_TESTS_DIR) / "inventory/golden/item_costs.csv", std::ios::binary);
  std::ofstream(std::filesystem::current_path() / "item_costs.csv.actual", std::ios::binary) << bytes;
  EXPECT_EQ(bytes, std::string(std::istreambuf_iterator<char>(golden), std::istreambuf_iterator<char>()));

  // Into an empty list through the import, then out again: the same file.
  testing::ShopApp other;
  PrepareSystem(other.app());
  const ItemCostFile read = ReadItemCostFile(bytes);
  EXPECT_TRUE(read.skipped.empty());
  std::int64_t added = -1;
  EXPECT_EQ(WriteItemCosts(other.db(), read.lines, added).outcome, WriteOutcome::Stored);
  EXPECT_EQ(added, 3);
  other.closeDb();
  auto& otherList = other.app().forms().get<fraIngredients>();
  otherList.show();
  otherList.mnExport.userClick();
  other.dialogs().choose((other.path() / "again.csv").string());
  other.app().forms().get<fraExportIngreds>().Command1.press();
  // The import stores an empty cost as zero.
  std::string expected = bytes;
  expected.replace(expected.find("sack,.00,0,"), 11, "sack,.00,.00,");
  EXPECT_EQ(ReadFileBytes(other.path() / "again.csv"), expected);
}

// A cancelled save writes nothing and says nothing; a save that can't be
// written shows "Error Reporting" and leaves what stood under that name.
TEST_F(ItemCostExport, CancelOrFailureLeavesTheFile) {
  exportTo("");
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_TRUE(t.dialogs().messages().empty());
  std::filesystem::create_directory(file());
  exportTo(file().string());
  EXPECT_TRUE(std::filesystem::is_directory(file()));
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_EQ(t.dialogs().messages()[0].title, "Error Reporting");
  EXPECT_TRUE(t.app().forms().get<fraIngredients>().enabled());
}

// An item whose name or unit a spreadsheet would run as a formula is written
// behind an apostrophe, and the import stores it back as it was named.
TEST_F(ItemCostExport, FormulaNamesAreTextInTheFileAndTheSameReadBack) {
  t.db().execute(
      "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit) "
      "VALUES ('9', '@x', '=HYPERLINK(\"http://x\" \"y\")', '+1', 'bag', 2, 1, '-lb')");
  t.closeDb();
  exportTo(file().string());
  const std::string bytes = ReadFileBytes(file());
  // The name as the list shows it; "+1" is a plain number, which stays one.
  EXPECT_NE(bytes.find("\r\n'@x,\"'=hyperlink(\"\"http://x\"\" \"\"y\"\")\",+1,bag,2.00,1.00,'-lb\r\n"),
            std::string::npos)
      << bytes;
  const ItemCostFile read = ReadItemCostFile(bytes);
  ASSERT_TRUE(read.skipped.empty());
  testing::ShopApp other;
  PrepareSystem(other.app());
  std::int64_t added = -1;
  EXPECT_EQ(WriteItemCosts(other.db(), read.lines, added).outcome, WriteOutcome::Stored);
  EXPECT_EQ(added, 4);
  EXPECT_EQ(other.db()
                .scalar("SELECT ingredientlist || '|' || UnitSpec || '|' || Unit FROM tblingredlist WHERE ItemID = '@x'")
                .toTextOrEmpty(),
            "=hyperlink(\"http://x\" \"y\")|+1|-lb");
}

// A file above the largest item cost file is refused whole, before it is
// read: its lines would all be held for the one transaction.
TEST_F(ItemCostExport, ATooLargeFileIsRefusedBeforeItIsRead) {
  const std::filesystem::path big = t.path() / "big.csv";
  { std::ofstream(big) << "1,Flour,50 lbs,bag,99.00,0,lb\r\n"; }
  std::filesystem::resize_file(big, kLargestItemCostFile + 1);
  const std::string items = t.text("SELECT count(*) FROM tblingredlist");
  auto& list = t.app().forms().get<fraIngredients>();
  list.show();
  t.dialogs().answer(MsgAnswer::Yes);
  t.dialogs().choose(big.string());
  ASSERT_TRUE(list.mnuImport.userClick());
  ASSERT_EQ(t.dialogs().messages().size(), 2u);  // the question, then the refusal
  EXPECT_EQ(t.dialogs().messages()[1].text,
            "This file is too large for an item cost list (more than 2 MB); nothing was imported.");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblingredlist"), items);
  EXPECT_EQ(t.text("SELECT UnitPrice FROM tblingredlist WHERE ItemID = 'f-1'"), "20");
}

}  // namespace
}  // namespace kelvaro
