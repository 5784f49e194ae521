// fraSuppliers: design, opening and closing, the list, the supplier shown and
// the items it supplies.
#include "inventory/fraSuppliers.h"

#include <span>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/directory_window.h"
#include "core/field_limits.h"
#include "core/place_controls.h"
#include "inventory/supplier_records.h"
#include "platform/app/app.h"

namespace kelvaro {

namespace {

// A column of the items grid's header row: its head, width and alignment
// (-1: the alignment stays as it was).
struct Head {
  const char* text;
  int width;  // -1: the width stays as it was
  int alignment;
};
constexpr int kGeneral = 9, kLeftCentre = 1;

// The items grid as the list of one supplier lays it out.
constexpr Head kItemHeads[5] = {
    {"ID", 1250, kGeneral}, {"Ingredient", 2750, kLeftCentre}, {"Unit Spec", 800, kLeftCentre},
    {"Unit", 800, kLeftCentre}, {"Price", 800, kLeftCentre}};
// The header row of an empty directory.
constexpr Head kNoSupplierHeads[5] = {
    {"ID", 600, kLeftCentre}, {"Ingredient", 2800, -1}, {"Unit Spec", 1000, -1}, {"Unit Price", 1000, -1},
    {"", -1, -1}};
// The header row a delete and New Supplier leave.
constexpr Head kEmptiedHeads[5] = {
    {"ID", 600, -1}, {"Ingredient", 2700, kLeftCentre}, {"Unit Spec", 1000, kLeftCentre},
    {"Unit Price", 1000, kLeftCentre}, {"", -1, -1}};

// Leaves one row, the header, for addRows to append to. A -1 skips the setter, so the column keeps
// what an earlier layout gave it.
void resetGrid(Grid& grid, std::span<const Head> heads) {
  grid.clear();
  grid.setCols(static_cast<int>(heads.size()));
  grid.setRows(1);
  for (int c = 0; c < static_cast<int>(heads.size()); ++c) {
    grid.setTextMatrix(0, c, heads[c].text);
    if (heads[c].width >= 0) grid.setColWidth(c, heads[c].width);
    if (heads[c].alignment >= 0) grid.setColAlignment(c, heads[c].alignment);
  }
}

}  // namespace

fraSuppliers::fraSuppliers() : Form("fraSuppliers") {
  setCaption("Supplier Directory");
  move(0, 0, 9600, 7260);
  SSTab1.setTabs(2);
  SSTab1.setTabCaption(0, "Contact Info.");
  SSTab1.setTabCaption(1, "Items Supplied");
  // Elements of a control array must exist before PlaceControls below takes their addresses.
  Label7.add(0);
  Label7.add(1);
  for (int i = 0; i < 3; ++i) Label19.add(i);
  PlaceControls(nullptr, 0,
                {{&Label1, 120, 120, 2535, 255}, {&lstSuppliers, 120, 420, 2535, 5295},
                 {&SSTab1, 2760, 120, 6600, 5595}, {&Command5, 120, 5820, 1440, 495},
                 {&Command6, 1665, 5820, 1440, 495}, {&Command1, 3210, 5820, 1440, 495},
                 {&Command3, 4755, 5820, 1440, 495}, {&Command2, 6300, 5820, 1440, 495},
                 {&Command4, 7845, 5820, 1440, 495}});
  PlaceControls(&SSTab1, 0,
                {{&Label4, 240, 240, 1200, 255}, {&txtSupplier, 1560, 180, 4800, 375}, {&Combo1, 240, 690, 1560, 315},
                 {&Text1, 1920, 660, 4440, 375}, {&Label6, 240, 1200, 1200, 255}, {&Text6, 1560, 1140, 4800, 375},
                 {&Frame3, 120, 1620, 6360, 1575}, {&Label7(0), 240, 3300, 1800, 255},
                 {&Text7, 240, 3570, 6120, 1485}});
  // Positions here count from the frame's corner, not the tab's: the address boxes at 1440 inside
  // a frame at 120 line up with txtSupplier at 1560. The last box ends at 1515, within the frame's
  // height of 1575.
  PlaceControls(&Frame3, 0,
                {{&Label7(1), 120, 150, 1200, 255}, {&txtAddress1, 1440, 120, 4800, 315},
                 {&Label19(0), 120, 510, 1200, 255}, {&txtAddress2, 1440, 480, 4800, 315},
                 {&Label19(1), 120, 870, 1200, 255}, {&txtAddress3, 1440, 840, 4800, 315},
                 {&Label19(2), 120, 1230, 1200, 255}, {&txtAddress4, 1440, 1200, 4800, 315}});
  PlaceControls(&SSTab1, 1, {{&flxg, 120, 120, 6360, 4935}});
  const std::pair<Control*, const char*> captions[] = {
      {&Label1, "Supplier List:"}, {&Label4, "Name"},          {&Label6, "E-Mail"},       {&Label7(1), "Address 1 :"},
      {&Label19(0), "Address 2 :"}, {&Label19(1), "Address 3 :"}, {&Label19(2), "Address 4 :"},
      {&Label7(0), "Important Notes"}, {&Command5, "New Supplier"}, {&Command6, "Cancel"}, {&Command1, "Print"},
      {&Command3, "Delete"},        {&Command2, "Update"},        {&Command4, "OK"}};
  // The table mixes labels and buttons as plain Control pointers, so the caption is set by
  // property name.
  for (const auto& [control, caption] : captions) control->set("Caption", std::string(caption));
  // The order of this list is the tab order, numbered 0 to 17. The address boxes come last, 14 to
  // 17, after the buttons, though they stand among the contact fields; a control put in the middle
  // shifts those behind it.
  int tab = 0;
  for (Control* c : std::initializer_list<Control*>{&txtSupplier, &Combo1, &Text1, &Text6, &Text7, &Command2,
                                                     &Command6, &Command4, &Command3, &Command5, &lstSuppliers,
                                                     &SSTab1, &flxg, &Command1, &txtAddress1, &txtAddress2,
                                                     &txtAddress3, &txtAddress4})
    c->setTabIndex(tab++);
  Label1.setFontBold(true);
  Command2.setFontBold(true);
  Combo1.setText("Contact");
  for (const char* kind : {"Phone", "Cell Phone", "Fax", "Pager"}) Combo1.addItem(kind);
  // With sorting on, an entry's position says nothing about its supplier, which is why each entry
  // carries the supplier's id as item data.
  lstSuppliers.setSorted(true);
  Text7.setMultiLine(true);  // the notes, long text
  // Each box takes its limit from the tblsuppliers column it is paired with, so a new box bound to
  // a column needs its own row here. The notes box is left out.
  LimitBoxesToFields({{txtSupplier, "tblsuppliers", "Supplier"},
                      {Combo1, "tblsuppliers", "QuickName"},
                      {Text1, "tblsuppliers", "QuickContact"},
                      {Text6, "tblsuppliers", "Email"},
                      {txtAddress1, "tblsuppliers", "Address1"},
                      {txtAddress2, "tblsuppliers", "Address2"},
                      {txtAddress3, "tblsuppliers", "Address3"},
                      {txtAddress4, "tblsuppliers", "Address4"}});
  flxg.setFixedCols(0);
  flxg.setBackColorSel(colors::kCyan);
  flxg.setForeColorSel(colors::kBlack);  // dark text on the light selection
  flxg.setCols(5);
  flxg.setRows(1);
  WireDirectory(*this, lstSuppliers, &fraSuppliers::lstSuppliers_Click);
}

// The settings reload has its own guard, so a failure there still lets the list load.
void fraSuppliers::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  a.guard("Form_Load", [&] { ReloadSettings(a); });
  LoadSupplierList();
  SSTab1.setTab(0);
}

// Never refused: what its opening disabled enabled again; the refresh is Form_Unload's.
void fraSuppliers::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  // Closed over an add whose answer was lost: asked by its key first; while
  // the server can't tell, the directory stays open with its box.
  App& a = app();
  // The database is asked only while an add is unsettled. A false from guard means settling
  // failed, and the return then skips enableBeneath, since the window stays open.
  if (lostAdd_.unsettled() &&
      !a.guard("Form_QueryUnload", [&] { lostAdd_.settle(MainDatabase(a), "Close it again once it answers."); })) {
    cancel = 1;
    return;
  }
  enableBeneath();
}

std::int64_t fraSuppliers::selectedId() const { return lstSuppliers.itemData(lstSuppliers.listIndex()); }

// False means the reading failed; an empty directory still returns true. The new entries are
// complete before the old list is cleared.
bool fraSuppliers::LoadSupplierList() {
  App& a = app();
  std::vector<std::pair<std::int64_t, std::string>> names;
  // A failed reading keeps the list as it was shown.
  if (!a.guard("LoadSupplierList", [&] { names = ReadSupplierNames(MainDatabase(a)); })) return false;
  std::vector<ListControl::Item> entries;
  entries.reserve(names.size());
  for (auto& [id, name] : names) entries.push_back({std::move(name), id});
  lstSuppliers.clear();
  lstSuppliers.addItems(std::move(entries));
  if (lstSuppliers.listCount() > 0) {
    // Nothing here loads the record: that is left to lstSuppliers_Click, which the selection sets
    // off.
    lstSuppliers.setListIndex(0);
    return true;
  }
  resetGrid(flxg, kNoSupplierHeads);
  // With no supplier to update, the window goes straight to adding one.
  setMode(SaveMode::Add);
  return true;
}

void fraSuppliers::lstSuppliers_Click() {
  App& a = app();
  const std::int64_t id = selectedId();
  // Stays empty when the reading fails or finds nothing. Then shown_ is emptied and the fields go
  // blank, so the previous supplier's details are never left standing under the newly selected
  // name.
  std::optional<LoadedSupplier> loaded;
  a.guard("lstSuppliers_Click", [&] { loaded = LoadSupplier(MainDatabase(a), id); });
  shown_ = loaded;
  showRecord(loaded ? loaded->row.record : SupplierRecord{});
  LoadSupplierItems();
}

void fraSuppliers::showRecord(const SupplierRecord& r) {
  txtSupplier.setText(r.name);
  // These two are optional in the record; an absent value shows as an empty box, just like an
  // empty string.
  Combo1.setText(r.quickName.value_or(""));
  Text1.setText(r.quickContact.value_or(""));
  Text6.setText(r.email);
  TextBox* lines[] = {&txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4};
  for (int i = 0; i < 4; ++i) lines[i]->setText(r.address[i]);
  Text7.setText(r.notes);
}

void fraSuppliers::LoadSupplierItems() {
  // Without entries there is no name to look up, and the header set by LoadSupplierList stays.
  if (lstSuppliers.listCount() == 0) return;
  App& a = app();
  // Items are looked up by the supplier's name as listed, not by id or from the loaded record, so
  // the grid can fill even when the record could not be read.
  const std::string name = lstSuppliers.list(lstSuppliers.listIndex());
  std::vector<SuppliedItem> items;
  a.guard("LoadSupplierItems", [&] { items = ReadSuppliedItems(MainDatabase(a), name); });
  // The reset comes after the reading and runs even if that failed, leaving a bare header instead
  // of the previous supplier's items.
  resetGrid(flxg, kItemHeads);
  std::vector<std::vector<std::string>> rows;
  // Items named exactly "No Cost" are left out: three items with one of those give two rows under
  // the header. The cells must follow the column order of kItemHeads.
  for (SuppliedItem& item : items)
    if (item.name != "No Cost")
      rows.push_back({std::move(item.itemId), std::move(item.name), std::move(item.unitSpec), std::move(item.parUnit),
                      std::move(item.unitPrice)});
  flxg.addRows(std::move(rows));
}

// After a supplier's list, this narrows the ID column from 1250 to 600 but keeps its alignment,
// and the fifth column loses its "Price" head while keeping its width of 800.
void fraSuppliers::emptyItemsGrid() { resetGrid(flxg, kEmptiedHeads); }

}  // namespace kelvaro
