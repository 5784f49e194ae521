// The step scope: the outermost one ends the database operation (the shared
// record sets are dropped) at its end, by any road; the windows' event loop
// makes each user action one step on the process's one connection.
#include "core/database/step_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/database/open_database.h"
#include "core/database/shared_recordsets.h"
#include "fixtures/shop_app.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

SharedRecordset& Status(App& app) { return app.state<SharedRecordsets>().rsStatus; }

// Reads the status row through a shared record set, leaving it open.
void ReadStatus(App& app) {
  OpenMainDatabase(app);
  Status(app)->moveFirst();
}

TEST(StepScope, OnlyTheOutermostEndsTheOperationAlsoOnAnException) {
  ShopApp t;
  App& app = t.app();
  {
    StepScope outer(app);
    {
      StepScope inner(app);
      ReadStatus(app);
    }
    EXPECT_TRUE(InStep(app));
    EXPECT_TRUE(Status(app).isOpen());
  }
  EXPECT_FALSE(InStep(app));
  EXPECT_FALSE(Status(app).isOpen());
  EXPECT_TRUE(app.dbMain);  // the connection stays for the next step

  EXPECT_THROW(
      {
        StepScope step(app);
        ReadStatus(app);
        throw std::runtime_error("failed");
      },
      std::runtime_error);
  EXPECT_FALSE(InStep(app));
  EXPECT_FALSE(Status(app).isOpen());
}

// A window whose first button reads through a shared record set and presses
// the second, which notes what it finds.
class StepForm : public Form {
 public:
  StepForm() : Form("frmStep") {
    cmdRead.onClick = [this] {
      ReadStatus(*app());
      cmdLook.press();
    };
    cmdLook.onClick = [this] {
      inStep = InStep(*app());
      openInside = Status(*app()).isOpen();
      connection = app()->dbMain.get();
    };
  }
  CommandButton cmdRead{this, "cmdRead"};
  CommandButton cmdLook{this, "cmdLook"};
  bool inStep = false;
  bool openInside = false;
  const Database* connection = nullptr;
};

TEST(StepScope, EachUserActionIsOneStepOnTheOneConnection) {
  ShopApp t;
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
  EXPECT_FALSE(Status(app).isOpen());  // the step ended the operation
  EXPECT_FALSE(InStep(app));

  // A handler that opens nothing works on the process's connection.
  form.connection = nullptr;
  ASSERT_TRUE(form.cmdLook.userClick());
  EXPECT_TRUE(form.inStep);
  EXPECT_EQ(form.connection, process);
}

}  // namespace
}  // namespace kelvaro
