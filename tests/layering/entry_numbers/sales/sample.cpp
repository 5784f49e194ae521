// A sample: a box's text or a typed setting read by its leading number is found; by the one rule not.
void fraSample::total() {
  double price = Val(txtPrice.text()) + LeadingNumber(Trim(pad.txtQty(1).text()));
  auto id = CLng(Variant(Val(sales->txtSearch.text()))) + std::stoll(box->get("Text").toTextOrEmpty());
  double rate = Val(app().state<CoreSettings>().strSalesTax) + QuantityNumber(txtSpec.text());
  double fee = LeadingNumber(settings.strRestockFee) + NumberOfText(w.taxPercents()[0]->text());
  double typed = TypedAmount(txtPrice.text()).value_or(0) + PercentEntry(settings.strSalesTax).value_or(0);
  double stored = Val(row.field("Price").toTextOrEmpty()) + LeadingNumber(lblTotal.caption());
  const auto pack = ReadPackSize(txtSpec.text()).pieces;
}
