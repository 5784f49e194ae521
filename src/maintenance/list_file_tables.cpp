// The eight list files as data: each file's table, columns in file order,
// key, restore mode, the writer's order and filter, and its messages.
#include "maintenance/list_files.h"

namespace kelvaro {

using F = ListField;

// Fields meet columns by position, so the order of columns is the file format itself, and required
// and key count along it. With no mode given, a category the table already holds, letter case
// aside, is left as it is. A new one is inserted, then gets its own new ID in categoryid. Blanks
// at the ends are kept (trim is false), so "Soup " and "Soup" are two keys.
const ListFile kCategoriesFile{
    .fileName = "categories.csv",
    .table = "tblcategory",
    .id = "ID",
    .columns = {{"category", F::Text, false}},
    .required = 1,
    .key = 0,
    .order = "category",
    .link = "categoryid",
    .missingMessage = "There Are No Categories To Be Restored !",
    .problemMessage = "Category Restore Has A Problem, Some Categories Will Not Be Restored Correctly.",
};

// The first fourteen columns, up to Onhand, must be there. A shorter line of fourteen fields
// overwrites only those and leaves Saleprice and the rest of the row as they were, so new columns
// belong at the end. The closing TAB is cut before the split, else such a line would count a
// fifteenth, empty field and blank Saleprice. BINARY leaves out only the exact spelling "No Cost";
// "no cost" is still written. headingKey must be lower case, as the first field is lower-cased
// before the comparison.
const ListFile kIngredientsFile{
    .fileName = "ingredients.csv",
    .table = "tblingredlist",
    .id = "ID",
    .columns = {{"ItemID", F::Text, true, false, false, nullptr, true},
                {"ingredientlist", F::Text, true, false, false, nullptr, false, true},
                {"UnitSpec"},
                {"UnitPrice", F::Number, true, true},
                {"Cost", F::Number, true, true, true},
                {"Unit", F::Text, true, true},
                {"Supplier", F::Text, true, true},
                {"SupplierID", F::WholeOrZero, true, true, false, "supplierid2"},
                {"Shop", F::Text, true, true},
                {"Count", F::Number},
                {"Inventory"},
                {"ParUnit"},
                {"Par", F::Number},
                {"Onhand", F::Number},
                // Added after the original fields: every column the item windows edit.
                {"Saleprice"},
                {"Discount"},
                {"Taxable"},
                {"Storage"},
                {"Note"},
                {"MinQty"},
                {"UnitCost"},
                {"Begin", F::Number}},
    .required = 14,
    .key = 1,
    .mode = ListRestoreMode::Overwrite,
    .order = "ingredientlist",
    .filter = "ingredientlist <> 'No Cost' COLLATE BINARY",
    .link = "ingredid",
    .closingTab = true,
    .headingKey = "itemid",
    .missingMessage = "There Are No Ingredients To Be Restored !",
    .problemMessage = "Ingredient Restore Has A Problem, Some Ingredients Will Not Be Restored Correctly.",
};

// Of two lines "Cup" and "cup" the first adds the row and the second counts as unchanged, since
// read() also knows the keys that earlier lines add.
const ListFile kUnitsFile{
    .fileName = "units.csv",
    .table = "tblunits",
    .id = "ID",
    .columns = {{"Unit", F::Text, false}},
    .required = 1,
    .key = 0,
    .order = "Unit",
    .link = "unitid",
    .missingMessage = "There Are No Units To Be Restored !",
    .problemMessage = "Units Restore Has A Problem, Some Units Will Not Be Restored Correctly.",
};

// With no order given the lines follow the ids. A TAB inside a field comes back as three blanks,
// and the field's limit is checked on that longer text.
const ListFile kSubstitutionsFile{
    .fileName = "subs.csv",
    .table = "tblsubstitutions",
    .id = "id",
    .columns = {{"Ingredients", F::Text, false}, {"Measure"}, {"Substitutions"}, {"equivalent"}},
    .required = 4,
    .key = 0,
    .tabText = "   ",
    .missingMessage = "There Are No Substitutions/Equivalents To Be Restored !",
    .problemMessage = "Substitutions Restore Has A Problem, Some Substitutions Will Not Be Restored Correctly.",
};

const ListFile kSuppliersFile{
    .fileName = "suppliers.csv",
    .table = "tblsuppliers",
    .id = "id",
    .columns = {{"Supplier", F::Text, false},
                {"quickname"},
                {"quickcontact"},
                {"Address"},
                {"notes"},
                {"email"},
                {"Address1"},
                {"Address2"},
                {"Address3"},
                {"Address4"}},
    .required = 6,
    .key = 0,
    .link = "supplierid2",
    .listsRepeatedKey = true,
    .missingMessage = "There Are No Suppliers To Be Restored !",
    .problemMessage = "Supplier Restore Has A Problem, Some Suppliers Will Not Be Restored Correctly.",
};

// Without a key nothing is looked up, so restoring a file of 30 good lines twice adds 60 rows. An
// empty date is stored as Null, but a recipeid of "12.5" refuses its whole line.
const ListFile kMealsFile{
    .fileName = "Meals.csv",
    .table = "tblmeals",
    .id = "id",
    .columns = {{"recipe", F::Text, false},
                {"date", F::Date},
                {"servings"},
                {"type"},
                {"recipeid", F::Whole},
                {"day", F::Whole},
                {"note"},
                {"NoteID"},
                {"Daily"}},
    .required = 9,
    .mode = ListRestoreMode::AddAlways,
    .missingMessage = "There Are No Meal Plans To Be Restored !",
    .problemMessage = "Meal Plan Restore Has A Problem, Some Meal Plans Will Not Be Restored Correctly.",
};

// A line break inside Desc is written as "!" and a line feed, so CR LF stays the mark of a
// record's end.
const ListFile kGlossaryFile{
    .fileName = "glossary.csv",
    .table = "tblglossary",
    .id = "id",
    .columns = {{"item", F::Text, false}, {"Desc", F::Text, false}},
    .required = 2,
    .key = 0,
    .missingMessage = "There Is No Glossary To Be Restored !",
    .problemMessage = "Glossary Restore Has A Problem, Some Terms Will Not Be Restored Correctly.",
};

// Period is a number, so read() queries the table once for each different period instead of paging
// through all keys. An empty Period refuses the line; a period already stored keeps its amounts,
// even where the file's differ. Only InvStart may be missing.
const ListFile kReportsFile{
    .fileName = "Reports.csv",
    .table = "tblreport",
    .id = "id",
    .columns = {{"Period", F::Whole},
                {"Month"},
                {"Year", F::Whole},
                {"InvCost", F::Number},
                {"InvBudget", F::Number},
                {"InvPercent", F::Number},
                {"InvStart", F::Number}},
    .required = 6,
    .key = 0,
    .missingMessage = "There Is No Inventory Reports To Be Restored !",
    .problemMessage = "Inventory Reports Restore Has A Problem, Some Reports Will Not Be Restored Correctly.",
};

}  // namespace kelvaro
