// The retail till's line writes, which move the shop's stock with the
// ticket's lines: as the lost-save table's saves (shop_saves.h), each try on
// a shop that sells from its stock, with an item of its own ten in stock
// ("Hammer {n}", code R{n}) of which the walks' cashier (7001) sells two on
// a new ticket. What `stored` counts holds only while the item's stock is
// what the stored lines leave it (else -1): a line and its stock are stored
// together or not at all.
#pragma once

#include "terminals/shop_saves.h"

namespace kelvaro::testing {

inline const LostSave kRetailSaves[] = {
    {"RetailLineAdd",
     "UPDATE tblBusiness SET Business = 'Retail';INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, "
     "Saleprice, Taxable, Onhand) VALUES ('R{n}', 'Hammer {n}', 'Each', 'Each', '10', 'F', 10)",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick fraSales2.cmdNewSale\n"
     "select fraSales2.cboSItem \"Hammer {n}\"\nset fraSales2.txtsQuantity \"2\"",
     "fraSales2", "cmdSAdd", "",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 10 - 2 * count(*) THEN count(*) "
     "ELSE -1 END FROM tblsales WHERE Item = 'Hammer {n}'",
     "", "", "", "fraSales2.flxg", "Hammer {n}"},
    // The item's code typed and sent (">"): one piece of it added.
    {"RetailCodeAdd",
     "UPDATE tblBusiness SET Business = 'Retail';INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, "
     "Saleprice, Taxable, Onhand) VALUES ('R{n}', 'Hammer {n}', 'Each', 'Each', '10', 'F', 10)",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick fraSales2.cmdNewSale\n"
     "set fraSales2.txtItemID \"R{n}\"",
     "fraSales2", "cmdGo", "",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 10 - count(*) THEN count(*) "
     "ELSE -1 END FROM tblsales WHERE Item = 'Hammer {n}'",
     "", "", "", "fraSales2.flxg", "Hammer {n}"},
    // Two made three: the stock given two back and three taken.
    {"RetailLineUpdate",
     "UPDATE tblBusiness SET Business = 'Retail';INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, "
     "Saleprice, Taxable, Onhand) VALUES ('R{n}', 'Hammer {n}', 'Each', 'Each', '10', 'F', 10)",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick fraSales2.cmdNewSale\n"
     "select fraSales2.cboSItem \"Hammer {n}\"\nset fraSales2.txtsQuantity \"2\"\nclick fraSales2.cmdSAdd\n"
     "grid fraSales2.flxg 1 0\nset fraSales2.txtsQuantity \"3\"",
     "fraSales2", "cmdSAdd", "",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 10 - (SELECT sum(Quantity) FROM "
     "tblsales WHERE Item = 'Hammer {n}') THEN count(*) ELSE -1 END FROM tblsales WHERE Item = 'Hammer {n}' AND "
     "Quantity = 3"},
    {"RetailLineDelete",
     "UPDATE tblBusiness SET Business = 'Retail';INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, "
     "Saleprice, Taxable, Onhand) VALUES ('R{n}', 'Hammer {n}', 'Each', 'Each', '10', 'F', 10)",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick fraSales2.cmdNewSale\n"
     "select fraSales2.cboSItem \"Hammer {n}\"\nset fraSales2.txtsQuantity \"2\"\nclick fraSales2.cmdSAdd\n"
     "grid fraSales2.flxg 1 0",
     "fraSales2", "cmdSDelete", "",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 10 - 2 * count(*) THEN 1 - count(*) "
     "ELSE -1 END FROM tblsales WHERE Item = 'Hammer {n}'",
     "delete this Item"},
    // The try's ticket the only one.
    {"RetailTicketDelete",
     "DELETE FROM tblreceipt;UPDATE tblBusiness SET Business = 'Retail';INSERT INTO tblingredlist (ItemID, "
     "ingredientlist, Unit, ParUnit, Saleprice, Taxable, Onhand) VALUES ('R{n}', 'Hammer {n}', 'Each', 'Each', '10', "
     "'F', 10)",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick fraSales2.cmdNewSale\n"
     "select fraSales2.cboSItem \"Hammer {n}\"\nset fraSales2.txtsQuantity \"2\"\nclick fraSales2.cmdSAdd",
     "fraSales2", "cmdSDelete", "",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 10 - 2 * (SELECT count(*) FROM "
     "tblsales WHERE Item = 'Hammer {n}') THEN 1 - (SELECT count(*) FROM tblreceipt) ELSE -1 END"},
};

// ---- the restaurant's line rewrite ----
// Update Item on a restaurant's ticket: the walks' first menu item sold in
// sizes, its large size ordered at the pad and its quantity made 3 on the
// sales screen. What `stored` counts: the try's ticket's lines of 3.
inline const LostSave kLineRewrites[] = {
    {"LineUpdate", "UPDATE tblplates SET Portion = 'T', Small = '1', Large = '2' WHERE Plate = 'Walk item 1'",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdLarge\nclick fraQuick.Command2\n"
     "grid fraSales2.flxg 1 0\nset fraSales2.txtsQuantity \"3\"",
     "fraSales2", "cmdSAdd", "",
     "SELECT count(*) FROM tblsales WHERE Invoice = (SELECT max(ID) FROM tblreceipt) AND Quantity = 3"},
    // Its size changed on the sales screen: ordered small at the pad, made
    // large by the screen's own size button.
    {"SalesLineSize", "UPDATE tblplates SET Portion = 'T', Small = '1', Large = '2' WHERE Plate = 'Walk item 1'",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdSmall\nclick fraQuick.Command2\n"
     "grid fraSales2.flxg 1 0\nclick fraSales2.cmdLarge",
     "fraSales2", "cmdSAdd", "",
     "SELECT count(*) FROM tblsales WHERE Invoice = (SELECT max(ID) FROM tblreceipt) AND Item = 'Walk item 1 [lrg]' "
     "AND UnitPrice = 2"},
};
// ---- end of the restaurant's line rewrite ----

}  // namespace kelvaro::testing
