// The supplier directory's Add on a server, its name taken at another
// terminal before the commit and given up again before the refusal could
// name it (the commit's request, then the name's read, held on the
// terminal's link meanwhile): nothing is stored, the user is told, and the
// directory lists the suppliers as they now stand, the new one as typed.
// The same after an Add refused as a name another terminal took since the
// list was read, on a file and on a server.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "fixtures/engine_shop.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "inventory/fraSuppliers.h"
#include "platform/data/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

// The boxes a till showed since `before`, one a line.
std::string boxesSince(testing::WalkTerminal& till, std::size_t before) {
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
  std::string boxes;
  for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text + "\n";
  return boxes;
}

std::size_t boxCount(testing::WalkTerminal& till) {
  return dynamic_cast<ScriptedDialogs&>(till.app().dialogs()).messages().size();
}

TEST(SupplierChangedElsewhere, AnAddRefusedShowsTheSuppliersAsTheyStand) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  server->execute("DELETE FROM tblsuppliers");
  testing::TempFolder folder;
  testing::WalkTerminal till(folder.path(), shop.address());
  till.runner().run(script::parseScript(
      "show fraSuppliers\nclick fraSuppliers.Command5\nset fraSuppliers.txtSupplier \"Mill\"\n", "open"));
  const std::size_t before = boxCount(till);
  // The other terminal adds Mill before the commit (the press's first
  // exchange), then renames it before the name is read again.
  const char* changes[] = {"INSERT INTO tblsuppliers (id, Supplier, supplierid2) VALUES (50, 'Mill', 50)",
                           "UPDATE tblsuppliers SET Supplier = 'Mill Co' WHERE id = 50"};
  int change = 0;
  testing::PressWhileChanged(
      shop.proxy(), till, "click fraSuppliers.Command2\n", 2, [&] { server->execute(changes[change++]); }, -1, 0);
  const std::string boxes = boxesSince(till, before);
  EXPECT_NE(boxes.find("The suppliers were changed at another terminal while this one was added: nothing was stored."),
            std::string::npos)
      << boxes;
  EXPECT_EQ(server->scalar("SELECT string_agg(Supplier, ',') FROM tblsuppliers").toTextOrEmpty(), "Mill Co");
  // The list as it stands; the new supplier still as typed, to be added.
  const fraSuppliers& w = till.app().forms().get<fraSuppliers>();
  ASSERT_EQ(w.lstSuppliers.listCount(), 1);
  EXPECT_EQ(w.lstSuppliers.list(0), "Mill Co");
  EXPECT_EQ(w.txtSupplier.text(), "Mill");
  EXPECT_EQ(w.Command2.caption(), "Add");
  till.runner().run(script::parseScript("click fraSuppliers.Command2\n", "again"));
  EXPECT_EQ(server->scalar("SELECT string_agg(Supplier, ',' ORDER BY Supplier) FROM tblsuppliers").toTextOrEmpty(),
            "Mill,Mill Co");
}

// A shop on the file or a private server with no suppliers, another
// terminal's connection to it, and a till.
class SupplierNameTakenElsewhere : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    database_ = testing::ShopDatabase(
        {.onServer = GetParam(), .file = shopFolder_ / "shop.mdb", .newFile = true}, server_);
    if (database_.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
    other = Database::open(database_);
    other->execute("DELETE FROM tblsuppliers");
    till.emplace(folder_.path(), database_);
  }
  // The directory opened and `typed` run, then "Mill" taken at the other
  // terminal and the save pressed: the boxes it showed.
  std::string savedOverMillTaken(const std::string& typed) {
    till->runner().run(script::parseScript("show fraSuppliers\n" + typed, "open"));
    other->execute("INSERT INTO tblsuppliers (id, Supplier, supplierid2) VALUES (50, 'Mill', 50)");
    const std::size_t before = boxCount(*till);
    till->runner().run(script::parseScript("click fraSuppliers.Command2\n", "save"));
    return boxesSince(*till, before);
  }

  testing::TempFolder shopFolder_, folder_;
  std::optional<ServerDatabase> server_;
  std::string database_;
  std::unique_ptr<Database> other;
  std::optional<testing::WalkTerminal> till;
};

TEST_P(SupplierNameTakenElsewhere, AnAddRefusedAsTakenShowsTheSuppliersAsTheyStand) {
  EXPECT_EQ(savedOverMillTaken("click fraSuppliers.Command5\nset fraSuppliers.txtSupplier \"Mill\"\n"),
            "Another Supplier by the same name already exists, please change the current supplier's name\n");
  EXPECT_EQ(other->scalar("SELECT count(*) FROM tblsuppliers").toInt64(), 1);
  const fraSuppliers& w = till->app().forms().get<fraSuppliers>();
  ASSERT_EQ(w.lstSuppliers.listCount(), 1);
  EXPECT_EQ(w.lstSuppliers.list(0), "Mill");
  EXPECT_EQ(w.txtSupplier.text(), "Mill");
  EXPECT_EQ(w.Command2.caption(), "Add");
}

// The same for an Update renaming a supplier to a name another terminal
// took meanwhile: the list shows it, the supplier is still selected and
// shown as typed, and Update with another name stores it over the row as
// it now stands.
TEST_P(SupplierNameTakenElsewhere, AnUpdateRefusedAsTakenShowsTheSuppliersAsTheyStand) {
  other->execute("INSERT INTO tblsuppliers (id, Supplier, supplierid2) VALUES (40, 'Acme', 40)");
  EXPECT_EQ(savedOverMillTaken("set fraSuppliers.txtSupplier \"Mill\"\n"),
            "Another Supplier by the same name already exists, please change the current supplier's name\n");
  const fraSuppliers& w = till->app().forms().get<fraSuppliers>();
  ASSERT_EQ(w.lstSuppliers.listCount(), 2);
  EXPECT_EQ(w.lstSuppliers.list(0) + "," + w.lstSuppliers.list(1), "Acme,Mill");
  EXPECT_EQ(w.lstSuppliers.list(w.lstSuppliers.listIndex()), "Acme");
  EXPECT_EQ(w.txtSupplier.text(), "Mill");
  EXPECT_EQ(w.Command2.caption(), "Update");
  till->runner().run(script::parseScript("set fraSuppliers.txtSupplier \"Mill Co\"\nclick fraSuppliers.Command2\n",
                                         "again"));
  EXPECT_EQ(other->scalar("SELECT Supplier FROM tblsuppliers WHERE id = 40").toTextOrEmpty(), "Mill Co");
}

INSTANTIATE_TEST_SUITE_P(Engines, SupplierNameTakenElsewhere, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
