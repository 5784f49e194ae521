// A fresh database for the data layer's tests: a file in a temporary folder
// (DatabaseTest), or one per engine (EngineTest: the same test on a file and
// on the test run's database server).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "fixtures/error_number.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"

namespace kelvaro::testing {

class DatabaseTest : public ::testing::Test {
 protected:
  DatabaseTest() : file_(temp_ / "shop.db"), db_(Database::open(file_, true)) {}

  // The error number a call raises, 0 when it raises none.
  static int errorOf(const std::function<void()>& call) { return errorNumberOf(call); }

  TempFolder temp_;
  std::filesystem::path file_;
  std::unique_ptr<Database> db_;
};

enum class Engine { File, Server };

inline std::string engineName(const ::testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::File ? "file" : "server";
}

class EngineTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    if (GetParam() == Engine::Server) {
      server_.emplace();
      if (!server_->available()) GTEST_SKIP() << ServerDatabase::unavailable();
      where_ = server_->address();
    } else {
      where_ = temp_ / "shop.db";
    }
    db_ = Database::open(where_, true);
  }
  void TearDown() override { db_.reset(); }

  bool onServer() const { return GetParam() == Engine::Server; }
  // Another connection to the same database, as another terminal has.
  std::unique_ptr<Database> openAgain(Database::Mode mode = Database::Mode::Shared) {
    return Database::open(where_, false, mode);
  }
  static int errorOf(const std::function<void()>& call) { return errorNumberOf(call); }
  // The end of an operation on db_, the other connections' change notices
  // come meanwhile.
  void nextOperation() {
    db_->endReads();
    TakeChangeNotices(*db_);
  }

  TempFolder temp_;
  std::optional<ServerDatabase> server_;
  std::filesystem::path where_;
  std::unique_ptr<Database> db_;
};

#define KELVARO_ON_BOTH_ENGINES(Suite) \
  INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values(::kelvaro::testing::Engine::File, ::kelvaro::testing::Engine::Server), ::kelvaro::testing::engineName)

}  // namespace kelvaro::testing
