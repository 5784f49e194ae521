// One till's own writes of a ticket are never another terminal's, on the
// file and on a server: check-out's presses after its own Tota&L (again,
// with a discount, another pay type, FINISH, FINISH / PRINT, Cancel) store
// one payment of the last figures and never say the ticket was changed at
// another terminal; on a server also after the answer to that payment's
// commit was lost and the till settled it as stored. A seeded random walk of
// one till's presses over the sale windows keeps the same: no word of
// another terminal, every paid ticket equal to its lines, one payment each,
// and every kitchen ticket equal to its ticket's stored lines, at both
// layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/schema/schema_steps.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/forms/form_registry.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"
#include "sales/sale_in_progress.h"
#include "sales/sales_screen.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;
using testing::WalkTerminal;

enum class Engine { File, Server, ServerCommitLost };

std::string EngineName(Engine e) {
  return e == Engine::File ? "File" : e == Engine::Server ? "Server" : "ServerCommitLost";
}

// The walk's cashier sale up to its CHECK OUT (the ten items, 55.00, no tax).
void WalkToCheckOut(script::ScriptRunner& runner, bool next) {
  const testing::Walk sale = testing::CashierSale();
  for (std::size_t i = next ? 2 : 0; i + 2 < sale.actions.size(); ++i)
    runner.run(script::parseScript(sale.actions[i].commands + "\n", sale.actions[i].name));
}

// The till's shop on its engine: a file, the test run's server, or that
// server behind the test's proxy (which can lose the answer to a COMMIT).
class OneTill {
 public:
  // `screen`: the screen size before start-up ("screen 800 600\n" for the
  // small layouts), none for the wide one.
  bool open(Engine engine, const std::string& screen = "") {
    if (engine == Engine::File) {
      database_ = (shop_ / "shop.mdb").string();
      RunAllSchemaSteps(*Database::open(database_, true));
      till_ = std::make_unique<WalkTerminal>(folder_.path(), database_, screen + testing::WalkSetup());
      return true;
    }
    if (!server_.available()) return false;
    if (engine == Engine::Server) {
      database_ = server_.tcpAddress();
      RunAllSchemaSteps(*Database::open(database_, true));
      till_ = std::make_unique<WalkTerminal>(folder_.path(), database_, screen + testing::WalkSetup());
      return true;
    }
    proxied_.emplace();
    if (!proxied_->open()) return false;
    database_ = proxied_->db().tcpAddress();
    till_ = std::make_unique<WalkTerminal>(folder_.path(), proxied_->address());
    return true;
  }
  void run(const std::string& commands) { till_->runner().run(script::parseScript(commands + "\n", "till")); }
  WalkTerminal& till() { return *till_; }
  ScriptedDialogs& dialogs() { return dynamic_cast<ScriptedDialogs&>(till_->app().dialogs()); }
  // The next COMMIT's answer lost on the way back (a server behind the proxy only).
  bool loseNextCommit() { return proxied_ && proxied_->proxy().command("cut-after-commit") == "ok"; }
  std::string stored(const std::string& sql) { return Database::open(database_)->scalar(sql).toTextOrEmpty(); }
  // The ticket's lines as its kitchen ticket names them: in ID2's order, a
  // note after "--" left out, a child line in lower case, no blanks after.
  std::vector<std::string> storedKitchenItems(const std::string& invoice) {
    std::vector<std::string> items;
    Database::open(database_)->forEachRow(
        "SELECT Item FROM tblsales WHERE Invoice = ? ORDER BY CAST(ID2 AS REAL), ID", {Variant(Val(invoice))},
        [&](const std::vector<Variant>& row) {
          std::string item = row[0].toTextOrEmpty();
          if (item.find('>') != std::string::npos) item = LCase(item);
          if (const std::size_t dashes = item.find("--"); dashes != std::string::npos) item.resize(dashes);
          while (!item.empty() && item.back() == ' ') item.pop_back();
          items.push_back(item);
        });
    return items;
  }
  std::string serverUnavailable() const { return ServerDatabase::unavailable(); }

 private:
  ServerDatabase server_;
  std::optional<testing::ProxiedShop> proxied_;
  TempFolder shop_, folder_;
  std::string database_;
  std::unique_ptr<WalkTerminal> till_;
};

// The boxes of the till's log from the `from`th on that speak of another
// terminal.
std::string OtherTerminalBoxes(const ScriptedDialogs& dialogs, std::size_t from = 0) {
  std::string said;
  const std::vector<DialogRecord> shown = dialogs.messages();
  for (std::size_t i = from; i < shown.size(); ++i)
    if (shown[i].text.find("another terminal") != std::string::npos || shown[i].title == "Ticket Changed")
      said += "\n  " + shown[i].text;
  return said;
}

// Check-out's own presses: a pay type, the payment stored by Tota&L, then
// the presses after it; the ticket as stored then: Status|PayMethod|Total|
// cash|creditc|Discount.
struct OwnPresses {
  const char* name;
  const char* payType;  // before Tota&L
  const char* after;    // after it
  const char* stored;
};
constexpr const char* kCash = "click fraReceipt.cmdCash\ntype fraReceipt.txtReceived \"100\"";
constexpr const char* kCard = "click fraReceipt.cmdCredit\ntype fraReceipt.txtPayNumber \"4242\"";
constexpr const char* kFinish = "click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\"";
const OwnPresses kOwnPresses[] = {
    {"cash: FINISH", kCash, kFinish, "Paid|Cash|55.0|55.0|0.0|0.0"},
    {"card: FINISH", kCard, kFinish, "Paid|Credit Card|55.0|0.0|55.0|0.0"},
    {"Total again, FINISH", kCash, "click fraReceipt.Command1\nclick fraReceipt.Command2\n"
                                   "expect msg \"CHECK-OUT COMPLETED, THANK YOU\"",
     "Paid|Cash|55.0|55.0|0.0|0.0"},
    {"a discount, FINISH", kCash, "type fraReceipt.txtDiscount \"10\"\nclick fraReceipt.Command2\n"
                                  "expect msg \"CHECK-OUT COMPLETED, THANK YOU\"",
     "Paid|Cash|49.5|49.5|0.0|10.0"},
    {"another pay type, FINISH", kCash, "click fraReceipt.cmdCredit\ntype fraReceipt.txtPayNumber \"4242\"\n"
                                        "click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\"",
     "Paid|Credit Card|55.0|0.0|55.0|0.0"},
    {"FINISH / PRINT", kCash, "click fraReceipt.cmdPrint\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\"",
     "Paid|Cash|55.0|55.0|0.0|0.0"},
    // Cancel leaves the paid sale shown as it stands: finished, no CHECK
    // OUT, the order pad closed with it.
    {"Cancel", kCash, "click fraReceipt.Command3\nexpect unloaded fraReceipt\nexpect unloaded fraQuick\n"
                      "expect fraSales2.cmdReceipt.Enabled == \"False\"",
     "Paid|Cash|55.0|55.0|0.0|0.0"},
};

class OwnPayment : public ::testing::TestWithParam<Engine> {};

TEST_P(OwnPayment, PressesAfterItsOwnTotalNeverSayAnotherTerminal) {
  OneTill shop;
  if (!shop.open(GetParam())) GTEST_SKIP() << shop.serverUnavailable();
  bool next = false;
  for (const OwnPresses& c : kOwnPresses) {
    SCOPED_TRACE(c.name);
    WalkToCheckOut(shop.till().runner(), next);
    next = true;
    const std::string invoice =
        shop.till().app().forms().find("fraReceipt")->control<Label>("lblReceipt").caption();
    const std::size_t seen = shop.dialogs().messages().size();
    shop.run(c.payType);
    if (GetParam() == Engine::ServerCommitLost) {
      ASSERT_TRUE(shop.loseNextCommit());
    }
    shop.run("click fraReceipt.Command1");
    // The lost answer settled as stored: the payment is there, and this till's.
    EXPECT_EQ(shop.stored("SELECT Status FROM tblreceipt WHERE ID = " + invoice), "Paid");
    shop.run(c.after);
    EXPECT_EQ(OtherTerminalBoxes(shop.dialogs(), seen), "");
    EXPECT_EQ(shop.stored("SELECT Status || '|' || PayMethod || '|' || Total || '|' || cash || '|' || creditc || '|' || "
                          "Discount FROM tblreceipt WHERE ID = " + invoice),
              c.stored);
  }
}

// One till's presses at random over the sale windows, from a seed: NEW
// SALE, the close boxes of the sale-type chooser and the menu chooser, the
// order pad's item presses, FINISH and its close box, CHECK OUT, the order
// pad again over a ticket left open, CLEAR of a paid one shown, the sales
// screen's close box, Search Invoice with its Cancel, close box, Esc and a
// search, the viewer of its results closed by OK or its close box, and in
// check-out a pay type, Tota&L, a discount, FINISH, FINISH / PRINT, Cancel,
// Exit and its close box. Beside the sale's road, the windows the sales
// screen opens with no ticket (the sale-type chooser and the pick-up,
// delivery and date windows over it, open orders, customers, close-out, the
// reports, the menu item editor, the count sheets) or over one (Bill Later
// with its PAY LATER and PAY NOW, MENU ADDITIONS, a line's modifiers with
// OK), and either way (the date, dispatch), each left by its close box,
// each Cancel or Exit and Esc in turn. After each press no shown window is
// left disabled with no shown window over it, no box speaks of another
// terminal, no line stands on a ticket that is not open (every paid ticket
// equals its lines) and no order pad is left open over a paid ticket; at
// the end every paid ticket holds one payment of its total, nothing was
// refunded, and every side window and each of its ways out was reached.
// Over a line of the sales screen's grid picked: the pad's Cancel of the
// options open (a combination meal's among them), its Delete and its
// quantity of a line of its own grid; a ticket printed for the kitchen then
// Delete (the void's question asked, whatever ticket ended before), and at
// 800 x 600 a Search of a number no ticket has; every kitchen ticket printed
// names the lines its ticket stores. The walk runs at both layouts.
//
// A walk on an engine at a layout: the wide sales screen (1024 x 768) or
// the small one (800 x 600).
struct WalkRun {
  Engine engine;
  bool small;
};
void PrintTo(const WalkRun& w, std::ostream* os) {
  *os << EngineName(w.engine) << (w.small ? " at 800 x 600" : " at 1024 x 768");
}
class OneTillWalk : public ::testing::TestWithParam<WalkRun> {};

// A kitchen ticket as printed: its invoice and its item names (the count
// column skipped, notes left out); none for another printout.
struct KitchenPrinted {
  std::string invoice;
  std::vector<std::string> items;
};
std::optional<KitchenPrinted> ReadKitchenTicket(const std::string& job) {
  const std::string mark = "\nINVOICE : ";
  const std::size_t at = job.find(mark);
  if (at == std::string::npos) return std::nullopt;
  KitchenPrinted k;
  std::istringstream lines(job.substr(at + mark.size()));
  std::getline(lines, k.invoice);
  std::string line;
  bool items = false;  // past the rule under the header
  while (std::getline(lines, line)) {
    if (line == std::string(37, '-')) {
      items = true;
      continue;
    }
    if (!items || line.empty() || line.starts_with("     * ") || line == "     Order Items") continue;
    if (line.starts_with("************ VOID TICKET")) break;
    const std::size_t blank = line.find(' ');
    const std::size_t count = std::max<std::size_t>(3, blank == std::string::npos ? line.size() : blank);
    k.items.push_back(line.size() > count + 2 ? line.substr(count + 2) : std::string());
  }
  return k;
}

// The shown windows that are disabled with no shown window opened over them:
// nothing the cashier can press gives them back.
std::string Stranded(const FormRegistry& forms) {
  std::string stranded;
  for (const Form* f : forms.loadedForms()) {
    if (!f->visible() || f->enabled()) continue;
    bool held = false;
    for (const Form* over : forms.loadedForms()) {
      const std::vector<Form*> beneath = forms.openedOver(*over);
      if (over->visible() && std::find(beneath.begin(), beneath.end(), f) != beneath.end()) held = true;
    }
    if (!held) stranded += " " + f->name();
  }
  return stranded;
}

// The walk's own windows, each pressed by a branch of its own below.
bool WalkWindow(const std::string& name) {
  for (const char* own : {"fraMenu", "fraSales1", "fraSales2", "fraReceipt", "fraQuick", "fraMenuSelect", "fraInvoiceSearch",
                          "fraDisplay"})
    if (name == own) return true;
  return false;
}

// The window a side press opened that is in front: the last loaded one
// shown and enabled that is none of the walk's own; null for none.
Form* SideWindow(const FormRegistry& forms) {
  Form* front = nullptr;
  for (Form* f : forms.loadedForms())
    if (f->visible() && f->enabled() && !WalkWindow(f->name())) front = f;
  return front;
}

// A control as a script names it.
std::string Named(const Form& f, const Control& c) {
  return f.name() + "." + c.name() + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "");
}

// Every road a cashier has out of a window: its close box, each Cancel or
// Exit she can reach, and Esc in the first control that takes the focus.
std::vector<std::string> CloseRoads(const Form& f) {
  std::vector<std::string> roads{"close " + f.name()};
  const Control* focusable = nullptr;
  for (const Control* c : f.controls()) {
    if (!c->isShowing() || !c->isEnabledAll()) continue;
    if (!focusable && c->canFocus()) focusable = c;
    if (c->kind() != ControlKind::CommandButton) continue;
    std::string caption = c->get("Caption").toTextOrEmpty();
    std::erase(caption, '&');
    if (LCase(Trim(caption)) == "cancel" || LCase(Trim(caption)) == "exit") roads.push_back("click " + Named(f, *c));
  }
  if (focusable) roads.push_back("key " + Named(f, *focusable) + " 27");
  return roads;
}

TEST_P(OneTillWalk, NoWordOfAnotherTerminalAndEveryPaidTicketEqualsItsLines) {
  OneTill shop;
  const bool small = GetParam().small;
  if (!shop.open(GetParam().engine, small ? "screen 800 600\n" : "")) GTEST_SKIP() << shop.serverUnavailable();
  // The presses below name the wide screen; at 800 x 600 they go to the small one.
  const std::string screen = small ? "fraSales1" : "fraSales2";
  const auto onScreen = [&](std::string commands) {
    for (std::size_t at = 0; (at = commands.find("fraSales2", at)) != std::string::npos; at += screen.size())
      commands.replace(at, 9, screen);
    return commands;
  };
  shop.run(onScreen("click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin"));
  App& app = shop.till().app();
  const auto shows = [](const Control* c) { return c && c->isShowing() && c->isEnabledAll(); };
  const auto loaded = [&](const char* form) { return app.forms().find(form) != nullptr; };
  // Check-out's presses, each by the control it starts with: one hidden or
  // disabled as the window now stands is no press a cashier can make.
  const std::vector<std::pair<const char*, const char*>> checkOut = {
      {"cmdCash", kCash},
      {"cmdCredit", kCard},
      {"Command1", "click fraReceipt.Command1"},
      {"txtDiscount", "type fraReceipt.txtDiscount \"10\""},
      {"Command2", "click fraReceipt.Command2"},
      {"cmdPrint", "click fraReceipt.cmdPrint"},
      {"Command3", "click fraReceipt.Command3"},
      {"cmdExit", "click fraReceipt.cmdExit"},
  };
  const auto pressable = [&] {
    std::vector<const char*> presses;
    const Form* receipt = app.forms().find("fraReceipt");
    for (const auto& [control, commands] : checkOut)
      if (const Control* c = receipt->findControl(control); c && c->isShowing() && c->isEnabledAll())
        presses.push_back(commands);
    presses.push_back("close fraReceipt");  // the window manager's close box
    return presses;
  };
  // The windows the sales screen opens beside the sale's own road, each by
  // the control it starts with (pressed only when the cashier can reach
  // it) and whether it opens with no ticket on the screen or over a ticket
  // left open; and the presses inside them besides their ways out.
  enum class Over { NoTicket, OpenTicket, Either };
  struct Opener {
    const char* control;
    Over over;
    const char* commands;
  };
  const std::vector<Opener> sideOpeners = {
      {"cmdPending", Over::NoTicket, "click fraSales2.cmdPending"},
      {"mnuCustomer", Over::NoTicket, "click fraSales2.mnuCustomer"},
      {"mnuCollect", Over::NoTicket, "click fraSales2.mnuCollect"},
      {"mnuReport", Over::NoTicket, "click fraSales2.mnuReport"},
      {"mnuSales", Over::NoTicket, "click fraSales2.mnuSales"},
      {"mnuRefund", Over::NoTicket, "click fraSales2.mnuRefund"},
      {"mnuItemSales", Over::NoTicket, "click fraSales2.mnuItemSales"},
      {"mnuPlates", Over::NoTicket, "click fraSales2.mnuPlates"},
      {"mnuPrintWst", Over::NoTicket, "click fraSales2.mnuPrintWst"},
      // The sale-type chooser, with the windows its pick-up, delivery and date open over it.
      {"cmdNewSale", Over::NoTicket, "click fraSales2.cmdNewSale"},
      {"cmdNewSale", Over::NoTicket, "click fraSales2.cmdNewSale\nclick fraSaleType.cmdTakeout"},
      {"cmdNewSale", Over::NoTicket, "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDelivery"},
      {"cmdNewSale", Over::NoTicket, "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDate"},
      {"mnuDate", Over::Either, "click fraSales2.mnuDate"},
      {"cmdDispatch", Over::Either, "click fraSales2.cmdDispatch"},
      {"Label4", Over::OpenTicket, "click fraSales2.Label4"},
      {"flxg", Over::OpenTicket, "grid fraSales2.flxg 1 0\nclick fraSales2.cmdRefund"},  // Bill LateR
      {"flxg", Over::OpenTicket, "grid fraSales2.flxg 1 0\ndblclick fraSales2.flxg"},    // the line's modifiers
  };
  const std::vector<std::pair<const char*, const char*>> sidePresses = {
      {"fraBillLater", "answer No\nclick fraBillLater.cmdPend"},
      {"fraBillLater", "click fraBillLater.cmdPay"},
      {"fraSubmenu", "click fraSubmenu.cmdOk"},
      {"fraSaleType", "click fraSaleType.Command1"},
  };
  std::mt19937* picker = nullptr;  // the seed's
  const auto sideRoads = [&](const Form& side) {
    std::vector<std::string> roads = CloseRoads(side);
    for (const auto& [form, commands] : sidePresses)
      if (side.name() == form) roads.emplace_back(commands);
    return roads;
  };
  const auto openers = [&](const SaleInProgress& sale, bool pending) {
    std::vector<std::string> presses;
    const Form* sales = app.forms().find(screen);
    for (const Opener& o : sideOpeners) {
      const bool fits = o.over == Over::Either || (o.over == Over::NoTicket ? sale.invoice == 0
                                                                             : pending && sale.hasLines);
      if (const Control* c = sales->findControl(o.control); fits && c && c->isShowing() && c->isEnabledAll())
        presses.emplace_back(o.commands);
    }
    return presses;
  };
  // A side window's opener and its roads out are taken in turn, the one
  // pressed least so far first (of several, one at random), so that every
  // one is reached; `sideUsed` counts them over every seed. An opener is due
  // until pressed, and again while its window has a road not yet taken.
  std::map<std::string, int> sideUsed;
  std::map<std::string, std::set<std::string>> sideOffered;  // each side window's roads out as offered
  std::map<std::string, std::string> openedBy;               // an opener's window
  const auto due = [&](const std::string& opener) {
    if (sideUsed[opener] == 0) return true;
    const auto window = openedBy.find(opener);
    if (window == openedBy.end()) return false;
    for (const std::string& road : sideOffered[window->second])
      if (sideUsed[road] == 0) return true;
    return false;
  };
  const auto leastUsed = [&](const std::vector<std::string>& presses) {
    int fewest = std::numeric_limits<int>::max();
    for (const std::string& p : presses) fewest = std::min(fewest, sideUsed[p]);
    std::vector<std::string> next;
    for (const std::string& p : presses)
      if (sideUsed[p] == fewest) next.push_back(p);
    const std::string chosen = next[std::uniform_int_distribution<std::size_t>(0, next.size() - 1)(*picker)];
    ++sideUsed[chosen];
    return chosen;
  };
  // Every walk item takes modifiers; the eleventh is a combination meal of two parts.
  shop.run("sql \"INSERT INTO tblSubmenu (PlateID, Prep1, Remove1) SELECT CAST(id AS TEXT), 'Well Done', 'Onions' "
           "FROM tblplates\"");
  shop.run("sql \"INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID, combo) VALUES (500, 'Walk meal', "
           "9, 'T', 1, 'Walk', '1', 'Yes')\"\nsql \"INSERT INTO tblplateitems (PlateID, item, Quantity, ParentID) "
           "VALUES (500, 'Burger', 1, 0), (500, 'Drink', 1, 0)\"");
  const std::string paidUnlikeItsLines =
      "SELECT count(*) FROM tblreceipt r WHERE trim(ifnull(Status, '')) = 'Paid' AND abs(ifnull(Subtotal, 0) -"
      " ifnull((SELECT sum(Total - Salestax) FROM tblsales WHERE Invoice = r.ID), 0)) > 0.005";
  const bool file = GetParam().engine == Engine::File;
  // The roads over a line or a ticket the screen holds, each by a mark of
  // its press, and how often each was taken (and a kitchen ticket compared).
  const std::vector<std::pair<std::string, std::string>> kLineRoads = {
      {"the pad's Cancel over a picked line", "click fraQuick.cmdSMCancel"},
      {"the pad's Delete", "click fraQuick.cmdGridDelete"},
      {"the pad's quantity", "set fraQuick.cmdChangeQnt True"},
      {"a printed ticket's Delete", "cmdPrint\nanswer No\nclick " + screen + ".cmdSDelete"},
      {"Search not found over a picked line", "txtSInvoice \"999999\""}};
  std::map<std::string, int> linesRoadsTaken;
  for (const unsigned seed : file ? std::vector<unsigned>{7, 31, 132} : std::vector<unsigned>{7, 132}) {
    std::mt19937 pick(seed);
    picker = &pick;
    const auto any = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(pick); };
    std::string walked = "seed " + std::to_string(seed) + ":";
    for (int step = 0; step < 300; ++step) {
      std::string press, opener;
      if (const Form* side = SideWindow(app.forms())) {
        const std::vector<std::string> roads = sideRoads(*side);
        sideOffered[side->name()].insert(roads.begin(), roads.end());
        press = leastUsed(roads);
      } else if (loaded("fraInvoiceSearch")) {
        const std::size_t way = any(4);
        press = way == 0   ? "click fraInvoiceSearch.cmdCancel"
                : way == 1 ? "close fraInvoiceSearch"
                : way == 2 ? "key fraInvoiceSearch.txtSearch 27"
                           : "click fraInvoiceSearch.cmdInvoice\nset fraInvoiceSearch.txtSearch \"" +
                                 std::to_string(any(6)) + "\"\nclick fraInvoiceSearch.cmdSearch";
      } else if (loaded("fraDisplay") && app.forms().find("fraDisplay")->visible()) {
        press = any(2) == 0 ? "click fraDisplay.cmdOk" : "close fraDisplay";
      } else if (loaded("fraReceipt")) {
        const std::vector<const char*> presses = pressable();
        ASSERT_FALSE(presses.empty()) << walked;
        press = presses[any(presses.size())];
      } else if (loaded("fraMenuSelect")) {
        press = any(5) == 0 ? "close fraMenuSelect" : "click fraMenuSelect.cmdMenu1\nclick fraMenuSelect.Command1";
      } else if (loaded("fraQuick")) {
        // Besides FINISH, its close box and the item presses: a line of the
        // sales screen's grid picked, then the pad's Cancel of the options
        // open, its Delete or its quantity of a line of its own grid.
        const fraQuick& pad = *app.forms().find<fraQuick>();
        const int screenRows = app.forms().find(screen)->control<Grid>("flxg").rows();
        const std::string pickLine =
            screenRows > 1 ? "grid fraSales2.flxg " + std::to_string(1 + any(screenRows - 1)) + " 0\n" : "";
        const bool optionsOpen = pad.Frame2(0).visible();
        const std::size_t way = any(9);
        if (way == 6 && optionsOpen && shows(&pad.cmdSMCancel)) {
          press = pickLine + "click fraQuick.cmdSMCancel";
        } else if ((way == 7 || way == 8) && !optionsOpen && !pad.gridLines.empty()) {
          const std::size_t row = any(pad.gridLines.size());
          const PadGridLine& line = pad.gridLines[row];
          const bool part = line.item.find('>') != std::string::npos && line.item.find(">>") == std::string::npos;
          press = pickLine + "grid fraQuick.flxg " + std::to_string(row + 1) + " 0\n" +
                  (way == 7 ? std::string(line.id >= 1 && !part ? "answer Yes\n" : "") + "click fraQuick.cmdGridDelete"
                            : "set fraQuick.txtEditQnty \"2\"\nset fraQuick.cmdChangeQnt True");
        } else {
          press = way == 0   ? "click fraQuick.Command2"
                  : way == 1 ? "close fraQuick"
                  : optionsOpen && shows(&pad.cmdOk) ? "click fraQuick.cmdOk"
                             : "click fraQuick.cmdItem(" + std::to_string(1 + any(11)) + ")";
        }
      } else {
        // No ticket: NEW SALE; a finished one (paid): CLEAR; else CHECK OUT
        // or the order pad.
        const SaleInProgress& sale = app.state<SaleInProgress>();
        const SalesScreen& sales = *LoadedSales(app);
        const bool pending = sales.cmdReceipt.enabled();
        const std::vector<std::string> sides = openers(sale, pending);
        std::vector<std::string> dueSides;
        std::copy_if(sides.begin(), sides.end(), std::back_inserter(dueSides), due);
        if (any(8) == 0 && shows(sales.findControl("cmdSearch2"))) press = "click fraSales2.cmdSearch2";
        // 800 x 600: Search of a number no ticket has, over a line picked.
        else if (any(10) == 0 && shows(&sales.txtSInvoice))
          press = std::string(sale.hasLines ? "grid fraSales2.flxg 1 0\n" : "") +
                  "type fraSales2.txtSInvoice \"999999\"\nclick fraSales2.cmdSearch";
        // The ticket printed for the kitchen, then Delete: asked whether to
        // void it, whatever ticket ended before; No keeps it stored.
        else if (pending && sale.hasLines && sales.entryMode() == SalesScreen::EntryMode::Add && any(10) == 0)
          press = "click fraSales2.cmdPrint\nanswer No\nclick fraSales2.cmdSDelete";
        else if (!dueSides.empty() && any(sale.invoice == 0 ? 2 : 3) == 0) opener = press = leastUsed(dueSides);
        else if (!sides.empty() && any(6) == 0) opener = press = leastUsed(sides);
        else if (sale.invoice == 0 && any(6) == 0) press = "close fraSales2";  // refused: the cashier is logged in
        else if (sale.invoice == 0 && any(6) == 0) press = "click fraSales2.cmdNewSale\nclose fraSaleType";
        else if (sale.invoice == 0)
          press = "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1";
        else if (!pending) press = "click fraSales2.cmdSClear";
        else press = any(2) == 0 ? "click fraSales2.cmdReceipt" : "click fraSales2.cmdQMenu";
      }
      press = onScreen(press);
      for (const auto& [road, mark] : kLineRoads)
        if (press.find(mark) != std::string::npos) ++linesRoadsTaken[road];
      walked += "\n  " + press;
      const std::size_t seen = shop.dialogs().messages().size();
      const auto boxes = [&] {
        std::string said;
        const std::vector<DialogRecord> shown = shop.dialogs().messages();
        for (std::size_t i = seen; i < shown.size(); ++i) said += "\n    box: " + shown[i].text;
        return said;
      };
      ASSERT_NO_THROW(shop.run(press)) << walked << boxes();
      walked += boxes();
      if (const Form* side = SideWindow(app.forms()); side && !opener.empty()) openedBy[opener] = side->name();
      ASSERT_EQ(OtherTerminalBoxes(shop.dialogs(), seen), "") << walked;
      // Every kitchen ticket printed names the lines its ticket stores.
      for (const std::string& job : shop.till().printedJobs()) {
        if (const std::optional<KitchenPrinted> kitchen = ReadKitchenTicket(job)) {
          ++linesRoadsTaken["kitchen ticket compared"];
          ASSERT_EQ(kitchen->items, shop.storedKitchenItems(kitchen->invoice))
              << "kitchen ticket " << kitchen->invoice << "\n" << job << walked;
        }
      }
      ASSERT_EQ(shop.stored(paidUnlikeItsLines), "0") << walked;
      ASSERT_TRUE(loaded(screen.c_str())) << walked;
      ASSERT_EQ(Stranded(app.forms()), "") << "windows left disabled under nothing shown\n" << walked;
      const std::int64_t shown = app.state<SaleInProgress>().invoice;
      if (loaded("fraQuick") && !loaded("fraReceipt") && shown != 0) {
        ASSERT_NE(shop.stored("SELECT trim(ifnull(Status, '')) FROM tblreceipt WHERE ID = " + std::to_string(shown)),
                  "Paid")
            << "the order pad open over a paid ticket\n" << walked;
      }
    }
    EXPECT_EQ(shop.stored("SELECT count(*) FROM tblreceipt WHERE trim(ifnull(Status, '')) = 'Paid' AND "
                          "abs(ifnull(cash, 0) + ifnull(creditc, 0) + ifnull(Checks, 0) - Total) > 0.005"),
              "0")
        << walked;
    EXPECT_EQ(shop.stored("SELECT count(*) FROM tblrefund"), "0") << walked;
    EXPECT_NE(shop.stored("SELECT count(*) FROM tblreceipt WHERE trim(ifnull(Status, '')) = 'Paid'"), "0") << walked;
  }
  // The file's three seeds reached every side window, and left each by
  // every road it has (a server's two walk the same windows, fewer times).
  if (!file) return;
  for (const auto& [road, mark] : kLineRoads) {
    if (road != "Search not found over a picked line" || small) {
      EXPECT_GT(linesRoadsTaken[road], 0) << road;
    }
  }
  EXPECT_GT(linesRoadsTaken["kitchen ticket compared"], 0);
  for (const Opener& o : sideOpeners) {
    if (app.forms().find(screen)->findControl(o.control)) {
      EXPECT_GT(sideUsed[o.commands], 0) << o.commands;
    }
  }
  for (const auto& [window, roads] : sideOffered)
    for (const std::string& road : roads) EXPECT_GT(sideUsed[road], 0) << window << ": " << road;
}

INSTANTIATE_TEST_SUITE_P(EnginesAndLayouts, OneTillWalk,
                         ::testing::Values(WalkRun{Engine::File, false}, WalkRun{Engine::Server, false},
                                           WalkRun{Engine::File, true}, WalkRun{Engine::Server, true}),
                         [](const ::testing::TestParamInfo<WalkRun>& w) {
                           return EngineName(w.param.engine) + (w.param.small ? "Small" : "Wide");
                         });

INSTANTIATE_TEST_SUITE_P(Engines, OwnPayment,
                         ::testing::Values(Engine::File, Engine::Server, Engine::ServerCommitLost),
                         [](const ::testing::TestParamInfo<Engine>& e) { return EngineName(e.param); });

}  // namespace
}  // namespace kelvaro
