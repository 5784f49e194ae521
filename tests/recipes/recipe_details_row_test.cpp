// The recipe's row type: each column it declares is the table's, fills its
// own member, and a save writes a changed column only while it stands as
// read, leaving the row's other columns as they are.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "recipes/recipe_details_row.h"

namespace kelvaro {
namespace {

// One entry drives a full round for its column: stored is read, typed is saved over it, then
// elsewhere is written before a second save. The three values must differ from one another. If
// typed equalled stored, the first save would have nothing to write, and if elsewhere equalled
// stored, the final check could not tell a refused save from one that went through.
struct ColumnCase {
  RecipeDetailsColumn column;
  const char* name;                    // the table's column
  // A function rather than a pointer to member, because C++ has no pointer to member for a single
  // array element and the category slots are elements of one array.
  Variant& (*member)(RecipeDetails&);  // the member it fills
  Variant stored, typed, elsewhere;    // as stored, as the window changes it, as another terminal writes it
};

template <Variant RecipeDetails::*m>
Variant& Member(RecipeDetails& r) { return r.*m; }
// The slot counts from 0 while the column names count from 1, so Slot<0> goes with Categoryname
// and Slot<7> with Categoryname8.
template <int slot>
Variant& Slot(RecipeDetails& r) { return r.categories[slot]; }

// OtherColumns walks this table too, so an entry added here is both tested itself and watched for
// stray writes while the other columns are tested.
const ColumnCase kCases[] = {
    {RecipeDetailsColumn::Recipe, "Recipe", Member<&RecipeDetails::recipe>, Variant("Pie"), Variant("Tart"),
     Variant("pie")},
    {RecipeDetailsColumn::Recipeby, "Recipeby", Member<&RecipeDetails::recipeby>, Variant("Ann"), Variant("Bo"),
     Variant("Cy")},
    {RecipeDetailsColumn::Servings, "Servings", Member<&RecipeDetails::servings>, Variant(4.0), Variant(6.0),
     Variant(8.0)},
    {RecipeDetailsColumn::ServingType, "ServingType", Member<&RecipeDetails::servingtype>, Variant("slices"),
     Variant("cups"), Variant("Slices")},
    {RecipeDetailsColumn::NewServings, "newservings", Member<&RecipeDetails::newservings>, Variant(4.0),
     Variant(6.0), Variant(8.0)},
    {RecipeDetailsColumn::PrepTime, "PrepTime", Member<&RecipeDetails::preptime>, Variant("1 hr"), Variant("2 hr"),
     Variant("3 hr")},
    {RecipeDetailsColumn::Notes, "Notes", Member<&RecipeDetails::notes>, Variant("Cool"), Variant("Warm"),
     Variant("Hot")},
    {RecipeDetailsColumn::PicturePath, "picturepath", Member<&RecipeDetails::picturepath>, Variant("pie.jpg"),
     Variant("tart.jpg"), Variant("Pie.jpg")},
    {RecipeDetailsColumn::Category1, "Categoryname", Slot<0>, Variant("Cakes"), Variant("Pies"), Variant("Tarts")},
    {RecipeDetailsColumn::Category2, "Categoryname2", Slot<1>, Variant("Cakes"), Variant("Pies"), Variant("Tarts")},
    {RecipeDetailsColumn::Category3, "Categoryname3", Slot<2>, Variant("Cakes"), Variant("Pies"), Variant("Tarts")},
    {RecipeDetailsColumn::Category4, "Categoryname4", Slot<3>, Variant("Cakes"), Variant("Pies"), Variant("Tarts")},
    {RecipeDetailsColumn::Category5, "Categoryname5", Slot<4>, Variant("Cakes"), Variant("Pies"), Variant("Tarts")},
    {RecipeDetailsColumn::Category6, "Categoryname6", Slot<5>, Variant("Cakes"), Variant("Pies"), Variant("Tarts")},
    {RecipeDetailsColumn::Category7, "Categoryname7", Slot<6>, Variant("Cakes"), Variant("Pies"), Variant("Tarts")},
    {RecipeDetailsColumn::Category8, "Categoryname8", Slot<7>, Variant("Cakes"), Variant("Pies"), Variant("Tarts")},
    {RecipeDetailsColumn::YieldType, "YieldType", Member<&RecipeDetails::yieldtype>, Variant("lbs"), Variant("kg"),
     Variant("LBS")},
    {RecipeDetailsColumn::LaborCost, "laborcost", Member<&RecipeDetails::laborcost>, Variant(12.5), Variant(14.0),
     Variant(15.0)},
    {RecipeDetailsColumn::CostWaste, "costwaste", Member<&RecipeDetails::costwaste>, Variant(5.0), Variant(10.0),
     Variant(0.0)},
    {RecipeDetailsColumn::TotalCost, "TotalCost", Member<&RecipeDetails::totalcost>, Variant(3.25), Variant(4.5),
     Variant(5.75)},
    {RecipeDetailsColumn::PrintCopies, "printcopies", Member<&RecipeDetails::printcopies>, Variant(1), Variant(2),
     Variant(3)},
    {RecipeDetailsColumn::PrintYield, "printyield", Member<&RecipeDetails::printyield>, Variant("Yes"),
     Variant("No"), Variant("YES")},
    {RecipeDetailsColumn::PrintCost, "printcost", Member<&RecipeDetails::printcost>, Variant("Yes"), Variant("No"),
     Variant("yes")},
    {RecipeDetailsColumn::PrintPercent, "printpercent", Member<&RecipeDetails::printpercent>, Variant("Yes"),
     Variant("No"), Variant("YES")},
    {RecipeDetailsColumn::PrintCategories, "PrintCategories", Member<&RecipeDetails::printcategories>,
     Variant("Yes"), Variant("No"), Variant("yes")},
    {RecipeDetailsColumn::PrintAuthor, "PrintAuthor", Member<&RecipeDetails::printauthor>, Variant("Yes"),
     Variant("No"), Variant("YES")},
    {RecipeDetailsColumn::PrintPicture, "printpicture", Member<&RecipeDetails::printpicture>, Variant("Yes"),
     Variant("No"), Variant("yes")},
};
// A column added to the enum ahead of End stops the build until it has a case here. Only the
// number is compared, so a column entered twice in place of another would pass.
static_assert(std::size(kCases) == static_cast<std::size_t>(RecipeDetailsColumn::End));

// Every column of the row but `name` as it stands, as text.
std::string OtherColumns(Database& db, const std::string& name) {
  std::string others;
  // A Null is written as "-" and an empty text as nothing, so a save that turned one into the
  // other would show up. The comparison is by characters, since one side is a std::string.
  for (const ColumnCase& c : kCases)
    if (c.name != name)
      others += db.scalar(std::string("SELECT ifnull(") + c.name + ", '-') FROM tblrecipedetails WHERE ID = 7")
                    .toTextOrEmpty() + "|";
  return others;
}

// All cases share row 7, and nothing is reset between them: when Recipeby is tested, Recipe still
// holds "pie" from the round before. Each round therefore sets its own starting value and takes
// its own picture of the other columns.
TEST(RecipeDetailsRow, EachColumnSavedOnlyWhileItStands) {
  testing::ShopApp t;
  Database& db = t.db();
  db.execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, Categoryname5, laborcost) "
             "VALUES (7, '7', 'Base', 2, 'Soups', 9)");
  for (const ColumnCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A column name cannot be bound as a parameter, so it is joined into the text; the value is
    // bound.
    const std::string set = std::string("UPDATE tblrecipedetails SET ") + c.name + " = ? WHERE ID = 7";
    db.execute(set, {c.stored});
    const RowDef<RecipeDetails>& def = RecipeDetailsRow({c.column});
    // Taken once, before either save, and compared after both.
    const std::string others = OtherColumns(db, c.name);

    LoadedRecipeDetails loaded = def.loadFirst(db, "ID = ?1", {Variant(7)}, "ID").value();
    // The key is filled although the definition was asked for one column only.
    EXPECT_EQ(loaded.asRead().id, 7);
    EXPECT_TRUE(SameStoredValue(c.member(loaded.row), c.stored));
    c.member(loaded.row) = c.typed;
    // The second half of the round builds on this save, so a failure here ends the whole test,
    // later columns included.
    ASSERT_TRUE(def.save(db, loaded));
    // Read with plain SQL instead of the row definition, so an error shared by its load and save
    // cannot hide itself.
    EXPECT_TRUE(SameStoredValue(db.scalar(std::string("SELECT ") + c.name + " FROM tblrecipedetails WHERE ID = 7"),
                                c.typed));
    EXPECT_EQ(OtherColumns(db, c.name), others);

    // Another terminal's change of the column, letter case alone too, stands.
    LoadedRecipeDetails shown = def.saved(loaded);
    // Written after the saved state was taken, so that state is now out of date. For Servings: 4
    // is read, 6 saved, 8 written here, and the attempt to save 4 must fail and leave 8.
    db.execute(set, {c.elsewhere});
    c.member(shown.row) = c.stored;
    EXPECT_FALSE(def.save(db, shown));
    EXPECT_TRUE(SameStoredValue(db.scalar(std::string("SELECT ") + c.name + " FROM tblrecipedetails WHERE ID = 7"),
                                c.elsewhere));
    // A refused save must not touch the rest of the row either.
    EXPECT_EQ(OtherColumns(db, c.name), others);
  }
}

}  // namespace
}  // namespace kelvaro
