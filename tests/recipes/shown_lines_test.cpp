// The ingredient editor's kept lines across its own Add, on a file and on a
// server: the lines shown after it are those that stand, the added line in
// its place, also when another terminal changed one between the editor's
// read and its Add or while it writes; an Add alone keeps the pickers'
// entries.
#include <gtest/gtest.h>

#include "fixtures/server_shop.h"
#include "recipes/ingredient_records.h"

namespace kelvaro {
namespace {

class ShownLinesAcrossAdd : public ::testing::TestWithParam<bool> {};

TEST_P(ShownLinesAcrossAdd, ShowWhatStandsAfterTheAdd) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().execute("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (300, '300', "
                          "'Sugar', 'cup', 2)");
  shop.app().db().execute("INSERT INTO tblingredients (ingredientid, RecipeID, Steps, Quantity, Units, Ingredients, "
                          "ingredid) VALUES (51, 5, 1, 1, 'cup', 'Sugar', '300')");
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const auto other = Database::open(db.path());
  LineValues v;
  v.ingredients = "Sugar";
  v.units = "cup";
  v.quantity = 2;
  // When another terminal changes the first line: never, between the
  // editor's read and its press, or while the press writes.
  enum When { kNever, kBeforeThePress, kWhileItWrites };
  const struct {
    const char* name;
    When when;
  } cases[] = {{"the editor's add alone", kNever},
               {"another terminal's change before the press", kBeforeThePress},
               {"another terminal's change while the press writes", kWhileItWrites}};
  int changes = 0;
  const auto otherChanges = [&] {
    other->execute("UPDATE tblingredients SET Quantity = ? WHERE ingredientid = 51", {Variant(++changes + 1)});
  };
  ShownLines shown;
  PickerEntries pickers;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shown.read(db, 5);
    pickers.read(db);
    const std::uint64_t generation = pickers.generation();
    if (c.when == kBeforeThePress) otherChanges();
    v.steps = std::to_string(LineCount(db, 5) + 1);
    pickers.keepAcross(db, [&] {
      shown.addAcross(db, [&] {
        if (c.when == kWhileItWrites) otherChanges();
        return SaveLine(db, 5, nullptr, v, 300, {"Sugar", false, ""});
      });
    });
    EXPECT_EQ(shown.read(db, 5), ReadEditorLines(db, 5));
    EXPECT_EQ(pickers.read(db).items.size(), 1u);
    if (c.when == kNever) {
      EXPECT_EQ(pickers.generation(), generation) << "the entries were read again";
    }
  }
  EXPECT_EQ(shown.read(db, 5).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Engines, ShownLinesAcrossAdd, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
