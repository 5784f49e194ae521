// The void of a pending ticket: the copy into tblVoid field by field (nulls
// of text fields as empty text, of number fields as the column's default),
// the ticket row gone and its lines kept, settled tickets and missing ones
// left alone, the copy and the delete undone together on a failure.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "tickets/checkout/pending_void_records.h"

namespace kelvaro::testing {
namespace {

class VoidRecord : public ::testing::Test {
 protected:
  VoidRecord() {
    db().execute(
        "INSERT INTO tblreceipt (ID, Date, Customer, PayMethod, PayExp, Total, Tax, EmpID, Employee, Status, Ticket)"
        " VALUES (12, '12/17/2026', NULL, 'Bill Later', NULL, 12.5, NULL, 7, 'Dan', 'Pending', '4')");
    db().execute("INSERT INTO tblsales (Invoice, Item, Total) VALUES (12, 'Soup', 12.5)");
  }
  Database& db() { return shop_.db(); }
  std::string text(const std::string& sql) { return db().scalar(sql).toTextOrEmpty(); }
  ShopApp shop_;
};

TEST_F(VoidRecord, CopiesTheTicketAndDeletesItsRowKeepingItsLines) {
  const VoidOutcome out = VoidPendingTicket(db(), 12);
  ASSERT_EQ(out.kind, VoidOutcome::Kind::Voided);
  EXPECT_EQ(text("SELECT count(*) FROM tblreceipt"), "0");
  EXPECT_EQ(text("SELECT count(*) FROM tblsales WHERE Invoice = 12"), "1");
  EXPECT_EQ(text("SELECT CAST(Invoice AS INTEGER) || '|' || ifnull(Customer, 'null') || '|' || PayMethod || '|' ||"
                 " PayExp || '|' || Total || '|' || ifnull(Tax, 'null') || '|' || EmpID || '|' || Employee || '|' ||"
                 " Status || '|' || (SELECT count(*) FROM tblVoid) FROM tblVoid WHERE Invoice = 12"),
            "12|null|Bill Later||12.5|null|7|Dan|Pending|1");
}

// The old number is kept as the whole number it was, and the daily ticket
// number with it, for the kitchen's VOID ticket.
TEST_F(VoidRecord, KeepsTheNumberWholeAndTheTicketNumber) {
  ASSERT_EQ(VoidPendingTicket(db(), 12).kind, VoidOutcome::Kind::Voided);
  EXPECT_EQ(text("SELECT typeof(Invoice) || '|' || Invoice || '|' || Ticket FROM tblVoid"), "integer|12|4");
}

TEST_F(VoidRecord, SettledAndMissingTicketsAreLeftAlone) {
  const struct {
    const char* status;  // of ticket 12; nullptr: a number with no ticket
    VoidOutcome::Kind kind;
  } cases[] = {{"Paid", VoidOutcome::Kind::Settled},
               {" in-house ", VoidOutcome::Kind::Settled},
               {nullptr, VoidOutcome::Kind::Missing}};
  for (const auto& c : cases) {
    if (c.status) db().execute("UPDATE tblreceipt SET Status = ?1", {Variant(c.status)});
    EXPECT_EQ(VoidPendingTicket(db(), c.status ? 12 : 99).kind, c.kind) << (c.status ? c.status : "missing");
    EXPECT_EQ(text("SELECT count(*) FROM tblVoid"), "0");
    EXPECT_EQ(text("SELECT count(*) FROM tblreceipt"), "1");
  }
}

// A ticket changed since its terminal read it (here its total) is left
// alone, and the void says how it stands; read as it stands, it is voided.
TEST_F(VoidRecord, ATicketChangedSinceItWasReadIsLeftAlone) {
  const TicketState stands = ReadTicketState(db(), 12).value_or(TicketState{});
  ASSERT_EQ(stands.totalCents, 1250);
  TicketState read = stands;
  read.totalCents = 1000;
  const VoidOutcome out = VoidPendingTicket(db(), 12, read);
  EXPECT_EQ(out.kind, VoidOutcome::Kind::Changed);
  EXPECT_EQ(out.now, stands);
  EXPECT_EQ(text("SELECT count(*) FROM tblVoid"), "0");
  EXPECT_EQ(text("SELECT count(*) FROM tblreceipt"), "1");
  EXPECT_EQ(VoidPendingTicket(db(), 12, stands).kind, VoidOutcome::Kind::Voided);
}

TEST_F(VoidRecord, AFailedDeleteTakesTheCopyBack) {
  db().execute("CREATE TRIGGER keep BEFORE DELETE ON tblreceipt BEGIN SELECT RAISE(ABORT, 'locked'); END");
  EXPECT_ANY_THROW(VoidPendingTicket(db(), 12));
  EXPECT_EQ(text("SELECT count(*) FROM tblVoid"), "0");
  EXPECT_EQ(text("SELECT count(*) FROM tblreceipt"), "1");
}

}  // namespace
}  // namespace kelvaro::testing
