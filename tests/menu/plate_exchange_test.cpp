// The plate exchange file: the record layout byte for byte, its amount,
// percent and item columns, the reader's structure rules, and a database
// round trip through export and import.
#include <gtest/gtest.h>

#include "fixtures/name_taken_meanwhile.h"
#include "fixtures/server_database.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "menu/fraPlate.h"
#include "menu/menu_item_forms.h"
#include "core/text_files.h"
#include "menu/plate_exchange.h"
#include "menu/plate_exchange_records.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/utf8.h"

namespace kelvaro {
namespace {

std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (auto l : lines) (out += l) += "\r\n";
  return out;
}

ExchangePlate gardenSalad() {
  ExchangePlate p;
  p.name = "Garden Salad";
  p.creator = "Kitchen";
  p.cost = 2.35;
  p.waste = "5";
  p.price = 6.95;
  p.items = {{1.5, "lb", "Mixed greens", 1.80}, {0.25, "lb", "Tomato", 0.55}, {2, "Ea.", "Lemon wedge", 0}};
  p.description = "Greens, tomato and lemon.";
  return p;
}

const std::string kGardenSalad = crlf({
    "", "", "* Plates exported from Kelvaro *", "", "Garden Salad", "",
    "   Created By  : Kitchen", "      Picture  : ", "   Total Cost  : $ 2.35", "Waste Percent  : 5",
    "Selling Price  : $ 6.95", " Cost Percent  : 33.81 %", "", "",
    "  Amount  Measure       Plate Items ",
    "--------  ------------  -----------------------------------------",
    "  1  1/2            lb  Mixed greens                        $ 1.80",
    "     1/4            lb  Tomato                              $ .55",
    "       2           Ea.  Lemon wedge                         ",
    "", "", "Description", "-----------", "", "Greens, tomato and lemon.", "",
    "                   - - - - - - - - - - - - - - - - - -"});

TEST(PlateExchange, RecordLayoutByteForByte) {
  EXPECT_EQ(PlateRecordText("$", gardenSalad()), kGardenSalad);
  // No items and no description: the rule runs into the two empty lines, and
  // three empty lines stand between the underline and the separator.
  ExchangePlate bare;
  bare.name = "Water";
  const std::string text = PlateRecordText("$", bare);
  EXPECT_NE(text.find("-----------------------------------------\r\n\r\n\r\nDescription\r\n"), std::string::npos);
  EXPECT_NE(text.find("-----------\r\n\r\n\r\n\r\n                   - -"), std::string::npos);
  EXPECT_NE(text.find("\r\n   Total Cost  : \r\n"), std::string::npos);
}

TEST(PlateExchange, AmountsPercentsAndItemColumns) {
  const struct {
    double cost, price;
    std::string costText, priceText, percent;
  } money[] = {{0, 12, "", "$ 12.00", ""},
               {4.25, 12, "$ 4.25", "$ 12.00", "35.42 %"},
               {0.5, 0, "$ .50", "", ""},
               {2.354, 6.949, "$ 2.35", "$ 6.95", "33.81 %"}};
  for (const auto& m : money) {
    SCOPED_TRACE(m.costText + "/" + m.priceText);
    EXPECT_EQ(PlateAmountText("$", m.cost), m.costText);
    EXPECT_EQ(PlateAmountText("$", m.price), m.priceText);
    EXPECT_EQ(PlateCostPercentText("$", m.cost, m.price), m.percent);
  }
  const std::string name34(34, 'x');
  const struct {
    ExchangeItem item;
    std::string line;
  } items[] = {
      {{0, "oz", "Salt", 0}, std::string(20, ' ') + "oz  Salt" + std::string(30, ' ') + "  "},
      {{1, "", name34, 0}, "       1                " + name34 + "  "},
      {{1, "", name34 + "yyyyyy", 1}, "       1                " + name34 + "  $ 1.00"},
      {{3, "tablespoonful", "Oil", 0}, "       3  tablespoonful  Oil" + std::string(31, ' ') + "  "},
  };
  for (const auto& c : items) {
    SCOPED_TRACE(c.item.item);
    EXPECT_EQ(PlateItemLine("$", c.item), c.line);
  }
  EXPECT_EQ(PlateItemLine("$", {0, "oz", "Salt", 0}).size(), 60u);
}

TEST(PlateExchange, ReaderTakesRecordsByStructure) {
  // A description line that reads as an amount stays text; a blank-amount
  // item keeps quantity 0; a shifted unit is read with its shift; lines
  // before the first title are ignored.
  ExchangePlate p = gardenSalad();
  p.items.push_back({0, "pinch", "Pepper", 0.1});
  p.items.push_back({2, "tablespoonful", "Oil", 0.2});
  p.description = "2 1/2 hours\r\n\r\n350 degrees";
  const std::string file = "stray line\r\n   12  lb  Beans\r\n" + PlateRecordText("$", p);
  const auto records = ReadPlateFile(file);
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(records[0].plate) << records[0].reason;
  const ExchangePlate& r = *records[0].plate;
  EXPECT_EQ(r.name, "Garden Salad");
  EXPECT_EQ(r.description, p.description);
  ASSERT_EQ(r.items.size(), 5u);
  EXPECT_DOUBLE_EQ(r.items[0].quantity, 1.5);
  EXPECT_EQ(r.items[3].unit, "pinch");
  EXPECT_DOUBLE_EQ(r.items[3].quantity, 0);
  EXPECT_EQ(r.items[4].unit, "tablespoonful");
  EXPECT_EQ(r.items[4].item, "Oil");
  EXPECT_DOUBLE_EQ(r.items[4].cost, 0.2);
}

TEST(PlateExchange, LineEndsAndEncodings) {
  const std::string crlfFile = PlateRecordText("$", gardenSalad());
  std::string lfOnly, crOnly;
  for (std::size_t i = 0; i < crlfFile.size(); ++i) {
    if (crlfFile.compare(i, 2, "\r\n") == 0) {
      lfOnly += '\n';
      crOnly += '\r';
      ++i;
    } else {
      lfOnly += crlfFile[i];
      crOnly += crlfFile[i];
    }
  }
  // UTF-16 behind its byte-order mark, in either byte order.
  std::string utf16Le = "\xFF\xFE", utf16Be = "\xFE\xFF";
  for (char32_t c : utf8::decode(crlfFile)) {
    const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
    utf16Le += {low, high};
    utf16Be += {high, low};
  }
  for (const auto& file : {crlfFile, lfOnly, crOnly, "\xEF\xBB\xBF" + crlfFile, utf16Le, utf16Be}) {
    const auto records = ReadPlateFile(file);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(records[0].plate);
    EXPECT_EQ(records[0].plate->items.size(), 3u);
    EXPECT_EQ(records[0].plate->description, "Greens, tomato and lemon.");
  }
}

TEST(PlateExchange, BadRecordsSayWhy) {
  const auto withLine = [](std::string_view from, std::string_view to) {
    std::string f = kGardenSalad;
    f.replace(f.find(from), from.size(), to);
    return f;
  };
  const struct {
    std::string file, reason;
  } cases[] = {
      {withLine("Garden Salad\r\n", "\r\n"), "no name"},
      {withLine("  1  1/2", "     1/0"), "the amount \"1/0\" can't be read"},
      {withLine("  1  1/2", "     abc"), "the amount \"abc\" can't be read"},
      {withLine("$ 1.80", "$ 1.8x"), "the cost \"$ 1.8x\" is no number"},
      {withLine("Total Cost  : $ 2.35", "Total Cost  : lots"), "the cost \"lots\" is no number"},
      {withLine("Greens, tomato", "Greens\x01\x02\x7F"), "holds characters that are not text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto records = ReadPlateFile(kGardenSalad + c.file);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].plate);
    EXPECT_FALSE(records[1].plate);
    EXPECT_EQ(records[1].place, 2);
    EXPECT_EQ(records[1].reason, c.reason);
  }
  // A record without a "Selling Price" line, and a file cut in its items.
  const auto noPrice = ReadPlateFile(withLine("Selling Price  : $ 6.95\r\n", ""));
  ASSERT_TRUE(noPrice.at(0).plate);
  EXPECT_DOUBLE_EQ(noPrice[0].plate->price, 0);
  const auto cut = ReadPlateFile(kGardenSalad.substr(0, kGardenSalad.find("     1/4")));
  ASSERT_TRUE(cut.at(0).plate);
  EXPECT_EQ(cut[0].plate->items.size(), 1u);
}

// An item's amount is a plain decimal or a fraction and its cost a plain
// amount: a record holding any other ("1,080.00", "1 000", "1e3", "$5") is
// refused and named, and nothing of it stored as 0; the others are stored
// as the file says, on a file and on a server.
TEST(PlateExchange, AmountsArePlainDecimalsOrFractions) {
  const auto withAmount = [](std::string_view amount, std::string_view cost = "$ 1.80") {
    std::string f = kGardenSalad;
    const std::string padded = std::string(8 - std::min<std::size_t>(8, amount.size()), ' ') + std::string(amount);
    f.replace(f.find("  1  1/2"), 8, padded);
    f.replace(f.find("$ 1.80"), 6, cost);
    return f;
  };
  for (const char* amount : {"1,080.00", "1 000", "1e3", "$5", "(5)", "1,5", "NaN"}) {
    const auto records = ReadPlateFile(withAmount(amount));
    ASSERT_EQ(records.size(), 1u) << amount;
    EXPECT_FALSE(records[0].plate) << amount;
    EXPECT_EQ(records[0].reason, "the amount \"" + std::string(amount) + "\" can't be read");
  }
  for (const char* cost : {"$ 1,080.00", "$ 1e3", "$5", "$ 4$50"}) {
    const auto records = ReadPlateFile(withAmount("2", cost));
    ASSERT_EQ(records.size(), 1u) << cost;
    EXPECT_FALSE(records[0].plate) << cost;
    EXPECT_TRUE(records[0].reason.starts_with("the cost")) << records[0].reason;
  }
  std::string file;
  for (const char* amount : {"-1", ".5", "12", "1  1/2"}) file += withAmount(amount, "$ 12");
  for (const bool server : {false, true}) {
    testing::ShopOnEngine shop(server);
    if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    const auto result = plates::StorePlateRecords(shop.db(), ReadPlateFile(file));
    EXPECT_EQ(result.ids.size(), 4u);
    std::string stored;
    shop.db().forEachRow("SELECT Quantity, Cost FROM tblplateitems WHERE Item = 'Mixed greens' ORDER BY id", {},
                         [&](const std::vector<Variant>& row) {
                           stored += (stored.empty() ? "" : "|") + NumberToText(row[0].toDouble()) + ":" +
                                     NumberToText(row[1].toDouble());
                         });
    EXPECT_EQ(stored, "-1:12|0.5:12|12:12|1.5:12") << (server ? "server" : "file");
  }
}

TEST(PlateExchange, RoundTripThroughTheDatabase) {
  testing::ShopApp t;
  Database& db = t.db();
  db.execute("INSERT INTO tblplates (id, Plate, Creator, Cost, Waste, Price, Description, picturepath) VALUES "
             "(40000, 'GARDEN salad', 'Kitchen', 2.35, 5, 6.95, ?, 'x.jpg'), "
             "(7, 'Chef''s Soup', '', 0, 0, 4, '', '')",
             {std::string("Greens.\r\n\r\nServe \xE2\x82\xAC cold\nnow")});
  db.execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item, Cost) VALUES "
             "(40000, 1.5, 'lb', 'Mixed greens', 1.8), (40000, 0.75, 'lb', 'Tomato', 0.55), "
             "(40000, 2, 'Ea.', 'Lemon wedge', 0), (7, 3, 'cup', 'Broth', 1)");
  const std::string exported = plates::ExchangeText(db, {40000, 99, 7}, "$");
  const auto result = plates::StorePlateRecords(db, ReadPlateFile(EncodeWindows1252OrUtf8(exported)));
  ASSERT_EQ(result.ids.size(), 2u);
  EXPECT_TRUE(result.problems.empty());
  EXPECT_EQ(t.text("SELECT Plate FROM tblplates WHERE id = " + std::to_string(result.ids[0])),
            "Garden salad - New");
  EXPECT_EQ(t.text("SELECT Plate || '|' || id2 FROM tblplates WHERE id = " + std::to_string(result.ids[1])),
            "Chef's soup - New|" + std::to_string(result.ids[1]));
  EXPECT_EQ(t.text("SELECT coalesce(picturepath, '') FROM tblplates WHERE id = " + std::to_string(result.ids[0])),
            "");
  // Exported again under the original names, the records are the same bytes.
  db.execute("DELETE FROM tblplates WHERE id IN (40000, 7)");
  db.execute("UPDATE tblplates SET Plate = 'GARDEN salad', picturepath = 'x.jpg' WHERE id = ?", {result.ids[0]});
  db.execute("UPDATE tblplates SET Plate = 'Chef''s Soup' WHERE id = ?", {result.ids[1]});
  EXPECT_EQ(plates::ExchangeText(db, result.ids, "$"), exported);
  // The same file once more: the second clash gets a number.
  plates::StorePlateRecords(db, ReadPlateFile(exported));
  const auto third = plates::StorePlateRecords(db, ReadPlateFile(exported));
  EXPECT_EQ(t.text("SELECT Plate FROM tblplates WHERE id = " + std::to_string(third.ids[1])), "Chef's soup (2) - New");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblplateitems WHERE PlateID = id2 AND PlateID = " + std::to_string(third.ids[0])), "3");
}

// A file of many plates is stored as it is read, on both engines: the plates
// before a record are written by the time the reader is asked for it, the
// names clash across the batches as within one, and a failure late in the
// file keeps the whole batches before it (each its own commit), inside a
// caller's transaction none of it.
TEST(PlateExchange, LongFileStoredAsItIsRead) {
  constexpr std::int64_t kPlates = 1'300;
  std::vector<ReadPlateRecord> records(kPlates);
  for (std::int64_t k = 0; k < kPlates; ++k) {
    records[k].place = k + 1;
    records[k].plate = gardenSalad();
    records[k].plate->name = k % 2 == 0 ? "Salad " + std::to_string(k) : "Soup";
  }
  records[9].plate->name = "Soup - New";  // a name another record is renamed to
  records[7].plate.reset();
  records[7].reason = "the amount \"x\" can't be read";
  for (const bool server : {false, true}) {
    SCOPED_TRACE(server ? "server" : "file");
    testing::ShopOnEngine shop(server);
    if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    Database& db = shop.db();
    db.execute("INSERT INTO tblplates (Plate, Waste) VALUES ('Soup', 0)");
    const std::int64_t before = db.scalar("SELECT count(*) FROM tblplates").toInt64();
    const std::int64_t last = db.scalar("SELECT max(id) FROM tblplates").toInt64();
    // Handed out one at a time; `fail` raises in place of the record there.
    const auto store = [&](std::int64_t fail) {
      std::int64_t at = 0, writtenBefore = -1;
      return std::pair(plates::StorePlateRecordsFrom(
                           db,
                           [&]() -> const ReadPlateRecord* {
                             if (at == 1'200) writtenBefore = db.scalar("SELECT count(*) FROM tblplates").toInt64();
                             if (at == fail) throw RuntimeError(3021, "No current record.");
                             return at < kPlates ? &records[at++] : nullptr;
                           }),
                       writtenBefore);
    };
    // Stopped in its third batch (the eighth record is no plate).
    const std::int64_t kept = 2 * std::int64_t{plates::kPlateBatch};
    EXPECT_THROW(store(1'250), RuntimeError);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblplates").toInt64(), before + kept);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblplateitems").toInt64(), 3 * kept);
    EXPECT_EQ(db.scalar("SELECT Plate FROM tblplates ORDER BY id DESC LIMIT 1").toText(), "Salad 1024");
    {
      const Database::Transaction outer(db);
      EXPECT_THROW(store(1'250), RuntimeError);
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblplates").toInt64(), before + kept);
    db.execute("DELETE FROM tblplateitems");
    db.execute("DELETE FROM tblplates WHERE id > ?", {last});
    const auto [result, writtenBefore] = store(-1);
    EXPECT_GE(writtenBefore, before + 1'000);
    ASSERT_EQ(static_cast<std::int64_t>(result.ids.size()), kPlates - 1);
    EXPECT_EQ(result.problems.shown(), std::vector<std::string>{"Plate 8: the amount \"x\" can't be read"});
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblplateitems").toInt64(), 3 * (kPlates - 1));
    EXPECT_EQ(db.scalar("SELECT count(DISTINCT Plate) FROM tblplates").toInt64(), before + kPlates - 1);
    EXPECT_EQ(db.scalar("SELECT Plate FROM tblplates WHERE id = ?", {result.ids.back()}).toText(),
              "Soup (" + std::to_string(kPlates / 2 - 2) + ") - New");
    EXPECT_EQ(db.scalar("SELECT Plate FROM tblplates WHERE id = ?", {result.ids[8]}).toText(), "Soup - new - New");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblplateitems i JOIN tblplates p ON p.id = i.PlateID "
                        "WHERE p.id = ? AND i.Item = 'Lemon wedge'",
                        {result.ids.back()})
                  .toInt64(),
              1);
  }
}

// On a server a batch's names are read before its transaction: a name
// another terminal takes meanwhile (here as the batch's commit is about to
// go) stores nothing of that try, and the batch's names are read again, the
// taken one renamed; taken at every try, nothing of the batch is stored and
// the store says why.
TEST(PlateExchange, ANameTakenMeanwhileOnAServerIsChosenAgain) {
  const testing::NameTakenCase cases[] = {{"Salad", 1, "Salad - New"}, {"Stew", kCheckedWriteTries, nullptr}};
  const testing::NamedRows plates{"INSERT INTO tblplates (Plate, Waste) VALUES (?, 0)",
                                  "SELECT Plate FROM tblplates WHERE id = ?",
                                  "SELECT count(*) FROM tblplates p WHERE Plate LIKE ? AND EXISTS (SELECT 1 FROM "
                                  "tblplateitems i WHERE i.PlateID = p.id)"};
  testing::ExpectNameChosenAgain(cases, plates, [](Database& db, const std::string& name,
                                                   const ImportBatchCommits& commits) {
    std::vector<ReadPlateRecord> records(2);
    for (std::size_t k = 0; k < records.size(); ++k) {
      records[k].place = static_cast<std::int64_t>(k) + 1;
      records[k].plate = gardenSalad();
      records[k].plate->name = name + (k ? " two" : "");
    }
    std::size_t at = 0;
    return plates::StorePlateRecordsFrom(
               db, [&]() -> const ReadPlateRecord* { return at < records.size() ? &records[at++] : nullptr; },
               plates::PlateStore::Import, {}, commits)
        .ids;
  });
}

// A lone CR or LF inside a line of a CR LF file stays in its field as read;
// the import stores the plate, creator, unit and item names as one line
// each (a blank for the break), the description as written. A restore gives
// back what the backup wrote.
TEST(PlateExchange, ImportStoresOneLineFields) {
  testing::ShopApp t;
  std::string file = kGardenSalad;
  const auto put = [&](std::string_view from, std::string_view to) { file.replace(file.find(from), from.size(), to); };
  put("Garden Salad\r\n", "Garden\nSalad\r\n");
  put("Kitchen", "Main\rKitchen");
  put("Mixed greens    ", "Mixed\ngreens   ");
  put("Greens, tomato", "Greens,\ntomato");
  for (const plates::PlateStore how : {plates::PlateStore::Import, plates::PlateStore::Restore}) {
    t.db().execute("DELETE FROM tblplates");
    t.db().execute("DELETE FROM tblplateitems");
    const auto result = plates::StorePlateRecords(t.db(), ReadPlateFile(file), how);
    ASSERT_EQ(result.ids.size(), 1u);
    const bool import = how == plates::PlateStore::Import;
    EXPECT_EQ(t.text("SELECT Plate || '|' || Creator || '|' || Description FROM tblplates"),
              import ? "Garden salad|Main Kitchen|Greens,\ntomato and lemon."
                     : "Garden\nSalad|Main\rKitchen|Greens,\ntomato and lemon.");
    EXPECT_EQ(t.text("SELECT Item FROM tblplateitems WHERE Unit = 'lb' ORDER BY id LIMIT 1"),
              import ? "Mixed greens" : "Mixed\ngreens");
  }
}

// A taken name gets the first free form of " - New", " (2) - New" ...; the
// forms handed out or found taken are remembered (letter case ignored), so a
// file of one name repeated asks about each form once: linear, not quadratic.
TEST(PlateExchange, RepeatedNamesAreRenamedInLinearTime) {
  std::set<std::string> store = {"soup", "soup - new", "soup (3) - new"};
  std::int64_t asked = 0;
  // The store takes a form when it is free, as the recipe store's insert does.
  const auto taken = [&](const std::string& name) {
    ++asked;
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return !store.insert(key).second;
  };
  ImportNames names;
  std::vector<std::string> given;
  for (const char* name : {"Soup", "Soup", "Soup", "SOUP", "Stew", "Stew"}) given.push_back(names.freeName(name, taken));
  EXPECT_EQ(given, (std::vector<std::string>{"Soup (2) - New", "Soup (4) - New", "Soup (5) - New", "SOUP (6) - New",
                                             "Stew", "Stew - New"}));
  EXPECT_EQ(asked, 9);
  asked = 0;
  constexpr std::int64_t kRepeats = 20'000;
  for (std::int64_t i = 0; i < kRepeats; ++i) names.freeName("Pie", taken);
  EXPECT_EQ(asked, kRepeats);
  EXPECT_EQ(names.freeName("Pie", taken), "Pie (" + std::to_string(kRepeats) + ") - New");
}

// Renames that remember only a few names give the same names as those that
// remember all: a name forgotten asks about its forms again.
TEST(PlateExchange, RenamesRememberingFewNamesGiveTheSameNames) {
  const auto given = [](ImportNames names) {
    std::set<std::string> store = {"stew", "pie - new"};
    const auto taken = [&](const std::string& name) {
      std::string key = name;
      for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return !store.insert(key).second;
    };
    std::vector<std::string> out;
    for (int round = 0; round < 3; ++round)
      for (const char* name : {"Soup", "Stew", "Pie", "SOUP", "Cake", "Pie", "Soup"})
        out.push_back(names.freeName(name, taken));
    return out;
  };
  const auto all = given(ImportNames());
  EXPECT_EQ(all.back(), "Soup (8) - New");
  EXPECT_EQ(given(ImportNames(2)), all);
  EXPECT_EQ(given(ImportNames(1)), all);
}

// Export from the editor: the selected plates in list order, the hand-off
// file with their ids, "Plate Export Complete" only after a written file.
TEST(PlateExchange, EditorExportsTheSelectedPlates) {
  testing::ShopApp t;
  App& app = t.app();
  RegisterMenuItemForms(app.forms());
  app.state<CoreSettings>().strCurrencySymbol = "$";
  OpenMainDatabase(app);
  t.db().execute("UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'");
  t.db().execute("INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste, Cost, Price) VALUES "
                 "(5, 'Stew', 'Main', '1', 'Entrees', 0, 0, 12), (3, 'Broth', 'Main', '1', 'Entrees', 0, 0, 4), "
                 "(4, 'Cake', 'Main', '1', 'Entrees', 0, 0, 3)");
  fraPlate& editor = app.forms().get<fraPlate>();
  editor.show();
  ASSERT_EQ(editor.lstPlate.listCount(), 3);
  editor.lstPlate.setSelected(0, true);  // Broth
  editor.lstPlate.setSelected(2, true);  // Stew
  t.dialogs().clearLog();
  t.dialogs().choose("");
  editor.mnuExport_Click();
  EXPECT_TRUE(t.dialogs().messages().empty());
  const auto target = t.path() / "out.plt";
  t.dialogs().choose(target.string());
  editor.mnuExport_Click();
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_EQ(t.dialogs().messages()[0].text, "Plate Export Complete");
  std::ifstream in(target, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto records = ReadPlateFile(bytes);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].plate->name, "Broth");
  EXPECT_EQ(records[1].plate->name, "Stew");
  EXPECT_NE(bytes.find("Selling Price  : $ 12.00\r\n Cost Percent  : \r\n"), std::string::npos);
  std::ifstream ids(t.path() / "recipeid.txt", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(ids)), std::istreambuf_iterator<char>()), "3\r\n5\r\n");
  EXPECT_FALSE(std::filesystem::exists(t.path() / "out.plt.part"));
}

// Import from the editor of a file of several batches: the id file lists
// the plates stored, in file order; an import that fails late keeps the
// whole batches before the failing one, each plate with its lines, lists
// them in the id file and says how many; one that fails in its first batch
// leaves the earlier id file as it was. The file imported again imports
// the plates not stored yet, and leaves nothing beside the id file.
TEST(PlateExchange, EditorImportListsTheStoredPlatesInTheIdFile) {
  testing::ShopApp t;
  App& app = t.app();
  RegisterMenuItemForms(app.forms());
  OpenMainDatabase(app);
  constexpr std::int64_t kPlates = 1'300;
  std::string file;
  for (std::int64_t k = 1; k <= kPlates; ++k) {
    ExchangePlate plate = gardenSalad();
    plate.name = "Salad " + std::to_string(k);
    file += PlateRecordText("$", plate);
  }
  const auto source = t.path() / "in.plt";
  writeBytesWhole(source, file);
  const auto idFile = t.path() / "recipeid.txt";
  WriteIdFile(app, {7});
  const auto folderFiles = [&] {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(t.path())) names.insert(entry.path().filename());
    return names;
  };
  fraPlate& editor = app.forms().get<fraPlate>();
  const std::int64_t before = t.db().scalar("SELECT count(*) FROM tblplates").toInt64();
  const std::int64_t last = t.db().scalar("SELECT coalesce(max(id), 0) FROM tblplates").toInt64();
  const std::set<std::string> files = folderFiles();
  const auto importedIds = [&] {
    std::string ids;
    t.db().forEachRow("SELECT id FROM tblplates WHERE id > ? ORDER BY id", {last},
                      [&](const std::vector<Variant>& row) { ids += row[0].toText() + "\r\n"; });
    return ids;
  };
  // Refused in the first batch, then in the third.
  for (const std::int64_t boom : {std::int64_t{300}, std::int64_t{1'200}}) {
    t.db().execute("CREATE TRIGGER boom BEFORE INSERT ON tblplates WHEN NEW.Plate = 'Salad " + std::to_string(boom) +
                   "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    t.dialogs().clearLog();
    t.dialogs().choose(source.string());
    editor.mnuImport_Click();
    t.db().execute("DROP TRIGGER boom");
    const std::int64_t kept = boom / std::int64_t{plates::kPlateBatch} * std::int64_t{plates::kPlateBatch};
    ASSERT_EQ(t.dialogs().messages().size(), kept > 0 ? 3u : 2u) << boom;
    EXPECT_EQ(t.dialogs().messages()[1].title, "Error Reporting");
    EXPECT_EQ(t.db().scalar("SELECT count(*) FROM tblplates").toInt64(), before + kept);
    EXPECT_EQ(t.db().scalar("SELECT count(*) FROM tblplateitems i JOIN tblplates p ON p.id = i.PlateID WHERE p.id > ?",
                            {last}).toInt64(),
              kept * std::int64_t(gardenSalad().items.size()));
    if (kept == 0) {
      EXPECT_EQ(ReadFileBytes(idFile), "7\r\n");
    } else {
      EXPECT_EQ(t.dialogs().messages()[2].text, std::to_string(kept) + " plates imported.");
      EXPECT_EQ(t.db().scalar("SELECT Plate FROM tblplates ORDER BY id DESC LIMIT 1").toText(),
                "Salad " + std::to_string(kept));
      EXPECT_TRUE(ReadFileBytes(idFile) == importedIds()) << ReadFileBytes(idFile).substr(0, 200);
    }
  }
  const std::string kept = importedIds();
  t.dialogs().clearLog();
  t.dialogs().choose(source.string());
  editor.mnuImport_Click();
  ASSERT_EQ(t.dialogs().messages().size(), 3u);
  EXPECT_EQ(t.dialogs().messages()[1].text, "276 plates imported.");
  const std::string ids = importedIds();
  EXPECT_TRUE(ReadFileBytes(idFile) == ids.substr(kept.size())) << ReadFileBytes(idFile).substr(0, 200);
  EXPECT_EQ(t.db().scalar("SELECT count(*) FROM tblplates WHERE Plate LIKE '*- New'").toInt64(), 0);
  EXPECT_EQ(folderFiles(), files);
  EXPECT_EQ(t.db().scalar("SELECT Plate FROM tblplates ORDER BY id DESC LIMIT 1").toText(), "Salad 1300");
  EXPECT_EQ(std::count(ids.begin(), ids.end(), '\n'), kPlates);
  // Imported once more, finished, the file is a second copy of each plate.
  t.dialogs().clearLog();
  t.dialogs().choose(source.string());
  editor.mnuImport_Click();
  ASSERT_EQ(t.dialogs().messages().size(), 3u);
  EXPECT_EQ(t.dialogs().messages()[1].text, "1300 plates imported.");
  EXPECT_EQ(t.db().scalar("SELECT Plate FROM tblplates ORDER BY id DESC LIMIT 1").toText(), "Salad 1300 - New");
  EXPECT_TRUE(ReadFileBytes(idFile) == importedIds().substr(ids.size()));
  EXPECT_EQ(folderFiles(), files);
}

}  // namespace
}  // namespace kelvaro
