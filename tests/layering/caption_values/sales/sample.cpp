// A sample: numbers read back from captions are found; from typed state and typed boxes not.
void fraSample::total() {
  double sum = Val(lblSubTl.caption()) + Val(Trim(lblTax.caption()));
  auto id = ItemIdOf(sales->lblSID(row).caption());
  double typed = Val(txtReceived.text()) + sale.totals->total;
}
