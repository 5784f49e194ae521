// The sales screen's line grid and item picker.
#include "sales/sale_lines_grid.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "catalog/item_records.h"
#include "catalog/menu_item_records.h"
#include "core/startup/screen_layout.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"
#include "sales/refresh_sale.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

constexpr const char* kHeaders[] = {"Item", "Item Price", "Quantity", "Total", "Taxed"};
constexpr int kLeftCentre = 1;

std::string Stored(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : CStr(v); }

// The picker's entries as last read on a server, kept per terminal: read
// again only when the change counter of their table moved (another
// terminal's change is seen at its next step). A file reads them each time.
struct KeptPicker {
  std::filesystem::path database;
  std::string table;
  std::int64_t counted = 0;
  std::vector<PickerEntry> entries;
};

std::string Amount(const Variant& v, const char* pattern) {
  return v.isNull() || v.isEmpty() ? std::string() : Format(v, pattern);
}

// A stored amount in cents, rounded as its "##.00" text shows it: none
// gives 0, as does a text that is no number.
std::int64_t StoredCents(const Variant& v) {
  if (v.isNull() || v.isEmpty()) return 0;
  return decimal::toCents(v.isNumber() ? CDbl(v) : LeadingNumber(CStr(v)));
}

}  // namespace

std::int64_t CellCents(const std::string& cell) { return decimal::toCents(LeadingNumber(cell)); }

std::string CentsText(std::int64_t cents, const char* pattern) {
  return Format(Variant(static_cast<double>(cents) / 100.0), pattern);
}

bool SaleGridLine::marked() const { return Trim(mark) == "X"; }

SaleGridLine ReadSaleGridLine(const std::vector<Variant>& line) {
  SaleGridLine l;
  l.storedItem = Stored(line[0]);
  l.item = l.storedItem.find('>') != std::string::npos ? LCase(l.storedItem) : l.storedItem;
  l.unitPrice = Amount(line[1], "####.00");
  l.quantity = Stored(line[2]);
  l.total = Amount(line[3], "####.00");
  const Variant& tax = line[4];
  l.taxed = tax.isNull() || tax.isEmpty() || CDbl(tax) != 0;
  l.tax = Amount(tax, "##.00");
  for (auto [field, to] : {std::pair{5, &l.id}, {6, &l.menu}, {7, &l.parent}, {8, &l.parentId}, {9, &l.submenu},
                           {10, &l.orderKey}})
    *to = Stored(line[static_cast<std::size_t>(field)]);
  l.totalCents = StoredCents(line[3]);
  l.taxCents = StoredCents(tax);
  return l;
}

std::vector<std::string> SaleLineCells(const SaleGridLine& l, int filled) {
  const std::string* cells[] = {&l.item, &l.unitPrice, &l.quantity, &l.total, nullptr, &l.tax,
                                &l.id,   &l.menu,      &l.parent,   &l.parentId, &l.submenu, &l.orderKey};
  std::vector<std::string> row;
  row.reserve(static_cast<std::size_t>(filled));
  for (int c = 0; c < filled; ++c) {
    const std::string* cell = cells[c];
    row.push_back(cell ? *cell : std::string(l.taxed ? "T" : "F"));
  }
  return row;
}

void ShowSaleLines(SalesScreen& s, std::vector<SaleGridLine> lines, int cols, int filled, int sortCol) {
  Grid& g = s.flxg;
  const QuietRowChange quiet(g);  // the fill's own moves of the current cell select no line
  g.clear();
  g.setCols(cols);
  SetSalesGridWidths(s);
  g.setRows(1);
  for (int c = 0; c < 5; ++c) {
    g.setTextMatrix(0, c, kHeaders[c]);
    g.setColAlignment(c, kLeftCentre);
  }
  // The lines in the order of the sort column, then the grid from them.
  std::vector<std::vector<std::string>> cells;
  cells.reserve(lines.size());
  for (const SaleGridLine& line : lines) cells.push_back(SaleLineCells(line, filled));
  std::vector<SaleGridLine> sorted;
  std::vector<std::vector<std::string>> sortedCells;
  sorted.reserve(lines.size());
  sortedCells.reserve(lines.size());
  for (std::size_t i : GridSortOrder(cells, sortCol, sortCol, grid_sort::kGenericAscending)) {
    sorted.push_back(std::move(lines[i]));
    sortedCells.push_back(std::move(cells[i]));
  }
  s.gridLines = std::move(sorted);
  g.setRedraw(false);
  g.addRows(std::move(sortedCells));
  g.setRedraw(true);
  ShowSaleTotals(s, std::nullopt);
  if (s.gridLines.empty()) return;
  g.setCol(sortCol);
  g.setColSel(sortCol);
  std::int64_t total = 0, tax = 0;
  for (const SaleGridLine& line : s.gridLines) {
    total += line.totalCents;
    tax += line.taxCents;
  }
  ShowSaleTotals(s, SaleTotals{total, tax});
}

namespace {

// The picker's query and its table for the business type held.
struct PickerQuery {
  const char* sql;
  std::string table;
};
PickerQuery PickerQueryOf(App& app) {
  const bool restaurant = Trim(app.state<BusinessType>().strBusinessType) == "Restaurant";
  if (restaurant) return {MenuItemPickerStatement(), "tblplates"};
  return {ItemPickerStatement(), "tblingredlist"};
}

}  // namespace

// The rows only while none are kept or another terminal changed them.
void PrefetchItemPicker(App& app, Database& db) {
  if (!db.onServer()) return;
  const PickerQuery query = PickerQueryOf(app);
  const std::optional<Database::ChangeCounts> counts = PrefetchTableChanges(db, std::span(&query.table, 1));
  const KeptPicker& kept = app.state<KeptPicker>();
  if (!counts || kept.database != db.path() || kept.table != query.table || kept.counted != counts->others)
    Prefetch(db, query.sql);
}

std::vector<PickerEntry> ReadItemPicker(App& app, Database& db) {
  const PickerQuery query = PickerQueryOf(app);
  const char* sql = query.sql;
  const std::string& table = query.table;
  // Counted before the read: a change committed meanwhile is read next time.
  std::optional<std::int64_t> counted;
  if (db.onServer())
    if (const std::optional<Database::ChangeCounts> counts = db.tableChanges(std::span(&table, 1)))
      counted = counts->others;
  KeptPicker& kept = app.state<KeptPicker>();
  if (counted && kept.database == db.path() && kept.table == table && kept.counted == *counted) return kept.entries;
  std::vector<PickerEntry> entries;
  // Read in place: a stored text and a whole id need no Variant.
  db.forEachRowView(sql, {}, [&](const Database::RowView& row) {
    const std::optional<std::string_view> text = row.storedText(0);
    const std::optional<std::int64_t> id = row.integer(1);
    entries.push_back({text ? std::string(*text) : Stored(row[0]), id ? *id : row.isNull(1) ? 0 : row[1].toInt64()});
  });
  if (counted) kept = {db.path(), table, *counted, entries};
  else kept = {};
  return entries;
}

void ShowItemPicker(SalesScreen& s, std::vector<PickerEntry> entries) {
  ComboBox& picker = s.cboSItem;
  picker.clear();
  std::vector<ListControl::Item> items;
  items.reserve(entries.size());
  for (PickerEntry& e : entries) items.push_back({std::move(e.text), e.id});
  picker.addItems(std::move(items));
  picker.setText("");
}

std::array<int, 5> SalesGridWidths(int widthTwips, int heightTwips) {
  // The columns fit the grid also with its vertical scroll bar.
  if (LayoutForScreen(widthTwips, heightTwips) == 2) return {7400, 1800, 1700, 1600, 1400};
  return {4900, 1600, 1600, 1600, 1600};
}

}  // namespace kelvaro
