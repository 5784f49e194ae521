// fraPlate: the menu item editor ("Menu Item Editor"), where a manager keeps
// the menu items (plates) that the sales screens sell: the plate list with
// its menu and tab filters, one plate's record, its item lines with their
// costs, and the adding of a new plate. The design is in fraPlate.cpp, the
// opening, list and closing in fraPlate_list.cpp, New, Cancel and the save in
// fraPlate_save.cpp, the item lines in fraPlate_lines.cpp, the menu and tab
// pickers in fraPlate_pickers.cpp, the money edits in fraPlate_money.cpp, deleting in fraPlate_delete.cpp, the
// picture in fraPlate_pictures.cpp, the sub-menu hand-off in
// fraPlate_submenu.cpp, the menu commands in fraPlate_commands.cpp,
// printing in fraPlate_print.cpp; LoadPlate and the list refills in
// fraPlate_load.cpp, CopyPlate and ListDuplicatePlates in plate_copies.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/menu_item_records.h"
#include "menu/plate_line_records.h"
#include "menu/plate_editor_calls.h"
#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;
class Database;
class fraSubmenu;
struct Entry;
struct PlateRecordFields;
namespace menu_lists {
struct MenuTabRow;
}
namespace plates {
struct LinesWith;
}

class fraPlate : public Form {
 public:
  fraPlate();
  App& app() const { return *Form::app(); }

  // The plate list and its buttons.
  ComboBox cboMenuSelect{this, "cboMenuSelect"};
  ComboBox cboMenuTab{this, "cboMenuTab"};
  ListBox lstPlate{this, "lstPlate"};
  Label Label10{this, "Label10"};
  CommandButton cmdNew{this, "cmdNew"};
  CommandButton cmdSave{this, "cmdSave"};
  CommandButton cmdViewAll{this, "cmdViewAll"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdDelete{this, "cmdDelete"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton cmdExit{this, "cmdExit"};
  TabControl SSTab1{this, "SSTab1"};

  // Tab 0 "Summary"
  TextBox txtPlateName{this, "txtPlateName"};
  TextBox txtCreator{this, "txtCreator"};
  TextBox txtDesc{this, "txtDesc"};
  ComboBox cboSelect{this, "cboSelect"};
  ControlArray<ComboBox> cboQuick{this, "cboQuick", 1};
  ComboBox cboCategory{this, "cboCategory"};
  CheckBox chkTax{this, "chkTax"};
  CheckBox Check5{this, "Check5"};
  CheckBox Check6{this, "Check6"};
  CheckBox Check2{this, "Check2"};
  CommandButton cmdSubmenu{this, "cmdSubmenu"};
  Grid flxg2{this, "flxg2"};
  Label lblViewCost{this, "lblViewCost"};
  Label lblViewPrice{this, "lblViewPrice"};
  Label lblCostP{this, "lblCostP"};
  Label lblWaste{this, "lblWaste"};
  Label lblCostPW{this, "lblCostPW"};
  Label Label13{this, "Label13"};

  // Tab 1 "Item Details"
  TextBox txtQuantity{this, "txtQuantity"};
  ComboBox Combo2{this, "Combo2"};
  ComboBox Combo3{this, "Combo3"};
  TextBox txtCost{this, "txtCost"};
  CheckBox Check1{this, "Check1"};  // "Attached Cost"
  CommandButton cmdAdd{this, "cmdAdd"};
  CommandButton cmdCancelI{this, "cmdCancelI"};
  CommandButton cmdDeleteI{this, "cmdDeleteI"};
  Grid flxg{this, "flxg"};
  Label lblCost{this, "lblCost"};
  Label lblPrice{this, "lblPrice"};
  CheckBox Check3{this, "Check3"};
  CheckBox Check4{this, "Check4"};
  CommandButton cmdSubmenu2{this, "cmdSubmenu2"};
  Frame Frame2{this, "Frame2"};
  TextBox txtSmall{this, "txtSmall"}, txtMedium{this, "txtMedium"}, txtRegular{this, "txtRegular"},
      txtLarge{this, "txtLarge"}, txtXlarge{this, "txtXlarge"};
  TextBox txtSmlC{this, "txtSmlC"}, txtMedC{this, "txtMedC"}, txtRegC{this, "txtRegC"}, txtLrgC{this, "txtLrgC"},
      txtXlgC{this, "txtXlgC"};
  Frame Frame1{this, "Frame1"};
  OptionButton Option1{this, "Option1"}, Option2{this, "Option2"}, Option3{this, "Option3"};
  CommandButton cmdPrice{this, "cmdPrice"}, cmdCost{this, "cmdCost"}, cmdWaste{this, "cmdWaste"};
  TextBox txtValue{this, "txtValue"};

  // Tab 2 "Picture"
  Label Label19{this, "Label19"};
  PictureBox Picture1{this, "Picture1"};
  CommandButton cmdAddP{this, "cmdAddP"}, cmdDeleteP{this, "cmdDeleteP"}, cmdPrintpic{this, "cmdPrintpic"};

  // Hidden labels and boxes, and the routine buttons (pressed by no code).
  Label lblNew{this, "lblNew"};  // shows addingNew_: "Yes" / "No"
  Label lblMenuID{this, "lblMenuID"};  // shows menuId_
  Label lblDup{this, "lblDup"};
  TextBox Text1{this, "Text1"};  // shows pickedLineId_
  TextBox Text2{this, "Text2"};  // shows itemKey_
  TextBox Text3{this, "Text3"};
  TextBox Text4{this, "Text4"};
  ProgressBar PBar1{this, "PBar1"};
  CommandButton cmdMTFill{this, "cmdMTFill"};
  CommandButton cmdLoadPic{this, "cmdLoadPic"};
  CommandButton cmdEditPrice{this, "cmdEditPrice"};

  // The captions beside the fields.
  ControlArray<Label> lblCaption{this, "lblCaption"};

  // Menus
  Menu mnuFile{this, "mnuFile"};
  Menu mnuImport{this, "mnuImport"}, mnuSearch{this, "mnuSearch"}, mnuPizza{this, "mnuPizza"},
      mnuTabs{this, "mnuTabs"}, mnuCombo{this, "mnuCombo"}, mnuDups{this, "mnuDups"}, mnuSep{this, "mnuSep"},
      mnuExit{this, "mnuExit"}, mnuRefresh{this, "mnuRefresh"}, mnuExport{this, "mnuExport"};
  Menu mnuPFile{this, "mnuPFile"};
  Menu mnuCopy{this, "mnuCopy"}, mnuPDelete{this, "mnuPDelete"}, mnuPExport{this, "mnuPExport"},
      mnuPPrint{this, "mnuPPrint"};

  ComboBox& quick() { return cboQuick(0); }
  std::array<TextBox*, 5> portionPrices() { return {&txtSmall, &txtMedium, &txtRegular, &txtLarge, &txtXlarge}; }
  std::array<TextBox*, 5> portionCosts() { return {&txtSmlC, &txtMedC, &txtRegC, &txtLrgC, &txtXlgC}; }

  // The plate the window works on: the selected entry of the list, or, while
  // a new plate is being added (the list disabled), the placeholder this
  // window added; 0 for none.
  std::int64_t currentPlateId() const;

  // Handlers, named as the system names them.
  void lstPlate_Click();
  void lstPlate_DblClick();
  void cmdViewAll_Click();
  void cmdExit_Click();
  void mnuExit_Click();
  void SSTab1_Click();
  void cmdNew_Click();
  void cmdCancel_Click();
  void cmdSave_Click();
  void cmdAdd_Click();
  void flxg_Click();
  void flxg2_DblClick();
  void cmdCancelI_Click();
  void cmdDeleteI_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Combo3_Change();
  void cboSelect_Click();
  void cboQuick_Click();
  void cboMenuSelect_Click();
  void cboMenuTab_Click();
  void cmdMTFill_Click();
  void Check4_Click();
  void Check6_Click();
  void cmdCost_Click();
  void cmdPrice_Click();
  void cmdWaste_Click();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void cmdEditPrice_Click();
  void cmdDelete_Click();
  void mnuPDelete_Click();
  void cmdAddP_Click();
  void cmdDeleteP_Click();
  void cmdLoadPic_Click();
  void cmdSubmenu_Click();
  void cmdSubmenu2_Click();
  void flxg_DblClick();
  void lstPlate_MouseDown(int button);
  void Label13_Click();
  void mnuSearch_Click();
  void mnuImport_Click();
  void mnuExport_Click();
  void mnuPExport_Click();
  void mnuCopy_Click();
  void mnuDups_Click();
  void mnuPizza_Click();
  void mnuTabs_Click();
  void mnuCombo_Click();
  void cmdPrint_Click();
  void mnuPPrint_Click();
  void cmdPrintpic_Click();

  // The routines that load the plate and its lists (fraPlate_load.cpp).
  void LoadPlate();
  void RefreshPlateItems();
  void RefreshPlateList();
  // Adds the placeholder, `readAfter` asking ahead for the reads after it;
  // false (after its message) when it can't.
  bool AddNewPlate(const std::function<void(Database&)>& readAfter);
  void CopyPlate();
  void ListDuplicatePlates();
  // The hidden plate search for names holding "- new": the plates found
  // are listed and the first loaded.
  void SearchNamedNew();
  // The plate exchange (fraPlate_exchange.cpp): the selected plates' ids into
  // "recipeid.txt"; the listed plates into a chosen file (false when nothing
  // was written: a cancelled dialog); a chosen file's plates added, with
  // strPlateImportDone "Yes" when the import was cancelled or failed.
  void WriteSelectedPlateIds();
  bool ExportPlates();
  void ImportPlates();
  // Empties the current plate's picture path and removes its file, only
  // while the path stands as shown; false, nothing stored, when it changed.
  bool DeletePlatePicture();
  // The picture path of that plate as last read or stored here ("" for none).
  std::string shownPicture(std::int64_t id) const;
  // The item picker: the item master list, or the combination meals while
  // Check4 is ticked; the editor entry last.
  void fillItemPicker(Database& db, bool byName);
  // Its read asked for ahead (Prefetch).
  void prefetchItemPicker(Database& db, bool byName);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // What Add (cmdAdd) and Save (cmdSave) do: add a new line or plate, or
  // update the picked line or the shown plate.
  enum class EditMode { Add, Update };
  // Each keeps its mode and draws the button's caption ("Add" / "Update").
  void showLineMode(EditMode mode);
  void showSaveMode(EditMode mode);
  // Keeps whether a new plate is being added and draws lblNew from it.
  void showAddingNew(bool adding);
  // Keeps the total of the plate's lines (none: no lines) and draws lblCost
  // and lblViewCost and, with lines, the figures that follow them
  // (drawFigures).
  void showLinesCost(std::optional<double> total);
  // Keeps the plate's price in cents (none: no price shown) and its waste
  // percent, and draws lblViewPrice, lblPrice and the figures.
  void showPriceAndWaste(std::optional<long long> priceCents, double waste);
  // Keeps the id of the plate's menu as its row has it (empty: none) and
  // draws lblMenuID from it.
  void showMenuId(std::string id);
  double price() const { return priceCents_ ? static_cast<double>(*priceCents_) / 100 : 0; }
  // Draws "Waste (%)", "Total Cost + Waste" and "Cost (%)" from the lines'
  // total, the waste and the price kept.
  void drawFigures();
  double linesCost() const { return linesCents_ ? static_cast<double>(*linesCents_) / 100 : 0; }
  // Keep the picked line's id (0: none) and the line editor's item key, and
  // draw the hidden boxes Text1 and Text2 from them.
  void showPickedLine(std::int64_t lineId);
  void showItemKey(std::int64_t key);
  void layoutList();
  void layoutSummary();
  void layoutDetails();
  void layoutPicture();
  void layoutHidden();
  void layoutMenus();
  void bindEvents();
  Label& caption(Control* container, int page, const char* text, int left, int top, int width, int height = 255);

  // The steps the handlers share.
  // The list emptied and filled with the entries (text and item data).
  static void showEntries(ListControl& list, const std::vector<Entry>& entries);
  void resetGrids(int flxgCols, int flxg2Cols);
  // The plate's lines as the two grids show them, and their total cost (none
  // when no line has a cost that is a number): read by readLines, shown by
  // showLines.
  struct ShownLines {
    std::vector<std::vector<std::string>> itemRows, lineRows;
    std::optional<double> total;
    std::vector<PlateLine> read;  // the lines as read, which the total rests on
  };
  ShownLines readLines(Database& db, std::int64_t plateId) const;
  void showLines(ShownLines lines);
  void clearRecordFields();
  void setAdding(bool adding);  // the controls that adding disables
  bool openEditor(const char* formName);
  void moveOnWithEnter(int keyCode);
  void refillSalesItems();
  // Subscribes to the tables whose lists the editor shows (on its load).
  void followChanges();
  // `readAfter` asks for the reads after the save ahead, to go with its commit.
  // `write` stores the fields in place of the row's own save; not made: it
  // refused (its box shown) or found the rows changed elsewhere, nothing
  // stored.
  bool saveRecord(Database& db, std::int64_t id, bool newPlate, const std::function<void(Database&)>& readAfter,
                  const std::function<plates::LinesChanged(const PlateRecordFields&)>& write = {});
  void refreshUnderFilter(std::int64_t savedId);
  void refillList(Database& db, const std::vector<Entry>& entries);
  // The same without the remembered entry selected and loaded.
  void fillList(Database& db, const std::vector<Entry>& entries);
  void selectRemembered();
  // The menu (trimmed, in small letters) and the tab the list is filtered
  // by: none for every plate.
  struct ListFilter {
    std::string menu;
    std::optional<std::string> tab;
  };
  std::optional<ListFilter> listFilter() const;
  std::vector<Entry> readPlateList(Database& db) const;
  // The reads of a refill of the list (RefreshPlateList, or under the plate
  // filter refreshUnderFilter), the units and the item picker, asked for
  // ahead (Prefetch).
  void prefetchRefill(Database& db, bool underFilter);
  // The tab picker filled from the tab row of the menu named in cboSelect.
  void showMenuTabs(const std::optional<menu_lists::MenuTabRow>& row);
  // The same once a plate is loaded: its row read with the plate's.
  void showTabsOfLoadedPlate();
  // unit: the line's unit as stored (StoredUnitWord of its box).
  plates::LinesChanged addLine(Database& db, std::int64_t plateId, const std::string& parsed, const std::string& unit,
                               const plates::LinesWith& with);
  std::optional<std::string> enteredLineQuantity();
  plates::LinesChanged updateLine(Database& db, std::int64_t plateId, const std::string& parsed,
                                  const std::string& storedUnit);
  void clearValueEdits();
  void refuseValue();
  std::optional<double> priceForCostPercent(std::string_view typed);
  // The price edit's write of a price as typed (the value box's, or the one
  // a cost percent gives), the value box emptied once it is stored. One
  // worked from the lines' cost is stored only while the lines stand as
  // this window read them.
  void writePrice(std::string typed, bool fromLinesCost = false);
  double costWithWaste();
  void deletePlates(bool fromButton);
  fraSubmenu* openSubmenu();
  void plateSearch(PlateSearch use);
  void fillSubmenuCopies(fraSubmenu& window);
  // `readAfter` asks for the reads after the delete ahead, to go with its
  // commit. False, nothing deleted, when a plate changed or went meanwhile.
  bool deletePlatesOf(Database& db, const std::vector<std::int64_t>& ids,
                      const std::function<void(Database&)>& readAfter);
  void noteTabOffTheMenu();
  void noteMenuWithoutTabs();

  EditMode lineMode_ = EditMode::Add;
  EditMode saveMode_ = EditMode::Update;
  bool addingNew_ = false;          // New Item pressed, the new plate not saved yet
  std::optional<long long> linesCents_;  // the lines' total as lblCost shows it, in cents
  std::optional<long long> priceCents_;  // the plate's price as lblViewPrice shows it, in cents
  double waste_ = 0;                     // the plate's waste percent
  std::string menuId_;                   // the plate's menu id, as lblMenuID shows it
  // A listed plate as last loaded: its row as read and the fields the
  // window showed from it, what its writes rest on; by id, each plate
  // loaded (a delete of several rests on them).
  struct LoadedPlate {
    plates::LoadedRow read;
    PlateRecordFields shown;
    std::vector<PlateLine> lines;  // as the lines' cost shown rests on them
  };
  std::map<std::int64_t, LoadedPlate> loadedPlates_;
  // The plate as loaded; none when it was not (or is gone).
  LoadedPlate* loadedPlate(std::int64_t id) {
    const auto loaded = loadedPlates_.find(id);
    return loaded == loadedPlates_.end() ? nullptr : &loaded->second;
  }
  PlateRecordFields windowFields();
  // "changed at another terminal: nothing was stored", the plate shown as it stands.
  void ShowPlateChangedElsewhere();
  void tellPlateChangedElsewhere();  // the box alone, the window left as it is
  std::int64_t pickedLineId_ = 0;
  std::int64_t itemKey_ = 0;  // the master list item's id, or the no-cost key
  std::optional<plates::HeldPlaceholder> placeholder_;  // the placeholder of this adding cycle
  WriteKey lostPlaceholder_;        // the placeholder whose commit was not known, asked by the next New
  bool saving_ = false;             // a save runs: the nested save of the automatic line says nothing again
  bool lineStored_ = false;          // the last line add or update was stored
  WriteKey lostLine_;                // the line add whose commit was not known, asked by the next Add
  std::int64_t lostLinePlate_ = 0;   // the plate lostLine_ was added to
  bool keepingPlate_ = false;        // a move off lostLinePlate_ refused: the list shows it again
  // False, its box shown, while the server can't tell of lostLine_.
  bool settledLine();
  std::shared_ptr<void> savedNote_;  // the note of the press's plate row stored (App::ConnectionLossNote)
  bool tabsNoted_ = false;          // the menu without tabs has been pointed out once
  // The picture paths of the plates shown here, by plate id, each as its
  // row was last read or stored here: what a delete rests on (checked under
  // the lock with its commit).
  std::map<std::int64_t, std::string> shownPictures_;
  // What the last line pick put into the quantity, unit and item boxes.
  std::string pickedQuantity_, pickedUnit_, pickedItem_;
  // The plate's lines as flxg lists them, kShownLineCells cells a data row
  // in one run: the line pick reads them, not the grid's cells.
  static constexpr std::size_t kShownLineCells = 7;
  std::vector<std::string> lineCells_;
  std::span<const std::string> shownLine(int row) const;  // empty for none
};

}  // namespace kelvaro
