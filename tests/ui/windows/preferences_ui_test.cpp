// Preferences through the real widgets: typing with Shift and the editing
// shortcuts in the text boxes of every page, and the save.
#include <QTabBar>

#include <filesystem>

#include "shell/prefs/fraPref.h"
#include "platform/system/files.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class PreferencesUi : public ShopWindows {};

struct EditCase {
  const char* page;  // the page button
  const char* box;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.box; }

class PreferencesEditing : public PreferencesUi, public ::testing::WithParamInterface<EditCase> {};

// Shift and Ctrl never move the focus: capitals type, and Ctrl+A, X, V, Z edit
// the box (on the page, in a frame, multi-line, an editable combo box).
TEST_P(PreferencesEditing, ModifierKeysStayInTheBox) {
  fraPref& pref = show<fraPref>();
  Control& box = pref.control(GetParam().box);
  click(pref.control(GetParam().page));
  click(box);
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_Delete);
  type(box, "Joe's Diner");
  EXPECT_EQ(box.get("Text").toTextOrEmpty(), "Joe's Diner");
  EXPECT_EQ(pref.activeControl(), &box);
  EXPECT_TRUE(inputWidget(widget(box))->hasFocus());
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(box.get("Text").toTextOrEmpty(), "");
  press(Qt::Key_V, Qt::ControlModifier);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.get("Text").toTextOrEmpty(), "Joe's DinerJoe's Diner");
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.get("Text").toTextOrEmpty(), "Joe's Diner");
  EXPECT_EQ(pref.activeControl(), &box);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PreferencesEditing,
                         ::testing::Values(EditCase{"cmd1", "txtName"}, EditCase{"cmd1", "txtAddress1"},
                                           EditCase{"cmd2", "txtFD1"}, EditCase{"cmd4", "txtInvoiceNote"},
                                           EditCase{"cmd4", "cboCurrency"}, EditCase{"cmd4", "txtC1"}),
                         [](const auto& test) { return std::string(test.param.box); });

// The pages show no scrap of their hidden tab headers, and the page control
// stands inside the window with a margin on both sides.
TEST_F(PreferencesUi, PagesShowNoHeaderAndFitTheWindow) {
  fraPref& pref = show<fraPref>();
  QWidget* pages = widget(pref.SSTab1);
  for (QTabBar* headers : pages->findChildren<QTabBar*>()) EXPECT_FALSE(headers->isVisible());
  EXPECT_EQ(pages->x(), window(pref)->clientArea()->width() - 1 - pages->geometry().right());
}

// The main road: a name typed with capitals is saved after Yes.
TEST_F(PreferencesUi, SavesWhatWasTyped) {
  fraPref& pref = show<fraPref>();
  saveScreenshot(pref);
  click(pref.txtName);
  press(Qt::Key_A, Qt::ControlModifier);
  type(pref.txtName, "Joe's Diner");
  dialogs().answer(MsgAnswer::Yes);
  click(pref.Command1);
  EXPECT_EQ(text("SELECT name FROM tblstatus"), "Joe's Diner");
  EXPECT_FALSE(app().forms().isLoaded<fraPref>());
}

// "Browse . ." takes only a shop's database: the program's own copies (the
// backups, the template, the emergency copy), a folder and another
// program's file are refused naming them, the path as it was; a shop's
// database elsewhere becomes the path.
TEST_F(PreferencesUi, BrowseTakesOnlyAShopsDatabase) {
  for (const char* copy : {"VardaBackup.mdb", "VardaBackup2.mdb", "newvarda.mdb", "EMBackup.mdb"})
    if (!std::filesystem::exists(path() / copy)) db().backupTo(path() / copy);
  std::filesystem::create_directory(path() / "folder.mdb");
  writeLines(path() / "notes.mdb", {"dear diary"});
  db().backupTo(path() / "elsewhere.mdb");
  writeLines(path() / "DefaultPath.txt", {database().string()});
  fraPref& pref = show<fraPref>();
  click(pref.cmd3);
  const std::pair<const char*, const char*> refused[] = {
      {"VardaBackup.mdb", "is one of the program's own files"}, {"VardaBackup2.mdb", "is one of the program's own files"},
      {"newvarda.mdb", "is one of the program's own files"},    {"EMBackup.mdb", "is one of the program's own files"},
      {"folder.mdb", "is a folder, not a database file"},        {"notes.mdb", "is not a database"},
  };
  for (const auto& [name, said] : refused) {
    SCOPED_TRACE(name);
    const std::string chosen = (path() / name).string();
    dialogs().clearLog();
    dialogs().choose(chosen);
    click(pref.Command4);
    ASSERT_FALSE(dialogs().messages().empty());
    EXPECT_EQ(dialogs().messages().back().text.rfind(chosen + " " + said, 0), 0u) << dialogs().messages().back().text;
    EXPECT_NE(dialogs().messages().back().text.find("; the database path was not changed."), std::string::npos);
    EXPECT_EQ(readFirstLine(path() / "DefaultPath.txt"), database().string());
  }
  dialogs().clearLog();
  dialogs().choose((path() / "elsewhere.mdb").string());
  click(pref.Command4);
  EXPECT_TRUE(dialogs().messages().empty()) << dialogs().messages().back().text;
  EXPECT_EQ(readFirstLine(path() / "DefaultPath.txt"), (path() / "elsewhere.mdb").string());
  EXPECT_EQ(pref.lblPath.caption(), (path() / "elsewhere.mdb").string());
}

}  // namespace
}  // namespace kelvaro::ui::testing
