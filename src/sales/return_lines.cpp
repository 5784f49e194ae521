// The return view, Select Item and Cancel Return. The view's rows come in
// the order of their ID2 read as a number, child lines after their parent,
// as the receipts list them; the grid is not sorted, so its current cell
// stays at the left edge. Its marks are the screen's own picks
// (returnMarks), which only the refund stores, and its lines as it read them
// (returnRead) are what the refund pays for.
#include "sales/return_lines.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/refresh_sale.h"
#include "sales/refund_records.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

constexpr int kColumns = 20;
constexpr const char* kHeaders[] = {"", "Item", "Item Price", "Quantity", "Total", "Taxed"};

// A line's ID or its parent's as its row keeps them (0 for none).
std::int64_t ValueOf(const std::string& id) { return static_cast<std::int64_t>(Val(id)); }

}  // namespace

std::array<int, 5> ReturnGridWidths(int widthTwips, int heightTwips) {
  if (LayoutForScreen(widthTwips, heightTwips) == 2) return {800, 8300, 1700, 1600, 1400};
  return {4900, 1600, 1600, 1600, 1600};  // as the sales lines: no horizontal scroll bar
}

void RefreshSaleReturns(SalesScreen& s) {
  App& a = s.app();
  ShowSaleTotals(s, std::nullopt);
  const auto invoice = s.state().invoice;
  std::vector<PickerEntry> picker;
  ReturnView view;
  const bool read = a.guard("RefreshSaleReturns", [&] {
    Database& db = MainDatabase(a);
    picker = ReadItemPicker(a, db);
    view = ReadReturnView(db, invoice);
  });
  if (read) ShowItemPicker(s, std::move(picker));
  else view = ReturnView{};
  // What the view shows is what its refund pays for, as read.
  ShowReturnViewRead(s, std::move(view.read));
  std::vector<SaleGridLine>& lines = view.lines;
  // A line already given back (its stored mark) is not offered again.
  std::erase_if(lines, [](const SaleGridLine& l) { return l.marked(); });
  const std::vector<std::int64_t>& marks = s.state().returnMarks;
  for (SaleGridLine& l : lines)
    l.mark.assign(std::find(marks.begin(), marks.end(), ValueOf(l.id)) != marks.end() ? 1 : 0, 'X');
  Grid& g = s.flxg;
  const QuietRowChange quiet(g);
  g.clear();
  g.setCols(kColumns);
  const std::array<int, 5> widths = ReturnGridWidths(a.screen().deviceWidth(), a.screen().deviceHeight());
  for (int c = 0; c < 5; ++c) g.setColWidth(c, widths[static_cast<std::size_t>(c)]);
  for (int c = 6; c < kColumns; ++c) g.setColWidth(c, 0);  // the line's own values, out of sight
  g.setRows(1);
  for (int c = 0; c < 6; ++c) {
    g.setTextMatrix(0, c, kHeaders[c]);
    g.setColAlignment(c, c == 0 ? 3 : 1);
  }
  // Each row the mark, then the line's cells one to the right.
  std::vector<std::vector<std::string>> cells;
  cells.reserve(lines.size());
  for (const SaleGridLine& l : lines) {
    std::vector<std::string>& row = cells.emplace_back(1, l.mark);
    for (std::string& cell : SaleLineCells(l)) row.push_back(std::move(cell));
  }
  s.gridLines = std::move(lines);
  g.setRedraw(false);
  g.addRows(std::move(cells));
  g.setRedraw(true);
  g.setCol(0);  // the current cell at the left edge, the mark column in view
  g.setColSel(0);
  std::int64_t total = 0, tax = 0;
  bool marked = false;
  for (const SaleGridLine& l : s.gridLines) {
    if (!l.marked()) continue;
    marked = true;
    total += l.totalCents;
    tax += l.taxCents;
  }
  if (!marked) return;
  ShowSaleTotals(s, SaleTotals{total, tax});
}

void RefreshSaleReturns(App& app) {
  if (SalesScreen* sales = CurrentSales(app)) RefreshSaleReturns(*sales);
}

// Select Item: the picked line and its direct child lines are picked, or
// no longer picked; a child line is refused. Without a line ID nothing
// changes. The ticket's customer stays on the screen for the refund record.
void SalesScreen::cmdSelectReturn_Click() {
  const SaleGridLine* line = RowValue(gridLines, flxg.rowSel());
  if (!line) return;
  if (line->item.find('>') != std::string::npos) {
    app().dialogs().msgBox("Only Menu Items Can Be Selected, NOT Submenu Items.");
    return;
  }
  const std::int64_t lineId = atHand_.entryLine.id;
  if (lineId <= 0) return;
  std::vector<std::int64_t> marks = state().returnMarks;
  const bool picked = std::find(marks.begin(), marks.end(), lineId) != marks.end();
  std::vector<std::int64_t> lines{lineId};
  for (const SaleGridLine& l : gridLines)
    if (ValueOf(l.parent) == lineId) lines.push_back(ValueOf(l.id));
  std::erase_if(marks, [&](std::int64_t id) { return std::find(lines.begin(), lines.end(), id) != lines.end(); });
  if (!picked) marks.insert(marks.end(), lines.begin(), lines.end());
  ShowReturnMarks(*this, std::move(marks));
  for (TextBox* box : {&txtItemID, &txtsUnitCost, &txtsQuantity}) box->setText("");
  showUnit("");
  cboSItem.setText("");
  showStock(std::nullopt);
  for (Label* label : {&lblPayMethod, &lblTime}) label->setCaption("");
  ShowFinishedAs(*this, FinishedAs::None);
  for (Control* c : {static_cast<Control*>(&txtNote), static_cast<Control*>(&cmdSubmenu),
                     static_cast<Control*>(&Frame2)})
    c->setVisible(false);
  showEntryMode(EntryMode::Add);
  RefreshSaleReturns(*this);
}

// Cancel Return: pressed by Clear while a partial return is dropped.
void SalesScreen::cmdCancelReturn_Click() { ShowReturnMarks(*this, {}); }

}  // namespace kelvaro
