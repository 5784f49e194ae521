// Grid: a table of text cells with fixed (header) rows and columns, the
// current cell (Row, Col) and the far corner of the selection (RowSel, ColSel),
// rows added from tab-separated text or as cells, and the sort modes of the original grid.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace kelvaro {

namespace grid_sort {
constexpr int kNone = 0;
constexpr int kGenericAscending = 1;   // numbers as numbers, other text as text
constexpr int kGenericDescending = 2;
constexpr int kNumericAscending = 3;   // each cell's leading number
constexpr int kNumericDescending = 4;
constexpr int kStringNoCaseAscending = 5;
constexpr int kStringNoCaseDescending = 6;
constexpr int kStringAscending = 7;
constexpr int kStringDescending = 8;
}  // namespace grid_sort

// The typed value a window keeps beside data row `row` of a grid with one
// header row (values[row - 1]); none for the header row or past the values.
template <class T>
const T* RowValue(const std::vector<T>& values, int row) {
  if (row < 1 || static_cast<std::size_t>(row) > values.size()) return nullptr;
  return &values[static_cast<std::size_t>(row - 1)];
}

// The order in which Grid::sort (a grid_sort mode) puts rows of these cells,
// compared on the columns first..last, as indexes into rows: a window that
// keeps typed values beside its rows sorts them by it and fills the grid in
// that order, so row and value stay paired.
std::vector<std::size_t> GridSortOrder(std::span<const std::vector<std::string>> rows, int first, int last, int mode);

class Grid : public Control {
 public:
  Grid(Form* form, std::string name);

  int rows() const { return rows_; }
  void setRows(int v);  // keeps the cells that remain; below FixedRows: ignored
  int cols() const { return cols_; }
  void setCols(int v);
  int fixedRows() const { return fixedRows_; }
  void setFixedRows(int v);
  int fixedCols() const { return fixedCols_; }
  void setFixedCols(int v);

  // Cell text; "" out of range, and a write out of range does nothing.
  std::string textMatrix(int row, int col) const;
  std::string_view cellText(int row, int col) const;  // the same, read in place until the grid changes
  void setTextMatrix(int row, int col, std::string text);
  std::string text() const { return textMatrix(row_, col_); }  // the current cell
  void setText(std::string v) { setTextMatrix(row_, col_, std::move(v)); }
  int colWidth(int col) const;  // twips
  void setColWidth(int col, int width);
  // The height of every row (twips); 0: the front end's own, one line of the
  // grid's font.
  int rowHeight() const { return rowHeight_; }
  void setRowHeight(int height);
  int colAlignment(int col) const;  // 0..8 as the original, 9 general
  void setColAlignment(int col, int alignment);

  // Current cell. Setting Row or Col collapses the selection onto the cell and
  // runs RowColChange (when it moved) and SelChange (when the selection
  // changed). A row or column outside the grid is refused: nothing happens.
  int row() const { return row_; }
  void setRow(int v);
  int col() const { return col_; }
  void setCol(int v);
  int rowSel() const { return rowSel_; }
  void setRowSel(int v);
  int colSel() const { return colSel_; }
  void setColSel(int v);
  int topRow() const { return topRow_; }
  void setTopRow(int v);
  int mouseRow() const { return mouseRow_; }  // the cell of the last mouse press
  int mouseCol() const { return mouseCol_; }
  // The fill and the text colour of the selected cells.
  Color backColorSel() const { return backColorSel_; }
  void setBackColorSel(Color c) { change(backColorSel_, c, "BackColorSel"); }
  Color foreColorSel() const { return foreColorSel_; }
  void setForeColorSel(Color c) { change(foreColorSel_, c, "ForeColorSel"); }
  bool redraw() const { return redraw_; }
  void setRedraw(bool v);  // observers hear of cell changes when it is on again

  // Adds a row from text split at tab characters into columns 0, 1, ...;
  // at index (-1: after the last row). Not for area code, whose stored texts
  // may hold a TAB: it gives rows as cells (tests/layering checks it).
  void addItem(std::string_view tabbedText, int index = -1);
  // Adds rows of cells (columns 0, 1, ...; cells past the last column are
  // dropped) after the last row, with one notice for them all.
  void addRows(std::vector<std::vector<std::string>> rows);
  void removeItem(int row);  // the last non-fixed row or a fixed row: nothing
  void clear();               // empties every cell; rows and columns stay
  // Sorts the non-fixed rows on the columns Col..ColSel (a grid_sort mode).
  void sort(int mode);

  // The user presses a cell: MouseDown, the current cell moves there (not onto
  // a fixed cell), Click. Double click: the same, then DblClick.
  bool userClickCell(int row, int col);
  bool userDblClickCell(int row, int col);

  std::function<void()> onRowColChange;
  std::function<void()> onSelChange;
  std::string_view defaultProperty() const override { return "Text"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  void defaultKeyDown(int keyCode, int shift) override;  // arrows move within the data cells
  void copyDesign(const Control& from) override;

 private:
  void resize(int rows, int cols);
  void moveTo(int row, int col);  // current cell and collapsed selection, with events
  // Runs RowColChange or SelChange, when set, as an event; a copy of the
  // handler runs, so that it may replace itself.
  void raiseGridEvent(const std::function<void()>& handler);
  void cellsChanged();
  std::vector<std::vector<std::string>> cells_;
  std::vector<int> colWidth_;
  std::vector<int> colAlignment_;
  int rows_ = 0, cols_ = 0;
  int rowHeight_ = 0;
  int fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1, topRow_ = 1;
  int mouseRow_ = 0, mouseCol_ = 0;
  bool redraw_ = true;
  bool cellsDirty_ = false;
  Color backColorSel_ = colors::kSelection;
  Color foreColorSel_ = colors::kSelectionText;
};

}  // namespace kelvaro
