// The grid: cells, rows from tab-separated text, the current cell and the
// selection, sorting, its events.
#include "forms_fixture.h"

namespace kelvaro::test {
namespace {

class GridTest : public FormsTest {
 protected:
  // The test grid with a header and one column of data rows.
  Grid& grid(std::initializer_list<const char*> rows) {
    TestForm& f = shown();
    Grid& g = f.flxg;
    g.setCols(2);
    g.setRows(1);
    for (const char* r : rows) g.addItem(r);
    g.onRowColChange = [&f, &g] { f.trace.push_back("RowColChange " + std::to_string(g.row()) + "," + std::to_string(g.col())); };
    g.onSelChange = [&f] { f.trace.push_back("SelChange"); };
    g.onClick = [&f] { f.trace.push_back("Click"); };
    g.onDblClick = [&f] { f.trace.push_back("DblClick"); };
    return g;
  }
  std::vector<std::string> column(const Grid& g, int col) {
    std::vector<std::string> out;
    for (int r = g.fixedRows(); r < g.rows(); ++r) out.push_back(g.textMatrix(r, col));
    return out;
  }
};

// AddItem splits tab-separated text into the columns from 0; an index inserts there.
TEST_F(GridTest, AddItemFromTabbedText) {
  Grid& g = grid({"1\tSoup", "3\tSalad\textra"});
  g.addItem("2\tBread", 2);
  EXPECT_EQ(g.rows(), 4);
  EXPECT_EQ(column(g, 1), (std::vector<std::string>{"Soup", "Bread", "Salad"}));
  EXPECT_EQ(g.textMatrix(3, 0), "3");
  EXPECT_EQ(g.textMatrix(9, 0), "");  // out of range reads empty
}

// RemoveItem keeps the last data row and the header; Clear empties cells, keeps the shape.
TEST_F(GridTest, RemoveItemAndClear) {
  Grid& g = grid({"a", "b"});
  g.setTextMatrix(0, 0, "Head");
  g.removeItem(1);
  g.removeItem(1);  // the last data row stays
  g.removeItem(0);  // the header stays
  EXPECT_EQ(g.rows(), 2);
  g.clear();
  EXPECT_EQ(g.rows(), 2);
  EXPECT_EQ(g.textMatrix(0, 0), "");
}

// Sort modes on the current column, header row untouched.
TEST_F(GridTest, SortModes) {
  struct Case {
    int mode;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {grid_sort::kGenericAscending, {"", "2", "10", "10.5", "apple", "Banana"}},
      {grid_sort::kGenericDescending, {"Banana", "apple", "10.5", "10", "2", ""}},
      {grid_sort::kNumericAscending, {"Banana", "", "apple", "2", "10", "10.5"}},  // text reads 0; ties keep their order
      {grid_sort::kNumericDescending, {"10.5", "10", "2", "Banana", "", "apple"}},
      {grid_sort::kStringAscending, {"", "10", "10.5", "2", "Banana", "apple"}},
      {grid_sort::kStringNoCaseAscending, {"", "10", "10.5", "2", "apple", "Banana"}},
  };
  for (const Case& c : cases) {
    Grid& g = grid({"10", "Banana", "2", "", "apple", "10.5"});
    g.setTextMatrix(0, 0, "Qty");
    g.setCol(0);
    g.sort(c.mode);
    EXPECT_EQ(column(g, 0), c.expected) << "mode " << c.mode;
    EXPECT_EQ(g.textMatrix(0, 0), "Qty");
  }
}

// Sorting on Col..ColSel compares the columns left to right; rows move whole.
TEST_F(GridTest, SortOnSeveralColumnsMovesWholeRows) {
  Grid& g = grid({"b\t2", "a\t9", "b\t1"});
  g.setCol(0);
  g.setColSel(1);
  g.sort(grid_sort::kGenericAscending);
  EXPECT_EQ(column(g, 0), (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_EQ(column(g, 1), (std::vector<std::string>{"9", "1", "2"}));
}

// Setting Row or Col collapses the selection; a row outside the grid is refused.
TEST_F(GridTest, RowAndColCollapseSelection) {
  Grid& g = grid({"a", "b", "c"});
  g.setRowSel(3);
  g.setColSel(0);
  g.setRow(2);
  EXPECT_EQ(g.rowSel(), 2);
  EXPECT_EQ(g.colSel(), g.col());
  g.setRow(99);
  EXPECT_EQ(g.row(), 2);
  g.setCol(0);
  EXPECT_EQ(g.colSel(), 0);
}

// Events of code moves: RowColChange when the cell moves, SelChange when the selection does.
TEST_F(GridTest, RowColChangeAndSelChange) {
  Grid& g = grid({"a", "b"});
  g.setRow(2);
  g.setRow(2);
  g.setRowSel(1);
  EXPECT_EQ(registry.get<TestForm>().trace, (Trace{"RowColChange 2,1", "SelChange", "SelChange"}));
}

// A user's click moves the current cell then runs Click; a double click adds DblClick after it.
TEST_F(GridTest, ClickAndDoubleClickOnCell) {
  Grid& g = grid({"a", "b"});
  g.userDblClickCell(2, 1);
  g.userClickCell(0, 1);  // the header cell does not become current
  EXPECT_EQ(registry.get<TestForm>().trace, (Trace{"RowColChange 2,1", "SelChange", "Click", "DblClick", "Click"}));
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(g.mouseRow(), 0);
}

// The arrow keys move the current cell within the data rows.
TEST_F(GridTest, ArrowKeysStayInDataRows) {
  Grid& g = grid({"a", "b"});
  g.userKey(keys::kUp);
  EXPECT_EQ(g.row(), 1);
  g.userKey(keys::kDown);
  g.userKey(keys::kDown);
  EXPECT_EQ(g.row(), 2);
}

// With Redraw off, observers hear of the cells once, when it is on again.
TEST_F(GridTest, RedrawOffDefersItemNotifications) {
  RecordingObserver seen;
  registry.addObserver(&seen);
  Grid& g = grid({});
  seen.events.clear();
  g.setRedraw(false);
  g.addItem("1");
  g.addItem("2");
  g.setRedraw(true);
  EXPECT_EQ(std::count(seen.events.begin(), seen.events.end(), "items flxg"), 1);
}

}  // namespace
}  // namespace kelvaro::test
