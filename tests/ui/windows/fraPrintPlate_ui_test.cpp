// The menu item card's print options through the real widgets: Print on the
// editor, two copies typed over the "1", the picture ticked with the mouse,
// Print; the stored options, the card as one job of two copies, the editor
// usable again.
#include "menu/fraPlate.h"
#include "menu/fraPrintPlate.h"
#include "platform/print/output_sinks.h"
#include "shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class PrintPlateUi : public ShopWindows {
 protected:
  PrintPlateUi() {
    db().executeScript(
        "UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees';"
        "INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste, price, printcopies, printpicture) VALUES "
        "(1, 'Stew', 'Main', '1', 'Entrees', 0, 9.5, 1, 'No');"
        "INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item) VALUES (1, 0.5, 'lb', 'Beef');");
    closeDb();
  }
};

TEST_F(PrintPlateUi, CopiesAndPictureThenPrint) {
  auto& editor = dynamic_cast<fraPlate&>(show("fraPlate"));
  click(editor.cmdPrint);
  settle();
  auto* options = app().forms().find<fraPrintPlate>();
  ASSERT_NE(options, nullptr);
  ASSERT_NE(window(*options), nullptr);
  EXPECT_FALSE(editor.enabled());
  EXPECT_EQ(options->Text1.text(), "1");
  click(options->Text1);
  press(Qt::Key_A, Qt::ControlModifier);
  type(options->Text1, "2");
  click(options->Check1);
  EXPECT_EQ(options->Check1.value(), 1);
  saveScreenshot(*options);
  click(options->Command1);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraPrintPlate"));
  EXPECT_TRUE(editor.enabled());
  EXPECT_EQ(text("SELECT printcopies || ' ' || printpicture FROM tblplates"), "2 Yes");
  ASSERT_EQ(printed().jobs().size(), 1u);
  EXPECT_EQ(printed().jobs()[0].copies, 2);
  const std::string card = printed().pageTexts().at(0);
  EXPECT_NE(card.find("Price :  $ 9.50"), std::string::npos) << card;
  EXPECT_NE(card.find("Beef"), std::string::npos) << card;
}

}  // namespace
}  // namespace kelvaro::ui::testing
