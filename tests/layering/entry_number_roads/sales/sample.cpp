// A sample: a box's text or a typed setting that reaches a reader through a variable, a member or a parameter.
double Rate(std::string_view typed) {
  return Val(Trim(typed));
}
double Twice(const std::string& text, int times) { return times * Rate(text); }
void fraSample::total() {
  const std::string key = Trim(search->txtSearch.text());
  state_.qty = pad.txtQty(1).text();
  double a = Val(key) + Rate(txtPrice.text()) + LeadingNumber(state_.qty);
  double b = Twice(txtTip.text(), 2) + Rate(app().state<CoreSettings>().strSalesTax);
  const std::string stored = row.field("Price").toTextOrEmpty();
  double c = TypedAmount(key).value_or(0) + Val(stored) + Rate(row.field("Cost").toTextOrEmpty());
  other.Rate(1, txtName.text(), true);  // another function of that name, of three parameters
}
