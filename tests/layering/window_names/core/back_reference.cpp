// A lower area reaching a window of the area above it; never compiled.
void OpenTop(App& app, Form& target) {
  app.forms().get("fraTop")->show();
  target.control("lblOnlyTop").setCaption("x");
  target.control<Label>("lblShared").setCaption("x");
  target.controlIfAny("lblWideTop").setVisible(false);
  app.forms().get("frmCore")->show();
}
