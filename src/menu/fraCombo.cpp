// fraCombo: the combination meal window.
#include "menu/fraCombo.h"

#include <string>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/money_entry.h"
#include "menu/structure_values.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

constexpr const char* kNameTaken = "This name is already in use, please enter another name.";

}  // namespace

fraCombo::fraCombo() : Form("fraCombo") {
  setCaption("Combination Meal Options");
  move(0, 0, 9675 + 120, 7860 + 510);
  const std::pair<Control*, std::array<int, 4>> placed[] = {
      {&Label4, {4800, 120, 3375, 255}},   {&Text3, {4800, 360, 3375, 285}},   {&Label1, {240, 720, 2175, 255}},
      {&List1, {240, 960, 3495, 5910}},    {&Label3, {5520, 720, 1455, 255}},  {&txtCost, {7080, 720, 1095, 285}},
      {&Command5, {360, 7080, 1455, 495}}, {&Command6, {2640, 7080, 1095, 495}}, {&Command2, {4320, 7080, 975, 495}},
      {&Command3, {6000, 7080, 1095, 495}}, {&Command4, {7920, 7080, 1215, 495}}};
  for (const auto& [control, box] : placed) control->move(box[0], box[1], box[2], box[3]);
  Label4.setCaption("Item Name");
  Label4.setAlignment(2);
  Label1.setCaption("Item List:");
  Label3.setCaption("Combo Item Cost");
  Label3.setAlignment(1);
  for (Control* bold : std::initializer_list<Control*>{&Label4, &Label1, &Label3, &Command2}) bold->setFontBold(true);
  Label4.setFontSize(9.75);
  for (int i = 1; i <= 24; ++i) {
    const bool right = i > 12;
    Combo1(i).move(right ? 6840 : 4080, 1200 + 480 * ((i - 1) % 12), 2535, 315);
    const std::string field = "opt" + std::to_string(i);
    LimitBoxesToFields({{Combo1(i), "tblcombo", field.c_str()}});
  }
  for (ComboBox* hidden : {&Combo1(0), &Combo1(23), &Combo1(24)}) hidden->setVisible(false);
  LimitBoxesToFields({{Text3, "tblcombo", "combo"}});  // the price and cost are numbers
  Combo1(0).move(0, 0, 120, 315);
  for (TextBox* hidden : {&txtPrice, &Text4}) {
    hidden->move(0, 7620, 120, 120);
    hidden->setVisible(false);
  }
  List1.setSorted(true);
  // Picture buttons: their faces show the words of their icons.
  const std::pair<CommandButton*, const char*> pictured[] = {
      {&Command5, "New Item"}, {&Command6, "Cancel"}, {&Command3, "Delete"}, {&Command4, "OK"}};
  for (const auto& [button, words] : pictured) {
    button->setStyle(1);
    button->setCaption(words);
  }
  showSaveMode(SaveMode::Add);
  mnuPFile.setCaption("File");
  mnuPFile.setVisible(false);  // the list's pop-up menu, not on a menu bar
  mnuPCopy.setCaption("Duplicate");
  mnuPCopy.setContainer(&mnuPFile);
  std::vector<Control*> order = {&Command6, &Command5, &Command4, &Command3, &Command2, &List1, &Text3};
  for (int i = 1; i <= 10; ++i) order.push_back(&Combo1(i));
  order.push_back(&txtCost);
  for (int i = 11; i <= 22; ++i) order.push_back(&Combo1(i));
  int tab = 0;
  for (Control* c : order) c->setTabIndex(tab++);

  List1.onClick = [this] { List1_Click(); };
  List1.onDblClick = [this] { List1_DblClick(); };
  List1.onMouseDown = [this](int button, int, int, int) { List1_MouseDown(button); };
  mnuPCopy.onClick = [this] { mnuPCopy_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  Command6.onClick = [this] { Command6_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
}

// Read whole before the list is touched: a failed reading keeps what it showed.
void fraCombo::fillList(Database& db) {
  const std::vector<Entry> meals = menu_lists::Combos(db);
  List1.clear();
  for (const Entry& meal : meals) {
    List1.addItem(meal.text);
    List1.setItemData(List1.newIndex(), meal.data);
  }
}

void fraCombo::blankOptions() {
  for (int i = 1; i <= 24; ++i) Combo1(i).setText("");
}

combos::ComboFields fraCombo::shown(bool withCost) {
  combos::ComboFields f;
  f.name = Text3.text();
  if (withCost) f.cost = NumberText(Trim(txtCost.text()));
  for (int i = 0; i < 24; ++i) f.options[i] = Combo1(i + 1).text();
  return f;
}

void fraCombo::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  a.guard("Form_Load", [&] {
    Database& db = MainDatabase(a);
    const auto names = plates::NamesOfNamed(db);
    for (int i = 1; i <= 24; ++i) {
      Combo1(i).clear();
      for (const std::string& name : names) Combo1(i).addItem(name);
    }
    fillList(db);
  });
  if (List1.listCount() > 0) List1.setListIndex(0);
  showSaveMode(SaveMode::Add);
  Command6.setFocus();
}

// Shows the chosen meal; the mode stays as it is.
void fraCombo::List1_Click() {
  if (keepingShown_) return;
  if (!settleLostAdd("List1_Click")) {
    // Refused: the list selects the meal shown again.
    keepingShown_ = true;
    if (shownPosition_ >= 0 && shownPosition_ < List1.listCount()) List1.setListIndex(shownPosition_);
    keepingShown_ = false;
    return;
  }
  App& a = app();
  a.guard("List1_Click", [&] {
    const int picked = List1.listIndex();
    if (picked < 0) return;
    read_.reset();
    const auto meal = combos::Record(MainDatabase(a), List1.itemData(picked));
    shownPosition_ = picked;
    if (!meal) return;
    Text3.setText(meal->row.fields.name);
    txtPrice.setText(meal->row.price);
    txtCost.setText(meal->row.fields.cost.value_or(""));
    for (int i = 0; i < 24; ++i) Combo1(i + 1).setText(meal->row.fields.options[i]);
    read_ = meal;
  });
}

void fraCombo::List1_DblClick() { Command3_Click(); }

void fraCombo::List1_MouseDown(int button) {
  if (button == keys::kRightButton) popupMenu(mnuPFile);
}

void fraCombo::mnuPCopy_Click() { CopyCombo(); }

void fraCombo::Command5_Click() {
  if (!settleLostAdd("Command5_Click")) return;
  blankOptions();
  for (TextBox* box : {&Text3, &txtPrice, &txtCost}) box->setText("");
  Text3.setFocus();
  showSaveMode(SaveMode::Add);
}

void fraCombo::Command6_Click() {
  if (!settleLostAdd("Command6_Click")) return;
  App& a = app();
  a.guard("Command6_Click", [&] { fillList(MainDatabase(a)); });
  if (List1.listCount() > 0) {
    List1.setListIndex(0);
    List1.setFocus();
  }
  blankOptions();
  Text3.setText("");
  showSaveMode(SaveMode::Add);
}

void fraCombo::Command4_Click() { unload(); }

void fraCombo::showSaveMode(SaveMode mode) {
  saveMode_ = mode;
  Command2.setCaption(mode == SaveMode::Update ? "Update" : "Add");
}

bool fraCombo::addMeal(Database& db, const combos::ComboFields& fields, const char* takenText,
                       const char* takenTitle, WriteOutcome& outcome) {
  try {
    lostAdd_.sending(fields.name);
    // The list read again with the commit.
    outcome = combos::Add(db, fields, lostAdd_, [&] { menu_lists::PrefetchCombos(db); });
    return true;
  } catch (const RuntimeError& e) {
    if (e.number() != err::kDuplicateKey) throw;
  }
  app().dialogs().msgBox(takenText, MsgButtons::OK, takenTitle);
  return false;
}

bool fraCombo::settleLostAdd(const char* source, bool* stored) {
  App& a = app();
  bool found = addUnshown_;
  if (lostAdd_.unsettled() &&
      !a.guard(source, [&] { found = lostAdd_.settle(MainDatabase(a), "Press it again once it answers."); }))
    return false;
  if (found && !a.guard(source, [&] { fillList(MainDatabase(a)); })) {
    addUnshown_ = true;
    return false;
  }
  addUnshown_ = false;
  if (stored) *stored = found;
  return true;
}

void fraCombo::Command2_Click() {
  App& a = app();
  bool lostFound = false;
  if (!settleLostAdd("Command2_Click", &lostFound)) return;
  if (Text3.text().empty()) {
    a.dialogs().msgBox("Please Enter An Item And Try Again", MsgButtons::OK, "Blank Ingredient Box");
    Text3.setFocus();
    return;
  }
  const bool update = saveMode_ == SaveMode::Update;
  if (update && List1.listIndex() < 0) return;
  // The picked meal's reading failed: it is read and shown first, nothing
  // written over a meal not read.
  if (update && !read_) return List1_Click();
  if (!AcceptMoneyEntries(a, {{&txtCost, "Cost"}})) return;
  const combos::ComboFields fields = shown(true);
  // A write the server stored without its answer goes on as saved.
  bool taken = false, stood = true;
  WriteOutcome outcome = WriteOutcome::Stored;
  const bool stored = (!update && storedBefore(lostFound, fields.name)) || a.guardSave("Command2_Click", [&] {
    Database& db = MainDatabase(a);
    if (!update) {
      taken = !addMeal(db, fields, kNameTaken, "Duplicate Name", outcome);
    } else {
      // Written only while the meal stands as it was shown.
      try {
        stood = false;
        if (read_) {
          combos::LoadedCombo edited = *read_;
          edited.row.fields = fields;
          stood = combos::UpdateAsRead(db, edited) == WriteOutcome::Stored;
        }
      } catch (const RuntimeError& e) {
        if (e.number() != err::kDuplicateKey) throw;
        a.dialogs().msgBox(kNameTaken, MsgButtons::OK, "Duplicate Name");
        taken = true;
      }
    }
  });
  if (!stored || taken) return;
  // Not known: nothing shown as stored, the key kept for the next press.
  if (outcome == WriteOutcome::NotKnown) return a.reportNotKnown(lostAdd_);
  if (!stood) return showChangedElsewhere();
  // A meal added whose list can't be read: the next press or road reads it first.
  if (!a.guard("Command2_Click", [&] { fillList(MainDatabase(a)); }) && !update) {
    addUnshown_ = true;
    return;
  }
  if (update) {
    // The entry now at the edited entry's old position is shown.
    if (shownPosition_ >= 0 && shownPosition_ < List1.listCount()) List1.setListIndex(shownPosition_);
    Command5.setFocus();
    return;
  }
  showSaveMode(SaveMode::Update);
  blankOptions();
  if (List1.listCount() > 0) {
    List1.setListIndex(0);
    List1.setFocus();
  } else {
    Text3.setText("");
    showSaveMode(SaveMode::Add);
  }
}

// The list and the meal as they now stand: the same meal when it is still
// listed, else the entry at its position.
void fraCombo::showChangedElsewhere() {
  App& a = app();
  const std::optional<std::int64_t> id = read_ ? std::optional(read_->asRead().id) : std::nullopt;
  a.dialogs().msgBox("This combination meal was changed at another terminal while it was shown: nothing was stored. "
                     "It is shown as it now stands.",
                     MsgButtons::OK, "Combination Meal Changed");
  if (!a.guard("Command2_Click", [&] { fillList(MainDatabase(a)); })) return;
  int position = shownPosition_ < List1.listCount() ? shownPosition_ : List1.listCount() - 1;
  for (int i = 0; id && i < List1.listCount(); ++i)
    if (List1.itemData(i) == *id) position = i;
  if (position >= 0) List1.setListIndex(position);
  if (List1.listCount() == 0) showSaveMode(SaveMode::Add);
}

void fraCombo::Command3_Click() {
  App& a = app();
  if (!settleLostAdd("Command3_Click")) return;
  const int picked = List1.listIndex();
  if (picked < 0) return;
  List1.setFocus();
  if (a.dialogs().msgBox("Are you sure you want to delete this Item ?", MsgButtons::YesNo, "Deleting Item") !=
      MsgAnswer::Yes)
    return;
  blankOptions();
  Text3.setText("");
  // Only while the meal stands as it was shown.
  const bool shownPicked = read_ && read_->asRead().id == List1.itemData(picked);
  bool stood = true;
  const bool deleted =
      a.guardSave("Command3_Click", [&] {
        stood = shownPicked && combos::DeleteAsRead(MainDatabase(a), *read_) == WriteOutcome::Stored;
      });
  if (!deleted) return;
  if (!stood) return showChangedElsewhere();
  // The first entry as the list still stands is shown; the rebuilt list has
  // no entry chosen.
  List1.setListIndex(0);
  a.guard("Command3_Click", [&] { fillList(MainDatabase(a)); });
  if (List1.listCount() == 0) showSaveMode(SaveMode::Add);
  List1.setFocus();
}

void fraCombo::CopyCombo() {
  App& a = app();
  bool lostFound = false;
  if (!settleLostAdd("CopyCombo", &lostFound) || List1.listIndex() < 0) return;
  combos::ComboFields fields = shown(false);
  fields.name += " (Copy)";
  bool copied = storedBefore(lostFound, fields.name);
  WriteOutcome outcome = WriteOutcome::Stored;
  if (!copied)
    a.guard("CopyCombo", [&] {
      copied = addMeal(MainDatabase(a), fields, "This Menu Item already has a copy !", "Copy Error !", outcome);
    });
  if (!copied) return;
  if (outcome == WriteOutcome::NotKnown) return a.reportNotKnown(lostAdd_);
  if (!a.guard("CopyCombo", [&] { fillList(MainDatabase(a)); })) {
    addUnshown_ = true;
    return;
  }
  showSaveMode(SaveMode::Update);
  if (List1.listCount() > 0) {
    List1.setListIndex(0);
    List1.setFocus();
  }
}

void fraCombo::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!settleLostAdd("Form_QueryUnload")) {
    cancel = 1;
    return;
  }
  enableBeneath();
}

// The menu item editor's picker offers the meals as they now are when it
// shows meals; either way it shows its "Item Details" page.
void fraCombo::Form_Unload(int& /*cancel*/) {
  App& a = app();
  a.changed("tblcombo");
}

}  // namespace kelvaro
