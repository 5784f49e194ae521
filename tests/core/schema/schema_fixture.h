// A fresh database file per test in its own temporary folder, with helpers
// to read values, column lists and a full dump of the database.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/schema/schema_catalog.h"
#include "platform/data/database.h"

namespace kelvaro::testing {

inline std::filesystem::path FreshTestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  auto dir = std::filesystem::temp_directory_path() /
             ("kelvaro-schema-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class SchemaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = FreshTestFolder();
    db_ = Database::open(file(), /*create=*/true);
  }
  void TearDown() override {
    db_.reset();
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path file() const { return dir_ / "varda.mdb"; }
  Database& db() { return *db_; }

  std::string text(const std::string& sql) { return db().scalar(sql).toTextOrEmpty(); }
  std::int64_t count(const std::string& sql) { return db().scalar(sql).toInt64(); }
  bool isNull(const std::string& sql) { return db().scalar(sql).isNull(); }

  // Column names of a table or view, in order.
  std::vector<std::string> columns(const std::string& table) {
    std::vector<std::string> names;
    const std::string all = text("SELECT group_concat(name, '|') FROM pragma_table_info('" + table + "')");
    std::size_t start = 0;
    while (start <= all.size() && !all.empty()) {
      const std::size_t bar = all.find('|', start);
      names.push_back(all.substr(start, bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    return names;
  }

  // Every schema object and every row, for before/after comparisons.
  std::string dump() {
    std::string out = text(
        "SELECT group_concat(type || ' ' || name || ' ' || coalesce(sql, ''), char(10))"
        " FROM (SELECT * FROM sqlite_master ORDER BY type, name)");
    for (const auto& table : tableNames()) {
      std::string row;
      for (const auto& c : columns(table)) {
        row += (row.empty() ? "" : " || ',' || ") + ("quote(\"" + c + "\")");
      }
      out += "\n" + table + ":\n" +
             text("SELECT group_concat(" + row + ", char(10)) FROM (SELECT * FROM \"" + table +
                  "\" ORDER BY rowid)");
    }
    return out;
  }

  std::vector<std::string> tableNames() {
    std::vector<std::string> names;
    for (const auto& def : schema::AllTableDefs()) {
      if (db().tableExists(def.name)) names.push_back(def.name);
    }
    return names;
  }

  std::filesystem::path dir_;
  std::unique_ptr<Database> db_;
};

}  // namespace kelvaro::testing
