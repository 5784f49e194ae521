// The combination item window fraCSubmenu and its item picker fraCEdit.
#include "sales/fraCSubmenu.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraSubmenu.h"
#include "sales/chooser_records.h"
#include "sales/sale_calls.h"
#include "sales/sale_in_progress.h"
#include "sales/sales_screen.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {

constexpr Color kPickerPicked{0xE0E0E0};

void Graphical(CommandButton& b, Color back) {
  b.setStyle(1);
  b.setBackColor(back);
  b.setFontBold(true);
  b.setFontSize(12);
}


}  // namespace

fraCSubmenu::fraCSubmenu() : Form("fraCSubmenu") {
  setCaption("Combination Item");
  move(0, 0, 7380 + frameWidth(), 5760 + frameHeight());
  for (int row = 0; row < kCombinationRows; ++row) {
    const int top = 240 + row * 660;
    cboCombi(row).move(120, top + 30, 3000, 420);
    cmdItem(row).move(3240, top, 3000, 540);
    cmdItem(row).setCaption("");
    Graphical(cmdItem(row), colors::kWhite);
    cmdCombi(row).move(6360, top, 855, 540);
    cmdCombi(row).setCaption(">>");
    Graphical(cmdCombi(row), colors::kWhite);
    for (Label* hidden : {&lblComboID(row), &lblSubmenu(row), &lblPlateID(row), &lblCMenu(row)}) {
      hidden->move(0, 0, 600, 255);
      hidden->setVisible(false);
    }
    cboCombi(row).onClick = [this, row] { rewritePart(row); };
  }
  cmdBack.move(120, 5040, 1500, 600);
  cmdBack.setCaption("Back");
  cmdOk.move(5715, 5040, 1500, 600);
  cmdOk.setCaption("OK");
  for (CommandButton* b : {&cmdBack, &cmdOk}) Graphical(*b, Color(0xFFFFC0));
  for (Control* hidden : std::initializer_list<Control*>{&lblindex, &lblCombi, &cmdUpdate}) {
    hidden->move(0, 0, 600, 255);
    hidden->setVisible(false);
  }
  cmdUpdate.setCaption("Update");
  cmdItem.onClick = [this](int row) { cmdItem_Click(row); };
  cmdCombi.onClick = [this](int row) { cmdCombi_Click(row); };
  cmdUpdate.onClick = [this] { cmdUpdate_Click(); };
  cmdBack.onClick = [this] { unload(); };
  cmdOk.onClick = [this] { unload(); };
}

void fraCSubmenu::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

// The picker on the first ten choices of the row's meal; a meal the
// combinations don't hold opens none.
void fraCSubmenu::cmdItem_Click(int row) {
  std::optional<QueryRow> meal;
  app().guard("cmdItem_Click", [&] { meal = ComboRow(MainDatabase(app()), cboCombi(row).text()); });
  if (!meal) return;
  auto* picker = dynamic_cast<fraCEdit*>(app().forms().get("fraCEdit"));
  if (!picker) return;
  picker->show();
  disableUnder(*picker);
  std::array<std::string, 10> choices;
  for (int k = 1; k <= 10; ++k) choices[static_cast<std::size_t>(k - 1)] = meal->field("opt" + std::to_string(k)).toTextOrEmpty();
  picker->openFor(row, choices);
}

void fraCSubmenu::setPart(int row, std::int64_t lineId, const std::string& submenu, const std::string& item) {
  if (row < 0 || row >= kCombinationRows) return;
  partLines_[row] = lineId;
  partMenus_[row] = submenu;
  partsRead_[row] = item;
  lblComboID(row).setCaption(LineIdText(lineId));
  lblSubmenu(row).setCaption(submenu);
}

void fraCSubmenu::takePick(int row, const std::string& item) {
  if (row < 0 || row >= kCombinationRows) return;
  partItems_[row] = item;
  pickedRow_ = row;
  lblindex.setCaption(std::to_string(row));
  cmdUpdate_Click();
}

// The modifier window for the part, in its ordering use.
void fraCSubmenu::cmdCombi_Click(int row) {
  if (SalesScreen* sales = LoadedSales(app()); sales && sales->sale().editing()) return;
  fraSubmenu& window = app().forms().get<fraSubmenu>();
  window.show();
  disableUnder(window);
  window.setUse(fraSubmenu::Use::Ordering);
  window.Label1.setVisible(true);
  window.cboItem.setVisible(true);
  window.orderFor(LineIdText(partLines_[row]), partMenus_[row]);
  window.cboItem.setText(UCase(cboCombi(row).text()));
  window.cmdRefresh_Click();
}

void fraCSubmenu::cmdUpdate_Click() { rewritePart(pickedRow_); }

void fraCSubmenu::rewritePart(int row) {
  if (row < 0 || row >= kCombinationRows) return;
  const std::int64_t line = partLines_[row];
  const std::string picked = partItems_[row];
  if (line < 1 || Trim(picked).empty()) return;
  const std::int64_t ticket = app().state<SaleInProgress>().invoice;
  const std::optional<TicketState> readAs = SaleReadAs(app(), ticket);
  if (RefuseUnreadTicket(app(), ticket, readAs, [this] { unload(); })) return;
  std::optional<LineRewrite> renamed;
  app().guard("cmdUpdate_Click", [&] {
    renamed = readAs ? RenamePartLine(MainDatabase(app()), ticket, line, picked, *readAs, partsRead_[row])
                     : LineRewrite::Refused;
  });
  if (!renamed) return;
  // Paid or voided at another terminal: told, the window closed.
  if (*renamed == LineRewrite::Refused) {
    TellIfTicketChanged(app(), ticket, readAs, [this] { unload(); });
    return;
  }
  if (*renamed == LineRewrite::LineChanged) {
    // Told, the row shows the line as it now stands.
    TellLineChangedElsewhere(app());
    // A line gone shows no part.
    app().guard("cmdUpdate_Click", [&] {
      setPart(row, line, partMenus_[row], StoredLineItem(MainDatabase(app()), line).value_or(""));
      cmdItem(row).setCaption(LinePart(partsRead_[row]));
    });
    return;
  }
  partsRead_[row] = PartLineItem(LCase(picked));
  cmdItem(row).setCaption(picked);
}

fraCEdit::fraCEdit() : Form("fraCEdit") {
  setCaption("Pick Item");
  move(0, 0, 6360 + frameWidth(), 5160 + frameHeight());
  for (int i = 0; i < 10; ++i) {
    cmdItem(i).move(120 + (i / 5) * 3120, 120 + (i % 5) * 720, 3000, 660);
    cmdItem(i).setCaption("");
    Graphical(cmdItem(i), colors::kWhite);
  }
  lblItem.move(120, 3840, 6120, 420);
  lblItem.setBackColor(colors::kWhite);
  lblItem.setBorderStyle(1);
  lblItem.setCaption("");
  lblindex.move(0, 0, 600, 255);
  lblindex.setVisible(false);
  cmdCancel.move(120, 4440, 1500, 600);
  cmdCancel.setCaption("Cancel");
  Graphical(cmdCancel, colors::kWhite);
  cmdOk.move(4740, 4440, 1500, 600);
  cmdOk.setCaption("OK");
  Graphical(cmdOk, Color(0xFFFFC0));
  cmdItem.onClick = [this](int i) { cmdItem_Click(i); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdCancel.onClick = [this] { unload(); };
}

void fraCEdit::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

void fraCEdit::openFor(int row, const std::array<std::string, 10>& choices) {
  row_ = row;
  lblindex.setCaption(std::to_string(row));
  for (int i = 0; i < 10; ++i) {
    const std::string& choice = choices[static_cast<std::size_t>(i)];
    if (Trim(choice).empty()) continue;
    choices_[static_cast<std::size_t>(i)] = choice;
    cmdItem(i).setCaption(choice);
  }
}

void fraCEdit::cmdItem_Click(int index) {
  picked_ = choices_[static_cast<std::size_t>(index)];
  lblItem.setCaption(picked_);
  for (int i = 0; i < 10; ++i) cmdItem(i).setBackColor(i == index ? kPickerPicked : colors::kWhite);
}

// The pick goes to the row and its ticket line; without a pick OK only
// closes the picker.
void fraCEdit::cmdOk_Click() {
  auto* parts = dynamic_cast<fraCSubmenu*>(app().forms().find("fraCSubmenu"));
  if (parts && !Trim(picked_).empty()) parts->takePick(row_, picked_);
  unload();
}

}  // namespace kelvaro
