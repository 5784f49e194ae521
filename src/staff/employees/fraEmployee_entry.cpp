// fraEmployee: data entry (Enter moves on, the date buttons, the work
// authorization box), New, Cancel and Clean.
#include <string>

#include "core/input/fraCalendar.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "staff/employees/employee_fields.h"
#include "staff/employees/fraEmployee.h"

namespace kelvaro {

void fraEmployee::showEntryMode(EntryMode mode) {
  entryMode_ = mode;
  cmdAdd.setCaption(mode == EntryMode::Update ? "Update" : "Add");
}

void fraEmployee::setNewHireState(bool newHire) {
  lstEmployee.setEnabled(!newHire);
  cboCategory2.setEnabled(!newHire);
  mnuFile.setEnabled(!newHire);
  lblNewHire.setVisible(newHire);
  cmdCancel.setEnabled(newHire);
}

void fraEmployee::cmdNew_Click() {
  LoadEmployeeRecord();
  setNewHireState(true);
  emptyControls(EmptiedBy(*this, Reset::New));
  optHourly.setValue(true);
  chkWork.setValue(0);
  cboDep.setText("1");
  cboStatus.setText("Single");
  const CoreSettings& s = app().state<CoreSettings>();
  const std::string* defaults[4][5] = {
      {&s.strTaxName1, &s.strTaxName2, &s.strTaxName3, &s.strTaxName4, &s.strTaxName5},
      {&s.strTaxPercent1, &s.strTaxPercent2, &s.strTaxPercent3, &s.strTaxPercent4, &s.strTaxPercent5},
      {&s.strFixedDeductionName1, &s.strFixedDeductionName2, &s.strFixedDeductionName3, &s.strFixedDeductionName4,
       &s.strFixedDeductionName5},
      {&s.strFixedDeductionAmount1, &s.strFixedDeductionAmount2, &s.strFixedDeductionAmount3,
       &s.strFixedDeductionAmount4, &s.strFixedDeductionAmount5}};
  const std::array<std::array<TextBox*, 5>, 4> boxes = {taxNames(), taxPercents(), deductionNames(),
                                                        deductionAmounts()};
  for (std::size_t g = 0; g < 4; ++g)
    for (std::size_t i = 0; i < 5; ++i) boxes[g][i]->setText(*defaults[g][i]);
  // 800 x 600 proposes today as the hire date.
  if (layout_ == Layout::Small) lblHireDate.setCaption(Format(Variant(app().clock().now()), "Short Date"));
  showEntryMode(EntryMode::Add);
}

void fraEmployee::cmdCancel_Click() {
  lblNewHire.setVisible(false);
  emptyControls(EmptiedBy(*this, Reset::Cancel));
  optHourly.setValue(true);
  chkWork.setValue(0);
  showEntryMode(EntryMode::Add);
  cboCategory2.setEnabled(true);
  mnuFile.setEnabled(true);
  lstEmployee.setEnabled(true);
  LoadEmployeeRecord();
  cmdCancel.setEnabled(false);
}

void fraEmployee::cmdClean_Click() {
  emptyControls(EmptiedBy(*this, Reset::Clean));
  optHourly.setValue(true);
  chkWork.setValue(0);
}

void fraEmployee::chkWork_Click() { Frame1.setEnabled(chkWork.value() == 1); }

// The picker writes the picked day into the box's date.
void fraEmployee::cmdDateButton_Click(DateBox box) { ChooseDay(*this, {DateTarget::EmployeeFile, box}); }

void fraEmployee::enterMovesOn_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode != 13) return;
  if (Control* from = activeControl()) focusNextField(*from);
}

// The next control in the tab order that can take the focus, also on a page
// of the tab area not in front (which then comes to the front). In an option
// pair the focus goes to the selected option.
void fraEmployee::focusNextField(Control& from) {
  const std::vector<Control*> order = tabOrder();
  auto reachable = [&](Control* c) {
    if (!c->visible() || !c->enabled() || c == &from) return false;
    for (Control* box = c->container(); box; box = box->container())
      if (!box->visible() || !box->enabled()) return false;
    if (auto* option = dynamic_cast<OptionButton*>(c); option && !option->value())
      for (OptionButton* other : option->group())
        if (other->value()) return false;
    return true;
  };
  std::size_t at = 0;
  while (at < order.size() && order[at] != &from) ++at;
  for (std::size_t step = 1; step <= order.size(); ++step) {
    Control* next = order[(at + step) % order.size()];
    if (!reachable(next)) continue;
    for (Control* box = next; box; box = box->container())
      if (box->container() == &SSTab2) SSTab2.setTab(box->containerTab());
    if (next->setFocus()) return;
  }
}

}  // namespace kelvaro
