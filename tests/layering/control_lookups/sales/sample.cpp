// A sample window file: its own controls may be looked up, another window's not.
void fraSample::refresh() {
  other->control("lblTotal").set("Caption", 1);
  picker.control<Label>("lblLocation").setCaption("x");
  control("txtOwn").setFocus();
  this->controlIfAny("txtOwn");
  forms().find("fraX")->findControl("cmdGo");
}
