// The recipe manager worked through its real widgets: picking recipes with
// the mouse (Ctrl for a second one), the list's right-click pop-up, Enter in
// a header box, a tool window from the menu bar, View All, a new recipe
// refused and cancelled; and a screenshot of each layout for people to look
// at (screenshots/frmMain2.png, screenshots/frmMain.png in the build folder).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

// The recipe book of the tests: three recipes, one with lines and directions.
void AddRecipes(Database& db) {
  db.execute(
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, newservings, ServingType, Notes, "
      "YieldType) VALUES (1, '1', 'cherry tart', 'Ann', 8, 8, 'slices', '', 'usoz'), (2, '2', 'apple pie', 'Bob', "
      "6, 6, 'pieces', 'Serve warm with cream.', 'uswt'), (3, '3', 'Banana bread', 'Cy', 10, 10, 'loaf', '', '')");
  db.execute(
      "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients, Yield) VALUES (2, 1, 2.5, "
      "'Cups', 'flour', 0.7), (2, 2, 0.5, 'lb', 'butter', 0.5), (2, 3, 6, 'Ea.', 'apples -- sliced', 1.5)");
  db.execute("INSERT INTO tbldirections (RecipeID, Steps, Directions) VALUES (2, 1, 'Rub the butter into the "
             "flour.'), (2, 2, 'Fill with apples and bake for 40 minutes.')");
  db.execute("INSERT INTO tblcategory (ID, category) VALUES (1, 'Desserts'), (2, 'Breads')");
}

class RecipeWindowUi : public ShopWindows {
 protected:
  explicit RecipeWindowUi(const ScriptedSetup& setup = {}) : ShopWindows(setup) {
    AddRecipes(db());
    closeDb();
  }
  RecipeWindow& open(const char* name) { return dynamic_cast<RecipeWindow&>(show(name)); }
  void clickEntry(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(list->viewport(), button, keys, list->visualItemRect(list->item(row)).center());
  }
};

class SmallRecipeWindowUi : public RecipeWindowUi {
 protected:
  SmallRecipeWindowUi() : RecipeWindowUi({.screenWidth = 800, .screenHeight = 600}) {}
};

QAction* findAction(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions) {
    if (a->text().remove('&') == text) return a;
    if (a->menu())
      if (QAction* inner = findAction(a->menu()->actions(), text)) return inner;
  }
  return nullptr;
}

TEST_F(RecipeWindowUi, MainRoadThroughTheWidgets) {
  RecipeWindow& w = open("frmMain2");
  auto* list = widget<QListWidget>(w.lstRecipeList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "apple pie");
  EXPECT_EQ(widget<QLineEdit>(w.txtRecipeName)->text(), "apple pie");
  saveScreenshot(w);

  // A click shows the recipe; Ctrl+click adds a second one to the selection.
  clickEntry(list, 1);
  EXPECT_EQ(widget<QLineEdit>(w.txtRecipeName)->text(), "Banana bread");
  EXPECT_EQ(w.Text2.text(), "3");
  clickEntry(list, 2, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(w.lstRecipeList.selCount(), 2);

  // The right button pops up "Recipe Edit" and leaves the selection alone.
  QString popupTitle;
  QTimer::singleShot(50, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* a : menu->actions()) popupTitle += a->text() + "|";
      menu->close();
    }
  });
  clickEntry(list, 0, Qt::RightButton);
  EXPECT_TRUE(popupTitle.contains("Full Recipe View")) << popupTitle.toStdString();
  EXPECT_EQ(w.lstRecipeList.selCount(), 2);
  EXPECT_FALSE(w.lstRecipeList.selected(0));

  // Enter released in the serving type moves on to "Edit Ingredients".
  QLineEdit* servingType = widget<QLineEdit>(w.Text1);
  QTest::mouseClick(servingType, Qt::LeftButton);
  QTest::keyClick(servingType, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.activeControl() == &w.cmdEditIngredients; }));

  // A tool from the menu bar disables the window until the tool closes.
  QAction* currency = findAction(window(w)->menuBar()->actions(), "Set Currency Symbol");
  ASSERT_NE(currency, nullptr);
  currency->trigger();
  Form* tool = app().forms().find("fraCurrency");
  ASSERT_NE(tool, nullptr);
  EXPECT_FALSE(w.enabled());
  window(*tool)->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.enabled(); }));

  // View All lists the book again and shows the first recipe.
  QTest::mouseClick(widget<QAbstractButton>(w.cmdViewAll), Qt::LeftButton);
  EXPECT_EQ(w.lstRecipeList.listIndex(), 0);
  EXPECT_EQ(widget<QLineEdit>(w.txtRecipeName)->text(), "apple pie");
  EXPECT_EQ(w.Label6.caption(), "Listing All: 3  Recipes");
}

// New Recipe, a name typed, Save refused for want of ingredient lines,
// then Cancel: the book is as before and the list usable again.
TEST_F(RecipeWindowUi, NewRecipeRefusedThenCancelled) {
  RecipeWindow& w = open("frmMain2");
  QTest::mouseClick(widget<QAbstractButton>(w.cmdNewRecipe), Qt::LeftButton);
  EXPECT_FALSE(widget<QListWidget>(w.lstRecipeList)->isEnabled());
  QLineEdit* name = widget<QLineEdit>(w.txtRecipeName);
  EXPECT_TRUE(name->hasFocus() || w.activeControl() == &w.txtRecipeName);
  QTest::keyClicks(name, "Plum cake");
  EXPECT_EQ(w.txtRecipeName.text(), "Plum cake");
  QTest::mouseClick(widget<QAbstractButton>(w.cmdSave), Qt::LeftButton);
  ASSERT_FALSE(dialogs().messages().empty());
  EXPECT_EQ(dialogs().messages().back().title, "Recipe Must Contain Ingredient(s)!");
  // The ingredient editor opened over the disabled window; closing it
  // enables the window again.
  Form* editor = app().forms().find("fraEditIngredient");
  ASSERT_TRUE(editor && window(*editor));
  click(editor->control("cmdExit"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.enabled(); }));
  QTest::keyClick(name, Qt::Key_Escape);  // Esc is the Cancel button
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.lstRecipeList.enabled(); }));
  EXPECT_EQ(widget<QLineEdit>(w.txtRecipeName)->text(), "apple pie");
  EXPECT_EQ(text("SELECT count(*) FROM tblrecipedetails"), "3");
}

// The 800 x 600 layout on its screen: opens maximized.
TEST_F(SmallRecipeWindowUi, SmallLayoutOpensMaximized) {
  RecipeWindow& w = open("frmMain");
  EXPECT_EQ(w.windowState(), 2);
  EXPECT_TRUE(window(w)->isMaximized() || window(w)->isFullScreen() ||
              window(w)->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(w.Combo1.text(), "All Recipes");
  saveScreenshot(w);
}

}  // namespace
}  // namespace kelvaro::ui::testing
