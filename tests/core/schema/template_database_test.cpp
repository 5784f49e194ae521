// The template database made from the schema code when it is missing.
#include "core/schema/template_database.h"

#include "schema_fixture.h"

namespace kelvaro::testing {
namespace {

// A missing template is made complete, opens, is private to owner and
// group, and leaves no scratch file.
TEST_F(SchemaTest, MissingTemplateIsMadeAndOpens) {
  const auto file = dir_ / kTemplateDatabaseFileName;
  ASSERT_TRUE(EnsureTemplateDatabase(file));
  auto made = Database::open(file);
  EXPECT_EQ(made->scalar("SELECT passwd FROM tblstatus WHERE id = 1").toText(), "lumbrax");
  for (const auto& def : schema::AllTableDefs()) EXPECT_TRUE(made->tableExists(def.name)) << def.name;
  EXPECT_TRUE(made->viewExists("sqlvevododozo"));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all,
            perms::owner_read | perms::owner_write | perms::group_read | perms::group_write);
  made.reset();
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().string().find(".building"), std::string::npos) << entry.path();
  }
}

// An existing template is left as it is.
TEST_F(SchemaTest, ExistingTemplateIsKept) {
  const auto file = dir_ / kTemplateDatabaseFileName;
  ASSERT_TRUE(EnsureTemplateDatabase(file));
  Database::open(file)->execute("UPDATE tblstatus SET name = 'Kept'");
  EXPECT_FALSE(EnsureTemplateDatabase(file));
  EXPECT_EQ(Database::open(file)->scalar("SELECT name FROM tblstatus").toText(), "Kept");
}

}  // namespace
}  // namespace kelvaro::testing
