// RefreshSale: one query for the lines, one for the picker, the totals
// summed as the grid is filled.
#include "sales/refresh_sale.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/business_type.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

constexpr int kGridColumns = 19;
constexpr const char* kHeaders[] = {"Item", "Item Price", "Quantity", "Total", "Taxed"};

std::string Stored(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : CStr(v); }

// An amount as the grid shows it, and that shown value in cents.
struct Shown {
  std::string text;
  std::int64_t cents = 0;
  bool number = false;
};

Shown Amount(const Variant& v, std::string_view pattern) {
  Shown s;
  if (v.isNull() || v.isEmpty()) return s;
  s.text = Format(v, pattern);
  if (const std::optional<double> n = ParseNumber(s.text)) {
    s.number = true;
    s.cents = std::llround(*n * 100.0);
  }
  return s;
}

std::string Money(std::int64_t cents, std::string_view pattern) {
  return Format(Variant(static_cast<double>(cents) / 100.0), pattern);
}

void FillPicker(SalesScreen& s, Database& db) {
  ComboBox& picker = s.cboSItem;
  picker.clear();
  const bool restaurant = Trim(s.app().state<BusinessType>().strBusinessType) == "Restaurant";
  const char* sql = restaurant ? "SELECT plate, id FROM tblplates ORDER BY rowid"
                               : "SELECT ingredientlist, id FROM tblingredlist"
                                 " WHERE ingredientlist IS NULL OR ingredientlist <> 'No Cost' COLLATE BINARY"
                                 " ORDER BY rowid";
  db.forEachRow(sql, {}, [&](const std::vector<Variant>& row) {
    picker.addItem(Stored(row[0]));
    picker.setItemData(picker.newIndex(), row[1].isNull() ? 0 : row[1].toInt64());
  });
  picker.setText("");
}

void ResetGrid(SalesScreen& s) {
  Grid& g = s.flxg;
  g.clear();
  g.setCols(kGridColumns);
  SetSalesGridWidths(s);
  g.setRows(1);
  for (int c = 0; c < 5; ++c) {
    g.setTextMatrix(0, c, kHeaders[c]);
    g.setColAlignment(c, 1);  // left, centred vertically
  }
}

}  // namespace

void LoadSaleLines(SalesScreen& s) {
  for (Label* total : {&s.lblSubTotal, &s.lblTotalSales, &s.lblTotalTax}) total->setCaption("0");
  Grid& g = s.flxg;
  const QuietRowChange quiet(g);  // the refresh's own moves of the current cell select no line
  ResetGrid(s);
  Database& db = OpenedMainDatabase(s.app());
  const std::int64_t invoice = static_cast<std::int64_t>(Val(s.txtSInvoice.text()));
  g.setRedraw(false);
  std::int64_t totalCents = 0, taxCents = 0;
  bool anyTotal = false, anyTax = false;
  db.forEachRow("SELECT Item, UnitPrice, Quantity, Total, Salestax, ID, Menu, Parent, ParentID, Submenu, ID2"
             " FROM tblsales WHERE Invoice = ?1 ORDER BY CAST(ID2 AS REAL), ID",
             {Variant(invoice)}, [&](const std::vector<Variant>& line) {
               std::string item = Stored(line[0]);
               if (item.find('>') != std::string::npos) item = LCase(item);
               const Shown price = Amount(line[1], "####.00");
               const Shown total = Amount(line[3], "####.00");
               const Shown tax = Amount(line[4], "##.00");
               const bool untaxed = !line[4].isNull() && !line[4].isEmpty() && CDbl(line[4]) == 0;
               std::string row = item + '\t' + price.text + '\t' + Stored(line[2]) + '\t' + total.text + '\t' +
                                 (untaxed ? "F" : "T") + '\t' + tax.text;
               for (int c = 5; c <= 10; ++c) row += '\t' + Stored(line[c]);
               g.addItem(row);
               if (total.number) totalCents += total.cents, anyTotal = true;
               if (tax.number) taxCents += tax.cents, anyTax = true;
             });
  g.setRedraw(true);
  if (g.rows() > 1) g.setCol(11);
  if (anyTotal) s.lblTotalSales.setCaption(Money(totalCents, "####.00"));
  if (anyTax) s.lblTotalTax.setCaption(Money(taxCents, "####.00"));
  if (anyTotal || anyTax) s.lblSubTotal.setCaption(Money(totalCents - taxCents, "##.00"));
}

void RefreshSale(SalesScreen& s) {
  for (Label* total : {&s.lblSubTotal, &s.lblTotalSales, &s.lblTotalTax}) total->setCaption("0");
  FillPicker(s, OpenedMainDatabase(s.app()));
  LoadSaleLines(s);
}

void RefreshSale(App& app) {
  if (SalesScreen* sales = CurrentSales(app)) RefreshSale(*sales);
}

void SetSalesGridWidths(SalesScreen& s) {
  const bool wide = LayoutForScreen(s.app().screen().width(), s.app().screen().height()) == 2;
  const int small[] = {5600, 1600, 1600, 1600, 1600};
  const int large[] = {7400, 1800, 1700, 1600, 1400};
  for (int c = 0; c < 5; ++c) s.flxg.setColWidth(c, wide ? large[c] : small[c]);
}

void SetSalesGridWidths(App& app) {
  if (SalesScreen* sales = CurrentSales(app)) SetSalesGridWidths(*sales);
}

}  // namespace kelvaro
