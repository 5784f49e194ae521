// A check-out on a server whose network stops forwarding at each exchange of
// FINISH / PRINT (the whole link, or the terminal's own connection while the
// server answers others), or whose server is killed there: the cashier is
// told once whether the sale was stored, and the server agrees once it
// answers again.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <tuple>
#include <thread>

#include "core/schema/schema_steps.h"
#include "core/staffmenu/staff_state.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/private_server.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "sales/fraQuick.h"
#include "sales/sales_screen.h"

namespace kelvaro {
namespace {

using testing::PgProxy;
using testing::ServerDatabase;
using testing::TempFolder;

// The walk's actions before FINISH / PRINT; a terminal's next sale begins
// at NEW SALE (the sales screen open, the cashier logged in).
void WalkToPayment(script::ScriptRunner& runner, bool next = false) {
  const testing::Walk sale = testing::CashierSale();
  for (std::size_t i = next ? 2 : 0; i + 1 < sale.actions.size(); ++i)
    runner.run(script::parseScript(sale.actions[i].commands + "\n", sale.actions[i].name));
}

// Waits until the server has no session of the shop's database but the
// asking one (a lost terminal's session ends once the proxy lets it go), and
// gives the ticket's status.
std::string StatusOnceSettled(const ServerDatabase& db, long long invoice) {
  const auto asking = Database::open(db.tcpAddress());
  for (int i = 0; i < 200; ++i) {
    if (asking->scalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> "
                       "pg_backend_pid() AND backend_type = 'client backend'")
            .toInt64() == 0)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return asking->scalar("SELECT Status FROM tblreceipt WHERE ID = ?1", {Variant(invoice)}).toTextOrEmpty();
}

// For each exchange of the press the proxy stops forwarding after it (the
// connection kept: on the whole link, as a frozen host or a pulled cable, or
// on the terminal's own connection alone, the server answering new ones), on
// a terminal's second sale: the press's one box says the sale was stored
// ("CHECK-OUT COMPLETED, THANK YOU", or a loss after it), was not, or that it
// can't be known, each as the server has it once it forwards again; none
// says "Could not connect". The press ends within the connection's bounds
// (by its deadlines: a silence of 2.5 s, a question of 5 s; here only a
// generous ceiling). FINISH / PRINT, and the receipt's PRINT, which stores
// the payment first.
// A test on the shop behind the test's proxy; skipped when no server runs.
template <class Param>
class BehindProxy : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
    ASSERT_TRUE(shop.open());
  }
  testing::ProxiedShop shop;
};

class CheckoutOutage : public BehindProxy<std::tuple<const char*, const char*>> {};

TEST_P(CheckoutOutage, PressSaysWhetherTheSaleWasStored) {
  const std::string press = std::get<0>(GetParam());
  const std::string stall = std::get<1>(GetParam());
  const ServerDatabase& db = shop.db();
  PgProxy& proxy = shop.proxy();
  const std::string& address = shop.address();
  const script::Script pressed = script::parseScript(press + "\n", press);
  // A terminal's second sale is counted: the first makes what a new
  // database lacks (the change counters' triggers).
  long long exchanges = 0;
  {
    TempFolder till;
    testing::WalkTerminal cashier(till.path(), address);
    for (int sale = 0; sale < 2; ++sale) {
      WalkToPayment(cashier.runner(), sale > 0);
      ASSERT_EQ(proxy.command("reset"), "ok");
      cashier.runner().run(pressed);
      exchanges = proxy.exchanges();
    }
  }
  ASSERT_GT(exchanges, 0);
  for (long long n = 0; n < exchanges; ++n) {
    long long invoice = 0;
    std::vector<DialogRecord> shown;
    double seconds = 0;
    {
      TempFolder till;
      testing::WalkTerminal cashier(till.path(), address);
      WalkToPayment(cashier.runner());
      cashier.runner().run(pressed);
      WalkToPayment(cashier.runner(), true);
      invoice = std::stoll(cashier.app().forms().find("fraReceipt")->control<Label>("lblReceipt").caption());
      auto& dialogs = dynamic_cast<ScriptedDialogs&>(cashier.app().dialogs());
      dialogs.clearLog();
      ASSERT_EQ(proxy.command(stall + " " + std::to_string(n)), "ok");
      const auto start = std::chrono::steady_clock::now();
      cashier.runner().run(pressed);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      shown = dialogs.messages();
      ASSERT_EQ(proxy.command("thaw"), "ok");
    }
    const std::string status = StatusOnceSettled(db, invoice);
    std::string texts;
    for (const DialogRecord& m : shown) texts += "\n  " + m.text;
    ASSERT_EQ(shown.size(), 1u) << press << ", " << stall << " " << n << ":" << texts;
    for (const DialogRecord& m : shown) EXPECT_EQ(m.text.find("Could not connect"), std::string::npos) << m.text;
    const std::string& first = shown.front().text;
    if (first == "CHECK-OUT COMPLETED, THANK YOU" ||
        first.find("The sale was stored before the connection was lost.") != std::string::npos) {
      EXPECT_EQ(status, "Paid") << press << ", stalled after " << n << ": " << first;
    } else if (first.find("the sale was not stored") != std::string::npos) {
      EXPECT_NE(status, "Paid") << press << ", stalled after " << n << ": " << first;
    } else {
      EXPECT_NE(first.find("before it said whether the sale was stored"), std::string::npos)
          << press << ", stalled after " << n << ": " << first;
    }
    EXPECT_LT(seconds, 20) << press << ", stalled after " << n;
  }
}

// A refund (REF&UND on the sold ticket, then the refund window's own
// REF&UND) with the proxy stalling after each exchange of that press, on the
// whole link or on the terminal's own connection: one box, saying the refund
// was stored ("Invoice Refund Complete."), was not, or that it can't be
// known, each as the server has it.
class RefundOutage : public BehindProxy<const char*> {};

TEST_P(RefundOutage, PressSaysWhetherTheRefundWasStored) {
  const std::string stall = GetParam();
  const ServerDatabase& db = shop.db();
  PgProxy& proxy = shop.proxy();
  const std::string& address = shop.address();
  const script::Script pay = script::parseScript("click fraReceipt.Command2\n", "pay");
  const script::Script refund = script::parseScript("set fraReceipt.Command1 True\n", "refund");
  // The sale paid, its refund window open; the ticket's number.
  const auto openRefund = [&](testing::WalkTerminal& cashier, bool next) {
    WalkToPayment(cashier.runner(), next);
    const std::string invoice = cashier.app().forms().find("fraReceipt")->control<Label>("lblReceipt").caption();
    cashier.runner().run(pay);
    cashier.app().state<StaffState>().strRefundApproved = "Yes";  // the upper password given
    cashier.runner().run(script::parseScript("set fraSales2.txtSInvoice \"" + invoice +
                                                 "\"\nset fraSales2.cmdSearch True\nclick fraSales2.cmdRefund\n"
                                                 "expect fraReceipt.Caption == \"Invoice Refund\"\n",
                                             "open the refund"));
    return std::stoll(invoice);
  };
  long long exchanges = 0;
  {
    TempFolder till;
    testing::WalkTerminal cashier(till.path(), address);
    for (int sale = 0; sale < 2; ++sale) {
      openRefund(cashier, sale > 0);
      ASSERT_EQ(proxy.command("reset"), "ok");
      cashier.runner().run(refund);
      exchanges = proxy.exchanges();
      cashier.runner().run(script::parseScript("expect msg \"Invoice Refund Complete.\"\n", "refunded"));
    }
  }
  ASSERT_GT(exchanges, 0);
  for (long long n = 0; n < exchanges; ++n) {
    long long invoice = 0;
    std::vector<DialogRecord> shown;
    {
      TempFolder till;
      testing::WalkTerminal cashier(till.path(), address);
      invoice = openRefund(cashier, false);
      auto& dialogs = dynamic_cast<ScriptedDialogs&>(cashier.app().dialogs());
      dialogs.clearLog();
      ASSERT_EQ(proxy.command(stall + " " + std::to_string(n)), "ok");
      cashier.runner().run(refund);
      shown = dialogs.messages();
      ASSERT_EQ(proxy.command("thaw"), "ok");
    }
    StatusOnceSettled(db, invoice);
    const auto refunds = Database::open(db.tcpAddress())
                             ->scalar("SELECT count(*) FROM tblrefund WHERE Invoice = ?1", {Variant(invoice)})
                             .toInt64();
    std::string texts;
    for (const DialogRecord& m : shown) texts += "\n  " + m.text;
    ASSERT_EQ(shown.size(), 1u) << stall << " " << n << ":" << texts;
    const std::string& said = shown.front().text;
    if (said == "Invoice Refund Complete.") {
      EXPECT_EQ(refunds, 1) << stall << " " << n;
    } else if (said.find("the refund was not stored") != std::string::npos) {
      EXPECT_EQ(refunds, 0) << stall << " " << n << ": " << said;
    } else {
      EXPECT_NE(said.find("before it said whether the refund was stored"), std::string::npos)
          << stall << " " << n << ": " << said;
    }
  }
}

// The sale's walk up to its action `name` (not run), on a terminal whose
// sale is its first (all of the walk) or its next (from NEW SALE on).
void WalkTo(script::ScriptRunner& runner, const std::string& name, bool next) {
  const testing::Walk sale = testing::CashierSale();
  for (std::size_t i = next ? 2 : 0; i < sale.actions.size() && sale.actions[i].name != name; ++i)
    runner.run(script::parseScript(sale.actions[i].commands + "\n", sale.actions[i].name));
}

void WalkAll(script::ScriptRunner& runner, bool next) { WalkTo(runner, "", next); }

// The ticket start (the sale type's OK and the menu chosen, or with the
// sale memory on the order pad opened at once on the menu chosen last) with
// its answer held, its link stalled or cut at each of its exchanges, or its
// link reset after its COMMIT went out, on a terminal's second sale: the
// order pad never opens with blank buttons (what rode with a lost answer is
// read again), and a sale rung up on it is paid at what its lines hold,
// never at 0.00 over no lines.
class TicketStartOutage : public BehindProxy<std::tuple<const char*, bool>> {};

TEST_P(TicketStartOutage, ThePadNeverOpensBlank) {
  const std::string loss = std::get<0>(GetParam());
  const bool memory = std::get<1>(GetParam());
  const ServerDatabase& db = shop.db();
  PgProxy& proxy = shop.proxy();
  const std::string& address = shop.address();
  const std::string start = "sale type OK, menu chosen";
  // The start's clicks one by one, each on its window while it is open: a
  // start a loss stopped leaves the next window unopened, and with the sale
  // memory on the chooser is not shown after the first sale.
  const auto startSale = [&](script::ScriptRunner& runner, App& app) {
    std::vector<std::string> clicks = {"fraSaleType.cmdDine", "fraSaleType.Command1", "fraMenuSelect.cmdMenu1"};
    if (memory) clicks.push_back("fraMenuSelect.cmdMemory");
    clicks.push_back("fraMenuSelect.Command1");
    for (const std::string& click : clicks) {
      const Form* form = app.forms().find(click.substr(0, click.find('.')));
      if (!form || !form->visible()) break;
      runner.run(script::parseScript("click " + click + "\n", start));
    }
  };
  const auto captions = [](App& app) {
    std::vector<std::string> shown;
    if (auto* pad = dynamic_cast<fraQuick*>(app.forms().find("fraQuick")); pad && pad->visible())
      for (int i = 1; i <= 3; ++i) shown.push_back(pad->cmdItem(i).caption());
    return shown;
  };
  // The rest of the sale after its start.
  const auto finish = [&](script::ScriptRunner& runner) {
    const testing::Walk sale = testing::CashierSale();
    bool after = false;
    for (const testing::WalkAction& action : sale.actions) {
      if (after) runner.run(script::parseScript(action.commands + "\n", action.name));
      after = after || action.name == start;
    }
  };
  long long exchanges = 0;
  std::vector<std::string> menu;
  {
    TempFolder till;
    testing::WalkTerminal cashier(till.path(), address);
    for (int sale = 0; sale < 2; ++sale) {
      WalkTo(cashier.runner(), start, sale > 0);
      ASSERT_EQ(proxy.command("reset"), "ok");
      startSale(cashier.runner(), cashier.app());
      exchanges = proxy.exchanges();
      menu = captions(cashier.app());
      finish(cashier.runner());
    }
  }
  ASSERT_GT(exchanges, 0);
  ASSERT_EQ(menu.size(), 3u);
  for (const std::string& caption : menu) ASSERT_FALSE(caption.empty());
  std::vector<std::string> losses;
  if (loss.ends_with("-commit")) losses.push_back(loss);
  else
    for (long long n = 0; n < exchanges; ++n) losses.push_back(loss + " " + std::to_string(n));
  const script::Script rungUp = script::parseScript(
      "click fraQuick.cmdItem(1)\nclick fraQuick.cmdItem(2)\nclick fraQuick.cmdItem(3)\nclick fraQuick.Command2\n"
      "click fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\ntype fraReceipt.txtReceived \"100\"\n"
      "click fraReceipt.Command2\n",
      "rung up");
  for (const std::string& armed : losses) {
    long long invoice = 0;
    std::string texts;
    {
      TempFolder till;
      testing::WalkTerminal cashier(till.path(), address);
      WalkTo(cashier.runner(), start, false);
      startSale(cashier.runner(), cashier.app());
      finish(cashier.runner());
      WalkTo(cashier.runner(), start, true);
      auto& dialogs = dynamic_cast<ScriptedDialogs&>(cashier.app().dialogs());
      dialogs.clearLog();
      ASSERT_EQ(proxy.command(armed), "ok");
      startSale(cashier.runner(), cashier.app());
      ASSERT_EQ(proxy.command("thaw"), "ok");
      for (const DialogRecord& m : dialogs.messages()) texts += "\n  " + m.text;
      std::vector<std::string> shown = captions(cashier.app());
      // The pad closed after the loss while the ticket stays open: the
      // screen's menu button opens it again, the menu read anew.
      const auto* sales = dynamic_cast<const SalesScreen*>(cashier.app().forms().find("fraSales2"));
      if (shown.empty() && sales && sales->ticketOpen()) {
        cashier.runner().run(script::parseScript("click fraSales2.cmdQMenu\n", "the menu again"));
        if (const Form* chooser = cashier.app().forms().find("fraMenuSelect"); chooser && chooser->visible())
          cashier.runner().run(
              script::parseScript("click fraMenuSelect.cmdMenu1\nclick fraMenuSelect.Command1\n", "the menu again"));
        shown = captions(cashier.app());
        EXPECT_EQ(shown, menu) << armed << ", the menu opened again:" << texts;
      }
      if (shown.empty()) continue;  // no ticket: the loss was told
      EXPECT_EQ(shown, menu) << armed << ":" << texts;
      cashier.runner().run(rungUp);
      if (Form* receipt = cashier.app().forms().find("fraReceipt"))
        invoice = std::stoll("0" + receipt->control<Label>("lblReceipt").caption());
      for (const DialogRecord& m : dialogs.messages()) texts += "\n  " + m.text;
    }
    StatusOnceSettled(db, invoice);
    const auto server = Database::open(db.tcpAddress());
    // Every ticket paid holds lines, and its total is theirs.
    EXPECT_EQ(server->scalar("SELECT count(*) FROM tblreceipt r WHERE Status = 'Paid' AND (NOT EXISTS (SELECT 1 FROM "
                             "tblsales s WHERE s.Invoice = r.ID) OR cents(Total) <> (SELECT sum(cents(s.Total)) + "
                             "cents(r.Tax) FROM tblsales s WHERE s.Invoice = r.ID))")
                  .toInt64(),
              0)
        << armed << ":" << texts;
  }
}

std::string LossName(const ::testing::TestParamInfo<TicketStartOutage::ParamType>& info) {
  const std::string loss = std::get<0>(info.param);
  const std::string name = loss == "hold-answer-after" ? "AnswerHeld"
                           : loss == "stall-one-after" ? "OwnLinkStalled"
                           : loss == "drop-one-after"  ? "LinkCut"
                           : loss == "stall-after"     ? "LinkStalled"
                                                       : "ResetAfterCommit";
  return name + (std::get<1>(info.param) ? "SaleMemory" : "");
}

INSTANTIATE_TEST_SUITE_P(Losses, TicketStartOutage,
                         ::testing::Combine(::testing::Values("hold-answer-after", "stall-one-after", "drop-one-after",
                                                              "reset-after-commit", "stall-after"),
                                            ::testing::Bool()),
                         LossName);

// The server killed at each exchange of a press of the sale, on the
// terminal's second sale: the proxy holds the press's request after that
// exchange while the test's own server is killed, then lets it go, so the
// terminal meets the dead server there, as in a crash under the press. The
// press shows one box: its words on the loss, never those and then a "Could
// not connect" of the same press. A check-out's box is true to what the
// server has once it is started again: the sale stored ("CHECK-OUT
// COMPLETED, THANK YOU", or a loss after it), not stored, or not known.
TEST(ServerKilledUnderAPress, OnePressOneTrueBox) {
  TempFolder temp;
  testing::PrivateServer server(temp.path() / "run");
  if (!server.ok()) GTEST_SKIP() << "the test's own server did not start";
  Database::open(server.address("postgres"))->execute("CREATE DATABASE shop");
  RunAllSchemaSteps(*Database::open(server.tcpAddress("shop"), true));
  PgProxy proxy("127.0.0.1", std::stoi(server.port()));
  ASSERT_TRUE(proxy.ok());
  const std::string address = testing::ThroughProxy(server.tcpAddress("shop"), proxy.port());
  {
    TempFolder till;
    testing::WalkTerminal maker(till.path(), address, testing::WalkSetup());
  }
  struct Press {
    const char* action;    // the walk's action it stands in for
    const char* commands;  // the press
    bool checkout;         // the sale's payment
  };
  const Press presses[] = {
      {"item press 2", "click fraQuick.cmdItem(2)", false},
      {"FINISH / PRINT", "click fraReceipt.Command2", true},
      {"FINISH / PRINT", "click fraReceipt.cmdPrint", true},
  };
  for (const Press& press : presses) {
    const script::Script pressed = script::parseScript(std::string(press.commands) + "\n", press.commands);
    long long exchanges = 0;
    {
      TempFolder till;
      testing::WalkTerminal cashier(till.path(), address);
      WalkAll(cashier.runner(), false);
      WalkTo(cashier.runner(), press.action, true);
      ASSERT_EQ(proxy.command("reset"), "ok");
      cashier.runner().run(pressed);
      exchanges = proxy.exchanges();
    }
    ASSERT_GT(exchanges, 0) << press.commands;
    for (long long n = 0; n < exchanges; ++n) {
      SCOPED_TRACE(std::string(press.commands) + ", the server killed after exchange " + std::to_string(n));
      long long invoice = 0;
      std::vector<DialogRecord> shown;
      std::atomic<bool> killed = false;
      {
        TempFolder till;
        testing::WalkTerminal cashier(till.path(), address);
        WalkAll(cashier.runner(), false);
        WalkTo(cashier.runner(), press.action, true);
        if (press.checkout)
          invoice = std::stoll(cashier.app().forms().find("fraReceipt")->control<Label>("lblReceipt").caption());
        auto& dialogs = dynamic_cast<ScriptedDialogs&>(cashier.app().dialogs());
        dialogs.clearLog();
        ASSERT_EQ(proxy.command("stall-after " + std::to_string(n)), "ok");
        {
          // Kills the server once the press's request is held; stopped (and
          // joined) as the press ends, also when the hold never came.
          const std::jthread killer([&](const std::stop_token& pressEnded) {
            while (!pressEnded.stop_requested()) {
              if (proxy.held() > 0) {
                killed = server.control("kill");
                proxy.command("thaw");
                return;
              }
              std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
          });
          cashier.runner().run(pressed);
        }
        shown = dialogs.messages();
        ASSERT_EQ(proxy.command("thaw"), "ok");
      }
      if (!killed) continue;  // the press was done before that exchange
      ASSERT_TRUE(server.control("restart"));
      std::string texts;
      for (const DialogRecord& m : shown) texts += "\n  " + m.text;
      ASSERT_EQ(shown.size(), 1u) << texts;
      const std::string& said = shown.front().text;
      EXPECT_EQ(said.find("Could not connect"), std::string::npos) << said;
      if (!press.checkout) continue;
      const std::string status = Database::open(server.tcpAddress("shop"))
                                     ->scalar("SELECT Status FROM tblreceipt WHERE ID = ?1", {Variant(invoice)})
                                     .toTextOrEmpty();
      if (said == "CHECK-OUT COMPLETED, THANK YOU" ||
          said.find("The sale was stored before the connection was lost.") != std::string::npos)
        EXPECT_EQ(status, "Paid") << said;
      else if (said.find("the sale was not stored") != std::string::npos)
        EXPECT_NE(status, "Paid") << said;
      else
        EXPECT_NE(said.find("before it said whether the sale was stored"), std::string::npos) << said;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stalls, RefundOutage, ::testing::Values("stall-after", "stall-one-after"),
                         [](const ::testing::TestParamInfo<const char*>& stalled) {
                           return std::string(stalled.index == 0 ? "WholeLink" : "OwnLinkOnly");
                         });

std::string CaseName(const ::testing::TestParamInfo<CheckoutOutage::ParamType>& info) {
  const std::string pressed = std::get<0>(info.param), stalled = std::get<1>(info.param);
  return std::string(pressed.ends_with("Command2") ? "FinishPrint" : "Print") +
         (stalled == "stall-after" ? "" : "OwnLinkOnly");
}

INSTANTIATE_TEST_SUITE_P(Presses, CheckoutOutage,
                         ::testing::Combine(::testing::Values("click fraReceipt.Command2", "click fraReceipt.cmdPrint"),
                                            ::testing::Values("stall-after", "stall-one-after")),
                         CaseName);

}  // namespace
}  // namespace kelvaro
