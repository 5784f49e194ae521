// fraPlate: New Item, Cancel and the save of a menu item.
#include <optional>

#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/money_entry.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/format.h"
#include "platform/value/names.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

const char* YesNo(const CheckBox& box) { return box.isChecked() ? "Yes" : "No"; }
const char* TrueFalse(const CheckBox& box) { return box.isChecked() ? "T" : "F"; }

}  // namespace

// The controls that adding a menu item disables, all switched together.
void fraPlate::setAdding(bool adding) {
  for (Control* c : std::initializer_list<Control*>{&mnuFile, &mnuPFile, &Label13, &cmdDelete, &cmdPrint,
                                                    &cboMenuSelect, &cboMenuTab, &cmdViewAll, &lstPlate, &cmdNew,
                                                    &cmdExit})
    c->setEnabled(!adding);
}

void fraPlate::showSaveMode(EditMode mode) {
  saveMode_ = mode;
  cmdSave.setCaption(mode == EditMode::Update ? "Update" : "Add");
}

void fraPlate::showAddingNew(bool adding) {
  addingNew_ = adding;
  lblNew.setCaption(adding ? "Yes" : "No");
}

void fraPlate::cmdNew_Click() {
  if (!settledLine()) return;
  app().guard("cmdNew_Click", [&] {
    showAddingNew(true);
    Check2.setValue(0);
    Check6.setValue(0);
    Text3.setText("0");
    for (TextBox* box : {&txtPlateName, &txtCreator, &txtDesc}) box->setText("");
    showPriceAndWaste(std::nullopt, 0);
    showLinesCost(std::nullopt);
    for (Label* label : {&lblCostPW, &lblCostP, &lblWaste}) label->setCaption("");
    for (TextBox* box : portionPrices()) box->setText("");
    cboSelect.setText("");
    Check3.setValue(0);
    showSaveMode(EditMode::Add);
    Check4.setValue(0);
    Check5.setValue(0);
    setAdding(true);
    resetGrids(5, 5);
    // The new plate takes the menu and tab the list is filtered by.
    if (Trim(cboMenuSelect.text()) != "All Menus")
      cboSelect.setText(cboMenuSelect.text());
    else
      showMenuId("");
    if (Trim(cboMenuTab.text()) != "All Menu Tabs") quick().setText(cboMenuTab.text());
    // The placeholder's insert goes first, with the tab row of the menu (and
    // what was asked for ahead) read after its commit; one that failed (its
    // box shown) is cancelled once the tabs are shown.
    const std::string menu = LCase(Trim(cboSelect.text()));
    const bool added = AddNewPlate([&](Database& db) { menu_lists::PrefetchTabsOfMenuName(db, menu); });
    cmdMTFill_Click();
    cboCategory.setText(quick().text());
    cboMenuTab.setText(cboCategory.text());
    if (!added) {
      if (cmdCancel.enabled()) cmdCancel_Click();
      return;
    }
    showSaveMode(EditMode::Add);
    txtPlateName.setFocus();
    noteMenuWithoutTabs();
  });
}

void fraPlate::cmdCancel_Click() {
  if (!settledLine()) return;
  app().guard("cmdCancel_Click", [&] {
    if (!lstPlate.enabled()) {
      // Only the placeholder this cycle added, with its lines, while it is
      // still as the cycle holds it: one another terminal made its own
      // item meanwhile stays, and the list shows it.
      const bool given = !placeholder_ ||
                         plates::DeletePlaceholderWithLines(MainDatabase(app()), *placeholder_) == WriteOutcome::Stored;
      placeholder_.reset();
      if (!given) tellPlateChangedElsewhere();
      setAdding(false);
      showSaveMode(EditMode::Update);
      showAddingNew(false);
      if (lstPlate.listCount() > 0) {
        lstPlate.setFocus();
        lstPlate_Click();
      }
      RefreshPlateList();
    } else if (lstPlate.listCount() == 0) {
      showLineMode(EditMode::Add);
    }
  });
}

void fraPlate::cmdSave_Click() {
  // Once the plate's row is stored, a loss in the rest of the press says so;
  // the outermost save ends that.
  const struct SavedNote {
    fraPlate& window;
    bool outermost;
    ~SavedNote() {
      if (outermost) window.savedNote_.reset();
    }
  } note{*this, !saving_};
  app().guard("cmdSave_Click", [&] {
    MainDatabase(app());
    if (lstPlate.enabled() && lstPlate.listCount() == 0) return;
    const std::int64_t id = currentPlateId();
    auto refuse = [&](const char* text, const char* title) {
      app().dialogs().msgBox(text, MsgButtons::OK, title);
    };
    if (txtPlateName.text().empty()) {
      refuse("Please Enter A Plate Name And Try Again", "Blank Ingredient Box");
      txtPlateName.setFocus();
      return;
    }
    if (Check3.isChecked()) {
      // A box counts as priced unless it is blank or a plain zero; a text
      // that is no amount is then refused by its money check below.
      bool anyPrice = false;
      for (TextBox* box : portionPrices()) {
        const std::optional<double> amount = EntryAmount(box->text());
        anyPrice = anyPrice || (amount ? *amount != 0 : !Trim(box->text()).empty());
      }
      if (!anyPrice) return refuse("Please Add At Least One Portion Price To Proceed.", "");
    }
    if (Trim(cboSelect.text()).empty())
      return refuse("Menu Cannot Be Blank, Please Choose Another Menu With A Valid Menu Tab", "Blank Menu Tab");
    if (Trim(quick().text()).empty())
      return refuse("Menu Tab (Category) Cannot Be Blank, Please Choose Another Menu With A Valid Menu Tab",
                    "Blank Menu Tab");
    if (!AcceptMoneyEntries(app(), {{&txtSmall, "Sml Price"},   {&txtMedium, "Med Price"}, {&txtRegular, "Reg Price"},
                                    {&txtLarge, "Lrg Price"},   {&txtXlarge, "Xlg Price"}, {&txtSmlC, "Sml Cost"},
                                    {&txtMedC, "Med Cost"},     {&txtRegC, "Reg Cost"},    {&txtLrgC, "Lrg Cost"},
                                    {&txtXlgC, "Xlg Cost"}}))
      return;
    if (!saving_) noteTabOffTheMenu();
    txtPlateName.setText(Replace(txtPlateName.text(), "/", "-"));
    const bool newPlate = saveMode_ != EditMode::Update;
    const std::string filter = Text4.text();
    const bool underFilter =
        !newPlate && mnuRefresh.checked() && !filter.empty() && LCase(Right(filter, 5)) != "- new";
    // A plate without item lines gets one line made of the plate itself. A
    // new plate's row goes with that line in one transaction, its first try
    // resting on the grid shown (no lines), the list's refill with its
    // commit: the line's cost is the plate's cost.
    const bool automaticLine = flxg.rows() == 1;
    const bool lineWithRow = automaticLine && newPlate && id != 0;
    if (automaticLine) {
      txtQuantity.setText("1");
      Combo2.setText("Ea.");
      Combo3.setText(Trim(txtPlateName.text()));
    }
    if (lineWithRow) {
      const std::optional<std::string> parsed = enteredLineQuantity();
      if (!parsed) return;
      Database& db = MainDatabase(app());
      const std::string unit = StoredUnitWord(Combo2.text());
      const auto withLine = [&](const PlateRecordFields& f) {
        plates::LinesWith with{std::vector<PlateLine>{}, [&](Database& d) {
                                 plates::QueueSavePlaceholder(d, *placeholder_, f);
                                 prefetchRefill(d, false);
                               }};
        return addLine(db, id, *parsed, unit, with);
      };
      if (!saveRecord(db, id, true, {}, withLine)) return;
      lineStored_ = true;
      RefreshPlateItems();
      SSTab1.setTab(0);
    } else {
      if (automaticLine) {
        const bool outer = !saving_;
        saving_ = true;
        cmdAdd_Click();
        if (outer) saving_ = false;
        // The line's add failed (its box shown): the save stops there.
        if (!lineStored_) return;
        if (newPlate) {
          SSTab1.setTab(0);
          // The line's add saved the new plate itself (the nested save) and
          // showed the list again; one that failed has said so, and is not
          // made again here.
          return;
        }
      }
      // The list's refill goes with the save's commit.
      if (!saveRecord(MainDatabase(app()), id, newPlate, [&](Database& db) { prefetchRefill(db, underFilter); }))
        return;
    }
    // Browsing again before the list is rebuilt, so that showing a plate
    // no longer moves the (then enabled) filters to its first tab.
    setAdding(false);
    cmdCancel.setEnabled(true);
    showAddingNew(false);
    placeholder_.reset();
    if (underFilter)
      refreshUnderFilter(id);
    else
      RefreshPlateList();
    lstPlate.setFocus();
  });
}

// A new menu item of a menu without tabs (a new database's "Main") would
// show on no tab of the order pad: the editor says once where tabs are set.
void fraPlate::noteMenuWithoutTabs() {
  const std::string menu = Trim(cboSelect.text());
  if (tabsNoted_ || !addingNew_ || menu.empty() || quick().listCount() > 0) return;
  tabsNoted_ = true;
  app().dialogs().msgBox("The Menu '" + menu + "' Has No Menu Tabs Yet. Menu Tabs Are Set In File > Edit Menus And "
                         "Menu Tabs; Cancel Leaves This New Menu Item.",
                         MsgButtons::OK, "Menu Tab");
}

// The order pad shows an item under its tab only when that tab is one of its
// menu's tabs: a typed tab that is not says where the tabs are set (the
// item is saved all the same).
void fraPlate::noteTabOffTheMenu() {
  const std::string tab = Trim(quick().text());
  for (int i = 0; i < quick().listCount(); ++i)
    if (sameName(Trim(quick().list(i)), tab)) return;
  app().dialogs().msgBox("The Menu Tab '" + tab + "' Is Not A Tab Of The Menu '" + Trim(cboSelect.text()) +
                             "'. The Item Shows On The Order Pad Once That Tab Is Set In File > Edit Menus And "
                             "Menu Tabs.",
                         MsgButtons::OK, "Menu Tab");
}

// Writes the plate's row from the window. A name already taken is stored with
// " - New" after it; when that is taken too, nothing is written and the save
// ends (false).
PlateRecordFields fraPlate::windowFields() {
  PlateRecordFields f;
  f.date = FormatDateTime(app().clock().now(), "m/d/yyyy");
  f.plate = Trim(txtPlateName.text());
  f.pizza = YesNo(Check6);
  f.creator = Trim(txtCreator.text()).empty() ? txtPlateName.text() : txtCreator.text();
  f.category = cboCategory.text();
  f.description = txtDesc.text();
  f.price = price() > 0 ? price() : 0.10;
  std::string* prices[] = {&f.small, &f.medium, &f.regular, &f.large, &f.xlarge};
  std::string* costs[] = {&f.smallC, &f.mediumC, &f.regularC, &f.largeC, &f.xlargeC};
  for (std::size_t i = 0; i < 5; ++i) {
    *prices[i] = portionPrices()[i]->text();
    *costs[i] = portionCosts()[i]->text();
  }
  f.menuId = menuId_;
  f.menu = cboSelect.text();
  f.quick = quick().text();
  f.portion = TrueFalse(Check3);
  f.combo = YesNo(Check5);
  f.tax = TrueFalse(chkTax);
  return f;
}

bool fraPlate::saveRecord(Database& db, std::int64_t id, bool newPlate,
                          const std::function<void(Database&)>& readAfter,
                          const std::function<plates::LinesChanged(const PlateRecordFields&)>& write) {
  PlateRecordFields f = windowFields();
  // A listed item's Save writes what changed while the item stands as it
  // was loaded; one changed (or gone) meanwhile is shown as it now stands.
  // A new item's fills its placeholder, while it stands as the cycle holds it.
  const LoadedPlate* loaded = loadedPlate(id);
  bool changedElsewhere = false;
  const auto store = [&] {
    if (write) {
      // The new item's row goes with its line: a placeholder no longer as
      // held, or lines changed meanwhile, store nothing of either.
      const plates::LinesChanged written = write(f);
      changedElsewhere = written.written.outcome == WriteOutcome::ChangedElsewhere;
      return written.made;
    }
    changedElsewhere =
        newPlate ? !placeholder_ || plates::SavePlaceholder(db, *placeholder_, f, readAfter) != WriteOutcome::Stored
                 : !loaded || plates::SaveChanged(db, loaded->read, loaded->shown, f, readAfter) != WriteOutcome::Stored;
    return !changedElsewhere;
  };
  const auto toldChanged = [&] {
    if (!changedElsewhere) return false;
    ShowPlateChangedElsewhere();
    return false;
  };
  try {
    if (!store()) return toldChanged();
  } catch (const RuntimeError& e) {
    if (e.number() != err::kDuplicateKey) throw;
    f.plate = WithSuffixWithin(txtPlateName.text(), " - New", FieldLimit("tblplates", "Plate"));
    try {
      if (!store()) return toldChanged();
    } catch (const RuntimeError& again) {
      if (again.number() != err::kDuplicateKey) throw;
      app().dialogs().msgBox("The menu items '" + Trim(txtPlateName.text()) + "' and '" + f.plate +
                                 "' already exist, Please change the name and try again.",
                             MsgButtons::OK, "Duplicate Menu Item");
      txtPlateName.setFocus();
      return false;
    }
  }
  if (!savedNote_)
    savedNote_ = std::make_shared<App::ConnectionLossNote>(app(), "The menu item was saved before the connection was lost.");
  return true;
}

// The list under the active plate filter: the plates whose name, description
// or category holds the filter text; the saved plate shown when it matches.
void fraPlate::refreshUnderFilter(std::int64_t savedId) {
  Database& db = MainDatabase(app());
  refillList(db, plates::Matching(db, LCase(Trim(Text4.text()))));
  for (int i = 0; i < lstPlate.listCount(); ++i)
    if (lstPlate.itemData(i) == savedId) lstPlate.setListIndex(i);
}

}  // namespace kelvaro
