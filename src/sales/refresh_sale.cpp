// RefreshSale: one query for the lines, one for the picker.
#include "sales/refresh_sale.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {

constexpr int kGridColumns = 19;
constexpr int kLineColumns = 12;
constexpr int kSortColumn = 11;  // ID2

}  // namespace

std::vector<SaleGridLine> ReadTicketLineRows(Database& db, std::int64_t invoice) {
  std::vector<SaleGridLine> lines;
  ForEachSaleLine(db, invoice, LineOrder::ById2,
                  [&](const std::vector<Variant>& line) { lines.push_back(ReadSaleGridLine(line)); });
  return lines;
}

void LoadSaleLines(SalesScreen& s) {
  Database& db = MainDatabase(s.app());
  const std::int64_t invoice = static_cast<std::int64_t>(Val(s.txtSInvoice.text()));
  std::vector<SaleGridLine> lines;
  // No ticket open (tickets are numbered from 1): no line to read.
  if (invoice > 0)
    ForEachSaleLine(db, invoice, LineOrder::ById,
                    [&](const std::vector<Variant>& line) { lines.push_back(ReadSaleGridLine(line)); });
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
  const std::int64_t invoice = static_cast<std::int64_t>(Val(s.txtSInvoice.text()));
  PrefetchItemPicker(app, *app.dbMain);
  for (int i = 0; i < times; ++i) PrefetchSaleLines(*app.dbMain, invoice, LineOrder::ById);
}

void PrefetchRefreshSale(App& app, int times) {
  if (SalesScreen* sales = LoadedSales(app)) PrefetchRefreshSale(*sales, times);
}

void SetSalesGridWidths(SalesScreen& s) {
  const std::array<int, 5> widths = SalesGridWidths(s.app().screen().deviceWidth(), s.app().screen().deviceHeight());
  for (int c = 0; c < 5; ++c) s.flxg.setColWidth(c, widths[static_cast<std::size_t>(c)]);
}

void SetSalesGridWidths(App& app) {
  if (SalesScreen* sales = CurrentSales(app)) SetSalesGridWidths(*sales);
}

}  // namespace kelvaro
