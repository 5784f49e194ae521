// A sample: numbers and modes read back from captions are found; from typed state and typed boxes not.
void fraSample::total() {
  double sum = Val(lblSubTl.caption()) + Val(Trim(lblTax.caption()));
  auto id = ItemIdOf(sales->lblSID(row).caption());
  double typed = Val(txtReceived.text()) + sale.totals->total;
  auto price = PriceOfLabel(pad.lblPrice(slot).caption(), symbol) + CellCents(lblTotal.caption());
  if (caption() == "Edit Submenu" || Trim(s.lblStatus.caption()) != "Pending") return;
  if (kPending == chooser->caption()) return;
  if (purpose_ == Purpose::NewTicket && lblTotal.caption().empty() && txtName.text() == "x") return;
  auto paid = CentsOf(lblPaid.caption()) + ValueOf(cmdHr.caption()) + std::stoll(lblId.caption());
  if (cmdCash.backColor() != colors::kWhite || kChosen == pad.cmdTab(1).backColor()) return;
  line.unit = Variant(txtSUnit.text());
  if (payType_ == PayType::Cash) cmdCash.setBackColor(kChosen);
}
