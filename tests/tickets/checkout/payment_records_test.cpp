// The payment record: the status rule by pay method, the ticket row and its
// lines rewritten, a delivery ticket's statuses, one refund per invoice.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "core/field_limits.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "platform/data/database_copy.h"
#include "platform/value/runtime_error.h"
#include "sales/refund_records.h"
#include "sales/ticket_records.h"
#include "tickets/checkout/checkout_figures.h"
#include "tickets/checkout/payment_records.h"

namespace kelvaro::testing {
namespace {

TEST(PaymentStatus, ByPayMethod) {
  const struct {
    const char* method;
    const char* status;
    double balance, cash, creditc, checks;
  } cases[] = {{"Bill Later", "Pending", 9, 0, 0, 0}, {"In-House", "In-House", 0, 0, 0, 0},
               {"Cash", "Paid", 0, 9, 0, 0},          {"Credit Card", "Paid", 0, 0, 9, 0},
               {"Check", "Paid", 0, 0, 0, 9}};
  for (const auto& c : cases) {
    const auto s = StatusForMethod(c.method, 9);
    ASSERT_TRUE(s) << c.method;
    EXPECT_STREQ(s->status, c.status);
    EXPECT_EQ((std::array{s->balance, s->cash, s->creditc, s->checks}),
              (std::array{c.balance, c.cash, c.creditc, c.checks}))
        << c.method;
  }
  EXPECT_FALSE(StatusForMethod("cash", 9));
}

// The stored tax is the tax of what was charged: a discount off the ticket
// takes its share of the tax.
TEST(PaymentFigures, ChargedTax) {
  const struct {
    std::int64_t subtotal, tax, discount, charged;  // cents
  } cases[] = {{200, 16, 22, 14},  {200, 16, 0, 16},    {5000, 400, 540, 360},
               {5000, 400, 6000, 0}, {0, 0, 100, 0},    {1000, 0, 100, 0},
               {999, 83, 108, 75}};
  for (const auto& c : cases)
    EXPECT_EQ(ChargedTaxCents(c.subtotal, c.tax, c.discount), c.charged) << c.subtotal << " " << c.discount;
}

class PaymentRecord : public ::testing::Test {
 protected:
  PaymentRecord() {
    shop_.db().execute("INSERT INTO tblreceipt (ID, SaleType, Status, Balance) VALUES (3, 'Pick-Up', 'Open', 0), "
                       "(4, 'Delivery', 'Paid', 0)");
    shop_.db().execute("INSERT INTO tblsales (Invoice, Item, Total, Cost) VALUES (3, 'A', 5, '1.25'), "
                       "(3, 'B', 5, '2'), (4, 'C', 9, '1')");
    shop_.db().execute("INSERT INTO tblcustomers (Customer, Area, phone1, phone2, Address1, Address3) VALUES "
                       "('Ann O''Neil', '555', '123', '4567', '12 Elm St', 'Springfield')");
  }
  SalePayment payment(std::int64_t invoice, const char* method) {
    SalePayment p;
    p.invoice = invoice;
    p.date = "12/17/2026";
    p.figures.customer = "Ann O'Neil";
    p.figures.payMethod = method;
    p.figures.total = 10;
    return p;
  }
  ShopApp shop_;
};

// The row takes the record and the lines' cost; the lines take the customer and date.
TEST_F(PaymentRecord, SaleRowAndLines) {
  SalePayment p = payment(3, "Cash");
  const auto customer = FindCustomerByName(shop_.db(), "ann o'neil");
  ASSERT_TRUE(customer);
  EXPECT_EQ(customer->phone, "555-123-4567");
  EXPECT_EQ(customer->addressText(), "12 Elm St, Springfield");
  p.address = customer->addressText();
  EXPECT_EQ(WriteSalePayment(shop_.db(), p), 2);  // the ticket's lines
  EXPECT_EQ(shop_.text("SELECT Year || '|' || Month || '|' || Cost || '|' || Status || '|' || Address FROM "
                       "tblreceipt WHERE ID = 3 AND cash = 10"),
            "2026|12|3.25|Paid|12 Elm St, Springfield");
  EXPECT_EQ(shop_.text("SELECT count(*) FROM tblsales WHERE Customer = 'Ann O''Neil' AND Date = '12/17/2026'"), "2");
  EXPECT_FALSE(WriteSalePayment(shop_.db(), payment(99, "Cash")));
}

// Four address lines at their limit join to more than the ticket's Address
// takes: the ticket keeps their first characters, within the one limit its
// readers hold it to; the customer keeps the lines whole.
TEST_F(PaymentRecord, AnAddressOfFourFullLinesFitsTheTicket) {
  const std::int64_t limit = FieldLimit("tblreceipt", "Address");
  const std::string line(static_cast<std::size_t>(FieldLimit("tblcustomers", "Address1")), 'x');
  shop_.db().execute("UPDATE tblcustomers SET Address1 = ?, Address2 = ?, Address3 = ?, Address4 = ?",
                     {Variant(line), Variant(line), Variant(line), Variant(line)});
  const auto customer = FindCustomerByName(shop_.db(), "ann o'neil");
  ASSERT_TRUE(customer);
  SalePayment p = payment(3, "Cash");
  p.address = customer->addressText();
  ASSERT_EQ(WriteSalePayment(shop_.db(), p), 2);
  EXPECT_EQ(shop_.text("SELECT Address FROM tblreceipt WHERE ID = 3"), (line + ", " + line).substr(0, limit));
  EXPECT_EQ(shop_.text("SELECT length(Address4) FROM tblcustomers"), std::to_string(line.size()));
}

// A payment is stored only while the ticket stands as its terminal read it
// (status, pay method, total) over the lines its figures came from; else
// nothing is written and the caller learns how the ticket stands.
TEST_F(PaymentRecord, StoredOnlyOverTheTicketAsRead) {
  TicketState open{"Open", "", 0};
  open.linesCents = 1000;  // its lines as read
  const struct {
    const char* rule;
    std::optional<TicketState> asRead;
    std::optional<SalePayment::Lines> lines;
    bool stored;
  } cases[] = {
      {"paid meanwhile", TicketState{"Pending", "Bill Later", 1000}, SalePayment::Lines{1000, 0}, false},
      {"a line added meanwhile", open, SalePayment::Lines{500, 0}, false},
      {"tax changed meanwhile", open, SalePayment::Lines{1000, 10}, false},
      {"as read", open, SalePayment::Lines{1000, 0}, true},  // last: it stores
  };
  for (const auto& c : cases) {
    SalePayment p = payment(3, "Cash");
    p.asRead = c.asRead;
    p.lines = c.lines;
    TicketStanding found;
    const std::optional<std::int64_t> lines = WriteSalePayment(shop_.db(), p, &found);
    EXPECT_EQ(lines.has_value(), c.stored) << c.rule;
    if (c.stored) continue;
    EXPECT_EQ(shop_.text("SELECT Status || '|' || ifnull(PayMethod, '-') FROM tblreceipt WHERE ID = 3"), "Open|-")
        << c.rule;
    EXPECT_TRUE(found.exists) << c.rule;
    EXPECT_EQ(found.state, open) << c.rule;
    EXPECT_EQ(found.lines, (SalePayment::Lines{1000, 0})) << c.rule;
  }
  // A voided ticket (its row gone): nothing, and found says so.
  TicketStanding found;
  found.exists = true;
  EXPECT_FALSE(WriteSalePayment(shop_.db(), payment(99, "Cash"), &found));
  EXPECT_FALSE(found.exists);
}

// What check-out read as it opened, changed at another terminal before the
// payment: the payment is made on what then stands (the customer's contact
// letter for letter, an address line from Null to a value), and of two
// terminals paying the one ticket read alike the second stores nothing.
TEST_F(PaymentRecord, MadeOnWhatStandsOverWhatCheckoutRead) {
  TicketState open{"Open", "", 0};
  open.linesCents = 1000;  // its lines as read
  const struct {
    const char* rule;
    const char* elsewhere;  // another terminal's change, after the read
    std::optional<std::int64_t> stored;
    const char* row;  // Status|Address
  } cases[] = {
      {"nothing changed", nullptr, 2, "Paid|12 Elm St, Springfield"},
      {"an address line's letter case", "UPDATE tblcustomers SET Address1 = '12 ELM ST'", 2,
       "Paid|12 ELM ST, Springfield"},
      {"an address line from Null to a value", "UPDATE tblcustomers SET Address2 = 'Apt 2'", 2,
       "Paid|12 Elm St, Apt 2, Springfield"},
      {"paid at another terminal read alike", "", std::nullopt, "Paid|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    shop_.db().execute("UPDATE tblreceipt SET Status = 'Open', PayMethod = NULL, Total = NULL, Address = NULL, "
                       "collected = NULL WHERE ID = 3");
    shop_.db().execute("UPDATE tblcustomers SET Address1 = '12 Elm St', Address2 = NULL");
    SalePayment p = payment(3, "Cash");
    p.contactOf = "ann o'neil";
    p.asRead = open;
    p.lines = SalePayment::Lines{1000, 0};
    p.readAtOpen = ReadTicketForPayment(shop_.db(), 3, "ann o'neil");
    if (c.elsewhere && *c.elsewhere) shop_.db().execute(c.elsewhere);
    if (c.elsewhere && !*c.elsewhere) {
      SalePayment first = p;
      first.address = "";
      first.contactOf.reset();
      auto other = Database::open(shop_.database());
      ASSERT_EQ(WriteSalePayment(*other, first), 2);
    }
    TicketStanding found;
    EXPECT_EQ(WriteSalePayment(shop_.db(), p, &found), c.stored);
    EXPECT_EQ(shop_.text("SELECT Status || '|' || ifnull(Address, '') FROM tblreceipt WHERE ID = 3"), c.row);
    if (!c.stored) {
      EXPECT_EQ(found.state.status, "Paid");
    }
  }
}

// A payment below zero is refused by the writer, nothing stored: no ticket or
// refund row holds a negative total or cash.
TEST_F(PaymentRecord, ANegativeTotalIsNeverStored) {
  SalePayment p = payment(3, "Cash");
  p.figures.total = -0.01;
  EXPECT_THROW(WriteSalePayment(shop_.db(), p), RuntimeError);
  RefundPayment r;
  r.invoice = 4;
  r.figures = p.figures;
  EXPECT_THROW(AddRefund(shop_.db(), r), RuntimeError);
  EXPECT_EQ(shop_.text("SELECT Status || '|' || ifnull(cash, 'none') FROM tblreceipt WHERE ID = 3"), "Open|none");
  EXPECT_EQ(shop_.text("SELECT count(*) FROM tblrefund"), "0");
}

// Read with the ticket in the payment's transaction: the delivery rule
// applies to a ticket stored as a delivery only, and the customer found by
// name (any letter case) gives the address and phone, "" when none is found.
TEST_F(PaymentRecord, StoredSaleTypeAndCustomerReadWithTheTicket) {
  const struct {
    std::int64_t invoice;
    const char* customer;
    const char* row;  // Status|Delivered|Phone|Address
  } cases[] = {{4, "ANN O'NEIL", "Open|No|555-123-4567|12 Elm St, Springfield"},  // no status under dispatch
               {3, "Nobody", "Paid|(none)||"},  // a pick-up: its status written, no Delivered
               {3, "ann o'neil", "Paid|(none)|555-123-4567|12 Elm St, Springfield"}};
  for (const auto& c : cases) {
    SalePayment p = payment(c.invoice, "Cash");
    p.address = "kept only without a look-up";
    p.contactOf = c.customer;
    p.ifDelivery = SalePayment::DeliveryRule{StatusScope::None, std::string("No")};
    shop_.db().execute("UPDATE tblreceipt SET Status = 'Open', Delivered = NULL");
    EXPECT_TRUE(WriteSalePayment(shop_.db(), p));
    EXPECT_EQ(shop_.text("SELECT Status || '|' || ifnull(Delivered, '(none)') || '|' || "
                         "Phone || '|' || Address FROM tblreceipt WHERE ID = " + std::to_string(c.invoice)),
              c.row)
        << c.invoice << " " << c.customer;
  }
}

// A delivery ticket: paid and billed-later statuses are written, an in-house
// meal leaves them, and under dispatch nothing is.
TEST_F(PaymentRecord, DeliveryStatuses) {
  const struct {
    const char* method;
    StatusScope scope;
    const char* status;
  } cases[] = {{"Bill Later", StatusScope::DeliveryMethods, "Pending"},
               {"In-House", StatusScope::DeliveryMethods, "Pending"},
               {"Credit Card", StatusScope::None, "Pending"},
               {"Credit Card", StatusScope::DeliveryMethods, "Paid"}};
  for (const auto& c : cases) {
    SalePayment p = payment(4, c.method);
    p.scope = c.scope;
    WriteSalePayment(shop_.db(), p);
    EXPECT_EQ(shop_.text("SELECT Status FROM tblreceipt WHERE ID = 4"), c.status) << c.method;
  }
}

TEST_F(PaymentRecord, OneRefundPerInvoice) {
  RefundPayment r;
  r.invoice = 3;
  r.figures.payMethod = "Cash";
  r.figures.total = 10;
  EXPECT_TRUE(AddRefund(shop_.db(), r).added());
  EXPECT_FALSE(AddRefund(shop_.db(), r).added());
  EXPECT_EQ(shop_.text("SELECT count(*) FROM tblrefund WHERE Invoice = 3 AND Status = 'Paid' AND cash = 10"), "1");
}

// A stored refund tells the ticket as it left it, as a read after it gives
// it: a plain refund, a collected one, and a delivery it cancels.
TEST_F(PaymentRecord, AStoredRefundTellsTheTicketAsItLeftIt) {
  for (const bool delivery : {false, true}) {
    RefundPayment r;
    r.invoice = delivery ? 4 : 3;
    r.figures.payMethod = "Cash";
    r.figures.total = 10;
    r.empId = 12;
    r.employee = "Ann Lee";
    r.collected = delivery;
    r.cancelDelivery = delivery;
    const std::optional<TicketState> before = ReadTicketState(shop_.db(), r.invoice);
    ASSERT_TRUE(before);
    const RefundOutcome outcome = AddRefund(shop_.db(), r, before);
    ASSERT_TRUE(outcome.added()) << delivery;
    EXPECT_EQ(outcome.now, ReadTicketState(shop_.db(), r.invoice)) << delivery;
  }
}

// A delivery's refund gives its ticket to the refunding employee as
// "Cancelled" in the refund's transaction: a failing ticket write leaves no
// refund behind.
TEST_F(PaymentRecord, DeliveryRefundCancelsInOneTransaction) {
  RefundPayment r;
  r.invoice = 4;
  r.figures.payMethod = "Cash";
  r.empId = 12;
  r.employee = "Ann Lee";
  r.cancelDelivery = true;
  shop_.db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblreceipt BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_ANY_THROW(AddRefund(shop_.db(), r));
  EXPECT_EQ(shop_.text("SELECT count(*) FROM tblrefund"), "0");
  shop_.db().execute("DROP TRIGGER refuse");
  EXPECT_TRUE(AddRefund(shop_.db(), r).added());
  EXPECT_EQ(shop_.text("SELECT EmpID || '|' || Employee || '|' || Delivered FROM tblreceipt WHERE ID = 4"),
            "12|Ann Lee|Cancelled");
}

// The shop on the test run's server, reached through a proxy of the test's own.
class PaymentOnServer : public PaymentRecord {
 protected:
  void SetUp() override {
    if (!server_.available()) GTEST_SKIP() << ServerDatabase::unavailable();
    copyDatabase(shop_.db(), *Database::open(server_.address()));
    std::ifstream in(std::string(KELVARO_TEST_SERVER_RUN) + "/port");
    int port = 0;
    in >> port;
    proxy_.emplace("127.0.0.1", port);
    ASSERT_TRUE(proxy_->ok());
    std::string address = server_.tcpAddress();
    const auto colon = address.rfind(':');
    address = address.substr(0, colon + 1) + std::to_string(proxy_->port()) + address.substr(address.find('/', colon));
    db_ = Database::open(address);
  }
  std::string count(const std::string& sql) { return Database::open(server_.address())->scalar(sql).toTextOrEmpty(); }

  ServerDatabase server_;
  std::optional<PgProxy> proxy_;
  std::unique_ptr<Database> db_;
};

// A payment and a refund whose commit's answer the network lost are reported done once the server
// says they were stored: each is there once, and the refund is not taken a second time.
TEST_F(PaymentOnServer, LostCommitAnswerIsReportedDone) {
  ASSERT_EQ(proxy_->command("cut-after-commit"), "ok");
  EXPECT_TRUE(WriteSalePayment(*db_, payment(3, "Cash")));
  EXPECT_EQ(count("SELECT count(*) FROM tblreceipt WHERE ID = 3 AND Status = 'Paid' AND cash = 10"), "1");
  RefundPayment r;
  r.invoice = 3;
  r.figures.payMethod = "Cash";
  r.figures.total = 10;
  ASSERT_EQ(proxy_->command("cut-after-commit"), "ok");
  EXPECT_TRUE(AddRefund(*db_, r).added());
  EXPECT_FALSE(AddRefund(*db_, r).added());
  EXPECT_EQ(count("SELECT count(*) FROM tblrefund WHERE Invoice = 3"), "1");
}

// The locks of another till's writer, and the one the payment waits for.
struct OtherTill {
  std::vector<const char*> locks;
  const char* waitedFor;
};
const OtherTill kWriter = {{"LOCK TABLE kv_meta.write_turn IN EXCLUSIVE MODE"}, "write_turn"};
// An adder of the ticket's lines (ticket 3's turn).
const OtherTill kLineAdder = {
    {"LOCK TABLE kv_meta.write_turn IN ROW EXCLUSIVE MODE", "LOCK TABLE kv_meta.ticket_turn_3 IN ROW EXCLUSIVE MODE"},
    "ticket_turn_3"};

// Another till's transaction on the ticket, in a process of its own: it takes
// its locks and changes the ticket, then waits for a byte on `go` to commit
// (or is killed there, its change undone by the server).
pid_t ChangeUnderTheLock(const std::string& address, const OtherTill& till, const char* change, int held, int go) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  PGconn* conn = PQconnectdb(address.c_str());
  std::vector<const char*> statements = {"BEGIN"};
  statements.insert(statements.end(), till.locks.begin(), till.locks.end());
  statements.push_back(change);
  for (const char* sql : statements) {
    PGresult* r = PQexec(conn, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) std::_Exit(2);
    PQclear(r);
  }
  char byte = 1;
  if (::write(held, &byte, 1) != 1 || ::read(go, &byte, 1) != 1) std::_Exit(3);
  PGresult* r = PQexec(conn, "COMMIT");
  std::_Exit(PQresultStatus(r) == PGRES_COMMAND_OK ? 0 : 4);
}

// The ticket read ahead of the payment's transaction and changed by another
// till before the payment had its locks (the write lock, or the ticket's
// turn while a line is being added to it): the payment is made on the
// ticket as that till left it (its commit) or as it was (killed before its
// commit), never on what was read before. Unchanged, it is paid on what was
// read ahead, without a read under the lock.
TEST_F(PaymentOnServer, PaidOnTheTicketAsItStandsUnderTheLock) {
  const struct {
    const OtherTill& till;
    const char* change;  // another till's, in the server's SQL
    bool killed;
    const char* row;  // Cost|Status|Delivered|Phone|Address|lines stamped
  } cases[] = {
      {kWriter, "UPDATE tblsales SET cost = '3' WHERE invoice = 3 AND item = 'B'", false,
       "4.25|Paid|(none)|555-123-4567|12 Elm St, Springfield|2"},
      {kWriter, "INSERT INTO tblsales (invoice, item, total, cost) VALUES (3, 'D', 1, '0.5')", false,
       "3.75|Paid|(none)|555-123-4567|12 Elm St, Springfield|3"},
      {kLineAdder, "INSERT INTO tblsales (invoice, item, total, cost) VALUES (3, 'D', 1, '0.5')", false,
       "3.75|Paid|(none)|555-123-4567|12 Elm St, Springfield|3"},
      {kLineAdder, "INSERT INTO tblsales (invoice, item, total, cost) VALUES (3, 'D', 1, '0.5')", true,
       "3.25|Paid|(none)|555-123-4567|12 Elm St, Springfield|2"},
      {kWriter, "UPDATE tblcustomers SET address1 = '9 Oak Ave'", false,
       "3.25|Paid|(none)|555-123-4567|9 Oak Ave, Springfield|2"},
      {kWriter, "UPDATE tblcustomers SET address1 = '12 ELM ST'", false,
       "3.25|Paid|(none)|555-123-4567|12 ELM ST, Springfield|2"},
      {kWriter, "UPDATE tblcustomers SET address2 = 'Apt 2'", false,
       "3.25|Paid|(none)|555-123-4567|12 Elm St, Apt 2, Springfield|2"},
      {kWriter, "UPDATE tblreceipt SET saletype = 'Delivery' WHERE id = 3", false,
       "3.25|Open|No|555-123-4567|12 Elm St, Springfield|2"},
      {kWriter, "UPDATE tblsales SET cost = '3' WHERE invoice = 3 AND item = 'B'", true,
       "3.25|Paid|(none)|555-123-4567|12 Elm St, Springfield|2"},
      {kWriter, nullptr, false, "3.25|Paid|(none)|555-123-4567|12 Elm St, Springfield|2"},  // last: the link is warm
  };
  const std::string ticket = "SELECT Cost || '|' || Status || '|' || ifnull(Delivered, '(none)') || '|' || Phone || "
                             "'|' || Address || '|' || (SELECT count(*) FROM tblsales WHERE Invoice = 3 AND Date = "
                             "'12/17/2026') FROM tblreceipt WHERE ID = 3";
  for (const auto& c : cases) {
    Database::open(server_.address())
        ->execute("UPDATE tblreceipt SET Status = 'Open', Delivered = NULL, Cost = NULL, SaleType = 'Pick-Up'");
    Database::open(server_.address())->execute("UPDATE tblcustomers SET address1 = '12 Elm St', address2 = NULL");
    SalePayment p = payment(3, "Cash");
    p.contactOf = "ann o'neil";
    p.ifDelivery = SalePayment::DeliveryRule{StatusScope::None, std::string("No")};
    if (!c.change) {
      ASSERT_EQ(proxy_->command("reset"), "ok");
      EXPECT_EQ(WriteSalePayment(*db_, p), 2);
      // Two (three when the commit's durable mark, written after a sync of its
      // own, reaches the proxy after the server's first answers); read again
      // under the lock it would take two more.
      EXPECT_LT(proxy_->exchanges(), 4);
      EXPECT_EQ(count(ticket), c.row);
      continue;
    }
    int held[2], go[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t till = ChangeUnderTheLock(server_.address(), c.till, c.change, held[1], go[0]);
    char byte = 0;
    ASSERT_EQ(::read(held[0], &byte, 1), 1);
    std::optional<std::int64_t> lines;
    std::thread paying([&] { lines = WriteSalePayment(*db_, p); });
    // The payment, its ticket read, waits for the other till's lock.
    EXPECT_TRUE(testing::AwaitLockWaiters(server_.address(), c.till.waitedFor, 1)) << "the payment did not wait";
    if (c.killed) ::kill(till, SIGKILL);
    else ASSERT_EQ(::write(go[1], &byte, 1), 1);
    int status = 0;
    ::waitpid(till, &status, 0);
    paying.join();
    EXPECT_EQ(c.killed ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0, true) << c.change;
    for (int fd : {held[0], held[1], go[0], go[1]}) ::close(fd);
    EXPECT_TRUE(lines) << c.change;
    EXPECT_EQ(count(ticket), c.row) << c.change << (c.killed ? " (killed)" : "");
    if (!c.killed) Database::open(server_.address())->execute("UPDATE tblsales SET Cost = '2' WHERE Invoice = 3 AND Item = 'B'");
    Database::open(server_.address())->execute("DELETE FROM tblsales WHERE Item = 'D'");
    Database::open(server_.address())->execute("UPDATE tblcustomers SET Address1 = '12 Elm St'");
  }
}

// A refund's deletion whose refund row another till changed before the
// deletion had its lock: the delivery it cancelled goes back to the owner the
// refund names as that till left it (letter for letter, or from none to
// one), never to the one read before.
TEST_F(PaymentOnServer, RefundDeletedAsItStandsUnderTheLock) {
  const struct {
    const char* rule;
    const char* prior;   // the refund's PriorEmpID, PriorEmployee, PriorCollected as stored
    const char* change;  // another till's, in the server's SQL
    const char* owner;   // the ticket's EmpID|Employee|collected|Delivered after the deletion
  } cases[] = {
      {"the prior owner's letter case", "40, 'Raj Patel', 'No'",
       "UPDATE tblrefund SET prioremployee = 'RAJ PATEL' WHERE invoice = 4", "40|RAJ PATEL|No|No"},
      {"a prior owner from none to one", "NULL, NULL, NULL",
       "UPDATE tblrefund SET prioremPid = 40, prioremployee = 'Raj Patel', priorcollected = 'Yes' WHERE invoice = 4",
       "40|Raj Patel|Yes|No"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    const auto server = Database::open(server_.address());
    server->execute("UPDATE tblreceipt SET EmpID = 1111, Employee = 'Manager', collected = 'Yes', Delivered = "
                    "'Cancelled' WHERE ID = 4");
    server->execute("DELETE FROM tblrefund");
    server->execute(std::string("INSERT INTO tblrefund (Invoice, Total, PayMethod, EmpID, collected, PriorEmpID, "
                                "PriorEmployee, PriorCollected) VALUES (4, 9, 'Cash', 1111, 'Yes', ") +
                    c.prior + ")");
    int held[2], go[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t till = ChangeUnderTheLock(server_.address(), kWriter, c.change, held[1], go[0]);
    char byte = 0;
    ASSERT_EQ(::read(held[0], &byte, 1), 1);
    RefundDeletion deletion;
    std::thread deleting([&] { deletion = DeleteRefund(*db_, 4, TicketOwner{31, "Ann Lee", false}); });
    // The deletion, its refund read, waits for the other till's lock.
    EXPECT_TRUE(testing::AwaitLockWaiters(server_.address(), kWriter.waitedFor, 1)) << "the deletion did not wait";
    ASSERT_EQ(::write(go[1], &byte, 1), 1);
    int status = 0;
    ::waitpid(till, &status, 0);
    deleting.join();
    for (int fd : {held[0], held[1], go[0], go[1]}) ::close(fd);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(deletion.kind, RefundDeletion::Kind::Deleted);
    EXPECT_EQ(count("SELECT count(*) FROM tblrefund"), "0");
    EXPECT_EQ(count("SELECT EmpID || '|' || Employee || '|' || collected || '|' || Delivered FROM tblreceipt WHERE "
                    "ID = 4"),
              c.owner);
  }
}

}  // namespace
}  // namespace kelvaro::testing
