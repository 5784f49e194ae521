// Text files and file operations.
#include "platform/system/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/error_number.h"
#include "fixtures/temp_folder.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::errorNumberOf;
using testing::TempFolder;
using Lines = std::vector<std::string>;

// Lines end with CR LF or LF; the last needs no ending; an empty file has none.
TEST(FilesTest, ReadLines) {
  TempFolder temp;
  const std::pair<std::string, Lines> cases[] = {
      {"Main\r\n", {"Main"}},       {"a\r\nb\r\n", {"a", "b"}}, {"a\nb", {"a", "b"}},
      {"", {}},                     {"\r\n", {""}},             {"x\r\n\r\n y \n", {"x", "", " y "}},
      {"mid\rcr\n", {"mid\rcr"}},
  };
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(readLines(temp.write("f.txt", bytes)), expected) << bytes;
    EXPECT_EQ(readFirstLine(temp / "f.txt"), expected.empty() ? "" : expected[0]) << bytes;
  }
}

// Each line is written with CR LF and the file is replaced whole, leaving no
// temporary file behind.
TEST(FilesTest, WriteLinesReplacesWhole) {
  TempFolder temp;
  writeLines(temp / "terminal.txt", {"Clock-IN", "second line"});
  writeLines(temp / "terminal.txt", {"Main"});
  EXPECT_EQ(readText(temp / "terminal.txt"), "Main\r\n");
  EXPECT_EQ(listFiles(temp.path()), Lines{"terminal.txt"});
}

// Failures carry the original's file error numbers.
TEST(FilesTest, FailuresAreNumbered) {
  TempFolder temp;
  temp.write("there.txt", "x");
  EXPECT_EQ(errorNumberOf([&] { readLines(temp / "missing.txt"); }), 53);
  EXPECT_EQ(errorNumberOf([&] { deleteFile(temp / "missing.txt"); }), 53);
  EXPECT_EQ(errorNumberOf([&] { copyFile(temp / "missing.txt", temp / "to.txt"); }), 53);
  EXPECT_EQ(errorNumberOf([&] { copyFile(temp / "there.txt", temp / "no/to.txt"); }), 76);
  EXPECT_EQ(errorNumberOf([&] { writeLines(temp / "no/such.txt", {"x"}); }), 76);
  EXPECT_EQ(errorNumberOf([&] { listFiles(temp / "no"); }), 76);
}

// Copy replaces the target; delete removes; folders are made with parents.
TEST(FilesTest, CopyDeleteAndFolders) {
  TempFolder temp;
  temp.write("a.mdb", "new");
  temp.write("b.mdb", "older and longer");
  copyFile(temp / "a.mdb", temp / "b.mdb");
  EXPECT_EQ(readText(temp / "b.mdb"), "new");
  deleteFile(temp / "a.mdb");
  EXPECT_FALSE(fileExists(temp / "a.mdb"));
  makeFolders(temp / "backup/2026");
  EXPECT_TRUE(folderExists(temp / "backup/2026"));
  EXPECT_FALSE(fileExists(temp / "backup"));
}

// Listing gives files only, matched by pattern without regard to case, in name order.
TEST(FilesTest, ListFilesByPattern) {
  TempFolder temp;
  for (const char* name : {"b.CSV", "a.csv", "notes.txt", "c.csv.bak"}) temp.write(name, "");
  fs::create_directory(temp / "dir.csv");
  EXPECT_EQ(listFiles(temp.path(), "*.csv"), (Lines{"a.csv", "b.CSV"}));
  EXPECT_EQ(listFiles(temp.path(), "?.c*"), (Lines{"a.csv", "b.CSV", "c.csv.bak"}));
  EXPECT_EQ(listFiles(temp.path()).size(), 4u);
}

}  // namespace
}  // namespace kelvaro
