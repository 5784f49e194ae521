// The step scope: the outermost one ends the database operation (every read
// still under way ends) at its end, by any road; the windows' event loop
// makes each user action one step on the process's one connection.
#include "core/database/step_scope.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/database/open_database.h"
#include "fixtures/shop_app.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

// A read of the units left under way on the App's connection, as a handler
// that stops at the first row of a listing leaves it.
class UnitsRead {
 public:
  explicit UnitsRead(App& app) {
    Database& db = MainDatabase(app);
    sqlite3_prepare_v2(db.handle(), "select unit from tblunits", -1, &stmt_, nullptr);
    sqlite3_step(stmt_);
  }
  ~UnitsRead() { sqlite3_finalize(stmt_); }
  UnitsRead(const UnitsRead&) = delete;
  UnitsRead& operator=(const UnitsRead&) = delete;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

std::unique_ptr<UnitsRead> ReadUnits(App& app) { return std::make_unique<UnitsRead>(app); }

bool ReadingUnderWay(App& app) { return app.dbMain && app.dbMain->readsUnderWay(); }

TEST(StepScope, OnlyTheOutermostEndsTheOperationAlsoOnAnException) {
  ShopApp t;
  t.db().execute("INSERT INTO tblunits (unit) VALUES ('Aa'), ('Bb'), ('Cc')");
  App& app = t.app();
  std::unique_ptr<UnitsRead> units;
  {
    StepScope outer(app);
    {
      StepScope inner(app);
      units = ReadUnits(app);
    }
    EXPECT_TRUE(InStep(app));
    EXPECT_TRUE(ReadingUnderWay(app));
  }
  EXPECT_FALSE(InStep(app));
  EXPECT_FALSE(ReadingUnderWay(app));
  EXPECT_TRUE(app.dbMain);  // the connection stays for the next step

  EXPECT_THROW(
      {
        StepScope step(app);
        units = ReadUnits(app);
        EXPECT_TRUE(ReadingUnderWay(app));
        throw std::runtime_error("failed");
      },
      std::runtime_error);
  EXPECT_FALSE(InStep(app));
  EXPECT_FALSE(ReadingUnderWay(app));
}

// A window whose first button leaves a read under way and presses the
// second, which notes what it finds.
class StepForm : public Form {
 public:
  StepForm() : Form("frmStep") {
    cmdRead.onClick = [this] {
      units = ReadUnits(*app());
      cmdLook.press();
    };
    cmdLook.onClick = [this] {
      inStep = InStep(*app());
      openInside = ReadingUnderWay(*app());
      connection = app()->dbMain.get();
    };
  }
  CommandButton cmdRead{this, "cmdRead"};
  CommandButton cmdLook{this, "cmdLook"};
  std::unique_ptr<UnitsRead> units;
  bool inStep = false;
  bool openInside = false;
  const Database* connection = nullptr;
};

TEST(StepScope, EachUserActionIsOneStepOnTheOneConnection) {
  ShopApp t;
  t.db().execute("INSERT INTO tblunits (unit) VALUES ('Aa'), ('Bb'), ('Cc')");
  App& app = t.app();
  OpenMainDatabase(app);  // the start-up's open
  const Database* process = app.dbMain.get();
  app.forms().add("frmStep", [] { return std::unique_ptr<Form>(std::make_unique<StepForm>()); });
  auto& form = static_cast<StepForm&>(*app.forms().get("frmStep"));
  form.show();

  // The pressed button runs within the click's step: the read is still open.
  ASSERT_TRUE(form.cmdRead.userClick());
  EXPECT_TRUE(form.inStep);
  EXPECT_TRUE(form.openInside);
  EXPECT_EQ(form.connection, process);
  EXPECT_FALSE(ReadingUnderWay(app));  // the step ended the operation
  EXPECT_FALSE(InStep(app));

  // A handler that opens nothing works on the process's connection.
  form.connection = nullptr;
  ASSERT_TRUE(form.cmdLook.userClick());
  EXPECT_TRUE(form.inStep);
  EXPECT_EQ(form.connection, process);
  form.units.reset();  // before the connection closes
}

}  // namespace
}  // namespace kelvaro
