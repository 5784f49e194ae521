// The bulk clean-up's writes, each command one transaction.
#include "recipes/cookbook_cleanup.h"

#include "core/database/program_files.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

void deleteJpegFiles(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind) && LCase(it->path().extension().string()) == ".jpg") {
      std::error_code removed;
      std::filesystem::remove(it->path(), removed);
    }
  }
}

// The ".jpg" files of each folder beside the program that has the name in
// any letter case.
void deleteJpegFilesIn(const std::filesystem::path& programFolder, const char* name) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(programFolder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_directory(kind) && LCase(it->path().filename().string()) == LCase(name)) deleteJpegFiles(it->path());
  }
}

}  // namespace

// Every write queued: on a server they go with the caller's commit in one
// exchange. The starter recipe's id is kept on the connection (keep_ahead)
// for its lines, whose own inserts move last_insert_rowid() on.
void DeleteAllRecipes(Database& db) {
  const RowWriteReason reason("rests on no row read: the user asks for every recipe to go, whatever stands.");
  for (const char* table : {"tblrecipedetails", "tblingredients", "tbldirections"})
    QueueWrite(db, std::string("DELETE FROM ") + table);
  QueueInsert(db, "INSERT INTO tblrecipedetails (Recipe) VALUES ('Simple Syrup')");
  // (and the key of the starter recipe this transaction just inserted)
  QueueWrite(db, "UPDATE tblrecipedetails SET RecipeID = CAST(keep_ahead(ID) AS TEXT) WHERE ID = (SELECT "
                 "last_insert_rowid())");
  for (const char* ingredient : {"sugar", "Water"}) {
    QueueInsert(db,
                "INSERT INTO tblingredients (RecipeID, Quantity, Static, Units, staticunits, Ingredients, Yield, "
                "ingredid, recipeid2, yieldmetric, Steps) VALUES (kept_ahead(), 1, '1', 'lb', 'lb', CAST(? AS TEXT), "
                "1, '93', CAST(kept_ahead() AS TEXT), 0.45, 1)",
                {Variant(std::string(ingredient))});
    // (and the key of the line this transaction just inserted)
    QueueWrite(db, "UPDATE tblingredients SET ingredientid2 = CAST(ingredientid AS TEXT) WHERE ingredientid = (SELECT "
                   "last_insert_rowid())");
  }
}

void DeletePictureFiles(const std::filesystem::path& programFolder) {
  deleteJpegFilesIn(programFolder, kPicturesFolder);
}

void DeletePlatePictureFiles(const std::filesystem::path& programFolder) {
  deleteJpegFilesIn(programFolder, kPlatePicturesFolder);
}

// The writes queued, their marks plain and each meeting a field, so that on
// a server they go with the commit in one exchange.
void ClearRecipeCategories(Database& db, const std::vector<std::int64_t>& recipeIds) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    const RowWriteReason reason("rests on no row read: every slot of each chosen recipe cleared, whatever it holds.");
    for (std::int64_t id : recipeIds)
      QueueWrite(d,
                 "UPDATE tblrecipedetails SET Categoryname = '', Categoryname2 = '', Categoryname3 = '', "
                 "Categoryname4 = '', Categoryname5 = '', Categoryname6 = '', Categoryname7 = '', "
                 "Categoryname8 = '' WHERE ID = ?",
                 {Variant(static_cast<long long>(id))});
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
}

// One statement over the book, resting on no row read before it.
std::optional<std::int64_t> RemoveIngredientPreparations(Database& db) {
  std::optional<std::int64_t> changed;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    const RowWriteReason reason("rests on no row read: each name cut in the statement from what stands.");
    changed = QueueCountedWrite(d,
                                "UPDATE tblingredients SET Ingredients = substr(Ingredients, 1, instr(Ingredients, "
                                "'--') - 1) WHERE instr(Ingredients, '--') > 1");
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
  return changed;
}

}  // namespace kelvaro
