// fraIngredients: the item master list window ("Edit Ingredient List"). A
// grid of the items of tblingredlist with its filters and name search, one
// item at a time in the edit fields above it, the list-wide commands in the
// "Tools" menu and the grid's pop-up menu. The design, opening, closing,
// type-ahead keys, mouse and label clicks are in fraIngredients.cpp; the row
// load, save, clear and keyboard stepping in fraIngredients_edit.cpp; the
// delete, attach, import and print commands in fraIngredients_tools.cpp.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalog/item_list_records.h"
#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Database;
struct ItemColumns;

class fraIngredients : public Form {
 public:
  fraIngredients();
  App& app() const { return *Form::app(); }

  // Edit fields
  Label Label5{this, "Label5"};
  TextBox txtItemID{this, "txtItemID"};
  Label Label1{this, "Label1"};
  ComboBox Combo4{this, "Combo4"};  // the item name box
  TextBox Text1{this, "Text1"};     // the name of the grid row last loaded
  Label Label7{this, "Label7"};
  TextBox txtUnitS{this, "txtUnitS"};
  Label Label18{this, "Label18"};
  TextBox txtParUnit{this, "txtParUnit"};
  Label Label8{this, "Label8"};
  TextBox txtUnitP{this, "txtUnitP"};
  CommandButton Command1{this, "Command1"};  // "Actual Cost"
  TextBox txtCost{this, "txtCost"};
  Label Label3{this, "Label3"};
  ComboBox Combo1{this, "Combo1"};  // the unit list
  CommandButton cmdCategoryAdd{this, "cmdCategoryAdd"};  // "Add" / "Update", drawn from the mode
  // Filter band
  Shape Shape1{this, "Shape1"};
  CommandButton cmdCategoryDelete{this, "cmdCategoryDelete"};
  CommandButton Command3{this, "Command3"};  // "Filter ID "
  ComboBox Combo3{this, "Combo3"};           // the filter box
  Label Label2{this, "Label2"};              // "Find Ingredients/Recipes"
  CommandButton cmdViewAll{this, "cmdViewAll"};
  CommandButton Command2{this, "Command2"};  // clear
  CheckBox Check4{this, "Check4"};           // "Include in Inventory List"
  Grid flxg{this, "flxg"};
  // The items flxg lists as read (the columns of its select), in its order
  // (by data row): the row load takes its texts from them, not from the
  // grid, and an Update of the loaded one rests on them. The grid alone
  // holds the cells' texts.
  std::vector<std::vector<Variant>> listedReads;
  CommandButton cmdOk{this, "cmdOk"};
  // Hidden state and subroutines
  TextBox Text2{this, "Text2"};  // shows the ingredid of the loaded row
  Label lblRow{this, "lblRow"};  // shows the grid row of the loaded item
  CommandButton cmdFilterName{this, "cmdFilterName"};
  CommandButton cmdRow{this, "cmdRow"};

  Menu mnuTools{this, "mnuTools"};
  Menu mnuCalc2{this, "mnuCalc2"};
  Menu mnuConvCalc{this, "mnuConvCalc"};
  Menu mnuspace{this, "mnuspace"};
  Menu mnuExportOption{this, "mnuExportOption"};
  Menu mnExport{this, "mnExport"};
  Menu mnuImport{this, "mnuImport"};
  Menu mnuspace2{this, "mnuspace2"};
  Menu mnuRefresh{this, "mnuRefresh"};
  Menu mnuAttach{this, "mnuAttach"};
  Menu mnuClearInventory{this, "mnuClearInventory"};
  Menu mnuDeleteAll{this, "mnuDeleteAll"};
  Menu mnuspace8{this, "mnuspace8"};
  Menu mnuPrint{this, "mnuPrint"};
  Menu mnuPFile{this, "mnuPFile"};  // hidden: the grid's pop-up menu
  Menu mnuPDelete{this, "mnuPDelete"};
  Menu mnuPInventory{this, "mnuPInventory"};

  // Type-ahead and keys
  void Combo1_KeyPress(int& keyAscii);
  void Combo3_KeyPress(int& keyAscii);
  void Combo4_KeyPress(int& keyAscii);
  void Combo1_KeyUp(int& keyCode, int shift);
  void Combo4_KeyUp(int& keyCode, int shift);
  // Enter, Down and Up of the five edit boxes (one routine, the box given).
  void EditBox_KeyUp(TextBox& box, int keyCode);
  // Grid and labels
  void flxg_Click();
  void flxg_DblClick();
  void flxg_MouseDown(int button, int shift, int x, int y);
  void Combo4_Click();
  void Label1_Click();
  void Label2_Click();
  // Buttons
  void cmdCategoryAdd_Click();
  void Command1_Click();
  void Command2_Click();
  void cmdCategoryDelete_Click();
  void cmdFilterName_Click();
  void Command3_Click();
  void cmdViewAll_Click();
  void cmdRow_Click();
  void cmdOk_Click();
  // Menus
  void mnuCalc2_Click();
  void mnuConvCalc_Click();
  void mnExport_Click();
  void mnuImport_Click();
  void mnuRefresh_Click();
  void mnuAttach_Click();
  void mnuClearInventory_Click();
  void mnuDeleteAll_Click();
  void mnuPrint_Click();
  void mnuPDelete_Click();
  void mnuPInventory_Click();

  // The reload after a change of the list: the name search while "Refresh
  // Item Filter" is checked, else the filter.
  void ReloadIngredientGrid();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  void layoutControls();
  void layoutMenus();
  void bindEvents();
  // Shows a dialog of another area modeless and disables this window; a
  // dialog not built yet opens nothing. Returns the dialog, or null.
  Form* showDialog(std::string_view formName);
  // The edit fields after a save or a delete: emptied, the unit "None".
  void resetEditFields();
  // After a press that stored nothing: the list read again and the loaded
  // item picked as it now stands (the fields of a new item when it is gone).
  void showLoadedAsItStands();
  // Whether the save adds a new item or updates the row loaded.
  enum class SaveMode { Add, Update };
  SaveMode mode_ = SaveMode::Add;
  void setMode(SaveMode mode);
  // The ingredid of the loaded row as the grid holds it; empty when none.
  std::string loadedKey_;
  void setLoadedKey(const std::string& key);
  // The loaded item as read, and its boxes' texts as they were filled from
  // it (name, Item ID, Unit Spec, Unit, Unit Price, cost, unit, inventory):
  // an Update writes only the boxes changed since, while the item stands.
  struct LoadedItem {
    LoadedListedItem read;
    std::array<std::string, 8> shown;
  };
  std::optional<LoadedItem> loaded_;
  std::array<std::string, 8> boxTexts() const;
  bool updateLoaded(Database& db, const ItemColumns& typed, std::string& refusal);
  // The add whose commit was not known, asked by the next Add and every road
  // out (Clear, View All and the filters, another row picked, the close box)
  // before it goes on.
  WriteKey lostAdd_;
  // Asks by lostAdd_, and reads again the grid a stored add could not read:
  // false, its box shown, while the server can't tell or read; found stored,
  // the window goes on as after a stored add (`reshown` set).
  bool settleFirst(const char* source, bool* reshown = nullptr);
  // After an add stood: the grid read again, the fields emptied for the next.
  void showAdded();
  bool gridUnread_ = false;  // a stored add's grid reading failed: read before the next press
  // The grid row of the loaded item, the one the arrow keys step from.
  int pickedRow_ = 0;
  void setPickedRow(int row);
  // The road of every change of the row the boxes show: settleBeforePick,
  // then the row loaded (selected in the grid with `select`).
  void pickRow(int row, bool select, const char* source);
  // Before any pick replaces the boxes: nothing to settle (Clear), the lost
  // add and the grid settled (ShownAnew: the grid may have been read again),
  // or refused while the server can't tell (its box shown).
  enum class PickRoad { Clear, ShownAnew, Refused };
  PickRoad settleBeforePick(const char* source);
  // The name box's text as typed or set by the window, shown again over a
  // refused pick from its list (a pick changes it without a Change).
  std::string nameShown_;
  bool pickRefused_ = false;   // the last press's pick waits on the server
  bool keepingShown_ = false;  // the window moves the grid's selection itself
  void selectRow(int row);
  void showRow(int row);  // selected, then loaded
  void loadRow(int row);
  // The listed row's cell as the grid shows it (the ingredid in kKeyCell);
  // "" past the rows.
  static constexpr int kKeyCell = 7;
  std::string listedCell(int row, int col) const;
  int rowOfKey(const std::string& key) const;  // 0: not listed
};

}  // namespace kelvaro
