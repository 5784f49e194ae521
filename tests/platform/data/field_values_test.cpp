// One stored form per value: bound in SQL (INSERT, UPDATE) or written through
// a Recordset, a value lands in a field in the form the field's type gives
// it, and a look-up with the same value finds every such row; the file and
// the server store the same form.
#include "platform/data/field_values.h"

#include "database_fixture.h"
#include "platform/data/recordset.h"
#include "platform/value/dates.h"

namespace kelvaro {
namespace {

using Type = FieldDef::Type;

class FieldValuesTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    db_->createTable("tblticket", {{"ID", Type::Counter}, {"Memo"}, {"Total", Type::Double}, {"Qty", Type::Integer}});
  }
};

// Text fields take the value's text; number fields its number.
TEST_P(FieldValuesTest, EveryPathStoresOneForm) {
  const std::pair<Variant, const char*> cases[] = {
      {Variant(DateSerial(2026, 12, 17)), "12/17/2026"}, {Variant(1001.0), "1001"}, {Variant(true), "True"},
      {Variant(12.5), "12.5"},                           {Variant(7LL), "7"},       {Variant("Bob"), "Bob"}};
  for (const auto& [value, text] : cases) {
    db_->execute("DELETE FROM tblticket");
    db_->execute("INSERT INTO tblticket (Memo) VALUES (?)", {value});
    db_->execute("INSERT INTO tblticket (Memo) VALUES ('x')");
    db_->execute("UPDATE tblticket SET Memo = ? WHERE Memo = 'x'", {value});
    auto rs = db_->openRecordset("tblticket");
    rs->addNew();
    rs->setField("Memo", value);
    rs->update();
    EXPECT_EQ(db_->scalar("SELECT group_concat(Memo, '|') FROM tblticket").toTextOrEmpty(),
              std::string(text) + "|" + text + "|" + text);
    EXPECT_EQ(db_->scalar("SELECT count(*) FROM tblticket WHERE Memo = ?", {value}), Variant(3LL)) << text;
    EXPECT_EQ(db_->scalar("SELECT count(*) FROM tblticket WHERE ? = Memo", {value}), Variant(3LL)) << text;
  }
}

// Number fields keep numbers; text that is no number is refused by a Recordset (3421). In SQL
// the file leaves it as it is, where a search for it finds nothing; the server refuses it.
TEST_P(FieldValuesTest, NumberFields) {
  db_->execute("INSERT INTO tblticket (Total, Qty) VALUES (?, ?)", {Variant(DateSerial(2026, 12, 17)), Variant(true)});
  EXPECT_EQ(db_->scalar("SELECT Total FROM tblticket"), Variant(46373.0));
  EXPECT_EQ(db_->scalar("SELECT Qty FROM tblticket"), Variant(-1LL));
  if (!onServer()) {
    EXPECT_EQ(db_->scalar("SELECT count(*) FROM tblticket WHERE Total = ?", {"abc"}), Variant(0LL));
  }
  auto rs = db_->openRecordset("tblticket");
  rs->edit();
  EXPECT_EQ(errorOf([&] { rs->setField("Total", "abc"); }), 3421);
}

KELVARO_ON_BOTH_ENGINES(FieldValuesTest);

// The fields a statement's parameters stand for.
TEST(ParameterFields, ByStatementShape) {
  const std::pair<const char*, std::vector<std::optional<std::string>>> cases[] = {
      {"INSERT INTO t (a, [b c], d) VALUES (?, ?, trim(?))", {"a", "b c", std::nullopt}},
      {"UPDATE t SET a = ?, b = ? WHERE c <> ? AND ? >= d AND e IN (?)", {"a", "b", "c", "d", std::nullopt}},
      {"SELECT * FROM t WHERE t.a = ? OR b LIKE ?", {"a", std::nullopt}},
      {"SELECT * FROM t INNER JOIN u ON t.x = u.x WHERE a = ?", {}},
      {"DELETE FROM t WHERE a = ?1", {}},
  };
  for (const auto& [sql, expected] : cases) {
    std::string table;
    EXPECT_EQ(detail::parameterFields(sql, table), expected) << sql;
  }
}

}  // namespace
}  // namespace kelvaro
