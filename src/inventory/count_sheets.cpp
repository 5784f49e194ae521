// The count sheets' lines and pages.
#include "inventory/count_sheets.h"


#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/forms/forms.h"
#include "platform/print/page_frame.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Sets up the printer before the first line. With no copies given, the printer's own count is left
// alone; the font ends at 14 points bold for the first title.
void startSheet(Printer& p, std::optional<int> copies) {
  p.setOrientation(Orientation::Portrait);
  if (copies) p.setCopies(*copies);
  p.setFontBold(false);
  p.setFontName("Courier New");
  p.setFontSize(14);
  p.setFontBold(true);
}

// The title in bold, underlined, at the current size.
void title(Printer& p, const char* text) {
  p.setFontUnderline(true);
  p.print({spc(14), text});
  p.setFontUnderline(false);
}

// Further pages: the page line, an empty line, then the title and the head again in bold.
PageFrame sheetPages(Printer& p, const char* text, void (*head)(Printer&)) {
  // The callback keeps the printer as a pointer and the rest by value, since it runs after this
  // function has returned. Bold is set again first because the head printed before ended in
  // regular type.
  return PageFrame(p, {.indent = 28, .blanksBelow = 1}, [printer = &p, text, head] {
    printer->setFontBold(true);
    title(*printer, text);
    printer->print();
    head(*printer);
  });
}

// ---- the worksheet ----

constexpr const char* kWorksheet = "Physical Inventory Worksheet";

// From the date line to the heading rule, bold; the item lines follow regular.
void worksheetHead(Printer& p) {
  p.setFontSize(12);
  p.print({spc(2), "    Date : _____________"});
  p.print({spc(2), "Taken By : ___________________________________"});
  p.setFontSize(10);
  p.print();
  p.print({spc(2), "    Location    Item ID     Product                         Actual Count"});
  p.print({spc(2), "    ----------  ----------  ------------------------------  ------------------------- "});
  p.setFontBold(false);
}

// ---- the item sales sheet ----

constexpr const char* kItemSales = "Item Sales Data Sheet";

// Under the column heads and every item: hyphens under the names and the sales.
std::string itemSalesRule() { return std::string(5, ' ') + std::string(30, '-') + "  " + std::string(73, '-'); }

void itemSalesHead(Printer& p) {
  p.setFontSize(12);
  p.print({spc(2), "          Date : _____________"});
  p.print({spc(2), "      Taken By : ___________________________________"});
  p.print({spc(2), "Outlet / Dept. : ___________________________________"});
  p.print();
  p.print({spc(2), "   Menu Item                       Total Sales"});
  p.print({itemSalesRule()});
  p.setFontBold(false);
}

}  // namespace

std::optional<int> SheetCopies(std::string_view text) {
  const std::optional<std::int64_t> copies = WholeNumberEntry(text);
  // The range is tested on the 64-bit number before the cast, so a huge entry can't wrap into it:
  // 4294967297 would become 1 in a 32-bit int.
  if (!copies || *copies < 1 || *copies > 32767) return std::nullopt;
  return static_cast<int>(*copies);
}

std::string WorksheetLine(std::int64_t row, const WorksheetItem& item) {
  // The widths follow the heading in worksheetHead: 2 + 3 + 1 puts the location at column 6, then
  // the item ID at 18, the name at 30 and the count field at 62, counted from 0. A width changed
  // here must change there and in the rule under each item.
  return "  " + PadText(std::to_string(row), 3) + " " + FitText(item.location, 10) + "  " + FitText(item.itemId, 10) +
         "  " + FitText(ProperCase(item.name), 30) + "  " + std::string(13, ' ') + item.unit + " [" + item.unitSpec +
         "]";
}

WorksheetItem WorksheetItemOf(const Grid& items, int r) {
  // The values stand in the order of WorksheetItem's fields: column 4 is the unit and column 21
  // the location.
  return {Trim(items.textMatrix(r, 0)), Trim(items.textMatrix(r, 1)), Trim(items.textMatrix(r, 2)),
          Trim(items.textMatrix(r, 4)), Trim(items.textMatrix(r, 21))};
}

void PrintInventoryWorksheet(Printer& p, const Grid& items, std::optional<int> copies) {
  startSheet(p, copies);
  p.print();
  title(p, kWorksheet);
  p.print();
  worksheetHead(p);
  // The first page's title and head are printed above by hand; the frame repeats them on the pages
  // after it.
  PageFrame pages = sheetPages(p, kWorksheet, worksheetHead);
  const int rows = items.rows();
  // Row 0 is the grid's heading, so the printed number equals the grid row and begins at 1. A list
  // without items gives a sheet with only its head.
  for (int r = 1; r < rows; ++r) {
    // Asked once before the item's two lines, so a page change made here doesn't part an item from
    // its rule.
    pages.makeRoom();
    p.print({WorksheetLine(r, WorksheetItemOf(items, r))});
    p.print({spc(2), "    ------------------------------------------------------  -------------  "});
  }
  p.print();
  p.endDoc();
}

std::string ItemSalesLine(std::int64_t number, std::string_view plate) {
  return "  " + PadText(std::to_string(number), 3) + " " + FitText(ProperCase(plate), 30);
}

void PrintItemSalesSheet(Printer& p, const std::vector<std::string>& plates, std::optional<int> copies) {
  startSheet(p, copies);
  p.print();
  title(p, kItemSales);
  p.print();
  itemSalesHead(p);
  const std::string rule = itemSalesRule();
  std::int64_t number = 0;
  PageFrame pages = sheetPages(p, kItemSales, itemSalesHead);
  for (const std::string& plate : plates) {
    pages.makeRoom();
    // Counted up before use, so the first plate is 1, and the count runs on over page changes.
    p.print({ItemSalesLine(++number, plate)});
    p.print({rule});
  }
  p.print();
  p.endDoc();
}

}  // namespace kelvaro
