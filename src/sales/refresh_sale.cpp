// RefreshSale: one query for the lines, one for the picker.
#include "sales/refresh_sale.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

constexpr int kGridColumns = 19;
constexpr int kLineColumns = 12;
constexpr int kSortColumn = 11;  // ID2

const std::string kLinesTable = "tblsales";

// The grid's rows as last read on a server, kept per terminal while the
// lines' change count stands still: the refreshes that follow an item press
// (which read them with its commit) ask the server nothing. A file reads
// them each time.
struct KeptSaleLines {
  std::filesystem::path database;
  std::int64_t invoice = 0;
  std::int64_t counted = 0;
  std::vector<SaleGridLine> lines;
};

std::optional<std::int64_t> LinesCounted(Database& db) {
  if (!db.onServer()) return std::nullopt;
  const std::optional<Database::ChangeCounts> counts = db.tableChanges(std::span(&kLinesTable, 1));
  return counts ? std::optional(counts->others) : std::nullopt;
}

bool Current(const KeptSaleLines& kept, Database& db, std::int64_t invoice, const std::optional<std::int64_t>& counted) {
  return counted && kept.database == db.path() && kept.invoice == invoice && kept.counted == *counted;
}

}  // namespace

std::vector<SaleGridLine> ReadTicketLineRows(Database& db, std::int64_t invoice) {
  std::vector<SaleGridLine> lines;
  ForEachSaleLine(db, invoice, LineOrder::ById2,
                  [&](const std::vector<Variant>& line) { lines.push_back(ReadSaleGridLine(line)); });
  return lines;
}

std::vector<SaleGridLine> ReadReturnViewLineRows(Database& db, std::int64_t invoice) {
  std::vector<SaleGridLine> lines;
  ForEachReturnViewLine(db, invoice, [&](const std::vector<Variant>& line) {
    SaleGridLine& l = lines.emplace_back(ReadSaleGridLine(std::vector<Variant>(line.begin() + 1, line.end())));
    l.mark = line[0].toTextOrEmpty();
  });
  return lines;
}

void LoadSaleLines(SalesScreen& s) {
  Database& db = MainDatabase(s.app());
  const std::int64_t invoice = s.state().invoice;
  std::vector<SaleGridLine> lines;
  KeptSaleLines& kept = s.app().state<KeptSaleLines>();
  // Counted before the read: a change committed meanwhile is read next time.
  const std::optional<std::int64_t> counted = invoice > 0 ? LinesCounted(db) : std::nullopt;
  if (Current(kept, db, invoice, counted)) {
    lines = kept.lines;
  } else if (invoice > 0) {  // no ticket open (tickets are numbered from 1): no line to read
    ForEachSaleLine(db, invoice, LineOrder::ById,
                    [&](const std::vector<Variant>& line) { lines.push_back(ReadSaleGridLine(line)); });
    kept = counted ? KeptSaleLines{db.path(), invoice, *counted, lines} : KeptSaleLines{};
  }
  ShowSaleLines(s, std::move(lines), kGridColumns, kLineColumns, kSortColumn);
}


void RefreshSale(SalesScreen& s) {
  ShowSaleTotals(s, std::nullopt);
  ShowItemPicker(s, ReadItemPicker(s.app(), MainDatabase(s.app())));
  LoadSaleLines(s);
}

void RefreshSale(App& app) {
  if (SalesScreen* sales = CurrentSales(app)) RefreshSale(*sales);
}

void PrefetchRefreshSale(SalesScreen& s, int times) {
  App& app = s.app();
  if (!app.dbMain) return;
  const std::int64_t invoice = s.state().invoice;
  PrefetchItemPicker(app, *app.dbMain);
  for (int i = 0; i < times; ++i) PrefetchSaleLines(*app.dbMain, invoice, LineOrder::ById);
}

void PrefetchRefreshSale(App& app, int times) {
  if (SalesScreen* sales = LoadedSales(app)) PrefetchRefreshSale(*sales, times);
}

void SetSalesGridWidths(SalesScreen& s) {
  const std::array<int, 5> widths = SalesGridWidths(s.app().screen().deviceWidth(), s.app().screen().deviceHeight());
  for (int c = 0; c < 5; ++c) s.flxg.setColWidth(c, widths[static_cast<std::size_t>(c)]);
  // The line's own values past Taxed are the screen's, out of sight: no
  // horizontal scroll bar to empty columns.
  for (int c = 5; c < s.flxg.cols(); ++c) s.flxg.setColWidth(c, 0);
}

void SetSalesGridWidths(App& app) {
  if (SalesScreen* sales = CurrentSales(app)) SetSalesGridWidths(*sales);
}

}  // namespace kelvaro
