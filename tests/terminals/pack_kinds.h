// The item kinds the pack-change tests give another pack, and the one row
// each stands in (ID 881), set up by another terminal.
#pragma once

#include <string>

#include "platform/data/database.h"

namespace kelvaro::testing {

struct ItemKind {
  const char* name;
  const char* columns;  // Unit, ParUnit, UnitSpec, UnitPrice, Cost, Onhand, Par, MinQty
};
// Eggs counted by the each; Flour kept by the Bag (its Unit a Bag of 50 lb);
// Flour by the lb bought in the Bag; Cream kept by the Jug of a gallon.
inline const ItemKind kEggs{"Eggs", "'Ea.', 'each', '30', 0.25, 0.25, 120, 60, '30'"};
inline const ItemKind kFlourBag{"Flour", "'Bag', 'Bag', '50 lb', 30.5, 30.5, 4, 6, '2'"};
inline const ItemKind kFlourLb{"Flour", "'lb', 'Bag', '50 lb', 30.5, 0.61, 4, 6, '2'"};
inline const ItemKind kJug{"Cream", "'Jug', '', '1 gal', 4.4, 4.4, 6, 6, '3'"};
inline const ItemKind kBagEmpty{"Flour", "'Bag', 'Bag', '50 lb', 30.5, 30.5, 0, 6, '2'"};

// The refusal of the Bag's pack made pieces while its stock is on hand.
inline constexpr const char* kPiecesForPoundsRefused =
    "Flour has stock on hand counted in Bag of 50 lb, and its pack can't become 24: a piece of 24 can't be counted in "
    "a piece of 50 lb. Count its stock out or give a pack the stock can be counted in, and try again.";

// The item of `kind` as row 881, in place of the one before.
inline void PlaceKind(Database& db, const ItemKind& kind) {
  db.execute("DELETE FROM tblingredlist WHERE ID = 881");
  db.execute(std::string("INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, "
                         "UnitSpec, UnitPrice, Cost, Onhand, Par, MinQty, Inventory) VALUES (881, '881', 'F1', '") +
             kind.name + "', " + kind.columns + ", 'Yes')");
}

}  // namespace kelvaro::testing
