// The substitutions list through its real widgets, opened from the recipe
// window's Tools menu: New Item, the four boxes typed and added, an entry
// clicked and rewritten, a delete answered Yes, and OK.
#include "recipes/fraSubstitutions.h"
#include "recipes/recipe_window.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class SubstitutionsUi : public ShopWindows {};

TEST_F(SubstitutionsUi, AddRewriteDelete) {
  RecipeWindow& w = dynamic_cast<RecipeWindow&>(show("frmMain2"));
  auto* s = openFromMenu<fraSubstitutions>(w, "Substitutions And Equivalents");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Command2.caption(), "Add");

  type(s->Text3, "Buttermilk");
  type(s->Text1, "1 cup");
  type(s->Text5, "250 ml");
  type(s->Text2, "milk and lemon");
  click(s->Command2);
  EXPECT_EQ(text("SELECT Measure || '|' || equivalent || '|' || Substitutions FROM tblsubstitutions"),
            "1 cup|250 ml|milk and lemon");
  EXPECT_EQ(s->Command2.caption(), "Update");
  saveScreenshot(*s);

  clickEntry(s->List1, 0);
  EXPECT_EQ(s->Text5.text(), "250 ml");
  type(s->Text3, "'s");
  click(s->Command2);
  EXPECT_EQ(text("SELECT ingredients FROM tblsubstitutions"), "Buttermilk's");

  dialogs().answer(MsgAnswer::Yes);
  click(s->Command3);
  EXPECT_EQ(text("SELECT count(*) FROM tblsubstitutions"), "0");
  EXPECT_EQ(s->Command2.caption(), "Add");
  click(s->Command4);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraSubstitutions"));
  EXPECT_TRUE(w.enabled());
}

}  // namespace
}  // namespace kelvaro::ui::testing
