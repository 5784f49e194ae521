// fraPrintOption: the serving-count chooser.
#include "recipes/fraPrintOption.h"

#include <string>

#include "core/centre_on_screen.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"
#include "recipes/fraPrintServings.h"

namespace kelvaro {

fraPrintOption::fraPrintOption() : Form("fraPrintOption") {
  setCaption("Choose Servings");
  move(0, 0, 4290, 3630);
  Label1.setCaption("How Many Servings do you want to print ?");
  Label1.setFontBold(true);
  Label1.move(240, 120, 3735, 315);
  Frame1.setCaption("Servings");
  Frame1.move(240, 480, 3735, 1695);
  OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
  for (int i = 0; i < 5; ++i) {
    OptionButton& o = *options[i];
    o.setContainer(&Frame1);
    o.setCaption(std::to_string(i + 2) + " Servings");
    o.move(i < 3 ? 240 : 2040, 300 + (i % 3) * 420, 1575, 315);
    o.setTabIndex(i);
    o.onClick = [this, i] { showCount(i + 2); };
  }
  lblCount.setContainer(&Frame1);
  lblCount.setVisible(false);
  lblCount.move(2040, 1140, 615, 255);
  Command2.setStyle(1);
  Command2.setCaption("Cancel");
  Command2.setCancel(true);
  Command2.move(240, 2280, 1335, 615);
  Command2.setTabIndex(6);
  Command1.setStyle(1);
  Command1.setCaption("Next");
  Command1.setDefault(true);
  Command1.move(2640, 2280, 1335, 615);
  Command1.setTabIndex(5);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void fraPrintOption::Form_Load() {
  CentreOnScreen(*this);
  Option1.setValue(true);
  showCount(2);
}

void fraPrintOption::showCount(std::int64_t count) {
  count_ = count;
  lblCount.setCaption(std::to_string(count));
}

// Opens the setup window for the count chosen; the windows the chooser's
// opener disabled stay so until the setup window closes, so the recipe cannot
// change before it prints.
void fraPrintOption::Command1_Click() {
  App& a = app();
  if (auto* setup = dynamic_cast<fraPrintServings*>(a.forms().get("fraPrintServings"))) {
    setup->showAmounts(count_);
    setup->show();
    disableUnder(*setup);  // handed on as this chooser closes
  }
  toSetup_ = true;
  unload();
}

void fraPrintOption::Command2_Click() { unload(); }

void fraPrintOption::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  if (!toSetup_) CloseDialog(*this);
}

}  // namespace kelvaro
