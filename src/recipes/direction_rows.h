// The directions editor's SQL: a recipe's steps (tbldirections) with their
// keys, adding, updating and deleting a step, and exchanging the texts of
// two steps. Step numbers are the user's: nothing here renumbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro {

class Database;

struct DirectionRow {
  std::int64_t id = 0;     // directionsid
  std::string shownStep;   // steps2
  std::string directions;  // Directions
  std::string step;        // Steps, the number that orders the rows
};
// The recipe's steps in ascending numeric order of Steps.
std::vector<DirectionRow> ReadDirectionRows(Database& db, std::int64_t recipeId);
// The highest Steps of the recipe, 0 without steps.
std::int64_t HighestStep(Database& db, std::int64_t recipeId);

// Stores a new step with directionsid2 = its key, in one transaction; the key.
std::int64_t AddDirection(Database& db, std::int64_t recipeId, std::int64_t step, const std::string& text);
// Writes the step's number and text; its key and recipe stay.
void UpdateDirection(Database& db, std::int64_t id, std::int64_t step, const std::string& text);
void DeleteDirection(Database& db, std::int64_t id);
// The step `first` takes the text `secondText` and `second` the text
// `firstText`, in one transaction; a step that no longer exists is skipped.
void ExchangeDirectionTexts(Database& db, std::int64_t first, const std::string& firstText, std::int64_t second,
                            const std::string& secondText);

}  // namespace kelvaro
