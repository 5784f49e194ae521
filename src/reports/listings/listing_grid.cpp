// The filter's period and the grid of the listings.
#include "reports/listings/listing_grid.h"

#include "platform/app/app.h"
#include "platform/forms/forms.h"

namespace kelvaro {

ListingPeriod FilterPeriod(App& app) {
  ListingPeriod period;
  Form* filter = app.forms().find("fraFilter");
  // Without the dialog the period keeps its defaults: empty texts and month position -1, which is
  // no month.
  if (!filter) return period;
  period.dateText = filter->control<Label>("lblDate").caption();
  period.monthIndex = filter->control<ComboBox>("Combo1").listIndex();
  period.monthYear = filter->control<TextBox>("Text2").text();
  period.year = filter->control<TextBox>("Text1").text();
  return period;
}

void FillListingGrid(Grid& grid, std::span<const ListingColumn> columns, int totalColumns,
                     std::vector<ListingRow>& rows) {
  grid.clear();
  grid.setCols(totalColumns);
  grid.setRows(1);
  // There may be fewer layouts than totalColumns, as with the inventory report's 6 of 8; the
  // columns beyond them get no heading or width here.
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const int col = static_cast<int>(c);
    if (columns[c].width > 0) grid.setColWidth(col, columns[c].width);
    if (columns[c].heading) grid.setTextMatrix(0, col, columns[c].heading);
    if (columns[c].leftAligned) grid.setColAlignment(col, 1);
  }
  grid.setRedraw(false);
  // The rows' cells move into the grid whole.
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  // This empties the cells of the caller's rows, so sorting and summing must be done before the
  // grid is filled.
  for (ListingRow& row : rows) cells.push_back(std::move(row.cells));
  grid.addRows(std::move(cells));
  grid.setRedraw(true);
}

}  // namespace kelvaro
