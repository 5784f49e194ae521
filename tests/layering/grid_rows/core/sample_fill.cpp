// Adds rows to grids reached as a member, array element, parameter and accessor, and plain entries
// to combo boxes.
void Fill(fraSample& w, Grid& grid, ComboBox* box) {
  w.flxg.addItem("a\tb");
  flxgDay(2).addItem("a\tb");
  grid.addItem("a\tb", 1);
  w.shownGrid().addItem("a\tb");
  w.cboKind.addItem("Dine In");
  box->addItem("Pick Up");
  w.flxg.addRows({{"a", "b"}});
}
