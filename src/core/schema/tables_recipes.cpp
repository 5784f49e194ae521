// Recipe tables: recipes, their ingredient lines and direction steps, and
// the reference lists of the recipe book (categories, units, substitutions,
// glossary) with the planned meals.
#include "core/schema/schema_catalog.h"

namespace kelvaro::schema {

namespace {

TableDef RecipeDetailsTable() {
  TableDef t;
  t.name = "tblrecipedetails";
  t.baseFields = FieldList()
                     .counter("ID")
                     .texts({"RecipeID", "Recipe", "Recipeby"})
                     .number("Servings")
                     .text("ServingType")
                     .number("newservings")
                     .numberRange("newservings", 2, 6)
                     .whole("servingcount")
                     .text("PrepTime")
                     .longText("Notes")
                     .texts({"picturepath", "Categoryname"})
                     .textRange("Categoryname", 2, 8)
                     .text("YieldType")
                     .numbers({"laborcost", "costwaste", "TotalCost"})
                     .whole("printcopies")
                     .texts({"printyield", "printcost", "printpercent", "PrintCategories",
                             "PrintAuthor", "printpicture"});
  // The recipe list reads the book's names and ids in name order from one
  // index; the category listing looks in any of the eight category fields.
  t.expressionIndexes = {{"Recipe_RecipeID", {"Recipe", "RecipeID"}, "\"Recipe\", \"RecipeID\""}};
  t.uniqueFields = {"Recipe"};  // recipe names are unique, letter case ignored
  t.lookupFields = {"Categoryname"};
  for (int i = 2; i <= 8; ++i) t.lookupFields.push_back("Categoryname" + std::to_string(i));
  return t;
}

TableDef IngredientsTable() {
  TableDef t;
  t.name = "tblingredients";
  t.baseFields = FieldList()
                     .counter("ingredientid")
                     .text("ingredientid2")
                     .whole("RecipeID")
                     .text("recipeid2")
                     .whole("Steps")
                     .number("Quantity")
                     .text("Units")
                     .number("Static")
                     .texts({"staticunits", "Ingredients"})
                     .numbers({"Yield", "yieldmetric", "Percent"})
                     .whole("PercentMain")
                     .text("ingredid")
                     .number("TheCost");
  // A recipe's lines are found by RecipeID; recipeid2 holds the same id as
  // text, so an index on it only slowed every added line.
  t.lookupFields = {"RecipeID"};
  t.droppedLookupFields = {"recipeid2"};
  return t;
}

TableDef DirectionsTable() {
  TableDef t;
  t.name = "tbldirections";
  t.baseFields = FieldList()
                     .counter("directionsid")
                     .text("directionsid2")
                     .whole("RecipeID")
                     .text("recipeid2")
                     .whole("Steps")
                     .whole("steps2")
                     .longText("Directions");
  t.lookupFields = {"RecipeID"};
  t.droppedLookupFields = {"recipeid2"};
  return t;
}

TableDef CategoryTable() {
  TableDef t;
  t.name = "tblcategory";
  t.baseFields = FieldList().counter("ID").whole("categoryid").text("category");
  return t;
}

// A new database starts with the unit words the editors reduce units to.
TableDef UnitsTable() {
  TableDef t;
  t.name = "tblunits";
  t.baseFields = FieldList().counter("ID").whole("unitid").text("Unit");
  int id = 0;
  for (const char* unit : {"lb", "oz", "Gal", "Qt", "kg", "gm", "Ea.", "litres", "ml", "fl. oz"}) {
    ++id;
    t.newTableRows.push_back({{"ID", id}, {"unitid", id}, {"Unit", unit}});
  }
  return t;
}

TableDef SubstitutionsTable() {
  TableDef t;
  t.name = "tblsubstitutions";
  t.baseFields =
      FieldList().counter("id").texts({"Ingredients", "Measure", "Substitutions", "equivalent"});
  return t;
}

TableDef GlossaryTable() {
  TableDef t;
  t.name = "tblglossary";
  t.baseFields = FieldList().counter("id").text("Item").longText("Desc");
  t.lookupFields = {"Item"};  // the import looks up every term it reads
  return t;
}

TableDef MealsTable() {
  TableDef t;
  t.name = "tblmeals";
  t.baseFields = FieldList()
                     .counter("id")
                     .texts({"Date", "Recipe", "Servings", "Type"})
                     .whole("Day")
                     .texts({"Note", "NoteID", "Daily"})
                     .whole("RecipeID");
  t.lookupFields = {"Day"};
  return t;
}

}  // namespace

std::vector<TableDef> RecipeTables() {
  return {RecipeDetailsTable(), IngredientsTable(),   DirectionsTable(), CategoryTable(),
          UnitsTable(),         SubstitutionsTable(), GlossaryTable(),   MealsTable()};
}

}  // namespace kelvaro::schema
