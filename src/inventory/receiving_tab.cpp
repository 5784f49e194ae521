// The inventory manager's RECEIVING tab: the invoice line grid and its
// look-ups, the line editor ("=", Add / Update Item, Delete), New Invoice,
// Clear, the purchase date, FINISH / UPDATE and the reopening of a
// finished invoice (the hidden cmdPRefresh and the finder on its caption).
#include <algorithm>

#include "core/database/open_database.h"
#include "core/input/fraCalendar.h"
#include "core/money_entry.h"
#include "catalog/item_list_records.h"
#include "core/text_helpers.h"
#include "inventory/inventory_grid.h"
#include "inventory/inventory_manager.h"
#include "inventory/item_upkeep_records.h"
#include "inventory/receiving_records.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/forms/keys.h"
#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "reports/purchase_records.h"
#include "sales/ticket_records.h"

namespace kelvaro {
namespace {

constexpr const char* kNewBanner =
    "-----------------------------------------------------NEW INVOICE"
    "-------------------------------------------------------------";
constexpr const char* kFinderBanner =
    "-----------------------------------------------------EDIT INVOICE"
    "-------------------------------------------------------------";
constexpr const char* kReloadBanner =
    "---------------------------------------EDIT INVOICE---------------------------------------";
constexpr const char* kDuplicateInvoice =
    "Another Item with the same invoice number already exists, please verify the invoice number.";
constexpr const char* kDuplicateTitle = "Duplicate Invoice Number Not Allowed";
constexpr const char* kUnfinishedInvoice =
    "This new invoice is not finished. Keep its lines to finish it later under the same invoice number?";
constexpr const char* kUnfinishedTitle = "Unfinished Invoice";
constexpr const char* kNoTotal =
    "Total Price is blank: enter the line's total as the invoice gives it, or its New Unit Cost for the total to be "
    "worked out from it.";

struct InvoiceColumn {
  const char* heading;
  int narrow, wide;
};
constexpr InvoiceColumn kInvoiceColumns[7] = {{"Item ID", 1600, 1600}, {"Item", 3200, 3800}, {"Unit Spec", 1000, 1200},
                                              {"Unit", 1000, 1200},    {"Unit Cost", 1000, 1200},
                                              {"Quantity", 1000, 1200}, {"Total", 1200, 1400}};

std::string cell(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : v.toTextOrEmpty(); }

}  // namespace

void InventoryManager::bindReceivingEvents() {
  cboPItem.onClick = [this] { cboPItem_Click(); };
  cmdItemIDR.onClick = [this] { cmdItemIDR_Click(); };
  cboPSupplier.onClick = [this] { cboPSupplier_Click(); };
  chkFSupplier.onClick = [this] { chkFSupplier_Click(); };
  cmdEqual.onClick = [this] { cmdEqual_Click(); };
  cmdCalc.onClick = [this] { cmdCalc_Click(); };
  txtPQuantity.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == keys::kReturn) cmdEqual_Click();
  };
  cmdPAdd.onClick = [this] { cmdPAdd_Click(); };
  cmdPDelete.onClick = [this] { cmdPDelete_Click(); };
  flxg4.onClick = [this] { flxg4_Click(); };
  flxg4.onDblClick = [this] { flxg4_DblClick(); };
  cmdPInvoice.onClick = [this] { cmdPInvoice_Click(); };
  cmdPClear.onClick = [this] { cmdPClear_Click(); };
  cmdPDate.onClick = [this] { cmdPDate_Click(); };
  cmdPNew.onClick = [this] { cmdPNew_Click(); };
  cmdPRefresh.onClick = [this] { cmdPRefresh_Click(); };
  // The number is taken once it is entered (the box left, or Enter), not
  // at each key typed: a terminal on a server reads once.
  txtPInvoice.onLostFocus = [this] { listKeptLines(); };
  txtPInvoice.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == keys::kReturn) listKeptLines();
  };
  Label11.onClick = [this] { Label11_Click(); };
}

// ---- grid and lists ----

void InventoryManager::SizeInvoiceGridColumns() {
  const bool wideScreen = WideInventoryColumns(app().screen().deviceWidth(), app().screen().deviceHeight());
  for (int c = 0; c < 7; ++c) flxg4.setColWidth(c, wideScreen ? kInvoiceColumns[c].wide : kInvoiceColumns[c].narrow);
}

void InventoryManager::LoadInvoiceItems(bool withLines) {
  const std::string invoice = txtPInvoice.text();
  const bool open = invoiceNumberTyped();
  std::vector<StoredInvoiceLine> lines;
  if (open && withLines) lines = InvoiceLines(MainDatabase(app()), invoice);
  flxg4.setRows(1);
  flxg4.clear();
  invoiceLines_.clear();
  flxg4.setCols(9);
  SizeInvoiceGridColumns();
  for (int c = 0; c < 7; ++c) flxg4.setTextMatrix(0, c, c == 0 && !open ? "Date" : kInvoiceColumns[c].heading);
  for (int c = 1; c < 7; ++c) flxg4.setColAlignment(c, 1);
  if (!open) return;
  std::vector<std::vector<std::string>> cells;
  cells.reserve(lines.size());
  for (const StoredInvoiceLine& l : lines)
    cells.push_back({cell(l.itemId), cell(l.item), cell(l.unitSpec), cell(l.unit), MoneyText(l.unitCost),
                     cell(l.quantity), MoneyText(l.total), std::to_string(l.id)});
  // By item, as the grid's own sort puts them; each line's id stays beside its row.
  std::vector<std::vector<std::string>> sorted;
  sorted.reserve(cells.size());
  for (const std::size_t r : GridSortOrder(cells, 1, 1, grid_sort::kGenericAscending)) {
    invoiceLines_.push_back(lines[r]);
    sorted.push_back(std::move(cells[r]));
  }
  flxg4.addRows(std::move(sorted));
  if (flxg4.rows() > 2) {
    flxg4.setCol(1);
    flxg4.setColSel(1);
  }
}

std::optional<std::int64_t> InventoryManager::invoiceLineId(int row) const {
  if (row < 1 || static_cast<std::size_t>(row) > invoiceLines_.size()) return std::nullopt;
  return invoiceLines_[static_cast<std::size_t>(row - 1)].id;
}

// The reopened invoice as it now stands, or none when it is gone.
void InventoryManager::showHeaderChangedElsewhere() {
  App& a = app();
  txtPInvoice.setText(cell(headerRead_.asRead().invoice));
  if (!reopenInvoice(kReloadBanner)) {
    a.dialogs().msgBox("Item Not Found !", MsgButtons::OK, "Item Invoice Finder");
    resetReceiving();
    return;
  }
  a.dialogs().msgBox("This invoice was changed at another terminal while it was open: nothing was stored. It is "
                     "shown as it now stands.",
                     MsgButtons::OK, "Receiving Invoice");
}

void InventoryManager::showLineChangedElsewhere() {
  App& a = app();
  const std::int64_t id = pickedLine_ ? pickedLine_->id : 0;
  a.dialogs().msgBox("This line was changed at another terminal while it was shown: nothing was stored. The invoice "
                     "is shown as it now stands.",
                     MsgButtons::OK, "Line Changed");
  a.guard("LoadInvoiceItems", [this] { LoadInvoiceItems(); });
  for (std::size_t r = 0; r < invoiceLines_.size(); ++r)
    if (invoiceLines_[r].id == id) {
      flxg4.setRow(static_cast<int>(r) + 1);
      return flxg4_Click();
    }
  for (TextBox* box : {&txtPUnit, &txtPUnitSpec, &txtPUnitCost, &txtPQuantity, &txtPTotal}) box->setText("");
  pickedLine_.reset();
  lineMode_ = EditMode::Add;
  drawModes();
}

void InventoryManager::fillReceivingItems(bool filtered) {
  App& a = app();
  a.guard("fillReceivingItems", [&] {
    Database& db = MainDatabase(a);
    PickEntries items;
    const std::int64_t supplier = cboPSupplier.listIndex() >= 0 ? cboPSupplier.itemData(cboPSupplier.listIndex()) : -1;
    for (const ReceivingPickRow& r : ReceivingPickRows(db)) {
      if (r.name.empty() || r.name == kNoCostName) continue;
      if (filtered) {
        const std::string id = Trim(r.supplierId);
        if (id.empty() || !IsNumeric(id) || LeadingNumber(id) != static_cast<double>(supplier)) continue;
      }
      items.emplace_back(r.name, r.id);
    }
    FillPickList(cboPItem, items, nullptr);
  });
}

void InventoryManager::RefreshReceivingCombos() {
  App& a = app();
  a.guard("RefreshReceivingCombos", [&] {
    Database& db = MainDatabase(a);
    FillPickList(cboPItem, ItemPickEntries(db), nullptr);
    FillPickList(cboPSupplier, SupplierPickEntries(db), kEditSuppliers);
  });
}

// ---- look-ups ----

void InventoryManager::lookUpItem(bool byName) {
  App& a = app();
  bool found = false;
  const bool read = a.guard(byName ? "cboPItem_Click" : "cmdItemIDR_Click", [&] {
    Database& db = MainDatabase(a);
    const std::optional<ReceivingItem> item =
        LastReceivingItem(db, byName, byName ? cboPItem.text() : txtItemIDR.text());
    if (!item) return;
    found = true;
    if (byName) txtItemIDR.setText(item->itemId);
    cboPItem.setText(item->name);
    txtPUnit.setText(item->unit);
    txtPUnitSpec.setText(item->unitSpec);
    // No operation writes UnitCost; the item's unit price stands in for it.
    txtPUnitCost.setText(item->unitCost.empty() ? item->unitPrice : item->unitCost);
    Check2.setValue(item->taxable == "T" ? 1 : 0);
    txtPQuantity.setFocus();
  });
  if (read && !found)
    a.dialogs().msgBox("No item found in inventory, a New item will now be Added to current inventory", MsgButtons::OK);
}

void InventoryManager::cboPItem_Click() { lookUpItem(true); }

void InventoryManager::cmdItemIDR_Click() { lookUpItem(false); }

void InventoryManager::cboPSupplier_Click() {
  if (cboPSupplier.text() == kEditSuppliers) {
    OpenPickerEditor(*this, cboPSupplier, kEditSuppliers, ShowSupplierDirectory);
    return;
  }
  if (!wide()) return;
  if (chkFSupplier.value() == 0) chkFSupplier.setValue(1);  // its click refills for the pick
  else fillReceivingItems(true);
}

void InventoryManager::chkFSupplier_Click() {
  fillReceivingItems(chkFSupplier.value() != 0);
}

// ---- lines ----

// The unit cost worked out from the total and the quantity, or the total
// from the unit cost, once the boxes it reads hold what they take.
void InventoryManager::cmdEqual_Click() { workOutUnitCost(); }

// An invoice number is the supplier's text, stored as typed: it begins with
// digits other than all zeros ("1001", "007", "12abc"); "0", "abc" and a
// blank box are none.
bool InventoryManager::invoiceNumberTyped() const {
  const std::string text = txtPInvoice.text();
  const std::string_view typed = BlankTrimmed(text);
  const std::size_t digits = std::min(typed.find_first_not_of("0123456789"), typed.size());
  return typed.substr(0, digits).find_first_not_of('0') != std::string_view::npos;
}

// A quantity received is more than 0 and within the quantity range.
std::optional<double> InventoryManager::receivedQuantity() {
  return AcceptPositiveQuantity(app(), txtPQuantity, "Qty received");
}

// A line costs what its invoice says: a blank total is worked from the unit
// cost (typed, or filled in by the item look-up), and refused naming Total
// Price when there is none to work it from, so that no line is booked at
// .00 and no item's Cost falls to 0 for want of a total.
bool InventoryManager::workOutUnitCost() {
  const std::optional<double> quantity = receivedQuantity();
  if (!quantity || !AcceptMoneyEntries(app(), {{&txtPTotal, "Total Price"}})) return false;
  if (BlankTrimmed(txtPTotal.text()).empty()) {
    if (!AcceptMoneyEntries(app(), {{&txtPUnitCost, "New Unit Cost"}})) return false;
    const double total = TypedAmount(txtPUnitCost.text()).value_or(0) * *quantity;
    std::string refusal = MoneyRangeRefusal("Total Price", total);
    if (refusal.empty() && decimal::toCents(total) <= 0) refusal = kNoTotal;
    if (!refusal.empty()) {
      app().dialogs().msgBox(refusal, MsgButtons::OK, "Money Amount");
      txtPTotal.setFocus();
      return false;
    }
    txtPTotal.setText(MoneyText(Variant(total)));
  }
  txtPUnitCost.setText(MoneyText(Variant(TypedAmount(txtPTotal.text()).value_or(0) / *quantity)));
  return true;
}

void InventoryManager::cmdCalc_Click() {
  const std::optional<double> quantity = receivedQuantity();
  if (!quantity || !AcceptMoneyEntries(app(), {{&txtPUnitCost, "New Unit Cost"}})) return;
  txtPTotal.setText(MoneyText(Variant(TypedAmount(txtPUnitCost.text()).value_or(0) * *quantity)));
}

namespace {
constexpr const char* kPressAddAgain = "Press Add again once it answers.";
// What a line add is sent for, kept with its key: the invoice first.
std::string LineSentFor(const std::string& invoice, const std::string& itemId, const std::string& item) {
  return invoice + "\t" + itemId + "\t" + item;
}
std::string InvoiceSentFor(const std::string& sentFor) { return sentFor.substr(0, sentFor.find('\t')); }
}  // namespace

void InventoryManager::cmdPAdd_Click() {
  App& a = app();
  struct Check {
    bool failed;
    const char *message, *title;
    Control& focus;
  };
  const Check checks[] = {
      {!invoiceNumberTyped(), "Please enter the invoice number to save new Item",
       "No Invoice Number Present", cboPItem},
      {cboPItem.text().empty(), "Please enter the Item Name to save new purchase", "No Item Name Present", cboPItem},
      {Trim(txtItemIDR.text()).empty(), "Please enter the Item ID to save new purchase", "No Item ID Present",
       txtItemIDR},
  };
  for (const Check& c : checks)
    if (c.failed) {
      a.dialogs().msgBox(c.message, MsgButtons::OK, c.title);
      c.focus.setFocus();
      return;
    }
  if (!invoiceOpen_) return;
  const bool update = lineMode_ == EditMode::Update;
  const std::optional<StoredInvoiceLine> picked = pickedLine_;
  if (update && !picked) return;
  if (!AcceptPackEntries(a, {{&txtPUnitSpec, "Unit Spec."}}) || !workOutUnitCost() ||
      !AcceptMoneyEntries(a, {{&txtPUnitCost, "New Unit Cost"}}))
    return;
  const double quantity = *PositiveQuantity(txtPQuantity.text()), total = TypedAmount(txtPTotal.text()).value_or(0);
  const InvoiceLine line{lblPDate.caption(),
                         txtPInvoice.text(),
                         txtItemIDR.text(),
                         cboPItem.text(),
                         txtPUnitSpec.text(),
                         txtPUnit.text(),
                         LineUnitCost(Variant(total), Variant(), quantity),
                         quantity,
                         total};
  enum class Outcome { Stored, Duplicate, Changed, Refused, NotKnown } outcome = Outcome::Stored;
  std::optional<LineRefusal> refusal;
  // A line the server stored without its answer goes on as stored: the grid
  // read again shows it (and its id), so the next press does not add it again.
  const bool ok = a.guardSave("cmdPAdd_Click", [&] {
    Database& db = MainDatabase(a);
    // The line added before, its commit not known, is asked about first by
    // its key: found stored, this Add shows it and goes on as stored.
    const std::string lineFor = LineSentFor(line.invoice, line.itemId, line.item);
    if (settleLostLine(db) && !update && lostLine_.sentFor() == lineFor) return;
    // The line's checks read together; its write goes with the reads of the
    // grid and the item picker after it.
    PrefetchItemByTrimmedId(db, Trim(line.itemId));
    if (!update && !reopenedHeader_) PrefetchPurchaseHeaderExists(db, line.invoice);
    const auto prefetchReload = [&] {
      PrefetchInvoiceLines(db, line.invoice);
      PrefetchReceivingPickRows(db);
    };
    // A line its item can't count in its own unit is refused before it is stored.
    refusal = RefusedLine(db, {line.itemId, line.item, line.unitSpec, line.unit, line.unitCost, line.quantity});
    if (refusal) {
      outcome = Outcome::Refused;
      return;
    }
    if (update) {
      prefetchReload();
      // Only while the line stands as the grid read it.
      if (UpdateInvoiceLineAsRead(db, *picked, line) == WriteOutcome::ChangedElsewhere) outcome = Outcome::Changed;
      return;
    }
    // A new invoice may not take a finished invoice's number.
    if (!reopenedHeader_ && PurchaseHeaderExists(db, line.invoice)) {
      outcome = Outcome::Duplicate;
      return;
    }
    prefetchReload();
    WritePlan plan;
    plan.write = [&](Database& d) {
      entryLines_.push_back(AddInvoiceLine(d, line));
      return WriteOutcome::Stored;
    };
    plan.key = &lostLine_;
    lostLine_.sending(lineFor);
    plan.pressAgain = kPressAddAgain;
    if (RunWrite(db, plan) == WriteOutcome::NotKnown) outcome = Outcome::NotKnown;
  });
  if (!ok || outcome != Outcome::Stored) {
    if (outcome == Outcome::Refused) {
      a.dialogs().msgBox(refusal->text, MsgButtons::OK, refusal->title);
      txtPUnit.setFocus();
    }
    if (outcome == Outcome::Duplicate) {
      a.dialogs().msgBox(kDuplicateInvoice, MsgButtons::OK, kDuplicateTitle);
      txtPInvoice.setText("");
      txtPInvoice.setFocus();
    }
    if (outcome == Outcome::Changed) showLineChangedElsewhere();
    // Nothing shown as stored, the key kept for the next Add.
    if (outcome == Outcome::NotKnown) a.reportNotKnown(lostLine_);
    return;
  }
  showAddedLine();
}

// After a line is stored: the line boxes empty for the next, the grid read
// again with it.
void InventoryManager::showAddedLine() {
  txtItemIDR.setText("");
  cboPItem.setText("");
  for (TextBox* box : {&txtPUnit, &txtPUnitSpec, &txtPUnitCost, &txtPQuantity, &txtPTotal}) box->setText("");
  Check2.setValue(0);
  app().guard("cmdPAdd_Click", [this] { LoadInvoiceItems(); });
  lineMode_ = EditMode::Add;
  drawModes();
  cboPItem.setFocus();
  fillReceivingItems(false);
}

void InventoryManager::flxg4_Click() {
  const int r = flxg4.row();
  if (r < 1 || r >= flxg4.rows()) return;
  txtItemIDR.setText(flxg4.textMatrix(r, 0));
  cboPItem.setText(flxg4.textMatrix(r, 1));
  TextBox* boxes[] = {&txtPUnitSpec, &txtPUnit, &txtPUnitCost, &txtPQuantity, &txtPTotal};
  for (int c = 0; c < 5; ++c) boxes[c]->setText(flxg4.textMatrix(r, c + 2));
  pickedLine_.reset();
  if (static_cast<std::size_t>(r) <= invoiceLines_.size()) pickedLine_ = invoiceLines_[static_cast<std::size_t>(r - 1)];
  lblPID.setCaption(pickedLine_ ? std::to_string(pickedLine_->id) : "");
  lineMode_ = EditMode::Update;
  drawModes();
}

void InventoryManager::flxg4_DblClick() { cmdPDelete_Click(); }

void InventoryManager::cmdPDelete_Click() {
  if (!invoiceOpen_) return;
  bool finished = false;
  if (!settleLostWrites("cmdPDelete_Click", &finished) || finished) return;
  App& a = app();
  const bool line = lineMode_ == EditMode::Update;
  const std::optional<StoredInvoiceLine> picked = pickedLine_;
  if (line && !picked) return;
  if (a.dialogs().msgBox("Are you sure you want to delete this Item?", MsgButtons::YesNo, "Deleting Item") !=
      MsgAnswer::Yes)
    return;
  if (line) {
    // Only while the line stands as the grid read it.
    WriteOutcome deleted = WriteOutcome::Stored;
    if (!a.guard("cmdPDelete_Click", [&] { deleted = DeleteInvoiceLineAsRead(MainDatabase(a), *picked); })) return;
    if (deleted == WriteOutcome::ChangedElsewhere) return showLineChangedElsewhere();
    for (TextBox* box : {&txtPUnit, &txtPUnitSpec, &txtPUnitCost, &txtPQuantity, &txtPTotal}) box->setText("");
    a.guard("cmdPDelete_Click", [this] { LoadInvoiceItems(); });
    lineMode_ = EditMode::Add;
    drawModes();
    return;
  }
  // A reopened invoice goes whole, only while its header stands as read; a
  // new one loses its lines, never a finished invoice's.
  WriteOutcome deleted = WriteOutcome::Stored;
  const bool ok = a.guard("cmdPDelete_Click", [&] {
    Database& db = MainDatabase(a);
    if (reopenedHeader_) {
      if (invoiceNumberTyped()) deleted = DeleteFinishedInvoice(db, headerRead_, invoiceLines_);
    } else {
      DeleteInvoiceLines(db, newInvoiceLines());
    }
  });
  if (!ok) return;
  if (deleted == WriteOutcome::ChangedElsewhere) return showHeaderChangedElsewhere();
  resetReceiving();
}

// ---- new invoice, clear, date ----

void InventoryManager::clearReceiving(bool header) {
  if (header) lblPDate.setCaption("");
  cboPItem.setText("");
  if (header) txtPInvoice.setText("");
  for (TextBox* box : {&txtPUnit, &txtPUnitSpec, &txtPUnitCost}) box->setText("");
  if (header) cboPSupplier.setText("");
  txtPQuantity.setText("");
  if (header) {
    for (TextBox* box : {&txtPDiscount, &txtPSalesTax, &txtPShipping}) box->setText("");
    cboPayType.setText("");
    txtCheck.setText("");
    txtPayAmount.setText("");
  }
}

// The tab after an invoice is finished, updated or deleted: no invoice open.
void InventoryManager::resetReceiving() {
  clearReceiving(true);
  txtPTotal.setText("");
  Check2.setValue(0);
  invoiceOpen_ = false;
  lineMode_ = EditMode::Add;
  reopenedHeader_.reset();
  drawModes();
  entryLines_.clear();
  app().guard("LoadInvoiceItems", [this] { LoadInvoiceItems(); });
}

void InventoryManager::cmdPInvoice_Click() {
  if (invoiceOpen_) return;
  clearReceiving(true);
  lblPInvoice.setCaption(kNewBanner);
  invoiceOpen_ = true;
  reopenedHeader_.reset();
  drawModes();
  lblPDate.setCaption(TodayText(app()));
  entryLines_.clear();
  keptLinesListed_.reset();
  txtPInvoice.setFocus();
}

void InventoryManager::cmdPClear_Click() {
  bool finished = false;
  if (!settleLostWrites("cmdPClear_Click", &finished) || finished) return;
  const bool line = lineMode_ == EditMode::Update;
  clearReceiving(!line);
  txtPTotal.setText("");
  if (!reopenedHeader_) {
    cmdPDelete_Click();
    return;
  }
  if (line) {
    lineMode_ = EditMode::Add;
  } else {
    invoiceOpen_ = false;
    reopenedHeader_.reset();
  }
  drawModes();
  app().guard("cmdPClear_Click", [this] { LoadInvoiceItems(); });
}

void InventoryManager::cmdPDate_Click() {
  ChooseDay(*this, {DateTarget::PurchaseInvoice});
}

// ---- finish and reopen ----

void InventoryManager::cmdPNew_Click() {
  App& a = app();
  if (!invoiceOpen_ || !settleLostWrites("cmdPNew_Click") || !invoiceOpen_) return;
  if (!invoiceNumberTyped()) {
    cboPItem.setFocus();
    a.dialogs().msgBox("Please enter the invoice number to save new purchase", MsgButtons::OK,
                       "No Invoice Number Present");
    return;
  }
  if (!AcceptMoneyEntries(a, {{&txtPDiscount, "Discount"},
                              {&txtPSalesTax, "Sales Tax"},
                              {&txtPShipping, "Shipping"},
                              {&txtPayAmount, "Total Inv. Price"}}))
    return;
  const PurchaseHeader header = typedHeader();
  if (reopenedHeader_) {
    a.dialogs().msgBox("Inventory stock level will NOT be updated", MsgButtons::OK);
    HeaderWrite written = HeaderWrite::Stored;
    const bool ok = a.guard("cmdPNew_Click", [&] {
      written = UpdatePurchaseHeader(MainDatabase(a), headerRead_, headerShown_, header);
    });
    if (!ok) return;
    if (written == HeaderWrite::Changed) return showHeaderChangedElsewhere();
    resetReceiving();
    cmdPDate.setFocus();
    return;
  }
  const bool book = a.dialogs().msgBox("Inventory will now be updated", MsgButtons::YesNo, "Receiving Invoice") ==
                    MsgAnswer::Yes;
  // The lines the grid shows, each booked once as stored.
  std::vector<std::int64_t> lines;
  for (int r = 1; r < flxg4.rows(); ++r)
    if (const std::optional<std::int64_t> id = invoiceLineId(r)) lines.push_back(*id);
  FinishOutcome outcome;
  const DateTime today = a.clock().now();
  // A finish the server stored without its answer goes on as finished: the
  // next press finds no invoice open and stores nothing again.
  const bool ok = a.guardSave("cmdPNew_Click", [&] {
    outcome = FinishNewInvoice(MainDatabase(a), header, lines, book, Check2.value() != 0, Month(today), Year(today),
                               &lostFinish_);
  });
  if (!ok) return;
  const FinishResult result = outcome.result;
  // Not known: the invoice stays open, the key kept for the next FINISH.
  if (result == FinishResult::NotKnown) return a.reportNotKnown(lostFinish_);
  if (result == FinishResult::DuplicateInvoice) {
    a.dialogs().msgBox(kDuplicateInvoice, MsgButtons::OK, kDuplicateTitle);
    txtPInvoice.setText("");
    txtPInvoice.setFocus();
    return;
  }
  if (result == FinishResult::NameClash) {
    a.dialogs().msgBox("Another Item with the same name already exists, please verify the invoice number.",
                       MsgButtons::OK, kDuplicateTitle);
    return;
  }
  if (result == FinishResult::UnitMismatch) {
    a.dialogs().msgBox(outcome.message, MsgButtons::OK, outcome.title);
    return;
  }
  // Nothing stored: the grid shows the invoice's lines as they now stand.
  if (result == FinishResult::FinishedElsewhere) {
    std::erase_if(entryLines_, [&](std::int64_t id) {
      return std::find(outcome.finishedLines.begin(), outcome.finishedLines.end(), id) != outcome.finishedLines.end();
    });
    a.dialogs().msgBox("Lines of this invoice were booked at another terminal, which finished them as invoice " +
                           outcome.message + ": nothing was stored. They stay on that invoice; the lines of this one "
                           "are shown as they now stand.",
                       MsgButtons::OK, "Receiving Invoice");
    a.guard("cmdPNew_Click", [this] { LoadInvoiceItems(); });
    return;
  }
  if (result == FinishResult::LinesAdded) {
    a.dialogs().msgBox("Lines were added to this invoice at another terminal: nothing was stored. The invoice is shown "
                       "as it now stands; press FINISH again to book all its lines.",
                       MsgButtons::OK, "Receiving Invoice");
    a.guard("cmdPNew_Click", [this] { LoadInvoiceItems(); });
    return;
  }
  if (result == FinishResult::ChangedElsewhere) {
    a.dialogs().msgBox("The items of this invoice were changed at another terminal: nothing was stored. Press FINISH "
                       "again to book them as they now stand.",
                       MsgButtons::OK, "Receiving Invoice");
    return;
  }
  resetReceiving();
  cmdPDate.setFocus();
}

PurchaseHeader InventoryManager::typedHeader() const {
  return {lblPDate.caption(),
          txtPInvoice.text(),
          cboPSupplier.text(),
          TypedAmount(txtPDiscount.text()).value_or(0),
          TypedAmount(txtPSalesTax.text()).value_or(0),
          TypedAmount(txtPShipping.text()).value_or(0),
          cboPayType.text(),
          TypedAmount(txtPayAmount.text()).value_or(0),
          txtCheck.text()};
}

bool InventoryManager::reopenInvoice(const char* banner) {
  App& a = app();
  std::optional<LoadedHeader> h;
  a.guard("cmdPRefresh_Click", [&] {
    h = FindPurchaseHeader(MainDatabase(a), txtPInvoice.text());
    if (!h) return;
    const StoredHeader& read = h->asRead();
    lblPDate.setCaption(cell(read.date));
    txtPInvoice.setText(cell(read.invoice));
    cboPSupplier.setText(cell(read.supplier));
    txtPDiscount.setText(cell(read.discount));
    txtPSalesTax.setText(cell(read.salesTax));
    txtPShipping.setText(cell(read.shipping));
    cboPayType.setText(cell(read.payType));
    txtPayAmount.setText(cell(read.payAmount));
    txtCheck.setText(cell(read.checkNumber));
    reopenedHeader_ = read.id;
    headerRead_ = *h;
    headerShown_ = typedHeader();
    entryLines_.clear();
    lblPInvoice.setCaption(banner);
    invoiceOpen_ = true;
    drawModes();
    LoadInvoiceItems();
  });
  return h.has_value();
}

void InventoryManager::cmdPRefresh_Click() { reopenInvoice(kReloadBanner); }

// A new invoice's number entered before any line is added to it: the lines
// kept under it (an unfinished invoice kept, a FINISH that never ended) show
// at once, so that none is entered and booked twice. A finished invoice's
// number shows none, as its lines are not this invoice's (ADD and FINISH
// refuse the number). Once this invoice has lines the grid stays as it is.
void InventoryManager::listKeptLines() {
  if (!invoiceOpen_ || reopenedHeader_ || !settleLostWrites("txtPInvoice_LostFocus")) return;
  if (!invoiceOpen_ || !entryLines_.empty()) return;
  const std::string invoice = txtPInvoice.text();
  if (keptLinesListed_ == invoice) return;
  App& a = app();
  a.guard("txtPInvoice_LostFocus", [&] {
    Database& db = MainDatabase(a);
    bool finished = false;
    if (invoiceNumberTyped()) {
      PrefetchPurchaseHeaderExists(db, invoice);
      PrefetchInvoiceLines(db, invoice);
      finished = PurchaseHeaderExists(db, invoice);
    }
    LoadInvoiceItems(!finished);
    keptLinesListed_ = invoice;
  });
}

std::vector<std::int64_t> InventoryManager::newInvoiceLines() const {
  if (!invoiceOpen_ || reopenedHeader_) return {};
  std::vector<std::int64_t> ids = entryLines_;
  for (int r = 1; r < flxg4.rows(); ++r) {
    const std::optional<std::int64_t> id = invoiceLineId(r);
    if (id && std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
  }
  return ids;
}

// Every road off the new invoice's entry (Clear, Delete, the number typed,
// FINISH, the close) asks first by the keys of a FINISH and a line add whose
// commits were not known. A FINISH found stored goes on as finished (no
// invoice open then: `finished`); a line found stored is one of the
// invoice's new lines, shown under the number it was stored under, its
// boxes emptied while they still give it, as its Add would have left them.
bool InventoryManager::settleLostWrites(const char* source, bool* finished) {
  App& a = app();
  bool stored = false;
  if (lostFinish_.unsettled() &&
      !a.guard(source, [&] { stored = lostFinish_.settle(MainDatabase(a), "Press FINISH again once it answers."); }))
    return false;
  if (finished) *finished = stored;
  if (stored) {
    resetReceiving();
    cmdPDate.setFocus();
    return true;
  }
  if (!lostLine_.unsettled()) return true;
  bool added = false;
  if (!a.guard(source, [&] { added = settleLostLine(MainDatabase(a)); })) return false;
  if (!added) return true;
  const std::string& sentFor = lostLine_.sentFor();
  const std::string invoice = InvoiceSentFor(sentFor);
  if (txtPInvoice.text() != invoice) txtPInvoice.setText(invoice);
  keptLinesListed_ = invoice;
  if (lineMode_ == EditMode::Add && LineSentFor(invoice, txtItemIDR.text(), cboPItem.text()) == sentFor) {
    showAddedLine();
  } else {
    a.guard(source, [this] { LoadInvoiceItems(); });
  }
  return true;
}

bool InventoryManager::settleLostLine(Database& db) {
  if (!lostLine_.unsettled()) return false;
  const WriteKey::Added added = lostLine_.settleAdded(db, "tblpurchaseitems", kPressAddAgain);
  entryLines_.insert(entryLines_.end(), added.rows.begin(), added.rows.end());
  return added.stored;
}

// The close asks the same, so that a line stored so goes with the invoice's
// other new lines.
bool InventoryManager::settleUnfinishedInvoice() {
  App& a = app();
  if (!settleLostWrites("Form_QueryUnload")) return false;
  const std::vector<std::int64_t> ids = newInvoiceLines();
  if (ids.empty()) return true;
  if (a.dialogs().msgBox(kUnfinishedInvoice, MsgButtons::YesNo, kUnfinishedTitle) == MsgAnswer::Yes) return true;
  const bool ok = a.guard("Form_QueryUnload", [&] { DeleteInvoiceLines(MainDatabase(a), ids); });
  if (ok) entryLines_.clear();
  return ok;
}

void InventoryManager::Label11_Click() {
  if (invoiceOpen_) return;
  if (!reopenInvoice(kFinderBanner)) app().dialogs().msgBox("Item Not Found !", MsgButtons::OK, "Item Invoice Finder");
}

}  // namespace kelvaro
