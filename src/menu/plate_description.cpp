// Printing a menu item's description, word-wrapped.
#include "menu/plate_description.h"

#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/wrapped_text.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/print/printer.h"

namespace kelvaro {

namespace {
constexpr double kRightMargin = 1000;  // twips kept free at the right of the page
}  // namespace

void PrintPlateDescription(App& app, Printer& printer, std::int64_t plateId) {
  const auto record = MenuItemRow(MainDatabase(app), plateId);
  if (!record) return;
  PrintWrappedText(printer, record->field("Description").toTextOrEmpty(), kRightMargin);
}

}  // namespace kelvaro
