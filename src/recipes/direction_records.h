// The directions editor's SQL: a recipe's steps (tbldirections) with their
// keys, adding, updating and deleting a step, and exchanging the texts of
// two steps. Step numbers are the user's: nothing here renumbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;
class WriteKey;

struct DirectionStep {
  std::int64_t id = 0;     // directionsid
  Variant shownStep;       // steps2, as stored
  std::string directions;  // Directions (a Null as empty)
  Variant step;            // Steps, the number that orders the rows, as stored
};
// A step as the editor loaded it: its writes check it as read.
using DirectionRow = RowAsRead<DirectionStep>;
// The recipe's steps in ascending numeric order of Steps.
std::vector<DirectionRow> ReadDirectionRows(Database& db, std::int64_t recipeId);
// The highest Steps of the recipe, 0 without steps.
std::int64_t HighestStep(Database& db, std::int64_t recipeId);

// Stores a new step with directionsid2 = its key, in one transaction; the
// key. With `key` (the window's, settled before), a commit whose answer was
// lost gives none, the key kept (NotKnown).
std::optional<std::int64_t> AddDirection(Database& db, std::int64_t recipeId, std::int64_t step,
                                         const std::string& text, WriteKey* key = nullptr);
// Writes the step's number and text where they differ from the step as
// read; its key and recipe stay. Deletes the step. Either only while the
// step stands as read: ChangedElsewhere, nothing stored, when it changed or
// went.
WriteOutcome UpdateDirection(Database& db, const DirectionRow& read, std::int64_t step, const std::string& text);
WriteOutcome DeleteDirection(Database& db, const DirectionRow& read);
// The step `first` takes the text of `second` and `second` that of `first`
// (each as read), in one transaction, only while both stand as read:
// ChangedElsewhere, nothing stored, when either changed or went.
WriteOutcome ExchangeDirectionTexts(Database& db, const DirectionRow& first, const DirectionRow& second);

}  // namespace kelvaro
