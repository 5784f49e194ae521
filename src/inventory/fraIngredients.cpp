// fraIngredients: design, opening and closing, type-ahead and Enter in the
// combo boxes, the grid's mouse, the label clicks, the filter commands and the
// "Tools" entries that open other programs and windows.
#include "inventory/fraIngredients.h"

#include <utility>

#include "core/calculator.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/input/type_ahead.h"
#include "inventory/item_list_grid.h"
#include "inventory/item_picker_refills.h"
#include "inventory/item_rules.h"
#include "platform/app/app.h"

namespace kelvaro {

namespace {
constexpr Color kHighlight{0x0078D7};  // the system's highlight colour
}  // namespace

// Lays out first and binds last, so that texts set while the window is built reach no handler.
fraIngredients::fraIngredients() : Form("fraIngredients") {
  setCaption("Edit Ingredient List");
  move(0, 0, 10920, 9000);
  layoutControls();
  layoutMenus();
  // Each box is paired with the tblingredlist field it is stored in; a renamed field must be
  // changed here too.
  LimitBoxesToFields({{Combo4, "tblingredlist", "ingredientlist"},
                      {txtItemID, "tblingredlist", "ItemID"},
                      {txtUnitS, "tblingredlist", "UnitSpec"},
                      {txtParUnit, "tblingredlist", "ParUnit"},
                      {Combo1, "tblingredlist", "Unit"}});
  bindEvents();
}

void fraIngredients::layoutControls() {
  struct Caption {
    Label* label;
    const char* text;
    int left, top, width;
  };
  const Caption labels[] = {
      {&Label5, "Item ID", 120, 120, 1335},     {&Label1, "Ingredient Item", 1560, 120, 3000},
      {&Label7, "Unit Spec", 120, 840, 1335},   {&Label18, "Unit", 1560, 840, 1215},
      {&Label8, "Unit Price", 2880, 840, 1215}, {&Label3, "Per Unit:", 5640, 840, 1440},
  };
  for (const Caption& c : labels) {
    c.label->setCaption(c.text);
    c.label->move(c.left, c.top, c.width, 255);
  }
  txtItemID.move(120, 360, 1335, 315);
  Combo4.move(1560, 360, 5520, 315);
  Text1.move(1560, 360, 5520, 315);
  Text1.setVisible(false);  // shares the name box's place; only "Ingredient Item" reads it
  txtUnitS.move(120, 1080, 1335, 315);
  txtParUnit.move(1560, 1080, 1215, 315);
  txtUnitP.move(2880, 1080, 1215, 315);
  Command1.setCaption("Actual Cost");
  Command1.setToolTipText(kActualCostToolTip);
  Command1.move(4200, 780, 1335, 300);
  txtCost.move(4200, 1080, 1335, 315);
  Combo1.move(5640, 1080, 1440, 315);
  cmdCategoryAdd.setCaption("Add");
  cmdCategoryAdd.move(7320, 840, 1455, 555);

  Shape1.move(120, 1560, 10440, 660);
  cmdCategoryDelete.setCaption("Delete");  // the words of the button pictures
  cmdCategoryDelete.move(240, 1620, 975, 540);
  Command3.setCaption("Filter ID ");
  Command3.move(1320, 1740, 1095, 315);
  Combo3.move(2520, 1740, 2535, 315);
  // "No Filter" must stay the first entry, since cmdViewAll_Click picks it by index 0.
  for (const char* entry : {"No Filter", "All No Cost Items", "All Recipe Costs", "All Ingredient Costs"})
    Combo3.addItem(entry);
  // A prompt that is none of the entries, set after they are added.
  Combo3.setText("Filter");
  Label2.setCaption("Find Ingredients/Recipes");
  Label2.setToolTipText("Type name of recipe or ingredient in the filter field then click here !");
  Label2.setForeColor(kHighlight);
  Label2.move(5160, 1770, 2415, 255);
  cmdViewAll.setCaption("View All");
  cmdViewAll.move(7680, 1740, 1095, 315);
  Command2.setCaption("Clear");
  Command2.move(9480, 1620, 975, 540);
  Check4.setCaption("Include in Inventory List");
  Check4.move(7320, 2280, 3240, 285);

  flxg.move(120, 2640, 10440, 4800);
  flxg.setFixedCols(0);
  cmdOk.setCaption("OK");
  cmdOk.move(4800, 7560, 1215, 540);

  Text2.setVisible(false);
  lblRow.setCaption("0");
  lblRow.setVisible(false);
  cmdFilterName.setCaption("Filter Name");
  cmdFilterName.setVisible(false);
  cmdRow.setCaption("Rows");
  cmdRow.setVisible(false);
  // Hidden, so they may share one place.
  for (Control* c : std::initializer_list<Control*>{&Text2, &lblRow, &cmdFilterName, &cmdRow}) c->move(120, 7560, 1095, 315);

  int tab = 0;
  // The list's order is the Tab order, counted from 0. Combo4_KeyUp relies on it: the Tab it sends
  // after Enter goes from Combo4 to txtUnitS.
  for (Control* c : std::initializer_list<Control*>{
           &txtItemID, &Combo4, &txtUnitS, &txtParUnit, &txtUnitP, &Command1, &txtCost, &Combo1,
           &cmdCategoryAdd, &Command2, &cmdCategoryDelete, &Combo3, &Command3, &Text1, &cmdViewAll, &flxg,
           &Check4, &cmdOk})
    c->setTabIndex(tab++);
}

void fraIngredients::layoutMenus() {
  // Each row gives the item, its parent and its caption; a parent stands before its children, and
  // "-" is a separating line.
  DesignMenus({
      {&mnuTools, nullptr, "Tools"},
      {&mnuCalc2, &mnuTools, "Calculator"},
      {&mnuConvCalc, &mnuTools, "Conversion Calculator"},
      {&mnuspace, &mnuTools, "-"},
      {&mnuExportOption, &mnuTools, "Export Options"},
      {&mnExport, &mnuExportOption, "Ingredient format (Can be imported back)"},
      {&mnuImport, &mnuTools, "Import"},
      {&mnuspace2, &mnuTools, "-"},
      {&mnuRefresh, &mnuTools, "Refresh Item Filter"},
      {&mnuAttach, &mnuTools, "Attach All Ingredients"},
      {&mnuClearInventory, &mnuTools, "Clear All Inventory Items"},
      {&mnuDeleteAll, &mnuTools, "Delete All Ingredients/Recipes"},
      {&mnuspace8, &mnuTools, "-"},
      {&mnuPrint, &mnuTools, "Print"},
      {&mnuPFile, nullptr, "File"},
      {&mnuPDelete, &mnuPFile, "Delete"},
      {&mnuPInventory, &mnuPFile, "Send To Inventory List"},
  });
  // Hidden in the menu bar only: flxg_MouseDown still opens it as the grid's pop-up.
  mnuPFile.setVisible(false);
}

void fraIngredients::bindEvents() {
  Combo1.onKeyPress = [this](int& k) { Combo1_KeyPress(k); };
  Combo3.onKeyPress = [this](int& k) { Combo3_KeyPress(k); };
  Combo4.onKeyPress = [this](int& k) { Combo4_KeyPress(k); };
  Combo1.onKeyUp = [this](int& k, int shift) { Combo1_KeyUp(k, shift); };
  Combo4.onKeyUp = [this](int& k, int shift) { Combo4_KeyUp(k, shift); };
  // The pointer is captured by value, so each handler keeps its own box after the loop has moved
  // on.
  for (TextBox* box : {&txtItemID, &txtUnitS, &txtParUnit, &txtUnitP, &txtCost})
    box->onKeyUp = [this, box](int& k, int) { EditBox_KeyUp(*box, k); };
  // A press moves the selection, then clicks: a pick its selection change
  // found refused is not asked again by its click.
  flxg.onClick = [this] {
    // The exchange also clears the flag, so a refusal swallows one click and the next one loads
    // its row again.
    if (!std::exchange(pickRefused_, false)) flxg_Click();
  };
  flxg.onSelChange = [this] { flxg_Click(); };  // flxg_SelChange runs the same row load
  flxg.onDblClick = [this] { flxg_DblClick(); };
  flxg.onMouseDown = [this](int button, int shift, int x, int y) {
    // Cleared before anything else, or a refusal left from an earlier press would swallow this
    // one's click.
    pickRefused_ = false;
    flxg_MouseDown(button, shift, x, y);
  };
  Combo4.onClick = [this] { Combo4_Click(); };
  Combo4.onChange = [this] { nameShown_ = Combo4.text(); };
  Label1.onClick = [this] { Label1_Click(); };
  Label2.onClick = [this] { Label2_Click(); };
  cmdCategoryAdd.onClick = [this] { cmdCategoryAdd_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  cmdCategoryDelete.onClick = [this] { cmdCategoryDelete_Click(); };
  cmdFilterName.onClick = [this] { cmdFilterName_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  cmdViewAll.onClick = [this] { cmdViewAll_Click(); };
  cmdRow.onClick = [this] { cmdRow_Click(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  mnuCalc2.onClick = [this] { mnuCalc2_Click(); };
  mnuConvCalc.onClick = [this] { mnuConvCalc_Click(); };
  mnExport.onClick = [this] { mnExport_Click(); };
  mnuImport.onClick = [this] { mnuImport_Click(); };
  mnuRefresh.onClick = [this] { mnuRefresh_Click(); };
  mnuAttach.onClick = [this] { mnuAttach_Click(); };
  mnuClearInventory.onClick = [this] { mnuClearInventory_Click(); };
  mnuDeleteAll.onClick = [this] { mnuDeleteAll_Click(); };
  mnuPrint.onClick = [this] { mnuPrint_Click(); };
  mnuPDelete.onClick = [this] { mnuPDelete_Click(); };
  mnuPInventory.onClick = [this] { mnuPInventory_Click(); };
}

void fraIngredients::Form_Load() {
  // The recipe lines were replaced in: the list is loaded again.
  app().notices().subscribe(*this, "tblingredients", [this] { LoadIngredientGrid(*this); });
  // The two boxes are emptied after the load, so nothing is left in them from it; a load that
  // fails skips both.
  app().guard("Form_Load", [this] {
    LoadIngredientGrid(*this);
    txtCost.setText("");
    Combo1.setText("");
  });
}

void fraIngredients::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  // Closed over an add whose answer was lost: asked by its key first; while
  // the server can't tell, the window stays open with its box.
  App& a = app();
  // The server is asked only when an add is unsettled. The guard gives false when settling fails,
  // and the early return then also leaves the window beneath disabled, as this one stays open.
  if (lostAdd_.unsettled() &&
      !a.guard("Form_QueryUnload", [&] { lostAdd_.settle(MainDatabase(a), "Close it again once it answers."); })) {
    cancel = 1;
    return;
  }
  // Gives the window beneath its input back; reached only when the close is not refused above.
  enableBeneath();
}

// The open editors whose item pickers the list feeds are refilled; each
// refill stands alone, so one that fails leaves only that editor as it was.
// The menu item editor follows the list's table; the ingredient editor is
// refilled through its area's call.
void fraIngredients::Form_Unload(int& /*cancel*/) {
  App& a = app();
  a.changed("tblingredlist");
  ItemPickerRefills& refills = a.state<ItemPickerRefills>();
  // The refill finds the open ingredient editor itself; none open, it does nothing.
  if (refills.LoadIngredientEditor) a.guard("Form_Unload", [&] { refills.LoadIngredientEditor(a); });
  // Found by name, so no header of the suppliers window is needed; when it isn't open the step is
  // skipped.
  if (Form* suppliers = a.forms().find("fraSuppliers")) suppliers->control<TabControl>("SSTab1").setTab(1);
  // A guard of its own, so the settings are read again even after a failed refill.
  a.guard("Form_Unload", [&] { ReloadSettings(a); });
}

void fraIngredients::cmdOk_Click() { unload(); }

// ---- type-ahead and Enter in the combo boxes ----

void fraIngredients::Combo1_KeyPress(int& keyAscii) {
  autocomplete(Combo1, keyAscii);
  // autocomplete has dealt with the key; setting it to 0 keeps the box from entering the character
  // a second time. Combo3 and Combo4 do the same.
  keyAscii = 0;
}

void fraIngredients::Combo3_KeyPress(int& keyAscii) {
  autocomplete(Combo3, keyAscii);
  keyAscii = 0;
}

void fraIngredients::Combo4_KeyPress(int& keyAscii) {
  autocomplete(Combo4, keyAscii);
  keyAscii = 0;
}

void fraIngredients::Combo1_KeyUp(int& keyCode, int /*shift*/) {
  // Enter in the unit box saves at once: cmdCategoryAdd_Click adds or updates by the current mode.
  if (keyCode == keys::kReturn) cmdCategoryAdd_Click();
}

void fraIngredients::Combo4_KeyUp(int& keyCode, int /*shift*/) {
  // Enter moves on to the next field, Unit Spec, and stores nothing.
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
}

// ---- mouse and labels ----

void fraIngredients::flxg_DblClick() { cmdCategoryDelete_Click(); }

void fraIngredients::flxg_MouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
  // Other buttons need nothing here; their pick comes through onSelChange and onClick.
  if (button != keys::kRightButton) return;
  // The entry is offered only while the box is unchecked. The test reads the edit fields, not the
  // grid row under the pointer.
  mnuPInventory.setEnabled(!Check4.isChecked());
  popupMenu(mnuPFile);
}

void fraIngredients::mnuPDelete_Click() { cmdCategoryDelete_Click(); }

void fraIngredients::mnuPInventory_Click() {
  // The box is checked before the save because the save works from the boxes; other edits still
  // waiting in them are stored with it.
  Check4.setValue(1);
  cmdCategoryAdd_Click();
}

// Puts the loaded row's name back over what was typed, from the hidden Text1.
void fraIngredients::Label1_Click() { Combo4.setText(Text1.text()); }

void fraIngredients::Label2_Click() { cmdFilterName_Click(); }

// ---- filters ----

void fraIngredients::ReloadIngredientGrid() {
  // The check mark tells which view is on, so the commands that switch views set it before they
  // load. There is no guard here: a failure goes on to the caller.
  if (mnuRefresh.checked()) FilterIngredientGrid(*this);
  else LoadIngredientGrid(*this);
}

void fraIngredients::cmdFilterName_Click() {
  // On false settleFirst has already shown its box, and the command stops before the mark is
  // changed.
  if (!settleFirst("cmdFilterName_Click")) return;
  // Set before the search so that a later ReloadIngredientGrid repeats the name search rather than
  // the filter. It stays set even if this search fails.
  mnuRefresh.setChecked(true);
  app().guard("cmdFilterName_Click", [this] { FilterIngredientGrid(*this); });
  Combo3.setFocus();
}

void fraIngredients::Command3_Click() {
  if (!settleFirst("Command3_Click")) return;
  // With the mark off, later reloads go by the filter in Combo3 again.
  mnuRefresh.setChecked(false);
  app().guard("Command3_Click", [this] { LoadIngredientGrid(*this); });
  Combo3.setFocus();
}

void fraIngredients::cmdViewAll_Click() {
  // Settled here too, before Combo3 is changed, so a refusal leaves the chosen filter standing;
  // Command3_Click settles again for its own button.
  if (!settleFirst("cmdViewAll_Click")) return;
  // Entry 0 is "No Filter". It is picked first because Command3_Click loads by what the filter box
  // holds.
  Combo3.setListIndex(0);
  Command3_Click();
}

void fraIngredients::mnuRefresh_Click() {
  // Switching the mark only changes how the next reload works; the grid on show is left as it is.
  // Switching it off also sets the filter back, so that reload lists the items unfiltered.
  if (!mnuRefresh.checked()) {
    mnuRefresh.setChecked(true);
    return;
  }
  mnuRefresh.setChecked(false);
  Combo3.setText("No Filter");
}

// ---- other programs and windows ----

void fraIngredients::mnuCalc2_Click() { StartCalculator(app()); }

Form* fraIngredients::showDialog(std::string_view formName) {
  Form* dialog = app().forms().get(formName);
  // Without a dialog this window must stay enabled, as nothing would be there to close and free
  // it.
  if (!dialog) return nullptr;
  dialog->show();
  // Disabled only after the dialog is shown, so if show() throws this window can still be used.
  disableUnder(*dialog);
  return dialog;
}

void fraIngredients::mnuConvCalc_Click() {
  // The call is held in shared state, so this window needs no header of the converter; while it is
  // unset the menu entry does nothing.
  if (auto& open = app().state<ItemPickerRefills>().OpenConverter) open(app(), *this);
}

void fraIngredients::mnExport_Click() { showDialog("fraExportIngreds"); }

}  // namespace kelvaro
