// The Product Order Form: its heading, the supplier block, the item lines
// with "-- Page n --" and the column heads again on each further page, and
// the total under the Cost column.
#include "inventory/order_form_print.h"

#include "core/database/open_database.h"
#include "core/report_lines.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "inventory/inventory_manager.h"
#include "inventory/supplier_records.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/value/format.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Turns the order grid of the inventory window into a printed document in one pass.
// PrintProductOrderForm gathers the window's list, the business settings and, for a filtered list,
// one supplier record, then sends everything to the current printer from top to bottom.
// OrderFormLine only builds the text of an item and never touches the printer. The printer's font
// is shared state: what was set last holds for the lines that follow.
constexpr const char* kRule = "    -------------------------------------------------------------------------------------";
constexpr const char* kHead1 = "    Product                         Unit Spec   Unit     Unit Price    Count  Cost     ";
constexpr const char* kHead2 = "    ------------------------------  ----------  ------   ----------    -----  ---------- ";
constexpr int kProduct = 0, kUnitSpec = 1, kUnit = 2, kUnitCost = 3, kCount = 4, kCost = 5;
// The grid column behind each cell index above, so the two lists must change together: kCount (4)
// is read from grid column 7. Supplier (2) and on-hand (6) are not printed.
constexpr int kGridColumns[6] = {1, 3, 4, 5, 7, 8};

std::string orDashes(const std::string& text) { return text.empty() ? std::string("  ---") : text; }

}  // namespace

// A cell missing from a short `cells` counts as empty. An empty unit cost prints dashes without
// the currency, an empty cost keeps the currency before its dashes. With a one-character symbol
// the line takes 90 columns; a unit cost of "12345.6789" after "$ " needs 12 columns instead of 10
// and makes it 92. The line is therefore built once at full width to be measured, then again with
// the product width that results.
std::string OrderFormLine(std::int64_t row, const std::vector<std::string>& cells, const std::string& currency,
                          std::size_t columns) {
  auto cell = [&](int i) { return Trim(static_cast<std::size_t>(i) < cells.size() ? cells[i] : std::string()); };
  const std::string prefix = currency + " ";
  const std::string unitCost = cell(kUnitCost);
  const std::string cost = cell(kCost);
  const std::string number = std::to_string(row), count = cell(kCount);
  const auto line = [&](std::size_t productWidth) {
    return "  " + PadText(number, 3) + " " + FitText(ProperCase(cell(kProduct)), productWidth) + "  " +
           FitText(orDashes(cell(kUnitSpec)), 10) + "  " + FitText(orDashes(cell(kUnit)), 8) + "  " +
           (unitCost.empty() ? PadText("  ---", 10) : PadText(prefix + unitCost, 10)) + "    " + PadText(count, 3) +
           "   " + prefix + PadText(orDashes(cost), 8, true);
  };
  // Wider figures move the rest of the line on; where that would pass the
  // edge of the page the product gives up the columns.
  const std::string whole = line(30);
  return line(WidthWithin(30, static_cast<std::size_t>(Len(whole)), columns, 10));
}

void PrintProductOrderForm(InventoryManager& w) {
  const Grid& grid = w.flxg2;
  if (grid.rows() <= 1) return;
  App& a = w.app();
  const CoreSettings& s = a.state<CoreSettings>();
  const bool bySupplier = !w.cboOSupplier.text().empty() && w.Check5.value() == 1;
  std::optional<SupplierRecord> supplier;
  // Read before the first print call, so a read that throws leaves no half-printed form.
  if (bySupplier) supplier = ReadSupplierByName(MainDatabase(a), w.cboOSupplier.text());
  const std::string date = FormatDateTime(a.clock().now(), "m/d/yyyy");
  Printer& p = a.printers().printer();
  auto line = [&](double size, bool bold, bool underline, const std::string& text) {
    p.setFontStyle(size, bold, underline);
    p.print({text});
  };
  // Leaves the font at 10 points, neither bold nor underlined. The item lines are printed without
  // `line` and rely on this, on the first page and after each page change.
  auto heads = [&] {
    line(10, true, false, "  " + std::string(kHead1));
    line(10, true, false, "  " + std::string(kHead2));
    p.setFontBold(false);
  };
  p.setOrientation(Orientation::Portrait);
  p.setFontBold(false);
  // A fixed-width font is what keeps the columns aligned, as they are made with blanks alone.
  p.setFontName("Courier New");
  line(12, true, false, "");
  line(12, true, false, "");
  line(14, true, true, std::string(24, ' ') + "Product Order Form");
  line(6, true, true, "");
  line(12, true, true, std::string(34, ' ') + date);
  line(12, true, false, "");
  line(12, true, false, "     " + s.strBusinessName);
  line(10, false, false, "      Phone " + s.strBusinessPhone);
  line(6, false, false, "");
  for (const std::string* address : {&s.strAddress1, &s.strAddress2, &s.strAddress3, &s.strAddress4})
    line(10, false, false, "      " + *address);
  line(10, false, false, "  " + std::string(kRule));
  line(12, true, true, "");
  if (bySupplier) {
    // When no record is found the block still prints, without its name line. The contact needs
    // both quick fields; with either absent its line stays blank.
    const SupplierRecord r = supplier.value_or(SupplierRecord{});
    line(12, true, true, "     Supplier");
    line(6, false, false, "");
    if (supplier) line(10, true, false, "      " + r.name);
    const std::string contact = r.quickName && r.quickContact ? *r.quickName + " " + *r.quickContact : "";
    line(10, false, false, "      " + contact);
    line(10, false, false, "      E-Mail " + r.email);
    line(6, false, false, "");
    for (const std::string& address : r.address)
      if (!address.empty()) line(10, false, false, "      " + address);
    line(10, false, false, "");
    line(10, false, false, "");
  }
  heads();
  PageFrame pages(p, {48}, heads);
  const int rows = grid.rows();
  std::vector<std::string> cells(6);
  for (int r = 1; r < rows; ++r) {
    // Room for the item line and its rule, so a page never starts with a
    // stray rule above its page line.
    pages.makeRoom(2);
    // The vector is reused, and all six cells are overwritten for each row, so nothing carries
    // over from the row before.
    for (int i = 0; i < 6; ++i) cells[i] = grid.textMatrix(r, kGridColumns[i]);
    p.print({OrderFormLine(r, cells, s.strCurrencySymbol, LineColumns(p))});
    p.print({"  " + std::string(kRule)});
  }
  line(10, false, false, "");
  // 67 blanks and the 13 characters of "Total Cost : " make 80, the columns an unwidened item line
  // has before its cost's currency, so the figures line up. The sum is the window's caption, not
  // added up here.
  line(10, true, false,
       std::string(67, ' ') + "Total Cost : " + s.strCurrencySymbol + " " + PadText(w.lblOCost.caption(), 8, true));
  p.setFontBold(false);
  p.endDoc();
}

}  // namespace kelvaro
