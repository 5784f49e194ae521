// The UP and DWN buttons beside a list.
#include "core/grid_steps.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace kelvaro {

void StepGridRow(Grid& grid, bool up, int lastCol, const std::function<void()>& chosen) {
  const int r = grid.rowSel();
  if (up && r == 1) {
    grid.setFocus();
    return;
  }
  if (r <= 0) return;
  grid.setFocus();
  if (chosen) chosen();
  grid.setRow(r);
  grid.setCol(0);
  grid.setRowSel(r);
  grid.setColSel(lastCol);
  grid.form()->sendKeys(up ? "{UP}" : "{DOWN}");
}

}  // namespace kelvaro
