// FillEmployeePicker.
#include "staff/employees/employee_pickers.h"

#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/forms/list_controls.h"

namespace kelvaro {

// Collects the names in a local list and hands them to the box only after the whole read
// succeeded, so a failure midway cannot leave it half filled.
void FillEmployeePicker(App& a, ComboBox& box, EmployeeNameList list, const char* source) {
  std::vector<ListControl::Item> names;
  if (!a.guard(source, [&] {
        ForEachEmployeeName(MainDatabase(a), list, [&](const std::vector<Variant>& row) {
          ListControl::Item& name = names.emplace_back();
          name.text = row[0].toTextOrEmpty();
          // EmployeeNameList::Names selects one column, so the size is checked first.
          if (row.size() > 1 && row[1].isNumber()) name.data = row[1].toInt64();
        });
      }))
    return;
  box.replaceItemsKeepingCurrent(std::move(names));
}

}  // namespace kelvaro
