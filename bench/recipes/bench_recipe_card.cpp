// Benchmark of printing a recipe card: a 40-line recipe of the busy year's
// book of 50,000 recipes with six of its lines embedding other recipes, so
// the card prints six sections; against the raw cost of its queries.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>

#include "core/database/step_scope.h"
#include "core/startup/screen_layout.h"
#include "fixtures/busy_year.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/print/capture_sink.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"
#include "recipes/card_records.h"
#include "recipes/recipe_card.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

constexpr std::int64_t kRecipe = 25'000;

// Six lines of the card's recipe name recipes of the book ("(Recipe)" in
// other letter case than their names); done once on the benchmark's copy.
void EmbedSixRecipes() {
  static const bool done = [] {
    auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
    db->execute(
        "UPDATE tblingredients SET Ingredients = lower((SELECT Recipe FROM tblrecipedetails WHERE ID = "
        "100 + tblingredients.Steps)) || ' (Recipe)' WHERE RecipeID = ?1 AND Steps <= 6",
        {Variant(kRecipe)});
    return true;
  }();
  (void)done;
}

// The print command's card (heldOpen 0: it opens the database, with its
// settings reload; 1: inside an operation that holds it open, as the print
// dialog runs its cards).
void BM_PrintRecipeCard(benchmark::State& state) {
  EmbedSixRecipes();
  ScriptedApp session(bench::BusyYearFolder());
  PrepareSystem(session.app());
  SelectScreenLayout(session.app());
  session.app().forms().get("frmMain2");
  // The print dialog's defaults: author and yield.
  const CardOptions options{1, true, false, false, false, true, false};
  std::optional<StepScope> step;
  if (state.range(0) == 1) step.emplace(session.app());
  for (auto _ : state) {
    session.app().state<RecipeCardState>().strPrintEmbedded = "Yes";
    PrintRecipeCard(session.app(), kRecipe, options);
    session.printed().clear();
  }
  PrintRecipeCard(session.app(), kRecipe, options);
  if (session.printed().jobs().size() != 1) state.SkipWithError("no card printed");
}
BENCHMARK(BM_PrintRecipeCard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: the card's queries raw: the recipe's row, its lines, its
// directions and yield total, and for each of the six sections the name
// looked up and that recipe's lines.
void BM_RawCardQueries(benchmark::State& state) {
  EmbedSixRecipes();
  sqlite3* db = nullptr;
  sqlite3_open((bench::BusyYearFolder() / "varda.mdb").c_str(), &db);
  const char* sql[] = {"SELECT * FROM tblrecipedetails WHERE ID = ?1",
                       "SELECT recipe, quantity, col1, units, ingredients, cost, percent FROM query1 WHERE "
                       "recipeid = ?1",
                       "SELECT steps, directions FROM sqldirections WHERE recipeid = ?1",
                       "SELECT sum(Yield) FROM tblingredients WHERE RecipeID = ?1"};
  sqlite3_stmt* stmts[4] = {};
  for (int i = 0; i < 4; ++i) sqlite3_prepare_v2(db, sql[i], -1, &stmts[i], nullptr);
  sqlite3_stmt* name = nullptr;
  sqlite3_prepare_v2(db, "SELECT ID FROM tblrecipedetails WHERE Recipe = ?1 COLLATE NOCASE", -1, &name, nullptr);
  std::vector<std::string> sections;
  auto drain = [](sqlite3_stmt* stmt, const std::function<void()>& each = {}) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
      if (each) each();
    }
    sqlite3_reset(stmt);
  };
  for (auto _ : state) {
    sections.clear();
    for (int i = 0; i < 4; ++i) {
      sqlite3_bind_int64(stmts[i], 1, kRecipe);
      if (i == 1) {
        drain(stmts[i], [&] {
          const std::string text = reinterpret_cast<const char*>(sqlite3_column_text(stmts[1], 4));
          if (text.ends_with(" (Recipe)")) sections.push_back(text.substr(0, text.size() - 9));
        });
      } else {
        drain(stmts[i]);
      }
    }
    for (const std::string& section : sections) {
      sqlite3_bind_text(name, 1, section.c_str(), -1, SQLITE_TRANSIENT);
      std::int64_t id = 0;
      drain(name, [&] { id = sqlite3_column_int64(name, 0); });
      sqlite3_bind_int64(stmts[1], 1, id);
      drain(stmts[1]);
    }
    if (sections.size() != 6) state.SkipWithError("the recipe embeds no six recipes");
  }
  for (sqlite3_stmt* stmt : stmts) sqlite3_finalize(stmt);
  sqlite3_finalize(name);
  sqlite3_close(db);
}
BENCHMARK(BM_RawCardQueries)->Unit(benchmark::kMicrosecond);

// The printer's own floor for a card of this size: 290 ingredient-style
// lines laid out in Courier New and delivered as one document, no data.
void BM_PrinterLinesFloor(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder());
  Printer& p = session.app().printers().printer();
  p.setFontName("Courier New");
  p.setFontSize(12);
  for (auto _ : state) {
    for (int i = 0; i < 290; ++i)
      p.print({spc(5), "1  1/2", tab(18), "lb", tab(30), "Item 1234 something", spc(2), "", "   "});
    p.endDoc();
    session.printed().clear();
  }
}
BENCHMARK(BM_PrinterLinesFloor)->Unit(benchmark::kMicrosecond);

// How SQLite runs the card's look-ups: by the indexes, with no scan of query1.
void BM_CardQueryPlans(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  std::string plans;
  for (const char* sql : {"SELECT recipe FROM query1 WHERE recipeid = 1",
                          "SELECT ID FROM tblrecipedetails WHERE Recipe = 'x' COLLATE NOCASE"})
    db->forEachRowView(std::string("EXPLAIN QUERY PLAN ") + sql, {},
                       [&](const Database::RowView& r) { plans += std::string(r.text(3)) + "; "; });
  for (auto _ : state) benchmark::DoNotOptimize(plans.size());
  if (plans.find("SCAN") != std::string::npos) state.SkipWithError(("a scan: " + plans).c_str());
  state.SetLabel(plans);
}
BENCHMARK(BM_CardQueryPlans)->Iterations(1);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
