// The menu item editor's Cost % and a line's quantity, on a file and on a
// server, given the silliest texts: a cost percent is a plain decimal above
// 0 whose price lies within the money range (0 or a huge percent would sell
// the item free), else refused naming Cost %; a line's quantity lies above 0
// and within the quantity range (-5 would lower the plate's cost, a huge one
// overflow it), else refused with the Quantity message and no line added; a
// blank box stores nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entries/entry_table.h"

namespace kelvaro {
namespace {

using testing::Box;
using testing::EntryTable;
using testing::kRefused;
using testing::Outcome;

const std::vector<const char*> kTyped = {"0",    "-5", "1e3", "1,080.00", "8,25", "99999999999999",
                                         "150%", "\t", "",    " ",        "12",   "150"};

// Refused but for "12" and "150"; a blank box refused with `blank`.
std::vector<Outcome> TakenTwelveAnd(Outcome twelve, Outcome many, Outcome blank = kRefused,
                                    Outcome space = kRefused) {
  return {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused, kRefused, kRefused, blank, space, twelve, many};
}
// The editor's own box for a Cost % left blank, which also empties a blank
// typed: it stores nothing.
constexpr const char* kEmptyValueBox = "Update Box On Far Right Then Press Edit Button";
constexpr Outcome kBlankValue{nullptr, nullptr, kEmptyValueBox, "Kelvaro Point Of Sale"};
constexpr Outcome kSpaceValue{nullptr, nullptr, kEmptyValueBox, "Kelvaro Point Of Sale", ""};

// A menu item with one line of 3.00, on a menu tab of its own.
constexpr const char* kStew =
    "sql \"INSERT INTO tblMenuTab (Category, CategoryName, Menu1) VALUES (1, 'Main', 'Stews')\"\n"
    "sql \"INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste) VALUES (2, 'Stew', 'Main', '1', 'Stews', 0)\"\n"
    "sql \"INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid) VALUES (2, 1, 'Ea.', 'Beef', 3, "
    "'93')\"\n";
const std::vector<const char*> kStewTables = {"tblMenuTab WHERE Menu1 = 'Stews'", "tblplates WHERE id = 2",
                                              "tblplateitems"};

const std::vector<Box>& Boxes() {
  static const std::vector<Box> boxes = {
      {"menu item of 3.00, cost %, then its price", "fraPlate.txtValue", "", kStew,
       "show fraPlate\nselect fraPlate.lstPlate \"Stew\"\nset fraPlate.SSTab1 1\n", "click fraPlate.cmdCost", "", "",
       "Cost % must be a percent above 0 that gives a price between 0.01 and 9,999,999.99, such as 30.", "Percent",
       nullptr, "SELECT CAST(round(price * 100) AS INTEGER) FROM tblplates WHERE id = 2", "", "",
       "expect fraPlate.lblViewPrice.Caption == \"%\"", TakenTwelveAnd({"2500", "25.00"}, {"200", "2.00"}, kBlankValue, kSpaceValue),
       kStewTables},
      {"menu item, a line of 2.00 at a quantity, then the plate's cost", "fraPlate.txtQuantity", "", kStew,
       "show fraPlate\nselect fraPlate.lstPlate \"Stew\"\nset fraPlate.SSTab1 1\nset fraPlate.txtCost \"2\"\n"
       "set fraPlate.Combo2 \"Ea.\"\nset fraPlate.Combo3 \"Bread\"\n",
       "click fraPlate.cmdAdd", "", "", "Please Enter A Number or A Fraction In The 'Quantity' Field And Try Again",
       "Invalid Data Type!", nullptr, "SELECT Quantity FROM tblplateitems WHERE item = 'Bread'", "", "",
       "expect fraPlate.lblCost.Caption == \"%\"", TakenTwelveAnd({"12", "5.00"}, {"150", "5.00"}), kStewTables},
  };
  return boxes;
}

class TypedPlateFigures : public EntryTable {};

TEST_P(TypedPlateFigures, CostPercentAndLineQuantityTakeOnlyWhatAPriceAndAQuantityCanBe) {
  RunBoxes(kTyped, Boxes());
}

INSTANTIATE_TEST_SUITE_P(Engines, TypedPlateFigures, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
