// fraIngredients: one item in the edit fields — the row load, the pick by
// name, the save (Add / Update), "Actual Cost", the clear button, and the
// keyboard stepping through the grid from the picked row.
#include <cmath>

#include "catalog/unit_model.h"
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "inventory/fraIngredients.h"
#include "inventory/item_upkeep_records.h"
#include "inventory/item_list_grid.h"
#include "inventory/item_rules.h"
#include "platform/app/app.h"
#include "platform/data/recordset.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

std::string money(const std::string& text) { return MoneyText(Variant(text)); }

}  // namespace

// ---- row load and pick by name ----

// Every change of the grid's selection (a click, its keys, code) and the
// grid's Click pick the row it selects.
void fraIngredients::flxg_Click() {
  if (keepingShown_ || flxg.rowSel() <= 0) return;
  pickRow(flxg.rowSel(), false, "flxg_Click");
}

// A lost add is asked by its key before another row replaces the boxes, as
// every road out asks it: found stored, the grid read again shows it and the
// row picked (by its ingredid) is loaded; while the server can't tell, the
// boxes keep what they hold and the grid selects the row they were loaded
// from again. `select` also moves the grid's selection onto the row.
void fraIngredients::pickRow(int row, bool select, const char* source) {
  const std::string key = listedCell(row, kKeyCell);
  switch (settleBeforePick(source)) {
    case PickRoad::Refused:
      pickRefused_ = true;
      if (pickedRow_ >= 1) selectRow(pickedRow_);
      return;
    case PickRoad::ShownAnew:
      // The grid may have been read again since the row was picked.
      row = rowOfKey(key);
      if (row == 0) return;
      select = true;
      break;
    case PickRoad::Clear:
      break;
  }
  if (select) showRow(row);
  else loadRow(row);
}

fraIngredients::PickRoad fraIngredients::settleBeforePick(const char* source) {
  if (!lostAdd_.unsettled() && !gridUnread_) return PickRoad::Clear;
  return settleFirst(source) ? PickRoad::ShownAnew : PickRoad::Refused;
}

void fraIngredients::showRow(int row) {
  selectRow(row);
  if (flxg.rowSel() > 0) loadRow(flxg.rowSel());
}

std::string fraIngredients::listedCell(int row, int col) const {
  const std::vector<Variant>* listed = RowValue(listedReads, row);
  return listed ? ItemGridCellText(*listed, col) : std::string();
}

int fraIngredients::rowOfKey(const std::string& key) const {
  if (key.empty()) return 0;
  for (std::size_t r = 0; r < listedReads.size(); ++r)
    if (listedCell(static_cast<int>(r) + 1, kKeyCell) == key) return static_cast<int>(r) + 1;
  return 0;
}

// Selects columns 0 to 7 of the row; its selection events load nothing. A
// row the grid lacks leaves the current row.
void fraIngredients::selectRow(int row) {
  keepingShown_ = true;
  flxg.setRow(row);
  flxg.setTopRow(flxg.row());
  flxg.setCol(0);
  flxg.setRowSel(row);
  flxg.setColSel(7);
  keepingShown_ = false;
}

void fraIngredients::loadRow(int row) {
  const std::vector<Variant>* listed = RowValue(listedReads, row);
  for (TextBox* box : {&Text1, &txtUnitS, &txtUnitP, &txtParUnit, &txtCost, &txtItemID}) box->setText("");
  Combo4.setText("");
  Combo1.setText("");
  setMode(SaveMode::Update);
  auto cell = [&](int col) { return listedCell(row, col); };
  setPickedRow(row);
  txtItemID.setText(cell(0));
  Combo4.setText(cell(1));
  Text1.setText(cell(1));
  txtUnitS.setText(cell(2));
  txtParUnit.setText(cell(3));
  txtUnitP.setText(money(cell(4)));
  txtCost.setText(money(cell(5)));
  Combo1.setText(cell(6));
  setLoadedKey(cell(kKeyCell));
  Check4.setValue(cell(11) == "Yes" ? 1 : 0);
  if (listed)
    loaded_ = LoadedItem{ListedItemOfGridRow(*listed), boxTexts()};
  else
    loaded_.reset();
}

std::array<std::string, 8> fraIngredients::boxTexts() const {
  return {Combo4.text(), txtItemID.text(), txtUnitS.text(), txtParUnit.text(),
          txtUnitP.text(), txtCost.text(), Combo1.text(), Check4.isChecked() ? "Yes" : "No"};
}

// The item picked by name replaces the boxes by the same road as a row
// picked in the grid: refused while a lost add can't be asked yet (the name
// box shows the name it showed), else the picked item loaded.
void fraIngredients::Combo4_Click() {
  const std::string picked = Combo4.text();
  const bool listed = Combo4.listIndex() >= 0;
  const std::int64_t item = listed ? Combo4.itemData(Combo4.listIndex()) : 0;
  switch (settleBeforePick("Combo4_Click")) {
    case PickRoad::Refused:
      Combo4.setText(nameShown_);
      return;
    case PickRoad::ShownAnew:
      Combo4.setText(picked);
      break;
    case PickRoad::Clear:
      break;
  }
  nameShown_ = picked;
  App& a = app();
  a.guard("Combo4_Click", [&] {
    Database& db = MainDatabase(a);
    for (TextBox* box : {&txtUnitS, &txtUnitP, &txtCost}) box->setText("");
    Combo1.setText("");
    txtItemID.setText("");
    txtParUnit.setText("");
    if (!listed) return;
    auto rs = OpenItemUnitFields(db, item);
    if (rs->eof()) return;
    auto text = [&](const char* field) { return rs->field(field).toTextOrEmpty(); };
    txtItemID.setText(text("ItemID"));
    txtUnitS.setText(text("UnitSpec"));
    txtUnitP.setText(money(text("UnitPrice")));
    txtCost.setText(money(text("Cost")));
    Combo1.setText(text("Unit"));
    txtParUnit.setText(text("ParUnit"));
  });
}

// ---- save, actual cost, clear ----

// A write the server stored without its answer goes on as saved: the grid
// read again and the fields emptied, so the next press does not store it again.
// An add whose commit was not known keeps its key: the next press asks by it
// first, and one found stored goes on as stored, nothing sent again.
void fraIngredients::cmdCategoryAdd_Click() {
  App& a = app();
  bool reshown = false;
  if (!settleFirst("cmdCategoryAdd_Click", &reshown) || reshown) return;
  bool written = false, notKnown = false;
  const bool stored = a.guardSave("cmdCategoryAdd_Click", [&] {
    Database& db = MainDatabase(a);
    const bool update = mode_ == SaveMode::Update;
    if (update && loadedKey_.empty()) {
      Combo4.setFocus();
      return;
    }
    if (!update && Combo4.text().empty()) {
      a.dialogs().msgBox("Please Enter New Ingredient And Try Again", MsgButtons::OK, "No Ingredient Added !!");
      Combo4.setFocus();
      return;
    }
    // The unit price is stored only as a whole number; a cost that is no
    // number is stored as no cost (unit "None").
    if (!AcceptMoneyEntries(a, {{&txtUnitP, "Unit Price"},
                                {&txtCost, "Cost"}}) ||
        !AcceptPackEntries(a, {{&txtUnitS, "Unit Spec"}}))
      return;
    const CostAndUnit costAndUnit = ApplyCostRule(txtCost.text(), Combo1.text());
    ItemColumns item;
    item.name = Trim(Combo4.text());
    item.itemId = Trim(txtItemID.text());
    item.unitSpec = Trim(txtUnitS.text());
    item.unitPrice = NumberColumn(update ? Trim(txtUnitP.text()) : txtUnitP.text());
    item.parUnit = txtParUnit.text();
    item.cost = costAndUnit.cost;
    item.unit = costAndUnit.unit;
    item.inventory = Check4.isChecked() ? "Yes" : "No";
    written = true;
    try {
      if (!update) {
        PrefetchIngredientGrid(*this, mnuRefresh.checked());  // the reload after it, read with its commit
        lostAdd_.sending(item.name.toTextOrEmpty());
        notKnown = AddItem(db, item, &lostAdd_) == WriteOutcome::NotKnown;
      } else if (std::string refusal; loaded_ && !updateLoaded(db, item, refusal)) {
        if (!refusal.empty()) {
          // Nothing written: the typed boxes stay for the user to mend.
          written = false;
          a.dialogs().msgBox(refusal, MsgButtons::OK, kPackChangeTitle);
          txtUnitS.setFocus();
          return;
        }
        // What stands is shown by the reload below.
        a.dialogs().msgBox(kItemChangedElsewhere, MsgButtons::OK, "Item Changed");
      }
    } catch (const RuntimeError& e) {
      if (e.number() != err::kDuplicateKey) throw;
      written = false;
      a.dialogs().msgBox("This name is already in use, please enter another name.", MsgButtons::OK,
                         "Duplicate Name");
      Combo4.setFocus();
    }
  });
  if (!stored || !written) return;
  // Not known: nothing shown as stored, the typed item kept with the key.
  if (notKnown) return a.reportNotKnown(lostAdd_);
  if (mode_ == SaveMode::Update) Combo4.setText("");
  showAdded();
}

void fraIngredients::showAdded() {
  gridUnread_ = !app().guard("cmdCategoryAdd_Click", [&] { ReloadIngredientGrid(); });
  resetEditFields();
  if (pickedRow_ >= 1) showRow(pickedRow_);
}

bool fraIngredients::settleFirst(const char* source, bool* reshown) {
  App& a = app();
  bool found = false;
  if (lostAdd_.unsettled() &&
      !a.guard(source, [&] { found = lostAdd_.settle(MainDatabase(a), "Press it again once it answers."); }))
    return false;
  if (reshown) *reshown = found;
  if (found) {
    showAdded();
    return true;
  }
  if (gridUnread_) gridUnread_ = !a.guard(source, [&] { ReloadIngredientGrid(); });
  return !gridUnread_;
}

// The Update of the loaded item: the boxes changed since it was loaded,
// and after a change of its pack its figures converted by what each counts
// (ChangedPackFigures), written while the item and its stock stand as read;
// false when it did not, or when the pack change is refused (`refusal`).
bool fraIngredients::updateLoaded(Database& db, const ItemColumns& typed, std::string& refusal) {
  const std::array<std::string, 8> now = boxTexts();
  const auto changed = [&](std::size_t box) { return now[box] != loaded_->shown[box]; };
  enum : std::size_t { kName, kItemId, kPack, kParUnit, kPrice, kCost, kUnit, kInventory };
  ItemColumns item;
  const std::pair<std::size_t, Variant ItemColumns::*> boxes[] = {
      {kName, &ItemColumns::name},       {kItemId, &ItemColumns::itemId}, {kPack, &ItemColumns::unitSpec},
      {kParUnit, &ItemColumns::parUnit}, {kPrice, &ItemColumns::unitPrice}, {kInventory, &ItemColumns::inventory}};
  for (const auto& [box, column] : boxes)
    if (changed(box)) item.*column = typed.*column;
  // The cost rule takes the cost and its unit together.
  const bool costWritten = changed(kCost) || changed(kUnit);
  if (costWritten) {
    item.cost = typed.cost;
    item.unit = typed.unit;
  }
  if (!changed(kPack)) return UpdateItemAsRead(db, loaded_->read, item) == WriteOutcome::Stored;
  std::optional<kelvaro::LoadedItem> stock = ReadItemStock(db, loaded_->read.asRead().id);
  if (!stock) return false;
  PackChange change;
  change.stock = stock->asRead();
  change.newPack = txtUnitS.text();
  if (costWritten) change.typedCost = txtCost.text();
  if (changed(kPrice)) change.typedUnitPrice = txtUnitP.text();
  PackFigures figures = ChangedPackFigures(loaded_->read.asRead().name.toTextOrEmpty(), change);
  if (!figures.refusal.empty()) {
    refusal = std::move(figures.refusal);
    return false;
  }
  const PackRewrite rewrite{std::move(*stock), std::move(figures.written)};
  return UpdateItemAsRead(db, loaded_->read, item, &rewrite) == WriteOutcome::Stored;
}

void fraIngredients::resetEditFields() {
  txtParUnit.setText("");
  Text1.setText("");
  Combo4.setText("");
  setLoadedKey("");
  loaded_.reset();
  for (TextBox* box : {&txtCost, &txtItemID, &txtUnitS, &txtUnitP}) box->setText("");
  Combo1.setText("None");
  setMode(SaveMode::Add);
  Check4.setValue(0);
}

void fraIngredients::Command1_Click() {
  const ActualCostResult result = ActualCost(txtUnitP.text(), {Combo1.text(), txtParUnit.text(), txtUnitS.text()});
  if (!result.computed) return;
  if (!result.text.empty()) txtCost.setText(result.text);
  txtCost.setFocus();
}

void fraIngredients::Command2_Click() {
  if (!settleFirst("Command2_Click")) return;
  Text1.setText("");
  Combo4.setText("");
  setLoadedKey("");
  loaded_.reset();
  Combo4.setFocus();
  for (TextBox* box : {&txtCost, &txtItemID, &txtUnitS, &txtUnitP}) box->setText("");
  Combo1.setText("None");
  setMode(SaveMode::Add);
}

void fraIngredients::setMode(SaveMode mode) {
  mode_ = mode;
  cmdCategoryAdd.setCaption(mode == SaveMode::Update ? "Update" : "Add");
}

void fraIngredients::setLoadedKey(const std::string& key) {
  loadedKey_ = key;
  Text2.setText(key);
}

void fraIngredients::setPickedRow(int row) {
  pickedRow_ = row;
  lblRow.setCaption(std::to_string(row));
}

// ---- keyboard stepping ----

// Enter moves on; Down and Up step to the next or previous grid row, saving
// the item first when the box holds typed text.
void fraIngredients::EditBox_KeyUp(TextBox& box, int keyCode) {
  if (keyCode == keys::kReturn) {
    sendKeys("{TAB}");
    return;
  }
  const int row = pickedRow_;
  const bool down = keyCode == keys::kDown && row < flxg.rows() - 1;
  const bool up = keyCode == keys::kUp && row > 1;
  if (!down && !up) return;
  const int next = down ? row + 1 : row - 1;
  if (!box.text().empty()) {
    setPickedRow(next);
    cmdCategoryAdd_Click();
  } else {
    pickRow(next, true, "EditBox_KeyUp");
  }
  box.setText("");
  box.setFocus();
}

// Selects the picked row and loads it.
void fraIngredients::cmdRow_Click() {
  if (pickedRow_ >= 1) pickRow(pickedRow_, true, "cmdRow_Click");
}

}  // namespace kelvaro
