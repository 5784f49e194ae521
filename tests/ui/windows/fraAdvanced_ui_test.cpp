// Advanced categorizing through its real widgets: opened from the menu bar,
// a name word typed and "Categorize" pressed.
#include <QAction>
#include <QTest>

#include "recipes/fraAdvanced.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

// Seeds one recipe whose name holds the typed word and one whose name lacks it, so a single run
// shows both what categorizing changes and what it leaves alone.
class AdvancedUi : public ShopWindows {
 protected:
  AdvancedUi() {
    db().executeScript(
        "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, Categoryname) VALUES (1, '1', 'Banana Bread', "
        "6, 'Cakes'), (2, '2', 'Stew', 4, '');"
        "INSERT INTO tblcategory (ID, categoryid, category) VALUES (1, 1, 'Breads');");
    closeDb();
  }
};

TEST_F(AdvancedUi, CategorizeByName) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  QAction* advanced = menuAction(w, "Advanced Categorizing");
  ASSERT_NE(advanced, nullptr);
  advanced->trigger();
  settle();
  auto* form = app().forms().find<fraAdvanced>();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(w.enabled());
  // The only category seeded is already showing, so the test never picks one.
  EXPECT_EQ(form->Combo1.text(), "Breads");
  saveScreenshot(*form);

  type(form->Text1, "bread");
  click(form->Command1);
  EXPECT_EQ(dialogs().messages().back().text, "Finished Categorizing !");
  // Lower-case "bread" matches Banana Bread: Breads takes the first category column and the
  // earlier Cakes moves to Categoryname2.
  EXPECT_EQ(text("SELECT Categoryname || ',' || Categoryname2 FROM tblrecipedetails WHERE ID = 1"), "Breads,Cakes");
  EXPECT_EQ(text("SELECT Categoryname FROM tblrecipedetails WHERE ID = 2"), "");
  window(*form)->close();
  // Polled with events running, so the recipe window may be enabled again after close() has
  // returned.
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.enabled(); }));
}

}  // namespace
}  // namespace kelvaro::ui::testing
