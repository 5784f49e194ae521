// Tool tips: every control that carries one in the windows' design shows its
// text on its widget, and the meal planner's grid shows the note of the meal
// last loaded from it while the pointer rests on it.
#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

#include "platform/value/dates.h"
#include "recipes/meals/fraMeal.h"
#include "ui/qt_convert.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

struct NamedToolTip {
  const char* window;
  const char* control;
  const char* text;
};

constexpr const char* kActualCost = "Actual Cost = Unit Price / value of (Unit Spec)";
constexpr const char* kRecipeWindowTips[][2] = {
    {"Label20", "Type name of recipe in the recipe categories field then click here !"},
    {"Label21", "Type name of ingredient in the recipe categories field then click here !"},
    {"Label2", "Click To Choose Multiple Categories."},
    {"Label18", "I.e. 1.45 = 1 Hr & 45 Mins,  .30 = 30 Mins. etc."},
    {"Label19", "Click here to view picture (if present)"},
    {"flxg", "Double Click Here For  Full Recipe View."},
};

std::vector<NamedToolTip> namedToolTips() {
  std::vector<NamedToolTip> tips = {
      {"fraPlate", "Label13", "Click here to open plate filter tool."},
      {"fraIngredients", "Command1", kActualCost},
      {"fraIngredients", "Label2", "Type name of recipe or ingredient in the filter field then click here !"},
      {"fraMainInv1", "Command1", kActualCost},
      {"fraMainInv2", "cmdCalculate", kActualCost},
      {"fraEditIngredient", "flxg", "Double click here to change ingredient unit using conversion calculator"},
  };
  for (const char* window : {"frmMain", "frmMain2"}) {
    for (const auto& [control, text] : kRecipeWindowTips) tips.push_back({window, control, text});
  }
  return tips;
}

// The text of the tip shown while the pointer rests in the middle of a
// widget (of a grid's cells).
QString restingTip(QWidget* widget) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
  QHelpEvent rest(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
  QApplication::sendEvent(widget, &rest);
  const QString shown = QToolTip::text();
  QToolTip::hideText();
  return shown;
}

// Each named control of each window carries its text in the model and on
// its widget, and shows it to a resting pointer.
TEST(ToolTips, EveryNamedControlShowsItsText) {
  ShopFrontEnd shop;
  for (const NamedToolTip& tip : namedToolTips()) {
    SCOPED_TRACE(std::string(tip.window) + "." + tip.control);
    std::unique_ptr<Form> design = shop.app().forms().createDesign(tip.window);
    ASSERT_NE(design, nullptr);
    const Control& control = design->control(tip.control);
    ASSERT_FALSE(control.isNull());
    EXPECT_EQ(control.toolTipText(), tip.text);
    FormWindow window(*design, shop.renderer());
    window.show();
    QWidget* widget = window.widgetFor(control);
    ASSERT_NE(widget, nullptr);
    widget->setVisible(true);  // some start hidden until their window's Load
    EXPECT_EQ(widget->toolTip(), qs(tip.text));
    EXPECT_EQ(restingTip(widget), qs(tip.text));
  }
}

class MealNoteUi : public ShopWindows {
 protected:
  // Thursday 17 December 2026; the meal is on the Thursday tab.
  MealNoteUi() : ShopWindows(ScriptedSetup{.now = JoinDateTime({2026, 12, 17, 10, 0, 0})}) {
    db().execute(
        "INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, NoteID, Daily) "
        "VALUES ('12/17/2026 ', 'Pie', '6', 'Dinner', 5, 'Serve warm with cream', 'Yes', 'No')");
    closeDb();
  }
};

// A click on a meal's row gives the grid that meal's note as its tool tip;
// a click on the header row leaves it.
TEST_F(MealNoteUi, TheGridShowsTheNoteOfTheLoadedMeal) {
  fraMeal& w = show<fraMeal>();
  ASSERT_EQ(w.SSTab1.tab(), 3);
  auto* grid = widget<QTableView>(w.flxg(3));
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(w.flxg(3).rows(), 2);
  EXPECT_EQ(grid->toolTip(), "");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
  settle();
  EXPECT_EQ(w.Text1.text(), "Serve warm with cream");
  EXPECT_EQ(grid->toolTip(), "Serve warm with cream");
  EXPECT_EQ(restingTip(grid), "Serve warm with cream");
  QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(grid->columnViewportPosition(1) + 5, 5));
  settle();
  EXPECT_EQ(w.flxg(3).toolTipText(), "Serve warm with cream");
}

}  // namespace
}  // namespace kelvaro::ui::testing
