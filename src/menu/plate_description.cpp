// Printing a menu item's description, word-wrapped.
#include "menu/plate_description.h"

#include "core/database/open_database.h"
#include "core/wrapped_text.h"
#include "menu/plate_data.h"
#include "platform/app/app.h"
#include "platform/print/printer.h"

namespace kelvaro {

void PrintPlateDescription(App& app, Printer& printer, std::int64_t plateId) {
  const auto record = plates::Record(MainDatabase(app), plateId);
  if (!record) return;
  PrintWrappedText(printer, record->field("Description").toTextOrEmpty(), printer.scaleWidth() - 1000);
}

}  // namespace kelvaro
