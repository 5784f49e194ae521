// Grid: cells, rows from tab-separated text or cells, current cell and selection, sorting.
#include "platform/forms/grid.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Stores a grid's cells as rows of strings and keeps sizes, current cell, selection and notices
// consistent as they change. Changes of size go through resize or extend the rows directly, and
// then cellsChanged tells observers at once or, while Redraw is off, leaves a mark for setRedraw.
// Setting Row or Col, clicks and arrow keys meet in moveTo, which collapses the selection and
// raises the events. Sorting works out one key per compared cell, orders row indexes by them, and
// then moves the rows. The property table at the end exposes the same setters by name.
constexpr int kDefaultColWidth = 960;
constexpr int kGeneralAlignment = 9;

// A cell as one sort mode compares it, worked out once per cell.
struct SortKey {
  int rank = 0;       // generic modes: empty cells, then numbers, then other text
  double number = 0;  // generic modes' numbers, numeric modes' Val
  std::string text;   // the text compared (lower-cased where case is ignored)
};

// Fields a mode does not use keep their defaults, so compareKeys can compare all three in any
// mode. In the generic modes an empty cell gets rank 0, "12" gets rank 1 with number 12, and "Tea"
// gets rank 2 with text "tea".
SortKey sortKey(const std::string& cell, int mode) {
  SortKey k;
  switch (mode) {
    case grid_sort::kGenericAscending:
    case grid_sort::kGenericDescending:
      // Numbers compare as numbers and come before other text, which compares
      // without regard to case; empty cells come first.
      if (cell.empty()) break;
      if (auto v = ParseNumber(cell)) {
        k.rank = 1;
        k.number = *v;
      } else {
        k.rank = 2;
        k.text = LCase(cell);
      }
      break;
    case grid_sort::kNumericAscending:
    case grid_sort::kNumericDescending: k.number = Val(cell); break;
    case grid_sort::kStringNoCaseAscending:
    case grid_sort::kStringNoCaseDescending: k.text = LCase(cell); break;
    // Leaves the case-sensitive string modes, as the callers turn away kNone and modes out of
    // range.
    default: k.text = cell; break;
  }
  return k;
}

// Negative, zero or positive like strcmp.
int compareKeys(const SortKey& a, const SortKey& b) {
  auto three = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
  if (int r = three(a.rank, b.rank)) return r;
  if (int r = three(a.number, b.number)) return r;
  return three(a.text, b.text);
}

bool descending(int mode) {
  return mode == grid_sort::kGenericDescending || mode == grid_sort::kNumericDescending ||
         mode == grid_sort::kStringNoCaseDescending || mode == grid_sort::kStringDescending;
}

}  // namespace

// ---- Grid ----

Grid::Grid(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Grid) {
  setBackColor(colors::kWindow);
  // With the initial values of the members this gives one fixed row, one fixed column and a single
  // data cell at 1, 1, which is current.
  resize(2, 2);
}

// Cuts or pads at the end, so remaining cells keep their positions; new columns get the default
// width and alignment. Current cell and selection are pulled into range without raising events:
// going from 5 rows to 3 with row 4 current makes row 2 current.
void Grid::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  cells_.resize(static_cast<std::size_t>(rows));
  for (auto& r : cells_) r.resize(static_cast<std::size_t>(cols));
  colWidth_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
  colAlignment_.resize(static_cast<std::size_t>(cols), kGeneralAlignment);
  // The upper bound is raised to the lower one when the grid has no rows or columns, since
  // std::clamp requires lo <= hi. With 0 rows the current row becomes 0.
  auto clampTo = [](int& v, int lo, int hi) { v = std::clamp(v, lo, std::max(lo, hi)); };
  clampTo(row_, 0, rows_ - 1);
  clampTo(col_, 0, cols_ - 1);
  clampTo(rowSel_, 0, rows_ - 1);
  clampTo(colSel_, 0, cols_ - 1);
  clampTo(topRow_, fixedRows_, rows_ - 1);
}

// While Redraw is off, any number of cell changes leaves a single mark, so filling a grid costs
// one notice when Redraw comes back on.
void Grid::cellsChanged() {
  if (redraw_) notifyItemsChanged();
  else cellsDirty_ = true;
}

void Grid::setRows(int v) {
  // A count equal to FixedRows is accepted and leaves the grid without data rows.
  if (isNull() || v < fixedRows_ || v == rows_) return;
  resize(v, cols_);
  notifyChanged("Rows");
  cellsChanged();
}

void Grid::setCols(int v) {
  if (isNull() || v < fixedCols_ || v == cols_) return;
  resize(rows_, v);
  notifyChanged("Cols");
  cellsChanged();
}

void Grid::setFixedRows(int v) {
  if (v < 0 || v > rows_) return;
  if (change(fixedRows_, v, "FixedRows")) {
    // The current cell leaves the rows that have just become fixed: with 5 rows and row 1 current,
    // FixedRows = 2 moves it to row 2, with the usual events. When all rows are fixed there is no
    // data row to go to, and it stays.
    if (row_ < fixedRows_ && fixedRows_ < rows_) moveTo(fixedRows_, col_);
  }
}

void Grid::setFixedCols(int v) {
  if (v < 0 || v > cols_) return;
  if (change(fixedCols_, v, "FixedCols")) {
    if (col_ < fixedCols_ && fixedCols_ < cols_) moveTo(row_, fixedCols_);
  }
}

std::string Grid::textMatrix(int row, int col) const { return std::string(cellText(row, col)); }

std::string_view Grid::cellText(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void Grid::setTextMatrix(int row, int col, std::string text) {
  if (isNull() || row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  auto& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  // Writing the text a cell already holds sends no notice.
  if (cell == text) return;
  cell = std::move(text);
  cellsChanged();
}

int Grid::colWidth(int col) const {
  return col >= 0 && col < cols_ ? colWidth_[static_cast<std::size_t>(col)] : 0;
}

void Grid::setRowHeight(int height) {
  if (height < 0 || height == rowHeight_) return;
  rowHeight_ = height;
  notifyChanged("RowHeight");
}

void Grid::setColWidth(int col, int width) {
  if (isNull() || col < 0 || col >= cols_) return;
  colWidth_[static_cast<std::size_t>(col)] = width;
  notifyChanged("ColWidth");
}

int Grid::colAlignment(int col) const {
  return col >= 0 && col < cols_ ? colAlignment_[static_cast<std::size_t>(col)] : 0;
}

void Grid::setColAlignment(int col, int alignment) {
  if (isNull() || col < 0 || col >= cols_) return;
  colAlignment_[static_cast<std::size_t>(col)] = alignment;
  notifyChanged("ColAlignment");
}

// Expects a position the caller has checked. If the cell stays but a wider selection collapses, as
// from row 3 with RowSel 5 to row 3, SelChange runs alone; a real move runs RowColChange first.
// The members are set before either, so handlers read the new position.
void Grid::moveTo(int row, int col) {
  bool moved = row != row_ || col != col_;
  bool selChanged = row != rowSel_ || col != colSel_ || moved;
  row_ = rowSel_ = row;
  col_ = colSel_ = col;
  if (moved) notifyChanged("Row");
  if (moved) raiseGridEvent(onRowColChange);
  if (selChanged) raiseGridEvent(onSelChange);
}

void Grid::raiseGridEvent(const std::function<void()>& handler) {
  if (handler) runEvent([&handler] {
      // The copy keeps the running function alive if the handler assigns a new one to the same
      // member.
      auto h = handler;
      h();
    });
}

void Grid::setRow(int v) {
  if (isNull() || v < 0 || v >= rows_) return;
  moveTo(v, col_);
}

void Grid::setCol(int v) {
  if (isNull() || v < 0 || v >= cols_) return;
  moveTo(row_, v);
}

// Stretches the selection while the current cell stays, so RowColChange does not run.
void Grid::setRowSel(int v) {
  if (isNull() || v < 0 || v >= rows_ || v == rowSel_) return;
  rowSel_ = v;
  notifyChanged("RowSel");
  raiseGridEvent(onSelChange);
}

void Grid::setColSel(int v) {
  if (isNull() || v < 0 || v >= cols_ || v == colSel_) return;
  colSel_ = v;
  notifyChanged("ColSel");
  raiseGridEvent(onSelChange);
}

void Grid::setTopRow(int v) {
  // Without data rows the clamp below would get a lower bound above its upper one. With 10 rows
  // and 1 fixed, 0 becomes 1 and 50 becomes 9.
  if (rows_ <= fixedRows_) return;
  change(topRow_, std::clamp(v, fixedRows_, rows_ - 1), "TopRow");
}

void Grid::setRedraw(bool v) {
  if (!change(redraw_, v, "Redraw")) return;
  if (redraw_ && cellsDirty_) {
    // Reset before the notice, so that a mark set by an observer that turns Redraw off again is
    // not lost.
    cellsDirty_ = false;
    notifyItemsChanged();
  }
}

void Grid::addItem(std::string_view tabbedText, int index) {
  if (isNull()) return;
  // Any negative index appends, as does an index equal to the row count; a larger one is ignored.
  if (index < 0) index = rows_;
  if (index > rows_) return;
  // The row starts with cols_ empty cells, so columns the text does not reach stay empty. With 3
  // columns "a\tb" fills two of them, and "a\tb\tc\td" loses the "d" because the loop ends after
  // the third.
  std::vector<std::string> row(static_cast<std::size_t>(cols_));
  std::size_t start = 0;
  for (int c = 0; c < cols_; ++c) {
    std::size_t tab = tabbedText.find('\t', start);
    row[static_cast<std::size_t>(c)] = std::string(tabbedText.substr(start, tab == std::string_view::npos ? tabbedText.npos : tab - start));
    if (tab == std::string_view::npos) break;
    // After a tab at the very end, start equals the text's length, for which substr still gives an
    // empty piece.
    start = tab + 1;
  }
  cells_.insert(cells_.begin() + index, std::move(row));
  // Counted directly instead of through resize: the row already has its full width, and growing
  // cannot put the current cell out of range.
  ++rows_;
  notifyChanged("Rows");
  cellsChanged();
}

void Grid::addRows(std::vector<std::vector<std::string>> rows) {
  if (isNull() || rows.empty()) return;
  cells_.reserve(cells_.size() + rows.size());
  for (auto& row : rows) {
    // Pads short rows and cuts long ones, keeping the rule that every row has cols_ cells.
    row.resize(static_cast<std::size_t>(cols_));
    cells_.push_back(std::move(row));
  }
  rows_ += static_cast<int>(rows.size());
  notifyChanged("Rows");
  cellsChanged();
}

void Grid::removeItem(int row) {
  // At least one data row must remain: with 1 fixed row, a grid of 3 rows can lose one and a grid
  // of 2 cannot.
  if (isNull() || row < fixedRows_ || row >= rows_ || rows_ - 1 <= fixedRows_) return;
  cells_.erase(cells_.begin() + row);
  // The row is already gone, so resize lowers the count and pulls the current cell, selection and
  // top row into range.
  resize(rows_ - 1, cols_);
  notifyChanged("Rows");
  cellsChanged();
}

void Grid::clear() {
  if (isNull()) return;
  // Header texts in the fixed rows and columns are emptied too.
  for (auto& r : cells_) std::fill(r.begin(), r.end(), std::string());
  cellsChanged();
}

// Leaves the rows themselves alone. An unknown mode, kNone or an empty column range gives the
// rows' present order.
std::vector<std::size_t> GridSortOrder(std::span<const std::vector<std::string>> rows, int first, int last,
                                       int mode) {
  std::vector<std::size_t> order(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) order[r] = r;
  if (mode == grid_sort::kNone || mode < 0 || mode > grid_sort::kStringDescending || first > last) return order;
  const bool down = descending(mode);
  // Each cell's key once (row by row, `width` keys a row), then the rows put
  // in the order of their keys.
  const std::size_t width = static_cast<std::size_t>(last - first + 1);
  static const std::string kNoCell;
  std::vector<SortKey> keys;
  keys.reserve(rows.size() * width);
  for (const std::vector<std::string>& row : rows)
    for (int c = first; c <= last; ++c) {
      const auto at = static_cast<std::size_t>(c);
      // A row too short to have the column counts as having an empty cell there.
      keys.push_back(sortKey(at < row.size() ? row[at] : kNoCell, mode));
    }
  // Equal rows keep their present order, in descending modes too, because the comparison is turned
  // round and not the result. The cells "10", "9" and "" give the order 2, 1, 0 in generic
  // ascending mode and 0, 1, 2 in descending.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    for (std::size_t c = 0; c < width; ++c) {
      // Row a's keys start at a * width: with two compared columns, the second key of row 3 is at
      // index 7.
      int r = compareKeys(keys[a * width + c], keys[b * width + c]);
      if (r != 0) return down ? r > 0 : r < 0;
    }
    return false;
  });
  return order;
}

void Grid::sort(int mode) {
  if (isNull() || mode == grid_sort::kNone || mode < 0 || mode > grid_sort::kStringDescending) return;
  if (rows_ - fixedRows_ < 2) return;
  // The selection may run leftwards, so ColSel can be the smaller of the two.
  const int first = std::min(col_, colSel_), last = std::max(col_, colSel_);
  // The view starts after the fixed rows, so index 0 in the order means the first data row.
  const auto data = std::span(cells_).subspan(static_cast<std::size_t>(fixedRows_));
  const std::vector<std::size_t> order = GridSortOrder(data, first, last, mode);
  std::vector<std::vector<std::string>> sorted;
  sorted.reserve(order.size());
  // Rows are moved out to a second vector first; moving them directly within the grid would
  // overwrite rows not yet placed. Current cell and selection keep their positions and do not
  // follow the text.
  for (std::size_t r : order) sorted.push_back(std::move(data[r]));
  std::move(sorted.begin(), sorted.end(), data.begin());
  cellsChanged();
}

bool Grid::userClickCell(int row, int col) {
  if (!reachable() || row < 0 || row >= rows_ || col < 0 || col >= cols_) return false;
  form()->loop().run([&] {
    userFocus();
    // Recorded before the mouse and click events so that their handlers can read it, even for a
    // fixed cell. Pressing row 0, column 2 under one fixed row gives MouseRow 0 and makes column 2
    // current while the current row stays.
    mouseRow_ = row;
    mouseCol_ = col;
    raiseMouseDown(keys::kLeftButton, 0, 0, 0);
    // A fixed cell never becomes current.
    moveTo(row < fixedRows_ ? row_ : row, col < fixedCols_ ? col_ : col);
    raiseClick();
  });
  return true;
}

bool Grid::userDblClickCell(int row, int col) {
  if (!reachable() || row < 0 || row >= rows_ || col < 0 || col >= cols_) return false;
  form()->loop().run([&] {
    userClickCell(row, col);
    // Asked again because a handler of the first click may have hidden, disabled or closed the
    // window. The surrounding run makes both clicks part of one event.
    if (reachable()) raiseDblClick();
  });
  return true;
}

// Movement stops at the edge of the data cells. A key pressed at the edge still calls moveTo,
// which collapses a wider selection onto the cell.
void Grid::defaultKeyDown(int keyCode, int /*shift*/) {
  int r = row_, c = col_;
  if (keyCode == keys::kUp) r = std::max(fixedRows_, r - 1);
  else if (keyCode == keys::kDown) r = std::min(rows_ - 1, r + 1);
  else if (keyCode == keys::kLeft) c = std::max(fixedCols_, c - 1);
  else if (keyCode == keys::kRight) c = std::min(cols_ - 1, c + 1);
  else return;
  // In a grid without rows, Down gives rows_ - 1 = -1; this keeps such a position out of moveTo.
  if (r >= 0 && c >= 0) moveTo(r, c);
}

// The source must be a Grid, as the cast is unchecked. Cell texts, current cell and selection are
// not taken over.
void Grid::copyDesign(const Control& from) {
  Control::copyDesign(from);
  const auto& g = static_cast<const Grid&>(from);
  fixedRows_ = g.fixedRows_;
  fixedCols_ = g.fixedCols_;
  // Comes after the fixed counts, which resize uses as the lower bound of the top row, and before
  // the widths and alignments, which replace its defaults.
  resize(g.rows_, g.cols_);
  colWidth_ = g.colWidth_;
  rowHeight_ = g.rowHeight_;
  colAlignment_ = g.colAlignment_;
  backColorSel_ = g.backColorSel_;
  foreColorSel_ = g.foreColorSel_;
}

const PropertyDef* Grid::findOwnProperty(std::string_view property) const {
  using G = Grid;
  // Built once and shared by all grids, so the entries take the grid as an argument. MouseRow and
  // MouseCol have no setter; Sort reads as 0, and writing a mode to it sorts at once.
  static const std::vector<PropertyDef> table = {
      prop<G>("Rows", [](const G& c) { return Variant(c.rows()); }, [](G& c, const Variant& v) { c.setRows(intFromVariant(v)); }),
      prop<G>("Cols", [](const G& c) { return Variant(c.cols()); }, [](G& c, const Variant& v) { c.setCols(intFromVariant(v)); }),
      prop<G>("FixedRows", [](const G& c) { return Variant(c.fixedRows()); },
              [](G& c, const Variant& v) { c.setFixedRows(intFromVariant(v)); }),
      prop<G>("FixedCols", [](const G& c) { return Variant(c.fixedCols()); },
              [](G& c, const Variant& v) { c.setFixedCols(intFromVariant(v)); }),
      indexedProp<G>("TextMatrix", 2, [](const G& c, std::span<const int> a) { return Variant(c.textMatrix(a[0], a[1])); },
                     [](G& c, const Variant& v, std::span<const int> a) { c.setTextMatrix(a[0], a[1], v.toText()); }),
      prop<G>("Text", [](const G& c) { return Variant(c.text()); }, [](G& c, const Variant& v) { c.setText(v.toText()); }),
      indexedProp<G>("ColWidth", 1, [](const G& c, std::span<const int> a) { return Variant(c.colWidth(a[0])); },
                     [](G& c, const Variant& v, std::span<const int> a) { c.setColWidth(a[0], intFromVariant(v)); }),
      prop<G>("RowHeight", [](const G& c) { return Variant(c.rowHeight()); },
              [](G& c, const Variant& v) { c.setRowHeight(intFromVariant(v)); }),
      indexedProp<G>("ColAlignment", 1, [](const G& c, std::span<const int> a) { return Variant(c.colAlignment(a[0])); },
                     [](G& c, const Variant& v, std::span<const int> a) { c.setColAlignment(a[0], intFromVariant(v)); }),
      prop<G>("BackColorSel", [](const G& c) { return Variant(c.backColorSel().toHex()); },
              [](G& c, const Variant& v) { c.setBackColorSel(colorFromVariant(v)); }),
      prop<G>("ForeColorSel", [](const G& c) { return Variant(c.foreColorSel().toHex()); },
              [](G& c, const Variant& v) { c.setForeColorSel(colorFromVariant(v)); }),
      prop<G>("Row", [](const G& c) { return Variant(c.row()); }, [](G& c, const Variant& v) { c.setRow(intFromVariant(v)); }),
      prop<G>("Col", [](const G& c) { return Variant(c.col()); }, [](G& c, const Variant& v) { c.setCol(intFromVariant(v)); }),
      prop<G>("RowSel", [](const G& c) { return Variant(c.rowSel()); }, [](G& c, const Variant& v) { c.setRowSel(intFromVariant(v)); }),
      prop<G>("ColSel", [](const G& c) { return Variant(c.colSel()); }, [](G& c, const Variant& v) { c.setColSel(intFromVariant(v)); }),
      prop<G>("TopRow", [](const G& c) { return Variant(c.topRow()); }, [](G& c, const Variant& v) { c.setTopRow(intFromVariant(v)); }),
      prop<G>("MouseRow", [](const G& c) { return Variant(c.mouseRow()); }),
      prop<G>("MouseCol", [](const G& c) { return Variant(c.mouseCol()); }),
      prop<G>("Redraw", [](const G& c) { return Variant(c.redraw()); }, [](G& c, const Variant& v) { c.setRedraw(v.toBool()); }),
      prop<G>("Sort", [](const G&) { return Variant(0); }, [](G& c, const Variant& v) { c.sort(intFromVariant(v)); }),
  };
  // The grid's own entries are searched first, so they win over a property of the same name in
  // Control.
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

}  // namespace kelvaro
