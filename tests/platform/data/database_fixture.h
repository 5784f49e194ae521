// A fresh database file in a temporary folder, for the data layer's tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "fixtures/error_number.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"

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

}  // namespace kelvaro::testing
