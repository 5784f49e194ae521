// The program's folder: where it is, and how names inside it are found.
#include "platform/system/program_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixtures/temp_folder.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The folder defaultProgramFolder chooses with only these variables set.
fs::path folderFor(const std::map<std::string, std::string>& env) {
  return defaultProgramFolder([&](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

// KELVARO_HOME wins, then XDG_DATA_HOME, then HOME; empty values count as unset.
TEST(ProgramFolderTest, LocationFromEnvironment) {
  EXPECT_EQ(folderFor({{"KELVARO_HOME", "/k"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}), "/k");
  EXPECT_EQ(folderFor({{"KELVARO_HOME", ""}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}), "/x/kelvaro");
  EXPECT_EQ(folderFor({{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}), "/h/.local/share/kelvaro");
}

// The folder is created on first use, parents included.
TEST(ProgramFolderTest, CreatedWhenMissing) {
  TempFolder temp;
  ProgramFolder folder(temp / "a/b/kelvaro");
  EXPECT_TRUE(fs::is_directory(folder.root()));
}

// A relative folder (--home, KELVARO_HOME) is made absolute from the working directory, so the
// paths written into the settings files name it from anywhere.
TEST(ProgramFolderTest, RelativeFolderBecomesAbsolute) {
  TempFolder temp;
  const fs::path before = fs::current_path();
  fs::current_path(temp.path());
  ProgramFolder folder("shop/./data");
  fs::current_path(before);
  EXPECT_EQ(folder.root(), temp / "shop/data");
  EXPECT_EQ(folder.resolve("\\varda.mdb"), temp / "shop/data/varda.mdb");
}

// Names in the system's Windows form lie under the folder; existing entries
// are found under any letter case, new names keep the case they were given.
TEST(ProgramFolderTest, ResolvesWindowsNamesIgnoringCase) {
  TempFolder temp;
  temp.write("Terminal.txt", "Main\r\n");
  temp.write("Backup/Units.CSV", "");
  ProgramFolder folder(temp.path());
  const std::pair<const char*, fs::path> cases[] = {
      {"terminal.txt", temp / "Terminal.txt"},         {"\\TERMINAL.TXT", temp / "Terminal.txt"},
      {"\\backup\\units.csv", temp / "Backup/Units.CSV"}, {"backup\\new.csv", temp / "Backup/new.csv"},
      {"\\Reports\\x.txt", temp / "Reports/x.txt"},    {"C:\\temp.url", temp / "temp.url"},
      {"\\varda.mdb", temp / "varda.mdb"},             {"", temp.path()},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(folder.resolve(name), expected) << name;
}

// An absolute path stays where it is, its names matched without regard to case;
// when two entries differ only in case the exact one wins.
TEST(ProgramFolderTest, AbsolutePathsAndExactMatch) {
  TempFolder home, other;
  other.write("Data/Varda.mdb", "");
  other.write("Data/varda.MDB", "");
  other.write("Data/VARDA.MDB", "");
  ProgramFolder folder(home.path());
  EXPECT_EQ(folder.resolve((other / "data/varda.mdb").string()), other / "Data/VARDA.MDB");
  EXPECT_EQ(folder.resolve((other / "DATA/varda.MDB").string()), other / "Data/varda.MDB");
}

}  // namespace
}  // namespace kelvaro
