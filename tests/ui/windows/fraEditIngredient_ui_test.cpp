// The ingredient editor through its widgets: opened from the recipe window,
// a line typed and added, loaded by a click in the grid, updated, moved with
// the arrows, and the editor closed, which redraws the recipe window; and
// the costing road: costed on opening, the waste entered (stored only while
// the stored waste stands as the editor read it), the cost analysis;
// an ingredient at its field's limit typed, stored whole and exported and
// read back whole, one character more not taken by the box, and a
// preparation that makes the line too long refused.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "core/field_limits.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_writers.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class IngredientEditorUi : public ShopWindows {
 protected:
  IngredientEditorUi() {
    db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings) VALUES (1, '1', "
                 "'Bread', 4, 4)");
    db().execute("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (300, '300', "
                 "'Onion', 'lb', 2)");
    db().execute("INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, "
                 "Static, Units, staticunits, Ingredients, Yield, ingredid) VALUES (1, '1', 1, '1', 1, 2, 2, 'lb', "
                 "'lb', 'Flour', 2, '93')");
    closeDb();
  }
  void typeInto(const Control& box, const QString& text) {
    click(box);
    if (auto* edit = qobject_cast<QLineEdit*>(inputWidget(widget(box)))) edit->selectAll();
    type(box, text);
  }
};

TEST_F(IngredientEditorUi, LineAddedLoadedUpdatedMovedAndClosed) {
  auto& recipes = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  dialogs().answer(MsgAnswer::No);  // no costing now
  click(recipes.cmdEditIngredients);
  auto* editor = app().forms().find<fraEditIngredient>();
  ASSERT_TRUE(editor && window(*editor));
  EXPECT_FALSE(recipes.enabled());
  EXPECT_EQ(dialogs().messages().back().text, "Would you like to cost your ingredients ?");

  typeInto(editor->txtInput, "1 1/2");
  typeInto(editor->Combo1, "l");  // completed from the unit list, the last match
  EXPECT_EQ(editor->Combo1.text(), "litres");
  typeInto(editor->Combo1, "lbs");
  press(Qt::Key_Return);  // Enter moves on to the ingredient box
  settle();
  EXPECT_EQ(editor->activeControl(), &editor->Combo2);
  typeInto(editor->Combo2, "Onion");
  typeInto(editor->txtPrep, "diced");
  press(Qt::Key_Return);  // Enter in the preparation box adds the line
  settle();
  QTableView* grid = widget<QTableView>(editor->flxg);
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(editor->flxg.rows(), 3);
  EXPECT_EQ(editor->flxg.textMatrix(2, 3), "Onion -- diced");
  EXPECT_EQ(editor->flxg.textMatrix(2, 4), "3.00");
  EXPECT_EQ(editor->Label5.caption(), "3.00");
  saveScreenshot(*editor);

  // A click loads the line; a changed amount updates it.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 3)).center());
  settle();
  EXPECT_EQ(editor->cmdAdd.caption(), "Update");
  EXPECT_EQ(editor->Combo2.text(), "Onion");
  EXPECT_EQ(editor->txtPrep.text(), "diced");
  typeInto(editor->txtInput, "2");
  click(editor->cmdAdd);
  settle();
  EXPECT_EQ(editor->flxg.textMatrix(2, 1), "2.00");
  EXPECT_EQ(editor->flxg.textMatrix(2, 3), "Onion -- diced");
  EXPECT_EQ(editor->cmdAdd.caption(), "Add");

  // The Up arrow moves the loaded line above Flour.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 3)).center());
  settle();
  widget(editor->UpDown1)->setFocus();  // the arrows take the keyboard
  press(Qt::Key_Up);
  settle();
  EXPECT_EQ(editor->flxg.textMatrix(1, 3), "Onion -- diced");

  click(editor->cmdExit);
  settle();
  EXPECT_TRUE(recipes.enabled());
  EXPECT_FALSE(app().forms().isLoaded("fraEditIngredient"));
  EXPECT_EQ(recipes.flxg.textMatrix(1, 2), "Onion -- diced");
  EXPECT_EQ(recipes.flxg.textMatrix(2, 2), "Flour");
}

TEST_F(IngredientEditorUi, CostedOnOpeningThenAnalysed) {
  db().execute("INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, "
               "Static, Units, staticunits, Ingredients, Yield, ingredid) VALUES (2, '2', 1, '1', 2, 32, 32, 'oz', "
               "'oz', 'onion -- diced', 2, '93')");
  closeDb();
  auto& recipes = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  dialogs().answer(MsgAnswer::Yes);  // cost the lines now
  click(recipes.cmdEditIngredients);
  settle();
  auto* editor = app().forms().find<fraEditIngredient>();
  ASSERT_TRUE(editor && window(*editor));
  ASSERT_EQ(editor->flxg.rows(), 3);
  EXPECT_EQ(editor->flxg.textMatrix(2, 4), "4.00");  // 32 oz of an item at 2 per lb
  EXPECT_EQ(editor->Label5.caption(), "4.00");
  EXPECT_EQ(editor->SSTab1.tab(), 0);

  // Waste on the costing page: Enter recalculates the total.
  editor->SSTab1.setTab(1);
  settle();
  // A waste that is no percent is refused naming its box; the total stays.
  const std::string before = editor->Label16.caption();
  for (const char* waste : {"1e1", "8,25", "-5"}) {
    typeInto(editor->txtWaste, waste);
    press(Qt::Key_Return);
    settle();
    ASSERT_FALSE(dialogs().messages().empty()) << waste;
    EXPECT_EQ(dialogs().messages().back().text.rfind("Waste ( As % of Recipe Cost) must be a percent", 0), 0u)
        << dialogs().messages().back().text;
    EXPECT_EQ(editor->Label16.caption(), before) << waste;
  }
  typeInto(editor->txtWaste, "50");
  press(Qt::Key_Return);
  settle();
  EXPECT_EQ(editor->Label16.caption(), "6.00");
  constexpr const char* kStored =
      "SELECT CAST(round(costwaste) AS INTEGER) || '|' || CAST(round(TotalCost * 100) AS INTEGER) FROM "
      "tblrecipedetails WHERE ID = 1";
  EXPECT_EQ(text(kStored), "50|600");
  // Another terminal's waste stored meanwhile: Enter stores nothing, the
  // user is told and the editor shows the waste as it stands; Enter again
  // on it stores the waste typed.
  db().execute("UPDATE tblrecipedetails SET costwaste = 25 WHERE ID = 1");
  closeDb();
  typeInto(editor->txtWaste, "40");
  dialogs().clearLog();
  press(Qt::Key_Return);
  settle();
  ASSERT_EQ(dialogs().messages().size(), 1u);
  EXPECT_NE(dialogs().messages().back().text.find("changed at another terminal while it was shown: nothing was stored"),
            std::string::npos)
      << dialogs().messages().back().text;
  EXPECT_EQ(editor->txtWaste.text(), "25");
  EXPECT_EQ(text(kStored), "25|600");
  typeInto(editor->txtWaste, "50");
  dialogs().clearLog();
  press(Qt::Key_Return);
  settle();
  for (const auto& m : dialogs().messages()) ADD_FAILURE() << m.text;
  EXPECT_EQ(editor->Label16.caption(), "6.00");
  EXPECT_EQ(text(kStored), "50|600");
  closeDb();
  saveScreenshot(*editor);
  click(editor->cmdExit);
  settle();

  click(recipes.cmdCosting);
  settle();
  ASSERT_FALSE(dialogs().messages().empty());
  EXPECT_EQ(dialogs().messages().back().title, "Cost Analysis");
  EXPECT_EQ(dialogs().messages().back().text.rfind("    Total Recipe Cost: $ 6.00\r      Cost Per Serving: $ 1.50\r", 0), 0u)
      << dialogs().messages().back().text;
  EXPECT_FALSE(app().forms().isLoaded("fraEditIngredient"));
}

TEST_F(IngredientEditorUi, AnIngredientAtItsLimitIsStoredWholeAndNoMoreIsTaken) {
  const int limit = static_cast<int>(FieldLimit("tblingredients", "Ingredients"));
  QString words;
  while (words.size() < limit) words += QString("Minced onion%1 ").arg(words.size() % 10);
  words = words.left(limit - 1) + "s";
  auto& recipes = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  dialogs().answer(MsgAnswer::No);  // no costing now
  click(recipes.cmdEditIngredients);
  auto* editor = app().forms().find<fraEditIngredient>();
  ASSERT_TRUE(editor && window(*editor));
  typeInto(editor->txtInput, "2");
  typeInto(editor->Combo1, "lb");
  typeInto(editor->Combo2, words + "x");  // the box takes no character past the limit
  EXPECT_EQ(editor->Combo2.text(), words.toStdString());
  dialogs().clearLog();
  click(editor->cmdAdd);
  settle();
  for (const auto& m : dialogs().messages()) ADD_FAILURE() << m.text;
  EXPECT_EQ(db().scalar("SELECT Ingredients FROM tblingredients WHERE ingredientid <> 1").toTextOrEmpty(),
            words.toStdString());
  // Out through the book's own format and back, whole.
  const std::vector<ReadRecipeRecord> records = ReadQzwBackup(RecipeExportBytes(db(), RecipeFileFormat::Qzw, {1}));
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(records.front().recipe) << records.front().reason;
  ASSERT_EQ(records.front().recipe->lines.size(), 2u);
  EXPECT_EQ(records.front().recipe->lines.back().text, words.toStdString());
  closeDb();

  // The ingredient and its preparation together longer than the field: refused, nothing stored.
  typeInto(editor->txtInput, "1");
  typeInto(editor->Combo1, "lb");
  typeInto(editor->Combo2, words.left(limit - 5));
  typeInto(editor->txtPrep, "diced");
  dialogs().clearLog();
  click(editor->cmdAdd);
  settle();
  ASSERT_FALSE(dialogs().messages().empty());
  EXPECT_EQ(dialogs().messages().back().title, "Ingredient Too Long");
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblingredients WHERE RecipeID = 1").toInt64(), 2);
}

}  // namespace
}  // namespace kelvaro::ui::testing
