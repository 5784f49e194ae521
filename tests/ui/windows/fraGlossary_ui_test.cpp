// The glossary through its real widgets, opened from the recipe window's
// Tools menu: New Item, a term and a two-line definition typed and added
// (the window stays in Add for the next term), a term clicked and
// rewritten, and OK.
#include "recipes/fraGlossary.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class GlossaryUi : public ShopWindows {
 protected:
  GlossaryUi() {
    db().execute("INSERT INTO tblglossary (item, Desc) VALUES ('Sear', 'brown quickly')");
    closeDb();
  }
};

TEST_F(GlossaryUi, AddAndRewrite) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  auto* g = openFromMenu<fraGlossary>(w, "Glossary");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Text3.text(), "Sear");

  click(g->Command5);
  type(g->Text3, "Roux");
  type(g->Text2, "flour");
  press(Qt::Key_Return);
  type(g->Text2, "cooked in fat");
  click(g->Command2);
  EXPECT_EQ(text("SELECT Desc FROM tblglossary WHERE item = 'Roux'"), "flour\r\ncooked in fat");
  EXPECT_EQ(g->Command2.caption(), "Add");
  EXPECT_EQ(g->List1.listIndex(), -1);
  saveScreenshot(*g);

  clickEntry(g->List1, g->List1.findItem("Sear"));
  click(g->Command6);  // Cancel: back to Update on the first term
  EXPECT_EQ(g->Command2.caption(), "Update");
  clickEntry(g->List1, g->List1.findItem("Sear"));
  type(g->Text3, "ed");
  click(g->Command2);
  EXPECT_EQ(text("SELECT count(*) FROM tblglossary WHERE item = 'Seared'"), "1");

  click(g->Command4);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraGlossary"));
  EXPECT_TRUE(w.enabled());
}

}  // namespace
}  // namespace kelvaro::ui::testing
