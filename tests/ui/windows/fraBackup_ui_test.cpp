// The text backup window through the real widgets: opened from the recipe
// window's menu, a data set ticked with the mouse, Enter runs the backup;
// the restore brings the written rows back; Esc closes without a run.
#include "maintenance/fraBackup.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

#include <QCheckBox>

namespace kelvaro::ui::testing {
namespace {

class BackupUi : public ShopWindows {
 protected:
  // The recipe window's shortcut pressed; the backup window it opened.
  fraBackup* openWith(Qt::Key key) {
    press(Qt::Key(key), Qt::ControlModifier);
    settle();
    return app().forms().find<fraBackup>();
  }
  // A click on the box itself, where a user ticks it.
  void tick(const CheckBox& box) {
    QWidget* w = widget(box);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    settle();
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const auto& m : dialogs().messages()) out.push_back(m.text);
    return out;
  }
};

// The main road: Units alone backed up, the table emptied, Units restored.
TEST_F(BackupUi, UnitsBackedUpAndRestored) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  auto* backup = openWith(Qt::Key_B);  // Ctrl+B: Backup
  ASSERT_NE(backup, nullptr);
  saveScreenshot(*backup);
  EXPECT_FALSE(w.enabled());
  tick(backup->Check5);
  EXPECT_FALSE(backup->Check7.isChecked());
  press(Qt::Key_Return);
  EXPECT_FALSE(app().forms().isLoaded("fraBackup"));
  EXPECT_TRUE(w.enabled());
  EXPECT_EQ(texts(), (std::vector<std::string>{"Backup May Take Some Time, Please Be Patient", "Backup Complete !"}));
  db().execute("DELETE FROM tblunits");

  backup = openFromMenu<fraBackup>(w, "Restore Backup");
  ASSERT_NE(backup, nullptr);
  saveScreenshot(*backup, "fraBackup_restore");
  EXPECT_EQ(backup->Command2.caption(), "Restore");
  tick(backup->Check5);
  click(backup->Command2);
  EXPECT_EQ(text("SELECT count(*) FROM tblunits"), "10");
  EXPECT_EQ(texts().back(), "Restore Complete !");
  EXPECT_FALSE(app().forms().isLoaded("fraBackup"));
}

// Esc is the cancel button: the window closes without a run and the recipe
// window is usable again.
TEST_F(BackupUi, EscapeClosesWithoutARun) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  auto* backup = openFromMenu<fraBackup>(w, "Backup ");
  ASSERT_NE(backup, nullptr);
  press(Qt::Key_Escape);
  EXPECT_FALSE(app().forms().isLoaded("fraBackup"));
  EXPECT_TRUE(w.enabled());
  EXPECT_TRUE(texts().empty());
}

}  // namespace
}  // namespace kelvaro::ui::testing
