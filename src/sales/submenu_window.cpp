// fraSubmenu's handlers: the load of a definition, the takeover of another
// item's definition, OK (modifier lines, or the save), the combination part
// options, the page and choice buttons, the mix page and the closing.
#include <stdexcept>

#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/input/pad_caller.h"
#include "core/money_entry.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/modifier_pages.h"
#include "sales/fraSubmenu.h"
#include "sales/chooser_records.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/size_tags.h"
#include "sales/submenu_calls.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {

// A text box gets a loaded value; none keeps what it shows.
void Fill(TextBox& box, const SubmenuDefinition::Text& value) {
  if (value) box.setText(*value);
}

}  // namespace

void fraSubmenu::Form_Load() { lblTax.setCaption(app().state<CoreSettings>().strSalesTax); }

// Every closing enables the windows again. In the ordering use the sales
// screen shows the ticket again, and after OK takes up the choice (its Add /
// Update Item); the editing use leaves the sales screen alone.
void fraSubmenu::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  enableBeneath();
  if (editing()) return;
  SalesScreen* sales = LoadedSales(app());
  if (!sales) return;
  if (state_.okWritten && sales->cmdSAdd.enabled()) sales->cmdSAdd_Click();
  app().guard("Form_QueryUnload", [&] { RefreshSale(*sales); });
}

void fraSubmenu::show(const SubmenuDefinition& d, bool withCosts) {
  for (int row = 1; row <= 32; ++row) Fill(txtItem(row), d.options[row]);
  for (int i = 1; i <= 24; ++i) {
    Fill(txtMix(i), d.mixes[i]);
    if (d.mixes[i]) state_.mixes[static_cast<std::size_t>(i)] = *d.mixes[i];
  }
  draw();
  for (int k = 1; k <= 8; ++k) {
    Fill(txtPrice(k), d.prices[k]);
    if (withCosts && d.costs[k]) pages.setCost(k, *d.costs[k]);
  }
}

SubmenuDefinition fraSubmenu::shown() const {
  SubmenuDefinition d;
  for (int row = 1; row <= 32; ++row) d.options[row] = txtItem(row).text();
  for (int k = 1; k <= 8; ++k) {
    d.prices[k] = txtPrice(k).text();
    d.costs[k] = txtCost(k).text();
  }
  for (int i = 1; i <= 24; ++i) d.mixes[i] = txtMix(i).text();
  return d;
}

void fraSubmenu::orderFor(const std::string& lineId, const std::string& plateId) {
  state_.orderLineText = lineId;
  state_.orderLine = static_cast<std::int64_t>(Val(lineId));
  state_.orderPlate = Val(plateId);
  state_.plateKey = plateId;
  draw();
}

void fraSubmenu::editFor(const std::string& plateKey, const std::string& plateId2) {
  state_.plateKey = plateKey;
  state_.plateId2 = plateId2;
  draw();
}

void fraSubmenu::draw() {
  setCaption(state_.editing ? "Edit Submenu" : "Submenu");
  lblSID.setCaption(state_.orderLineText);
  lblPlateID.setCaption(state_.plateKey);
  lblPlateID2.setCaption(state_.plateId2);
  lblPrepID.setCaption(state_.prepRow == 0 ? std::string() : std::to_string(state_.prepRow));
  lblMixItem.setCaption(state_.mixItem);
  for (int i = 1; i <= 24; ++i) cmdMix(i).setCaption(state_.mixes[static_cast<std::size_t>(i)]);
  for (int k = 0; k < 12; ++k) cmdCSSelect(k).setCaption(state_.partOptions[static_cast<std::size_t>(k)]);
}

// The definition stored for the window's key, the tax flag, and a
// combination part's options.
void fraSubmenu::cmdRefresh_Click() {
  if (Trim(state_.plateKey).empty()) return;
  app().guard("cmdRefresh_Click", [&] {
    const auto row = LoadSubmenuRow(MainDatabase(app()), state_.plateKey);
    if (row) show(row->row.definition, true);
    // What the editing use's save rests on.
    state_.read = row;
  });
  lblSubmenu.setCaption(state_.plateKey);
  const SaleInProgress& sale = app().state<SaleInProgress>();
  lblTax.setCaption(sale.pad.taxText());
  if (sale.selectedLine == SelectedLine::Part) cmdRefreshCombo_Click();
}

// Editing: the chosen item's definition replaces the boxes, the extras'
// costs kept.
void fraSubmenu::cboItem_Click() {
  if (!editing() || cboItem.listIndex() < 0) return;
  const std::string key = std::to_string(cboItem.itemData(cboItem.listIndex()));
  app().guard("cboItem_Click", [&] {
    if (const auto d = LoadSubmenu(MainDatabase(app()), key)) show(*d, false);
  });
}

// Ordering: every chosen option line with a text becomes a modifier line
// of the ticket line, in one transaction; the item choice goes back to the
// sales screen. Editing: the save.
// The extras' prices and costs, each a money amount: those of the chosen
// extras when modifiers are written, all of them when the definition is
// saved. The first refused one shows its message and takes the focus.
bool fraSubmenu::acceptExtraAmounts(bool chosenOnly) {
  for (int k = 1; k <= 8; ++k) {
    if (chosenOnly && !pages.written(24 + k)) continue;
    if (!AcceptMoneyEntries(app(), {{&txtPrice(k), "Price"}}))
      return false;
    // Editing takes the costs from the boxes the editor types in; ordering
    // keeps them typed, their boxes out of sight.
    if (editing() ? !AcceptMoneyEntries(app(), {{&txtCost(k), "Cost"}})
                  : !AcceptMoneyEntry(app(), "Cost", pages.cost(k)))
      return false;
  }
  return true;
}

void fraSubmenu::cmdOk_Click() {
  if (editing()) {
    cmdUpdate_Click();
    return;
  }
  if (!acceptExtraAmounts(true)) return;
  SalesScreen* sales = LoadedSales(app());
  const std::int64_t invoice = sales ? sales->sale().invoice : 0;
  const std::int64_t line = state_.orderLine;
  const std::string plateId = NumberToText(state_.orderPlate);
  const std::vector<ModifierChoice> choices = pages.choices();
  // Written only while the ticket stands as the sales screen read it.
  std::optional<TicketState> readAs = SaleReadAs(app(), invoice);
  if (RefuseUnreadTicket(app(), invoice, readAs, [this] { unload(); })) return;
  bool refused = false;
  const bool written = app().guard("cmdOk_Click", [&] {
    refused = !readAs || !AddModifierLines(MainDatabase(app()), invoice, line, line, plateId, choices,
                                           SalesTaxRate(app()), "", *readAs);
    if (!refused) KeepTicketStored(app(), invoice, *readAs);
  });
  if (!written) return;
  if (refused) {  // paid or voided at another terminal: the window closes, the cashier is told
    TellIfTicketChanged(app(), invoice, readAs, [this] { unload(); });
    return;
  }
  if (sales) sales->cboCombo.setText(cboItem.text());
  state_.okWritten = true;
  unload();
}

// The save of the editing use, after a Yes (the boxes stored as they hold
// their texts); No closes without saving.
void fraSubmenu::cmdUpdate_Click() {
  if (Trim(state_.plateKey).empty()) return;
  if (!acceptExtraAmounts(false)) return;
  if (app().dialogs().msgBox("Continue Updating Submenu ?", MsgButtons::YesNo, "Submenu Update") != MsgAnswer::Yes) {
    unload();
    return;
  }
  SubmenuKeys keys{Trim(state_.plateKey), Trim(state_.plateId2), Trim(state_.combi), ""};
  if (const auto& menu = app().state<SubmenuCalls>().EditedPlateMenu)
    if (const std::optional<std::string> shown = menu(app(), keys.combi == "Yes")) keys.menu = *shown;
  WriteOutcome outcome = WriteOutcome::Stored;
  if (!app().guard("cmdUpdate_Click", [&] {
        outcome = SaveSubmenuAsRead(MainDatabase(app()), keys, state_.read, shown());
      }))
    return;
  if (outcome == WriteOutcome::ChangedElsewhere) {
    app().dialogs().msgBox("This submenu was changed at another terminal while it was shown: nothing was stored. It "
                           "is shown as it now stands.",
                           MsgButtons::OK, "Submenu Changed");
    cmdRefresh_Click();
    return;
  }
  unload();
}

// The first twelve options of the part's group (tblcombo, by the sales
// screen's item id) on the ITEM SELECT buttons.
void fraSubmenu::cmdRefreshCombo_Click() {
  SalesScreen* sales = LoadedSales(app());
  if (!sales) return;
  const std::optional<std::int64_t> itemId = WholeNumberEntry(sales->txtItemID.text());
  if (!itemId) return;
  app().guard("cmdRefreshCombo_Click", [&] {
    const auto combo = ComboRowById(MainDatabase(app()), *itemId);
    if (!combo) return;
    for (int k = 1; k <= 12; ++k) {
      const std::string option = combo->field("opt" + std::to_string(k)).toTextOrEmpty();
      if (!Trim(option).empty()) state_.partOptions[static_cast<std::size_t>(k - 1)] = option;
    }
  });
  draw();
}

void fraSubmenu::cmdCSSelect_Click(int index) {
  if (state_.partOptions[index].empty()) return;
  cboItem.setText(state_.partOptions[index]);
  for (int k = 0; k < 12; ++k) cmdCSSelect(k).setBackColor(k == index ? kSubmenuPicked : colors::kWhite);
}

void fraSubmenu::sizeOptionClick(int size) {
  state_.chosenOption = size;
  cboItem.setText(RetagSize(cboItem.text(), kSizeTags[size]));
  app().guard("optSize_Click", [&] {
    const auto plate = MenuItemRow(MainDatabase(app()), static_cast<std::int64_t>(Round(state_.orderPlate)));
    if (!plate) return;
    const Variant price = plate->field(kSizePriceFields[size]);
    if (!price.isNull()) lblPrice.setCaption(price.toTextOrEmpty());
  });
}

// The pressed size highlighted (extra large in grey), then its option; the
// lookup runs on every press.
void fraSubmenu::sizeButtonClick(int size) {
  if (size != state_.litSize) {
    state_.litSize = size;
    for (int other = 0; other < 5; ++other)
      sizeButton(other).setBackColor(other != size ? colors::kWhite
                                                   : size == 4 ? Color(0xE0E0E0) : kSubmenuPicked);
  }
  if (state_.chosenOption == size)
    sizeOptionClick(size);
  else
    sizeOption(size).setValue(true);  // its Click takes the size
}

void fraSubmenu::pageClick(int page) {
  SSTab1.setTab(page);
  pageButtons.press(page);
}

void fraSubmenu::cmdChoose_Click(int index) { pages.marks.toggle(index); }

// A preparation's mix: the line chosen, the mix page opened for it.
void fraSubmenu::cmdPrep_Click(int index) {
  pages.marks.choose(index);
  txtMixItem.setText("");
  state_.mixItem.clear();
  state_.prepRow = index;
  draw();
  pageClick(4);
}

void fraSubmenu::cmdCancel_Click() { unload(); }

// The mix page's second twelve (MORE) or first twelve (BACK): text boxes
// while editing, buttons while ordering.
void fraSubmenu::showMixHalf(bool second) {
  for (int i = 1; i <= 24; ++i) {
    const bool shownHalf = (i > 12) == second;
    if (editing())
      txtMix(i).setVisible(shownHalf);
    else
      cmdMix(i).setVisible(shownHalf);
  }
  cmdMore.setVisible(!second);
  cmdBack.setVisible(second);
}

void fraSubmenu::cmdMix_Click(int index) {
  if (state_.mixes[index].empty()) return;
  state_.mixItem = state_.mixes[static_cast<std::size_t>(index)];
  draw();
  for (int i = 1; i <= 24; ++i) cmdMix(i).setBackColor(i == index ? kSubmenuPicked : colors::kWhite);
}

// The quantity and the mix item become the preparation's text ("3 Spicy").
void fraSubmenu::cmdMixNext_Click() {
  const int line = state_.prepRow;
  if (!LineQuantity(txtMixItem.text()) || Trim(state_.mixItem).empty() || line < 1 || line > 8)
    app().dialogs().msgBox(kInvalidQuantity);
  else
    pages.setMixText(line, txtMixItem.text(), state_.mixItem);
  pageClick(0);
}

void fraSubmenu::cmdCancelMix_Click() {
  const int line = state_.prepRow;
  if (line >= 1 && line <= 8) pages.marks.unchoose(line);
  pageClick(0);
}

}  // namespace kelvaro
