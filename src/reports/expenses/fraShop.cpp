// fraShop: load, the loaders, the type buttons, View All, row selection, the
// entry (Add/Update, Cancel, Delete), Date, Filter Period and the close.
#include "reports/expenses/fraShop.h"

#include <array>
#include <optional>
#include <string>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "core/input/fraCalendar.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "reports/expenses/expense_records.h"
#include "reports/filter/fraFilter.h"

namespace kelvaro {

namespace {

constexpr std::array<int, 5> kWidths = {1400, 4200, 1600, 1200, 1400};
constexpr std::array<const char*, 5> kHeadings = {"Date", "Item/s", "Exp. Type", "Pay Type", "Cost"};
constexpr const char* kPayTypes[] = {"Cash", "Credit C.", "Check", "Money Order"};
constexpr Color kChosen = colors::kLightCyan;

void fill(App& app, ExpensePeriod period) {
  auto* shop = dynamic_cast<fraShop*>(app.forms().find("fraShop"));
  if (!shop) return;
  Grid& grid = shop->flxgshop;
  const auto layOut = [&grid] {
    grid.setCols(7);
    for (int c = 0; c < 5; ++c) {
      grid.setColWidth(c, kWidths[static_cast<std::size_t>(c)]);
      grid.setTextMatrix(0, c, kHeadings[static_cast<std::size_t>(c)]);
    }
  };
  // The rows read whole before the grid is emptied: a failed reading keeps what it showed.
  std::vector<ExpenseRow> rows;
  const bool dated = !shop->lblDate.caption().empty();
  if (dated) {
    const ExpensePeriodValues values{shop->lblDate.caption(), shop->lblMonth.caption(), shop->lblYear.caption()};
    shop->listUnread = !app.guard(
        "FillExpenseGrid", [&] { rows = ReadExpenseRows(MainDatabase(app), period, values, shop->shownTypes()); });
    if (shop->listUnread) return layOut();
  }
  grid.clear();
  grid.setRows(1);
  layOut();
  if (!dated) return;
  grid.setRedraw(false);
  grid.setRows(static_cast<int>(rows.size()) + 1);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].cells.size(); ++c)
      grid.setTextMatrix(static_cast<int>(r + 1), static_cast<int>(c), rows[r].cells[c]);
  for (int c = 0; c < 5; ++c) grid.setColAlignment(c, 1);
  grid.setRedraw(true);
  shop->lblTotal.setCaption(ExpenseTotalText(rows));
  shop->listed = std::move(rows);
}

// What an Add was sent for, to tell the same entry pressed again.
std::string SentFor(const ExpenseEntry& e) {
  return e.date + "|" + e.item + "|" + e.vendor + "|" + e.expType + "|" + e.payment + "|" + e.cost;
}

// The entry as the fields hold it. The month and year are those of the
// expense's own date (today's when the date label holds a period caption).
ExpenseEntry entryOf(const fraShop& w, DateTime today) {
  const DateTime date = ParseDateTime(Trim(w.lblDate.caption())).value_or(today);
  return ExpenseEntry{w.lblDate.caption(),         w.txtItem.text(),
                      w.txtVendor.text(),          w.Option1.value() ? "Fixed Exp." : "Variable Exp.",
                      w.cboPaytype.text(),         w.txtCost.text(),
                      std::to_string(Month(date)), std::to_string(Year(date))};
}

}  // namespace

void FillExpenseGridAll(App& app) { fill(app, ExpensePeriod::All); }
void FillExpenseGridByDate(App& app) { fill(app, ExpensePeriod::Date); }
void FillExpenseGridByMonth(App& app) { fill(app, ExpensePeriod::Month); }
void FillExpenseGridByYear(App& app) { fill(app, ExpensePeriod::Year); }

fraShop::fraShop() : Form("fraShop") {
  layoutControls();
  cmdAll.onClick = [this] { chooseType(ExpenseTypes::All); };
  cmdFixed.onClick = [this] { chooseType(ExpenseTypes::Fixed); };
  cmdVariable.onClick = [this] { chooseType(ExpenseTypes::Variable); };
  cmdRefreshAll.onClick = [this] { cmdRefreshAll_Click(); };
  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdDelete.onClick = [this] { cmdDelete_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdDate.onClick = [this] { cmdDate_Click(); };
  cmdFilter.onClick = [this] { cmdFilter_Click(); };
  flxgshop.onClick = [this] { flxgshop_Click(); };
  flxgshop.onDblClick = [this] { cmdDelete.press(); };
  Command3.onClick = [this] { unload(); };
}

void fraShop::Form_Load() {
  CentreOnScreen(*this);
  lblDate.setCaption(Format(Variant(app().clock().now()), "Short Date"));
  lblFilter.setCaption("Date");
  cmdAll.press();
  txtItem.setFocus();
}

void fraShop::RefreshExpenseGrid() {
  static constexpr std::pair<const char*, void (*)(App&)> kModes[] = {{"All", FillExpenseGridAll},
                                                                      {"Date", FillExpenseGridByDate},
                                                                      {"Month", FillExpenseGridByMonth},
                                                                      {"Year", FillExpenseGridByYear}};
  const std::string mode = Trim(lblFilter.caption());
  for (const auto& [name, loader] : kModes)
    if (mode == name) {
      loader(app());
      return;
    }
}

void fraShop::chooseType(ExpenseTypes types) {
  if (shown_ != types) {
    shown_ = types;
    static constexpr std::pair<ExpenseTypes, CommandButton fraShop::*> kButtons[] = {
        {ExpenseTypes::All, &fraShop::cmdAll},
        {ExpenseTypes::Fixed, &fraShop::cmdFixed},
        {ExpenseTypes::Variable, &fraShop::cmdVariable}};
    for (const auto& [shown, button] : kButtons) (this->*button).setBackColor(shown == shown_ ? kChosen : colors::kWhite);
  }
  RefreshExpenseGrid();
}

void fraShop::showEntryMode(EntryMode mode) {
  mode_ = mode;
  cmdAdd.setCaption(mode == EntryMode::Update ? "Update" : "Add");
}

void fraShop::cmdRefreshAll_Click() {
  lblFilter.setCaption("All");
  FillExpenseGridAll(app());
}

// The row where the selection ends, never the heading row.
void fraShop::flxgshop_Click() {
  if (!settleLostAdd("flxgshop_Click")) return;
  const int r = flxgshop.rowSel();
  if (r < 1 || r >= flxgshop.rows()) return;
  pickRow(r);
}

void fraShop::pickRow(int r) {
  if (r < 1 || static_cast<std::size_t>(r) > listed.size()) return;
  const ExpenseRow& row = listed[static_cast<std::size_t>(r - 1)];
  const std::vector<std::string>& cells = row.cells;
  showEntryMode(EntryMode::Update);
  lblDate.setCaption(cells[0]);
  txtItem.setText(cells[1]);
  (Trim(cells[2]) == "Fixed Exp." ? Option1 : Option2).setValue(true);
  txtVendor.setText(cells[6]);
  txtCost.setText(cells[4]);
  lblShopID.setCaption(cells[5]);
  selectedId_ = static_cast<std::int64_t>(Val(cells[5]));
  for (int i = 0; i < 4; ++i)
    if (cells[3] == kPayTypes[i]) cboPaytype.setListIndex(i);
  picked_ = row.stored;
  pickedEntry_ = entryOf(*this, app().clock().now());
}

void fraShop::clearEntry() {
  txtItem.setText("");
  txtVendor.setText("");
  txtCost.setText("");
  cboPaytype.setListIndex(-1);
  txtItem.setFocus();
}

// Refused silently (the focus back in the item) without an item, a cost
// other than zero, or a date; a cost that is no plain amount gets the money
// message.
void fraShop::cmdAdd_Click() {
  const std::optional<double> cost = EntryAmount(txtCost.text());
  if (txtItem.text().empty() || Trim(txtCost.text()).empty() || (cost && *cost == 0) || lblDate.caption().empty()) {
    txtItem.setFocus();
    return;
  }
  if (!AcceptMoneyEntries(app(), {{&txtCost, "Cost", MoneySign::Either}})) return;
  bool lostFound = false;
  if (!settleLostAdd("cmdAdd_Click", &lostFound)) return;
  const bool adding = mode_ == EntryMode::Add;
  const ExpenseEntry entry = entryOf(*this, app().clock().now());
  // The Add made again, found stored by its key: it is listed, not sent again.
  if (adding && lostFound && SentFor(entry) == lostAdd_.sentFor()) {
    clearEntry();
    return showEntryMode(EntryMode::Add);
  }
  ExpenseWrite written = ExpenseWrite::Stored;
  WriteOutcome outcome = WriteOutcome::Stored;
  const bool saved = app().guardSave("cmdAdd_Click", [&] {
    Database& db = MainDatabase(app());
    if (adding) {
      lostAdd_.sending(SentFor(entry));
      outcome = AddExpense(db, entry, lostAdd_);
    } else if ((written = UpdateExpense(db, picked_, pickedEntry_, entry)) == ExpenseWrite::Gone)
      throw RuntimeError(3021, "This expense is no longer there: another terminal removed it.");
  });
  if (!saved) return;
  // Not known: nothing shown as stored, the key kept for the next press.
  if (outcome == WriteOutcome::NotKnown) return app().reportNotKnown(lostAdd_);
  if (written == ExpenseWrite::Changed) return showChangedElsewhere();
  RefreshExpenseGrid();
  // An expense added whose list can't be read: the next press or road reads it first.
  if (adding && listUnread) {
    addUnshown_ = true;
    return;
  }
  clearEntry();
  showEntryMode(EntryMode::Add);
}

bool fraShop::settleLostAdd(const char* source, bool* stored) {
  App& a = app();
  bool found = addUnshown_;
  if (lostAdd_.unsettled() &&
      !a.guard(source, [&] { found = lostAdd_.settle(MainDatabase(a), "Press it again once it answers."); }))
    return false;
  if (found) {
    RefreshExpenseGrid();
    addUnshown_ = listUnread;
    if (addUnshown_) return false;
  }
  if (stored) *stored = found;
  return true;
}

// The list and the expense as they now stand (Add when it is gone).
void fraShop::showChangedElsewhere() {
  app().dialogs().msgBox("This expense was changed at another terminal while it was shown: nothing was stored. It "
                         "is shown as it now stands.",
                         MsgButtons::OK, "Expense Changed");
  RefreshExpenseGrid();
  for (std::size_t r = 0; r < listed.size(); ++r)
    if (listed[r].stored.asRead().id == selectedId_) return pickRow(static_cast<int>(r) + 1);
  clearEntry();
  showEntryMode(EntryMode::Add);
}

void fraShop::cmdCancel_Click() {
  if (!settleLostAdd("cmdCancel_Click")) return;
  FillExpenseGridByDate(app());
  clearEntry();
  showEntryMode(EntryMode::Add);
}

void fraShop::cmdDelete_Click() {
  if (mode_ == EntryMode::Add || !settleLostAdd("cmdDelete_Click")) return;
  if (app().dialogs().msgBox("Are you sure you want to delete this Item ?", MsgButtons::YesNo, "Deleting Item") !=
      MsgAnswer::Yes)
    return;
  // Only while the expense stands as it was shown.
  ExpenseWrite written = ExpenseWrite::Stored;
  const bool deleted = app().guardSave("cmdDelete_Click", [&] {
    if ((written = DeleteExpense(MainDatabase(app()), picked_)) == ExpenseWrite::Gone)
      throw RuntimeError(3021, "This expense is no longer there: another terminal removed it.");
  });
  if (!deleted) return;
  if (written == ExpenseWrite::Changed) return showChangedElsewhere();
  RefreshExpenseGrid();
  clearEntry();
  showEntryMode(EntryMode::Add);
}

void fraShop::cmdDate_Click() {
  ChooseDay(*this, {DateTarget::Expenses});
}

void fraShop::cmdFilter_Click() {
  auto* filter = dynamic_cast<fraFilter*>(app().forms().get("fraFilter"));
  if (!filter) return;
  filter->show();
  disableUnder(*filter);
  filter->serve(FilteredReport::Expenses);
  const std::string year = std::to_string(Year(app().clock().now()));
  filter->control<TextBox>("Text1").setText(year);
  filter->control<TextBox>("Text2").setText(year);
}

// Refused only while an Add whose answer was lost can't be asked about yet
// (its box tells); else what its opening disabled enabled, the database
// opened and closed.
void fraShop::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!settleLostAdd("Form_QueryUnload")) {
    cancel = 1;
    return;
  }
  CloseDialog(*this);
}

}  // namespace kelvaro
