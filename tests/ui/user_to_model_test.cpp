// Screen to model: the user's mouse and keys on the widgets (QTest events)
// reach the model as the same events a script sends.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "platform/forms/keys.h"
#include "ui/ui_fixture.h"

namespace kelvaro::ui::testing {
namespace {

struct UserAction {
  const char* what;
  std::function<void(UiTest&)> act;
  const char* status;  // lblStatus afterwards
};

void PrintTo(const UserAction& action, std::ostream* os) { *os << action.what; }

void clickListRow(QListWidget* list, int row, bool twice = false, Qt::KeyboardModifiers keys = {}) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, at);
  if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QPoint calendarDay(QCalendarWidget* calendar, const QString& day, QTableView** table) {
  *table = calendar->findChild<QTableView*>();
  QAbstractItemModel* days = (*table)->model();
  for (int r = 1; r < days->rowCount(); ++r) {
    for (int c = 0; c < days->columnCount(); ++c) {
      if (days->index(r, c).data().toString() == day) return (*table)->visualRect(days->index(r, c)).center();
    }
  }
  return {};
}

const UserAction kActions[] = {
    {"ButtonClick", [](UiTest& t) { QTest::mouseClick(t.widget<QPushButton>("cmdOK"), Qt::LeftButton); },
     "Pressed 1 times"},
    {"CheckBoxClick", [](UiTest& t) { QTest::mouseClick(t.widget<QCheckBox>("chkKeepOpen"), Qt::LeftButton); },
     "Close is refused"},
    {"OptionClick", [](UiTest& t) { QTest::mouseClick(t.widget<QRadioButton>("optSize", 1), Qt::LeftButton); },
     "Size: Large"},
    {"ListPick", [](UiTest& t) { clickListRow(t.widget<QListWidget>("lstItems"), 3); }, "Item: Salad"},
    {"ListDoubleClick", [](UiTest& t) { clickListRow(t.widget<QListWidget>("lstItems"), 1, true); }, "Chosen: Fries"},
    {"GridCellClick",
     [](UiTest& t) {
       auto* grid = t.widget<QTableView>("flxOrders");
       QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
     },
     "Row 2: Fries"},
    {"TabClick",
     [](UiTest& t) {
       auto* bar = t.widget<QWidget>("tabPages")->findChild<QTabBar*>();
       QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
     },
     "Tab 1 (was 0)"},
    {"CalendarPick",
     [](UiTest& t) {
       QTableView* days = nullptr;
       const QPoint at = calendarDay(t.widget<QCalendarWidget>("calDate"), "20", &days);
       QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, at);
     },
     "Date: 12/20/2026"},
    {"LabelClick", [](UiTest& t) { QTest::mouseClick(t.widget<QLabel>("lblTitle"), Qt::LeftButton); }, "Title clicked"},
    {"PictureClick", [](UiTest& t) { QTest::mouseClick(t.widget<QLabel>("picLogo"), Qt::LeftButton); },
     "Picture clicked"},
    {"ImageClick", [](UiTest& t) { QTest::mouseClick(t.widget<QLabel>("imgLogo"), Qt::LeftButton); }, "Image clicked"},
    {"FrameClick", [](UiTest& t) { QTest::mouseClick(t.widget<QWidget>("fraSize"), Qt::LeftButton, {}, QPoint(4, 40)); },
     "Frame clicked"},
    {"ComboPickFromList",
     [](UiTest& t) {
       auto* combo = t.widget<QComboBox>("cboType");
       combo->showPopup();
       QAbstractItemView* list = combo->view();
       QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
     },
     "Type: Delivery"},
    {"ComboArrowKey", [](UiTest& t) { QTest::keyClick(t.widget<QComboBox>("cboType"), Qt::Key_Down); },
     "Type: Pick Up"},
    {"TypedText",
     [](UiTest& t) {
       t.form().txtName.setText("");
       QTest::keyClicks(t.widget<QLineEdit>("txtName"), "Al");
     },
     "Name: Al"},
    {"EnterPressesDefaultButton", [](UiTest& t) { QTest::keyClick(t.widget<QLineEdit>("txtName"), Qt::Key_Return); },
     "Pressed 1 times"},
    {"AltAccessKey", [](UiTest& t) { QTest::keyClick(t.widget<QLineEdit>("txtName"), Qt::Key_P, Qt::AltModifier); },
     "Pressed 1 times"},
};

class UserToModel : public UiTest, public ::testing::WithParamInterface<UserAction> {};

// Each action runs the control's own event in the model.
TEST_P(UserToModel, RunsTheModelsEvent) {
  GetParam().act(*this);
  EXPECT_EQ(form().lblStatus.caption(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UserToModel, ::testing::ValuesIn(kActions),
                         [](const auto& test) { return std::string(test.param.what); });

class UserInput : public UiTest {};

// The up arrow raises Value by Increment; Change updates label and progress bar.
TEST_F(UserInput, UpDownArrowChangesValue) {
  QTest::mouseClick(widget<QWidget>("updQty")->findChildren<QToolButton*>().at(0), Qt::LeftButton);
  EXPECT_EQ(form().updQty.value(), 4);
  EXPECT_EQ(widget<QLabel>("lblQty")->text(), "Qty 4");
}

// A menu item chosen with the mouse runs its Click; the model's check mark shows.
TEST_F(UserInput, MenuItemClicked) {
  QMenuBar* bar = window()->menuBar();
  QAction* view = bar->actions().at(1);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(view).center());
  QMenu* menu = view->menu();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(0)).center());
  EXPECT_TRUE(form().mnuViewBold.checked());
  EXPECT_TRUE(menu->actions().at(0)->isChecked());
}

// A pop-up menu the form asks for shows its items; the one chosen runs its Click.
TEST_F(UserInput, PopupMenuItemChosen) {
  form().picLogo.onMouseDown = [this](int button, int, int, int) {
    if (button == keys::kRightButton) form().popupMenu(form().mnuView);
  };
  QStringList items;
  whenPopupOpens(items);
  QTest::mouseClick(widget<QLabel>("picLogo"), Qt::RightButton);
  EXPECT_EQ(items, QStringList({"&Bold Status"}));
  EXPECT_TRUE(form().mnuViewBold.checked());
}

// KeyPress may swallow a key: the text box never gets it; Change runs per typed key.
TEST_F(UserInput, KeyPressSwallowsKeys) {
  form().txtName.setText("");
  form().txtName.onKeyPress = [](int& ascii) {
    if (ascii >= '0' && ascii <= '9') ascii = 0;
  };
  QTest::keyClicks(widget<QLineEdit>("txtName"), "a1b2");
  EXPECT_EQ(form().txtName.text(), "ab");
  EXPECT_EQ(widget<QLineEdit>("txtName")->text(), "ab");
}

// Keys typed in a control inside a container (a tab page) are that control's.
TEST_F(UserInput, KeysInAContainedControlAreItsOwn) {
  form().tabPages.setTab(1);
  form().txtNotes.setText("");
  QTest::keyClicks(widget<QPlainTextEdit>("txtNotes"), "ok");
  EXPECT_EQ(form().activeControl(), &form().txtNotes);
  EXPECT_EQ(form().txtNotes.text(), "ok");
}

// Keys the text field handles itself (caret moves, Delete) come back as one edit.
TEST_F(UserInput, DeleteInTextFieldIsAnEdit) {
  auto* edit = widget<QLineEdit>("txtName");
  form().txtName.setText("abc");
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Right);
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(form().txtName.text(), "ac");
  EXPECT_EQ(form().txtName.selStart(), 1);
  EXPECT_EQ(form().lblStatus.caption(), "Name: ac");
}

// A text stored before its box had a limit is shown and kept whole: a caret
// key stores nothing, an edit may shorten it, nothing makes it grow.
TEST_F(UserInput, ATextLongerThanItsLimitIsKeptWhole) {
  auto* edit = widget<QLineEdit>("txtName");
  form().txtName.setMaxLength(3);
  form().txtName.setText("abcdef");
  EXPECT_EQ(edit->text(), "abcdef");
  QTest::keyClick(edit, Qt::Key_End);
  EXPECT_EQ(form().txtName.text(), "abcdef");
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(form().txtName.text(), "bcdef");
  QTest::keyClicks(edit, "xy");
  EXPECT_EQ(form().txtName.text(), "bcdef");
  form().txtName.setText("ab");
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, "xyz");
  EXPECT_EQ(form().txtName.text(), "abx");
}

// A key the text field passes over (Shift, Ctrl, F2) reaches the model once
// and leaves the focus in the box.
TEST_F(UserInput, KeysTheTextFieldIgnoresComeOnce) {
  std::vector<int> keyDowns;
  form().txtName.onKeyDown = [&](int& keyCode, int) { keyDowns.push_back(keyCode); };
  QTest::mouseClick(widget<QLineEdit>("txtName"), Qt::LeftButton);
  for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_F2}) QTest::keyClick(widget<QLineEdit>("txtName"), key);
  EXPECT_EQ(keyDowns, (std::vector<int>{16, 17, keys::kF1 + 1}));
  EXPECT_EQ(form().activeControl(), &form().txtName);
}

// A check box too narrow for its caption but tall enough wraps it, and a
// click on the second line ticks it.
TEST_F(UserInput, WrappedCheckBoxTakesAClickOnItsCaption) {
  form().chkKeepOpen.move(form().chkKeepOpen.left(), form().chkKeepOpen.top(), 1500, 600);
  auto* box = widget<QCheckBox>("chkKeepOpen");
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 10, box->height() - 6));
  EXPECT_EQ(form().lblStatus.caption(), "Close is refused");
}

// Tab moves the model's focus in tab order, and the widget focus follows it.
TEST_F(UserInput, TabMovesFocusThroughTheModel) {
  QTest::mouseClick(widget<QLineEdit>("txtName"), Qt::LeftButton);
  ASSERT_EQ(form().activeControl(), &form().txtName);
  QTest::keyClick(widget<QLineEdit>("txtName"), Qt::Key_Tab);
  EXPECT_EQ(form().activeControl(), &form().txtPin);
  EXPECT_TRUE(widget<QLineEdit>("txtPin")->hasFocus());
}

// A double click is one Click, then DblClick, as the original's mouse gave them.
TEST_F(UserInput, DoubleClickIsClickThenDblClick) {
  std::string events;
  for (Control* c : {static_cast<Control*>(&form().lblTitle), static_cast<Control*>(&form().txtName)}) {
    c->onClick = [&] { events += "C"; };
    c->onDblClick = [&] { events += "D"; };
  }
  for (QWidget* w : {widget<QWidget>("lblTitle"), widget<QWidget>("txtName")}) {
    QTest::mouseClick(w, Qt::LeftButton);  // press, release; then press, double click, release
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
  }
  EXPECT_EQ(events, "CDCD");
}

// Dragging over the grid extends the selection from the pressed cell.
TEST_F(UserInput, GridDragSelects) {
  auto* grid = widget<QTableView>("flxOrders");
  auto at = [grid](int row, int col) { return grid->visualRect(grid->model()->index(row, col)).center(); };
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at(0, 0));
  QTest::mouseMove(grid->viewport(), at(2, 1));
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at(2, 1));
  EXPECT_EQ(form().flxOrders.row(), 1);
  EXPECT_EQ(form().flxOrders.rowSel(), 3);
  EXPECT_EQ(form().flxOrders.colSel(), 1);
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 6);
}

// Ctrl and Shift held on a click reach the extended selection of the model,
// and the widget shows the model's selection.
TEST_F(UserInput, ListClickPassesCtrlAndShift) {
  form().lstItems.setMultiSelect(2);
  auto* list = widget<QListWidget>("lstItems");
  clickListRow(list, 0);
  clickListRow(list, 2, false, Qt::ControlModifier);
  clickListRow(list, 4, false, Qt::ShiftModifier);
  clickListRow(list, 3, false, Qt::ControlModifier);
  EXPECT_EQ(form().lstItems.selectedIndexes(), (std::vector<int>{2, 4}));
  QList<int> shown;
  for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) shown << index.row();
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, QList<int>({2, 4}));
}

// A right press is a MouseDown with button 2 and the position in twips.
TEST_F(UserInput, RightButtonIsMouseDown) {
  int button = 0, x = -1;
  form().picLogo.onMouseDown = [&](int b, int, int px, int) { button = b; x = px; };
  QTest::mouseClick(widget<QLabel>("picLogo"), Qt::RightButton, {}, QPoint(10, 5));
  EXPECT_EQ(button, keys::kRightButton);
  EXPECT_EQ(x, 150);
}

// A disabled form ignores the mouse and the keys; enabled again, it takes them.
TEST_F(UserInput, DisabledFormIgnoresInput) {
  QWidget* button = widget<QWidget>("cmdOK");
  const QPoint at = button->mapTo(window(), button->rect().center());
  form().setEnabled(false);
  QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, at);
  QTest::keyClick(widget<QLineEdit>("txtName"), Qt::Key_Return);
  EXPECT_EQ(form().clicks, 0);
  form().setEnabled(true);
  QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(form().clicks, 1);
}

}  // namespace
}  // namespace kelvaro::ui::testing
