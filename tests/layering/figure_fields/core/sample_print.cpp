// Joins fields of set widths into one line; the order of the calls is the order of the columns.
std::string SampleLine(const std::vector<std::string>& cells, const Grid& grid, const Line& l, std::int64_t row) {
  std::string line = FitText(Money(l.total), 8) + FitText(l.quantity, 3, true);
  AppendFitText(line, unitCost, 10);
  line += FitText(cells[4], 8, true) + FitText(std::to_string(row), 3);
  line += FitText(Trim(grid.textMatrix(row, 2)), 10) + FitText(t.invoice, 7);
  line += FitText(ProperCase(l.name), 30) + FitText(payMethod, 11) + FitText(orDashes(l.unitSpec), 10);
  // The total and cells[4] come a second time, again 8 wide, through PadText instead of FitText.
  line += PadText(Money(l.total), 8) + PadText(cells[4], 8);
  // FitText(l.price, 8) in a comment is no call.
  return line;
}
