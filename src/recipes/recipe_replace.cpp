// Find and replace over the recipe book. Each replacement is one queued
// statement, its marks plain and each meeting a field or a cast, so that on
// a server it goes with its commit in one exchange.
#include "recipes/recipe_replace.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

namespace {

// A replacement's one statement through the write runner.
void RunReplacement(Database& db, const std::string& sql, const Params& params) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    const RowWriteReason reason(
        "rests on no row read: a text replaced wherever it stands, the match its statement's condition.");
    QueueWrite(d, sql, params);
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
}

}  // namespace

void ReplaceInRecipeLines(Database& db, ReplaceTarget target, std::string_view find, std::string_view replacement,
                          bool exact) {
  const std::string field = target == ReplaceTarget::Ingredients ? "Ingredients" : "Units";
  std::string pattern;
  for (const char c : find) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  const std::string sql = exact ? "UPDATE tblingredients SET " + field + " = ? WHERE " + field + " = ? COLLATE NOCASE"
                                : "UPDATE tblingredients SET " + field + " = ? WHERE " + field +
                                      " LIKE '%' || CAST(? AS TEXT) || '%' ESCAPE '\\'";
  RunReplacement(db, sql, {std::string(replacement), exact ? std::string(find) : pattern});
}

void ReplaceRecipeCategory(Database& db, std::string_view find, std::string_view replacement) {
  const Variant findText{std::string(find)}, replacementText{std::string(replacement)};
  // earlier: whether a slot before this one holds the name, with its values.
  std::string sets, earlier;
  Params params, earlierParams;
  for (int slot = 1; slot <= 8; ++slot) {
    std::string name = "Categoryname";
    if (slot > 1) name.append(std::to_string(slot));
    const std::string equal = "ifnull(" + name + " = ? COLLATE NOCASE, 0)";
    sets += std::string(slot == 1 ? "" : ", ") + name + " = CASE WHEN " +
            (earlier.empty() ? "" : "NOT (" + earlier + ") AND ") + equal + " THEN CAST(? AS TEXT) ELSE " + name +
            " END";
    params.insert(params.end(), earlierParams.begin(), earlierParams.end());
    params.push_back(findText);
    params.push_back(replacementText);
    earlier += (earlier.empty() ? "" : " OR ") + equal;
    earlierParams.push_back(findText);
  }
  params.insert(params.end(), earlierParams.begin(), earlierParams.end());
  RunReplacement(db, "UPDATE tblrecipedetails SET " + sets + " WHERE " + earlier, params);
}

}  // namespace kelvaro
