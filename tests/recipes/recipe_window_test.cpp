// The recipe window's routines that no scenario reaches: the frame
// placement, the data folders, the cookbook restore and the update notice.
#include "recipes/recipe_window.h"

#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/system/files.h"
#include "recipes/cookbook_restore.h"
#include "recipes/data_folders.h"
#include "recipes/recipe_list.h"
#include "core/recipe_pictures.h"
#include "recipes/update_notice.h"

namespace kelvaro {
namespace {

// Left takes half the spare width, top a thirtieth of the spare height.
TEST(RecipeFrame, PlacedByTheResizeRule) {
  const FramePlacement p = PlaceRecipeFrame(15360, 11520, 14895, 10695);
  EXPECT_DOUBLE_EQ(p.left, 232.5);
  EXPECT_DOUBLE_EQ(p.top, 27.5);
  const FramePlacement small = PlaceRecipeFrame(12000, 9000, 14895, 10695);
  EXPECT_LT(small.left, 0);
  EXPECT_LT(small.top, 0);
}

// A picture's file name keeps the recipe name as typed except the
// characters a file name cannot hold, so it never leads to another folder.
TEST(RecipePicture, FileNameStaysInItsFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"Mom's Pie", "Mom's Pie.jpg"},       {"a/b\\c", "a_b_c.jpg"}, {"..", "_.jpg"},
      {"x:y*z?\"<>|", "x_y_z_____.jpg"}, {"tab\there", "tab_here.jpg"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(PictureFileName(name), file) << name;
}

class RecipeRoutines : public ::testing::Test {
 protected:
  RecipeRoutines() { PrepareSystem(t.app()); }
  RecipeWindow& window() { return dynamic_cast<RecipeWindow&>(*t.app().forms().get("frmMain2")); }
  std::filesystem::path file(const char* name) { return t.path() / name; }
  void addRecipe(const char* name) {
    t.db().execute("INSERT INTO tblrecipedetails (Recipe) VALUES (?1)", {Variant(name)});
    t.db().execute("UPDATE tblrecipedetails SET RecipeID = CAST(ID AS TEXT)");
  }
  testing::ShopApp t;
};

// Missing folders are made; a file in the way of one is passed over.
TEST_F(RecipeRoutines, DataFoldersMadeWhenMissing) {
  writeLines(file("pictures"), {"not a folder"});
  std::filesystem::create_directory(file("BACKUP"));
  EnsureDataFolders(t.app());
  EXPECT_TRUE(fileExists(file("pictures")));
  EXPECT_TRUE(folderExists(file("platepictures")));
  EXPECT_FALSE(std::filesystem::exists(file("Backup")));  // the existing "BACKUP" serves
}

// The restore takes a database of this program through the backup, deletes
// the pictures' JPEG files and lists the restored book.
TEST_F(RecipeRoutines, RestoreReplacesTheBookThroughTheBackup) {
  addRecipe("old soup");
  const std::filesystem::path saved = file("saved.mdb");
  t.db().backupTo(saved);
  {
    auto other = Database::open(saved);
    other->execute("UPDATE tblrecipedetails SET Recipe = 'restored stew'");
  }
  std::filesystem::create_directories(file("pictures"));
  writeLines(file("pictures") / "stew.JPG", {"x"});
  writeLines(file("pictures") / "notes.txt", {"x"});
  RecipeWindow& w = window();
  t.closeDb();
  t.dialogs().answer(MsgAnswer::Yes);
  t.dialogs().choose(saved.string());
  EXPECT_TRUE(RestoreCookbookFromFile(t.app(), w));
  EXPECT_EQ(t.text("SELECT Recipe FROM tblrecipedetails"), "restored stew");
  EXPECT_EQ(w.lstRecipeList.list(0), "restored stew");
  EXPECT_FALSE(fileExists(file("pictures") / "stew.JPG"));
  EXPECT_TRUE(fileExists(file("pictures") / "notes.txt"));
}

// A file that is no database of this program, or a database another
// connection holds open, replaces nothing and says why.
TEST_F(RecipeRoutines, RestoreRefusesForeignFilesAndABookInUse) {
  addRecipe("old soup");
  RecipeWindow& w = window();
  const std::filesystem::path foreign = file("foreign.mdb");
  writeLines(foreign, {"plain text"});
  const std::filesystem::path copy = file("copy.mdb");
  t.db().backupTo(copy);
  struct Case {
    std::filesystem::path picked;
    bool keepOpen;
    const char* says;
  };
  for (const Case& c : {Case{foreign, false, "foreign.mdb is not a database; nothing was restored."},
                        Case{copy, true, "The database is open on another terminal."}}) {
    if (!c.keepOpen) t.closeDb();
    else t.db();
    t.dialogs().clearLog();
    t.dialogs().answer(MsgAnswer::Yes);
    t.dialogs().choose(c.picked.string());
    EXPECT_FALSE(RestoreCookbookFromFile(t.app(), w));
    ASSERT_FALSE(t.dialogs().messages().empty());
    EXPECT_EQ(t.dialogs().messages().back().text.rfind(c.says, 0), 0u) << t.dialogs().messages().back().text;
    EXPECT_EQ(t.text("SELECT Recipe FROM tblrecipedetails"), "old soup");
  }
}

// The rebuild after a save or delete: a category lists a recipe once for
// every slot that holds it (two entries each here), the name bound as a
// value; the
// remembered position is selected again (outside the list: none) and reset.
TEST_F(RecipeRoutines, ListAllRecipesByCategoryAndPosition) {
  for (const char* name : {"pie", "tart", "bread"}) addRecipe(name);
  t.db().execute("UPDATE tblrecipedetails SET Categoryname = 'Baker''s', Categoryname5 = 'BAKER''S' WHERE Recipe <> 'bread'");
  RecipeWindow& w = window();
  struct Case {
    const char* category;
    const char* position;
    int count;
    int selected;
  };
  for (const Case& c : {Case{"baker's", "1", 4, 1}, Case{"All Recipes", "Text7", 3, 0}, Case{"All recipes", "3", 3, -1},
                        Case{"all recipes", "0", 0, -1}}) {
    w.Text6.setText(c.category);
    w.Text7.setText(c.position);
    w.Text9.setText("No");
    w.lstRecipeList.setListIndex(-1);
    ListAllRecipes(t.app(), w);
    EXPECT_EQ(w.lstRecipeList.listCount(), c.count) << c.category;
    EXPECT_EQ(w.lstRecipeList.listIndex(), c.selected) << c.category << " " << c.position;
    EXPECT_EQ(w.Text7.text(), "0");
  }
  EXPECT_EQ(w.Label6.caption(), "Listing All: 3 Recipes");
}

// "Yes" in Text9 hands over to View All, which lists the whole book.
TEST_F(RecipeRoutines, ListAllRecipesHandsOverToViewAll) {
  for (const char* name : {"pie", "bread"}) addRecipe(name);
  RecipeWindow& w = window();
  w.Text6.setText("Soups");
  w.Text9.setText("Yes");
  ListAllRecipes(t.app(), w);
  EXPECT_EQ(w.lstRecipeList.listCount(), 2);
  EXPECT_EQ(w.Combo1.text(), "All Recipes");
  EXPECT_EQ(w.Label6.caption(), "Recipes: 2");
  EXPECT_EQ(w.txtRecipeName.text(), "bread");
}

// The hand-off file lists the selected recipes top to bottom, whatever the
// order they were picked in, and holds only the last selection.
TEST_F(RecipeRoutines, SelectedRecipeIdsInListOrder) {
  for (const char* name : {"pie", "tart", "bread"}) addRecipe(name);
  RecipeWindow& w = window();
  ListAllRecipes(t.app(), w);
  ASSERT_EQ(w.lstRecipeList.listCount(), 3);
  w.lstRecipeList.setSelected(2, true);
  w.lstRecipeList.setSelected(0, true);
  w.WriteSelectedRecipeIds();
  const std::string expected = std::to_string(w.lstRecipeList.itemData(0)) + "\r\n" +
                               std::to_string(w.lstRecipeList.itemData(2)) + "\r\n";
  EXPECT_EQ(readText(file("recipeid.txt")), expected);
  for (int i = 0; i < 3; ++i) w.lstRecipeList.setSelected(i, false);
  w.WriteSelectedRecipeIds();
  EXPECT_EQ(readText(file("recipeid.txt")), "");
}

// While the list is disabled the current recipe is the new one the window
// keeps, not the highest id (another terminal may have added one since).
TEST_F(RecipeRoutines, CurrentRecipeWhileANewOneIsEntered) {
  for (const char* name : {"pie", "bread"}) addRecipe(name);
  RecipeWindow& w = window();
  EXPECT_EQ(CurrentRecipeId(w), std::optional<std::int64_t>(2));
  w.lstRecipeList.setEnabled(false);
  w.newRecipeId = 1;
  EXPECT_EQ(CurrentRecipeId(w), std::optional<std::int64_t>(1));
}

// No answered No: no file dialog, nothing replaced.
TEST_F(RecipeRoutines, RestoreDeclinedShowsNoFileDialog) {
  RecipeWindow& w = window();
  t.dialogs().answer(MsgAnswer::No);
  EXPECT_FALSE(RestoreCookbookFromFile(t.app(), w));
  for (const DialogRecord& d : t.dialogs().log()) EXPECT_NE(d.kind, DialogRecord::Kind::OpenFile);
}

// The notice opens a shortcut of five lines written in the program's folder
// and deletes it afterwards.
TEST_F(RecipeRoutines, UpdateNoticeOpensAShortcutInTheProgramFolder) {
  writeLines(file("web_addresses.txt"), {"https://example.test", "https://example.test/update", ""});
  ShowUpdateNotice(t.app());
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_EQ(t.dialogs().messages()[0].title, "Update Warning !");
  ASSERT_EQ(t.shell().requests().size(), 1u);
  const auto& opened = t.shell().requests()[0];
  EXPECT_EQ(std::filesystem::path(opened.target).parent_path(), t.path());
  EXPECT_EQ(opened.content,
            "[Default]\r\nBASEURL=https://example.test\r\n\r\n[InternetShortcut]\r\nURL=https://example.test/update\r\n");
  EXPECT_FALSE(std::filesystem::exists(opened.target));
}

// Restore Default Cookbook: without the template only its message; No changes nothing; Yes writes
// the template over the database in use, removes both picture folders' ".jpg" files and lists the
// template's book.
TEST_F(RecipeRoutines, DefaultCookbookRestoredOverTheDatabaseInUse) {
  addRecipe("Apple Pie");
  t.closeDb();
  RecipeWindow& w = window();
  w.mnuRestoreDefault_Click();
  ASSERT_EQ(t.dialogs().messages().back().text, "This CookBook Has Never Been Backed Up !");
  std::filesystem::copy_file(testing::ShopTemplate(), file("newvarda.mdb"));
  t.write("pictures/cake.jpg", "jpeg");
  t.write("Platepictures/Burger.JPG", "jpeg");
  t.dialogs().answer(MsgAnswer::No);
  w.mnuRestoreDefault_Click();
  EXPECT_EQ(t.text("SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Apple Pie'"), "1");
  t.closeDb();
  t.dialogs().answer(MsgAnswer::Yes);
  w.mnuRestoreDefault_Click();
  EXPECT_EQ(t.dialogs().messages().back().title, "Restoring Backup");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Apple Pie'"), "0");
  EXPECT_FALSE(fileExists(file("pictures/cake.jpg")));
  EXPECT_FALSE(fileExists(file("Platepictures/Burger.JPG")));
}

}  // namespace
}  // namespace kelvaro
