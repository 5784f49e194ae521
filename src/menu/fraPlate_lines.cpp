// fraPlate: the item lines — add and update with their costing, the pick of a
// grid line, line Cancel and Delete, the unit and item pickers.
#include <algorithm>
#include <cmath>

#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/write_runner.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/quantity.h"

namespace kelvaro {
namespace {

// The item key of a line without an item of the master list, and its text.
constexpr std::int64_t kNoCostItem = 93;
constexpr const char* kNoCostId = "93";

double FourPlaces(double v) { return std::round(v * 10000) / 10000; }

// The line cost of q units of an item, as stored: rounded to cents; none
// (shown "No Cost", left out of the total) where no road leads from the
// line's unit to the item's.
Variant StoredCost(double q, const MasterItem& item, const std::string& lineUnit) {
  const std::optional<double> cost = AttachedLineCost(q, item.cost, item.units, lineUnit);
  if (!cost) return Variant::null();
  return LeadingNumber(FormatNumber(*cost, "####.00"));
}

}  // namespace

// The line editor's quantity as a number or a fraction, once the boxes are
// accepted; none when one was refused (its box shown).
std::optional<std::string> fraPlate::enteredLineQuantity() {
  if (Trim(txtQuantity.text()).empty() && Trim(Combo2.text()).empty()) {
    txtQuantity.setText("1");
    Combo2.setText("Ea.");
  }
  const std::string typed = Trim(txtQuantity.text());
  const std::optional<std::string> quantity = QuantityText(typed);
  // Neither a number nor a fraction ("abc", "1,5"), a fraction without a
  // value ("1/0"), or a quantity not above 0 or beyond the quantity range
  // ("-5" would lower the plate's cost, a huge one overflows the cost).
  if (!quantity || quantity->empty() || !PositiveQuantity(typed)) {
    app().dialogs().msgBox("Please Enter A Number or A Fraction In The 'Quantity' Field And Try Again",
                           MsgButtons::OK, "Invalid Data Type!");
    txtQuantity.setFocus();
    return std::nullopt;
  }
  if (!Check1.isChecked() && !AcceptMoneyEntries(app(), {{&txtCost, "Cost"}})) return std::nullopt;
  return quantity;
}

void fraPlate::cmdAdd_Click() {
  lineStored_ = false;
  app().guard("cmdAdd_Click", [&] {
    Database& db = MainDatabase(app());
    if (lstPlate.enabled() && lstPlate.listCount() == 0) return;
    const bool adding = lineMode_ != EditMode::Update;
    // The line added before, its commit not known, is asked about first by
    // its key: found stored, this Add shows it and goes on as stored.
    constexpr const char* kPressAgain = "Press Add again once it answers.";
    const std::string lineFor = std::to_string(currentPlateId()) + "\t" + Trim(Combo3.text());
    const bool addedBefore = lostLine_.unsettled() && lostLine_.settle(db, kPressAgain) && adding &&
                             lostLine_.sentFor() == lineFor;
    if (!addedBefore) {
      const std::optional<std::string> quantity = enteredLineQuantity();
      if (!quantity) return;
      const std::string& parsed = *quantity;
      const std::int64_t plateId = currentPlateId();
      const std::string unit = StoredUnitWord(Combo2.text());
      // The line and the plate's new total cost are one write; the grid is
      // read again after its commit (on a server, with it). A write that
      // failed leaves the grid and the line editor as they were; one whose
      // lines changed elsewhere is told, and the grid shows them as they
      // now stand.
      plates::LinesChanged stored;
      WritePlan plan;
      plan.write = [&](Database& d) {
        stored = adding ? addLine(d, plateId, parsed, unit, {}) : updateLine(d, plateId, parsed, unit);
        return WriteOutcome::Stored;
      };
      if (adding) {
        plan.key = &lostLine_;
        lostLine_.sending(lineFor);
        lostLinePlate_ = plateId;
      }
      plan.pressAgain = kPressAgain;
      // Not known: the grid as it was, the key kept for the next Add.
      if (RunWrite(db, plan) == WriteOutcome::NotKnown) app().reportNotKnown(lostLine_);
      if (app().tellChangedElsewhere(stored.written)) return RefreshPlateItems();
      if (!stored.made) return;
    }
    lineStored_ = true;
    RefreshPlateItems();
    SSTab1.setTab(cmdCancel.enabled() ? 1 : 0);
    if (addingNew_) cmdSave_Click();
  });
}

// A new line of the plate from the line editor, with what `with` gives;
// false when refused.
plates::LinesChanged fraPlate::addLine(Database& db, std::int64_t plateId, const std::string& parsed,
                                       const std::string& unit, const plates::LinesWith& with) {
  const int picked = Combo3.listIndex();
  const bool comboMode = Check4.isChecked();
  showItemKey(!comboMode && picked >= 0 ? Combo3.itemData(picked) : kNoCostItem);
  if (Combo3.text().empty()) {
    app().dialogs().msgBox("Please Enter Correct Ingredient & Try Again", MsgButtons::OK, "No Ingredient Added");
    return {};
  }
  if (plateId == 0) return {true, {}};  // no plate selected: nothing to add to
  PlateLineFields line;
  line.set("ParentID", comboMode && picked >= 0 ? Combo3.itemData(picked) : 0);
  const double q = FourPlaces(LeadingNumber(parsed));
  line.set("Unit", unit);
  line.set("Quantity", q);
  line.set("item", Trim(Combo3.text()));
  const bool attached = Check1.isChecked();
  if (attached) line.set("ACost", "yes");
  const std::optional<MasterItemKey> item = attached ? std::optional<MasterItemKey>(Trim(Combo3.text())) : std::nullopt;
  return plates::ChangeLines(db, plateId, item, [&](const plates::LinesAsRead& read) {
    plates::LineChange change{plates::LineChange::Kind::Add, 0, line};
    Variant ingredid = kNoCostId;
    Variant cost = TypedAmount(txtCost.text()).value_or(0);
    if (read.item.item) {
      ingredid = read.item.item->ingredid;
      cost = StoredCost(q, *read.item.item, unit);
    }
    change.fields.set("ingredid", ingredid);
    change.fields.set("cost", cost);
    return std::optional(change);
  }, with);
}

// The picked line rewritten from the line editor; not made when refused.
plates::LinesChanged fraPlate::updateLine(Database& db, std::int64_t plateId, const std::string& parsed,
                                          const std::string& storedUnit) {
  const std::int64_t lineId = pickedLineId_;
  const int picked = Combo3.listIndex();
  const bool comboMode = Check4.isChecked();
  PlateLineFields line;
  if (comboMode && picked >= 0)
    line.set("ParentID", Combo3.itemData(picked));
  else if (Combo3.text() != pickedItem_)
    line.set("ParentID", 0);
  if (Combo3.text().empty()) {
    app().dialogs().msgBox("Please Enter Correct Ingredient & Try Again", MsgButtons::OK, "No Ingredient Added");
    return {};
  }
  const std::span<const std::string> chosen = shownLine(flxg.rowSel());
  const bool itemUnchanged = Combo3.text() == (chosen.empty() ? "" : chosen[2]);
  if (!(itemUnchanged && itemKey_ != kNoCostItem))
    showItemKey(!comboMode && picked >= 0 ? Combo3.itemData(picked) : kNoCostItem);
  const std::int64_t key = itemKey_;
  const bool attached = Check1.isChecked() && key != kNoCostItem;
  const std::optional<MasterItemKey> item = attached ? std::optional<MasterItemKey>(key) : std::nullopt;
  // The boxes show the grid's display form (oz under a pound, rounded
  // fractions): the stored quantity is kept unless the user changed them.
  const bool boxesChanged = txtQuantity.text() != pickedQuantity_ || Combo2.text() != pickedUnit_;
  return plates::ChangeLines(db, plateId, item, [&](const plates::LinesAsRead& read) {
    const auto stored = std::find_if(read.lines.begin(), read.lines.end(), [&](const PlateLine& l) {
      return l.id.isNumber() && l.id.toInt64() == lineId;
    });
    // Deleted meanwhile: nothing to write but the total.
    if (stored == read.lines.end()) return std::optional(plates::LineChange{});
    plates::LineChange change{plates::LineChange::Kind::Update, lineId, line};
    double q = LeadingNumber(stored->quantity.toTextOrEmpty());
    std::string unit = stored->unit.toTextOrEmpty();
    if (boxesChanged) {
      q = FourPlaces(LeadingNumber(parsed));
      unit = storedUnit;
      change.fields.set("Unit", unit);
      change.fields.set("Quantity", q);
    }
    change.fields.set("item", Trim(Combo3.text()));
    if (attached) {
      change.fields.set("ingredid", std::to_string(key));
      change.fields.set("ACost", "yes");
      change.fields.set("cost", read.item.item ? StoredCost(q, *read.item.item, unit) : Variant(0.0));
    } else if (!Check1.isChecked()) {
      change.fields.set("ingredid", std::to_string(key));
      change.fields.set("cost", TypedAmount(txtCost.text()).value_or(0));
      change.fields.set("ACost", "no");
    }
    return std::optional(change);
  });
}

void fraPlate::showLineMode(EditMode mode) {
  lineMode_ = mode;
  cmdAdd.setCaption(mode == EditMode::Update ? "Update" : "Add");
}

void fraPlate::showPickedLine(std::int64_t lineId) {
  pickedLineId_ = lineId;
  Text1.setText(lineId != 0 ? std::to_string(lineId) : "");
}

void fraPlate::showItemKey(std::int64_t key) {
  itemKey_ = key;
  Text2.setText(std::to_string(key));
}

std::span<const std::string> fraPlate::shownLine(int row) const {
  if (row < 1 || static_cast<std::size_t>(row) > lineCells_.size() / kShownLineCells) return {};
  return std::span(lineCells_).subspan(static_cast<std::size_t>(row - 1) * kShownLineCells, kShownLineCells);
}

void fraPlate::flxg_Click() {
  const int row = flxg.rowSel();
  if (row < 1 || row >= flxg.rows()) return;
  const std::span<const std::string> shown = shownLine(row);
  auto cell = [&](std::size_t c) { return c < shown.size() ? shown[c] : std::string(); };
  showLineMode(EditMode::Update);
  txtQuantity.setText(cell(0));
  Combo2.setText(cell(1));
  Combo3.setText(cell(2));
  lblDup.setCaption(cell(2));
  txtCost.setText(cell(3));
  showPickedLine(static_cast<std::int64_t>(LeadingNumber(cell(4))));
  showItemKey(static_cast<std::int64_t>(LeadingNumber(cell(5))));
  Check1.setValue(LCase(Trim(cell(6))) == "yes" ? 1 : 0);
  pickedQuantity_ = txtQuantity.text();
  pickedUnit_ = Combo2.text();
  pickedItem_ = cell(2);
}

// Every road off the line editor's plate (Cancel, Esc, Exit, the close box,
// another plate, a new one, a copy, a search, the duplicates' list) asks first by the key of a line add whose commit was not
// known: stored or not, the road goes on (the grid read again shows what
// stands); while the server can't tell, the road is refused with its box.
bool fraPlate::settledLine() {
  if (!lostLine_.unsettled()) return true;
  return app().guard("Form_QueryUnload",
                     [&] { lostLine_.settle(MainDatabase(app()), "Press it again once it answers."); });
}

void fraPlate::cmdCancelI_Click() {
  if (lstPlate.enabled() && lstPlate.listCount() == 0) return;
  if (!settledLine()) return;
  app().guard("cmdCancelI_Click", [&] {
    RefreshPlateItems();
    txtQuantity.setFocus();
  });
}

// Deletes the picked line with its sub-menu, and stores the plate's new total.
void fraPlate::cmdDeleteI_Click() {
  app().guard("cmdDeleteI_Click", [&] {
    Database& db = MainDatabase(app());
    if (lstPlate.enabled() && lstPlate.listCount() == 0) return;
    const std::int64_t lineId = pickedLineId_;
    if (lineMode_ != EditMode::Update) return;
    if (app().dialogs().msgBox("Are you sure you want to delete the selected item ?", MsgButtons::YesNo,
                               "Deleting Ingredient") != MsgAnswer::Yes)
      return;
    // Lines changed elsewhere are told, and shown as they now stand.
    app().tellChangedElsewhere(
        plates::ChangeLines(db, currentPlateId(), std::nullopt, [&](const plates::LinesAsRead&) {
          return std::optional(plates::LineChange{plates::LineChange::Kind::Delete, lineId, {}});
        }).written);
    showPickedLine(0);
    RefreshPlateItems();
    txtQuantity.setFocus();
  });
}

void fraPlate::Combo2_Click() {
  if (Combo2.list(Combo2.listIndex()) != "..Edit Units") return;
  const ShowWindow& units = app().state<PlateEditorCalls>().Units;
  if (!units) return;
  Combo2.setText("");
  units(*this);
}

void fraPlate::Combo3_Click() {
  const int picked = Combo3.listIndex();
  const std::string entry = Combo3.list(picked);
  for (const char* editor : {"...Edit Ingredients", "...Edit Combo Meals"}) {
    if (entry != editor) continue;
    const char* form = entry == "...Edit Ingredients" ? "fraIngredients" : "fraCombo";
    if (app().forms().has(form)) Combo3.setText("");
    openEditor(form);
    return;
  }
  if (picked < 0) return;
  showItemKey(Combo3.itemData(picked));
  app().guard("Combo3_Click", [&] {
    Database& db = MainDatabase(app());
    if (Check4.isChecked()) {
      if (auto cost = menu_lists::ComboCost(db, Combo3.itemData(picked))) txtCost.setText(cost->toTextOrEmpty());
    }
  });
  if (Trim(txtQuantity.text()).empty() || Trim(Combo2.text()).empty()) {
    txtQuantity.setText("1");
    Combo2.setText("Ea.");
  }
}

void fraPlate::Combo3_Change() { showItemKey(kNoCostItem); }

}  // namespace kelvaro
