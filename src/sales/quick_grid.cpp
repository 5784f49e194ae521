// fraQuick's ticket column: the grid rebuilt from the ticket's lines, the
// line selection, Edit (a new quantity), Delete (a line with everything below
// it), the quantity changes, UP and DWN; and the tab and page buttons.
//
// The grid: 13 columns, header row 0, child lines after their parent (by ID2):
//   0 Qnty (empty for a child of quantity 1)  1 Item (a child in lower case)
//   2 Total "####.00" (empty for 0)  3 Salestax "##.00"  4 ID2  5 ID
//   6 Parent  7 Submenu  8 UnitPrice  9 SaleType  10 Edited

#include <algorithm>

#include "core/database/open_database.h"
#include "core/input/pad_caller.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"
#include "sales/sale_calls.h"
#include "sales/quick_lines.h"
#include "sales/refresh_sale.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {

constexpr const char* kCompleteEdit = "Please Complete Item Edit To Proceed";

bool IsChild(const std::string& item) { return item.find('>') != std::string::npos; }

}  // namespace

// The hidden labels from the state: the grid's chosen line, the pending
// quantity, the option frame's row and steps; and the item text shown.
void fraQuick::draw() {
  const State& s = state_;
  lblX.setCaption(std::to_string(s.chosenRow));
  lblQInvoice.setCaption(s.lineChosen || s.chosenLine != 0 ? NumberToText(static_cast<double>(s.chosenLine))
                                                           : std::string());
  lblQUpdate.setCaption(s.lineChosen ? "Yes" : "No");
  lblPrevQ.setCaption(s.chosenQuantity);
  const bool pending = s.pendingQuantity > 0;
  lblChangeID.setCaption(pending ? std::to_string(s.pendingLine) : std::string());
  lblChangeQnt.setCaption(pending ? NumberToText(s.pendingQuantity) : std::string());
  lblChangeTax.setCaption(s.pendingTax);
  lblChangeSaleP.setCaption(s.pendingPrice);
  lblComboF.setCaption(s.combination ? "T" : "F");
  lblPlateID.setCaption(s.rowPlate);
  lblSID.setCaption(LineIdText(s.itemLine));
  lblSMID.setCaption(LineIdText(s.rowLine));
  lblSMSubmenu.setCaption(s.rowSubmenu);
  lblSMTax.setCaption(s.rowTaxed ? "T" : "F");
  lblSize.setCaption(s.sized ? "Yes" : "No");
  labelSM1.setCaption(s.mealRowOpen ? "cmdUpdateMS" : "cmdCSItem");
  lblindex.setCaption(std::to_string(s.partRow));
  lblPrepID.setCaption(std::to_string(s.prepRow));
  lblMixItem.setCaption(s.mixItem);
  lblItem.setCaption(s.pickedOption);
  lblCSCombi.setCaption(s.comboText);
}

bool fraQuick::editGuard() {
  if (!state_.optionsOpen) return false;
  app().dialogs().msgBox(kCompleteEdit);
  return true;
}

void fraQuick::RefreshQuickSale() {
  const QuietRowChange quiet(flxg);  // the rebuild's own moves of the current cell select no line
  // The lines read whole before the grid is touched: a failed reading keeps
  // what it showed.
  std::vector<PadGridLine> lines;
  std::vector<std::vector<std::string>> cells;
  ForEachOrderPadLine(MainDatabase(app()), invoice(), [&](const std::vector<Variant>& line) {
    std::string quantity = line[0].toTextOrEmpty();
    std::string item = line[1].toTextOrEmpty();
    if (IsChild(item)) {
      item = LCase(item);
      if (Val(quantity) == 1) quantity.clear();
    }
    const std::string total = Val(line[2].toTextOrEmpty()) == 0 ? std::string() : Format(line[2], "####.00");
    const std::string tax = line[3].isNull() ? std::string() : Format(line[3], "##.00");
    std::vector<std::string>& row = cells.emplace_back(std::vector<std::string>{quantity, item, total, tax});
    for (int c = 4; c <= 10; ++c) row.push_back(line[static_cast<std::size_t>(c)].toTextOrEmpty());
    // Columns 4 to 10: ID2, ID, Parent, Submenu, UnitPrice, SaleType, Edited.
    lines.push_back({std::move(quantity), std::move(item), line[5].toInt64(), row[7], CellCents(row[8]), row[9],
                     Val(tax) > 0, line[6].isNull() ? 0 : static_cast<std::int64_t>(Val(line[6].toTextOrEmpty())),
                     decimal::toCents(Val(line[2].toTextOrEmpty()))});
  });
  flxg.clear();
  gridLines.clear();
  flxg.setCols(13);
  flxg.setRows(1);
  const int widths[] = {700, 2800, 1100};
  const char* headers[] = {"Qnty", "Item", "Total"};
  for (int c = 0; c < 3; ++c) {
    flxg.setColWidth(c, widths[c]);
    flxg.setTextMatrix(0, c, headers[c]);
    flxg.setColAlignment(c, c == 0 ? 3 : 1);
  }
  for (int c = 3; c < 13; ++c) flxg.setColWidth(c, 0);  // the line's data, out of sight
  gridLines = std::move(lines);
  flxg.setRedraw(false);
  flxg.addRows(std::move(cells));
  flxg.setRedraw(true);
  if (SalesScreen* sales = LoadedSales(app())) {
    // The 800 x 600 sales screen has no sub total of its own: the pad shows
    // its total less its tax, as the larger screen's sub total is made.
    const std::optional<SaleTotals>& totals = app().state<SaleInProgress>().totals;
    const SaleTotals t = totals.value_or(SaleTotals{});
    lblSubTotal.setCaption(!sales->lblSubTotal.isNull() ? SubtotalText(totals)
                           : t.total == 0 && t.tax == 0 ? TotalText(totals)
                                                        : CentsText(t.subtotal(), "##.00"));
    lblTotalTax.setCaption(TaxText(totals));
    lblTotalSales.setCaption(TotalText(totals));
  }
  txtEditQnty.setText("");
}

void fraQuick::flxg_Click() {
  if (state_.optionsOpen || flxg.rows() <= 1) return;
  const int r = flxg.rowSel();
  const PadGridLine none;
  const PadGridLine* row = RowValue(gridLines, r);
  if (!row) row = &none;  // the header row: an empty selection, as its cells are
  PadLine& line = app().state<SaleInProgress>().pad;
  state_.chosenRow = r;
  chooseLine(row->id);
  const std::string quantity = row->quantity;
  line.item = row->item;
  line.lineId = row->id;
  line.submenu = row->submenu;
  line.unitPriceCents = row->unitPriceCents;
  line.kind = row->kind;
  const bool child = IsChild(line.item);
  const bool editable = !child && Val(quantity) == 1;
  Shape15.setVisible(editable);
  cmdGridEdit.setVisible(editable);
  txtEditQnty.setText(child ? std::string() : quantity);
  state_.chosenQuantity = child ? std::string() : quantity;
  draw();
}

void fraQuick::chooseLine(std::int64_t id) {
  state_.chosenLine = id;
  state_.lineChosen = true;
  draw();
}

// A new quantity in the box goes to the line; otherwise the line is taken
// up for its option frame: the selection and the line variables, the line's
// own ID and tax flag among them, so options attach to the edited line.
void fraQuick::cmdGridEdit_Click() {
  if (editGuard() || flxg.rows() <= 1) return;
  // A typed quantity other than the line's goes to the line (or is refused
  // there); an empty box takes the line up for its options.
  const std::optional<double> typed = LineQuantity(txtEditQnty.text());
  const double q = typed.value_or(0), p = Val(state_.chosenQuantity);
  if (!Trim(txtEditQnty.text()).empty() && (!typed || *typed != p)) {
    cmdChangeQnt_Click();
    return;
  }
  if (q == p && q > 1) {
    app().dialogs().msgBox("Items With Quantity Greater Than 1 Cannot Be Edited.");
    return;
  }
  const PadGridLine none;
  const PadGridLine* row = RowValue(gridLines, flxg.rowSel());
  if (!row) row = &none;  // the header row: an empty selection, as its cells are
  const std::int64_t id = row->id;
  chooseLine(id);
  PadLine& line = app().state<SaleInProgress>().pad;
  line.item = LCase(row->item);
  line.optionLineId = id;
  line.modifierLineId = id;
  line.lineId = id;
  line.submenu = row->submenu;
  line.parentId = line.submenu;
  line.unitPriceCents = row->unitPriceCents;
  line.kind = row->kind;
  line.childParentId = id;
  line.taxed = row->taxed;
  if (Trim(line.kind) == "F") openPlainOptions(false);
  if (Trim(line.kind) == "T") openComboOptions(false);
  if (Trim(line.kind) == "P") openPizza(false);
}

void fraQuick::cmdGridDelete_Click() {
  if (editGuard()) return;
  SalesScreen* sales = LoadedSales(app());
  if (!sales || !sales->ticketOpen() || !state_.lineChosen) return;
  const std::int64_t lineId = state_.chosenLine;
  const PadGridLine* row = RowValue(gridLines, flxg.rowSel());
  const std::string text = row ? row->item : std::string();
  if (IsChild(text) && text.find(">>") == std::string::npos) {
    app().dialogs().msgBox("Sub-Menu Item Cannot Be Deleted");
    cmdGridClear_Click();
    return;
  }
  if (lineId < 1) {  // no line behind the selection: only forget it
    cmdGridClear_Click();
    return;
  }
  if (app().dialogs().msgBox("Are you sure you want to delete this Item?", MsgButtons::YesNo, "Deleting Item") ==
      MsgAnswer::Yes) {
    const LineWrite deleted = deleteLineTree("cmdGridDelete_Click", lineId);
    if (deleted == LineWrite::Refused) return;
    if (deleted == LineWrite::Failed || deleted == LineWrite::LineChanged)
      return showChosenLineAsStored("cmdGridDelete_Click", deleted == LineWrite::Failed);
  }
  cmdGridClear_Click();
  showLinesGone("cmdGridDelete_Click");
}

void fraQuick::showLinesGone(const char* source) {
  app().guard(source, [&] {
    RefreshSale(app());
    RefreshQuickSale();
  });
  CloseWindowsOverGoneLines(app());
}

void fraQuick::showChosenLineAsStored(const char* source, bool keepTyped) {
  const std::int64_t chosen = state_.chosenLine;
  const std::string typed = txtEditQnty.text();
  app().guard(source, [&] {
    RefreshSale(app());
    RefreshQuickSale();
  });
  const auto at = std::ranges::find(gridLines, chosen, &PadGridLine::id);
  if (chosen < 1 || at == gridLines.end()) {
    cmdGridClear_Click();
    CloseWindowsOverGoneLines(app());
    return;
  }
  {
    const QuietRowChange quiet(flxg);
    flxg.setRow(static_cast<int>(at - gridLines.begin()) + 1);
  }
  flxg_Click();
  if (keepTyped) txtEditQnty.setText(typed);
}

fraQuick::LineWrite fraQuick::deleteLineTree(const char* source, std::int64_t lineId) {
  const std::int64_t ticket = invoice();
  std::optional<TicketState> readAs = SaleReadAs(app(), ticket);
  if (RefuseUnreadTicket(app(), ticket, readAs, [this] { unload(); })) return LineWrite::Refused;
  LineRewrite removed = LineRewrite::Written;
  const std::optional<ShownLine> shown = shownLine(lineId);
  if (!app().guard(source, [&] { 
        removed = readAs ? RemoveTicketLine(app(), ticket, lineId, false, *readAs, shown) : LineRewrite::Refused;
        if (removed == LineRewrite::Written) KeepTicketStored(app(), ticket, *readAs);
      }))
    return LineWrite::Failed;
  return toldOf(removed, ticket, readAs);
}

std::optional<ShownLine> fraQuick::shownLine(std::int64_t lineId) const {
  // A child of quantity 1 shows none.
  const auto row = std::ranges::find(gridLines, lineId, &PadGridLine::id);
  if (row == gridLines.end()) return std::nullopt;
  return ShownLine{row->quantity.empty() ? 1.0 : Val(row->quantity), CentsText(row->unitPriceCents, "####.00"),
                   shownTreesCents(std::span(&lineId, 1))};
}

std::optional<std::int64_t> fraQuick::shownTreesCents(std::span<const std::int64_t> roots) const {
  for (const std::int64_t root : roots)
    if (std::ranges::find(gridLines, root, &PadGridLine::id) == gridLines.end()) return std::nullopt;
  std::vector<ShownTreeLine> shown;
  for (const PadGridLine& line : gridLines) shown.push_back({line.id, line.parent, line.totalCents});
  return ShownTreesCents(shown, roots);
}

fraQuick::LineWrite fraQuick::toldOf(LineRewrite written, std::int64_t ticket,
                                     const std::optional<TicketState>& readAs) {
  if (written == LineRewrite::LineChanged) {
    TellLineChangedElsewhere(app());
    return LineWrite::LineChanged;
  }
  return written == LineRewrite::Refused && TellIfTicketChanged(app(), ticket, readAs, [this] { unload(); })
             ? LineWrite::Refused
             : LineWrite::Done;
}

fraQuick::LineWrite fraQuick::changeQuantity(std::int64_t lineId, double quantity) {
  const std::int64_t ticket = invoice();
  std::optional<TicketState> readAs = SaleReadAs(app(), ticket);
  if (RefuseUnreadTicket(app(), ticket, readAs, [this] { unload(); })) return LineWrite::Refused;
  LineRewrite changed = LineRewrite::Written;
  if (!app().guard("cmdChangeQnt_Click", [&] {
        changed = readAs ? ChangeShownLineQuantity(MainDatabase(app()), lineId, quantity, SalesTaxRate(app()), *readAs,
                                                   shownLine(lineId))
                         : LineRewrite::Refused;
        if (changed == LineRewrite::Written) KeepTicketStored(app(), ticket, *readAs);
      }))
    return LineWrite::Failed;
  return toldOf(changed, ticket, readAs);
}

// The grid's edited quantity to its line; one outside the line range or no
// number is refused and the box shows the line's quantity again.
void fraQuick::cmdChangeQnt_Click() {
  const std::optional<double> quantity = AcceptQuantityEntry(app(), txtEditQnty.text());
  if (!quantity) {
    txtEditQnty.setText(state_.chosenQuantity);
    return;
  }
  if (const PadGridLine* row = RowValue(gridLines, state_.chosenRow)) {
    const LineWrite changed = changeQuantity(row->id, *quantity);
    if (changed == LineWrite::Refused) return;
    if (changed == LineWrite::Failed || changed == LineWrite::LineChanged)
      return showChosenLineAsStored("cmdChangeQnt_Click", changed == LineWrite::Failed);
  }
  app().guard("cmdChangeQnt_Click", [&] {
    RefreshSale(app());
    RefreshQuickSale();
  });
  showOptionFrame(false);
}

// The option frame's pending quantity to its line.
void fraQuick::cmdChangeQnt2_Click() {
  const std::int64_t lineId = state_.pendingLine;
  if (lineId >= 1 && changeQuantity(lineId, state_.pendingQuantity) == LineWrite::Refused) return;
  clearPendingQuantity();
  control("txtQnt").set("Text", std::string("1"));
}

void fraQuick::txtEditQnty_Click() {
  if (editGuard()) return;
  OpenPad(txtEditQnty, Pad::NumberPad);
}

// The number pad gives the box the focus back with the typed quantity.
void fraQuick::txtEditQnty_GotFocus() {
  if (flxg.rows() <= 1) return;
  if (Trim(txtEditQnty.text()).empty()) return;
  const std::optional<double> n = LineQuantity(txtEditQnty.text());
  if (!n || *n != Val(state_.chosenQuantity)) cmdChangeQnt_Click();
}

void fraQuick::cmdUp_Click() {
  if (editGuard()) return;
  const int r = flxg.rowSel();
  if (r == 1) {
    flxg.setFocus();
    return;
  }
  if (r <= 0) return;
  flxg.setFocus();
  flxg_Click();
  flxg.setRow(r - 1);  // the row change selects the line above
}

void fraQuick::cmdDown_Click() {
  if (editGuard()) return;
  const int r = flxg.rowSel();
  if (r <= 0) return;
  flxg.setFocus();
  flxg_Click();
  if (r + 1 < flxg.rows()) flxg.setRow(r + 1);
}

void fraQuick::cmdGridClear_Click() {
  state_.chosenLine = 0;
  state_.lineChosen = false;
  draw();
}

void fraQuick::setTabCaption(int tab, const std::string& caption) {
  state_.tabCaptions[static_cast<std::size_t>(tab)] = caption;
  cmdTab(tab).setCaption(caption);
}

void fraQuick::cmdTab_Click(int index) {
  if (index < 1 || index > 16 || Trim(state_.tabCaptions[static_cast<std::size_t>(index)]).empty()) return;
  SSTab1.setTab(index - 1);
  for (int tab = 1; tab <= 16; ++tab) cmdTab(tab).setBackColor(tab == index ? kQuickTabChosen : colors::kWhite);
}

// PAGE 1 / PAGE 2: the tab strip's half; the half shown again changes nothing.
void fraQuick::showTabHalf(int half) {
  if (editGuard() || half == state_.tabHalf) return;
  state_.tabHalf = half;
  SSTab2.setTab(half);
  cmdTab1.setBackColor(half == 0 ? kQuickPageChosen : colors::kWhite);
  cmdTab2.setBackColor(half == 1 ? kQuickPageChosen : colors::kWhite);
}

void fraQuick::cmdTab1_Click() { showTabHalf(0); }

void fraQuick::cmdTab2_Click() { showTabHalf(1); }

}  // namespace kelvaro
