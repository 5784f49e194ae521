// fraEmpCategory: design and handlers.
#include "staff/employees/fraEmpCategory.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "staff/employees/employee_records.h"
#include "staff/employees/fraEmployee.h"

namespace kelvaro {

fraEmpCategory::fraEmpCategory() : Form("fraEmpCategory") {
  setCaption("Edit Employee Categories");
  move(0, 0, 3705 + 120, 5025 + 510);
  const struct {
    Control* control;
    int left, top, width, height;
  } placed[] = {{&Label1, 240, 120, 855, 255},          {&txtNewcategory, 240, 360, 2415, 285},
                {&cmdCategoryAdd, 2760, 360, 735, 255}, {&Shape1, 240, 720, 3375, 615},
                {&cmdCategoryDelete, 360, 840, 975, 375}, {&Text1, 1680, 840, 615, 285},
                {&Command2, 2520, 840, 975, 375},       {&lstCategoryList, 240, 1440, 3255, 2985},
                {&cmdExit, 1440, 4560, 735, 375}};
  int tabIndex = 0;
  for (const auto& p : placed) {
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->setTabIndex(tabIndex++);
  }
  txtNewcategory.setTabIndex(0);
  Label1.setCaption("Add/Edit..");
  cmdCategoryAdd.setCaption("Add");
  cmdCategoryAdd.setDefault(true);
  Text1.setVisible(false);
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

void fraEmpCategory::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  a.guard("Form_Load", [&] {
    MainDatabase(a);
    FillEmpCategoryList();
  });
  CloseMainDatabase(a);
}

void fraEmpCategory::FillEmpCategoryList() {
  lstCategoryList.clear();
  for (const CategoryEntry& entry : ReadCategoryEntries(OpenedMainDatabase(app()))) {
    lstCategoryList.addItem(entry.name);
    lstCategoryList.setItemData(lstCategoryList.newIndex(), entry.id);
  }
}

void fraEmpCategory::lstCategoryList_GotFocus() { cmdCategoryAdd.setCaption("Update"); }

void fraEmpCategory::lstCategoryList_Click() {
  const int index = lstCategoryList.listIndex();
  Text1.setText("");
  txtNewcategory.setText(lstCategoryList.list(index));
  if (index >= 0) Text1.setText(std::to_string(lstCategoryList.itemData(index)));
}

void fraEmpCategory::reset(bool emptyName) {
  Text1.setText("");
  cmdCategoryAdd.setCaption("Add");
  if (emptyName) txtNewcategory.setText("");
  txtNewcategory.setFocus();
}

void fraEmpCategory::cmdCategoryAdd_Click() {
  App& a = app();
  const bool rename = cmdCategoryAdd.caption() == "Update";
  if (rename && (Text1.text().empty() || txtNewcategory.text().empty())) {
    txtNewcategory.setFocus();
    return;
  }
  if (!rename && txtNewcategory.text().empty()) {
    a.dialogs().msgBox("Please Enter New Unit And Try Again", MsgButtons::OK, "No Unit Added !!");
    txtNewcategory.setFocus();
    return;
  }
  const bool stored = a.guard("cmdCategoryAdd_Click", [&] {
    Database& db = MainDatabase(a);
    if (rename) RenameCategory(db, CLng(Variant(Val(Text1.text()))), txtNewcategory.text());
    else AddCategory(db, txtNewcategory.text());
    FillEmpCategoryList();
  });
  CloseMainDatabase(a);
  if (stored) reset(true);
}

void fraEmpCategory::cmdCategoryDelete_Click() {
  App& a = app();
  if (Text1.text().empty()) return reset(false);
  if (a.dialogs().msgBox("Are you sure you want to delete this category ?", MsgButtons::YesNo,
                         "Deleting Category") == MsgAnswer::Yes) {
    const std::int64_t id = CLng(Val(Text1.text()));
    a.guard("cmdCategoryDelete_Click", [&] {
      Database& db = MainDatabase(a);
      DeleteCategory(db, id);
      FillEmpCategoryList();
    });
    CloseMainDatabase(a);
  }
  reset(true);
}

void fraEmpCategory::Command2_Click() { reset(true); }

// Closing never is refused: every window enabled, and the employee file's
// combos refilled when that window is open (it fills them itself when it opens).
void fraEmpCategory::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = app();
  a.guard("Form_QueryUnload", [&] { OpenMainDatabase(a); });
  a.forms().enableAll();
  if (auto* employee = dynamic_cast<fraEmployee*>(a.forms().find(a.state<ScreenLayout>().frmCurrentEmployee)))
    employee->FillCategoryCombos();
  CloseMainDatabase(a);
}

}  // namespace kelvaro
