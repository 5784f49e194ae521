// fraQuick's pizza frame Frame2(3): opening the pizza order pad on a new
// pizza line or on one taken up from the grid, putting it away after NEXT >>
// or Cancel, and Delete Pizza.
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

void fraQuick::bindPizzaEvents() {
  cmdDelPizza.setContainer(&Frame2(3));
  cmdDelPizza.move(0, 0, 600, 255);
  cmdDelPizza.setCaption("Delete Pizza");
  cmdDelPizza.setVisible(false);
  lblSubmenu(7).setContainer(&Frame2(3));
  lblSubmenu(7).move(0, 0, 600, 255);
  lblSubmenu(7).setCaption("submenu");
  lblSubmenu(7).setVisible(false);
  cmdDelPizza.onClick = [this] { cmdDelPizza_Click(); };
  pizza.onWritten = [this] {
    showOptionFrame(false);
    pizza.reset();
    Frame2(3).setVisible(false);
  };
  // A pizza added by its item button goes again; one taken up from the grid stays.
  pizza.onCancel = [this] {
    if (state_.pizzaOnNewLine) {
      state_.chosenLine = pizza.lineId();
      draw();
      cmdDelPizza_Click();
    }
    pizza.reset();
    Frame2(3).setVisible(false);
  };
}

// The pad on the order pad's current line (the shared line variables): a
// new pizza loads the choices and waits for a size; a line from the grid
// has its size pressed.
void fraQuick::openPizza(bool newLine) {
  const PadLine& line = app().state<SaleInProgress>().pad;
  state_.pizzaOnNewLine = newLine;
  Frame2(3).setVisible(true);
  if (newLine) pizza.load();
  const std::string item = UCase(line.item);
  if (pizza.open(line.lineId, newLine ? "PIZZA : " + item : item,
                 NumberToText(static_cast<double>(line.unitPriceCents) / 100.0),
                 static_cast<std::int64_t>(Val(line.parentId)), !newLine))
    return;
  // No size to sell it in: nothing is sold, a new pizza's line goes again.
  app().dialogs().msgBox(std::string(kPizzaWithoutPricedSize));
  if (pizza.onCancel) pizza.onCancel();
}

void fraQuick::cmdDelPizza_Click() {
  const std::int64_t line = state_.chosenLine;
  if (line < 1) return;
  const LineWrite deleted = deleteLineTree("cmdDelPizza_Click", line);
  if (deleted == LineWrite::Refused) return;
  if (deleted == LineWrite::Failed || deleted == LineWrite::LineChanged)
    return showChosenLineAsStored("cmdDelPizza_Click", false);
  cmdGridClear_Click();
  showLinesGone("cmdDelPizza_Click");
}

}  // namespace kelvaro
