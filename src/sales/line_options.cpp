// The item options of a selected line: Edit Menu Item (modifiers, pizza),
// the combination-part exchange, and the size options and buttons.
#include <cctype>
#include <optional>

#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraPizza.h"
#include "sales/fraSubmenu.h"
#include "sales/chooser_records.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/size_tags.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {

constexpr Color kSizeChosen{0xE0E0E0};

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

bool SalesScreen::showsLine(std::int64_t line) const {
  for (const SaleGridLine& row : gridLines)
    if (static_cast<std::int64_t>(Val(row.id)) == line) return true;
  return false;
}

void CloseWindowsOverGoneLines(App& app) {
  SalesScreen* sales = LoadedSales(app);
  if (sales) sales->dropEntryOverGoneLine();
  const auto shown = [sales](std::int64_t line) { return sales && sales->showsLine(line); };
  if (fraSubmenu* modifiers = app.forms().find<fraSubmenu>())
    if (const std::int64_t line = modifiers->orderLine(); line > 0 && !shown(line)) modifiers->unload();
  if (fraPizza* pizza = app.forms().find<fraPizza>())
    if (const std::int64_t line = pizza->pad.lineId(); line > 0 && !shown(line)) pizza->unload();
}

std::string RetagSize(std::string_view itemText, std::string_view tag) {
  std::string text = Trim(itemText);
  const std::size_t n = text.size();
  const bool tagged = n >= 6 && text[n - 6] == ' ' && text[n - 5] == '[' && text[n - 1] == ']' &&
                      std::isalpha(static_cast<unsigned char>(text[n - 4])) &&
                      std::isalpha(static_cast<unsigned char>(text[n - 3])) &&
                      std::isalpha(static_cast<unsigned char>(text[n - 2]));
  if (tagged) text.resize(n - 6);
  return text + std::string(tag);
}

std::optional<int> SizeTagged(std::string_view itemText) {
  const std::string text = Trim(itemText);
  for (int size = 0; size < 5; ++size)
    if (text.ends_with(kSizeTags[size])) return size;
  return std::nullopt;
}

OptionButton& SalesScreen::sizeOption(int size) {
  OptionButton* wideOptions[] = {&optSmall, &optMedium, &optRegular, &optLarge, &optXlarge};
  OptionButton* smallOptions[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
  return *(wide() ? wideOptions : smallOptions)[size];
}

CommandButton& SalesScreen::sizeButton(int size) {
  CommandButton* buttons[] = {&cmdSmall, &cmdMedium, &cmdRegular, &cmdLarge, &cmdXlarge};
  return *buttons[size];
}

// The item text takes the size's tag; the price box the menu item's price
// of that size, when the item has one.
void SalesScreen::SizeOption_Click(int size) {
  cboSItem.setText(RetagSize(cboSItem.text(), kSizeTags[size]));
  app().guard("optSize_Click", [&] {
    const std::optional<std::int64_t> id = WholeNumberEntry(txtItemID.text());
    if (!id) return;
    const auto plate = MenuItemRow(MainDatabase(app()), *id);
    if (!plate) return;
    const Variant price = plate->field(kSizePriceFields[size]);
    if (!price.isNull()) txtsUnitCost.setText(price.toTextOrEmpty());
  });
}

void SalesScreen::SizeButton_Click(int size) {
  // The pressed size lit and the others white: a lit one pressed again
  // stays as it is, as the buttons are only ever white or lit.
  for (int other = 0; other < 5; ++other)
    sizeButton(other).setBackColor(other == size ? kSizeChosen : colors::kWhite);
  sizeOption(size).setValue(true);
}

void SalesScreen::cmdSubmenu_Click() {
  const SelectedLine selected = app().state<SaleInProgress>().selectedLine;
  // Only over a line the grid shows: one whose sale left the screen takes none.
  if (sale().editing() || !showsLine(atHand_.entryLine.id)) return;
  // Only a line that is no modifier line takes a sub-menu.
  const std::string submenu = Trim(atHand_.entryLine.submenu);
  if (submenu.empty() || selected == SelectedLine::None || selected == SelectedLine::Modifier) return;
  const std::string reference = NumberToText(Round(Val(submenu)));
  const std::string item = Trim(cboSItem.text());
  if (wide() && Has(item, "PIZZA :")) {
    fraPizza& pizza = showAndWait(app().forms().get<fraPizza>());
    pizza.pad.takeLine(atHand_.entryLine.id, static_cast<std::int64_t>(Round(Val(submenu))), UCase(cboSItem.text()),
                       txtsUnitCost.text());
    // The first tag the text holds in the fixed order small ... extra
    // large, wherever it stands in the text.
    int chosen = -1;
    for (int size = 0; size < 5 && chosen < 0; ++size)
      if (Has(item, Trim(kSizeTags[size]))) chosen = size;
    if (chosen >= 0) {
      pizza.pad.sizeButton(chosen).setVisible(true);
      pizza.pad.chooseSize(chosen);
    }
    return;
  }
  fraSubmenu& modifiers = showAndWait(app().forms().get<fraSubmenu>());
  modifiers.setUse(fraSubmenu::Use::Ordering);
  modifiers.Label1.setVisible(true);
  modifiers.cboItem.setVisible(true);
  modifiers.orderFor(LineIdText(atHand_.entryLine.id), reference);
  ComboBox& choices = modifiers.cboItem;
  app().guard("cmdSubmenu_Click", [&] {
    if (const std::optional<std::int64_t> id = WholeNumberEntry(txtItemID.text()))
      for (const std::string& option : ComboOptions(MainDatabase(app()), *id)) choices.addItem(option);
  });
  choices.setText(UCase(Trim(cboCombo.visible() ? cboCombo.text() : cboSItem.text())));
  modifiers.cmdRefresh_Click();
}

// Exchanges the part of a selected combination part line for the part
// chosen in the part list; only such a line, only with a part chosen.
void SalesScreen::cmdCombo_Click() {
  const SaleInProgress& sale = app().state<SaleInProgress>();
  const std::string part = Trim(cboCombo.text());
  if (atHand_.entryMode == EntryMode::Update && sale.selectedLine == SelectedLine::Part && !part.empty()) {
    // A typed quantity that is no line quantity is refused and kept.
    const std::optional<double> quantity =
        Trim(txtsQuantity.text()).empty() ? std::nullopt : AcceptQuantityEntry(app(), txtsQuantity.text());
    if (!quantity || *quantity > 1) {
      cboSItem.setFocus();
      return;
    }
    const std::int64_t lineId = atHand_.entryLine.id;
    const std::int64_t invoice = sale.invoice;
    const std::optional<TicketState> readAs = state().readAs;
    if (RefuseUnreadTicket(app(), invoice, readAs)) return;
    // Only while the line stands as this screen read it.
    const PartRead read{atHand_.entryLine.itemRead, atHand_.entryLine.quantityRead};
    LineRewrite swapped = LineRewrite::Written;
    // A failed write keeps the entry, so that the swap can be made again.
    if (!app().guard("cmdCombo_Click",
                     [&] {
                       swapped = readAs ? SetPartLine(app(), invoice, lineId, part, *quantity, *readAs, read)
                                        : LineRewrite::Refused;
                     }))
      return;
    // Paid or voided at another terminal: told, the ticket shown as it stands.
    if (swapped == LineRewrite::Refused && TellIfTicketChanged(app(), invoice, readAs)) return;
    // The line changed there: told, the lines shown as they stand.
    if (swapped == LineRewrite::LineChanged) TellLineChangedElsewhere(app());
  }
  emptyLineTexts();
  txtNote.setText("");
  txtNote.setVisible(false);
  clearItemOptions();
  showEntryMode(EntryMode::Add);
  cboSItem.setFocus();
  app().guard("cmdCombo_Click", [&] { RefreshSale(*this); });
}

}  // namespace kelvaro
