// Benchmarks of the ingredient editor on the busy year's recipe book: costing
// a 40-line recipe unseen (load, Attach Costs, Recalculate Total Cost),
// adding a line, a recipe's lines costed and summed, the editor's whole load
// and the embedded-recipe walk over every line of the book, each against its
// raw statements. Some write to the program folder's database: run them one
// benchmark a process for same-run figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/startup/screen_layout.h"
#include "fixtures/busy_year.h"
#include "fixtures/server_raw.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/ingredient_links.h"
#include "recipes/ingredient_records.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

// A recipe of the book proper: 40 lines, each naming an item.
constexpr std::int64_t kRecipe = 40'000;

// The recipe window on the middle entry of its list, or on `recipe` with its
// lines linked to their items.
struct EditorSession {
  explicit EditorSession(std::int64_t recipe = 0) : session(bench::BusyYearFolder()) {
    App& a = session.app();
    PrepareSystem(a);
    a.state<ScreenLayout>().frmCurrentRecipe = "frmMain2";  // as start-up chooses it
    window = CurrentRecipeWindow(a);
    ListBox& list = window->lstRecipeList;
    list.setListIndex(list.listCount() / 2);
    for (int i = 0; recipe != 0 && i < list.listCount(); ++i)
      if (list.itemData(i) == recipe) list.setListIndex(i);
    if (recipe != 0) LinkRecipeLines(MainDatabase(a), recipe, Variant("No"));
    editor = dynamic_cast<fraEditIngredient*>(a.forms().get("fraEditIngredient"));
  }
  ScriptedApp session;
  RecipeWindow* window = nullptr;
  fraEditIngredient* editor = nullptr;
};

sqlite3* OpenRaw() {
  sqlite3* db = nullptr;
  sqlite3_open((bench::BusyYearFolder() / "varda.mdb").c_str(), &db);
  return db;
}

// Binds the given whole numbers as ?1, ?2 ... and reads every cell of every row.
void RunPrepared(sqlite3_stmt* stmt, std::initializer_list<sqlite3_int64> values) {
  int n = 0;
  for (const sqlite3_int64 v : values) sqlite3_bind_int64(stmt, ++n, v);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
  sqlite3_reset(stmt);
}

// Runs a statement (binding the id when it takes one) and reads every cell.
void Step(sqlite3* db, const char* sql, sqlite3_int64 id = 0) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (sqlite3_bind_parameter_count(stmt) > 0)
    RunPrepared(stmt, {id});
  else
    RunPrepared(stmt, {});
  sqlite3_finalize(stmt);
}

void BM_CostRecipe(benchmark::State& state) {
  EditorSession s;
  const StepScope step(s.session.app());
  for (auto _ : state) {
    s.editor->LoadIngredientEditor();
    s.editor->cmdUpdateCost.press();
    s.editor->Command2.press();
  }
  if (s.editor->flxg.rows() != 41) state.SkipWithError("the recipe's lines are not listed");
}
BENCHMARK(BM_CostRecipe)->Unit(benchmark::kMicrosecond);

// The floor: the two loads' pickers (units, items) and lines with their
// items, the lines read once more for their costs, the line costs written in
// one transaction, the recipe's cost row.
void BM_RawCostRecipe(benchmark::State& state) {
  EditorSession s;
  const sqlite3_int64 id = s.window->lstRecipeList.itemData(s.window->lstRecipeList.listIndex());
  sqlite3* db = OpenRaw();
  const char* lines =
      "SELECT i.Steps, i.Quantity, i.Units, i.Ingredients, i.Percent, i.ingredientid, i.Yield, i.ingredid,"
      " i.PercentMain, i.Static, i.staticunits, l.Unit, l.Cost FROM tblingredients AS i JOIN tblingredlist AS l"
      " ON l.ingredid = i.ingredid WHERE i.RecipeID = ?1 ORDER BY i.Steps";
  for (auto _ : state) {
    for (int load = 0; load < 2; ++load) {
      Step(db, "SELECT Unit, unitid FROM tblunits ORDER BY Unit", id);
      Step(db, "SELECT ingredientlist, ingredid FROM tblingredlist ORDER BY ingredientlist", id);
    }
    for (int pass = 0; pass < 3; ++pass) Step(db, lines, id);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Step(db, "UPDATE tblingredients SET TheCost = Quantity WHERE RecipeID = ?1", id);
    Step(db, "UPDATE tblrecipedetails SET laborcost = 0 WHERE ID = ?1", id);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    Step(db, "SELECT sumofyield, totalcost FROM sqlrecipecost WHERE id = ?1", id);
  }
  sqlite3_close(db);
}
BENCHMARK(BM_RawCostRecipe)->Unit(benchmark::kMicrosecond);

// The lines a run added are removed after it, so that every repetition adds
// to the recipe as it was.
void RemoveAddedLines(sqlite3* db, sqlite3_int64 lastBefore) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "DELETE FROM tblingredients WHERE ingredientid > ?1", -1, &stmt, nullptr);
  sqlite3_bind_int64(stmt, 1, lastBefore);
  sqlite3_step(stmt);
  sqlite3_finalize(stmt);
}

sqlite3_int64 LastLine() {
  sqlite3* db = OpenRaw();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT max(ingredientid) FROM tblingredients", -1, &stmt, nullptr);
  sqlite3_step(stmt);
  const sqlite3_int64 last = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return last;
}

// The last line of the shop the benchmarks' sessions work on, and the lines
// after it removed: on a server the lines are added there.
Variant LastShopLine() { return Database::open(bench::BusyYearShop())->scalar("SELECT max(ingredientid) FROM tblingredients"); }
void RemoveAddedShopLines(const Variant& last) {
  Database::open(bench::BusyYearShop())->execute("DELETE FROM tblingredients WHERE ingredientid > ?1", {last});
}

void BM_AddLine(benchmark::State& state) {
  const bool onServer = !bench::BenchServer().empty();
  const Variant lastOnServer = onServer ? LastShopLine() : Variant();
  const sqlite3_int64 last = LastLine();
  {
    EditorSession s;
    fraEditIngredient& e = *s.editor;
    {
      const StepScope opening(s.session.app());
      e.LoadIngredientEditor();
    }
    // Each press a step of its own, as the user's: its open of the database
    // (on a server, the settings read) is paid at every press.
    for (auto _ : state) {
      const StepScope step(s.session.app());
      e.txtInput.setText("2");
      e.Combo1.setText("cups");
      e.Combo2.setText("Flour");
      e.cmdAdd.press();
    }
  }
  sqlite3* db = OpenRaw();
  RemoveAddedLines(db, last);
  sqlite3_close(db);
  if (onServer) RemoveAddedShopLines(lastOnServer);
}
BENCHMARK(BM_AddLine)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The statements adding a line runs, as the editor writes them: in one
// transaction the item looked up by its name, the line added (?1 and ?2 the
// recipe) and filled in (?1 and ?2 the added line); then the editor's reload
// (?1 the recipe): the next order number, the lines, the main ingredient,
// the main share, the cost fields. On the file the lines it shows already
// are kept: the added line is read (?1 the line, ?2 the recipe) with the
// order of all of them; on a server every line is read again.
constexpr const char* kAddLineLookup =
    "SELECT ingredid FROM tblingredlist WHERE ingredientlist = 'Flour' ORDER BY ID LIMIT 1";
constexpr const char* kAddLineInsert = "INSERT INTO tblingredients (RecipeID, recipeid2) VALUES (?1, ?2)";
constexpr const char* kAddLineFill =
    "UPDATE tblingredients SET Steps = '99', Ingredients = 'Flour', Units = 'Cups', staticunits = 'Cups', "
    "Quantity = '2', Static = coalesce('2', Static), Yield = coalesce('1', Yield), "
    "yieldmetric = coalesce('0.45', yieldmetric), ingredid = '93', ingredientid2 = coalesce(?2, ingredientid2) "
    "WHERE ingredientid = ?1";
constexpr const char* kAddLineNextStep = "SELECT max(Steps) FROM tblingredients WHERE RecipeID = ?1";
constexpr const char* kAddLineOrder =
    "SELECT ingredientid FROM tblingredients WHERE RecipeID = ?1 ORDER BY Steps, ingredientid";
// The editor's lines with the items that price them, those `where` picks.
std::string LinesWhere(const char* where) {
  return std::string(
             "SELECT i.Steps, i.Quantity, i.Units, i.Ingredients, i.Percent, i.ingredientid, i.Yield, i.ingredid,"
             " i.PercentMain, i.Static, i.staticunits, l.Unit, l.Cost FROM tblingredients AS i"
             " LEFT JOIN tblingredlist AS l ON l.ID = (SELECT min(x.ID) FROM tblingredlist AS x"
             " WHERE x.ingredid = i.ingredid) WHERE ") +
         where;
}
const std::string kAddLineAdded = LinesWhere("i.ingredientid = ?1 AND i.RecipeID = ?2");
const std::string kAddLineAll = LinesWhere("i.RecipeID = ?1 ORDER BY i.Steps, i.ingredientid");
constexpr const char* kAddLineTotals[] = {
    "SELECT sumofyield, units FROM sqlsum WHERE percentmain = 100 AND recipeid = ?1",
    "SELECT sum(PercentMain) FROM tblingredients WHERE RecipeID = ?1",
    "SELECT laborcost, costwaste, TotalCost FROM tblrecipedetails WHERE ID = ?1"};

void BM_RawAddLine(benchmark::State& state) {
  EditorSession s;
  const sqlite3_int64 id = s.window->lstRecipeList.itemData(s.window->lstRecipeList.listIndex());
  const sqlite3_int64 last = LastLine();
  // On a connection of the data layer, with the program's collations and functions.
  const std::unique_ptr<Database> connection = Database::open(bench::BusyYearFolder() / "varda.mdb");
  sqlite3* db = connection->handle();
  const auto prepare = [&](const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return stmt;
  };
  sqlite3_stmt* lookup = prepare(kAddLineLookup);
  sqlite3_stmt* insert = prepare(kAddLineInsert);
  sqlite3_stmt* fill = prepare(kAddLineFill);
  sqlite3_stmt* nextStep = prepare(kAddLineNextStep);
  sqlite3_stmt* added = prepare(kAddLineAdded.c_str());
  sqlite3_stmt* order = prepare(kAddLineOrder);
  std::vector<sqlite3_stmt*> totals;
  for (const char* sql : kAddLineTotals) totals.push_back(prepare(sql));
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    RunPrepared(lookup, {});
    RunPrepared(insert, {id, id});
    const sqlite3_int64 line = sqlite3_last_insert_rowid(db);
    RunPrepared(fill, {line, line});
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    RunPrepared(nextStep, {id});
    RunPrepared(added, {line, id});
    RunPrepared(order, {id});
    for (sqlite3_stmt* stmt : totals) RunPrepared(stmt, {id});
  }
  for (sqlite3_stmt* stmt : totals) sqlite3_finalize(stmt);
  for (sqlite3_stmt* stmt : {lookup, insert, fill, nextStep, added, order}) sqlite3_finalize(stmt);
  RemoveAddedLines(db, last);
}
BENCHMARK(BM_RawAddLine)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same statements bare on one connection to the server: the line added in
// one exchange, filled, committed and read back with the editor's reloads in
// another.
void BM_ServerRawAddLine(benchmark::State& state) {
  EditorSession s;
  const std::string id = std::to_string(s.window->lstRecipeList.itemData(s.window->lstRecipeList.listIndex()));
  const Variant last = LastShopLine();
  {
    bench::ServerRaw raw;
    const std::string insert = std::string(kAddLineInsert) + " RETURNING ingredientid";
    for (auto _ : state) {
      const std::string line = raw.runTogether({{"BEGIN"}, {kAddLineLookup}, {insert, {id, id}}});
      std::vector<bench::ServerRaw::Statement> rest{
          {kAddLineFill, {line, line}}, {"COMMIT"}, {kAddLineNextStep, {id}}, {kAddLineAll, {id}}};
      for (const char* sql : kAddLineTotals) rest.push_back({sql, {id}});
      raw.runTogether(rest);
    }
  }
  RemoveAddedShopLines(last);
}

[[maybe_unused]] const bool kOnServer = [] {
  if (auto* b = bench::RegisterOnServer("BM_ServerRawAddLine", benchmark::kMicrosecond, BM_ServerRawAddLine))
    b->Iterations(200);
  return true;
}();

void BM_CostRecipeLines(benchmark::State& state) {
  EditorSession s(kRecipe);
  const StepScope step(s.session.app());
  Database& db = MainDatabase(s.session.app());
  std::size_t lines = 0;
  for (auto _ : state) {
    double total = 0;
    const auto rows = ReadEditorLines(db, kRecipe);
    for (const EditorLine& l : rows) total += Val(FormatNumber(l.cost, "####.00"));
    benchmark::DoNotOptimize(total);
    lines = rows.size();
  }
  if (lines != 40) state.SkipWithError("the recipe's 40 lines are not listed");
}
BENCHMARK(BM_CostRecipeLines)->Unit(benchmark::kMicrosecond);

// The floor: the lines joined with their items, every cell read.
void BM_RawCostJoin(benchmark::State& state) {
  EditorSession s(kRecipe);
  sqlite3* db = OpenRaw();
  for (auto _ : state)
    Step(db,
         "SELECT steps, percentmain, tblingredients.ingredid, percent, quantity, static, staticunits, units, unit,"
         " ingredients, ingredientid, yield, unit, cost FROM tblingredlist INNER JOIN tblingredients"
         " ON tblingredients.ingredid = tblingredlist.ingredid WHERE recipeid = ?1",
         kRecipe);
  sqlite3_close(db);
}
BENCHMARK(BM_RawCostJoin)->Unit(benchmark::kMicrosecond);

void BM_LoadIngredientEditor(benchmark::State& state) {
  EditorSession s(kRecipe);
  const StepScope step(s.session.app());
  for (auto _ : state) s.editor->LoadIngredientEditor();
  if (s.editor->flxg.rows() != 41) state.SkipWithError("the recipe's lines are not listed");
}
BENCHMARK(BM_LoadIngredientEditor)->Unit(benchmark::kMillisecond);

// The floor: the load's queries (highest id, header, units, items, lines,
// count and last step, main-ingredient sum and row), every cell read.
void BM_RawEditorLoad(benchmark::State& state) {
  EditorSession s(kRecipe);
  sqlite3* db = OpenRaw();
  for (auto _ : state) {
    Step(db, "SELECT max(ID) FROM tblrecipedetails");
    Step(db, "SELECT laborcost, costwaste, TotalCost FROM tblrecipedetails WHERE ID = ?1", kRecipe);
    Step(db, "SELECT Unit, unitid FROM tblunits ORDER BY Unit");
    Step(db, "SELECT ingredientlist, ingredid FROM tblingredlist ORDER BY ingredientlist");
    Step(db,
         "SELECT i.Steps, i.Quantity, i.Units, i.Ingredients, i.Percent, i.ingredientid, i.Yield, i.ingredid,"
         " i.PercentMain, i.Static, i.staticunits, l.Unit, l.Cost FROM tblingredients AS i JOIN tblingredlist AS l"
         " ON l.ingredid = i.ingredid WHERE i.RecipeID = ?1",
         kRecipe);
    Step(db, "SELECT count(*), max(Steps) FROM tblingredients WHERE RecipeID = ?1", kRecipe);
    Step(db, "SELECT sum(PercentMain) FROM tblingredients WHERE RecipeID = ?1", kRecipe);
    Step(db, "SELECT sumofyield, units FROM sqlsum WHERE percentmain = 100 AND recipeid = ?1", kRecipe);
  }
  sqlite3_close(db);
}
BENCHMARK(BM_RawEditorLoad)->Unit(benchmark::kMillisecond);

// The book's lines name no recipe: the walk reads and looks up, and writes
// nothing, so every run measures the same work.
void BM_AttachEmbeddedRecipes(benchmark::State& state) {
  EditorSession s(kRecipe);
  Database& db = MainDatabase(s.session.app());
  for (auto _ : state) MarkEmbeddedRecipes(db);
}
BENCHMARK(BM_AttachEmbeddedRecipes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: one bare pass over the book's lines.
void BM_RawLinePass(benchmark::State& state) {
  EditorSession s(kRecipe);
  sqlite3* db = OpenRaw();
  for (auto _ : state) Step(db, "SELECT ingredientid, Ingredients FROM tblingredients");
  sqlite3_close(db);
}
BENCHMARK(BM_RawLinePass)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
