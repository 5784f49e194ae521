// fraSuppliers: the printed "Supplier Information" of the supplier selected,
// from its stored record: contact block, notes word-wrapped, the items table
// and the closing rule. No header repeats and no page numbers.
#include "inventory/supplier_sheet.h"

#include <vector>

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/wrapped_text.h"
#include "inventory/fraSuppliers.h"
#include "inventory/supplier_records.h"
#include "platform/app/app.h"
#include "platform/print/printer.h"
#include "platform/value/numbers.h"

namespace kelvaro {

namespace {

// The notes keep this much of the printable width free on the right.
constexpr double kNotesMargin = 1000;

std::string orDashes(const std::string& text) { return text.empty() ? std::string("  ---") : text; }

}  // namespace

// The prefix stays five characters wide for rows 1 to 99: row 9 gives "  9  " and row 10 gives "
// 10 ", so the names line up under the heading's five blanks. Row 100 takes six and moves its
// columns one to the right.
std::string SupplierSheetRow(std::int64_t number, const SuppliedItem& item, const std::string& currency) {
  std::string price;
  // The parsed number only decides whether a price shows; what prints is the stored text, with its
  // own decimals.
  const std::optional<double> value = item.priceIsNull ? std::nullopt : ParseNumber(item.unitPrice);
  if (value && *value != 0) price = currency + " " + PadText(item.unitPrice, 8, true);
  return "  " + std::to_string(number) + (number <= 9 ? "  " : " ") + FitText(item.name, 30) + "  " +
         FitText(orDashes(item.unitSpec), 10) + "    " + FitText(orDashes(item.parUnit), 10) + "    " + price;
}

// Reads the notes again by the selected id and doesn't check that a row is selected:
// mnuPrint_Click calls it only after finding notes, which takes a selection.
void fraSuppliers::PrintSupplierNotes(Printer& p) {
  App& a = app();
  std::string notes;
  a.guard("PrintSupplierNotes", [&] {
    if (auto r = ReadSupplier(MainDatabase(a), selectedId())) notes = r->notes;
  });
  PrintWrappedText(p, notes, kNotesMargin, "  ", true);
}

void fraSuppliers::mnuPrint_Click() {
  App& a = app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  // Declared outside the guarded read because the printing block below uses both.
  SupplierRecord r;
  std::vector<SuppliedItem> items;
  a.guard("mnuPrint_Click", [&] {
    Database& db = MainDatabase(a);
    // With no selection, or a supplier gone from the table, the record stays empty and the sheet
    // still prints.
    if (lstSuppliers.listIndex() >= 0) r = ReadSupplier(db, selectedId()).value_or(SupplierRecord{});
    // Items are looked up by supplier name, not id, so the record has to be read first.
    items = ReadSuppliedItems(db, r.name);
  });
  const std::string symbol = a.state<CoreSettings>().strCurrencySymbol;
  a.guard("mnuPrint_Click", [&] {
    Printer& p = a.printers().printer();
    // Sets the style on each call, so a heading's style doesn't carry over into the next plain
    // line.
    auto line = [&](double size, const std::string& text) {
      p.setFontStyle(size, false, false);
      p.print({text});
    };
    p.setFontBold(false);
    p.setFontName("Courier New");
    line(16, "");
    line(16, "");
    p.setFontStyle(16, true, true);
    p.print({std::string(15, ' ') + "Supplier Information"});
    line(16, "");
    p.setFontStyle(12, true, false);
    p.print({"    " + r.name});
    line(6, "");
    // Needs both parts; with only one present the line holds just its indentation.
    const std::string contact = r.quickName && r.quickContact ? *r.quickName + " - " + *r.quickContact : "";
    line(10, "     " + contact);
    line(10, "     E-Mail : " + r.email);
    line(6, "");
    // Empty address lines are skipped, so filling only the first and third prints them one under
    // the other.
    for (const std::string& address : r.address)
      if (!address.empty()) line(10, "     " + address);
    if (!r.notes.empty()) {
      line(6, "");
      p.setFontStyle(12, false, true);
      p.print({std::string("     Notes")});
      line(6, "");
      p.setFontStyle(12, false, false);
      PrintSupplierNotes(p);
    }
    line(10, "");
    if (!items.empty()) {
      // Matches SupplierSheetRow's widths in a fixed-pitch font: 5 + 30 + 2 + 10 + 4 + 10 + 4 puts
      // the price after 65 characters. Change both together.
      line(10, "     Items Supplied                  Item Specs    Unit          Item Price");
      line(10, "     ------------------------------  ----------    -------       ----------");
    }
    std::int64_t number = 0;
    for (const SuppliedItem& item : items) line(10, SupplierSheetRow(++number, item, symbol));
    line(10, "");
    line(10, "  " + std::string(80, '-'));
    p.endDoc();
  });
}

}  // namespace kelvaro
