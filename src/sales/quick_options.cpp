// fraQuick's item option frame: opening it on an item's line, the size
// buttons (re-pricing the line), the option pages loaded from the item's
// sub-menu definition, the choice squares, NEXT >> (one modifier line per
// chosen row) and Cancel.
#include <algorithm>
#include <string_view>

#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/modifier_pages.h"
#include "sales/fraQuick.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/submenu_definition.h"
#include "sales/size_tags.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {

constexpr Color kSizeChosen = kQuickPageChosen;  // light orange
constexpr std::string_view kChooseSize = "Please Select Item Size To Proceed";

// The choice groups of a sub-menu definition, as they fill the rows.
std::int64_t Id(const std::string& text) { return static_cast<std::int64_t>(Val(text)); }

}  // namespace

void fraQuick::showComboText(const std::string& text) {
  state_.comboText = text;
  draw();
}

// Both openings: the frame emptied for the line the shared variables hold,
// the line as row 0.
void fraQuick::beginOptions(bool newLine, bool combination) {
  state_.optionsOnNewLine = newLine;
  state_.optionLinesWritten.clear();
  const PadLine& line = app().state<SaleInProgress>().pad;
  state_.combination = combination;
  cmdClearFrame_Click();
  cmdClearAll_Click();
  showOptionRows(false);
  showComboText(line.item);
  state_.optionRows[0] = {line.optionLineId, "0", line.submenu, 0, "", ""};
  lblComboID(0).setCaption(LineIdText(line.optionLineId));
  lblSubmenu(0).setCaption("0");
  lblCSPlateID(0).setCaption(LineIdText(line.optionLineId));
  lblCMenu(0).setCaption(line.submenu);
}

// Opens the frame on the plain line whose values the shared variables
// hold: one Update Item has just written (newLine) or one taken up from the
// grid.
void fraQuick::openPlainOptions(bool newLine) {
  beginOptions(newLine, false);
  const PadLine& line = app().state<SaleInProgress>().pad;
  cmd5.setVisible(false);
  state_.rowPlate = line.submenu;
  state_.itemLine = line.optionLineId;
  draw();
  txtCombi.setText("NN");
  cmdRefresh_Click();
  pageClick(0);
  showOptionFrame(true);
}

// Empties the part buttons and shows the combination rows for a
// combination line, hides them for a plain one.
void fraQuick::cmdClearFrame_Click() {
  const bool combination = state_.combination;
  for (Control* c : std::initializer_list<Control*>{&cmdUpdateMS, &Label4(1), &Label5(0), &Frame6})
    c->setVisible(combination);
  for (int row = 1; row <= 6; ++row) {
    state_.optionRows[static_cast<std::size_t>(row)].item.clear();
    cmdCSItem(row).setCaption("");
  }
}

// Empties the option pages: texts, prices, costs, and the chosen squares.
void fraQuick::cmdClearAll_Click() {
  for (int row = 1; row <= 32; ++row) txtItem(row).setText("");
  pages.marks.clear();
  for (int k = 1; k <= 8; ++k) {
    txtPrice(k).setText("");
    pages.setCost(k, "");
  }
  for (int k = 0; k < 24; ++k) {
    state_.partOptions[static_cast<std::size_t>(k)].clear();
    cmdCSSelect(k).setCaption("");
  }
  for (int i = 1; i <= 24; ++i) cmdMix(i).setBackColor(colors::kWhite);
}

// Loads the item's sub-menu definition into the pages, carries the line,
// and offers the item's sizes; an item sold in sizes waits for one.
void fraQuick::cmdRefresh_Click() {
  if (Trim(state_.rowPlate).empty()) return;
  const bool plain = !state_.combination;
  const PadLine& line = app().state<SaleInProgress>().pad;
  loadSubmenu(state_.rowPlate);
  state_.rowLine = line.optionLineId;
  state_.rowSubmenu = line.submenu;
  state_.rowTaxed = line.taxText() == "T";
  draw();
  if (plain) loadSizes(line.submenu);
  // Of five size buttons at most one is lit: an item sold in sizes always
  // waits for one here.
  if (state_.sized) {
    drawSizeWait(true);
  } else {
    drawSizeWait(false);
    markSized(false);
  }
  // A line an item press has just written is shown by the press's own
  // refresh, once it is done.
  if (state_.optionsOnNewLine) return;
  app().guard("cmdRefresh_Click", [&] {
    RefreshSale(app());
    RefreshQuickSale();
  });
}

// The choices of the menu item's sub-menu definition onto the pages; an
// item without one leaves the pages as they are.
void fraQuick::loadSubmenu(const std::string& plateId) {
  app().guard("cmdRefresh_Click", [&] {
    const auto d = LoadSubmenu(MainDatabase(app()), plateId);
    if (!d) return;
    for (int row = 1; row <= 32; ++row) txtItem(row).setText(d->options[row].value_or(""));
    for (int k = 1; k <= 8; ++k) {
      txtPrice(k).setText(d->prices[k].value_or(""));
      pages.setCost(k, d->costs[k].value_or(""));
    }
    for (int i = 1; i <= 24; ++i) cmdMix(i).setCaption(state_.mixes[static_cast<std::size_t>(i)] = d->mixes[i].value_or(""));
  });
}

// Shows the size frame with the sizes the menu item has a price for, none
// chosen; an item not sold in sizes leaves it as it is.
void fraQuick::loadSizes(const std::string& plateId) {
  app().guard("cmdRefresh_Click", [&] {
    const auto plate = MenuItemRow(MainDatabase(app()), Id(plateId));
    if (!plate || plate->field("Portion").toTextOrEmpty() != "T") return;
    Frame4.setVisible(true);
    markSized(true);
    state_.chosenSize = -1;
    for (int size = 0; size < 5; ++size) {
      sizeButton(size).setBackColor(colors::kWhite);
      sizeButton(size).setVisible(Val(Trim(plate->field(kSizePriceFields[size]).toTextOrEmpty())) > 0);
    }
  });
}

void fraQuick::markSized(bool sized) {
  state_.sized = sized;
  draw();
}

// What a plain line's frame reads, asked for ahead (Prefetch).
void fraQuick::prefetchOptions(Database& db, const std::string& plateId) {
  PrefetchSubmenu(db, plateId);
  PrefetchMenuItemRow(db, Id(plateId));
}

// A size button: re-prices the line for the size and, once the line holds
// it, marks it and opens the pages. The chosen size again does nothing. A
// write that failed (its box shown) shows the size the line holds as the
// refresh read it, so that the size is pressed again on the line as stored.
void fraQuick::sizeClick(int size) {
  if (size == state_.chosenSize) return;
  const bool combination = state_.combination;
  const std::int64_t plate = Id(combination ? state_.optionRows[0].menu : state_.rowPlate);
  const std::int64_t line = combination ? state_.optionRows[0].lineId : state_.rowLine;
  const std::int64_t ticket = invoice();
  std::optional<TicketState> readAs = SaleReadAs(app(), ticket);
  if (RefuseUnreadTicket(app(), ticket, readAs, [this] { unload(); })) return;
  LineRewrite written = LineRewrite::Written;
  const bool ran = app().guard("cmdSize_Click", [&] {
    Database& db = MainDatabase(app());
    written = readAs ? SizeShownItemLine(db, ticket, line, plate, size, state_.rowTaxed, SalesTaxRate(app()),
                                         *readAs, shownLine(line))
                     : LineRewrite::Refused;
    if (written == LineRewrite::Written) KeepTicketStored(app(), ticket, *readAs);
  });
  const bool sized = written == LineRewrite::Written;
  // Paid or voided at another terminal: told, the pad closed; the line
  // changed there: told, shown as it stands.
  if (ran && toldOf(written, ticket, readAs) == LineWrite::Refused) return;
  const bool refreshed = app().guard("cmdSize_Click", [&] {
    RefreshSale(app());
    RefreshQuickSale();
  });
  int shown = state_.chosenSize;
  if (ran && sized) {
    shown = size;
  } else if (refreshed) {
    const auto at = std::ranges::find(gridLines, line, &PadGridLine::id);
    shown = at == gridLines.end() ? -1 : SizeTagged(at->item).value_or(-1);
  }
  if (shown == state_.chosenSize) return;
  state_.chosenSize = shown;
  for (int each = 0; each < 5; ++each) sizeButton(each).setBackColor(each == shown ? kSizeChosen : colors::kWhite);
  if (shown < 0) return;
  showComboText(RetagSize(state_.comboText, kSizeTags[shown]));
  drawSizeWait(false);
  if (combination) Frame6.setEnabled(true);
}

// A page button shows its page; a white one takes the highlight.
void fraQuick::pageClick(int page) {
  SSTab3.setTab(page);
  pageButtons.press(page);
}

void fraQuick::showMixPage() { SSTab3.setTab(5); }

void fraQuick::cmdChoose_Click(int index) { pages.marks.toggle(index); }

// Touching the text of a row not chosen chooses it.
void fraQuick::txtItem_GotFocus(int index) {
  if (!Trim(txtItem(index).text()).empty()) pages.marks.choose(index);
}

// A preparation's ">>": chooses it and opens the MIX page for its text.
void fraQuick::cmdPrep_Click(int index) {
  pages.marks.choose(index);
  txtMixItem.setText("");
  state_.mixItem.clear();
  state_.prepRow = index;
  draw();
  showMixPage();
}

void fraQuick::cmdMix_Click(int index) {
  state_.mixItem = state_.mixes[static_cast<std::size_t>(index)];
  draw();
  for (int i = 1; i <= 24; ++i) cmdMix(i).setBackColor(i == index ? kSizeChosen : colors::kWhite);
}

// The option pages' first five rows (the frame opens on them), or their
// last three.
void fraQuick::showOptionRows(bool last) {
  for (int row = 1; row <= 32; ++row) {
    const bool shown = ((row - 1) % 8 >= kOptionRowsShown) == last;
    cmdChoose(row).setVisible(shown);
    txtItem(row).setVisible(shown);
    if (row <= 8) cmdPrep(row).setVisible(shown);
    if (row > 24) txtPrice(row - 24).setVisible(shown);
  }
  for (int page = 0; page < 4; ++page) {
    cmdRowsMore(page).setVisible(!last);
    cmdRowsBack(page).setVisible(last);
  }
}

void fraQuick::showMixHalf(bool second) {
  for (int i = 1; i <= 24; ++i) cmdMix(i).setVisible((i > 12) == second);
  cmdMore.setVisible(!second);
  cmdBack.setVisible(second);
}

// DONE: the quantity and the mix item become the preparation's text.
void fraQuick::cmdMixNext_Click() {
  const int prep = state_.prepRow;
  if (LineQuantity(txtMixItem.text()) && !state_.mixItem.empty() && prep >= 1 && prep <= 8)
    pages.setMixText(prep, txtMixItem.text(), state_.mixItem);
  else
    app().dialogs().msgBox("Quantity field does not have a valid quantity");
  pageClick(0);
}

void fraQuick::cmdCancelMix_Click() {
  const int prep = state_.prepRow;
  if (prep >= 1 && prep <= 8) pages.marks.unchoose(prep);
  pageClick(0);
}

// One modifier line under the item line for every chosen row with a text,
// sorting under the target line, in row order, in one write.
bool fraQuick::writeChosenRows(std::int64_t target) {
  const std::int64_t ticket = invoice(), item = state_.itemLine;
  if (SalesScreen* sales = LoadedSales(app())) sales->cboCombo.setText(state_.comboText);
  const std::vector<ModifierChoice> choices = pages.choices();
  if (choices.empty()) return true;
  // Written only while the ticket stands as the sales screen read it.
  std::optional<TicketState> readAs = SaleReadAs(app(), ticket);
  if (RefuseUnreadTicket(app(), ticket, readAs, [this] { unload(); })) return false;
  bool refused = false;
  const bool ran = app().guard("cmdOk_Click", [&] {
    const std::optional<std::vector<std::int64_t>> written =
        readAs ? AddModifierLines(MainDatabase(app()), ticket, item, target, state_.rowPlate, choices,
                                  SalesTaxRate(app()), "Y", *readAs)
               : std::nullopt;
    refused = !written;
    if (written) KeepTicketStored(app(), ticket, *readAs);
    if (written) state_.optionLinesWritten.insert(state_.optionLinesWritten.end(), written->begin(), written->end());
  });
  // Paid or voided at another terminal: told, the pad closed.
  if (ran && refused) TellIfTicketChanged(app(), ticket, readAs, [this] { unload(); });
  return ran && !refused;
}

// NEXT >>: one modifier line under the item line for every chosen row with
// a text, in row order, all in one write; then the pending quantity.
void fraQuick::cmdOk_Click() {
  if (state_.sizeWait) {
    app().dialogs().msgBox(std::string(kChooseSize));
    return;
  }
  // A quantity typed in the box without leaving it counts too.
  if (!captureQuantity()) return;
  if (!state_.combination && !acceptExtraPrices()) return;
  markSized(false);
  const std::size_t written = state_.optionLinesWritten.size();
  if (state_.combination) {
    cmdOK2_Click();  // the choices of the meal or part on the pages
  } else if (!writeChosenRows(state_.itemLine)) {
    return;  // the frame stays open with its choices
  }
  if (!isLoaded()) return;  // the ticket changed at another terminal: told, the pad closed
  // The quantity's write and the reads after it lost: the lines are stored.
  std::optional<App::ConnectionLossNote> stored;
  if (state_.optionLinesWritten.size() > written)
    stored.emplace(app(), "The options were stored before the connection was lost.");
  if (state_.pendingQuantity > 0 && state_.pendingQuantity != 1) {
    cmdChangeQnt2_Click();
    if (!isLoaded()) return;
  } else {
    clearPendingQuantity();
    txtQnt.setText("1");
  }
  app().guard("cmdOk_Click", [&] {
    RefreshSale(app());
    RefreshQuickSale();
  });
  closeOptions();
}

// Cancel: a line written by its own item press goes, with everything under
// it; of a line taken up from the grid only the lines the frame wrote go.
void fraQuick::cmdSMCancel_Click() {
  const std::int64_t line = state_.optionRows[0].lineId;
  std::vector<std::int64_t> gone = state_.optionLinesWritten;
  if (state_.optionsOnNewLine) gone = {line};
  const std::int64_t ticket = invoice();
  std::optional<TicketState> readAs = SaleReadAs(app(), ticket);
  if (RefuseUnreadTicket(app(), ticket, readAs, [this] { unload(); })) return;
  bool refused = false;
  const bool ran = app().guard("cmdSMCancel_Click",
                               [&] {
                                 refused = !readAs || DeleteLineTrees(MainDatabase(app()), ticket, gone, *readAs,
                                                                      shownTreesCents(gone)) ==
                                                          WriteOutcome::ChangedElsewhere;
                                 if (!refused) KeepTicketStored(app(), ticket, *readAs);
                               });
  // Paid or voided at another terminal: nothing deleted, told, the pad closed.
  if (ran && refused && TellIfTicketChanged(app(), ticket, readAs, [this] { unload(); })) return;
  cmdGridClear_Click();
  showLinesGone("cmdSMCancel_Click");
  markSized(false);
  drawSizeWait(false);
  txtQnt.setText("1");
  clearPendingQuantity();
  closeOptions();
}

void fraQuick::showOptionFrame(bool open) {
  state_.optionsOpen = open;
  Frame2(0).setVisible(open);
}

// Waiting for a size: the prompt shown, the pages out of reach.
void fraQuick::drawSizeWait(bool waiting) {
  state_.sizeWait = waiting;
  Label2(1).setVisible(waiting);
  Frame7.setEnabled(!waiting);
  Frame7.setVisible(!waiting);
  SSTab3.setEnabled(!waiting);
}

void fraQuick::closeOptions() {
  Frame4.setVisible(false);
  showOptionFrame(false);
  state_.optionsOnNewLine = false;
  state_.optionLinesWritten.clear();
}

}  // namespace kelvaro
