// Two tills' shop for the tests that run on a file and on a server alike:
// the shop's database on the engine of the test's parameter (the test's own
// file, or a fresh database of the test run's private server), and a
// program folder for each till.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/schema/schema_steps.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"

namespace kelvaro::testing {

enum class Engine { File, Server };

template <class Param = Engine>
class TwoTillShop : public ::testing::TestWithParam<Param> {
 protected:
  // The shop's database on `engine`, with no schema yet (for a test that
  // makes it in a program of its own). Skips the test when the server is
  // wanted and none runs: a caller with more to do asks IsSkipped().
  void placeShop(Engine engine) {
    if (engine == Engine::Server) {
      if (!server_.available()) GTEST_SKIP() << ServerDatabase::unavailable();
      database_ = server_.tcpAddress();
    } else {
      database_ = (shop_ / "shop.mdb").string();
    }
  }
  // The same, with its schema made.
  void openShop(Engine engine) {
    placeShop(engine);
    if (!::testing::Test::IsSkipped()) RunAllSchemaSteps(*Database::open(database_, true));
  }

  ServerDatabase server_;
  TempFolder shop_, folderA_, folderB_;
  std::string database_;
};

}  // namespace kelvaro::testing
