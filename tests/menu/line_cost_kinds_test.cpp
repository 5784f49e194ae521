// One item, one line, one cost: a table of the item kinds a kitchen keeps
// and the unit words a line is typed in, each line entered in the menu item
// editor and in the ingredient editor, as each shows it once added, as the
// recipe's lines read back once saved, and as the recipe card reads them.
// The hand figure by the program's own table, or "No Cost" where no road
// leads from the line's unit to the item's; both engines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/screen_layout.h"
#include "fixtures/server_shop.h"
#include "menu/fraPlate.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "recipes/card_records.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/ingredient_records.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

struct LineCase {
  const char* item;
  const char* quantity;
  const char* unit;  // as typed
  const char* cost;  // "####.00", or "No Cost"
};

// Eggs by the each in a Case of 30 at .25; Soda by the each in a Case of 24
// at .50; Flour kept by the Bag of 50 lb at 30.50; Milk by the Gal at 4.40;
// Cane Sugar by the lb in a "50 lb" bag at 2.00; Syrup by the fl oz in a
// Bottle of 32 fl oz at .80; Tomatoes by the #10 can, 6 to the Case, at 3.00.
constexpr const char* kItems =
    "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, ParUnit, UnitSpec, Cost) VALUES "
    "(401, '401', 'Eggs', 'Ea.', 'each', '30', 0.25), (402, '402', 'Soda', 'Ea.', 'Case', '24', 0.50), "
    "(403, '403', 'Flour', 'Bag', 'Bag', '50 lb', 30.50), (404, '404', 'Milk', 'Gal', 'Gal', '1 gal', 4.40), "
    "(405, '405', 'Cane Sugar', 'lb', 'lb', '50 lb', 2.00), "
    "(406, '406', 'Syrup', 'fl. oz', 'Bottle', '32 fl oz', 0.80), "
    "(407, '407', 'Tomatoes', 'Can', 'Case', '6', 3.00)";

const LineCase kCases[] = {
    {"Eggs", "2", "each", ".50"},        {"Eggs", "1", "ea", ".25"},          {"Eggs", "3", "pcs", ".75"},
    {"Eggs", "1", "Case", "No Cost"},      {"Eggs", "1", "lb", "No Cost"},
    {"Soda", "2", "Ea.", "1.00"},        {"Soda", "1", "Case", "12.00"},      {"Soda", "1", "oz", "No Cost"},
    {"Flour", "1", "lb", ".61"},         {"Flour", "1", "Qt", "1.22"},        {"Flour", "1", "kg", "1.34"},
    {"Flour", "2", "cup", ".61"},        {"Flour", "32", "T", ".61"},         {"Flour", "32", "t", ".20"},
    {"Flour", "1", "Bag", "30.50"},      {"Flour", "1", "Ea.", "No Cost"},
    {"Milk", "1", "lb", ".55"},          {"Milk", "2", "cup", ".55"},         {"Milk", "1", "Qt", "1.10"},
    {"Milk", "16", "fl oz", ".55"},      {"Milk", "1", "pt", ".55"},          {"Milk", "1", "litres", "1.16"},
    {"Milk", "1", "Gal", "4.40"},        {"Milk", "1", "each", "No Cost"},
    {"Cane Sugar", "1", "kg", "4.41"},   {"Cane Sugar", "8", "oz", "1.00"},   {"Cane Sugar", "1", "#", "2.00"},
    {"Cane Sugar", "2", "lbs", "4.00"},  {"Cane Sugar", "1", "Qt", "4.00"},   {"Cane Sugar", "1", "each", "No Cost"},
    {"Syrup", "1", "cup", "6.40"},       {"Syrup", "1", "T", ".40"},          {"Syrup", "3", "t", ".40"},
    {"Syrup", "2", "Tbs", ".80"},        {"Syrup", "2", "fl", "1.60"},        {"Syrup", "1", "Bottle", "25.60"},
    {"Syrup", "1/4", "tsp", ".03"},      {"Syrup", "1", "each", "No Cost"},
    {"Tomatoes", "2", "can", "6.00"},    {"Tomatoes", "1", "Case", "18.00"},  {"Tomatoes", "1", "cn", "3.00"},
    {"Tomatoes", "1", "oz", "No Cost"},
};

std::string What(const LineCase& c) { return std::string(c.quantity) + " " + c.unit + " " + c.item; }

// The costs' sum, left out what can't be costed.
std::string TotalOf(const std::vector<std::string>& costs) {
  double total = 0;
  for (const std::string& cost : costs)
    if (cost != "No Cost") total += std::stod("0" + cost);
  return FormatNumber(total, "####.00");
}

class LineCostKinds : public ::testing::TestWithParam<bool> {};

TEST_P(LineCostKinds, EveryWindowCostsALineAlike) {
  testing::ShopOnEngine shop(GetParam());
  Database& file = shop.app().db();
  file.execute(kItems);
  file.execute("UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'");
  file.execute("INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste) VALUES (1, 'Sampler', 'Main', '1', "
               "'Entrees', 0)");
  file.execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (510, '510', 'Sampler', 4)");
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  App& app = shop.app().app();
  PrepareSystem(app);
  SelectScreenLayout(app);
  std::vector<std::string> expected;
  for (const LineCase& c : kCases) expected.push_back(c.cost);

  // The menu item editor: each line attached to its item.
  auto& plate = app.forms().get<fraPlate>();
  plate.show();
  plate.SSTab1.setTab(1);
  plate.Check1.setValue(1);
  for (const LineCase& c : kCases) {
    plate.txtQuantity.setText(c.quantity);
    plate.Combo2.setText(c.unit);
    ASSERT_TRUE(plate.Combo3.userPick(std::string_view(c.item))) << c.item;
    plate.cmdAdd.press();
  }
  EXPECT_TRUE(shop.app().dialogs().messages().empty());
  ASSERT_EQ(plate.flxg.rows(), static_cast<int>(std::size(kCases)) + 1);
  std::vector<std::string> stored;
  shop.db().forEachRowView("SELECT cost FROM tblplateitems WHERE PlateID = 1 ORDER BY id", {},
                           [&](const Database::RowView& r) {
                             stored.push_back(r.isNull(0) ? "No Cost" : FormatNumber(r[0].toDouble(), "####.00"));
                           });
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    EXPECT_EQ(plate.flxg.textMatrix(static_cast<int>(i) + 1, 3), kCases[i].cost) << "plate: " << What(kCases[i]);
    EXPECT_EQ(stored.at(i), kCases[i].cost) << "plate stored: " << What(kCases[i]);
  }
  EXPECT_EQ(plate.lblCost.caption(), TotalOf(expected));
  EXPECT_EQ(FormatNumber(shop.db().scalar("SELECT cost FROM tblplates WHERE id = 1").toDouble(), "####.00"),
            TotalOf(expected));

  // The ingredient editor: each line as shown once added.
  app.forms().get("frmMain2")->show();
  auto& editor = app.forms().get<fraEditIngredient>();
  editor.show();
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const LineCase& c = kCases[i];
    editor.txtInput.setText(c.quantity);
    editor.Combo1.setText(c.unit);
    editor.Combo2.setText(c.item);
    editor.cmdAdd.press();
    EXPECT_EQ(editor.flxg.textMatrix(static_cast<int>(i) + 1, 4), c.cost) << "recipe, new: " << What(c);
  }
  EXPECT_TRUE(shop.app().dialogs().messages().empty());
  EXPECT_EQ(editor.Label5.caption(), TotalOf(expected));

  // Saved: the lines read back, and the card's.
  const std::vector<EditorLine> lines = ReadEditorLines(shop.db(), 510);
  const std::vector<CardLine> card = ReadCardLines(shop.db(), 510);
  ASSERT_EQ(lines.size(), std::size(kCases));
  ASSERT_EQ(card.size(), std::size(kCases));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const std::string saved = lines[i].costed ? FormatNumber(lines[i].cost, "####.00") : "No Cost";
    EXPECT_EQ(saved, kCases[i].cost) << "recipe, saved: " << What(kCases[i]);
    EXPECT_EQ(card[i].costed, std::string(kCases[i].cost) != "No Cost") << "card: " << What(kCases[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, LineCostKinds, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
