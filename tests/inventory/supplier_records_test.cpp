// The supplier directory's writes on both engines: a name another supplier
// bears is refused as a taken one (3022) with nothing stored, and an update
// or a delete of a supplier changed since it was loaded stores nothing.
#include "inventory/supplier_records.h"

#include <gtest/gtest.h>

#include "fixtures/error_number.h"
#include "fixtures/server_shop.h"
#include "platform/data/data_errors.h"

namespace kelvaro::testing {
namespace {

class SupplierWrites : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Database& file = shop_.app().db();
    file.execute("DELETE FROM tblsuppliers");
    file.execute("INSERT INTO tblsuppliers (id, Supplier, notes) VALUES (7, 'Acme', 'old'), (8, 'Mill', '')");
    file.execute("UPDATE tblingredlist SET Supplier = 'Acme'");
    if (!shop_.ready()) GTEST_SKIP() << ServerDatabase::unavailable();
  }
  // Every supplier as "name:notes", by id, then the items' suppliers.
  std::string stored() {
    return shop_.db()
        .scalar("SELECT (SELECT group_concat(Supplier || ':' || coalesce(notes, ''), ',') FROM (SELECT * FROM "
                "tblsuppliers ORDER BY id)) || '|' || coalesce((SELECT group_concat(DISTINCT Supplier) FROM "
                "tblingredlist), '')")
        .toTextOrEmpty();
  }
  ShopOnEngine shop_{GetParam()};
};

TEST_P(SupplierWrites, ATakenNameIsRefusedAndNothingIsStored) {
  Database& db = shop_.db();
  const std::string before = stored();
  SupplierRecord added;
  added.name = "MILL";
  EXPECT_EQ(errorNumberOf([&] { AddSupplier(db, added); }), err::kDuplicateKey);
  std::optional<LoadedSupplier> acme = LoadSupplier(db, 7);
  ASSERT_TRUE(acme);
  acme->row.record.name = "mill";
  acme->row.record.notes = "renamed";
  EXPECT_EQ(errorNumberOf([&] { UpdateSupplier(db, *acme); }), err::kDuplicateKey);
  EXPECT_EQ(stored(), before);
  acme->row.record.name = "Acme Foods";
  EXPECT_EQ(UpdateSupplier(db, *acme), WriteOutcome::Stored);
  added.name = "Baker";
  AddSupplier(db, added);
  EXPECT_EQ(stored(), "Acme Foods:renamed,Mill:,Baker:|Acme Foods");
}

// A change after the load: neither the update nor the
// delete stores anything; loaded again, they go.
TEST_P(SupplierWrites, AChangeSinceTheLoadStoresNothing) {
  Database& db = shop_.db();
  std::optional<LoadedSupplier> acme = LoadSupplier(db, 7);
  ASSERT_TRUE(acme);
  db.execute("UPDATE tblsuppliers SET notes = 'theirs' WHERE id = 7");
  acme->row.record.name = "Acme Foods";
  EXPECT_EQ(UpdateSupplier(db, *acme), WriteOutcome::ChangedElsewhere);
  EXPECT_EQ(DeleteSupplier(db, *acme), WriteOutcome::ChangedElsewhere);
  EXPECT_EQ(stored(), "Acme:theirs,Mill:|Acme");
  acme = LoadSupplier(db, 7);
  ASSERT_TRUE(acme);
  EXPECT_EQ(DeleteSupplier(db, *acme), WriteOutcome::Stored);
  EXPECT_EQ(stored(), "Mill:|Acme");
}

INSTANTIATE_TEST_SUITE_P(Engines, SupplierWrites, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro::testing
