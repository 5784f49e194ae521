// The menu item editor's writes of a listed menu item, on a file and on a
// server, with another terminal's write between the editor's load and the
// press: the Save, the price edit and the waste edit write only what the
// user changed, the item's cost the sum of its lines as they stand, and
// only while the item stands as loaded, else store nothing, say so and show
// the item as it now stands; the delete the same. The price rows beside it
// (the pizza definition, a combination meal, a submenu) and the item's
// picture the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script_parser.h"
#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;

// Stew at 5.00 with one line of 3.00.
constexpr const char* kStew[] = {
    "UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'",
    "INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste, cost, price, Description) VALUES (2, 'Stew', "
    "'Main', '1', 'Entrees', 0, 3, 5, 'Hot')",
    "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid) VALUES (2, 1, 'Ea.', 'Beef', 3, '93')"};
constexpr const char* kStored =
    "SELECT Description || '|' || CAST(round(price * 100) AS INTEGER) || '|' || CAST(round(cost * 100) AS INTEGER) "
    "|| '|' || CAST(round(Waste * 10) AS INTEGER) FROM tblplates WHERE id = 2";
constexpr const char* kChanged =
    "The menu item was changed at another terminal while it was read: nothing was stored. It is shown as it now "
    "stands.";
constexpr const char* kRepriced = "UPDATE tblplates SET price = 6.5 WHERE id = 2";
constexpr const char* kLineAdded =
    "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid) VALUES (2, 1, 'Ea.', 'Bun', 4, '93')";

constexpr const char* kLineCostRaised = "UPDATE tblplateitems SET cost = 6 WHERE PlateID = 2";

constexpr const char* kDeleteAsked = "Are you sure you want to delete the selected plates ?\r\n\r\nStew";

struct Case {
  const char* name;
  const char* edit;     // the user's changes after the load, then the press
  const char* change;   // the other terminal's write before the press ("" for none)
  const char* change2;  // a second one ("" for none)
  std::string box;      // the boxes the press shows ("" for none)
  const char* stored;   // kStored ("" once the item is gone)
  const char* shown;    // what the editor shows after the press
};
const Case kCases[] = {
    {"Save over a reprice and a line", "set fraPlate.txtDesc \"Rich\"\nclick fraPlate.cmdSave", kRepriced, kLineAdded,
     kChanged, "Hot|650|300|0", "expect fraPlate.lblViewPrice.Caption == \"6.50\"\nexpect fraPlate.txtDesc.Text == \"Hot\""},
    // A line added meanwhile moves no field the Save rests on: its cost counts.
    {"Save over a line", "set fraPlate.txtDesc \"Rich\"\nclick fraPlate.cmdSave", kLineAdded, "", "", "Rich|500|700|0",
     "expect fraPlate.txtDesc.Text == \"Rich\""},
    {"Save of an item deleted meanwhile", "set fraPlate.txtDesc \"Rich\"\nclick fraPlate.cmdSave",
     "DELETE FROM tblplates WHERE id = 2", "", kChanged, "", ""},
    // Read letter for letter, a Null as Null.
    {"Save over the name's letter case", "set fraPlate.txtDesc \"Rich\"\nclick fraPlate.cmdSave",
     "UPDATE tblplates SET Plate = 'STEW' WHERE id = 2", "", kChanged, "Hot|500|300|0",
     "expect fraPlate.txtPlateName.Text == \"STEW\"\nexpect fraPlate.txtDesc.Text == \"Hot\""},
    {"Save over a creator given meanwhile", "set fraPlate.txtDesc \"Rich\"\nclick fraPlate.cmdSave",
     "UPDATE tblplates SET Creator = 'Ann' WHERE id = 2", "", kChanged, "Hot|500|300|0",
     "expect fraPlate.txtCreator.Text == \"Ann\""},
    {"Save, nothing meanwhile", "set fraPlate.txtDesc \"Rich\"\nclick fraPlate.cmdSave", "", "", "", "Rich|500|300|0",
     "expect fraPlate.txtDesc.Text == \"Rich\""},
    {"price edit over a reprice", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"7\"\nclick fraPlate.cmdPrice",
     kRepriced, "", kChanged, "Hot|650|300|0", "expect fraPlate.lblViewPrice.Caption == \"6.50\""},
    {"price edit over a line", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"7\"\nclick fraPlate.cmdPrice",
     kLineAdded, "", "", "Hot|700|700|0", "expect fraPlate.lblViewPrice.Caption == \"7.00\""},
    // The editor's own price edit is what it read: its Save after it stands.
    {"price edit, then Save",
     "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"7\"\nclick fraPlate.cmdPrice\nset fraPlate.txtDesc \"Rich\"\n"
     "click fraPlate.cmdSave",
     "", "", "", "Rich|700|300|0", "expect fraPlate.txtDesc.Text == \"Rich\""},
    // The delete takes the item only as it was loaded, its lines with it.
    {"delete over a reprice", "answer Yes\nclick fraPlate.cmdDelete", kRepriced, "",
     std::string(kDeleteAsked) + kChanged, "Hot|650|300|0", "expect fraPlate.lblViewPrice.Caption == \"6.50\""},
    {"delete, nothing meanwhile", "answer Yes\nclick fraPlate.cmdDelete", "", "", kDeleteAsked, "", ""},
    {"waste edit over a reprice", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"10\"\nclick fraPlate.cmdWaste",
     kRepriced, "", kChanged, "Hot|650|300|0", "expect fraPlate.lblViewPrice.Caption == \"6.50\""},
    // The cost edit prices the item at the cost percent typed of its lines' cost.
    {"cost edit, nothing meanwhile", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"50\"\nclick fraPlate.cmdCost",
     "", "", "", "Hot|600|300|0", "expect fraPlate.lblViewPrice.Caption == \"6.00\""},
    {"cost edit over a reprice", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"50\"\nclick fraPlate.cmdCost",
     kRepriced, "", kChanged, "Hot|650|300|0", "expect fraPlate.lblViewPrice.Caption == \"6.50\""},
    // The cost edit's price rests on the lines' cost the editor showed: a line
    // changed or added meanwhile stores no price worked from the old cost;
    // pressed again, the percent is of the cost as it now stands.
    {"cost edit over a line's cost raised", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"50\"\nclick fraPlate.cmdCost",
     kLineCostRaised, "", kChanged, "Hot|500|300|0", "expect fraPlate.lblViewCost.Caption == \"6.00\""},
    // A line read compares letter for letter, whatever its column's collation.
    {"cost edit over a line's letter case", "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"50\"\nclick fraPlate.cmdCost",
     "UPDATE tblplateitems SET item = 'BEEF' WHERE PlateID = 2", "", kChanged, "Hot|500|300|0",
     "expect fraPlate.lblViewCost.Caption == \"3.00\""},
    {"cost edit over a line, pressed again",
     "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"50\"\nclick fraPlate.cmdCost\nset fraPlate.SSTab1 1\n"
     "set fraPlate.txtValue \"50\"\nclick fraPlate.cmdCost",
     kLineAdded, "", kChanged, "Hot|1400|700|0", "expect fraPlate.lblViewPrice.Caption == \"14.00\""},
};

// The shop on the engine of the parameter; `other` the other terminal's own
// connection to it.
class MenuItemChangedElsewhere : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    database_ = testing::ShopDatabase({.onServer = GetParam(), .file = shopFolder_ / "shop.mdb", .newFile = true},
                                      server_);
    if (database_.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
    other = Database::open(database_);
  }
  // A terminal runs `open`, the other terminal's `changes` are made, then the
  // terminal runs `edit`, then `shown`: the boxes `edit` showed. `folder`,
  // when given, is handed the terminal's folder once it is done.
  std::string PressWhileChanged(const char* name, const std::string& open, std::initializer_list<const char*> changes,
                                const char* edit, const char* shown,
                                const std::function<void(const std::filesystem::path&)>& folderAfter = {}) {
    TempFolder folder;
    testing::WalkTerminal till(folder.path(), database_);
    const auto run = [&](const std::string& commands) {
      till.runner().run(script::parseScript(commands + "\n", name));
    };
    run(open);
    for (const char* change : changes)
      if (*change) other->execute(change);
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    run(edit);
    std::string boxes;
    for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text;
    run(shown);
    if (folderAfter) folderAfter(folder.path());
    return boxes;
  }

  std::unique_ptr<Database> other;

 private:
  TempFolder shopFolder_;
  std::optional<ServerDatabase> server_;
  std::string database_;
};

TEST_P(MenuItemChangedElsewhere, TheEditorWritesWhatChangedWhileTheItemStands) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    other->execute("DELETE FROM tblplates");
    other->execute("DELETE FROM tblplateitems");
    for (const char* statement : kStew) other->execute(statement);
    EXPECT_EQ(PressWhileChanged(c.name, "show fraPlate\nselect fraPlate.lstPlate \"Stew\"", {c.change, c.change2},
                                c.edit, c.shown),
              c.box);
    EXPECT_EQ(other->scalar(kStored).toTextOrEmpty(), c.stored);
  }
}

// A new item's price edit writes its adding cycle's placeholder only while
// it is that placeholder as the cycle holds it: renamed, given its key copy
// or priced at another terminal, nothing is written and the box says so.
TEST_P(MenuItemChangedElsewhere, ANewItemsPriceGoesOnlyIntoItsOwnPlaceholder) {
  constexpr const char* kPriced =
      "SELECT group_concat(Plate || '|' || coalesce(CAST(CAST(round(price * 100) AS INTEGER) AS TEXT), '-'), ',') "
      "FROM (SELECT Plate, price FROM tblplates ORDER BY id)";
  constexpr const char* kPrice = "set fraPlate.SSTab1 1\nset fraPlate.txtValue \"7\"\nclick fraPlate.cmdPrice";
  const struct {
    const char* name;
    const char* change;
    std::string box;
    const char* stored;
    std::string edit = kPrice;
  } cases[] = {
      {"nothing meanwhile", "", "", "Stew|500,New|700"},
      {"priced again", "", "", "Stew|500,New|800",
       std::string(kPrice) + "\nset fraPlate.txtValue \"8\"\nclick fraPlate.cmdPrice"},
      {"renamed meanwhile", "UPDATE tblplates SET Plate = 'Pie' WHERE Plate = 'New'", kChanged, "Stew|500,Pie|-"},
      {"given its key meanwhile", "UPDATE tblplates SET id2 = id WHERE Plate = 'New'", kChanged, "Stew|500,New|-"},
      {"priced meanwhile", "UPDATE tblplates SET price = 9 WHERE Plate = 'New'", kChanged, "Stew|500,New|900"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    other->execute("DELETE FROM tblplates");
    other->execute("DELETE FROM tblplateitems");
    for (const char* statement : kStew) other->execute(statement);
    EXPECT_EQ(PressWhileChanged(c.name, "show fraPlate\nclick fraPlate.cmdNew", {c.change}, c.edit.c_str(), ""), c.box);
    EXPECT_EQ(other->scalar(kPriced).toTextOrEmpty(), c.stored);
  }
}

// A new item's Save fills its adding cycle's placeholder, and its Cancel
// deletes it with its lines, only while it is that placeholder as the cycle
// holds it: one another terminal renamed or saved meanwhile is its item,
// written over by neither road, and the box says so. With no lines the Save
// stores the item's own line with it; with a line added first it writes the
// row alone.
TEST_P(MenuItemChangedElsewhere, ANewItemsSaveAndCancelGoOnlyIntoItsOwnPlaceholder) {
  constexpr const char* kRows =
      "SELECT group_concat(Plate || '|' || coalesce(Description, ''), ',') || ' ' || (SELECT count(*) FROM "
      "tblplateitems WHERE PlateID <> 2) FROM (SELECT Plate, Description FROM tblplates ORDER BY id)";
  constexpr const char* kNew = "show fraPlate\nclick fraPlate.cmdNew";
  constexpr const char* kLine =
      "\nset fraPlate.SSTab1 1\nset fraPlate.txtQuantity \"2\"\nset fraPlate.Combo2 \"Ea.\"\n"
      "set fraPlate.Combo3 \"Bread\"\nclick fraPlate.cmdAdd";
  constexpr const char* kTyped =
      "\nset fraPlate.SSTab1 0\ntype fraPlate.txtPlateName \"Pie\"\nselect fraPlate.cboSelect \"Main\"\n"
      "select fraPlate.cboQuick(0) \"Entrees\"";
  constexpr const char* kRenamed = "UPDATE tblplates SET Plate = 'Soup' WHERE Plate = 'New'";
  constexpr const char* kSaved = "UPDATE tblplates SET Date = '1/2/2027', Description = 'Cold' WHERE Plate = 'New'";
  const std::string typed = std::string(kNew) + kTyped, lined = std::string(kNew) + kLine + kTyped;
  const struct {
    const char* name;
    std::string open;
    const char* change;
    const char* edit;
    std::string box;
    const char* stored;
  } cases[] = {
      {"Save, nothing meanwhile", typed, "", "click fraPlate.cmdSave", "", "Stew|Hot,Pie| 1"},
      {"Save over a rename", typed, kRenamed, "click fraPlate.cmdSave", kChanged, "Stew|Hot,Soup| 0"},
      {"Save over a save", typed, kSaved, "click fraPlate.cmdSave", kChanged, "Stew|Hot,New|Cold 0"},
      {"Save after a line, nothing meanwhile", lined, "", "click fraPlate.cmdSave", "", "Stew|Hot,Pie| 1"},
      {"Save after a line, over a rename", lined, kRenamed, "click fraPlate.cmdSave", kChanged, "Stew|Hot,Soup| 1"},
      {"Cancel, nothing meanwhile", std::string(kNew) + kLine, "", "click fraPlate.cmdCancel", "", "Stew|Hot 0"},
      {"Cancel over a rename", std::string(kNew) + kLine, kRenamed, "click fraPlate.cmdCancel", kChanged,
       "Stew|Hot,Soup| 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    other->execute("DELETE FROM tblplates");
    other->execute("DELETE FROM tblplateitems");
    for (const char* statement : kStew) other->execute(statement);
    EXPECT_EQ(PressWhileChanged(c.name, c.open, {c.change}, c.edit, ""), c.box);
    EXPECT_EQ(other->scalar(kRows).toTextOrEmpty(), c.stored);
  }
}

// ---- the price rows: the pizza definition, a combination meal, a submenu; a menu's tabs ----

constexpr const char* kPizzaChanged =
    "The pizza definition was changed at another terminal while it was shown: nothing was stored. It is shown as it "
    "now stands.";
constexpr const char* kComboChanged =
    "This combination meal was changed at another terminal while it was shown: nothing was stored. It is shown as "
    "it now stands.";
constexpr const char* kComboDeleteAsked = "Are you sure you want to delete this Item ?";
constexpr const char* kSubmenuAsked = "Continue Updating Submenu ?";
constexpr const char* kSubmenuChanged =
    "This submenu was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
    "stands.";
constexpr const char* kPriceRows =
    "DELETE FROM tblPizza;DELETE FROM tblcombo;DELETE FROM tblSubmenu;DELETE FROM tblplates;"
    "INSERT INTO tblPizza (Sml, Item1) VALUES ('1', 'Ham');"
    "INSERT INTO tblplates (id, Plate, Menu, menuID, Waste) VALUES (1, 'Soup', 'Main', '1', 0);"
    "INSERT INTO tblcombo (id, combo, Cost, opt1) VALUES (1, 'Lunch', '5', 'Soup')";
constexpr const char* kSoupSubmenu =
    "INSERT INTO tblSubmenu (PlateID, PlateID2, Combi, Menu, Prep1, Prep2, ExtraP1) VALUES ('1', '1', 'Combi', "
    "'Soup', 'Rare', '', '0.75')";
constexpr const char* kTabsChanged =
    "This menu's tabs were changed at another terminal while they were shown: nothing was stored. They are shown as "
    "they now stand.";
constexpr const char* kTabsSaved = "Menu Change Saved.";
// The menu Main's tab row (its MenuID 1), or none.
constexpr const char* kMainTabs =
    "DELETE FROM tblMenuTab WHERE Category = 1;INSERT INTO tblMenuTab (Category, CategoryName, Menu1, Menu2) VALUES "
    "(1, 'Main', 'Entrees', 'Sides')";
constexpr const char* kNoMainTabs = "DELETE FROM tblMenuTab WHERE Category = 1";
// The combination window updates only after an Add: Brunch added, Lunch picked.
constexpr const char* kLunchShown =
    "show fraCombo\nclick fraCombo.Command5\ntype fraCombo.Text3 \"Brunch\"\nclick fraCombo.Command2\n"
    "select fraCombo.List1 \"Lunch\"";
constexpr const char* kSubmenuSaved = "set fraSubmenu.txtItem(2) \"Salty\"\nanswer Yes\nclick fraSubmenu.cmdOk";

struct PriceRowCase {
  const char* name;
  const char* seed;    // beside kPriceRows ("" for none)
  const char* open;    // the window's load
  const char* change;  // the other terminal's write before the press ("" for none)
  const char* edit;    // the user's changes, then the press
  std::string box;     // the boxes the press shows
  const char* stored;  // what the query gives after it
  const char* query;
  const char* shown;  // what the window shows after the press
};

// The other terminal's write between the window's load and its press: the
// row is written only while it stands as read, else nothing, the box, and
// the window showing the row as it stands.
TEST_P(MenuItemChangedElsewhere, ThePriceRowsAreWrittenOnlyWhileTheyStand) {
  constexpr const char* kPizza = "SELECT Sml || '|' || Item1 FROM tblPizza";
  constexpr const char* kLunch = "SELECT Cost || '|' || opt1 || '|' || coalesce(opt2, '-') FROM tblcombo WHERE id = 1";
  constexpr const char* kSoup =
      "SELECT count(*) || '|' || group_concat(Prep1 || '|' || Prep2 || '|' || ExtraP1) FROM tblSubmenu";
  constexpr const char* kTabs =
      "SELECT count(*) || '|' || group_concat(Menu1 || '|' || coalesce(Menu2, '-')) FROM tblMenuTab WHERE Category = 1";
  constexpr const char* kTabsShown = "show fraPlate\nclick fraPlate.mnuTabs";
  const PriceRowCase cases[] = {
      {"pizza, nothing meanwhile", "", "show fraEditPizza", "", "set fraEditPizza.txtTop(1) \"Olive\"\n"
       "click fraEditPizza.cmdOk", "", "1|Olive", kPizza, "expect unloaded fraEditPizza"},
      {"pizza over a price", "", "show fraEditPizza", "UPDATE tblPizza SET Sml = '1.25'",
       "set fraEditPizza.txtTop(1) \"Olive\"\nclick fraEditPizza.cmdOk", kPizzaChanged, "1.25|Ham", kPizza,
       "expect fraEditPizza.txtSml.Text == \"1.25\"\nexpect fraEditPizza.txtTop(1).Text == \"HAM\""},
      // Only what the user changed is written: a Null shown empty and left so stays Null.
      {"pizza leaves what was not changed", "", "show fraEditPizza", "",
       "set fraEditPizza.txtTop(1) \"Olive\"\nclick fraEditPizza.cmdOk", "", "Olive|Null",
       "SELECT Item1 || '|' || coalesce(Item2, 'Null') FROM tblPizza", "expect unloaded fraEditPizza"},
      // Read letter for letter, a Null as Null: a letter's case or a field
      // given a value meanwhile is a change.
      {"pizza over a topping's letter case", "", "show fraEditPizza", "UPDATE tblPizza SET Item1 = 'HAM'",
       "set fraEditPizza.txtSml \"2\"\nclick fraEditPizza.cmdOk", kPizzaChanged, "1|HAM", kPizza,
       "expect fraEditPizza.txtSml.Text == \"1.00\""},
      {"pizza over a topping given meanwhile", "", "show fraEditPizza", "UPDATE tblPizza SET Item2 = 'Egg'",
       "set fraEditPizza.txtSml \"2\"\nclick fraEditPizza.cmdOk", kPizzaChanged, "1|Ham", kPizza,
       "expect fraEditPizza.txtTop(2).Text == \"EGG\"\nexpect fraEditPizza.txtSml.Text == \"1.00\""},
      {"combination, nothing meanwhile", "", kLunchShown, "",
       "set fraCombo.Combo1(2) \"Soup\"\nclick fraCombo.Command2", "", "5|Soup|Soup", kLunch, ""},
      {"combination over a cost", "", kLunchShown, "UPDATE tblcombo SET Cost = '6' WHERE id = 1",
       "set fraCombo.Combo1(2) \"Soup\"\nclick fraCombo.Command2", kComboChanged, "6|Soup|-", kLunch,
       "expect fraCombo.Text3.Text == \"Lunch\"\nexpect fraCombo.txtCost.Text == \"6\"\n"
       "expect fraCombo.Combo1(2).Text == \"\""},
      {"combination over its name's letter case", "", kLunchShown, "UPDATE tblcombo SET combo = 'LUNCH' WHERE id = 1",
       "set fraCombo.Combo1(2) \"Soup\"\nclick fraCombo.Command2", kComboChanged, "5|Soup|-", kLunch,
       "expect fraCombo.Text3.Text == \"LUNCH\""},
      {"combination over an option given meanwhile", "", kLunchShown,
       "UPDATE tblcombo SET opt3 = 'Soup' WHERE id = 1", "set fraCombo.Combo1(2) \"Soup\"\nclick fraCombo.Command2",
       kComboChanged, "5|Soup|-", kLunch, "expect fraCombo.Combo1(3).Text == \"Soup\""},
      {"combination removed meanwhile", "", kLunchShown, "DELETE FROM tblcombo WHERE id = 1",
       "set fraCombo.Combo1(2) \"Soup\"\nclick fraCombo.Command2", kComboChanged, "", kLunch,
       "expect fraCombo.List1.ListCount == \"1\"\nexpect fraCombo.Text3.Text == \"Brunch\""},
      {"combination delete, nothing meanwhile", "", kLunchShown, "", "answer Yes\nclick fraCombo.Command3",
       kComboDeleteAsked, "", kLunch, "expect fraCombo.List1.ListCount == \"1\""},
      {"combination delete over a cost", "", kLunchShown, "UPDATE tblcombo SET Cost = '6' WHERE id = 1",
       "answer Yes\nclick fraCombo.Command3", std::string(kComboDeleteAsked) + kComboChanged, "6|Soup|-", kLunch,
       "expect fraCombo.Text3.Text == \"Lunch\"\nexpect fraCombo.txtCost.Text == \"6\""},
      {"submenu, nothing meanwhile", kSoupSubmenu, "show fraPlate\nclick fraPlate.cmdSubmenu", "", kSubmenuSaved,
       kSubmenuAsked, "1|Rare|Salty|0.75", kSoup, "expect unloaded fraSubmenu"},
      {"submenu over an extra's price", kSoupSubmenu, "show fraPlate\nclick fraPlate.cmdSubmenu",
       "UPDATE tblSubmenu SET ExtraP1 = '0.90'", kSubmenuSaved, std::string(kSubmenuAsked) + kSubmenuChanged,
       "1|Rare||0.90", kSoup,
       "click fraSubmenu.cmd4\nexpect fraSubmenu.txtPrice(1).Text == \"0.90\"\n"
       "click fraSubmenu.cmd1\nexpect fraSubmenu.txtItem(2).Text == \"\""},
      {"submenu over a preparation's letter case", kSoupSubmenu, "show fraPlate\nclick fraPlate.cmdSubmenu",
       "UPDATE tblSubmenu SET Prep1 = 'RARE'", kSubmenuSaved, std::string(kSubmenuAsked) + kSubmenuChanged,
       "1|RARE||0.75", kSoup, "expect fraSubmenu.txtItem(1).Text == \"RARE\""},
      {"submenu over a mix given meanwhile", kSoupSubmenu, "show fraPlate\nclick fraPlate.cmdSubmenu",
       "UPDATE tblSubmenu SET Mix1 = 'Leek'", kSubmenuSaved, std::string(kSubmenuAsked) + kSubmenuChanged,
       "1|Rare||0.75", kSoup, "expect fraSubmenu.txtItem(2).Text == \"\""},
      {"submenu added meanwhile", "", "show fraPlate\nclick fraPlate.cmdSubmenu", kSoupSubmenu, kSubmenuSaved,
       std::string(kSubmenuAsked) + kSubmenuChanged, "1|Rare||0.75", kSoup,
       "expect fraSubmenu.txtItem(1).Text == \"Rare\""},
      {"tabs, nothing meanwhile", kMainTabs, kTabsShown, "", "set fraMenuName.txtMenuName(1) \"Soups\"\n"
       "click fraMenuName.cmdSave", kTabsSaved, "1|ENTREES|SOUPS", kTabs, ""},
      {"tabs over another's tab", kMainTabs, kTabsShown, "UPDATE tblMenuTab SET Menu1 = 'Mains' WHERE Category = 1",
       "set fraMenuName.txtMenuName(1) \"Soups\"\nclick fraMenuName.cmdSave", kTabsChanged, "1|Mains|Sides", kTabs,
       "expect fraMenuName.txtMenuName(0).Text == \"Mains\"\nexpect fraMenuName.txtMenuName(1).Text == \"Sides\""},
      {"tabs over a tab's letter case", kMainTabs, kTabsShown,
       "UPDATE tblMenuTab SET Menu2 = 'SIDES' WHERE Category = 1",
       "set fraMenuName.txtMenuName(0) \"Soups\"\nclick fraMenuName.cmdSave", kTabsChanged, "1|Entrees|SIDES", kTabs,
       "expect fraMenuName.txtMenuName(1).Text == \"SIDES\""},
      {"tabs over a tab given meanwhile", kMainTabs, kTabsShown,
       "UPDATE tblMenuTab SET Menu3 = 'Drinks' WHERE Category = 1",
       "set fraMenuName.txtMenuName(0) \"Soups\"\nclick fraMenuName.cmdSave", kTabsChanged, "1|Entrees|Sides", kTabs,
       "expect fraMenuName.txtMenuName(2).Text == \"Drinks\""},
      // The row as the first Save left it is what the second rests on.
      {"tabs saved twice", kMainTabs, kTabsShown, "",
       "set fraMenuName.txtMenuName(1) \"Soups\"\nclick fraMenuName.cmdSave\nset fraMenuName.txtMenuName(2) \"Pies\"\n"
       "click fraMenuName.cmdSave",
       std::string(kTabsSaved) + kTabsSaved, "1|ENTREES|SOUPS", kTabs, ""},
      {"tabs of a menu without, nothing meanwhile", kNoMainTabs, kTabsShown, "",
       "set fraMenuName.txtMenuName(0) \"Soups\"\nclick fraMenuName.cmdSave", kTabsSaved, "1|SOUPS|", kTabs, ""},
      {"tabs of a menu given some meanwhile", kNoMainTabs, kTabsShown,
       "INSERT INTO tblMenuTab (Category, CategoryName, Menu1) VALUES (1, 'Main', 'Grill')",
       "set fraMenuName.txtMenuName(0) \"Soups\"\nclick fraMenuName.cmdSave", kTabsChanged, "1|Grill|-", kTabs,
       "expect fraMenuName.txtMenuName(0).Text == \"Grill\""},
  };
  for (const PriceRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& seed : {std::string(kPriceRows), std::string(c.seed)})
      for (std::size_t from = 0; from < seed.size();) {
        const std::size_t end = std::min(seed.find(';', from), seed.size());
        if (end > from) other->execute(seed.substr(from, end - from));
        from = end + 1;
      }
    EXPECT_EQ(PressWhileChanged(c.name, c.open, {c.change}, c.edit, c.shown), c.box);
    EXPECT_EQ(other->scalar(c.query).toTextOrEmpty(), c.stored);
  }
}

// ---- the menu item's picture ----

// Stew shown (with a picture or none), the other terminal's new picture for
// it made before Add Picture or the picture's Delete: the path is written
// only while it stands as shown, else nothing, the box, and Stew shown as it
// stands. The chosen file takes its place in the pictures' folder only with
// the path stored: nothing stored leaves the folder as it was.
TEST_P(MenuItemChangedElsewhere, ThePictureIsWrittenOnlyWhileItStands) {
  constexpr const char* kPicture = "SELECT coalesce(picturepath, '') FROM tblplates WHERE id = 2";
  constexpr const char* kHasPicture = "UPDATE tblplates SET picturepath = '\\platepictures\\Stew.jpg' WHERE id = 2";
  constexpr const char* kOtherPicture =
      "UPDATE tblplates SET picturepath = '\\platepictures\\Stew 2.jpg' WHERE id = 2";
  constexpr const char* kOpen = "file \"photo.jpg\" \"jpeg bytes\"\nshow fraPlate\nselect fraPlate.lstPlate \"Stew\"";
  // Stew's picture file there before, as a picture shown is.
  constexpr const char* kOpenWithFile =
      "file \"platepictures/Stew.jpg\" \"old bytes\"\nfile \"photo.jpg\" \"jpeg bytes\"\nshow fraPlate\n"
      "select fraPlate.lstPlate \"Stew\"";
  constexpr const char* kAdd = "set fraPlate.SSTab1 2\nchoose \"photo.jpg\"\nclick fraPlate.cmdAddP";
  constexpr const char* kDelete = "set fraPlate.SSTab1 2\nclick fraPlate.cmdDeleteP";
  const struct {
    PriceRowCase press;
    // The pictures' folder after the press: each file's name and its first
    // line (the file command's), then '|'.
    const char* files;
  } cases[] = {
      {{"add, nothing meanwhile", "", kOpen, "", kAdd, "", "\\platepictures\\Stew.jpg", kPicture,
        "expect fraPlate.Check2.Value == \"1\""},
       "Stew.jpg=jpeg bytes|"},
      {{"add over another picture", "", kOpen, kOtherPicture, kAdd, kChanged, "\\platepictures\\Stew 2.jpg",
        kPicture, "expect fraPlate.Check2.Value == \"1\""},
       ""},
      {{"add again, nothing meanwhile", kHasPicture, kOpenWithFile, "", kAdd, "", "\\platepictures\\Stew.jpg",
        kPicture, "expect fraPlate.Check2.Value == \"1\""},
       "Stew.jpg=jpeg bytes|"},
      {{"add again over another picture", kHasPicture, kOpenWithFile, kOtherPicture, kAdd, kChanged,
        "\\platepictures\\Stew 2.jpg", kPicture, "expect fraPlate.Check2.Value == \"1\""},
       "Stew.jpg=old bytes|"},
      {{"delete, nothing meanwhile", kHasPicture, kOpenWithFile, "", kDelete, "", "", kPicture,
        "expect fraPlate.Check2.Value == \"0\""},
       ""},
      {{"delete over another picture", kHasPicture, kOpenWithFile, kOtherPicture, kDelete, kChanged,
        "\\platepictures\\Stew 2.jpg", kPicture, "expect fraPlate.Check2.Value == \"1\""},
       "Stew.jpg=old bytes|"},
      {{"delete of an item deleted meanwhile", kHasPicture, kOpenWithFile, "DELETE FROM tblplates WHERE id = 2",
        kDelete, kChanged, "0", "SELECT count(*) FROM tblplates", ""},
       "Stew.jpg=old bytes|"},
  };
  for (const auto& [c, files] : cases) {
    SCOPED_TRACE(c.name);
    other->execute("DELETE FROM tblplates");
    other->execute("DELETE FROM tblplateitems");
    for (const char* statement : kStew) other->execute(statement);
    if (*c.seed) other->execute(c.seed);
    std::string listed;
    EXPECT_EQ(PressWhileChanged(c.name, c.open, {c.change}, c.edit, c.shown,
                                [&](const std::filesystem::path& folder) {
                                  std::error_code ec;
                                  std::vector<std::filesystem::path> found;
                                  for (const auto& entry :
                                       std::filesystem::directory_iterator(folder / "platepictures", ec))
                                    found.push_back(entry.path());
                                  std::sort(found.begin(), found.end());
                                  for (const std::filesystem::path& file : found) {
                                    std::string first;
                                    std::ifstream in(file);
                                    std::getline(in, first);
                                    if (!first.empty() && first.back() == '\r') first.pop_back();
                                    listed += file.filename().string() + "=" + first + "|";
                                  }
                                }),
              c.box);
    EXPECT_EQ(other->scalar(c.query).toTextOrEmpty(), c.stored);
    EXPECT_EQ(listed, files);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, MenuItemChangedElsewhere, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
