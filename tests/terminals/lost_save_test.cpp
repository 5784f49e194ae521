// A back-office save on a server whose answer the network lost, at each
// exchange of the press (the terminal's own link stalled while the server
// answers a new connection; or its request through and its answer held on
// the way back; or its link cut under the request) and at its COMMIT (the
// server stored it, the answer cut): what the terminal says is what the
// server holds (stored, not stored, or that it can't be known; never the
// last for a save keyed before it was sent), a new row the press goes on
// with is shown by its window, and the next press of the window as it then
// stands never stores it a second time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <span>
#include <ostream>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/lost_link.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "terminals/button_writes.h"
#include "terminals/locking_writes.h"
#include "terminals/retail_saves.h"
#include "terminals/shop_saves.h"
#include "app/script/script_parser.h"
#include "platform/data/database.h"
#include "platform/app/app.h"
#include "sales/fraQuick.h"
#include "menu/fraMenuName.h"
#include "recipes/recipe_list.h"
#include "recipes/recipe_window.h"
#include "tickets/delayed/fraDisplay3.h"
#include "sales/sale_calls.h"
#include "platform/value/text.h"
#include "platform/dialogs/scripted_dialogs.h"

namespace kelvaro {
namespace {

using testing::PgProxy;
using testing::ServerDatabase;
using testing::TempFolder;
using testing::LostSave;
using testing::kSaves;

// What the boxes of a press say of its save: Partly, that a press of
// several writes stored its first ones and not a later one.
enum class Said { Done, Partly, NotStored, NotKnown, LossOnly };

Said WhatWasSaid(const std::vector<DialogRecord>& shown, const std::string& done) {
  bool loss = false;
  for (const DialogRecord& m : shown) {
    const std::string& t = m.text;
    if (t.find("before it said whether") != std::string::npos) return Said::NotKnown;
    const bool notStored = t.find("not stored") != std::string::npos ||
                           t.find("nothing of the transaction was stored") != std::string::npos ||
                           t.find("not committed") != std::string::npos;
    // A later write of the step lost, after the save went through.
    if (t.find("before the connection was lost") != std::string::npos) return notStored ? Said::Partly : Said::Done;
    if (notStored) return Said::NotStored;
    if (t.find("after the change was stored") != std::string::npos || (!done.empty() && t == done)) return Said::Done;
    loss = loss || t.find("connection to the database server was lost") != std::string::npos;
  }
  // No box of a loss at all: the save went through as any other.
  return loss ? Said::LossOnly : Said::Done;
}

// What the control `shownIn` names ("form.control", of a loaded form)
// shows: the entries of its list, the cells of its grid, or its value.
std::string ShownText(App& app, const std::string& shownIn) {
  const script::Reference r = script::parseReference(shownIn, 0);
  const Form* form = app.forms().find(r.form);
  const Control* c = form ? form->findControl(r.control, r.index) : nullptr;
  if (!c) return "(no " + shownIn + ")";
  std::string shown;
  const auto add = [&](const Variant& v) { shown += v.toTextOrEmpty() + " | "; };
  if (c->findProperty("TextMatrix")) {
    const int rows = static_cast<int>(c->get("Rows").toInt64()), cols = static_cast<int>(c->get("Cols").toInt64());
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < cols; ++col) {
        const int at[] = {row, col};
        add(c->get("TextMatrix", at));
      }
  } else if (c->findProperty("ListCount")) {
    const int count = static_cast<int>(c->get("ListCount").toInt64());
    for (int i = 0; i < count; ++i) {
      const int at[] = {i};
      add(c->get("List", at));
    }
  } else {
    add(c->get(c->defaultProperty()));
  }
  return shown;
}

// The button writes whose press reads the whole database into files (a text
// backup, the copies of the clean-up and the transfer): a hundred exchanges
// and more, each held until the terminal gives its answer up, so that each
// way of losing the link is a test of its own.
const std::set<std::string> kWholeCopies = {"TextBackup", "CleanupAsked", "DatabaseTransfer"};

// The button writes of the held-lock table (button_writes.h) but the whole
// copies.
std::vector<LostSave> ButtonWrites(std::span<const LostSave> table) {
  std::vector<LostSave> writes;
  for (const LostSave& write : table)
    if (!kWholeCopies.contains(write.name)) writes.push_back(write);
  return writes;
}

// Button writes whose window, told that the write was not stored, does not
// yet take the press again as it stood: that next press is not made (what
// the box said and what was stored are still checked).
const std::set<std::string> kNotPressedAgainYet = {};

// The ways a press's link is lost at one of its exchanges.
const std::string kExchangeLosses[] = {"stall-one-after ", "hold-answer-after ", "drop-one-after "};

// The press's link lost at each of its exchanges in each of `kinds` (all of
// them when empty), and at its commit with the cuts under a request. The
// next press may find nothing to ask about (`againAsksLess`: a delete whose
// row is gone, an import the window refuses while its "- New" copy stands),
// so that the answers and files its run gives go unused.
void LoseEachExchange(const LostSave& save, bool againAsksLess, std::span<const std::string> kinds = {},
                      bool throughProxyToo = false) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  PgProxy& proxy = shop.proxy();
  const std::string& address = shop.address();
  const auto server = Database::open(shop.db().tcpAddress());
  const script::Script press = testing::PressOf(save);
  int tries = 0;
  // A terminal started, the try's rows set up and the window filled in.
  const auto ready = [&](testing::WalkTerminal& user) {
    testing::ReadyToPress(user, *server, save, ++tries);
    return tries;
  };
  const auto storedTimes = [&](int n) { return testing::StoredTimes(*server, save, n); };
  // The press's exchanges as its connection counts them, and as the proxy
  // does: the same, but that a loaded machine's proxy may count a batch that
  // reached it in parts as two.
  long long exchanges = 0;
  const long long proxyCounted = testing::CountPressExchanges(proxy, address, *server, save, tries, &exchanges);
  ASSERT_GT(proxyCounted, 0);
  ASSERT_GT(exchanges, 0);
  EXPECT_LE(exchanges, proxyCounted) << save.name;
  if (kinds.empty()) kinds = kExchangeLosses;
  // Each loss, lost inside the connection where it can be (the losses after
  // the COMMIT through the proxy); with `throughProxyToo`, while both count
  // the same exchanges, each also through the proxy, for the check that both
  // say and store the same.
  struct Loss {
    std::string command;
    bool proxied;
  };
  std::vector<Loss> losses;
  for (long long after = 0; after < exchanges; ++after)
    for (const std::string& loss : kinds) {
      const std::string command = loss + std::to_string(after);
      losses.push_back({command, !testing::LostLink::Makes(command)});
      if (throughProxyToo && proxyCounted == exchanges && !losses.back().proxied) losses.push_back({command, true});
    }
  if (std::ranges::find(kinds, kExchangeLosses[2]) != kinds.end()) {
    losses.push_back({"cut-after-commit", true});
    losses.push_back({"reset-after-commit", true});
  }
  // What each loss came to inside the connection: the box's kind and the times stored.
  std::map<std::string, std::pair<Said, long long>> cameTo;
  for (const auto& [loss, throughProxy] : losses) {
    TempFolder till;
    testing::WalkTerminal user(till.path(), throughProxy ? address : shop.directAddress());
    const int n = ready(user);
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(user.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    std::optional<testing::LostLink> lost;
    if (throughProxy) {
      ASSERT_EQ(proxy.command(loss), "ok");
    } else {
      lost.emplace(loss);
    }
    // A press stopped by the box of its loss leaves the answers to its later
    // questions unused.
    bool stoppedShort = false;
    try {
      user.runner().run(press);
    } catch (const script::ScriptError& e) {
      if (std::string(e.what()).find("was never used") == std::string::npos) throw;
      stoppedShort = true;
      dialogs.dropAnswers();
    }
    const std::vector<DialogRecord> all = dialogs.messages();
    const std::vector<DialogRecord> shown(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    if (lost) {
      EXPECT_TRUE(lost->struck() || loss.find("-after 0") == std::string::npos) << save.name << ", " << loss;
      lost.reset();
    } else {
      ASSERT_EQ(proxy.command("thaw"), "ok");
    }
    std::string texts;
    for (const DialogRecord& m : shown) texts += "\n  " + m.text;
    const Said said = WhatWasSaid(shown, save.done);
    const long long stored = storedTimes(n);
    const std::string where = std::string(save.name) + ", " + loss + (throughProxy ? "" : " (inside)") + ":" + texts;
    if (!throughProxy) cameTo[loss] = {said, stored};
    if (throughProxy && cameTo.contains(loss)) {
      EXPECT_EQ(static_cast<int>(cameTo[loss].first), static_cast<int>(said)) << where << "\n  (as inside)";
      EXPECT_EQ(cameTo[loss].second, stored) << where << "\n  (as inside)";
    }
    if (stoppedShort) {
      EXPECT_NE(texts.find("connection"), std::string::npos) << where << "\n  (stopped short)";
    }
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
    // A box counting what the press imported counts what the server holds.
    if (*save.counted)
      for (const DialogRecord& m : shown) {
        std::smatch count;
        if (std::regex_search(m.text, count, std::regex("^([0-9]+) [a-z]+ imported\\."))) {
          EXPECT_EQ(std::stoll(count[1]), server->scalar(testing::Numbered(save.counted, n)).toInt64()) << where;
        }
      }
    // A stored row the press goes on with is shown by its window.
    const auto shows = [&](const char* when) {
      if (*save.shownIn) {
        EXPECT_THAT(LCase(ShownText(user.app(), save.shownIn)),
                    ::testing::HasSubstr(LCase(testing::Numbered(save.shownText, n))))
            << where << when;
      }
    };
    if (said == Said::Done && stored == 1) shows("");
    // A save keyed before it was sent is settled by its key: the server
    // answering a new connection, it is never "not known".
    if (*save.shownIn) {
      EXPECT_NE(said, Said::NotKnown) << where;
    }
    // The user is told to look first when it can't be known; otherwise the
    // next press, on the window as it now stands, leaves it stored once.
    if (said == Said::NotKnown) continue;
    if (said == Said::NotStored && kNotPressedAgainYet.contains(save.name)) continue;
    if (save.addsAnother && stored == 1) continue;
    // Pressed again as a user can: a hidden or disabled button refuses it.
    const std::size_t shownBefore = dialogs.messages().size();
    std::string again;
    try {
      user.runner().run(press);
    } catch (const script::ScriptError& e) {
      if (!againAsksLess || std::string(e.what()).find("was never used") == std::string::npos)
        again = std::string(" (") + e.what() + ")";
    }
    for (std::size_t i = shownBefore; i < dialogs.messages().size(); ++i) again += "\n  " + dialogs.messages()[i].text;
    EXPECT_EQ(storedTimes(n), 1) << where << "\n  (pressed again)" << again;
    shows("\n  (pressed again)");
  }
}

// How many entries the list or grid `shownIn` names holds (a grid's rows
// below its header; 0 for a control that is neither): a lost reading must
// not take them away.
long long ListedEntries(App& app, const std::string& shownIn) {
  if (shownIn.empty()) return 0;
  const script::Reference r = script::parseReference(shownIn, 0);
  const Form* form = app.forms().find(r.form);
  const Control* c = form ? form->findControl(r.control, r.index) : nullptr;
  if (!c) return 0;
  if (c->findProperty("TextMatrix")) return std::max<long long>(c->get("Rows").toInt64() - 1, 0);
  return c->findProperty("ListCount") ? c->get("ListCount").toInt64() : 0;
}

// How many times `part` is in `text`.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A press whose request reached the server at each of its exchanges, then
// the network went down (its answer held, the server not to be asked on a
// new connection either: a commit there is "not known"), pressed again as
// the window then stands once the network is back: stored once, its window
// shows it as stored, no box speaks of another terminal, and what it prints
// (`printed`, each time "" for none) prints exactly once, never as a
// reprint.
struct SettledLater {
  const char* save;     // the LostSave's name
  const char* printed;  // a line of its printout
  const char* closed;   // the window the press closes once stored ("" for none)
  // The control ("form.control") that then shows the stored row by this
  // text ("" for none).
  const char* shownIn = "";
  const char* shownText = "";
  // Each exchange also held through the proxy, beside inside the connection.
  bool throughProxyToo = false;
};

// Presses this file alone makes: the order pad's item press on a ticket
// that already shows a line, so that a lost refresh has a line to keep; the
// open orders shown with a ticket listed; the menu names' picker with a menu.
const LostSave kSettledOnly[] = {
    {"MenuNamesShown",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblQMenu (Menu, MenuID) VALUES ('Brunch {n}', '7{n}')",
     "show fraPlate\nclick fraPlate.mnuTabs", "fraMenuName", "", "", "SELECT 1"},
    {"OpenOrdersShown", testing::kPendingBillLater,
     "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdPending", "fraDisplay3", "", "", "SELECT 1"},
    {"ItemPressOnALine", "DELETE FROM tblsales;DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdOk",
     "fraQuick", "cmdItem(1)", "", "SELECT count(*) - 1 FROM tblsales", "", "", "", "", "", true},
    // The tab captions of a menu that has no tab row yet: its Save adds it.
    {"TabsAdd",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblQMenu (ID, MenuID, Menu) VALUES (9{n}, '9{n}', 'Tabs {n}')",
     "show fraPlate\nclick fraPlate.mnuTabs\nselect fraMenuName.cboSelect \"Tabs {n}\"\n"
     "set fraMenuName.txtMenuName(0) \"Soup {n}\"",
     "fraMenuName", "cmdSave", "Menu Change Saved.", "SELECT count(*) FROM tblMenuTab WHERE Category = 9{n}"},
    // The close-out of an employee while another's drops are typed on the
    // drops' tab.
    {"CloseOutWithDrop",
     "INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (6{n}, 'Shift {n}', '6{n}');"
     "INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (6{n}, 'Shift {n}', '------------');"
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Delivered, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (96{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '1', 'Pick-Up', 'No', 'Cash', 'Paid', 10, 0, 10, 10, 0, 6{n}, 'Shift {n}', 'No', 'Yes');"
     "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
     "('12/17/2026', 'Drop {n}', '3{n}', '0', '0', '0', '0', '0', '0', '0', 'No')",
     "show fraCollect\nselect fraCollect.cboEmployee \"Shift {n}\"\ntype fraCollect.txtAmount \"10\"\n"
     "set fraCollect.SSTab1 \"2\"\nselect fraCollect.cboCashdrop \"Drop {n}\"\nset fraCollect.txtCashdrop(0) \"\"\n"
     "type fraCollect.txtCashdrop(0) \"20\"\nset fraCollect.SSTab1 \"0\"",
     "fraCollect", "cmdComplete", "Employee Close Out Is Complete, Print Close-Out Report ?",
     "SELECT count(*) FROM tblTips WHERE EmpID = 6{n}"},
    // New Drop (a button the tab keeps hidden) over an employee whose open
    // record another terminal closed once it was shown: the day record added
    // again.
    {"NewDrop",
     "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
     "('12/17/2026', 'Drop {n}', '3{n}', '0', '0', '0', '0', '0', '0', '0', 'No')",
     "show fraCollect\nset fraCollect.SSTab1 \"2\"\nselect fraCollect.cboCashdrop \"Drop {n}\"", "fraCollect", "",
     "", "SELECT count(*) FROM tblDriver WHERE EmpID = '3{n}' AND Closed = 'No'", "",
     "UPDATE tblDriver SET Closed = 'Yes' WHERE EmpID = '3{n}'", "set fraCollect.cmdNewDrop True"},
    // The currency symbol typed and saved, its question answered Yes.
    {"Currency", "UPDATE tblstatus SET currency = '$'", "show fraCurrency\nset fraCurrency.Combo1 \"C{n}\"",
     "fraCurrency", "Command2", "", "SELECT count(*) FROM tblstatus WHERE currency = 'C{n}'", "", "", "answer Yes"},
};

const SettledLater kSettledLater[] = {
    // PAY LATER sends the kitchen ticket's mark with its bill.
    {"BillLater", "      Ticket # 4", "fraBillLater", "", "", true},
    // The delivery step's Next stores the customer, then starts the ticket.
    {"DeliveryNext", "", "fraCustomerSearch2", "fraSales2.lblCustomer2", "Dee {n}"},
    // New rows of a list, a grid or a ticket: the next press asks by the key first.
    {"ReceivingLineAdd", "", "", "fraMainInv2.flxg4", "Sugar {n}"},
    {"PlateLineAdd", "", "", "fraPlate.flxg", "Salt {n}"},
    {"TicketStart", "", "fraSaleType", "fraSales2.lblCustomer2", "Dine-In tckt # 1"},
    {"ItemPress", "", "", "fraQuick.flxg", "WALK ITEM 1"},
    {"ItemPressOnALine", "", "", "fraQuick.flxg", "WALK ITEM 1"},
    {"RecipeNewRecord", "", "", "frmMain2.Text1", "Serving"},
    {"RecipeCategoryAdd", "", "", "fraEditCategory.lstCategoryList", "Cakes {n}"},
    {"RecipeCopy", "", "", "frmMain2.lstRecipeList", "Pie {n} (Copy)"},
    {"DirectionAdd", "", "", "fraDirections.flxg", "Mix {n}."},
    {"MenuAdd", "", "", "fraQMenu.lstCategoryList", "Lunch {n}"},
    {"UnitAdd", "", "", "fraUnits.lstUnits", "Pinch{n}"},
    {"StorageAdd", "", "", "fraStorage.lstCategoryList", "Shelf {n}"},
    {"SupplierAdd", "", "", "fraSuppliers.lstSuppliers", "Farm {n}"},
    {"ItemAdd", "", "", "fraIngredients.flxg", "Item {n}"},
    {"CustomerAdd", "", "", "fraCustomers.lstCustomers", "Ann {n}"},
    // The menu's tab row found stored: the window rests on it as stored.
    {"TabsAdd", "", "", "fraMenuName.lblType", "Edit"},
    // The menu item editor's placeholder found stored: its adding cycle goes on with it.
    {"PlateNew", "", "", "fraPlate.lblNew", "Yes"},
    {"ReceivingFinish", "", ""},
    {"CloseOut", "", ""},
    {"Currency", "", "fraCurrency"},
    {"NewDrop", "", "fraCollect"},
    {"ComboAdd", "", "", "fraCombo.List1", "Deal {n}"},
    {"ExpenseAdd", "", "", "fraShop.flxgshop", "Rent {n}"},
};

void PrintTo(const SettledLater& c, std::ostream* os) { *os << c.save; }

const LostSave& SaveNamed(const std::string& name) {
  for (const std::span<const LostSave> table : {std::span<const LostSave>(kSaves), std::span<const LostSave>(testing::kMoreWrites),
                                                std::span<const LostSave>(kSettledOnly)})
    for (const LostSave& save : table)
      if (save.name == name) return save;
  throw std::runtime_error("no save " + name);
}

// How many exchanges past a press's counted run are still held while no
// hold has yet met the commit's "not known".
constexpr long long kMoreWhileUnknown = 3;

class LostThenSettled : public ::testing::TestWithParam<SettledLater> {};

TEST_P(LostThenSettled, TheNextPressGoesOnAsStoredAndPrintsOnce) {
  const SettledLater& c = GetParam();
  const LostSave& save = SaveNamed(c.save);
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  PgProxy& proxy = shop.proxy();
  const auto server = Database::open(shop.db().tcpAddress());
  const script::Script press = testing::PressOf(save);
  int tries = 0;
  const long long exchanges = testing::CountPressExchanges(proxy, shop.address(), *server, save, tries);
  ASSERT_GT(exchanges, 0);
  bool notKnown = false;  // a first press was told it can't be known (at its commit)
  // A loaded machine may split a press's exchanges otherwise than the
  // counted run did: while no hold has reached the commit, a few more are
  // held inside the connection, each that strikes checked as the rest.
  for (long long after = 0; after < exchanges || (!notKnown && after < exchanges + kMoreWhileUnknown); ++after)
    for (const bool proxied : {false, true}) {
      if (proxied && (!c.throughProxyToo || after >= exchanges)) continue;
      TempFolder till;
      testing::WalkTerminal user(till.path(), proxied ? shop.address() : shop.directAddress());
      testing::ReadyToPress(user, *server, save, ++tries);
      user.printed();
      auto& dialogs = dynamic_cast<ScriptedDialogs&>(user.app().dialogs());
      const std::size_t before = dialogs.messages().size();
      const long long listedBefore = ListedEntries(user.app(), c.shownIn);
      const std::string hold = "hold-all-after " + std::to_string(after);
      std::optional<testing::LostLink> lost;
      if (proxied) {
        ASSERT_EQ(proxy.command(hold), "ok");
      } else {
        lost.emplace(hold);
      }
      std::string texts;
      const auto pressOnce = [&] {
        try {
          user.runner().run(press);
        } catch (const script::ScriptError& e) {
          texts += std::string("\n  (") + e.what() + ")";
          dialogs.dropAnswers();
        }
      };
      pressOnce();
      const bool struck = proxied || lost->struck();
      if (proxied) {
        ASSERT_EQ(proxy.command("thaw"), "ok");
      } else {
        lost.reset();
      }
      // Past the counted exchanges a hold that never struck held nothing.
      if (!struck && after >= exchanges) continue;
      const std::string held =
          ", held after exchange " + std::to_string(after) + (proxied ? " (through the proxy)" : "");
      // A list whose reading was lost keeps what it showed.
      EXPECT_GE(ListedEntries(user.app(), c.shownIn), listedBefore) << c.save << held;
      for (std::size_t i = before; i < dialogs.messages().size(); ++i)
        notKnown = notKnown || dialogs.messages()[i].text.find("before it said whether") != std::string::npos;
      // Pressed again while the window still takes the press.
      const Form* window = user.app().forms().find(save.form);
      if (window && window->visible()) pressOnce();
      for (std::size_t i = before; i < dialogs.messages().size(); ++i) texts += "\n  " + dialogs.messages()[i].text;
      const std::string where = std::string(c.save) + held + ":" + texts;
      EXPECT_EQ(testing::StoredTimes(*server, save, tries), 1) << where;
      EXPECT_EQ(texts.find("another terminal"), std::string::npos) << where;
      // Its own row found stored is never refused as one that stands already.
      for (const char* standsAlready : {"already exists", "already has a copy"})
        EXPECT_EQ(texts.find(standsAlready), std::string::npos) << where;
      if (*c.closed) {
        EXPECT_EQ(user.app().forms().find(c.closed), nullptr) << where;
      }
      if (*c.shownIn) {
        EXPECT_THAT(ShownText(user.app(), c.shownIn), ::testing::HasSubstr(testing::Numbered(c.shownText, tries)))
            << where;
      }
      const std::string printed = user.printed();
      if (*c.printed) {
        EXPECT_EQ(Occurrences(printed, c.printed), 1u) << where << "\n" << printed;
        EXPECT_EQ(printed.find("Reprint"), std::string::npos) << where << "\n" << printed;
      }
    }
  EXPECT_TRUE(notKnown);
}

INSTANTIATE_TEST_SUITE_P(Saves, LostThenSettled, ::testing::ValuesIn(kSettledLater),
                         [](const ::testing::TestParamInfo<SettledLater>& kind) { return std::string(kind.param.save); });

// A list or grid read again while the server is silent keeps what it
// showed (its box tells the user): it is replaced only by a whole reading.
struct FailedReading {
  const char* name;
  const char* save;     // the LostSave whose window is opened, as for its press
  const char* shownIn;  // the control ("form.control") that shows the rows
  const char* shownText;
  std::function<void(testing::WalkTerminal&)> readAgain;
};

void RunCommands(testing::WalkTerminal& user, const char* commands) {
  try {
    user.runner().run(script::parseScript(commands, "read again"));
  } catch (const script::ScriptError&) {
  }
}

const FailedReading kFailedReadings[] = {
    // The order pad's own grid, as its refreshes read it after the sales screen's.
    {"OrderPadGrid", "ItemPressOnALine", "fraQuick.flxg", "WALK ITEM 1",
     [](testing::WalkTerminal& user) {
       App& a = user.app();
       a.guard("RefreshQuickSale", [&] { a.forms().get<fraQuick>().RefreshQuickSale(); });
     }},
    // The open orders read again by REFRESH, and by the other list's button,
    // which keeps naming the list shown.
    {"OpenOrders", "OpenOrdersShown", "fraDisplay3.flxg", "9{n} | Dine In | Bo",
     [](testing::WalkTerminal& user) { RunCommands(user, "set fraDisplay3.cmdRefresh True"); }},
    {"OpenOrdersOtherList", "OpenOrdersShown", "fraDisplay3.flxg", "9{n} | Dine In | Bo",
     [](testing::WalkTerminal& user) {
       RunCommands(user, "click fraDisplay3.cmdDelayed");
       EXPECT_FALSE(user.app().forms().get<fraDisplay3>().cmdPrint.visible());  // the delayed list's own
     }},
    // The menu names' picker read again after the menus changed.
    {"MenuNamesPicker", "MenuNamesShown", "fraMenuName.cboSelect", "Brunch {n}",
     [](testing::WalkTerminal& user) { user.app().forms().get<fraMenuName>().RefillAfterMenus(); }},
    // The recipe book's list read again whole.
    {"RecipeList", "RecipeNewRecord", "frmMain2.lstRecipeList", "Pie {n}",
     [](testing::WalkTerminal& user) {
       App& a = user.app();
       auto* book = dynamic_cast<RecipeWindow*>(a.forms().find("frmMain2"));
       ASSERT_NE(book, nullptr);
       a.guard("FillRecipeList", [&] { FillRecipeList(a, *book); });
     }},
    // The customers window back from an add to its list.
    {"CustomerList", "CustomerSave", "fraCustomers.lstCustomers", "Old {n}",
     [](testing::WalkTerminal& user) { RunCommands(user, "click fraCustomers.Command6"); }},
    // The recipe book listed again by View All.
    {"RecipeListViewAll", "RecipeCopy", "frmMain2.lstRecipeList", "Pie {n}",
     [](testing::WalkTerminal& user) { RunCommands(user, "click frmMain2.cmdViewAll"); }},
};

void PrintTo(const FailedReading& c, std::ostream* os) { *os << c.name; }

class FailedReadings : public ::testing::TestWithParam<FailedReading> {};

TEST_P(FailedReadings, KeepWhatWasShown) {
  const FailedReading& c = GetParam();
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  TempFolder till;
  testing::WalkTerminal user(till.path(), shop.directAddress());
  testing::ReadyToPress(user, *server, SaveNamed(c.save), 1);
  const long long listed = ListedEntries(user.app(), c.shownIn);
  ASSERT_GT(listed, 0);
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(user.app().dialogs());
  const std::size_t before = dialogs.messages().size();
  {
    const testing::LostLink lost("hold-all-after 0");
    c.readAgain(user);
  }
  EXPECT_GT(dialogs.messages().size(), before) << c.name;  // the failed reading told
  EXPECT_EQ(ListedEntries(user.app(), c.shownIn), listed) << c.name;
  EXPECT_THAT(ShownText(user.app(), c.shownIn), ::testing::HasSubstr(testing::Numbered(c.shownText, 1))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Lists, FailedReadings, ::testing::ValuesIn(kFailedReadings),
                         [](const ::testing::TestParamInfo<FailedReading>& kind) { return std::string(kind.param.name); });

// A write told "not known", then each road the user may take with its
// window once the server answers: each first asks by the write's key, so
// that what stands is as if the answer had come (`stored` times), nothing
// is said of another terminal (the change was this terminal's own), and
// what the write was to print (`printed`, "" for none) prints once, never
// as a reprint. A road taken while the server is still silent
// (`whileSilent`) is refused with its box: the window stays open, the key
// kept for the road after.
struct RoadAfterNotKnown {
  const char* name;
  const char* save;  // the LostSave's name
  const char* road;  // the commands once the server answers
  long long stored;
  const char* printed = "";
  const char* whileSilent = "";
  // The control ("form.control") that then shows the stored row by this
  // text ("" for none).
  const char* shownIn = "";
  const char* shownText = "";
  // Then the window filled in again and the press made anew, as a user who
  // wants a second row makes it: the road let go of the key.
  bool madeAnew = false;
  // What a control still shows after the road refused while silent
  // ("form.control=text", its Text; "" for none).
  const char* stillShows = "";
  // Only a loss that leaves the press's window open is taken down the road:
  // a press whose window goes on to another's write (a ticket begun) leaves
  // that loss to the other window.
  bool ownWindowOnly = false;
  // While silent the window is closed by code (as another window closes
  // it) instead: its box tells, the key kept for the window's next press.
  void (*closedByCode)(App&) = nullptr;
};

const RoadAfterNotKnown kRoadsAfterNotKnown[] = {
    {"PayLaterAgain", "BillLater", "click fraBillLater.cmdPend", 1, "      Ticket # 4"},
    {"PayNow", "BillLater", "click fraBillLater.cmdPay", 1, "      Ticket # 4"},
    {"CancelThenCheckOut", "BillLater", "click fraBillLater.Command1\nclick fraSales2.cmdReceipt", 1,
     "      Ticket # 4"},
    // The new invoice closed unfinished, its lines not kept: the line whose
    // answer was lost goes with them.
    {"ReceivingClosedUnfinished", "ReceivingLineAdd", "answer No\nclose fraMainInv2", 0},
    // Clear over the new invoice, its lines deleted: the line goes with them;
    // first while the server is still silent, which leaves the invoice as it was.
    {"ReceivingLineCleared", "ReceivingLineAdd", "answer Yes\nclick fraMainInv2.cmdPClear", 0, "",
     "click fraMainInv2.cmdPClear", "", "", false, "fraMainInv2.txtPInvoice=50{n}"},
    // A new number typed: the line found stored is shown under the number it
    // was stored under, and Add pressed again stores nothing.
    {"ReceivingLineRenumbered", "ReceivingLineAdd",
     "set fraMainInv2.txtPInvoice \"51{n}\"\nkey fraMainInv2.txtPInvoice 13\nclick fraMainInv2.cmdPAdd", 1, "",
     "set fraMainInv2.txtPInvoice \"51{n}\"\nkey fraMainInv2.txtPInvoice 13", "fraMainInv2.flxg4", "Sugar {n}"},
    // FINISH: the line found stored is one of the invoice's, booked with it.
    {"ReceivingLineFinished", "ReceivingLineAdd", "answer Yes\nclick fraMainInv2.cmdPNew", 1, "", "", "",
     "", false},
    // The chooser left by Cancel, Esc or its close box, then a new sale begun:
    // the ticket found stored is the sale, never a second ticket.
    {"TicketStartCancelled", "TicketStart",
     "click fraSaleType.Command2\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1", 1},
    {"TicketStartEscaped", "TicketStart",
     "key fraSaleType.txtGuests 27\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1", 1},
    {"TicketStartClosed", "TicketStart",
     "close fraSaleType\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1", 1},
    // The recipe window closed over a new recipe found stored: asked whether
    // to save it, No discards it.
    {"RecipeNewClosed", "RecipeNewRecord", "answer No\nclose frmMain2", 0},
    // Another recipe picked in the list, first while the server is still
    // silent: the new recipe found stored is the one the window shows.
    {"RecipeNewThenAnother", "RecipeNewRecord", "select frmMain2.lstRecipeList \"Pie {n}\"", 1, "",
     "select frmMain2.lstRecipeList \"Pie {n}\"", "frmMain2.Text1", "Serving"},
    // The directions editor's Cancel and close box, first while the server
    // is still silent: the step found stored is listed, never added twice.
    {"DirectionAddCancelled", "DirectionAdd", "click fraDirections.Command1", 1, "", "click fraDirections.Command1",
     "fraDirections.flxg", "Mix {n}."},
    {"DirectionsClosed", "DirectionAdd", "close fraDirections", 1, "", "close fraDirections"},
    // The order pad left by Cancel, FINISH or its close box, first while the
    // server is still silent: the line found stored is the ticket's, shown
    // once; pressed again, the item goes on with it.
    {"ItemPressCancelled", "ItemPress", "click fraQuick.Command1", 1, "", "click fraQuick.Command1",
     "fraSales2.flxg", "WALK ITEM 1"},
    {"ItemPressFinished", "ItemPress", "click fraQuick.Command2", 1, "", "click fraQuick.Command2", "fraSales2.flxg",
     "WALK ITEM 1"},
    {"ItemPressClosed", "ItemPress", "close fraQuick", 1, "", "close fraQuick", "fraSales2.flxg", "WALK ITEM 1"},
    // The plate editor's line Cancel, Esc, another plate and back, then the
    // line added anew: a second line, the first shown; its close box, first
    // while the server is still silent.
    {"PlateLineCancelled", "PlateLineAdd", "click fraPlate.cmdCancelI", 2, "", "click fraPlate.cmdCancelI",
     "fraPlate.flxg", "Salt {n}", true},
    {"PlateLineEscaped", "PlateLineAdd", "key fraPlate.txtQuantity 27", 2, "", "key fraPlate.txtQuantity 27",
     "fraPlate.flxg", "Salt {n}", true},
    {"PlateLeft", "PlateLineAdd", "select fraPlate.lstPlate \"Stew 1\"", 2, "",
     "select fraPlate.lstPlate \"Stew 1\"", "fraPlate.flxg", "Salt {n}", true, "fraPlate.lstPlate=Stew {n}"},
    {"PlateEditorClosed", "PlateLineAdd", "close fraPlate", 1, "", "close fraPlate"},
    // A new plate begun: the plate left shows its line first.
    {"PlateNewBegun", "PlateLineAdd", "click fraPlate.cmdNew", 1, "", "click fraPlate.cmdNew", "", "", false,
     "fraPlate.txtPlateName=Stew {n}"},
    // The supplier directory's Cancel, New Supplier and close box, first
    // while the server is still silent: the supplier found stored is listed.
    {"SupplierAddCancelled", "SupplierAdd", "click fraSuppliers.Command6", 1, "", "click fraSuppliers.Command6",
     "fraSuppliers.lstSuppliers", "Farm {n}"},
    {"SupplierAddThenNew", "SupplierAdd", "click fraSuppliers.Command5", 1, "", "click fraSuppliers.Command5",
     "fraSuppliers.lstSuppliers", "Farm {n}"},
    {"SupplierDirectoryClosed", "SupplierAdd", "close fraSuppliers", 1, "", "close fraSuppliers"},
    // The item list's Clear and close box, the same way.
    {"ItemAddCleared", "ItemAdd", "click fraIngredients.Command2", 1, "", "click fraIngredients.Command2",
     "fraIngredients.flxg", "Item {n}"},
    // Another row of the item list picked by a click, the grid's Down key or
    // its name from the name box (the item the counted run stored), the same
    // way: while silent the boxes keep the item typed; then the item found
    // stored is listed.
    {"ItemAddThenRowPicked", "ItemAdd", "grid fraIngredients.flxg 1 1", 1, "", "grid fraIngredients.flxg 1 1",
     "fraIngredients.flxg", "Item {n}", false, "fraIngredients.Combo4=item {n}"},
    {"ItemAddThenRowKeyed", "ItemAdd", "key fraIngredients.flxg 40", 1, "", "key fraIngredients.flxg 40",
     "fraIngredients.flxg", "Item {n}", false, "fraIngredients.Combo4=item {n}"},
    {"ItemAddThenNamePicked", "ItemAdd", "select fraIngredients.Combo4 \"item 1\"", 1, "",
     "select fraIngredients.Combo4 \"item 1\"", "fraIngredients.flxg", "Item {n}", false,
     "fraIngredients.Combo4=item {n}"},
    {"ItemListClosed", "ItemAdd", "close fraIngredients", 1, "", "close fraIngredients"},
    // The customer directory's Cancel and close box, the same way.
    {"CustomerAddCancelled", "CustomerAdd", "click fraCustomers.Command6", 1, "", "click fraCustomers.Command6",
     "fraCustomers.lstCustomers", "Ann {n}"},
    {"CustomerDirectoryClosed", "CustomerAdd", "close fraCustomers", 1, "", "close fraCustomers"},
    // The tab captions' Cancel and close box, first while the server is still silent.
    {"TabsCancelled", "TabsAdd", "click fraMenuName.cmdCancel", 1, "", "click fraMenuName.cmdCancel"},
    {"TabsWindowClosed", "TabsAdd", "close fraMenuName", 1, "", "close fraMenuName"},
    // The delivery step's Back and close box, first while the server is
    // still silent: the step stays open with the customer it shows.
    {"DeliveryBacked", "DeliveryNext", "click fraCustomerSearch2.cmdBack", 1, "", "click fraCustomerSearch2.cmdBack",
     "", "", false, "", true},
    {"DeliveryClosed", "DeliveryNext", "close fraCustomerSearch2", 1, "", "close fraCustomerSearch2", "", "", false,
     "", true},
    // Receiving closed over a FINISH found stored: nothing left unfinished to ask about.
    {"ReceivingFinishClosed", "ReceivingFinish", "close fraMainInv2", 1, "", "close fraMainInv2"},
    // Clear over a FINISH found stored: nothing left open to clear or delete;
    // while the server is still silent the invoice stays as it was.
    {"ReceivingFinishCleared", "ReceivingFinish", "click fraMainInv2.cmdPClear", 1, "", "click fraMainInv2.cmdPClear",
     "", "", false, "fraMainInv2.txtPInvoice=60{n}"},
    // The close-out's tab closed over a Complete found stored.
    {"CloseOutClosed", "CloseOut", "close fraCollect", 1, "", "close fraCollect"},
    // Another employee chosen over a Complete found stored: the close-out goes
    // on as completed and she is shown; while the server is still silent the
    // list shows the close-out's employee again.
    {"CloseOutThenAnother", "CloseOut", "select fraCollect.cboEmployee \"Other {n}\"", 1, "",
     "select fraCollect.cboEmployee \"Other {n}\"", "fraCollect.lblName(0)", "Other {n}", false,
     "fraCollect.cboEmployee=Shift {n}"},
    // Save Cash Drop over a Complete found stored: the close-out goes on as
    // completed (its report printed once) and the other employee's drops are
    // stored; while the server is still silent nothing is saved.
    {"CloseOutThenCashDrop", "CloseOutWithDrop", "set fraCollect.SSTab1 \"2\"\nclick fraCollect.cmdSaveCashdrop", 1,
     "Tips Claimed : ", "set fraCollect.SSTab1 \"2\"\nclick fraCollect.cmdSaveCashdrop", "fraCollect.txtTotalCashdrop",
     "20"},
    // Save Cash Drop and the close box over a New Drop found stored: the
    // window goes on as its New Drop does, and closes.
    {"NewDropThenSave", "NewDrop", "click fraCollect.cmdSaveCashdrop", 1, "", "click fraCollect.cmdSaveCashdrop"},
    {"NewDropClosed", "NewDrop", "close fraCollect", 1, "", "close fraCollect"},
    // The combination meals' Cancel and close box, first while the server is
    // still silent: the meal found stored is listed, never added twice.
    {"ComboAddCancelled", "ComboAdd", "click fraCombo.Command6", 1, "", "click fraCombo.Command6", "fraCombo.List1",
     "Deal {n}"},
    {"ComboWindowClosed", "ComboAdd", "close fraCombo", 1, "", "close fraCombo"},
    // The expenses' Cancel and close box, first while the server is still
    // silent: the expense found stored is listed, never added twice.
    {"ExpenseAddCancelled", "ExpenseAdd", "click fraShop.cmdCancel", 1, "", "click fraShop.cmdCancel",
     "fraShop.flxgshop", "Rent {n}"},
    {"ExpensesClosed", "ExpenseAdd", "close fraShop", 1, "", "close fraShop"},
    // The password and currency dialogs' Cancel and close box, first while the
    // server is still silent; then the dialog opened again and saved anew.
    {"PasswordCancelled", "Password", "click fraPasswd.Command1", 1, "", "click fraPasswd.Command1", "", "", true},
    {"PasswordClosed", "Password", "close fraPasswd", 1, "", "close fraPasswd"},
    {"CurrencyCancelled", "Currency", "click fraCurrency.Command1", 1, "", "click fraCurrency.Command1", "", "", true},
    {"CurrencyClosed", "Currency", "close fraCurrency", 1, "", "close fraCurrency"},
    {"ItemPressedAgain", "ItemPress", "click fraQuick.cmdItem(1)", 1, "", "click fraQuick.Command1", "fraQuick.flxg",
     "WALK ITEM 1"},
    // The pad closed by the sales screen's search while the server is
    // silent: told, and the next pad's press of the item, once the server
    // answers, goes on with the line found stored.
    {"ItemPressPadClosedByTheScreen", "ItemPress",
     "click fraSales2.cmdQMenu\nclick fraMenuSelect.cmdMenu1\nclick fraMenuSelect.Command1\nclick "
     "fraQuick.cmdItem(1)\nclick fraQuick.Command1",
     1, "", "", "fraSales2.flxg", "WALK ITEM 1", false, "", false, [](App& app) { CloseOrderWindows(app); }},
};

void PrintTo(const RoadAfterNotKnown& c, std::ostream* os) { *os << c.name; }

class NotKnownThenRoad : public ::testing::TestWithParam<RoadAfterNotKnown> {};

TEST_P(NotKnownThenRoad, TheRoadAsksByTheKeyFirst) {
  const RoadAfterNotKnown& c = GetParam();
  const LostSave& save = SaveNamed(c.save);
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  PgProxy& proxy = shop.proxy();
  const auto server = Database::open(shop.db().tcpAddress());
  const script::Script press = testing::PressOf(save);
  int tries = 0;
  const long long exchanges = testing::CountPressExchanges(proxy, shop.address(), *server, save, tries);
  ASSERT_GT(exchanges, 0);
  int roads = 0;  // first presses told it can't be known, each then taken down the road
  // As in the lost-then-settled table: a few holds past the counted run while
  // none has reached the commit.
  for (long long after = 0; after < exchanges || (roads == 0 && after < exchanges + kMoreWhileUnknown); ++after) {
    TempFolder till;
    testing::WalkTerminal user(till.path(), shop.directAddress());
    testing::ReadyToPress(user, *server, save, ++tries);
    user.printed();
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(user.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    std::string texts;
    bool notKnown = false;
    {
      const testing::LostLink lost("hold-all-after " + std::to_string(after));
      try {
        user.runner().run(press);
      } catch (const script::ScriptError& e) {
        texts += std::string("\n  (") + e.what() + ")";
        dialogs.dropAnswers();
      }
      for (std::size_t i = before; i < dialogs.messages().size(); ++i)
        notKnown = notKnown || dialogs.messages()[i].text.find("before it said whether") != std::string::npos;
      if (c.ownWindowOnly) {
        const Form* pressed = user.app().forms().find(save.form);
        notKnown = notKnown && pressed && pressed->visible();
      }
      if (notKnown && (*c.whileSilent || c.closedByCode)) {
        const std::size_t silentFrom = dialogs.messages().size();
        try {
          if (c.closedByCode) c.closedByCode(user.app());
          else user.runner().run(script::parseScript(testing::Numbered(c.whileSilent, tries), "the road while silent"));
        } catch (const script::ScriptError& e) {
          texts += std::string("\n  (") + e.what() + ")";
        }
        const Form* window = user.app().forms().find(save.form);
        EXPECT_EQ(window && window->visible(), !c.closedByCode)
            << c.name << ", held after exchange " << after << texts;
        EXPECT_GT(dialogs.messages().size(), silentFrom) << c.name << ", held after exchange " << after;
        if (*c.stillShows) {
          const std::string shows = testing::Numbered(c.stillShows, tries);
          const std::size_t is = shows.find('=');
          const script::Reference r = script::parseReference(shows.substr(0, is), 0);
          const Control* control = window ? window->findControl(r.control, r.index) : nullptr;
          EXPECT_EQ(control ? control->get("Text").toTextOrEmpty() : "(none)", shows.substr(is + 1))
              << c.name << ", held after exchange " << after;
        }
      }
    }
    if (!notKnown) continue;
    ++roads;
    const std::string printedBefore = user.printed();
    try {
      user.runner().run(script::parseScript(testing::Numbered(c.road, tries), "the road"));
      if (c.madeAnew) {
        user.runner().run(script::parseScript(testing::Numbered(save.open, tries), "the window filled in"));
        user.runner().run(press);
      }
    } catch (const script::ScriptError& e) {
      texts += std::string("\n  (") + e.what() + ")";
    }
    for (std::size_t i = before; i < dialogs.messages().size(); ++i) texts += "\n  " + dialogs.messages()[i].text;
    const std::string where = std::string(c.name) + ", held after exchange " + std::to_string(after) + ":" + texts;
    EXPECT_EQ(testing::StoredTimes(*server, save, tries), c.stored) << where;
    EXPECT_EQ(texts.find("another terminal"), std::string::npos) << where;
    if (*c.shownIn) {
      EXPECT_THAT(ShownText(user.app(), c.shownIn), ::testing::HasSubstr(testing::Numbered(c.shownText, tries)))
          << where;
    }
    if (*c.printed) {
      const std::string printed = printedBefore + user.printed();
      EXPECT_EQ(Occurrences(printed, c.printed), 1u) << where << "\n" << printed;
      EXPECT_EQ(printed.find("Reprint"), std::string::npos) << where << "\n" << printed;
    }
  }
  EXPECT_GT(roads, 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, NotKnownThenRoad, ::testing::ValuesIn(kRoadsAfterNotKnown),
                         [](const ::testing::TestParamInfo<RoadAfterNotKnown>& kind) {
                           return std::string(kind.param.name);
                         });

class LostSaves : public ::testing::TestWithParam<LostSave> {};

TEST_P(LostSaves, TheBoxIsTrueAndTheNextPressStoresItOnce) { LoseEachExchange(GetParam(), false); }

// A few saves whose link is lost at each exchange both inside the
// connection and through the proxy: a link lost inside the connection says
// and stores what a real link's loss does.
class LostInsideAsThroughTheProxy : public ::testing::TestWithParam<LostSave> {};

TEST_P(LostInsideAsThroughTheProxy, TheBoxAndTheStoredRowsAreTheSame) {
  LoseEachExchange(GetParam(), false, {}, true);
}

const LostSave kThroughTheProxyToo[] = {SaveNamed("ExpenseAdd"), SaveNamed("BillLater")};

INSTANTIATE_TEST_SUITE_P(Saves, LostInsideAsThroughTheProxy, ::testing::ValuesIn(kThroughTheProxyToo),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });

class LostButtonWrites : public ::testing::TestWithParam<LostSave> {};

TEST_P(LostButtonWrites, TheBoxIsTrueAndTheNextPressStoresItOnce) { LoseEachExchange(GetParam(), true); }

// A write of several commits (a recipe file longer than a batch) with its
// answer held at each of its exchanges: each record stored once, and the
// count its box gives true.
class LostLongWrites : public ::testing::TestWithParam<LostSave> {};

TEST_P(LostLongWrites, TheBoxIsTrueAndTheNextPressStoresItOnce) {
  LoseEachExchange(GetParam(), true, std::span(&kExchangeLosses[1], 1));
}

std::vector<LostSave> LongImports() {
  std::vector<LostSave> imports;
  for (const LostSave& write : testing::LongWrites())
    if (*write.counted) imports.push_back(write);
  return imports;
}

INSTANTIATE_TEST_SUITE_P(LongWrites, LostLongWrites, ::testing::ValuesIn(LongImports()),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });

// A whole copy with its link lost one way at each of its exchanges.
class LostWholeCopies : public ::testing::TestWithParam<std::tuple<LostSave, std::string>> {};

TEST_P(LostWholeCopies, TheBoxIsTrueAndTheNextPressStoresItOnce) {
  LoseEachExchange(std::get<0>(GetParam()), true, std::span(&std::get<1>(GetParam()), 1));
}

std::vector<LostSave> WholeCopies() {
  std::vector<LostSave> copies;
  for (const LostSave& write : testing::kMoreWrites)
    if (kWholeCopies.contains(write.name)) copies.push_back(write);
  return copies;
}

INSTANTIATE_TEST_SUITE_P(Saves, LostSaves, ::testing::ValuesIn(kSaves),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });
INSTANTIATE_TEST_SUITE_P(RetailSaves, LostSaves, ::testing::ValuesIn(testing::kRetailSaves),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });
INSTANTIATE_TEST_SUITE_P(LineRewrites, LostSaves, ::testing::ValuesIn(testing::kLineRewrites),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });

INSTANTIATE_TEST_SUITE_P(TicketWrites, LostButtonWrites, ::testing::ValuesIn(ButtonWrites(testing::kTicketWrites)),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });
INSTANTIATE_TEST_SUITE_P(MoreWrites, LostButtonWrites, ::testing::ValuesIn(ButtonWrites(testing::kMoreWrites)),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });

INSTANTIATE_TEST_SUITE_P(Copies, LostWholeCopies,
                         ::testing::Combine(::testing::ValuesIn(WholeCopies()), ::testing::ValuesIn(kExchangeLosses)),
                         [](const ::testing::TestParamInfo<std::tuple<LostSave, std::string>>& kind) {
                           // "stall-one-after " names the test Stall.
                           std::string loss = std::get<1>(kind.param);
                           loss = loss.substr(0, loss.find('-'));
                           loss[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(loss[0])));
                           return std::string(std::get<0>(kind.param).name) + loss;
                         });

}  // namespace
}  // namespace kelvaro
