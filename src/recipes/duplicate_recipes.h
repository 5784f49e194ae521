// Imported duplicates: recipes whose name, trimmed, ends in "- new" (any
// letter case), the name an import or save gives a recipe whose name was
// taken; and their removal in one pass, one transaction.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "recipes/recipe_records.h"

namespace kelvaro {

class Database;

// The base name of an imported duplicate: the trimmed name less "- new" and
// the blank before it ("Apple Pie - New" and "Apple Pie- New" give "Apple
// Pie"); nothing for any other name.
std::optional<std::string> ImportedDuplicateBase(std::string_view name);

enum class DuplicateRemoval {
  Previous,  // the namesake is deleted and the duplicate takes its name
  Imported,  // the duplicate is deleted and the namesake stays
};

// Resolves every imported duplicate, in id order. A duplicate without a
// namesake takes its base name in both modes; a recipe renamed in this pass
// is never deleted as another's namesake; a base name still taken leaves
// the duplicate as it is. The book is checked to stand as read with the
// writes: changed meanwhile, nothing is stored (ChangedElsewhere, with its
// box).
ToldOutcome RemoveDuplicateRecipes(Database& db, DuplicateRemoval mode);

}  // namespace kelvaro
