// Benchmarks of the employee file on the busy year (2,000 employees with
// their clock rows and paychecks): opening the window against its
// statements (categories, list, the first employee), on a connection that
// ran them before and on a new one, and an update renaming a year of paychecks and a delete against the
// same statements written by hand.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/raw_rows.h"
#include "fixtures/server_raw.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "staff/employees/employee_fields.h"
#include "staff/employees/employee_records.h"

namespace kelvaro {
namespace {

constexpr std::int64_t kEmployee = 1099;  // one of the busy year's employees

// The raw SQL the list needs: every name and number, stepped through.
void BM_EmployeeListRawSql(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  for (auto _ : state) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db->handle(), "SELECT Name, EmpID FROM tblemployee", -1, &statement, nullptr);
    std::int64_t rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
      rows += sqlite3_column_int64(statement, 1) > 0;
    }
    sqlite3_finalize(statement);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_EmployeeListRawSql)->Unit(benchmark::kMicrosecond);

// The list query through the data layer, as the window reads it.
void BM_EmployeeListQuery(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  for (auto _ : state) benchmark::DoNotOptimize(ReadEmployeeList(*db, EmployeeFilter::All));
}
BENCHMARK(BM_EmployeeListQuery)->Unit(benchmark::kMicrosecond);

// The open-database routine the window's steps call, for scale.
void BM_OpenMainDatabase(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder());
  for (auto _ : state) {
    OpenMainDatabase(session.app());
    CloseMainDatabase(session.app());
  }
}
BENCHMARK(BM_OpenMainDatabase)->Unit(benchmark::kMicrosecond);

// The window's opening statements raw: the categories, the list, and the
// first listed employee's row read by its number, every column stepped.
void BM_OpenEmployeeWindowRawSql(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  const char* sql[] = {"SELECT category, id FROM tblempcategory", "SELECT Name, EmpID FROM tblemployee",
                       "SELECT * FROM tblemployee WHERE EmpID = ?1 COLLATE NOCASE"};
  sqlite3_stmt* statements[3] = {};
  for (int i = 0; i < 3; ++i) sqlite3_prepare_v2(db->handle(), sql[i], -1, &statements[i], nullptr);
  for (auto _ : state) {
    sqlite3_int64 first = 0;
    for (sqlite3_stmt* s : statements) {
      sqlite3_bind_int64(s, 1, first);
      while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c) bench::ReadAsStored(s, c);
        if (s == statements[1] && first == 0) first = sqlite3_column_int64(s, 1);
      }
      sqlite3_reset(s);
    }
    if (first == 0) state.SkipWithError("no employee listed");
  }
  for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
}
BENCHMARK(BM_OpenEmployeeWindowRawSql)->Unit(benchmark::kMicrosecond);

// The window's opening statements: the categories, the list, the first employee.
constexpr const char* kOpeningSql[] = {"SELECT category, id FROM tblempcategory", "SELECT Name, EmpID FROM tblemployee",
                                       "SELECT * FROM tblemployee WHERE EmpID = ?1 COLLATE NOCASE"};

// The same statements on the server, each one-table read in the table's
// order as the program's reads it (by the table's counter).
constexpr const char* kServerOpeningSql[] = {"SELECT category, id FROM tblempcategory ORDER BY id",
                                             "SELECT Name, EmpID FROM tblemployee ORDER BY id", kOpeningSql[2]};

// The same statements bare on one connection to the server, in one exchange.
void BM_ServerRawOpenEmployeeWindow(benchmark::State& state) {
  bench::ServerRaw raw;
  const std::string first = raw.value("SELECT EmpID FROM tblemployee ORDER BY id LIMIT 1");
  for (auto _ : state)
    raw.runTogether({{kServerOpeningSql[0]}, {kServerOpeningSql[1]}, {kServerOpeningSql[2], {first}}});
}

// The same statements on a new connection each time (made untimed), as at a
// terminal's first opening: each statement prepared and stepped.
void BM_OpenEmployeeWindowColdRawSql(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
    state.ResumeTiming();
    sqlite3_int64 first = 0;
    for (const char* sql : kOpeningSql) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db->handle(), sql, -1, &s, nullptr);
      sqlite3_bind_int64(s, 1, first);
      while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c) bench::ReadAsStored(s, c);
        if (sql == kOpeningSql[1] && first == 0) first = sqlite3_column_int64(s, 1);
      }
      sqlite3_finalize(s);
    }
    if (first == 0) state.SkipWithError("no employee listed");
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenEmployeeWindowColdRawSql)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_ServerRawOpenEmployeeWindowCold(benchmark::State& state) {
  const std::string first = bench::ServerRaw().value("SELECT EmpID FROM tblemployee ORDER BY id LIMIT 1");
  for (auto _ : state) {
    state.PauseTiming();
    auto raw = std::make_unique<bench::ServerRaw>();
    state.ResumeTiming();
    raw->runTogether({{kServerOpeningSql[0]}, {kServerOpeningSql[1]}, {kServerOpeningSql[2], {first}}});
    state.PauseTiming();
    raw.reset();
    state.ResumeTiming();
  }
}

[[maybe_unused]] const bool kOnServer = [] {
  bench::RegisterOnServer("BM_ServerRawOpenEmployeeWindow", benchmark::kMicrosecond, BM_ServerRawOpenEmployeeWindow);
  if (auto* b = bench::RegisterOnServer("BM_ServerRawOpenEmployeeWindowCold", benchmark::kMicrosecond,
                                        BM_ServerRawOpenEmployeeWindowCold))
    b->Iterations(50);
  return true;
}();

// The window opened, as the main menu's click opens it (one step):
// categories, the list of 2,000, the first employee loaded, opening the
// database as the system does (its close is not timed).
void BM_OpenEmployeeWindow(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder());
  PrepareSystem(session.app());
  SelectScreenLayout(session.app());
  const std::size_t listed =
      ReadEmployeeList(*Database::open(bench::BusyYearFolder() / "varda.mdb"), EmployeeFilter::All).size();
  for (auto _ : state) {
    Form* window = nullptr;
    {
      StepScope step(session.app());
      window = session.app().forms().get("fraEmployee2");  // its loading reads the opening's rows
      window->show();
    }
    if (listed < 2000 || static_cast<std::size_t>(window->control<ListBox>("lstEmployee").listCount()) != listed) {
      state.SkipWithError("the list is not filled");
      break;
    }
    state.PauseTiming();
    window->unload();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenEmployeeWindow)->Unit(benchmark::kMicrosecond);

// A terminal's first opening of the window: a new session whose database is
// open and settings read (not timed), so none of the window's statements is
// prepared or described on its connection yet.
void BM_OpenEmployeeWindowCold(benchmark::State& state) {
  const std::size_t listed =
      ReadEmployeeList(*Database::open(bench::BusyYearFolder() / "varda.mdb"), EmployeeFilter::All).size();
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<ScriptedApp>(bench::BusyYearFolder());
    App& app = session->app();
    PrepareSystem(app);
    SelectScreenLayout(app);
    {
      StepScope step(app);
      OpenMainDatabase(app);
    }
    state.ResumeTiming();
    Form* window = nullptr;
    {
      StepScope step(app);
      window = app.forms().get("fraEmployee2");
      window->show();
    }
    if (listed < 2000 || static_cast<std::size_t>(window->control<ListBox>("lstEmployee").listCount()) != listed) {
      state.SkipWithError("the list is not filled");
      break;
    }
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenEmployeeWindowCold)->Unit(benchmark::kMicrosecond)->Iterations(50);

FieldValues employeeRow(const std::string& name) {
  return {{"Name", Variant(name)}, {"Category", Variant(std::string("Cook"))}, {"Title", Variant(std::string("Cook"))},
          {"Pay", Variant(10.5)}};
}

// The update of one employee: the row, its schedule row and a year of paychecks renamed.
void BM_UpdateEmployee(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  int turn = 0;
  for (auto _ : state) {
    const std::string name = "Renamed " + std::to_string(turn++ % 2);
    // The row as the window read it (not timed).
    state.PauseTiming();
    const LoadedEmployee shown = EmployeeAsRead(EmployeeRowAsRead(*ReadEmployee(*db, kEmployee)));
    state.ResumeTiming();
    UpdateEmployee(*db, kEmployee, shown, employeeRow(name),
                   {{"Name", Variant(name)}, {"Category", Variant(std::string("Cook"))},
                    {"Active", Variant(std::string("Yes"))}});
  }
}
BENCHMARK(BM_UpdateEmployee)->Unit(benchmark::kMicrosecond);

void BM_UpdateEmployeeRawSql(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  int turn = 0;
  for (auto _ : state) {
    const std::string name = "Raw " + std::to_string(turn++ % 2);
    db->executeScript("BEGIN;"
                      "UPDATE tblschedule SET Name = '" + name + "', Category = 'Cook', Active = 'Yes' WHERE EmpID = 1099;"
                      "UPDATE tblpaycheck SET Name = '" + name + "' WHERE EmpID = 1099;"
                      "UPDATE tblemployee SET Name = '" + name + "', Category = 'Cook', Title = 'Cook', Pay = 10.5 "
                      "WHERE EmpID = 1099;"
                      "COMMIT;");
  }
}
BENCHMARK(BM_UpdateEmployeeRawSql)->Unit(benchmark::kMicrosecond);

// A year of one employee's rows, put back before each delete (not timed).
void restoreEmployee(Database& db) {
  db.executeScript(
      "BEGIN;"
      "INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (99999, 'Gone Soon', 'gone');"
      "INSERT INTO tblschedule (EmpID, Name) VALUES (99999, 'Gone Soon');"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
      "INSERT INTO tblclock (EmpID, Name, Total) SELECT 99999, 'Gone Soon', 8 FROM n;"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 26) "
      "INSERT INTO tblpaycheck (EmpID, Name, \"Check\") SELECT 99999, 'Gone Soon', 'gone' || i FROM n;"
      "COMMIT;");
}

void BM_DeleteEmployee(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  for (auto _ : state) {
    state.PauseTiming();
    restoreEmployee(*db);
    // The row as the window read it, as the employee file holds it before Delete.
    const LoadedEmployee asRead = EmployeeAsRead(EmployeeRowAsRead(*ReadEmployee(*db, 99999)));
    state.ResumeTiming();
    if (DeleteEmployee(*db, 99999, asRead).outcome != EmployeeWrite::Stored) state.SkipWithError("the employee was not deleted");
  }
}
BENCHMARK(BM_DeleteEmployee)->Unit(benchmark::kMicrosecond);

void BM_DeleteEmployeeRawSql(benchmark::State& state) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  for (auto _ : state) {
    state.PauseTiming();
    restoreEmployee(*db);
    state.ResumeTiming();
    db->executeScript("BEGIN;"
                      "DELETE FROM tblemployee WHERE EmpID = 99999;"
                      "DELETE FROM tblschedule WHERE EmpID = 99999;"
                      "DELETE FROM tblclock WHERE EmpID = 99999;"
                      "DELETE FROM tblpaycheck WHERE EmpID = 99999;"
                      "COMMIT;");
  }
}
BENCHMARK(BM_DeleteEmployeeRawSql)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvaro
BENCHMARK_MAIN();
