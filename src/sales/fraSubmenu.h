// fraSubmenu ("Submenu"): the modifier window of one menu item, in two uses.
// Ordering ("Submenu", from the sales screen's Edit Menu Item on a ticket
// line): the preparations, removals, additions
// and priced extras are chosen (kept typed, drawn as a black choice button), a preparation can be
// given a mix ("3 Spicy"), a combination part can be swapped for another
// option of its group; OK writes the chosen options as modifier lines of the
// ticket line. The use is kept typed; its opener sets it (setUse), which
// draws the caption. Editing ("Edit Submenu", from the menu item editor): the
// option texts, the extras' prices and costs and the mix items stand in
// editable boxes, another item's definition can be taken over, and OK saves
// them (tblSubmenu). Closing enables again what its opening disabled.
//
// fraSubmenu.cpp holds the design, submenu_window.cpp the handlers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "sales/modifier_pages.h"
#include "sales/submenu_definition.h"

namespace kelvaro {

class App;

inline constexpr Color kSubmenuPageShown{0xC0FFFF};  // light cyan
inline constexpr Color kSubmenuPicked{0xFFE0C0};     // light orange

class fraSubmenu : public Form {
 public:
  fraSubmenu();
  App& app() const { return *Form::app(); }
  using Form::show;  // beside the definition's own show below

  Label Label1{this, "Label1"};
  ComboBox cboItem{this, "cboItem"};
  Label Label5{this, "Label5"};
  Frame Frame4{this, "Frame4"};
  // Each size button stands over its option (made later, it lies on top).
  OptionButton optSmall{this, "optSmall"};
  OptionButton optMedium{this, "optMedium"};
  OptionButton optRegular{this, "optRegular"};
  OptionButton optLarge{this, "optLarge"};
  OptionButton optXlarge{this, "optXlarge"};
  CommandButton cmdSmall{this, "cmdSmall"};
  CommandButton cmdMedium{this, "cmdMedium"};
  CommandButton cmdRegular{this, "cmdRegular"};
  CommandButton cmdLarge{this, "cmdLarge"};
  CommandButton cmdXlarge{this, "cmdXlarge"};
  Label lblMenuItem{this, "lblMenuItem"};
  Line Line1{this, "Line1"};
  CommandButton cmd1{this, "cmd1"};
  CommandButton cmd2{this, "cmd2"};
  CommandButton cmd3{this, "cmd3"};
  CommandButton cmd4{this, "cmd4"};
  CommandButton cmd5{this, "cmd5"};
  CommandButton cmd6{this, "cmd6"};
  TabControl SSTab1{this, "SSTab1"};
  // Pages 0-3: the option lines
  ControlArray<Frame> Frame1{this, "Frame1", 1};
  Frame Frame3{this, "Frame3"};
  ControlArray<Frame> Frame2{this, "Frame2"};
  ControlArray<CommandButton> cmdChoose{this, "cmdChoose", 33};
  ControlArray<TextBox> txtItem{this, "txtItem", 33};
  ControlArray<CommandButton> cmdPrep{this, "cmdPrep", 9};
  CommandButton cmdMixItems{this, "cmdMixItems"};
  Label Label6{this, "Label6"};
  Label Label7{this, "Label7"};
  ControlArray<TextBox> txtPrice{this, "txtPrice", 9};
  ControlArray<TextBox> txtCost{this, "txtCost", 9};
  // Page 4: the mix page
  Frame Frame5{this, "Frame5"};
  Label Label3{this, "Label3"};
  TextBox txtMixItem{this, "txtMixItem"};
  Label Label2{this, "Label2"};
  Label lblMixItem{this, "lblMixItem"};
  Label Label4{this, "Label4"};
  ControlArray<CommandButton> cmdMix{this, "cmdMix", 25};
  ControlArray<TextBox> txtMix{this, "txtMix", 25};
  CommandButton cmdCancelMix{this, "cmdCancelMix"};
  CommandButton cmdMore{this, "cmdMore"};
  CommandButton cmdBack{this, "cmdBack"};
  CommandButton cmdMixNext{this, "cmdMixNext"};
  Shape Shape4{this, "Shape4"}, Shape5{this, "Shape5"};  // the outlines of NEXT and Cancel
  Label lblPrepID{this, "lblPrepID"};
  // Page 5: a combination part's options
  ControlArray<CommandButton> cmdCSSelect{this, "cmdCSSelect", 12};
  CommandButton cmdRefreshCombo{this, "cmdRefreshCombo"};
  // Bottom strip and the hidden context
  Shape Shape1{this, "Shape1"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdOk{this, "cmdOk"};
  CommandButton cmdRefresh{this, "cmdRefresh"};
  CommandButton cmdUpdate{this, "cmdUpdate"};
  TextBox txtCombi{this, "txtCombi"};
  Label lblPlateID{this, "lblPlateID"};
  Label lblPlateID2{this, "lblPlateID2"};
  Label lblSID{this, "lblSID"};
  Label lblTax{this, "lblTax"};
  Label lblID{this, "lblID"};
  Label lblSubmenu{this, "lblSubmenu"};
  Label lblPrice{this, "lblPrice"};
  // The pages' typed state, drawn on their squares and page buttons.
  ModifierPages pages{cmdChoose, txtItem, txtPrice, txtCost};
  PageButtons pageButtons{{&cmd1, &cmd2, &cmd3, &cmd4, &cmd5, &cmd6}, kSubmenuPageShown};

  enum class Use { Ordering, Editing };
  // Keeps the use and draws the caption that names it.
  void setUse(Use use) {
    state_.editing = use == Use::Editing;
    draw();
  }
  bool editing() const { return state_.editing; }
  // Ordering: the ticket line the modifier lines go under and the menu item
  // whose definition is shown, with their ids as the ticket's lines keep
  // them (text); lblSID and lblPlateID show them.
  void orderFor(const std::string& lineId, const std::string& plateId);
  // Ordering: the ticket line the window is over (0 while editing).
  std::int64_t orderLine() const { return state_.editing ? 0 : state_.orderLine; }
  // Editing: the definition loaded and saved, keyed by the menu item or an
  // item line of it, and the menu item it belongs to, as the sub-menu rows
  // keep them (text); lblPlateID and lblPlateID2 show them.
  void editFor(const std::string& plateKey, const std::string& plateId2);
  const std::string& plateKey() const { return state_.plateKey; }
  // Editing: the definition is saved as a combination's ("Yes"), drawn on
  // the hidden txtCombi.
  void markCombination() {
    state_.combi = "Yes";
    txtCombi.setText(state_.combi);
  }
  bool acceptExtraAmounts(bool chosenOnly);

  void cmdRefresh_Click();
  void cboItem_Click();
  void cmdOk_Click();
  void cmdUpdate_Click();
  void cmdRefreshCombo_Click();
  void cmdCSSelect_Click(int index);
  void pageClick(int page);  // cmd1_Click ... cmd6_Click: pages 0 to 5
  void cmdChoose_Click(int index);
  void cmdPrep_Click(int index);
  void cmdCancel_Click();
  void showMixHalf(bool second);  // cmdMore_Click, cmdBack_Click
  void cmdMix_Click(int index);
  void cmdMixNext_Click();
  void cmdCancelMix_Click();
  CommandButton& pageButton(int page);
  // The size choice (nothing in the system shows it): the item text takes
  // the size's tag and lblPrice the menu item's price of the size.
  void sizeOptionClick(int size);  // optSmall_Click ... optXlarge_Click
  void sizeButtonClick(int size);  // cmdSmall_Click ... cmdXlarge_Click: the size lit, then its option
  CommandButton& sizeButton(int size);
  OptionButton& sizeOption(int size);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The window's state, typed; draw() paints the caption, the hidden labels
  // and the captions of the mix and part buttons from it. The pages' choices
  // are in pages and pageButtons.
  struct State {
    bool editing = false;        // the menu item editor's use
    std::string orderLineText;   // lblSID: the ticket line, as the opener names it
    std::int64_t orderLine = 0;  // the same, as a number
    double orderPlate = 0;       // the menu item, as a number
    std::string plateKey;        // lblPlateID: the definition's key
    std::string plateId2;        // lblPlateID2
    int prepRow = 0;             // lblPrepID: the preparation the mix page is open for
    std::array<std::string, 25> mixes{};        // cmdMix(1) to (24): the mix items shown
    std::string mixItem;                        // lblMixItem: the mix item picked
    std::array<std::string, 12> partOptions{};  // cmdCSSelect(0) to (11): the part's alternatives
    int litSize = -1;            // the size button lit, -1 none
    int chosenOption = -1;       // the size option selected, -1 none
    bool okWritten = false;      // OK wrote the choices: the closing hands over to the sales screen
    std::string combi = "Combi";  // txtCombi: "Yes" for a combination's definition, else its first text
    std::optional<LoadedSubmenu> read;  // the definition's row as loaded (none: none stored)
  };
  State state_;
  void draw();
  void layoutControls();
  void bindEvents();
  // The definition onto the boxes; costs only when withCosts.
  void show(const SubmenuDefinition& d, bool withCosts);
  SubmenuDefinition shown() const;
};

}  // namespace kelvaro
