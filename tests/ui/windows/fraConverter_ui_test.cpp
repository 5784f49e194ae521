// The kitchen converter through its real widgets, opened from the recipe
// window's menu: Weight chosen on opening, an amount typed, the units
// clicked, "=", a click on another to-unit converting again, and the
// sixteenths option following the recipe window's Smart Fractions check.
#include "recipes/fraConverter.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ConverterUi : public ShopWindows {};

TEST_F(ConverterUi, ConvertsAndFormatsOnce) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  QAction* smart = menuAction(w, "Smart Fractions");
  ASSERT_NE(smart, nullptr);
  smart->trigger();
  settle();
  ASSERT_TRUE(w.mnuSmartFractions.checked());
  auto* c = openFromMenu<fraConverter>(w, "Conversion Calc.");
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(w.enabled());
  EXPECT_TRUE(c->OptWeight.value());
  EXPECT_FALSE(c->cmdPaste.enabled());

  type(c->txtInput, "1 1/2");
  clickEntry(c->lstInput, 1);  // Pounds
  clickEntry(c->lstOutput, 0);  // Ounces
  EXPECT_EQ(c->lblAnswer.caption(), "");
  click(c->Command1);
  EXPECT_EQ(c->txtInput.text(), "1.50");
  EXPECT_EQ(c->Label1.caption(), "24.00");
  clickEntry(c->lstOutput, 2);  // Kilograms, converted at once
  EXPECT_EQ(c->lblOutput.caption(), "0.6804");
  click(c->Option3);
  EXPECT_EQ(c->Label1.caption(), "11/16");
  EXPECT_FALSE(c->Option3.value());
  saveScreenshot(*c);

  press(Qt::Key_Escape);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraConverter"));
  EXPECT_TRUE(w.enabled());
}

}  // namespace
}  // namespace kelvaro::ui::testing
