// fraQuick's option frame on a combination meal: its parts as rows 1 to 6
// beside the meal's own row 0 (cmdUpdateMS); a part's alternatives on the
// ITEM SELECT pages, one chosen swaps the part's line; the modifier choices
// of the meal or of a part are written (cmdOK2) when another row is taken
// up or on NEXT >>, sorting under the meal or the part.
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"
#include "sales/chooser_records.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {

constexpr Color kRowShown = kQuickTabChosen;        // light cyan
constexpr Color kOptionChosen = kQuickPageChosen;  // light orange

std::int64_t Id(const std::string& text) { return static_cast<std::int64_t>(Val(text)); }

}  // namespace

// Opens the frame on the combination line the shared variables hold: one
// Update Item has just written (newLine), which settles its size step and
// takes up its first part, or one taken up from the grid.
void fraQuick::openComboOptions(bool newLine) {
  beginOptions(newLine, true);
  const PadLine& line = app().state<SaleInProgress>().pad;
  state_.mealItem = line.item;
  cmdUpdateMS.setCaption(state_.mealItem);
  LoadLineChildren(line.optionLineId);
  cmdUpdateMS_Click();
  if (newLine) {
    if (!state_.sized) {
      cmdCSItem_Click(1);
      Frame6.setEnabled(true);
      drawSizeWait(false);
    } else {
      cmdUpdateMS_Click();
      Frame6.setEnabled(false);
      drawSizeWait(true);
      markSized(false);
    }
  }
  showOptionFrame(true);
}

// The row taken up lit: 0 the meal's own button, 1 to 6 a part's.
void fraQuick::drawOpenRow(int row) {
  state_.openRow = row;
  cmdUpdateMS.setBackColor(row == 0 ? kRowShown : colors::kWhite);
  for (int part = 1; part <= 6; ++part) cmdCSItem(part).setBackColor(part == row ? kRowShown : colors::kWhite);
}

// Rows 1 to 6 from the line's part lines in their order; its modifier
// lines are no parts.
void fraQuick::LoadLineChildren(std::int64_t lineId) {
  int row = 0;
  app().guard("LoadLineChildren", [&] {
    ForEachChildLine(MainDatabase(app()), lineId, [&](const std::vector<Variant>& line) {
      const std::string item = line[0].toTextOrEmpty();
      if (item.find(">>") != std::string::npos || ++row > 6) return;
      State::OptionRow& part = state_.optionRows[static_cast<std::size_t>(row)];
      part = {line[1].toInt64(), line[2].toTextOrEmpty(), line[4].toTextOrEmpty(), Id(line[5].toTextOrEmpty()),
              LinePart(item), item};
      cmdCSItem(row).setCaption(part.item);
      lblComboID(row).setCaption(line[1].toTextOrEmpty());
      lblSubmenu(row).setCaption(line[2].toTextOrEmpty());
      lblCSPlateID(row).setCaption(line[3].toTextOrEmpty());
      lblCMenu(row).setCaption(line[4].toTextOrEmpty());
      lblXCombo(row).setCaption(line[5].toTextOrEmpty());
    });
  });
}

// Row 0: writes the choices of the row open until now, then takes up the
// meal itself: its pages and its sizes.
void fraQuick::cmdUpdateMS_Click() {
  cmd5.setVisible(false);
  pageClick(4);
  drawOpenRow(0);
  cmdOK2_Click();
  if (!isLoaded()) return;  // the ticket changed at another terminal: told, the pad closed
  cmdClearAll_Click();
  state_.mealRowOpen = true;
  state_.partRow = 0;
  state_.rowPlate = state_.optionRows[0].menu;
  state_.itemLine = app().state<SaleInProgress>().pad.modifierLineId;
  draw();
  txtCombi.setText("");
  showComboText(UCase(state_.mealItem));
  cmdRefresh2_Click();
  pageClick(0);
  loadSizes(state_.optionRows[0].menu);
}

// A part: writes the choices of the row open until now, then offers the
// part's alternatives and its own modifier pages.
void fraQuick::cmdCSItem_Click(int index) {
  for (int k = 0; k < 24; ++k) cmdCSSelect(k).setBackColor(colors::kWhite);
  cmdOK2_Click();
  if (!isLoaded()) return;  // the ticket changed at another terminal: told, the pad closed
  const State::OptionRow& part = state_.optionRows[static_cast<std::size_t>(index)];
  if (Trim(part.item).empty()) {
    pages.marks.clear();
    return;
  }
  state_.mealRowOpen = false;
  cmd5.setVisible(true);
  pageClick(4);
  Frame4.setVisible(false);
  drawOpenRow(index);
  cmdClearAll_Click();
  const std::int64_t group = part.group;
  if (group > 0)
    app().guard("cmdCSItem_Click", [&] {
      const auto combo = ComboRowById(MainDatabase(app()), group);
      if (!combo) return;
      for (int k = 1; k <= 24; ++k) {
        const std::string option = combo->field("opt" + std::to_string(k)).toTextOrEmpty();
        if (!Trim(option).empty()) cmdCSSelect(k - 1).setCaption(state_.partOptions[static_cast<std::size_t>(k - 1)] = option);
      }
    });
  state_.partRow = index;
  draw();
  SalesScreen* sales = LoadedSales(app());
  if (sales && sales->sale().editing()) return;
  state_.rowPlate = part.menu;
  showComboText(UCase(part.item));
  state_.itemLine = app().state<SaleInProgress>().pad.modifierLineId;
  draw();
  cmdRefresh2_Click();
  showComboText(UCase(part.item));
}

void fraQuick::cmdCSSelect_Click(int index) {
  const std::string& option = state_.partOptions[static_cast<std::size_t>(index)];
  if (option.empty()) return;
  state_.pickedOption = option;
  draw();
  for (int k = 0; k < 24; ++k) cmdCSSelect(k).setBackColor(k == index ? kOptionChosen : colors::kWhite);
  cmdCSOk_Click();
}

void fraQuick::cmdCSOk_Click() { cmdCSUpdate_Click(); }

// Swaps the open part's line to the alternative picked, only while the line
// stands as the frame read it; the part's button shows the alternative once
// it is stored.
void fraQuick::cmdCSUpdate_Click() {
  const int row = state_.partRow;
  if (row < 1 || row > 6 || Trim(state_.pickedOption).empty()) return;
  State::OptionRow& part = state_.optionRows[static_cast<std::size_t>(row)];
  const std::string picked = state_.pickedOption;
  const std::int64_t ticket = invoice();
  const std::optional<TicketState> readAs = SaleReadAs(app(), ticket);
  if (RefuseUnreadTicket(app(), ticket, readAs, [this] { unload(); })) return;
  std::optional<LineRewrite> swapped;
  app().guard("cmdCSUpdate_Click", [&] {
    swapped = readAs ? RenamePartLine(MainDatabase(app()), ticket, part.lineId, picked, *readAs, part.itemRead)
                     : LineRewrite::Refused;
  });
  if (!swapped) return;
  // Paid or voided at another terminal: told, the pad closed.
  if (*swapped == LineRewrite::Refused && TellIfTicketChanged(app(), ticket, readAs, [this] { unload(); })) return;
  if (*swapped == LineRewrite::LineChanged) {
    TellLineChangedElsewhere(app());
    return showPartsAsStored();
  }
  if (*swapped != LineRewrite::Written) return;
  part.item = picked;
  part.itemRead = PartLineItem(LCase(picked));
  cmdCSItem(row).setCaption(picked);
  showComboText(picked);
}

void fraQuick::showPartsAsStored() {
  cmdClearFrame_Click();
  LoadLineChildren(state_.optionRows[0].lineId);
  const int row = state_.partRow;
  if (row >= 1 && row <= 6) showComboText(state_.optionRows[static_cast<std::size_t>(row)].item);
}

// The chosen rows of the pages as modifier lines sorting under the row open
// (the meal's line or the part's).
void fraQuick::cmdOK2_Click() {
  if (!writeChosenRows(state_.rowLine) && !isLoaded()) return;
  app().guard("cmdOK2_Click", [&] {
    RefreshSale(app());
    RefreshQuickSale();
  });
}

// The pages of the row open: the meal's own sub-menu definition while row 0
// is shown, else the part's.
void fraQuick::cmdRefresh2_Click() {
  if (Trim(state_.rowPlate).empty()) return;
  Frame4.setVisible(false);
  const int row = state_.partRow;
  const bool meal = state_.openRow == 0;
  if (meal || (row >= 0 && row <= 6))
    loadSubmenu(meal ? state_.optionRows[0].menu : state_.optionRows[static_cast<std::size_t>(row)].submenu);
  if (state_.mealRowOpen) {
    state_.rowLine = state_.itemLine;
    state_.rowSubmenu = state_.optionRows[0].submenu;
    const std::string tax = app().state<SaleInProgress>().pad.taxText();
    state_.rowTaxed = tax == "T";
    draw();
  } else if (row >= 0 && row <= 6) {
    state_.rowLine = state_.optionRows[static_cast<std::size_t>(row)].lineId;
    state_.rowSubmenu = state_.optionRows[static_cast<std::size_t>(row)].submenu;
    state_.rowTaxed = false;
    draw();
  }
  app().guard("cmdRefresh2_Click", [&] {
    RefreshSale(app());
    RefreshQuickSale();
  });
}

}  // namespace kelvaro
