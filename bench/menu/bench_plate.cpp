// Benchmarks of the menu item editor on a busy year's database grown to
// 5,000 menu items: LoadPlate of a plate of 40 item lines, against the raw
// SQL of the rows it reads (one query for the lines, none per line); and one
// type-ahead key in an item picker of 10,000 entries. LoadPlate's floor is
// the same window filled with the texts it shows, nothing read, and the
// checks its step's open makes; on a server, beside the same reads sent
// bare in one exchange.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/input/type_ahead.h"
#include "fixtures/busy_year.h"
#include "fixtures/raw_rows.h"
#include "fixtures/server_raw.h"
#include "fixtures/step_checks.h"
#include "menu/fraPlate.h"
#include "menu/menu_item_forms.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

constexpr long long kPlates = 5'000;
constexpr long long kLines = 40;

// The busy year's program folder grown to kPlates menu items, one of them
// "Bench Plate" with kLines lines in every display unit; the editor open on
// that plate. Made once.
class PlateShop {
 public:
  static PlateShop& instance() {
    static PlateShop shop;
    return shop;
  }
  fraPlate& editor() { return app_->app().forms().get<fraPlate>(); }
  App& app() { return app_->app(); }
  Database& db() { return *app_->app().dbMain; }
  std::int64_t plateId() const { return plateId_; }

 private:
  PlateShop() {
    const std::filesystem::path& folder = bench::BusyYearFolder();
    {
      auto db = Database::open(bench::BusyYearShop());
      const long long have = db->scalar("SELECT count(*) FROM tblplates").toInt64();
      db->executeScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                        std::to_string(kPlates - have - 1) +
                        ") INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste, cost, price) "
                        "SELECT 'Grown plate ' || i, 'Main', '1', 'Entrees', 0, 3, 9 FROM n;");
      db->execute("INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste, cost, price) "
                  "VALUES ('Bench Plate', 'Main', '1', 'Entrees', 10, 24, 60)");
      plateId_ = db->lastInsertId();
      const char* units[] = {"lb", "oz", "Qt", "Gal", "Pints", "kg", "gm", "litres", "ml", "Ea."};
      for (long long i = 0; i < kLines; ++i)
        db->execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid, ACost) "
                    "VALUES (?, ?, ?, ?, 0.6, '93', 'no')",
                    {plateId_, 0.25 * static_cast<double>(i + 1), units[i % 10], "Item " + std::to_string(i)});
    }
    app_ = std::make_unique<ScriptedApp>(folder);
    RegisterMenuItemForms(app_->app().forms());
    fraPlate& ed = editor();
    for (int i = 0; i < ed.lstPlate.listCount(); ++i)
      if (ed.lstPlate.itemData(i) == plateId_) ed.lstPlate.setListIndex(i);
    OpenMainDatabase(app_->app());
  }
  std::unique_ptr<ScriptedApp> app_;
  std::int64_t plateId_ = 0;
};

void BM_LoadPlate(benchmark::State& state) {
  PlateShop& shop = PlateShop::instance();
  fraPlate& ed = shop.editor();
  for (auto _ : state) {
    const StepScope step(shop.app());  // one user action, as the list's click runs it
    ed.LoadPlate();
  }
  if (ed.flxg.rows() != kLines + 1) state.SkipWithError("the plate's lines were not listed");
}
BENCHMARK(BM_LoadPlate)->Unit(benchmark::kMicrosecond);

// The rows LoadPlate reads, through SQLite itself: the plate's lines and its
// row, every column read in its stored type.
void BM_LoadPlateRawSql(benchmark::State& state) {
  PlateShop& shop = PlateShop::instance();
  sqlite3* db = shop.db().handle();
  if (!db) {  // the file's statements, stepped bare; on a server the window is set beside the file's
    state.SkipWithError("a raw side of the file");
    return;
  }
  const char* queries[] = {"SELECT id, Quantity, Unit, item, cost, ingredid, ACost FROM tblplateitems WHERE PlateID = ? "
                           "ORDER BY id",
                           "SELECT * FROM tblplates WHERE id = ?"};
  sqlite3_stmt* statements[2];
  for (int q = 0; q < 2; ++q) sqlite3_prepare_v2(db, queries[q], -1, &statements[q], nullptr);
  long long rows = 0;
  for (auto _ : state) {
    for (sqlite3_stmt* s : statements) {
      sqlite3_bind_int64(s, 1, shop.plateId());
      rows += bench::StepRows(s);  // each value read in its stored type
    }
  }
  benchmark::DoNotOptimize(rows);
  for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
}
BENCHMARK(BM_LoadPlateRawSql)->Unit(benchmark::kMicrosecond);

// The same reads bare on one connection to the server, in one exchange.
void BM_ServerRawLoadPlate(benchmark::State& state) {
  const std::string plate = std::to_string(PlateShop::instance().plateId());
  bench::ServerRaw raw;
  std::vector<std::int64_t> rows;
  for (auto _ : state)
    raw.runTogether({{"SELECT id, Quantity, Unit, item, cost, ingredid, ACost FROM tblplateitems WHERE PlateID = ?1 "
                      "ORDER BY id",
                      {plate}},
                     {"SELECT * FROM tblplates WHERE id = ?1", {plate}}},
                    &rows);
  if (rows.empty() || rows.front() != kLines) state.SkipWithError("the plate's lines were not read");
}

// The checks the step's open makes before it reuses the connection, done
// bare: LoadPlate is timed as one user action, a step of its own.
void BM_StepOpenChecksRaw(benchmark::State& state) {
  PlateShop& shop = PlateShop::instance();
  if (!shop.db().handle()) {
    state.SkipWithError("a floor of the file");
    return;
  }
  bench::TimeStepOpenChecks(state, shop.db().handle(), bench::BusyYearFolder());
}
BENCHMARK(BM_StepOpenChecksRaw)->Unit(benchmark::kMicrosecond);

// The floor: what LoadPlate shows, with nothing read or formatted: both
// grids set up and filled with the texts of the plate's lines, and the
// plate's fields and labels set to their texts.
void BM_LoadPlateFloor(benchmark::State& state) {
  fraPlate& ed = PlateShop::instance().editor();
  ed.LoadPlate();
  const auto cellsOf = [](const Grid& g) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r < g.rows(); ++r) {
      rows.emplace_back();
      for (int c = 0; c < g.cols(); ++c) rows.back().push_back(g.textMatrix(r, c));
    }
    return rows;
  };
  const std::pair<Grid*, std::vector<std::vector<std::string>>> grids[] = {{&ed.flxg, cellsOf(ed.flxg)},
                                                                           {&ed.flxg2, cellsOf(ed.flxg2)}};
  std::vector<std::pair<TextBox*, std::string>> boxes;
  for (TextBox* box : {&ed.txtPlateName, &ed.txtCreator, &ed.txtDesc, &ed.txtQuantity, &ed.txtCost})
    boxes.emplace_back(box, box->text());
  for (auto* box : ed.portionPrices()) boxes.emplace_back(box, box->text());
  for (auto* box : ed.portionCosts()) boxes.emplace_back(box, box->text());
  std::vector<std::pair<ComboBox*, std::string>> combos;
  for (ComboBox* box : {&ed.cboCategory, &ed.quick(), &ed.cboSelect, &ed.Combo2, &ed.Combo3})
    combos.emplace_back(box, box->text());
  std::vector<std::pair<Label*, std::string>> labels;
  for (Label* label : {&ed.lblMenuID, &ed.lblViewPrice, &ed.lblPrice, &ed.lblViewCost, &ed.lblWaste, &ed.lblCostPW,
                       &ed.lblCostP, &ed.lblCost})
    labels.emplace_back(label, label->caption());
  std::vector<std::pair<CheckBox*, int>> checks;
  for (CheckBox* check : {&ed.Check2, &ed.chkTax, &ed.Check5, &ed.Check6, &ed.Check3, &ed.Check4})
    checks.emplace_back(check, check->value());
  const char* headings[] = {"Quantity", "Unit", "Item", "Cost"};
  for (auto _ : state) {
    for (const auto& [grid, cells] : grids) {
      grid->setRows(1);  // as the editor empties them: rows first, then the heading row's cells
      grid->clear();
      grid->setCols(static_cast<int>(cells.front().size()));
      for (int c = 0; c < 4; ++c) {
        grid->setColWidth(c, 800);
        grid->setTextMatrix(0, c, headings[c]);
        if (c > 0) grid->setColAlignment(c, 1);
      }
      grid->addRows(cells);
    }
    for (const auto& [box, text] : boxes) box->setText(text);
    for (const auto& [box, text] : combos) box->setText(text);
    for (const auto& [label, caption] : labels) label->setCaption(caption);
    for (const auto& [check, value] : checks) check->setValue(value);
    ed.cmdAdd.setCaption("Add");
  }
  if (ed.flxg.rows() != kLines + 1) state.SkipWithError("the plate's lines were not listed");
}
BENCHMARK(BM_LoadPlateFloor)->Unit(benchmark::kMicrosecond);

// One key typed into an item picker of 10,000 entries: the completion is
// looked up over every entry (the last match wins).
void BM_TypeAheadKey(benchmark::State& state) {
  struct Picker : Form {
    Picker() : Form("Picker") {}
    ComboBox box{this, "box"};
  } picker;
  for (int i = 0; i < 10'000; ++i) picker.box.addItem("Item number " + std::to_string(i));
  for (auto _ : state) {
    picker.box.setText("");
    autocomplete(picker.box, 'i');
  }
  if (picker.box.text() != "item number 9999") state.SkipWithError("no completion");
}
BENCHMARK(BM_TypeAheadKey)->Unit(benchmark::kMicrosecond);

[[maybe_unused]] const bool kOnServer = [] {
  bench::RegisterOnServer("BM_ServerRawLoadPlate", benchmark::kMicrosecond, BM_ServerRawLoadPlate);
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
