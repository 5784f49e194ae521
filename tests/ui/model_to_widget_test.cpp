// Model to screen: a property set by code on a shown form shows in its
// widget at once, for every control kind.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QMenuBar>
#include <functional>

#include "platform/print/font_faces.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"
#include "ui/ui_fixture.h"

namespace kelvaro::ui::testing {
namespace {

// Tables each case as a pair of functions: one changes the form through its model, the other reads
// the Qt widgets and answers whether the change arrived. The parameterised test runs both on one
// fixture with no event processing in between, so an update that waited for the event loop would
// fail. The grid tests after it go further, to painted pixels, focus and mouse clicks, where the
// grid's row numbers and the table model's differ by the heading row. The font test at the end
// needs no form and asks Qt which family it really picked.
struct ModelChange {
  const char* what;
  std::function<void(DemoForm&)> change;
  std::function<bool(const UiTest&, DemoForm&)> shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModelChange. Without it a failing case would print the struct as raw bytes.
void PrintTo(const ModelChange& change, std::ostream* os) { *os << change.what; }

// The parameter comes in through WithParamInterface because UiTest already brings the test base
// class; TestWithParam would add a second one.
class ModelToWidget : public UiTest, public ::testing::WithParamInterface<ModelChange> {};

// Row and column are the table model's, counted from 0 without the heading row: grid row 1 is row
// 0 here.
QString cell(const QTableView* table, int row, int col) {
  return table->model()->index(row, col).data().toString();
}

// A case's functions capture nothing and work only on what they are handed, so a case relies on
// the fixture's starting form and not on the cases before it.
const ModelChange kChanges[] = {
    {"ButtonCaption", [](DemoForm& f) { f.cmdOK.setCaption("&Go"); },
     [](const UiTest& t, DemoForm&) { return t.widget<QPushButton>("cmdOK")->text() == "&Go"; }},
    {"ButtonBackColor", [](DemoForm& f) { f.cmdColor.setBackColor(Color(0x112233)); },
     [](const UiTest& t, DemoForm&) {
       // Three different bytes pin the channel order: the highest byte of the number is red, the
       // lowest blue.
       return t.widget<QPushButton>("cmdColor")->palette().color(QPalette::Button) ==
              QColor(0x11, 0x22, 0x33);
     }},
    {"LabelCaption", [](DemoForm& f) { f.lblStatus.setCaption("Rostiva Bistro & Grill"); },
     [](const UiTest& t, DemoForm&) { return t.widget<QLabel>("lblStatus")->text() == "Rostiva Bistro & Grill"; }},
    {"LabelForeColorAndBold", [](DemoForm& f) { f.lblStatus.setForeColor(Color(0xFF0000)); f.lblStatus.setFontBold(true); },
     [](const UiTest& t, DemoForm&) {
       auto* l = t.widget<QLabel>("lblStatus");
       return l->palette().color(QPalette::WindowText) == Qt::red && l->font().bold();
     }},
    {"TextBoxText", [](DemoForm& f) { f.txtName.setText("Maria"); },
     [](const UiTest& t, DemoForm&) { return t.widget<QLineEdit>("txtName")->text() == "Maria"; }},
    {"TextBoxLockedAndPassword", [](DemoForm& f) { f.txtName.setLocked(true); f.txtName.setPasswordChar("#"); },
     [](const UiTest& t, DemoForm&) {
       auto* e = t.widget<QLineEdit>("txtName");
       // Only the echo mode is compared, not the character "#" itself.
       return e->isReadOnly() && e->echoMode() == QLineEdit::Password;
     }},
    {"MultiLineText", [](DemoForm& f) { f.txtNotes.setText("one\r\ntwo"); },
     [](const UiTest& t, DemoForm&) {
       // The pair "\r\n" must end up as one line break; taken as two breaks it would read back as
       // "one\n\ntwo".
       return t.widget<QPlainTextEdit>("txtNotes")->toPlainText() == "one\ntwo";
     }},
    {"CheckBoxGrayed", [](DemoForm& f) { f.chkKeepOpen.setValue(2); },
     [](const UiTest& t, DemoForm&) {
       return t.widget<QCheckBox>("chkKeepOpen")->checkState() == Qt::PartiallyChecked;
     }},
    {"OptionButtonGroup", [](DemoForm& f) { f.optSize(1).setValue(true); },
     [](const UiTest& t, DemoForm&) {
       const UiTest& v = t;
       // Both buttons are read because choosing index 1 must also clear index 0 of the same group.
       return v.widget<QRadioButton>("optSize", 1)->isChecked() && !v.widget<QRadioButton>("optSize", 0)->isChecked();
     }},
    {"ComboListIndexAndItems", [](DemoForm& f) { f.cboType.addItem("Drive Thru"); f.cboType.setListIndex(3); },
     [](const UiTest& t, DemoForm&) {
       auto* c = t.widget<QComboBox>("cboType");
       // List indexes count from 0, so index 3 is the fourth entry, the one just added.
       return c->count() == 4 && c->currentText() == "Drive Thru";
     }},
    {"ListItemsAndSelection", [](DemoForm& f) { f.lstItems.removeItem(0); f.lstItems.setListIndex(1); },
     [](const UiTest& t, DemoForm&) {
       auto* l = t.widget<QListWidget>("lstItems");
       // Index 1 is applied after the removal, so "Pizza" stood at index 2 before. Qt keeps the
       // current row and the selection apart, hence a check of each.
       return l->count() == 4 && l->currentRow() == 1 && l->item(1)->isSelected() && l->item(1)->text() == "Pizza";
     }},
    {"GridCellsRowsAndCurrentCell", [](DemoForm& f) { f.flxOrders.addItem("Salad\t1\t6.00"); f.flxOrders.setTextMatrix(1, 1, "5"); f.flxOrders.setRow(5); },
     [](const UiTest& t, DemoForm&) {
       auto* g = t.widget<QTableView>("flxOrders");
       // Grid row 0 is the heading and lives in the header data, so five model rows mean six grid
       // rows. setTextMatrix(1, 1) lands in model cell (0, 1), and setRow(5) makes model row 4
       // current, the added "Salad" line whose cells were split at the tabs.
       return g->model()->rowCount() == 5 && cell(g, 0, 1) == "5" && cell(g, 4, 0) == "Salad" &&
              g->currentIndex().row() == 4 && g->model()->headerData(2, Qt::Horizontal).toString() == "Price";
     }},
    {"TabPageShowsItsControls", [](DemoForm& f) { f.tabPages.setTab(1); },
     [](const UiTest& t, DemoForm&) {
       const UiTest& v = t;
       // isVisible also takes the parents into account, so a control on a page that is not showing
       // counts as hidden even if its own property was never changed.
       return v.widget<QWidget>("tabPages")->findChild<QTabBar*>()->currentIndex() == 1 &&
              v.widget<QPlainTextEdit>("txtNotes")->isVisible() && !v.widget<QLabel>("lblOrderPage")->isVisible();
     }},
    {"CalendarDate", [](DemoForm& f) { f.calDate.setDay(25); },
     [](const UiTest& t, DemoForm&) {
       // Only the day is set; year and month must survive from the date the calendar already had.
       return t.widget<QCalendarWidget>("calDate")->selectedDate() == QDate(2026, 12, 25);
     }},
    {"ProgressValue", [](DemoForm& f) { f.prgLoad.setValue(80); },
     [](const UiTest& t, DemoForm&) { return t.widget<QProgressBar>("prgLoad")->value() == 80; }},
    {"PictureByTheSystemsName",
     [](DemoForm& f) {
       QImage picture(8, 8, QImage::Format_RGB32);
       picture.fill(Qt::red);
       // QImage::save does not create folders, so this one must exist first.
       QDir(QString::fromStdString(f.app()->path())).mkpath("Pictures");
       picture.save(QString::fromStdString(f.app()->path() + "/Pictures/Logo.PNG"));
       // Both names differ from the saved "Pictures/Logo.PNG" in letter case and use backslashes.
       // On a case-sensitive file system, opening them literally would find nothing and leave the
       // pixmap and icon null.
       f.imgLogo.setPicture("\\pictures\\logo.png");
       f.cmdColor.setPicture("\\Pictures\\LOGO.png");
     },
     [](const UiTest& t, DemoForm&) {
       return !t.widget<QLabel>("imgLogo")->pixmap().isNull() && !t.widget<QPushButton>("cmdColor")->icon().isNull();
     }},
    {"ToolTipText",
     [](DemoForm& f) {
       f.lblStatus.setToolTipText("Click here to open plate filter tool.");
       f.flxOrders.setToolTipText("Serve warm");
     },
     [](const UiTest& t, DemoForm&) {
       return t.widget<QLabel>("lblStatus")->toolTip() == "Click here to open plate filter tool." &&
              t.widget<QTableView>("flxOrders")->toolTip() == "Serve warm";
     }},
    {"FrameCaption", [](DemoForm& f) { f.fraSize.setCaption("Portion"); },
     [](const UiTest& t, DemoForm&) { return t.widget<QGroupBox>("fraSize")->title() == "Portion"; }},
    {"PictureBoxBackColor", [](DemoForm& f) { f.picLogo.setBackColor(Color(0x00FF00)); },
     [](const UiTest& t, DemoForm&) { return t.widget<QLabel>("picLogo")->palette().color(QPalette::Window) == Qt::green; }},
    {"ShapeFillColor", [](DemoForm& f) { f.shpMark.setFillColor(Color(0x0000FF)); },
     [](const UiTest& t, DemoForm&) {
       QWidget* shape = t.widget<QWidget>("shpMark");
       // The shape is a plain widget with no colour property to ask for, so it is painted into an
       // image; the centre pixel lies in the fill, away from an outline.
       return shape->grab().toImage().pixelColor(shape->rect().center()) == Qt::blue;
     }},
    {"UpDownDisabled", [](DemoForm& f) { f.updQty.setEnabled(false); },
     [](const UiTest& t, DemoForm&) { return !t.widget<QWidget>("updQty")->isEnabled(); }},
    {"LineEnds", [](DemoForm& f) { f.linRule.setPoints(150, 150, 1500, 150); },
     [](const UiTest& t, DemoForm&) {
       // In pixels the line runs from (10, 10) to (100, 10), which covers 91 by 1. The widget has
       // one pixel more on each side: it starts at 9, 9 and measures 93 by 3.
       return t.widget<QWidget>("linRule")->geometry() == QRect(9, 9, 93, 3);
     }},
    {"VisibleEnabledAndGeometry", [](DemoForm& f) { f.cmdAsk.setVisible(false); f.cmdOK.setEnabled(false); f.cmdColor.move(150, 4500, 1500, 600); },
     [](const UiTest& t, DemoForm&) {
       const UiTest& v = t;
       // Twips divided by 15: 150 gives 10, 4500 gives 300, 1500 gives 100 and 600 gives 40.
       return !v.widget<QWidget>("cmdAsk")->isVisible() && !v.widget<QWidget>("cmdOK")->isEnabled() &&
              v.widget<QWidget>("cmdColor")->geometry() == QRect(10, 300, 100, 40);
     }},
    {"MenuCheckAndCaption", [](DemoForm& f) { f.mnuViewBold.setChecked(true); f.mnuFileExit.setEnabled(false); },
     [](const UiTest& t, DemoForm&) {
       auto actions = t.window()->menuBar()->actions();
       // Menu entries are found by position, and a separator counts as an action too, so
       // reordering the form's menus changes what is tested here.
       return actions[1]->menu()->actions()[0]->isChecked() && !actions[0]->menu()->actions()[2]->isEnabled();
     }},
    {"FormCaptionAndDisabled", [](DemoForm& f) { f.setCaption("Renamed"); f.setEnabled(false); },
     [](const UiTest& t, DemoForm&) {
       // The controls keep their look; what lies over them takes the mouse.
       QWidget* button = t.widget<QWidget>("cmdOK");
       // childAt expects window coordinates, so the button's centre is mapped first.
       const QPoint at = button->mapTo(t.window(), button->rect().center());
       // Disabling the window widget itself would disable its children as well, and the button
       // would report false. childAt returns the topmost visible child at the point, which must no
       // longer be the button.
       return t.window()->windowTitle() == "Renamed" && button->isEnabled() && t.window()->childAt(at) != button;
     }},
};

// Each change made by code is on screen right after the statement.
TEST_P(ModelToWidget, ShowsAtOnce) {
  GetParam().change(form());
  EXPECT_TRUE(GetParam().shown(*this, form()));
}

// The case name becomes the end of the test name, as in
// Kinds/ModelToWidget.ShowsAtOnce/ButtonCaption, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Kinds, ModelToWidget, ::testing::ValuesIn(kChanges),
                         [](const auto& test) { return std::string(test.param.what); });

class GridLooks : public UiTest {};

// The selected cells show in the grid's own selection colours.
TEST_F(GridLooks, SelectedCellsInTheGridsColours) {
  form().flxOrders.setBackColorSel(colors::kCyan);
  form().flxOrders.setForeColorSel(colors::kBlack);
  form().flxOrders.setRow(2);
  form().flxOrders.setCol(0);
  auto* table = widget<QTableView>("flxOrders");
  // Grid row 2 is model row 1. visualRect answers in viewport coordinates, which is why the
  // viewport is grabbed and not the whole table.
  const QRect cell = table->visualRect(table->model()->index(1, 0));
  const QImage shown = table->viewport()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(cell.right() - 4, cell.top() + 3), QColor(0, 255, 255));
}

// A listing just filled has its pick in the heading row: no row shows chosen,
// also once the table takes the focus (its own first cell is not made
// current); a row clicked is then the one both show.
TEST_F(GridLooks, FilledListingShowsNoRowChosenUntilOneIsClicked) {
  Grid& grid = form().flxOrders;
  // One row leaves just the heading, so the two added lines become grid rows 1 and 2.
  grid.setRows(1);
  grid.addItem("Salad\t1\t6.00");
  grid.addItem("Soup\t2\t4.00");
  ASSERT_EQ(grid.rowSel(), 0);
  auto* table = widget<QTableView>("flxOrders");
  // Sent directly, the focus event arrives whether or not the window system activates the window.
  // On focus a Qt item view with no current cell would otherwise move to its first one.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(table, &focusIn);
  EXPECT_FALSE(table->currentIndex().isValid());
  EXPECT_FALSE(table->selectionModel()->hasSelection());
  EXPECT_EQ(grid.rowSel(), 0);

  // Model row 1 is clicked, which the grid must report as row 2.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 0)).center());
  EXPECT_EQ(grid.rowSel(), 2);
  EXPECT_EQ(table->currentIndex().row(), 1);
  EXPECT_TRUE(table->selectionModel()->isSelected(table->model()->index(1, 0)));
}

// The heading of a fixed first column shows in the corner above it.
TEST_F(GridLooks, FixedColumnHeadingInTheCorner) {
  Grid& grid = form().flxOrders;
  auto* table = widget<QTableView>("flxOrders");
  grid.setFixedCols(1);
  // The corner is a button that QTableView creates itself and offers no accessor for, so it is
  // looked up by its type among the children.
  auto* corner = table->findChild<QAbstractButton*>();
  ASSERT_NE(corner, nullptr);
  const QImage shown = corner->grab().toImage();
  int dark = 0;
  // Each comparison adds 0 or 1. Lightness runs from 0 to 255, so below 100 is dark; asking for
  // more than 10 such pixels keeps a stray one from passing as text.
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) dark += shown.pixelColor(x, y).lightness() < 100;
  EXPECT_GT(dark, 10) << "the corner shows no heading";
}

// Every face the system names shows on screen in its installed stand-in
// (Qt names the foundry, "P052 [urw]", where two files share a family).
TEST(ScreenFonts, KnownFacesShowInTheirFamilies) {
  for (const FontFace& face : KnownFontFaces())
    for (bool bold : {false, true}) {
      // QFontInfo reports the font Qt actually matched, where QFont would just repeat the
      // requested name. Bold is tried separately because it can come from a different font file.
      const QString shown = QFontInfo(qfont(Font{std::string(face.name), 12, bold}, Scale(1.0))).family();
      // The part before " [" is compared, so "P052 [urw]" counts as "P052"; a name without a
      // bracket stays whole.
      EXPECT_EQ(shown.section(" [", 0, 0).toStdString(), face.family) << face.name << (bold ? " bold" : "");
    }
}

}  // namespace
}  // namespace kelvaro::ui::testing
