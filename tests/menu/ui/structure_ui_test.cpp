// The menu structure windows through the real widgets: tab captions saved
// and a menu added from the captions window's picker, a combination meal
// added, copied and updated, the pizza definition changed, a storage location added and renamed
// with Enter; and a screenshot of each to look at.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <iostream>

#include "fixtures/shop_app.h"
#include "menu/menu_item_forms.h"
#include "menu_shop_ui.h"

namespace kelvaro::ui::testing {
namespace {

// Drives the menu structure forms with mouse clicks and key presses, then checks both what the
// widgets show and what reached the shop's file. The constructor stores a small known menu before
// a form is opened; open shows a form and waits for its window, and view finds a widget by its
// control's name. Each check through sql opens the file anew, so it sees stored rows and not a
// form's own state. Within a test the steps build on each other: list rows and button captions
// depend on the clicks before them.
class StructureUi : public MenuShopUi {
 protected:
  StructureUi() {
    {
      // The inner block closes this connection before a test opens its first form.
      auto db = shop();
      db->execute("UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'");
      db->execute("INSERT INTO tblplates (id, Plate, Waste) VALUES (1, 'Soup', 0), (2, 'Salad', 0)");
      db->execute("INSERT INTO tblcombo (id, combo, Cost, opt1) VALUES (1, 'Lunch Deal', '4', 'Soup')");
    }
  }
  Form& open(const char* name) {
    Form* form = app_->forms().get(name);
    form->show();
    // EXPECT and not ASSERT, because a fatal assertion can't return from a function that gives
    // back a reference.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(renderer_->window(*form)));
    return *form;
  }
  template <class W>
  W* view(Form& form, std::string_view name, int index = -1) const {
    // The cast gives null when the control's widget is not a W, so the type asked for must match
    // the control's kind. The index picks one of several controls sharing a name.
    return qobject_cast<W*>(renderer_->widget(form.control(name, index)));
  }
  void screenshot(Form& form) {
    QCoreApplication::processEvents();
    const QString path = QDir::current().absoluteFilePath(QString::fromStdString(form.name() + ".png"));
    ASSERT_TRUE(renderer_->window(form)->grab().save(path));
    std::cout << "screenshot: " << path.toStdString() << '\n';
  }
};

TEST_F(StructureUi, TabCaptionsSavedAndAMenuAdded) {
  Form& tabs = open("fraMenuName");
  EXPECT_EQ(view<QLineEdit>(tabs, "txtMenuName", 0)->text(), "Entrees");
  typeInto(view<QLineEdit>(tabs, "txtMenuName", 1), "sides ");
  // Set up before the click, since the message box opens while the click is still being handled.
  whenModalOpens([](QWidget* box) { clickButton(box, "OK"); });
  QTest::mouseClick(view<QPushButton>(tabs, "cmdSave"), Qt::LeftButton);
  // Saving puts all captions in capitals, the untouched "Entrees" too, and keeps the typed
  // trailing blank.
  EXPECT_EQ(sql("SELECT Menu1 || '|' || Menu2 FROM tblMenuTab WHERE Category = 1"), "ENTREES|SIDES ");
  screenshot(tabs);

  auto* picker = view<QComboBox>(tabs, "cboSelect");
  QTest::mouseClick(picker->lineEdit(), Qt::LeftButton);
  QTest::keyClick(picker, Qt::Key_Down);  // "...Edit Menu"
  Form* menus = app_->forms().find("fraQMenu");
  ASSERT_NE(menus, nullptr);
  EXPECT_FALSE(tabs.enabled());
  typeInto(view<QLineEdit>(*menus, "txtNewcategory"), "Patio");
  QTest::keyClick(view<QLineEdit>(*menus, "txtNewcategory"), Qt::Key_Return);  // Enter: Add
  EXPECT_EQ(sql("SELECT count(*) FROM tblMenuTab WHERE CategoryName = 'Patio'"), "1");
  EXPECT_EQ(view<QListWidget>(*menus, "lstCategoryList")->count(), 2);
  screenshot(*menus);
  QTest::mouseClick(view<QPushButton>(*menus, "cmdExit"), Qt::LeftButton);
  EXPECT_TRUE(tabs.enabled());
  // Closing the menus window refilled the picker: Main, Patio and the edit entry. It shows a menu
  // again, not the edit entry that was picked.
  EXPECT_EQ(picker->count(), 3);
  EXPECT_EQ(picker->currentText(), "Main");
}

TEST_F(StructureUi, CombinationMealAddedCopiedAndUpdated) {
  Form& meals = open("fraCombo");
  EXPECT_EQ(view<QLineEdit>(meals, "Text3")->text(), "Lunch Deal");
  QTest::mouseClick(view<QPushButton>(meals, "Command5"), Qt::LeftButton);  // New Item
  typeInto(view<QLineEdit>(meals, "Text3"), "Family Deal");
  typeInto(view<QLineEdit>(meals, "txtCost"), "9.50");
  auto* option = view<QComboBox>(meals, "Combo1", 1);
  QTest::mouseClick(option->lineEdit(), Qt::LeftButton);
  QTest::keyClicks(option, "Salad");
  QTest::mouseClick(view<QPushButton>(meals, "Command2"), Qt::LeftButton);
  EXPECT_EQ(sql("SELECT Cost || '|' || opt1 FROM tblcombo WHERE combo = 'Family Deal'"), "9.5|Salad");
  EXPECT_EQ(view<QPushButton>(meals, "Command2")->text(), "Update");
  auto* list = view<QListWidget>(meals, "List1");
  // The list goes by name, so the new meal stands before "Lunch Deal" although it was added later.
  EXPECT_EQ(list->item(0)->text(), "Family Deal");
  screenshot(meals);

  // A right click on the list offers "Duplicate".
  QStringList items;
  // Must come before the right click, during which the pop-up opens and items is filled. The copy
  // found below shows that the entry was also chosen.
  whenPopupOpens(items);
  QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(items, QStringList({"Duplicate"}));
  EXPECT_EQ(sql("SELECT opt1 FROM tblcombo WHERE combo = 'Family Deal (Copy)'"), "Salad");
  EXPECT_EQ(list->count(), 3);

  // "Update" (after the add and the copy) rewrites the meal picked, which
  // stays shown; after Cancel, "Add" adds.
  auto* save = view<QPushButton>(meals, "Command2");
  ASSERT_EQ(save->text(), "Update");
  // Row 2 is "Lunch Deal", after "Family Deal" and its copy.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(view<QLineEdit>(meals, "Text3")->text(), "Lunch Deal");
  typeInto(view<QLineEdit>(meals, "txtCost"), "6");
  QTest::mouseClick(save, Qt::LeftButton);
  // Still 3 meals, so the save added none; the copy has no cost and shows as "-".
  EXPECT_EQ(sql("SELECT count(*) || ' ' || group_concat(combo || ' ' || ifnull(Cost, '-'), ', ') "
                "FROM (SELECT combo, Cost FROM tblcombo ORDER BY combo)"),
            "3 Family Deal 9.5, Family Deal (Copy) -, Lunch Deal 6");
  EXPECT_EQ(list->currentItem()->text().toStdString(), "Lunch Deal");
  QTest::mouseClick(view<QPushButton>(meals, "Command6"), Qt::LeftButton);  // Cancel
  EXPECT_EQ(save->text(), "Add");
  typeInto(view<QLineEdit>(meals, "Text3"), "Kids Deal");
  QTest::mouseClick(save, Qt::LeftButton);
  // A save that still held the picked meal would have renamed "Lunch Deal" and left a count of 1.
  EXPECT_EQ(sql("SELECT count(*) FROM tblcombo WHERE combo IN ('Kids Deal', 'Lunch Deal')"), "2");
  EXPECT_EQ(save->text(), "Update");
}

TEST_F(StructureUi, PizzaDefinitionChanged) {
  Form& pizza = open("fraEditPizza");
  EXPECT_EQ(view<QLineEdit>(pizza, "txtSml")->text(), ".00");
  typeInto(view<QLineEdit>(pizza, "txtSml"), "1.25");
  typeInto(view<QLineEdit>(pizza, "txtTop", 1), "Olives");
  // Taken before cmdOk is clicked, as that destroys the form and pizza must not be used
  // afterwards.
  screenshot(pizza);
  QTest::mouseClick(view<QPushButton>(pizza, "cmdOk"), Qt::LeftButton);
  EXPECT_EQ(app_->forms().find("fraEditPizza"), nullptr);  // closed and destroyed
  EXPECT_EQ(sql("SELECT Sml || '|' || Item1 FROM tblPizza"), "1.25|Olives");
}

TEST_F(StructureUi, StorageLocationAddedAndRenamed) {
  Form& storage = open("fraStorage");
  typeInto(view<QLineEdit>(storage, "txtNewcategory"), "Walk-in");
  QTest::keyClick(view<QLineEdit>(storage, "txtNewcategory"), Qt::Key_Return);
  auto* list = view<QListWidget>(storage, "lstCategoryList");
  // "None" was there already, so the new location is row 1.
  ASSERT_EQ(list->count(), 2);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(view<QPushButton>(storage, "cmdCategoryAdd")->text(), "Update");
  typeInto(view<QLineEdit>(storage, "txtNewcategory"), "Cooler");
  QTest::keyClick(view<QLineEdit>(storage, "txtNewcategory"), Qt::Key_Return);
  // The second Enter renamed the picked row; an add would have left "Walk-in" beside "Cooler".
  EXPECT_EQ(sql("SELECT group_concat(Storage, ',') FROM tblStorage"), "None,Cooler");
  screenshot(storage);
}

}  // namespace
}  // namespace kelvaro::ui::testing
