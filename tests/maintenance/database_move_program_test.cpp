// The administrator's move of a shop's database onto a server, through the
// program itself (kelvaro --move-database): the server's password comes from
// "ServerPassword.txt" beside the program, as every connection takes it, and
// each line of a message goes to the terminal on a line of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "fixtures/private_server.h"
#include "fixtures/shop_app.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using ::testing::HasSubstr;

// The program's exit code and what it wrote, its standard input empty.
std::pair<int, std::string> RunProgram(const std::string& arguments) {
  const std::string command =
      "env -u PGPASSFILE -u PGPASSWORD HOME=/nonexistent '" KELVARO_PROGRAM "' " + arguments + " </dev/null 2>&1";
  FILE* out = ::popen(command.c_str(), "r");
  std::string text;
  char buffer[4096];
  for (std::size_t n; out && (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  const int status = out ? ::pclose(out) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(DatabaseMoveProgram, TakesThePasswordFromServerPasswordFile) {
  testing::TempFolder temp;
  testing::PrivateServer server(temp / "run", "password");
  ASSERT_TRUE(server.ok()) << "the test's own server did not start";
  ASSERT_FALSE(server.password().empty());
  Database::open(server.address("postgres"))->execute("CREATE DATABASE shop");
  testing::ShopApp shop;
  shop.closeDb();
  writeLines(shop.path() / "DefaultPath.txt", {shop.database().string()});
  const std::string target = "postgresql://kelvaro@127.0.0.1:" + server.port() + "/shop";
  const std::string arguments = "--home '" + shop.path().string() + "' --move-database '" + target + "'";

  // Without the file the server refuses; the box's lines stay apart.
  const auto [refused, refusal] = RunProgram(arguments);
  EXPECT_EQ(refused, 1) << refusal;
  EXPECT_THAT(refusal, HasSubstr("Error Reporting: Error Number = 3151\nError Description = Could not connect to " +
                                 target + " ("));
  EXPECT_THAT(refusal, HasSubstr("password"));
  EXPECT_EQ(refusal.find('\r'), std::string::npos) << refusal;
  EXPECT_EQ(readFirstLine(shop.path() / "DefaultPath.txt"), shop.database().string());

  // Open to others, the file is refused.
  const std::filesystem::path file = shop.path() / "ServerPassword.txt";
  writeLines(file, {"127.0.0.1:" + server.port() + ":shop:kelvaro:" + server.password()});
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  const auto [open, openText] = RunProgram(arguments);
  EXPECT_EQ(open, 1) << openText;
  EXPECT_THAT(openText, HasSubstr("The password file " + file.string() + " is open to other users"));

  // Owner-only, it lets the move through.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const auto [moved, text] = RunProgram(arguments);
  EXPECT_EQ(moved, 0) << text;
  EXPECT_THAT(text, HasSubstr("checked; this terminal now works on it."));
  EXPECT_EQ(readFirstLine(shop.path() / "DefaultPath.txt"), target);
  EXPECT_EQ(Database::open(server.address("shop"))->scalar("SELECT count(*) FROM tblstatus"), Variant(1));
}

}  // namespace
}  // namespace kelvaro
