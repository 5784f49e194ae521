// fraEditIngredient: "Edit Ingredients", the lines of the recipe open in the
// recipe window. An entry band (measure type, quantity, unit, ingredient,
// preparation) adds or updates one line; the grid lists the lines by order
// number, a click loads one, Up and Down exchange order numbers, the delete
// button removes the loaded line. The "Costing" page computes the recipe's
// total cost and enters the recipe as an item; the recipe window also loads
// the window unseen and presses its buttons. Closing recosts the recipe and
// redraws the recipe window's ingredient grid. The handlers are split by
// topic: the lines (ingredient_lines.cpp), the costing and the close
// (ingredient_costing.cpp), the picture (ingredient_picture.cpp).
// Loading and costing: the grid lists every line of the recipe with its
// cost from its item; its hidden columns 6-9 hold the line id, weight, item
// key and main mark, which the costing routines read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/forms/forms.h"
#include "recipes/edit_mode.h"
#include "recipes/costing_rules.h"
#include "recipes/ingredient_records.h"

namespace kelvaro {

class App;
class RecipeWindow;

class fraEditIngredient : public Form {
 public:
  fraEditIngredient();
  App& app() const { return *Form::app(); }

  // Entry band.
  Label Label8{this, "Label8"};
  ControlArray<ComboBox> Combo3Array{this, "Combo3"};
  ComboBox& Combo3 = Combo3Array.add(0);
  ControlArray<TextBox> txtInputArray{this, "txtInput"};
  TextBox& txtInput = txtInputArray.add(0);
  Label Label9{this, "Label9"};
  Label Label3{this, "Label3"};
  ComboBox Combo1{this, "Combo1"};
  Label Label2{this, "Label2"};
  ComboBox Combo2{this, "Combo2"};
  Label Label15{this, "Label15"};
  TextBox txtPrep{this, "txtPrep"};
  CommandButton cmdAdd{this, "cmdAdd"};
  CheckBox chkAddIngred{this, "chkAddIngred"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdDeleteIngredient{this, "cmdDeleteIngredient"};
  CommandButton cmdExit{this, "cmdExit"};

  TabControl SSTab1{this, "SSTab1"};
  // "Ingredients".
  Grid flxg{this, "flxg"};
  UpDown UpDown1{this, "UpDown1"};
  Label Label1{this, "Label1"};
  Label Label7{this, "Label7"};
  Label Label4{this, "Label4"};
  Label Label5{this, "Label5"};
  // "Costing".
  Label Label10{this, "Label10"};
  Label Label11{this, "Label11"};
  Label Label17{this, "Label17"};
  Label Label12{this, "Label12"};
  TextBox txtLaborCost{this, "txtLaborCost"};
  Label Label13{this, "Label13"};
  Label lblRecipeCost{this, "lblRecipeCost"};
  Label Label14{this, "Label14"};
  TextBox txtWaste{this, "txtWaste"};
  Label Label16{this, "Label16"};
  CommandButton Command2{this, "Command2"};
  // "Picture".
  PictureBox Picture1{this, "Picture1"};
  CommandButton cmdAddP{this, "cmdAddP"};
  CommandButton cmdDeleteP{this, "cmdDeleteP"};
  CommandButton cmdLoadPic{this, "cmdLoadPic"};
  CommandButton cmdPrint{this, "cmdPrint"};
  // Hidden working values and routine buttons.
  TextBox Text1{this, "Text1"};
  TextBox Text2{this, "Text2"};  // shows the loaded line's key
  TextBox Text3{this, "Text3"};
  TextBox Text4{this, "Text4"};  // shows the loaded line's item id
  TextBox txtMainUnit{this, "txtMainUnit"};
  Label lblLaborCost{this, "lblLaborCost"};
  Label Label6{this, "Label6"};
  CommandButton cmdUpdateCost{this, "cmdUpdateCost"};
  CommandButton cmdPercentages{this, "cmdPercentages"};
  CommandButton cmdQuanties{this, "cmdQuanties"};
  CommandButton cmdUp{this, "cmdUp"};
  CommandButton cmdDown{this, "cmdDown"};

  // Tools menu and the grid's pop-up.
  Menu mnuTools2{this, "mnuTools2"};
  Menu mnuAllIngreds{this, "mnuAllIngreds"};
  Menu mnuAttachAll{this, "mnuAttachAll"};
  Menu mnuUpdateQt{this, "mnuUpdateQt"};
  Menu mnuPct{this, "mnuPct"};
  Menu mnuDeselectMain{this, "mnuDeselectMain"};
  Menu mnuConvertM{this, "mnuConvertM"};
  Menu mnuPFile{this, "mnuPFile"};
  Menu mnuPDelete{this, "mnuPDelete"};
  Menu mnuPConvert{this, "mnuPConvert"};

  // LoadIngredientEditor: pickers, grid, recipe cost, next order number,
  // main ingredient and the stored cost fields of the current recipe.
  void LoadIngredientEditor();
  // Stores the Cost column into the lines it lists (a saved recipe only).
  bool SaveIngredientLineCosts();  // whether the lines' costs were stored
  // Links the current recipe's lines to items, reloads the costs and stores
  // them, then shows the "Ingredients" page.
  bool RunCostingSequence();  // whether the lines' costs were stored
  // The recipe costed, then the editor closed. Worked out at once where it
  // can (SaveWholeCosting); else costed (Command2), then closed, which
  // costs it again from its lines linked and reloaded: the close's reads
  // before its first write go with the first costing's commit.
  void costAndClose();

  // The recipe's cost (Label5 and lblRecipeCost) and its total cost
  // (Label16) in cents, as they show them; the recipe window's cost
  // analysis works from these.
  std::int64_t recipeCostCents() const { return recipeCostCents_; }
  std::int64_t totalCostCents() const { return totalCostCents_; }

  // Add stores a new line; Update (a line clicked) rewrites it.
  EditMode mode() const { return mode_; }
  void cmdAdd_Click();
  void flxg_Click();
  void cmdUp_Click();
  void cmdDown_Click();
  void cmdDeleteIngredient_Click();
  void Combo3_Click();
  void Command1_Click();
  void Command2_Click();
  void cmdUpdateCost_Click();
  void cmdPercentages_Click();
  void cmdQuanties_Click();
  void mnuDeselectMain_Click();
  void cmdExit_Click();
  void cmdAddP_Click();
  void cmdLoadPic_Click();
  void cmdDeleteP_Click();
  void cmdPrint_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  void layoutControls();
  // The recipe every routine works on (the recipe window's current one).
  std::optional<std::int64_t> recipeId() const;
  // The item the recipe is kept as when its stored name is the one shown
  // ("" for none): what the costing's read of it is asked for ahead by.
  std::string likelyItemName() const;
  void setMode(EditMode mode);  // the mode, and cmdAdd drawn from it
  EditMode mode_ = EditMode::Add;
  // The line loaded by a click, and the hidden Text2 drawn from it.
  void setLoadedLine(std::optional<std::int64_t> id);
  // The loaded line's item id as stored (empty: none), and the hidden Text4
  // drawn from it.
  void setLoadedItem(std::string item);
  std::optional<std::int64_t> loadedLine_;
  std::string loadedItem_;
  void moveLine(int neighbour);
  void selectAndLoad(int row, int lastCol);
  void ShowPrepTimeHours();
  // The prep time in decimal hours, as lblLaborCost shows it: the labour
  // cost's hours.
  double laborHours_ = 0;
  // Each cost and the labels drawn from it; `shown` is the text shown.
  void showRecipeCost(const std::string& shown);
  void showTotalCost(const std::string& shown);
  std::int64_t recipeCostCents_ = 0;
  std::int64_t totalCostCents_ = 0;
  // The main ingredient's weight; none (after the message) without one.
  std::optional<double> mainWeight();
  void refreshRecipeWindow(RecipeWindow& w);
  // The saved recipe's whole costing at once, with the Scale press's
  // servings, before the editor's close (`closing`: by it): stored (true)
  // or failed (false, the error shown); none when it takes its steps one
  // by one.
  std::optional<bool> costAtOnce(bool closing);
  // What costAndClose did before its close: the close then costs no more
  // (at once) or takes the steps (none).
  bool costedBeforeClose_ = false;
  std::optional<bool> costedAtOnce_;
  // The pickers' entries as last read, and the reading the pickers show
  // (0: none, the editor loaded unseen).
  void fillPickers(Database& db);
  PickerEntries pickers_;
  std::uint64_t pickersShown_ = 0;
  // The recipe's lines as the grid last showed them.
  ShownLines lines_;
  // The recipe's cost fields as last read or stored (RecipeCostFields::
  // stored; none before a read): the costing writes the rate and the waste
  // only while they stand so.
  std::optional<LoadedCostFields> costFieldsRead_;
  // Each shown line's grid cells and cost, by its id: a reload formats
  // again only the lines that changed.
  struct GridRow {
    EditorLine line;
    std::vector<std::string> cells;
    double costValue = 0;  // the cost as the grid shows it
  };
  static GridRow FormatGridRow(const EditorLine& line);
  std::unordered_map<std::int64_t, GridRow> gridRows_;
  // The line ids in the grid's order, by data row: a row's line and values
  // come from here, never from its cells.
  std::vector<std::int64_t> shownIds_;
  // The line shown in a grid row; none for the header or an empty row.
  const GridRow* shownRow(int row) const;
  // The grid row that shows the line; 0 when it shows none.
  int rowOfLine(std::int64_t line) const;
  const GridRow* loadedRow() const;
  // After a press that stored nothing: the lines as they now stand, the
  // line the press was of loaded again where it stands (into the boxes when
  // `intoBoxes`, else kept with the entry the user typed).
  void reloadAfterRefusal(std::optional<std::int64_t> line, bool intoBoxes);
};

}  // namespace kelvaro
