// The higher area registers its window and may name the lower one's; never compiled.
void RegisterTopForms(FormRegistry& registry) {
  registry.add<fraTop>("fraTop");
  registry.get("frmCore")->show();
}
