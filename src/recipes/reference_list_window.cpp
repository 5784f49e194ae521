// ReferenceListWindow: the shared handlers of the reference windows.
#include "recipes/reference_list_window.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/design_table.h"
#include "platform/app/app.h"

namespace kelvaro {

ReferenceListWindow::ReferenceListWindow(std::string name, const Behaviour& behaviour)
    : Form(std::move(name)), behaviour_(behaviour) {
  List1.setSorted(true);
  setMode(EditMode::Update);
  Command5.setCaption("New Item");
  for (CommandButton* b : {&Command2, &Command5}) b->setFontBold(true);
  // Picture buttons: their faces show the words of their icons.
  for (const auto& [button, words] :
       {std::pair{&Command6, "Cancel"}, std::pair{&Command3, "Delete"}, std::pair{&Command4, "OK"}}) {
    button->setStyle(1);
    button->setCaption(words);
  }
  Command6.setCancel(true);
  List1.onClick = [this] { List1_Click(); };
  List1.onDblClick = [this] { Command3.press(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  Command6.onClick = [this] { Command6_Click(); };
  Command4.onClick = [this] { unload(); };
}

namespace {
constexpr int kPixel = 15;  // twips
}

void ReferenceListWindow::ApplyPixelDesign(std::span<const PixelPlace> places) {
  std::vector<DesignRow> design;
  for (const PixelPlace& p : places)
    design.push_back({p.control, nullptr, 0, p.left * kPixel, p.top * kPixel, p.width * kPixel, p.height * kPixel,
                      p.caption, 8.25, p.bold});
  ApplyDesign(design);
}

void ReferenceListWindow::setPixelSize(int width, int height, bool menuBar) {
  move(0, 0, width * kPixel + 120, height * kPixel + 510 + (menuBar ? 300 : 0));
}

void ReferenceListWindow::PlaceRowLine(Line& line, int left, int right, int top) {
  line.setPoints(left * kPixel, top * kPixel, right * kPixel, top * kPixel);
}

void ReferenceListWindow::setMode(EditMode mode) {
  mode_ = mode;
  Command2.setCaption(EditModeCaption(mode_));
}

void ReferenceListWindow::fillEntries(Database& db) {
  auto entries = readEntries(db);
  List1.clear();
  for (ListControl::Item& entry : entries) {
    List1.addItem(std::move(entry.text));
    List1.setItemData(List1.newIndex(), entry.data);
  }
}

void ReferenceListWindow::refillList(Database& db) {
  fillEntries(db);
  clearBoxes();
}

void ReferenceListWindow::showSelected(Database& db) {
  clearBoxes();
  forgetShownRow();
  const int index = List1.listIndex();
  if (index < 0) return;
  showRow(db, List1.itemData(index));
  shown(index);
}

void ReferenceListWindow::select(int position) {
  if (position >= 0 && position < List1.listCount()) List1.setListIndex(position);
}

void ReferenceListWindow::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  a.guard("Form_Load", [&] { refillList(MainDatabase(a)); });
  setMode(listMode());
  select(0);
}

void ReferenceListWindow::List1_Click() {
  App& a = app();
  a.guard("List1_Click", [&] { showSelected(MainDatabase(a)); });
}

void ReferenceListWindow::Command5_Click() {
  clearBoxes();
  nameBox().setFocus();
  setMode(EditMode::Add);
}

// After a stored write: the list as the table now holds it, the boxes empty
// (also when the list can't be read, so the entry is not stored again).
void ReferenceListWindow::showStored() {
  App& a = app();
  a.guard("Command2_Click", [&] { fillEntries(MainDatabase(a)); });
  clearBoxes();
}

// Update rewrites the chosen row and shows the entry now at its place; Add
// stores a new row and leaves the boxes empty with nothing chosen. A write
// that failed keeps the boxes as typed; one the server stored without its
// answer goes on as saved.
void ReferenceListWindow::Command2_Click() {
  App& a = app();
  if (nameBox().text().empty()) {
    a.dialogs().msgBox(behaviour_.blankMessage, MsgButtons::OK, "Blank Ingredient Box");
    nameBox().setFocus();
    return;
  }
  // Update with nothing chosen (the substitutions stay in Update after an
  // add) stores the typed entry as a new one rather than dropping it.
  if (mode_ == EditMode::Update && List1.listIndex() >= 0) {
    const int position = List1.listIndex();
    const std::int64_t id = List1.itemData(position);
    // Only while the entry stands as shown.
    WriteOutcome outcome = WriteOutcome::Stored;
    if (!a.guardSave("Command2_Click", [&] { outcome = updateRow(MainDatabase(a)); })) return;
    if (outcome == WriteOutcome::ChangedElsewhere) return showChangedElsewhere(id);
    showStored();
    setMode(listMode());
    select(position);
  } else {
    if (!a.guardSave("Command2_Click", [&] { addRow(MainDatabase(a)); })) return;
    showStored();
    setMode(List1.listCount() > 0 ? behaviour_.modeAfterAdd : EditMode::Add);
    // Ready for the next entry when the window stays in Add.
    if (mode_ == EditMode::Add) {
      nameBox().setFocus();
      return;
    }
  }
  Command5.setFocus();
}

void ReferenceListWindow::Command3_Click() {
  App& a = app();
  const int position = List1.listIndex();
  if (position < 0) return;
  const std::int64_t id = List1.itemData(position);
  List1.setFocus();
  clearBoxes();
  if (a.dialogs().msgBox("Are you sure you want to delete this Item ?", MsgButtons::YesNo, "Deleting Item") ==
      MsgAnswer::Yes) {
    // Only while the entry stands as shown.
    WriteOutcome outcome = WriteOutcome::Stored;
    if (!a.guardSave("Command3_Click", [&] { outcome = deleteRow(MainDatabase(a)); })) return;
    if (outcome == WriteOutcome::ChangedElsewhere) return showChangedElsewhere(id);
    // Selecting shows the entry (and opens the database for that), so it
    // comes before or after the refill, never inside it.
    if (!behaviour_.selectFirstAfterDelete) select(0);
    a.guard("Command3_Click", [&] { fillEntries(MainDatabase(a)); });
    if (behaviour_.selectFirstAfterDelete) {
      setMode(listMode());
      select(0);
    } else if (List1.listCount() == 0) {
      setMode(EditMode::Add);
    }
    List1.setFocus();
  }
}

void ReferenceListWindow::showChangedElsewhere(std::int64_t id) {
  App& a = app();
  a.dialogs().msgBox("This entry was changed at another terminal while it was shown: nothing was stored. The list is "
                     "shown as it now stands.",
                     MsgButtons::OK, "Entry Changed");
  forgetShownRow();
  if (!a.guard("showChangedElsewhere", [&] { refillList(MainDatabase(a)); })) return;
  setMode(listMode());
  for (int i = 0; i < List1.listCount(); ++i)
    if (List1.itemData(i) == id) return select(i);
}

// Drops what was typed: the list as the table now holds it, the first entry shown.
void ReferenceListWindow::Command6_Click() {
  App& a = app();
  a.guard("Command6_Click", [&] { fillEntries(MainDatabase(a)); });
  setMode(listMode());
  select(0);
  List1.setFocus();
}

void ReferenceListWindow::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

void ReferenceListWindow::Form_Unload(int& /*cancel*/) {
  App& a = app();
  a.guard("Form_Unload", [&] { ReloadSettings(a); });
}

}  // namespace kelvaro
