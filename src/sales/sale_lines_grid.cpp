// The sales screen's line grid and item picker.
#include "sales/sale_lines_grid.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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

}  // namespace

std::int64_t CellCents(const std::string& cell) { return decimal::toCents(LeadingNumber(cell)); }

std::string CentsText(std::int64_t cents, const char* pattern) {
  return Format(Variant(static_cast<double>(cents) / 100.0), pattern);
}

std::string SaleLineRow(const std::vector<Variant>& line, int filled) {
  std::string item = Stored(line[0]);
  if (item.find('>') != std::string::npos) item = LCase(item);
  const Variant& tax = line[4];
  const bool untaxed = !tax.isNull() && !tax.isEmpty() && CDbl(tax) == 0;
  const std::string cells[] = {item,
                               Amount(line[1], "####.00"),
                               Stored(line[2]),
                               Amount(line[3], "####.00"),
                               untaxed ? "F" : "T",
                               Amount(tax, "##.00")};
  std::string row;
  for (int c = 0; c < filled; ++c) {
    if (c > 0) row += '\t';
    row += c < 6 ? cells[c] : Stored(line[static_cast<std::size_t>(c - 1)]);
  }
  return row;
}

void ShowSaleLines(SalesScreen& s, const std::vector<std::string>& rows, int cols, int sortCol) {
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
  g.setRedraw(false);
  for (const std::string& row : rows) g.addItem(row);
  g.setRedraw(true);
  ShowSaleTotals(s, std::nullopt);
  if (g.rows() < 2) return;
  g.setCol(sortCol);
  g.setColSel(sortCol);
  g.sort(grid_sort::kGenericAscending);
  std::int64_t total = 0, tax = 0;
  for (int r = 1; r < g.rows(); ++r) {
    total += CellCents(g.textMatrix(r, sale_column::kTotal));
    tax += CellCents(g.textMatrix(r, sale_column::kTax));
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
  if (restaurant) return {"SELECT plate, id FROM tblplates ORDER BY rowid", "tblplates"};
  return {"SELECT ingredientlist, id FROM tblingredlist"
          " WHERE ingredientlist IS NULL OR ingredientlist <> 'No Cost' COLLATE BINARY ORDER BY rowid",
          "tblingredlist"};
}

}  // namespace

// The rows only while none are kept or another terminal changed them.
void PrefetchItemPicker(App& app, Database& db) {
  if (!db.onServer()) return;
  const PickerQuery query = PickerQueryOf(app);
  const std::optional<Database::ChangeCounts> counts = db.tableChanges(std::span(&query.table, 1));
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
  if (LayoutForScreen(widthTwips, heightTwips) == 2) return {7400, 1800, 1700, 1600, 1400};
  return {5600, 1600, 1600, 1600, 1600};
}

}  // namespace kelvaro
