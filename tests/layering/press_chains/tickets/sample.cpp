// A sample: presses by code are found; a press by the user's own key and other calls named press are not.
void fraSample::refresh() {
  cmdRefresh.press();
  cmdItem(index).press();
  if (SalesScreen* sales = LoadedSales(app)) sales->cmdPrint2.press();
  case 'K': Command1.press(); break;  // K: the user's own key
  cmdRefresh_Click();
  keys.pressed();
  PressButtonOf(app, "fraDispatch", "cmdLogout");
}
