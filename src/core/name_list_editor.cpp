// NameListEditor: the design and handlers of the name list windows.
#include "core/name_list_editor.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

NameListEditor::NameListEditor(const Design& d)
    : Form(d.name), lstCategoryList(this, d.listName), deleteQuestion_(d.deleteQuestion), deleteTitle_(d.deleteTitle) {
  setCaption(d.caption);
  move(0, 0, d.clientWidth + 120, d.clientHeight + 510);
  Control* placed[] = {&Label1,   &txtNewcategory, &cmdCategoryAdd,  &Shape1, &cmdCategoryDelete,
                       &Text1,    &Command2,       &lstCategoryList, &cmdExit};
  for (int i = 0; i < 9; ++i) placed[i]->move(d.places[i][0], d.places[i][1], d.places[i][2], d.places[i][3]);
  int tab = 0;
  for (Control* c : {static_cast<Control*>(&cmdExit), static_cast<Control*>(&Command2),
                     static_cast<Control*>(&cmdCategoryAdd), static_cast<Control*>(&cmdCategoryDelete),
                     static_cast<Control*>(&txtNewcategory), static_cast<Control*>(&lstCategoryList)})
    c->setTabIndex(tab++);
  Label1.setCaption(d.heading);
  setRenaming(false);
  cmdCategoryAdd.setDefault(true);
  Text1.setVisible(false);
  // Picture buttons: their faces show the words of their icons.
  for (const auto& [button, words] : {std::pair{&cmdCategoryDelete, "Delete"}, std::pair{&Command2, "Clear"},
                                      std::pair{&cmdExit, "OK"}}) {
    button->setStyle(1);
    button->setCaption(words);
  }
  Command2.setCancel(true);
  lstCategoryList.setSorted(true);

  lstCategoryList.onGotFocus = [this] { lstCategoryList_GotFocus(); };
  lstCategoryList.onClick = [this] { lstCategoryList_Click(); };
  lstCategoryList.onDblClick = [this] { cmdCategoryDelete.press(); };
  cmdCategoryAdd.onClick = [this] { cmdCategoryAdd_Click(); };
  cmdCategoryDelete.onClick = [this] { cmdCategoryDelete_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  cmdExit.onClick = [this] { unload(); };
}

NameListEditor::Design NameListEditor::RecipeBookDesign(const char* name, const char* caption, const char* heading,
                                                        const char* deleteQuestion, const char* deleteTitle,
                                                        const char* listName) {
  return {name,
          caption,
          heading,
          4380,
          5370,
          {{240, 120, 855, 255},
           {240, 360, 2895, 285},
           {3360, 360, 735, 255},
           {240, 840, 3855, 615},
           {480, 960, 975, 375},
           {2040, 960, 615, 285},
           {3000, 960, 855, 375},
           {240, 1560, 3855, 3180},
           {1800, 4800, 855, 495}},
          deleteQuestion,
          deleteTitle,
          listName};
}

void NameListEditor::clearEntries() { lstCategoryList.clear(); }

void NameListEditor::addEntry(std::int64_t key, const std::string& name) {
  lstCategoryList.addItem(name);
  lstCategoryList.setItemData(lstCategoryList.newIndex(), key);
}

void NameListEditor::Form_Load() {
  CentreOnScreen(*this);
  refreshList("Form_Load");
}

// A failed reading keeps what was shown, for the next press to read again.
void NameListEditor::refreshList(const char* source) {
  App& a = app();
  listUnread_ = !a.guard(source, [&] { fillList(MainDatabase(a)); });
}

namespace {
constexpr const char* kPressAddAgain = "Press Add again once it answers.";
}  // namespace

bool NameListEditor::settleFirst(const char* source) {
  App& a = app();
  lostAddStored_ = false;
  if (lostAdd_.unsettled() &&
      !a.guard(source, [&] { lostAddStored_ = lostAdd_.settle(MainDatabase(a), kPressAddAgain); }))
    return false;
  if (listUnread_ || lostAddStored_) refreshList(source);
  return true;
}

// The list takes the focus before a click chooses an entry: Update from then on.
void NameListEditor::lstCategoryList_GotFocus() { setRenaming(true); }

void NameListEditor::setRenaming(bool renaming) {
  renaming_ = renaming;
  cmdCategoryAdd.setCaption(renaming_ ? "Update" : "Add");
}

void NameListEditor::setChosen(std::optional<std::int64_t> key) {
  chosen_ = choose(key);
  Text1.setText(chosen_ ? std::to_string(chosen_->id) : "");
}

// The entry's row as listed, known by its key: a Null or empty name, or a
// name two rows share, is the row it was listed from.
void NameListEditor::lstCategoryList_Click() {
  const int index = lstCategoryList.listIndex();
  txtNewcategory.setText(lstCategoryList.list(index));
  setChosen(index >= 0 ? std::optional(lstCategoryList.itemData(index)) : std::nullopt);
}

void NameListEditor::reset(bool emptyName) {
  setChosen(std::nullopt);
  setRenaming(false);
  if (emptyName) txtNewcategory.setText("");
  txtNewcategory.setFocus();
}

void NameListEditor::cmdCategoryAdd_Click() {
  App& a = app();
  if (!settleFirst("cmdCategoryAdd_Click")) return;
  const bool rename = renaming_;
  if (rename && (!chosen_ || txtNewcategory.text().empty())) {
    txtNewcategory.setFocus();
    return;
  }
  if (!rename && txtNewcategory.text().empty()) {
    a.dialogs().msgBox("Please Enter New Unit And Try Again", MsgButtons::OK, "No Unit Added !!");
    txtNewcategory.setFocus();
    return;
  }
  const std::string name = storedName(txtNewcategory.text());
  // The add made again, found stored by its key: it is listed, not sent again.
  if (lostAddStored_ && !rename && name == lostAdd_.sentFor()) return reset(true);
  WriteOutcome outcome = WriteOutcome::Stored;
  const bool stored = a.guardSave("cmdCategoryAdd_Click", [&] {
    Database& db = MainDatabase(a);
    WritePlan plan;
    plan.write = [&](Database& d) {
      if (rename) return renameChosen(d, name);
      addRow(d, name);
      return WriteOutcome::Stored;
    };
    if (!rename) {
      plan.key = &lostAdd_;
      lostAdd_.sending(name);
    }
    plan.pressAgain = kPressAddAgain;
    outcome = RunWrite(db, plan);
  });
  if (!stored) return;
  // Not known: the list as it was, the key kept for the next press.
  if (outcome == WriteOutcome::NotKnown) return a.reportNotKnown(lostAdd_);
  if (outcome == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  showStored();
  reset(true);
}

void NameListEditor::showStored() {
  App& a = app();
  listUnread_ = !a.guard("cmdCategoryAdd_Click", [&] { refreshAfterStore(MainDatabase(a)); });
}

// A delete that failed keeps the row chosen, for the next press to delete
// it; one stored (also when its answer was lost after it was) lets it go.
void NameListEditor::cmdCategoryDelete_Click() {
  App& a = app();
  if (!settleFirst("cmdCategoryDelete_Click")) return;
  if (!chosen_) return reset(false);
  if (a.dialogs().msgBox(DeleteQuestion(deleteQuestion_, {chosen_->name}), MsgButtons::YesNo, deleteTitle_) ==
      MsgAnswer::Yes) {
    WriteOutcome deleted = WriteOutcome::Stored;
    // Only while it stands as listed.
    if (!a.guardSave("cmdCategoryDelete_Click", [&] { deleted = deleteChosen(MainDatabase(a)); })) return;
    if (deleted == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
    refreshList("cmdCategoryDelete_Click");
  }
  reset(true);
}

void NameListEditor::showChangedElsewhere() {
  App& a = app();
  const std::optional<std::int64_t> id = chosen_ ? std::optional(chosen_->id) : std::nullopt;
  a.dialogs().msgBox("This entry was changed at another terminal while it was shown: nothing was stored. The list is "
                     "shown as it now stands.",
                     MsgButtons::OK, "Entry Changed");
  refreshList("showChangedElsewhere");
  reset(true);
  for (int i = 0; i < lstCategoryList.listCount(); ++i)
    if (id && lstCategoryList.itemData(i) == *id) {
      lstCategoryList.setListIndex(i);
      return setRenaming(true);
    }
}

void NameListEditor::Command2_Click() {
  if (settleFirst("Command2_Click")) reset(true);
}

void NameListEditor::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
