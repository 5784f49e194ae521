// fraPrintPlate: the menu item card's print options.
#include "menu/fraPrintPlate.h"
#include "core/money_entry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/centre_on_screen.h"
#include "core/design_table.h"
#include "core/dialog_close.h"
#include "core/printer_check.h"
#include "core/text_helpers.h"
#include "menu/fraPlate.h"
#include "menu/plate_card.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/print/printer.h"
#include "platform/value/numbers.h"

namespace kelvaro {

fraPrintPlate::fraPrintPlate() : Form("fraPrintPlate") {
  setCaption("Print Plate");
  move(0, 0, 4815 + frameWidth(), 3705 + frameHeight());
  const DesignRow design[] = {
      {&Label1, nullptr, 0, 240, 255, 1335, 255, "Plate Copies", 8.25, true},
      {&Text1, nullptr, 0, 1680, 210, 735, 315, nullptr, 8.25, false},
      {&Check1, nullptr, 0, 240, 720, 2295, 255, nullptr, 8.25, false},
      {&Check2, nullptr, 0, 240, 1080, 3135, 255, nullptr, 8.25, false},
      {&Command2, nullptr, 0, 240, 1560, 1335, 615, "Cancel", 8.25, false},
      {&Command1, nullptr, 0, 3240, 1560, 1335, 615, "Print", 8.25, false},
      {&Label2, nullptr, 0, 240, 2400, 495, 255, "Note:", 8.25, true},
      {&Label3, nullptr, 0, 780, 2400, 3795, 1095,
       "By selecting 'Print Cover Page' the first option 'Print Picture' will automatically be deselected. Also, "
       "description/tabletalk will be printed right below the picture.",
       8.25, false},
  };
  ApplyDesign(design);
  Check1.setCaption("Print Picture (if present)");
  Check2.setCaption("Print Cover Page (Includes Tabletalk)");
  // Picture buttons: their faces show the words of their icons.
  for (CommandButton* button : {&Command2, &Command1}) button->setStyle(1);
  Text1.setText("1");
  int tab = 0;
  for (Control* c : std::initializer_list<Control*>{&Text1, &Check1, &Check2, &Command1, &Command2})
    c->setTabIndex(tab++);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void fraPrintPlate::Form_Load() { CentreOnScreen(*this); }

// Cover pages first (each its own job; the picture then stays off the card),
// then for each menu item its options stored and its card printed, one job
// a card. The editor's Text3 keeps its list position: the card is handed
// the item's id.
void fraPrintPlate::Command1_Click() {
  App& a = app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  auto* editor = a.forms().find<fraPlate>();
  // The copies are a plain number from 0 to 9,999 (a blank none), rounded to
  // a whole one; "3 copies", "none" or "1,000" is refused.
  const std::optional<double> copiesTyped = TypedAmount(Text1.text());
  if (!copiesTyped || *copiesTyped < 0 || *copiesTyped > 9999) {
    a.dialogs().msgBox("Plate Copies must be a number from 0 to 9,999, such as 2.", MsgButtons::OK, "Quantity");
    Text1.setFocus();
    return;
  }
  const double typed = *copiesTyped;
  if (Check2.value() == 1) {
    const double covers = Round(typed);
    for (double i = 0; i < covers; ++i) {
      if (editor) editor->cmdPrintpic_Click();
      Check1.setValue(0);
    }
  }
  std::vector<std::int64_t> ids;
  const bool several = editor && editor->lstPlate.selCount() > 1;
  if (several) {
    for (int i : editor->lstPlate.selectedIndexes()) ids.push_back(editor->lstPlate.itemData(i));
  } else if (editor && editor->lstPlate.listIndex() >= 0) {
    ids.push_back(editor->lstPlate.itemData(editor->lstPlate.listIndex()));
  }
  const plates::PrintOptions options{
      static_cast<std::int64_t>(Round(typed)),
      several ? std::nullopt : std::optional<std::string>(Check1.value() == 1 ? "Yes" : "No")};
  a.guard("Command1_Click", [&] {
    Printer& printer = a.printers().printer();
    for (std::int64_t id : ids) PrintPlates(a, printer, id, options);
  });
  unload();
}

void fraPrintPlate::Command2_Click() { unload(); }

void fraPrintPlate::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
