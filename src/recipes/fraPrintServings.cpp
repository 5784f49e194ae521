// fraPrintServings: the multi-serving setup window and its print command.
#include "recipes/fraPrintServings.h"

#include <cmath>

#include "core/centre_on_screen.h"
#include "core/database/step_scope.h"
#include "core/dialog_close.h"
#include "core/money_entry.h"
#include "core/printer_check.h"
#include "core/text_helpers.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/recipe_window.h"
#include "recipes/servings_print.h"
#include "recipes/servings_records.h"

namespace kelvaro {

namespace {

// The Label1 index beside each amount box, serving 2 to serving 6.
constexpr int kLabelIndex[] = {1, 2, 4, 0, 5};

// A whole number of copies from 1 to 999, read as every amount box reads.
bool IsCopies(const std::string& text) {
  const std::optional<double> copies = EntryAmount(text);
  return copies && *copies >= 1 && *copies <= 999 && *copies == std::floor(*copies);
}

const char* const kNotANumber = "Please Enter A Number In The Box(es) And Try Again";

// A serving amount from 0 to 9,999: an amount box's a plain decimal, the
// first serving (the recipe's own "Serves:", "1 1/2" too) a quantity above 0;
// servings below 0 or past that are none a recipe makes.
std::optional<double> ServingAmount(std::string_view text, bool first) {
  const std::optional<double> amount = first ? PlainQuantity(text) : EntryAmount(text);
  if (!amount || *amount < 0 || *amount > 9999 || (first && *amount == 0)) return std::nullopt;
  return amount;
}
std::string ServingRefusal(int serving) {
  if (serving == 1) return "Serving 1 (Serves:) must be a number or a fraction above 0 and at most 9,999, such as 4.";
  return "Serving " + std::to_string(serving) + " must be a number from 0 to 9,999, such as 4 or 2.5.";
}

}  // namespace

fraPrintServings::fraPrintServings() : Form("fraPrintServings") {
  setCaption("Multi-Serving Setup");
  move(0, 0, 5040, 4650);
  Frame1.setCaption("Serving Amounts");
  Frame1.setFontBold(true);
  Frame1.move(120, 60, 4695, 3240);
  Label3.setContainer(&Frame1);
  Label3.setCaption("Serving 1");
  Label3.move(120, 330, 975, 255);
  Label4.setContainer(&Frame1);
  Label4.setBorderStyle(1);
  Label4.setBackColor(Color(0xFFFFFF));
  Label4.move(1140, 300, 855, 315);
  TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
  for (int i = 0; i < 5; ++i) {
    Label& label = Label1.add(kLabelIndex[i]);
    label.setContainer(&Frame1);
    label.setCaption("Serving " + std::to_string(i + 2));
    label.move(120, 810 + i * 480, 975, 255);
    boxes[i]->setContainer(&Frame1);
    boxes[i]->setVisible(false);
    boxes[i]->move(1140, 780 + i * 480, 855, 315);
    boxes[i]->setTabIndex(i);
  }
  Line1.setContainer(&Frame1);
  Line1.setPoints(2160, 240, 2160, 3120);
  Label2.setContainer(&Frame1);
  Label2.setCaption("Copies");
  Label2.setFontBold(true);
  Label2.move(2400, 810, 855, 255);
  Text6.setContainer(&Frame1);
  Text6.setText("1");
  Text6.move(3360, 780, 735, 315);
  Text6.setTabIndex(5);
  Check1.setContainer(&Frame1);
  Check1.setCaption("Print Yield");
  Check1.setFontBold(true);
  Check1.setValue(1);
  Check1.move(2400, 1290, 1935, 315);
  Check1.setTabIndex(9);
  Command1.setContainer(&Frame1);
  Command1.setStyle(1);
  Command1.setCaption("Print");
  Command1.setDefault(true);
  Command1.move(2760, 1920, 1335, 615);
  Command1.setTabIndex(6);
  Command3.setStyle(1);
  Command3.setCaption("Back");
  Command3.move(120, 3420, 1335, 615);
  Command3.setTabIndex(7);
  Command2.setStyle(1);
  Command2.setCaption("Cancel");
  Command2.setCancel(true);
  Command2.move(3480, 3420, 1335, 615);
  Command2.setTabIndex(8);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

void fraPrintServings::Form_Load() {
  CentreOnScreen(*this);
  const RecipeWindow* window = LoadedRecipeWindow(app());
  Label4.setCaption(window ? window->txtScale.text() : std::string());
  showAmounts(count_);
}

// A box for each amount beyond the first; the others hidden at "0" with
// their labels emptied.
void fraPrintServings::showAmounts(std::int64_t count) {
  if (count < 2 || count > 6) return;
  count_ = count;
  TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
  for (int i = 0; i < 5; ++i) {
    const bool used = i + 2 <= count;
    boxes[i]->setVisible(used);
    boxes[i]->setText(used ? "" : "0");
    Label1(kLabelIndex[i]).setCaption(used ? "Serving " + std::to_string(i + 2) : std::string());
  }
}

// Checks the boxes and prints the selected recipe with the amounts, copies
// and yield option as chosen here, for the number of amounts chosen.
void fraPrintServings::Command1_Click() {
  App& a = app();
  bool done = false;
  a.guard("Command1_Click", [&] {
    const StepScope step(a);
    if (!PrinterInstalled(a)) return;
    ChooseReceiptPrinter(a);
    int serving = 2;
    for (TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) {
      if (!ServingAmount(box->text(), false)) {
        a.dialogs().msgBox(ServingRefusal(serving), MsgButtons::OK, "Invald Data Type!");
        box->setFocus();
        return;
      }
      ++serving;
    }
    if (!IsCopies(Text6.text())) {
      a.dialogs().msgBox(kNotANumber, MsgButtons::OK, "Invald Data Type!");
      Text6.setFocus();
      return;
    }
    const RecipeWindow* window = LoadedRecipeWindow(a);
    const std::optional<std::int64_t> id = window ? window->listedRecipe() : std::nullopt;
    if (!id) {
      done = true;  // no recipe to print: the window just closes
      return;
    }
    ServingOptions options;
    const std::optional<double> first = ServingAmount(window->txtScale.text(), true);
    if (!first) {
      a.dialogs().msgBox(ServingRefusal(1), MsgButtons::OK, "Invald Data Type!");
      return;
    }
    options.amounts[0] = *first;
    int i = 1;
    for (TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) options.amounts[i++] = *ServingAmount(box->text(), false);
    options.copies = *EntryAmount(Text6.text());
    options.printYield = Check1.value() != 0;
    PrintServings(a, *id, static_cast<int>(count_), options, window->showsDecimals());
    done = true;
  });
  if (!done) return;
  unload();
  if (Form* view = a.forms().findByCaption("Recipe View ")) view->show();
}

void fraPrintServings::Command2_Click() { unload(); }

// Back to the chooser, opened afresh; the recipe window stays disabled.
void fraPrintServings::Command3_Click() {
  App& a = app();
  unload();
  if (auto* recipes = dynamic_cast<RecipeWindow*>(a.forms().find(a.state<ScreenLayout>().frmCurrentRecipe)))
    recipes->showTool("fraPrintOption");
  else if (Form* chooser = a.forms().get("fraPrintOption"))
    chooser->show();
}

void fraPrintServings::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
