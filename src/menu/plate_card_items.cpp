// The item lines of the menu item card.
#include "core/database/open_database.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "catalog/unit_model.h"
#include "menu/plate_card.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/print/printer.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/card_quantities.h"
#include "core/fractions.h"

namespace kelvaro {

// Turns stored item lines into printed text: one method shapes the four fields of a line, the
// other reads a menu item's lines and sets those fields in columns. Currency and fraction style
// are read once per card and passed in.
PlateItemText PlateItemFields(const PlateLine& line, std::string_view currency, bool smartFractions) {
  // Every bound compares the quantity as rounded to two decimals.
  const CardQuantity q =
      CarryFraction(Format(line.quantity, "##.00"), Trim(line.unit.toTextOrEmpty()), smartFractions);
  PlateItemText text{q.quantity, q.unit, FitText(Trim(line.item.toTextOrEmpty()), 32), {}};
  // Zero is judged after rounding: a cost of 0.004 becomes ".00" and prints as nothing.
  const std::string cost = Format(Variant(Trim(line.cost.toTextOrEmpty())), "####.00");
  // Tested before the amount, so an uncosted line is not taken for a free one. The width matches a
  // priced line: symbol, blank and six characters, eight for "$".
  if (plates::Uncosted(line.cost, line.acost))
    text.cost = PadText(kNoCostShown, currency.size() + 7, true);
  else if (Val(cost) != 0)
    text.cost = AmountText(currency, PadText(cost, 6, true));
  return text;
}

void PrintPlateItems(App& app, Printer& p, std::int64_t plateId) {
  Database& db = MainDatabase(app);
  const std::string& currency = app.state<CoreSettings>().strCurrencySymbol;
  const bool smart = SmartFractionsOn(app);
  for (const PlateLine& line : plates::Lines(db, plateId)) {
    const PlateItemText t = PlateItemFields(line, currency, smart);
    p.print({"     " + t.quantity, tab(15), t.unit, tab(24), t.item, "  " + t.cost});
  }
}

}  // namespace kelvaro
