// The recipe manager, main window of the recipe book, in its two layouts:
// frmMain (800 x 600) and frmMain2 (1024 x 768). One class, two layout
// tables (recipe_window_layout.cpp); every other window reaches the one in
// use through frmCurrentRecipe (CurrentRecipeWindow below) and its control
// names, which are therefore the same in both. The handlers are split by
// topic: the list and selection (recipe_list.cpp), showing a recipe
// (show_recipe.cpp), scaling, the quantity display and the unit systems
// (recipe_scale.cpp), portioning (recipe_portioning.cpp), the print entry
// and the tool commands (recipe_commands.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "platform/value/variant.h"
#include "recipes/recipe_records.h"

namespace kelvaro {

class App;
struct RecipeLayout;
struct DisplayForm;
enum class UnitSystem;

class RecipeWindow : public Form {
 public:
  explicit RecipeWindow(const RecipeLayout& layout);
  App& app() const { return *Form::app(); }
  const RecipeLayout& layout() const { return layout_; }

  // The one frame every control lies in (element 0 of frmAll).
  ControlArray<Frame> frmAllArray{this, "frmAll"};
  Frame& frmAll = frmAllArray.add(0);

  // Recipe list and search, left column.
  Label Label5{this, "Label5"};
  ComboBox Combo1{this, "Combo1"};
  Label Label20{this, "Label20"};
  Label Label21{this, "Label21"};
  Label Label6{this, "Label6"};
  ListBox lstRecipeList{this, "lstRecipeList"};

  // Recipe header, top right.
  Label Label1{this, "Label1"};
  TextBox txtRecipeName{this, "txtRecipeName"};
  Label Label2{this, "Label2"};
  TextBox Text4{this, "Text4"};
  Label Label3{this, "Label3"};
  TextBox txtScale{this, "txtScale"};
  CommandButton cmdScale{this, "cmdScale"};
  Label Label18{this, "Label18"};
  TextBox Text5{this, "Text5"};
  Label Label14{this, "Label14"};
  TextBox Text1{this, "Text1"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  CommandButton cmdEditIngredients{this, "cmdEditIngredients"};
  CheckBox Check1{this, "Check1"};
  Label Label19{this, "Label19"};
  Label Label11{this, "Label11"};

  // Ingredients, middle right.
  Grid flxg{this, "flxg"};
  Label Label13{this, "Label13"};
  Label Label15{this, "Label15"};
  ControlArray<Label> Label7Array{this, "Label7"};
  Label& Label7 = Label7Array.add(0);
  Label Label12{this, "Label12"};
  CommandButton cmdCosting{this, "cmdCosting"};
  CommandButton cmdEditCategories{this, "cmdEditCategories"};

  // Tab control: directions, notes, portioning.
  TabControl SSTab1{this, "SSTab1"};
  Grid flxg2{this, "flxg2"};
  CommandButton cmdDirections{this, "cmdDirections"};
  ProgressBar PBar1{this, "PBar1"};
  ControlArray<TextBox> TextBox1Array{this, "TextBox1"};
  TextBox& TextBox1 = TextBox1Array.add(1);  // the notes box
  ControlArray<Frame> Frame1Array{this, "Frame1"};
  Frame& Frame1 = Frame1Array.add(1);  // "Portioning"
  Label Label4{this, "Label4"};
  TextBox txtAmount{this, "txtAmount"};
  Label Label16{this, "Label16"};
  ComboBox cboUnits{this, "cboUnits"};
  Label Label17{this, "Label17"};
  TextBox txtPortions{this, "txtPortions"};
  CheckBox chkDozen{this, "chkDozen"};
  CommandButton cmdCalculate{this, "cmdCalculate"};
  CommandButton cmdNewServings{this, "cmdNewServings"};
  CommandButton cmdClearPortions{this, "cmdClearPortions"};
  Frame Frame2{this, "Frame2"};  // "Yield Measure"
  OptionButton optUSWt{this, "optUSWt"};
  OptionButton optUSOunce{this, "optUSOunce"};
  OptionButton optUSVol{this, "optUSVol"};
  OptionButton optMetrickg{this, "optMetrickg"};
  OptionButton optMetricWt{this, "optMetricWt"};
  OptionButton optMetricL{this, "optMetricL"};
  OptionButton optMetricVol{this, "optMetricVol"};
  CommandButton cmdSaveYield{this, "cmdSaveYield"};

  // Picture buttons along the bottom.
  CommandButton cmdNewRecipe{this, "cmdNewRecipe"};
  CommandButton cmdViewAll{this, "cmdViewAll"};
  CommandButton cmdMPrint{this, "cmdMPrint"};
  CommandButton cmdDelete{this, "cmdDelete"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdCopy{this, "cmdCopy"};
  CommandButton cmdSave{this, "cmdSave"};

  // Hidden working controls the recipe routines read and write by name.
  TextBox Text2{this, "Text2"};
  TextBox Text3{this, "Text3"};
  TextBox Text6{this, "Text6"};
  TextBox Text7{this, "Text7"};
  TextBox Text8{this, "Text8"};
  TextBox Text9{this, "Text9"};
  TextBox Text10{this, "Text10"};
  Label Label8{this, "Label8"};
  Label Label9{this, "Label9"};
  Label Label10{this, "Label10"};
  Grid flxg3{this, "flxg3"};
  CommandButton cmdCost{this, "cmdCost"};

  // Controls of the 1024 x 768 layout only (null in frmMain): the quantity
  // display options and two command entry points.
  std::unique_ptr<OptionButton> Option3, Option4, Option5;
  std::unique_ptr<CommandButton> cmdNewrecipe2, cmdStart;

  // Menus: File, Tools (Edit), Recipe and the list's pop-up.
  Menu mnuFile{this, "mnuFile"};
  Menu Calculator{this, "Calculator"};
  Menu Calc{this, "Calc"};
  Menu mnuQuantityDisp{this, "mnuQuantityDisp"};
  Menu mnuDecimals{this, "mnuDecimals"};
  Menu mnuSmartFractions{this, "mnuSmartFractions"};
  Menu mnuCurrency{this, "mnuCurrency"};
  Menu mnuSep1{this, "mnuSep1"};
  Menu Import{this, "Import"};
  Menu mnuExport{this, "mnuExport"};
  Menu mnuExportAll{this, "mnuExportAll"};
  Menu mnuSep2{this, "mnuSep2"};
  Menu BackupOptions{this, "BackupOptions"};
  Menu Backup{this, "Backup"};
  Menu mnuTransfer{this, "mnuTransfer"};
  Menu RestoreAutobackup{this, "RestoreAutobackup"};
  Menu mnuRestoreDefault{this, "mnuRestoreDefault"};
  Menu mnuSep3{this, "mnuSep3"};
  Menu mnuPrint{this, "mnuPrint"};
  Menu Exit{this, "Exit"};
  Menu Edit{this, "Edit"};
  Menu Units{this, "Units"};
  Menu Categories{this, "Categories"};
  Menu Ingredients{this, "Ingredients"};
  Menu mnuSep4{this, "mnuSep4"};
  Menu mnuPlate{this, "mnuPlate"};
  Menu mnumeal{this, "mnumeal"};
  Menu mnuSep5{this, "mnuSep5"};
  Menu mnuGlossary{this, "mnuGlossary"};
  Menu Substitutions{this, "Substitutions"};
  Menu Recipe{this, "Recipe"};
  Menu Copy{this, "Copy"};
  Menu New{this, "New"};
  Menu DeleteR{this, "DeleteR"};
  Menu mnuInventory{this, "mnuInventory"};
  Menu mnuSep6{this, "mnuSep6"};
  Menu mnuSearch{this, "mnuSearch"};
  Menu mnuFind{this, "mnuFind"};
  Menu mnuRefresh{this, "mnuRefresh"};
  Menu AllRecipes{this, "AllRecipes"};
  Menu AttachIngreds{this, "AttachIngreds"};
  Menu mnuAttachEmbed{this, "mnuAttachEmbed"};
  Menu mnuAdvanced{this, "mnuAdvanced"};
  Menu mnuRemove{this, "mnuRemove"};
  Menu mnuDeleteAll{this, "mnuDeleteAll"};
  Menu mnuDuplicates{this, "mnuDuplicates"};
  Menu mnuRemoveCategory{this, "mnuRemoveCategory"};
  Menu mnuRemoveMethods{this, "mnuRemoveMethods"};
  Menu mnuPRecipe{this, "mnuPRecipe"};
  Menu mnuPCopy{this, "mnuPCopy"};
  Menu mnuPDelete{this, "mnuPDelete"};
  Menu mnuPPrint{this, "mnuPPrint"};
  Menu mnuPExport{this, "mnuPExport"};
  Menu mnuPView{this, "mnuPView"};
  Menu mnuPSpace{this, "mnuPSpace"};
  Menu mnuPCostA{this, "mnuPCostA"};
  Menu mnuPCategories{this, "mnuPCategories"};
  Menu mnuPInventory{this, "mnuPInventory"};

  // The id of the new recipe being entered, kept by the New Recipe command
  // from its insert while the list is disabled; see CurrentRecipeId.
  std::optional<std::int64_t> newRecipeId;
  // The new recipe's row whose commit was not known, asked by the next New Recipe.
  WriteKey lostNewRecipe;
  // The same for a recipe without a name (Label6) and for a copy (its
  // source's id as what it was sent for), asked by their next press.
  WriteKey lostBlankRecipe;
  WriteKey lostCopy;
  // The recipe shown, as read (RecipeHeader::read), which its saves check;
  // none while none is shown.
  std::optional<LoadedRecipeHeader> shownHeader;

  // The Backup Options commands (recipe_backup_commands.cpp).
  void Backup_Click();
  void RestoreAutobackup_Click();
  void mnuTransfer_Click();

  // The list and selection (recipe_list.cpp).
  void cmdViewAll_Click();
  void lstRecipeList_Click();
  void lstRecipeList_MouseDown(int button);
  void Label6_Click();
  // Showing the recipe's full view (flxg double-click, mnuPView).
  void flxg_DblClick();
  // The yield measure options store the chosen measure (show_recipe.cpp).
  void saveYieldMeasure();
  // The option of a yield measure code; null for no measure.
  OptionButton* yieldOption(std::string_view code);
  // Scaling, the quantity display and the unit systems (recipe_scale.cpp).
  void cmdScale_Click();
  // The servings Scale stores for the "Serves:" text; none when it refuses
  // the text (no quantity, none or fewer).
  std::optional<std::string> servingsToScale() const;
  // The ingredient editor's costing stored these servings of the recipe
  // with its own writes: the Scale press that follows it writes nothing.
  void servingsStoredWithCosting(std::int64_t id, std::string servings) {
    servingsStored_ = std::pair{id, std::move(servings)};
  }
  void txtScale_KeyUp(int keyCode);
  void mnuDecimals_Click();
  void mnuSmartFractions_Click();
  // Portioning (recipe_portioning.cpp).
  void cmdCalculate_Click();
  void cmdNewServings_Click();
  void cmdClearPortions_Click();
  // New Recipe, Save, Cancel (recipe_edit.cpp).
  void cmdNewRecipe_Click();
  // The window in new-recipe mode over the new row `id`, its defaults shown.
  void showNewRecipe(std::int64_t id);
  // A New Recipe whose commit was not known asked about by its key (`source`
  // names the step, `pressAgain` what to do once the server answers): found
  // stored, it is the new recipe shown. False while the server can't tell
  // (its box shown).
  bool settleNewRecipe(const char* source, const char* pressAgain);
  void cmdSave_Click();
  void cmdCancel_Click();
  // Delete and Copy (recipe_delete_copy.cpp).
  void cmdDelete_Click();
  void cmdCopy_Click();
  // The print entry and the tools (recipe_commands.cpp).
  void mnuPrint_Click();
  void mnuPlate_Click();
  void cmdEditIngredients_Click();
  // The costing commands (recipe_costing_commands.cpp).
  void cmdCosting_Click();
  void cmdCost_Click();
  void AttachIngreds_Click();
  void mnuAttachEmbed_Click();
  void mnuInventory_Click();
  void Label19_Click();
  // Writes the ids of the selected recipes, top to bottom, to "recipeid.txt"
  // for the exporters (recipe_list.cpp).
  void WriteSelectedRecipeIds();
  // The export commands (recipe_export_commands.cpp).
  void mnuExport_Click();
  void mnuExportAll_Click();
  void mnuPExport_Click();
  void mnuDeleteAll_Click();
  // The recipe import, refused while recipes named "... - New" are left
  // (recipe_import.cpp).
  void Import_Click();
  void mnuRestoreDefault_Click();
  void mnuRemoveCategory_Click();
  void mnuRemoveMethods_Click();
  void Calc_Click();
  void Calculator_Click();
  void Exit_Click();
  // Opens a window of the recipe book modeless by name and disables this
  // one; a window not built yet opens nothing. The window shown, or null.
  Form* showTool(std::string_view formName);
  // The print entry of this window or of the recipe view (`opener`, which
  // the print dialog shown disables).
  void startPrint(Form& opener);
  // The shown recipe's servings as stored, which Label12 shows; empty while
  // none is shown.
  const std::string& storedServings() const { return storedServings_; }
  void showStoredServings(std::string servings);
  // The shown recipe's yield as the number Label13 shows ("2.5" is 2.5, ""
  // is 0), and its unit as Label15 shows it; the portioning and the cost
  // per yield work from these.
  double shownYield() const { return shownYield_; }
  const std::string& yieldUnit() const { return yieldUnit_; }
  // Whether the quantities show as decimals (the Decimals mark the display
  // draws), for the prints that show them as the window does.
  bool showsDecimals() const { return mnuDecimals.checked(); }
  // The recipe of the list's current entry; none while there is none.
  std::optional<std::int64_t> listedRecipe() const {
    const int index = lstRecipeList.listIndex();
    if (index < 0) return std::nullopt;
    return lstRecipeList.itemData(index);
  }
  // The recipes chosen in the list, in list order.
  std::vector<std::int64_t> chosenRecipes() const {
    std::vector<std::int64_t> ids;
    for (int index : lstRecipeList.selectedIndexes()) ids.push_back(lstRecipeList.itemData(index));
    return ids;
  }
  void showYield(const std::string& amount);
  void showYieldUnit(std::string unit);
  // Selects the option of the measure the shown recipe has stored. Its
  // Click stores the measure and shows the recipe again, but at the
  // window's opening: the opening writes nothing and shows the first recipe
  // once.
  void markStoredMeasure(OptionButton& option);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Resize() override;

 private:
  void layoutControls();
  void layoutMenus();
  void bindEvents();
  void bindCommands();
  void bindScaling();
  void bindPortioning();
  void showQuantityDisplay(const DisplayForm& form);
  void setQuantityDisplay(const DisplayForm& form);
  void convertUnits(UnitSystem system);
  // The unit options as the shown recipe's yield measure stands stored,
  // without their Click (neither when it can't be read).
  void showStoredUnitSystem();
  void bindCostingCommands();
  void bindCleanupCommands();
  void bindExportCommands();
  void bindBackupCommands();
  bool importedDuplicatesFound(bool backup);
  void runBookWalk(const std::string& question, const std::string& title,
                   const std::function<ToldOutcome(App&)>& walk);
  void headerKeyUp(int keyCode);
  // `stored` runs once the header is stored; `readsOfShown` asks for the
  // reads of the recipe shown after it ahead (its id and name).
  bool savedExisting(std::int64_t id, const std::string& servings, const std::function<void()>& stored,
                     const std::function<void(std::int64_t, const std::string&)>& readsOfShown);
  bool saveNew();
  // `beforeShowing` (when set) is told the recipe the list shows next, once
  // it is read, to ask for reads ahead (ListAllRecipes).
  void reloadList(const std::function<void(std::int64_t, const std::string&)>& beforeShowing = {});
  // Whether reloadList runs the name search again, and whether it lists the
  // whole book.
  bool searchesAfterSave() const;
  bool listsWholeBookAfterSave() const;
  void discardNewRecipe();
  // False when nothing was deleted: `changed` when the recipe no longer
  // stood as listed.
  bool deleteRecipe(std::int64_t id, const std::string& listed, bool& changed);
  // Told that the recipe shown changed elsewhere (nothing stored); the
  // recipe shown as it now stands.
  void showChangedElsewhere();
  // The measure options show the shown recipe's measure as read, storing
  // nothing.
  void showStoredMeasure();

  bool retryingNewRecipe_ = false;
  // The list selects the recipe shown again, its Click not taken.
  bool keepingShown_ = false;
  std::string storedServings_;
  double shownYield_ = 0;
  std::string yieldUnit_;
  std::optional<std::pair<std::int64_t, std::string>> servingsStored_;
  bool opening_ = false;
  bool markingStoredMeasure_ = false;

  const RecipeLayout& layout_;
};

// The differences between the two layouts (recipe_window_layout.cpp).
struct RecipeLayout {
  const char* formName;
  int clientWidth, clientHeight;  // twips
  int frameWidth, frameHeight;  // frmAll: its height leaves the menu bar of the desktop room
  bool maximized;                     // else centred on the screen
  const char* recipeMenuCaption;      // "Recipe " / "Recipe Edit"
  const char* viewCaption;            // mnuPView
  bool pictureCosting;                // cmdCosting shows a picture
  bool displayOptions;                // Option3-5, cmdNewrecipe2, cmdStart
  int ingredientsWidth;               // flxg column 2
  int directionsWidthShown;           // flxg2 column 1 as ShowRecipe lays it out
  const char* categoryTextAtLoad;     // Combo1
  bool viewAllEndsLoad;               // else the load leaves the database open
  double scaleX, scaleY;              // of the 1024 x 768 design positions
};

extern const RecipeLayout kRecipeLayoutSmall;  // frmMain
extern const RecipeLayout kRecipeLayoutLarge;  // frmMain2

// The frame placement of the resize rule: left = spare width / 2, top =
// spare height / 30 (negative when the window is smaller than the frame).
struct FramePlacement {
  double left, top;
};
FramePlacement PlaceRecipeFrame(double windowWidth, double windowHeight, double frameWidth, double frameHeight);

// The recipe window in use (frmCurrentRecipe), loaded at this first use;
// null while none is chosen.
RecipeWindow* CurrentRecipeWindow(App& app);
// The same when it is loaded already; null otherwise (loads nothing).
RecipeWindow* LoadedRecipeWindow(App& app);

// The recipe the window works on, for every caller: while the list is
// enabled the item data of its current entry (none without one), while it
// is disabled the new recipe being entered.
std::optional<std::int64_t> CurrentRecipeId(const RecipeWindow& window);

}  // namespace kelvaro
