// Imported duplicates and their removal.
#include "recipes/duplicate_recipes.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/write_runner.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"
#include "recipes/recipe_details_row.h"
#include "recipes/recipe_records.h"

namespace kelvaro {

std::optional<std::string> ImportedDuplicateBase(std::string_view name) {
  const std::string t = Trim(name);
  const std::int64_t length = Len(t);
  if (length < 5 || LCase(Right(t, 5)) != "- new") return std::nullopt;
  std::string base = Left(t, length - 5);
  if (base.ends_with(' ')) base.pop_back();
  return base;
}

namespace {

// Names as the book's Recipe field compares them (letter case ignored).
struct FoldedLess {
  bool operator()(const std::string& a, const std::string& b) const { return utf8::compareFolded(a, b) < 0; }
};

// What the pass rests on: the duplicates (id, base name) in id order, and
// every recipe it may meet (each duplicate and each recipe named a base
// name), as read.
struct BookRead {
  std::vector<std::pair<std::int64_t, std::string>> duplicates;
  std::vector<LoadedRecipeDetails> rows;  // over kRecipeNameColumns
};

// The recipes the pass may meet, in one read: the duplicates and the
// recipes named their base names (ImportedDuplicateBase's, worked out by
// the query).
constexpr const char* kMet =
    "trim(Recipe) LIKE '*- new' OR Recipe IN (SELECT CASE WHEN substr(b, length(b), 1) = ' ' THEN substr(b, 1, "
    "length(b) - 1) ELSE b END FROM (SELECT substr(trim(Recipe), 1, length(trim(Recipe)) - 5) AS b FROM "
    "tblrecipedetails WHERE trim(Recipe) LIKE '*- new') d)";

BookRead ReadBook(Database& db) {
  BookRead read;
  read.rows = RecipeDetailsRow(kRecipeNameColumns).load(db, kMet, {}, "ID");
  for (const LoadedRecipeDetails& row : read.rows)
    if (auto base = ImportedDuplicateBase(row.asRead().recipe.toTextOrEmpty()))
      read.duplicates.emplace_back(row.asRead().id, std::move(*base));
  return read;
}

// One step of the pass: the recipe deleted, or renamed to its base name.
struct Step {
  std::int64_t id = 0;
  std::optional<std::string> rename;
};

// The pass over the book as read. A namesake is the first other recipe (by
// id) of the name.
std::vector<Step> PlanRemoval(const BookRead& read, DuplicateRemoval mode) {
  std::map<std::int64_t, std::optional<std::string>> names;
  std::map<std::string, std::set<std::int64_t>, FoldedLess> byName;
  // The read picks no recipe without a name.
  for (const LoadedRecipeDetails& row : read.rows) {
    const std::int64_t id = row.asRead().id;
    const std::string name = row.asRead().recipe.toTextOrEmpty();
    names[id] = name;
    byName[name].insert(id);
  }
  const auto otherNamed = [&](const std::string& name, std::int64_t id) -> std::optional<std::int64_t> {
    const auto found = byName.find(name);
    if (found != byName.end())
      for (std::int64_t other : found->second)
        if (other != id) return other;
    return std::nullopt;
  };
  const auto forget = [&](std::int64_t id) {
    const auto self = names.find(id);
    if (self->second) byName[*self->second].erase(id);
    names.erase(self);
  };
  std::vector<Step> steps;
  std::set<std::int64_t> renamed;
  for (const auto& [id, base] : read.duplicates) {
    if (!names.contains(id) || base.empty()) continue;
    const std::optional<std::int64_t> namesake = otherNamed(base, id);
    if (namesake && mode == DuplicateRemoval::Imported) {
      steps.push_back({id, std::nullopt});
      forget(id);
      continue;
    }
    if (namesake && !renamed.contains(*namesake)) {
      steps.push_back({*namesake, std::nullopt});
      forget(*namesake);
    }
    if (otherNamed(base, id)) continue;
    std::optional<std::string>& name = names[id];
    if (name) byName[*name].erase(id);
    name = base;
    byName[base].insert(id);
    steps.push_back({id, base});
    renamed.insert(id);
  }
  return steps;
}

void WriteSteps(Database& db, const std::vector<Step>& steps) {
  for (const Step& step : steps)
    if (step.rename) RenameRecipe(db, step.id, *step.rename);
    else DeleteRecipeRows(db, step.id);
}

}  // namespace

// The book is read before the lock and checked to stand with the writes,
// read again while it changed meanwhile.
ToldOutcome RemoveDuplicateRecipes(Database& db, DuplicateRemoval mode) {
  BookRead read;
  WritePlan plan;
  plan.read = [&](Database& d) { read = ReadBook(d); };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    const std::vector<Step> steps = PlanRemoval(read, mode);
    if (steps.empty()) return WriteOutcome::Stored;
    Params params;
    CheckStands(d, RecipeDetailsRow(kRecipeNameColumns).rowsStandSql(kMet, {}, read.rows, params), params);
    WriteSteps(d, steps);
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome != WriteOutcome::ChangedElsewhere) return {outcome, std::nullopt};
  return {outcome, RuntimeError(err::kChangedMeanwhile,
                                "The recipes were changed at another terminal while they were read: nothing was "
                                "stored. Press Remove Duplicates again to remove them as they now stand.",
                                "Removing Duplicate Recipes")};
}

}  // namespace kelvaro
