// Find and replace over the recipe book.
#include "recipes/recipe_replace.h"

#include "platform/data/database.h"

namespace kelvaro {

void ReplaceInRecipeLines(Database& db, ReplaceTarget target, std::string_view find, std::string_view replacement,
                          bool exact) {
  const std::string field = target == ReplaceTarget::Ingredients ? "Ingredients" : "Units";
  std::string pattern;
  for (const char c : find) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  Database::Transaction t(db);
  if (exact)
    db.execute("UPDATE tblingredients SET " + field + " = ?1 WHERE " + field + " = ?2 COLLATE NOCASE",
               {std::string(replacement), std::string(find)});
  else
    db.execute("UPDATE tblingredients SET " + field + " = ?1 WHERE " + field + " LIKE '%' || ?2 || '%' ESCAPE '\\'",
               {std::string(replacement), pattern});
  t.commit();
}

void ReplaceRecipeCategory(Database& db, std::string_view find, std::string_view replacement) {
  // earlier: whether a slot before this one holds the name.
  std::string sets, earlier;
  for (int slot = 1; slot <= 8; ++slot) {
    std::string name = "Categoryname";
    if (slot > 1) name.append(std::to_string(slot));
    const std::string equal = "ifnull(" + name + " = ?2 COLLATE NOCASE, 0)";
    sets += std::string(slot == 1 ? "" : ", ") + name + " = CASE WHEN " +
            (earlier.empty() ? "" : "NOT (" + earlier + ") AND ") + equal + " THEN ?1 ELSE " + name + " END";
    earlier += (earlier.empty() ? "" : " OR ") + equal;
  }
  Database::Transaction t(db);
  db.execute("UPDATE tblrecipedetails SET " + sets + " WHERE " + earlier, {std::string(replacement), std::string(find)});
  t.commit();
}

}  // namespace kelvaro
