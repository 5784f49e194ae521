// Benchmarks of the five invoice searches on the busy year, each as the
// search window runs it (rows read, sorted, put in the grid, the sums and
// today's labour), against the search's own statement run bare with its
// values and today's clock rows; and the longest name patterns, each tried
// on one ticket.
#include <benchmark/benchmark.h>

#include <string>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/busy_year.h"
#include "fixtures/server_raw.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "reports/listings/ticket_listings.h"
#include "reports/search/invoice_search.h"
#include "sales/ticket_records.h"

namespace kelvaro {
namespace {

struct Case {
  const char* name;
  SearchType type;
  const char* key;
};

const Case kCases[] = {
    {"Invoice", SearchType::Invoice, "4242"}, {"NameEmpty", SearchType::Name, ""},
    {"Name", SearchType::Name, "customer 29"}, {"CardAuth", SearchType::CardAuth, "123"},
    {"CheckNo", SearchType::CheckNo, "42"},
};

// The search's own statement with its values, and today's two labour queries.
struct SearchSql {
  std::string sql;
  Params params;
  std::string closed, open;
};

SearchSql rawQueries(const Case& c) {
  const ListingCondition condition = SearchCondition(c.type, c.key);
  // Today's regular labour beside the sums: the day's closed shifts and the open ones.
  const std::string closed =
      "SELECT Name, \"In\", \"out\", Rate, Total, TotalOT FROM tblclock WHERE \"Date\" = '12/17/2026' AND "
      "ifnull(\"out\", '') <> ''";
  const std::string open =
      "SELECT Name, \"In\", Rate, \"Date\", EmpID, id FROM tblclock WHERE ifnull(\"out\", '') = ''";
  return {std::string(TicketListingQuery()) + condition.sql, condition.params, closed, open};
}

void BM_RawSql(benchmark::State& state, const Case& c) {
  auto db = Database::open(bench::BusyYearFolder() / "varda.mdb");
  const SearchSql q = rawQueries(c);
  std::int64_t rows = 0;
  // Each value read in its stored type, in place.
  const auto readRow = [](const Database::RowView& v) {
    for (int column = 0; column < v.columns(); ++column) benchmark::DoNotOptimize(v.stored(column));
  };
  for (auto _ : state) {
    rows = 0;
    db->forEachRowView(q.sql, q.params, [&](const Database::RowView& v) {
      readRow(v);
      ++rows;
    });
    for (const std::string& labour : {q.closed, q.open}) db->forEachRowView(labour, {}, readRow);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// The same queries bare on one connection to the server, in one exchange.
void BM_ServerRawSql(benchmark::State& state, const Case& c) {
  bench::ServerRaw raw;
  const SearchSql q = rawQueries(c);
  std::vector<std::string> params;
  for (const Variant& v : q.params) params.push_back(v.toText());
  std::vector<std::int64_t> rows{0};
  for (auto _ : state) raw.runTogether({{q.sql, params}, {q.closed}, {q.open}}, &rows);
  state.counters["rows"] = static_cast<double>(rows.front());
}

// Name keys the search box takes whose patterns are the longest to read: a
// run of "[" none of which closes, the same after "[!", and lists one after
// another. Each is tried on one ticket by its id, so that the time is the
// pattern's, not the scan's.
struct PatternCase {
  const char* name;
  std::string key;
};

const PatternCase kPatterns[] = {
    {"Brackets", std::string(2000, '[')},
    {"NegatedBrackets", "[!" + std::string(2000, '[')},
    {"Lists", [] {
       std::string lists;
       for (int i = 0; i < 500; ++i) lists += "[a-c]";
       return lists;
     }()},
};

const std::string kPatternSql = "SELECT ID FROM tblreceipt WHERE ID = 4242 AND lcase(Customer) LIKE ?1";

std::string Searched(const PatternCase& c) { return SearchCondition(SearchType::Name, c.key).params.front().toText(); }

void BM_NamePattern(benchmark::State& state, const PatternCase& c) {
  auto db = Database::open(bench::BusyYearShop());
  const Params params{Variant(Searched(c))};
  std::int64_t rows = 0;
  for (auto _ : state) {
    rows = 0;
    db->forEachRowView(kPatternSql, params, [&](const Database::RowView&) { ++rows; });
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_ServerRawPattern(benchmark::State& state, const PatternCase& c) {
  bench::ServerRaw raw;
  const std::vector<std::string> params{Searched(c)};
  for (auto _ : state) benchmark::DoNotOptimize(raw.run(kPatternSql, params));
}

void BM_Search(benchmark::State& state, const Case& c) {
  ScriptedApp session(bench::BusyYearFolder());
  App& app = session.app();
  PrepareSystem(app);
  SelectScreenLayout(app);
  Form& viewer = *app.forms().get("fraDisplay");
  viewer.setCaption("View : All Sales");
  const ListingCondition condition = SearchCondition(c.type, c.key);
  for (auto _ : state) ShowSearchListing(app, condition);
  state.counters["rows"] = viewer.control<Grid>("flxg").rows() - 1;
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("BM_RawSql/") + c.name).c_str(), BM_RawSql, c)
        ->Unit(benchmark::kMillisecond);
    bench::RegisterOnServer((std::string("BM_ServerRawSql/") + c.name).c_str(), benchmark::kMillisecond,
                            [&c](benchmark::State& state) { BM_ServerRawSql(state, c); });
    benchmark::RegisterBenchmark((std::string("BM_Search/") + c.name).c_str(), BM_Search, c)
        ->Unit(benchmark::kMillisecond);
  }
  for (const PatternCase& c : kPatterns) {
    benchmark::RegisterBenchmark((std::string("BM_NamePattern/") + c.name).c_str(), BM_NamePattern, c)
        ->Unit(benchmark::kMillisecond);
    bench::RegisterOnServer((std::string("BM_ServerRawPattern/") + c.name).c_str(), benchmark::kMillisecond,
                            [&c](benchmark::State& state) { BM_ServerRawPattern(state, c); });
  }
  return true;
}();

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
