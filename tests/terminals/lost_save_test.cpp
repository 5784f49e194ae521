// A back-office save on a server whose answer the network lost, at each
// exchange of the press (the terminal's own link stalled while the server
// answers a new connection; or its request through and its answer held on
// the way back; or its link cut under the request) and at its COMMIT (the
// server stored it, the answer cut): what the terminal says is what the
// server holds (stored, not stored, or that it can't be known), and the next
// press of the window as it then stands never stores it a second time.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"

namespace kelvaro {
namespace {

using testing::PgProxy;
using testing::ServerDatabase;
using testing::TempFolder;

// One kind of lone save. In every text "{n}" is the try's own number, so
// that each try stores a row of its own.
struct LostSave {
  const char* name;
  const char* seed;     // rows the try needs, set up on the server first ("" for none; ";" between statements)
  const char* open;     // the user's commands up to the press
  const char* form;     // the window of the press, and its button
  const char* button;
  const char* done;     // the box of a save that went through ("" for none)
  const char* stored;   // how many times the try's save is stored
  // A question the user answers Yes only when it names this, as one reads
  // what a delete will delete ("" for none: the box's own default).
  const char* asks = "";
};

const LostSave kSaves[] = {
    {"ExpenseAdd", "", "show fraShop\ntype fraShop.txtItem \"Rent {n}\"\nset fraShop.txtCost \"5.00\"", "fraShop",
     "cmdAdd", "", "SELECT count(*) FROM tblshop WHERE Item = 'Rent {n}'"},
    {"StorageAdd", "", "show fraStorage\nset fraStorage.txtNewcategory \"Shelf {n}\"", "fraStorage", "cmdCategoryAdd", "",
     "SELECT count(*) FROM tblStorage WHERE Storage = 'Shelf {n}'"},
    {"GlossaryAdd", "",
     "show fraGlossary\nclick fraGlossary.Command5\nset fraGlossary.Text3 \"Term {n}\"\n"
     "set fraGlossary.Text2 \"Cut fine\"",
     "fraGlossary", "Command2", "", "SELECT count(*) FROM tblglossary WHERE item = 'Term {n}'"},
    {"EmployeeAdd", "",
     "show fraEmployee2\nset fraEmployee2.cboCategory \"Server\"\nset fraEmployee2.txtName \"Cook {n}\"\n"
     "set fraEmployee2.txtIDType \"Licence\"\nset fraEmployee2.txtID \"D-{n}\"\n"
     "set fraEmployee2.txtSSN \"123-45-{n}\"\nset fraEmployee2.txtEmpID \"7{n}\"\n"
     "set fraEmployee2.txtDob \"7/4/1985\"\nset fraEmployee2.txtPhone \"555-0100\"\n"
     "set fraEmployee2.txtAddress \"1 Main St\"\nset fraEmployee2.lblHireDate \"1/5/2026\"\n"
     "set fraEmployee2.txtTitle \"Cook\"\nset fraEmployee2.txtRate \"12.50\"",
     "fraEmployee2", "cmdAdd", "", "SELECT count(*) FROM tblemployee WHERE Name = 'Cook {n}'"},
    {"ReceivingLineAdd", "",
     "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
     "set fraMainInv2.txtPInvoice \"50{n}\"\nset fraMainInv2.txtItemIDR \"SU1\"\n"
     "set fraMainInv2.cboPItem \"Sugar {n}\"\nset fraMainInv2.txtPUnit \"Case\"\n"
     "set fraMainInv2.txtPQuantity \"30\"\nset fraMainInv2.txtPTotal \"1080.00\"",
     "fraMainInv2", "cmdPAdd", "", "SELECT count(*) FROM tblpurchaseitems WHERE Item = 'Sugar {n}'"},
    {"Void",
     "INSERT INTO tblreceipt (ID, Date, Month, Year, PayMethod, Total, EmpID, Employee, Status, SaleType, Ticket, "
     "Reprint) VALUES (9{n}, '12/17/2026', '12', '2026', 'Bill Later', 13.75, 1111, 'Manager', 'Pending', 'Dine In', "
     "'3', 'No')",
     "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"9{n}\"\n"
     "set fraSales2.cmdSearch True\nset fraSales2.cmdSDelete.Enabled \"True\"\nanswer Yes\n"
     "click fraSales2.cmdSDelete",
     "fraVoid", "cmdVoid", "Pending Sale Has Been Successfully Voided.",
     "SELECT count(*) FROM tblVoid WHERE Invoice = 9{n}"},
    {"SupplierAdd", "", "show fraSuppliers\nclick fraSuppliers.Command5\nset fraSuppliers.txtSupplier \"Farm {n}\"",
     "fraSuppliers", "Command2", "", "SELECT count(*) FROM tblsuppliers WHERE Supplier = 'Farm {n}'"},
    {"CustomerSave",
     "INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2) VALUES ('Old {n}', '555', '123', '4567')",
     "show fraCustomers\nselect fraCustomers.lstCustomers \"Old {n}\"\nset fraCustomers.txtCustomer \"New {n}\"",
     "fraCustomers", "Command2", "", "SELECT count(*) FROM tblcustomers WHERE Customer = 'New {n}'"},
    {"HolidayAdd", "",
     "show fraEmployee2\nclick fraEmployee2.mnuHoliday\nclick fraHoliday.cmdDate\n"
     "set fraCalendar.Calendar1 \"3/5/2027\"\nclick fraCalendar.Command1\ntype fraHoliday.txtHoliday \"Day {n}\"",
     "fraHoliday", "cmdAdd", "", "SELECT count(*) FROM tblholiday WHERE holiday = 'Day {n}'"},
    // 1 once "b" is gone, more when a recipe the user didn't choose goes too.
    {"RecipeDelete",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, picturepath) VALUES ({n}1, '{n}1', 'a {n}', 2, ''), "
     "({n}2, '{n}2', 'b {n}', 2, ''), ({n}3, '{n}3', 'c {n}', 2, '')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"b {n}\"", "frmMain2", "cmdDelete", "",
     "SELECT (SELECT 1 - count(*) FROM tblrecipedetails WHERE Recipe = 'b {n}') + 2 * (SELECT 2 - count(*) FROM "
     "tblrecipedetails WHERE Recipe IN ('a {n}', 'c {n}'))",
     "b {n}"},
    {"ClockIn", "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (8{n}, 'Clock {n}', 'Hourly', 11)",
     "click fraMenu.Command2\ntype fraSignIN.txtID \"8{n}\"", "fraSignIN", "Command1", "",
     "SELECT count(*) FROM tblclock WHERE EmpID = 8{n}"},
    {"ClockOut",
     "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (8{n}, 'Clock {n}', 'Hourly', 11);"
     "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Type) VALUES "
     "('12/17/2026', '5', 8{n}, 'Clock {n}', '9:00 AM', '', 0, '0', 'Pending', 'JB1', 11, 'R')",
     "click fraMenu.Command2\ntype fraSignIN.txtID \"8{n}\"", "fraSignIN", "Command1", "",
     "SELECT count(*) FROM tblclock WHERE EmpID = 8{n} AND ifnull(out, '') <> ''"},
    {"ItemAdd", "",
     "show fraIngredients\ntype fraIngredients.txtItemID \"I{n}\"\ntype fraIngredients.Combo4 \"item {n}\"\n"
     "type fraIngredients.txtUnitS \"4 lbs\"\ntype fraIngredients.txtParUnit \"bag\"\n"
     "type fraIngredients.txtUnitP \"10\"\nclick fraIngredients.Command1",
     "fraIngredients", "cmdCategoryAdd", "", "SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'item {n}'"},
    {"RecipeSave",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, ServingType) VALUES "
     "({n}5, '{n}5', 'tart {n}', 'Bob', 6, 'pieces')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"tart {n}\"\nset frmMain2.txtRecipeName \"Pie {n}\"", "frmMain2",
     "cmdSave", "", "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Pie {n}'"},
    // A placeholder an earlier try's terminal left unsaved is gone first.
    {"PlateSave",
     "DELETE FROM tblplates WHERE Plate = 'New';"
     "UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees', Menu2 = 'Sides';"
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0)",
     "show fraPlate\nclick fraPlate.cmdNew\ntype fraPlate.txtPlateName \"Dish {n}\"\nselect fraPlate.cboSelect \"Main\"\n"
     "select fraPlate.cboQuick(0) \"Sides\"\nset fraPlate.lblViewPrice \"8.5\"",
     "fraPlate", "cmdSave", "", "SELECT count(*) FROM tblplates WHERE Creator = 'Dish {n}'"},
    {"CashDrop",
     "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
     "('12/17/2026', 'Drop {n}', '3{n}', '0', '0', '0', '0', '0', '0', '0', 'No')",
     "show fraCollect\nset fraCollect.SSTab1 \"2\"\nselect fraCollect.cboCashdrop \"Drop {n}\"\n"
     "set fraCollect.txtCashdrop(0) \"\"\ntype fraCollect.txtCashdrop(0) \"20\"",
     "fraCollect", "cmdSaveCashdrop", "CASH DROP COMPLETE.",
     "SELECT count(*) FROM tblDriver WHERE EmpID = '3{n}' AND val(CDT) = 20"},
    {"Preferences", "", "click fraMenu.cmdSettings\nset fraPref.txtName \"Shop {n}\"", "fraPref", "Command1", "",
     "SELECT count(*) FROM tblstatus WHERE name = 'Shop {n}'"},
    {"Password", "UPDATE tblstatus SET passwd = '', upasswd = ''",
     "show fraPref\nclick fraPref.Option1\nclick fraPref.Command3\nset fraPasswd.Text1 \"Boss{n}\"\n"
     "set fraPasswd.Text2 \"Boss{n}\"",
     "fraPasswd", "Command2", "Password Successfully Entered !",
     "SELECT count(*) FROM tblstatus WHERE ifnull(upasswd, '') <> ''"},
    {"CloseOut",
     "INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (6{n}, 'Shift {n}', '6{n}');"
     "INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (6{n}, 'Shift {n}', '------------');"
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Delivered, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (96{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '1', 'Pick-Up', 'No', 'Cash', 'Paid', 10, 0, 10, 10, 0, 6{n}, 'Shift {n}', 'No', 'Yes')",
     "show fraCollect\nselect fraCollect.cboEmployee \"Shift {n}\"\ntype fraCollect.txtAmount \"10\"",
     "fraCollect", "cmdComplete", "Employee Close Out Is Complete, Print Close-Out Report ?",
     "SELECT count(*) FROM tblTips WHERE EmpID = 6{n}"},
    {"Paycheck",
     "INSERT INTO tblemployee (EmpID, Name, PayType, Pay, Status, Dependants) VALUES "
     "(7{n}, 'Pay {n}', 'Hourly', '10', 'Single', '2');"
     "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Type) VALUES "
     "('12/14/2026', '2', 7{n}, 'Pay {n}', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 10, 'R')",
     "show fraSchedule\nselect fraSchedule.cboEmployee \"Pay {n}\"\nclick fraSchedule.cmdPrint\n"
     "set fraPaycheck.txtTip \"12\"",
     "fraPaycheck", "cmdOk", "Paycheck Record Has Been Saved.", "SELECT count(*) FROM tblpaycheck WHERE EmpID = 7{n}"},
    // The try's employee the one active in the schedule, so that the grid's row 2 is hers.
    {"Schedule",
     "UPDATE tblstatus SET Mon = '3/7/2005', Tue = '3/8/2005', Wed = '3/9/2005', Thur = '3/10/2005', "
     "Fri = '3/11/2005', Sat = '3/12/2005', Sun = '3/13/2005';UPDATE tblschedule SET Active = 'No';"
     "INSERT INTO tblemployee (EmpID, Name, Category) VALUES (5{n}, 'Sched {n}', 'Cook');"
     "INSERT INTO tblschedule (EmpID, Name, Active) VALUES (5{n}, 'Sched {n}', 'Yes')",
     "click fraMenu.cmdEmployee\nclick fraMenu2.cmdSchedule\ngrid fraWorkSchedule2.flxg 2 1\n"
     "click fraWorkSchedule2.cmdEdit\nclick fraScheduleEdit.chk1(0)\nset fraScheduleEdit.txtINhr(0) \"9\"\n"
     "set fraScheduleEdit.txtINMin(0) \"07\"\nset fraScheduleEdit.txtOutHr(0) \" 5\"\n"
     "set fraScheduleEdit.txtOutMin(0) \"30\"",
     "fraScheduleEdit", "Command3", "Schedule has been updated.",
     "SELECT count(*) FROM tblschedule WHERE EmpID = 5{n} AND Mon = '9:07 AM'"},
    // The try's item the one listed, so that the grid's row 1 is it.
    {"InventoryCount",
     "DELETE FROM tblingredlist WHERE Note = 'lost save';"
     "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, UnitPrice, Par, Onhand, Note) VALUES "
     "(9000{n}, '9000{n}', 'C{n}', 'count {n}', 1, 10, 4, 'lost save')",
     "click fraMenu.cmdInventory\ngrid fraMainInv2.flxg3 1 1\nset fraMainInv2.txtBegin \"6\"", "fraMainInv2", "cmdAdd",
     "", "SELECT count(*) FROM tblingredlist WHERE ingredid = '9000{n}' AND Onhand = 6"},
};

void PrintTo(const LostSave& save, std::ostream* out) { *out << save.name; }

std::string Numbered(std::string text, int n) {
  for (std::size_t at; (at = text.find("{n}")) != std::string::npos;) text.replace(at, 3, std::to_string(n));
  return text;
}

// What the boxes of a press say of its save.
enum class Said { Done, NotStored, NotKnown, LossOnly };

Said WhatWasSaid(const std::vector<DialogRecord>& shown, const std::string& done) {
  bool loss = false;
  for (const DialogRecord& m : shown) {
    const std::string& t = m.text;
    if (t.find("before it said whether") != std::string::npos) return Said::NotKnown;
    // A later write of the step lost, after the save went through.
    if (t.find("before the connection was lost") != std::string::npos) return Said::Done;
    if (t.find("not stored") != std::string::npos || t.find("nothing of the transaction was stored") != std::string::npos ||
        t.find("not committed") != std::string::npos)
      return Said::NotStored;
    if (t.find("after the change was stored") != std::string::npos || (!done.empty() && t == done)) return Said::Done;
    loss = loss || t.find("connection to the database server was lost") != std::string::npos;
  }
  // No box of a loss at all: the save went through as any other.
  return loss ? Said::LossOnly : Said::Done;
}

class LostSaves : public ::testing::TestWithParam<LostSave> {};

TEST_P(LostSaves, TheBoxIsTrueAndTheNextPressStoresItOnce) {
  const LostSave& save = GetParam();
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  PgProxy& proxy = shop.proxy();
  const std::string& address = shop.address();
  const auto server = Database::open(shop.db().tcpAddress());
  const script::Script press =
      script::parseScript(std::string("click ") + save.form + "." + save.button + "\n", "the save");
  int tries = 0;
  // A terminal started, the try's rows set up and the window filled in.
  const auto ready = [&](testing::WalkTerminal& user) {
    ++tries;
    if (*save.asks)
      dynamic_cast<ScriptedDialogs&>(user.app().dialogs())
          .whenMessageShown([&dialogs = dynamic_cast<ScriptedDialogs&>(user.app().dialogs()),
                             named = Numbered(save.asks, tries)](const DialogRecord& box) {
            if (box.buttons == MsgButtons::YesNo)
              dialogs.answer(box.text.find(named) != std::string::npos ? MsgAnswer::Yes : MsgAnswer::No);
          });
    const std::string seed = Numbered(save.seed, tries);
    for (std::size_t from = 0; from < seed.size();) {  // statements apart at each ";"
      const std::size_t end = std::min(seed.find(';', from), seed.size());
      server->execute(seed.substr(from, end - from));
      from = end + 1;
    }
    user.runner().run(script::parseScript(Numbered(save.open, tries) + "\n", "open"));
    return tries;
  };
  const auto storedTimes = [&](int n) { return server->scalar(Numbered(save.stored, n)).toInt64(); };
  // The press's exchanges, counted on a terminal's second try (the first
  // makes what a new database lacks).
  long long exchanges = 0;
  for (int run = 0; run < 2; ++run) {
    TempFolder till;
    testing::WalkTerminal user(till.path(), address);
    const int n = ready(user);
    ASSERT_EQ(proxy.command("reset"), "ok");
    user.runner().run(press);
    exchanges = proxy.exchanges();
    ASSERT_EQ(storedTimes(n), 1) << save.name;
  }
  ASSERT_GT(exchanges, 0);
  std::vector<std::string> losses;
  for (long long after = 0; after < exchanges; ++after)
    for (const char* loss : {"stall-one-after ", "hold-answer-after ", "drop-one-after "})
      losses.push_back(loss + std::to_string(after));
  losses.push_back("cut-after-commit");
  losses.push_back("reset-after-commit");
  for (const std::string& loss : losses) {
    TempFolder till;
    testing::WalkTerminal user(till.path(), address);
    const int n = ready(user);
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(user.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    ASSERT_EQ(proxy.command(loss), "ok");
    user.runner().run(press);
    const std::vector<DialogRecord> all = dialogs.messages();
    const std::vector<DialogRecord> shown(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    ASSERT_EQ(proxy.command("thaw"), "ok");
    std::string texts;
    for (const DialogRecord& m : shown) texts += "\n  " + m.text;
    const Said said = WhatWasSaid(shown, save.done);
    const long long stored = storedTimes(n);
    const std::string where = std::string(save.name) + ", " + loss + ":" + texts;
    // A link cut under a request is seen at once: a read alone is asked
    // again on a new connection, and a write is told with what became of it
    // (a transaction's before its COMMIT went out: nothing of it stored).
    if (loss.starts_with("drop-one-after")) {
      EXPECT_NE(said, Said::LossOnly) << where;
    }
    // A box that says only that the connection was lost is of a read, before
    // anything was written: a write whose answer was lost says what became of it.
    if (said == Said::Done) {
      EXPECT_EQ(stored, 1) << where;
    } else if (said == Said::NotStored || said == Said::LossOnly) {
      EXPECT_EQ(stored, 0) << where;
    }
    EXPECT_LE(stored, 1) << where;
    // The user is told to look first when it can't be known; otherwise the
    // next press, on the window as it now stands, leaves it stored once.
    if (said == Said::NotKnown) continue;
    const Form* form = user.app().forms().find(save.form);
    const Control* button = form ? form->findControl(save.button) : nullptr;
    if (form && form->visible() && form->enabled() && button && button->isShowing() && button->isEnabledAll())
      user.runner().run(press);
    EXPECT_EQ(storedTimes(n), 1) << where << "\n  (pressed again)";
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, LostSaves, ::testing::ValuesIn(kSaves),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace kelvaro
