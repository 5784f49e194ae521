// The drive and folder lists: a double click opens a folder, a single click only highlights it;
// a volume that cannot be read raises 68.
#include <unistd.h>

#include <filesystem>

#include "fixtures/error_number.h"
#include "fixtures/temp_folder.h"
#include "forms_fixture.h"

namespace kelvaro::test {
namespace {

namespace fs = std::filesystem;
using testing::errorNumberOf;
using testing::TempFolder;

class FolderForm : public Form {
 public:
  FolderForm() : Form("frmFolders") {
    Drive1.onChange = [this] { trace.push_back("Drive1_Change " + Drive1.drive()); };
    Dir1.onChange = [this] { trace.push_back("Dir1_Change " + Dir1.path().filename().string()); };
  }
  Trace trace;
  DriveListBox Drive1{this, "Drive1"};
  DirListBox Dir1{this, "Dir1"};
};

class FileListsTest : public ::testing::Test {
 protected:
  FileListsTest() {
    registry.add<FolderForm>("frmFolders");
    temp.write("shop/Saves/a.txt", "a");
    temp.write("shop/backup/b.txt", "b");
    form().show();
    form().Dir1.setStartFolder(temp / "shop");
    form().trace.clear();
  }
  FolderForm& form() { return registry.get<FolderForm>(); }
  FormRegistry registry;
  TempFolder temp;
};

// The list shows the folder's parents and its sub-folders (letter case aside); the folder
// itself is current. A click highlights, a double click opens and runs Change once.
TEST_F(FileListsTest, DoubleClickOpensTheHighlightedFolder) {
  DirListBox& dir = form().Dir1;
  const int current = dir.listIndex();
  EXPECT_EQ(dir.entryPath(current), fs::weakly_canonical(temp / "shop"));
  EXPECT_EQ(dir.entryPath(current + 1).filename(), "backup");
  EXPECT_EQ(dir.list(current + 1), std::string(2 * static_cast<std::size_t>(current + 1), ' ') + "backup");
  EXPECT_EQ(dir.entryPath(current + 2).filename(), "Saves");
  ASSERT_TRUE(dir.userPick(current + 2));
  EXPECT_EQ(dir.path().filename(), "shop");
  ASSERT_TRUE(dir.userSecondClick());
  EXPECT_EQ(dir.path().filename(), "Saves");
  EXPECT_EQ(form().trace, (Trace{"Dir1_Change Saves"}));
  ASSERT_TRUE(dir.userPick(dir.listIndex() - 1));  // the parent
  ASSERT_TRUE(dir.userSecondClick());
  EXPECT_EQ(dir.path().filename(), "shop");
}

// Relative paths start from the start folder; a missing folder (76) and one that cannot be
// read (68) leave the list on its folder.
TEST_F(FileListsTest, PathIsCheckedBeforeTheListMoves) {
  DirListBox& dir = form().Dir1;
  dir.setPath("Saves");
  dir.setPath("backup");
  EXPECT_EQ(dir.path(), fs::weakly_canonical(temp / "shop/backup"));
  EXPECT_EQ(errorNumberOf([&] { dir.setPath(temp / "gone"); }), 76);
  if (::geteuid() != 0) {  // root reads every folder
    fs::create_directories(temp / "locked");
    fs::permissions(temp / "locked", fs::perms::none);
    EXPECT_EQ(errorNumberOf([&] { dir.setPath(temp / "locked"); }), 68);
    fs::permissions(temp / "locked", fs::perms::owner_all);
  }
  EXPECT_EQ(dir.path().filename(), "backup");
  EXPECT_EQ(dir.get("Path").toText(), dir.path().string());
}

// Choosing a drive runs Change; a drive not listed is added first.
TEST_F(FileListsTest, DriveChoiceRunsChange) {
  DriveListBox& drive = form().Drive1;
  ASSERT_GT(drive.listCount(), 0);
  EXPECT_EQ(drive.list(0), "/");
  drive.setDrive((temp / "shop").string());
  drive.setDrive("/");
  EXPECT_EQ(form().trace, (Trace{"Drive1_Change " + (temp / "shop").string(), "Drive1_Change /"}));
  EXPECT_EQ(drive.get("Drive").toText(), "/");
}

}  // namespace
}  // namespace kelvaro::test
