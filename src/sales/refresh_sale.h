// RefreshSale: rebuilds, from the database, what the sales screen in use
// shows of its open ticket: the item picker, the grid of lines and the
// subtotal, tax and total. Every window that changes a ticket's lines calls
// it afterwards.
//
// The grid: header row 0, 19 columns, one row per line of the screen's
// invoice, whatever the line's date, child lines after their parent:
//   0 Item (lower case when it holds ">")  1 unit price "####.00"
//   2 quantity  3 total "####.00"  4 "T"/"F" taxed  5 tax "##.00"
//   6 ID  7 Menu  8 Parent  9 ParentID  10 Submenu  11 ID2 (the order key)
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/forms/grid.h"
#include "sales/sale_lines_grid.h"

namespace kelvaro {

// While it lives, the grid's own moves of its current cell (a rebuild)
// select no line: its RowColChange handler is set aside.
class QuietRowChange {
 public:
  explicit QuietRowChange(Grid& g) : grid_(g), handler_(std::exchange(g.onRowColChange, nullptr)) {}
  ~QuietRowChange() { grid_.onRowColChange = std::move(handler_); }
  QuietRowChange(const QuietRowChange&) = delete;
  QuietRowChange& operator=(const QuietRowChange&) = delete;

 private:
  Grid& grid_;
  std::function<void()> handler_;
};

class App;
class Database;
class SalesScreen;

// The grid rows of an invoice's lines (columns 0 to 11 above), typed, in
// the order of their ID2, as the receipts list them.
std::vector<SaleGridLine> ReadTicketLineRows(Database& db, std::int64_t invoice);
// The same lines with their return marks (SaleGridLine::mark), as the return
// view and a return's refund paper read them.
std::vector<SaleGridLine> ReadReturnViewLineRows(Database& db, std::int64_t invoice);

void RefreshSale(App& app);  // on frmCurrentSales
void RefreshSale(SalesScreen& sales);

// Only the grid and the totals, for the screen's invoice.
void LoadSaleLines(SalesScreen& sales);

// The reads of RefreshSale on the sales screen in use asked for ahead
// (Prefetch): on a server they go with the step's next exchange. `times`
// refreshes to come; nothing without the screen or a connection.
void PrefetchRefreshSale(App& app, int times = 1);
void PrefetchRefreshSale(SalesScreen& sales, int times = 1);

// Widths of grid columns 0 to 4 by the screen's size.
void SetSalesGridWidths(App& app);
void SetSalesGridWidths(SalesScreen& sales);

}  // namespace kelvaro
