// fraQuick ("MENU ITEM SELECTOR"): the touch order pad of a restaurant
// ticket. Sixteen menu tabs of 21 item slots each (slots 1 to 336) built
// from the chosen menu; a press writes the item's ticket line at once (with
// the "> " part lines of a combination); the grid shows the ticket's lines
// with the sales screen's subtotal, tax and total; a line can be selected,
// given a new quantity or deleted; FINISH hands the ticket back to the sales
// screen, FINISH > PAY NOW on to check-out.
//
// Slot k is element k of the parallel arrays cmdItem (the button), and the
// hidden cmdQuantity (presses not yet written), cmdEdit (the entry), lblID
// (plate id), lblPrice (symbol, blank, "##.00"), lblTax ("T"/"F"), lblCost
// (its cost) and lblCombo ("Y"/"N" combination, then "P"/"N" pizza). The
// slot's menu item and presses are kept typed (PadSlot) and drawn on them;
// the lines are written from the typed item. The grid's chosen line, the option
// frame's rows and a pending quantity are kept typed in one State below;
// draw() paints them on the hidden labels named beside them, and no handler
// reads a caption, a colour or a hidden box back.
//
// Split by topic: quick_design.cpp (the window), quick_slots.cpp (load, tab
// fill, item press, Update Item), quick_grid.cpp (grid, selection, quantity,
// delete, UP/DWN, tabs and pages), quick_finish.cpp (FINISH, PAY NOW, Select
// Another Menu, Cancel, closing); quick_lines.* writes one unit of a slot's
// item through the ticket-line routines. The item option frame Frame2(0):
// quick_options_design.cpp (its controls), quick_options.cpp (opening,
// sizes, pages, NEXT >>, Cancel, MIX), quick_combo.cpp (a combination
// meal's parts and alternatives), quick_option_boxes.cpp (quantity, pads).
// The pizza frame Frame2(3): quick_pizza.cpp, the pad itself pizza_pad.*.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "sales/modifier_pages.h"
#include "sales/pizza_pad.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

class App;
class Database;
class SalesScreen;

inline constexpr int kQuickSlots = 336;    // 16 tabs x 21
inline constexpr int kSlotsPerTab = 21;
inline constexpr int kOptionRowsShown = 5;  // of an option page's eight rows, at a time
inline constexpr Color kQuickTabChosen{0xC0FFFF};   // light cyan
inline constexpr Color kQuickPageChosen{0xFFE0C0};  // light orange, also a filled slot

// A row of the order pad's grid, typed: what its handlers take of the line.
// The order pad's item line whose commit was not known, held by the app: a
// pad closed by code is let go, and the key outlives it, so that every road
// out of a pad, and the next pad's item press, asks by it first.
struct PadLostLine {
  WriteKey key;
  std::int64_t ticket = 0;  // the ticket it was sent for
  std::int64_t cents = 0;   // what it adds to that ticket's lines
};

struct PadGridLine {
  std::string quantity;  // as shown: empty for a child of quantity 1
  std::string item;      // as shown: a child in lower case
  std::int64_t id = 0;
  std::string submenu;
  std::int64_t unitPriceCents = 0;
  std::string kind;      // SaleType: "P" pizza, "T" combination, "F" other
  bool taxed = false;    // its tax as shown is above 0
  std::int64_t parent = 0;      // its item line's ID, 0 for an item line
  std::int64_t totalCents = 0;  // its total as read
};

// The menu item of an order pad slot, typed as the slots are filled; its
// button and hidden labels are drawn from it. An empty name is an empty slot.
struct PadSlot {
  std::int64_t plateId = 0;
  std::string name;              // upper case, as its button shows it
  // The price as its label shows it, in whole cents ("##.00"); a stored
  // price beyond the money range is kept, for the line writer to refuse.
  double price = 0;
  bool taxed = false;            // its Tax reads "T"
  double cost = 0;
  bool combination = false;      // its combo is "Yes"
  bool pizza = false;            // its Pizza is "Yes"
};

class fraQuick : public Form {
 public:
  fraQuick();
  App& app() const { return *Form::app(); }

  // Header and tab strip
  CommandButton cmdTab1{this, "cmdTab1"};
  CommandButton cmdTab2{this, "cmdTab2"};
  Label lblDate{this, "lblDate"};
  Label lblServer{this, "lblServer"};
  Label lblSaleType{this, "lblSaleType"};
  TabControl SSTab2{this, "SSTab2"};
  ControlArray<CommandButton> cmdTab{this, "cmdTab", 17};

  // Item slots
  TabControl SSTab1{this, "SSTab1"};
  ControlArray<CommandButton> cmdItem{this, "cmdItem", kQuickSlots + 1};
  ControlArray<CommandButton> cmdQuantity{this, "cmdQuantity", kQuickSlots + 1};
  ControlArray<CommandButton> cmdEdit{this, "cmdEdit", kQuickSlots + 1};
  ControlArray<Label> lblCombo{this, "lblCombo", kQuickSlots + 1};
  ControlArray<Label> lblCost{this, "lblCost", kQuickSlots + 1};
  ControlArray<Label> lblID{this, "lblID", kQuickSlots + 2};
  ControlArray<Label> lblPrice{this, "lblPrice", kQuickSlots + 2};
  ControlArray<Label> lblTax{this, "lblTax", kQuickSlots + 2};

  // The overlay frames: 0 the item option frame, 3 the pizza frame.
  ControlArray<Frame> Frame2{this, "Frame2"};

  // Ticket column
  Label Label6{this, "Label6"};
  CommandButton cmdGridDelete{this, "cmdGridDelete"};
  Shape Shape15{this, "Shape15"};
  CommandButton cmdGridEdit{this, "cmdGridEdit"};
  CommandButton cmdUp{this, "cmdUp"};
  CommandButton cmdDown{this, "cmdDown"};
  Label Label1{this, "Label1"};
  TextBox txtEditQnty{this, "txtEditQnty"};
  CommandButton cmdChangeQnt2{this, "cmdChangeQnt2"};
  Grid flxg{this, "flxg"};
  // The grid's lines, typed, in its order: data row r is gridLines[r - 1].
  std::vector<PadGridLine> gridLines;
  Label Label9{this, "Label9"};
  Label lblSubTotal{this, "lblSubTotal"};
  Label Label7{this, "Label7"};
  Label lblTotalTax{this, "lblTotalTax"};
  ControlArray<Label> Label5{this, "Label5"};
  Label lblTotalSales{this, "lblTotalSales"};

  // Bottom row
  CommandButton Command1{this, "Command1"};
  CommandButton cmdMenu{this, "cmdMenu"};
  CommandButton Command2{this, "Command2"};
  Shape Shape5{this, "Shape5"};
  CommandButton cmdComplete{this, "cmdComplete"};

  // Hidden routines and holders
  CommandButton cmdUpdateItem{this, "cmdUpdateItem"};
  CommandButton cmdChangeQnt{this, "cmdChangeQnt"};
  CommandButton cmdGridClear{this, "cmdGridClear"};
  Label lblMode{this, "lblMode"};
  Label lblX{this, "lblX"};
  Label lblQInvoice{this, "lblQInvoice"};
  Label lblQUpdate{this, "lblQUpdate"};
  Label lblPrevQ{this, "lblPrevQ"};
  Label lblChangeID{this, "lblChangeID"};
  Label lblChangeTax{this, "lblChangeTax"};
  Label lblChangeSaleP{this, "lblChangeSaleP"};
  Label lblChangeQnt{this, "lblChangeQnt"};
  CheckBox Check1{this, "Check1"};

  // The item option frame Frame2(0) (quick_options*.cpp): the item shown,
  // its quantity, the size frame, the page buttons over the option pages
  // (0 PREP., 1 REMOVE, 2 ADD, 3 EXTRAS), NEXT >> and Cancel. Rows 1-32 of
  // cmdChoose / txtItem are the choices, eight a page; txtPrice(k) and the
  // hidden txtCost(k) belong to extra k (row 24 + k). Which squares are
  // chosen, the lit page button (pages, pageButtons), the chosen size and
  // the item's lines, rows, menu items and size step are kept typed
  // (below); the squares, buttons and hidden labels show them.
  Label lblCSCombi{this, "lblCSCombi"};
  TextBox txtQnt{this, "txtQnt"};
  Frame Frame4{this, "Frame4"};
  CommandButton cmdSmall{this, "cmdSmall"};
  CommandButton cmdMedium{this, "cmdMedium"};
  CommandButton cmdRegular{this, "cmdRegular"};
  CommandButton cmdLarge{this, "cmdLarge"};
  CommandButton cmdXlarge{this, "cmdXlarge"};
  Frame Frame7{this, "Frame7"};
  CommandButton cmd1{this, "cmd1"};
  CommandButton cmd2{this, "cmd2"};
  CommandButton cmd3{this, "cmd3"};
  CommandButton cmd4{this, "cmd4"};
  CommandButton cmd5{this, "cmd5"};
  ControlArray<Label> Label2{this, "Label2"};
  TabControl SSTab3{this, "SSTab3"};
  ControlArray<CommandButton> cmdChoose{this, "cmdChoose", 33};
  ControlArray<TextBox> txtItem{this, "txtItem", 33};
  ControlArray<TextBox> txtPrice{this, "txtPrice", 9};
  ControlArray<TextBox> txtCost{this, "txtCost", 9};
  CommandButton cmdSMCancel{this, "cmdSMCancel"};
  CommandButton cmdOk{this, "cmdOk"};
  CommandButton cmdUpdateMS{this, "cmdUpdateMS"};
  CommandButton cmdRefresh{this, "cmdRefresh"};
  CommandButton cmdClearFrame{this, "cmdClearFrame"};
  CommandButton cmdClearAll{this, "cmdClearAll"};
  Label lblSize{this, "lblSize"};
  Label lblComboF{this, "lblComboF"};
  Label lblPlateID{this, "lblPlateID"};
  Label lblSID{this, "lblSID"};
  Label lblSMID{this, "lblSMID"};
  Label lblSMSubmenu{this, "lblSMSubmenu"};
  Label lblSMTax{this, "lblSMTax"};
  TextBox txtCombi{this, "txtCombi"};
  ControlArray<Label> lblComboID{this, "lblComboID"};
  ControlArray<Label> lblSubmenu{this, "lblSubmenu"};
  ControlArray<Label> lblCSPlateID{this, "lblCSPlateID"};
  ControlArray<Label> lblCMenu{this, "lblCMenu"};
  // A combination meal: row 0 is the meal itself (cmdUpdateMS), rows 1 to 6
  // its parts in Frame6; a part's alternatives are the ITEM SELECT buttons
  // cmdCSSelect 0-10 (page 4) and 11-21 (page 6).
  ControlArray<Label> Label4{this, "Label4"};
  Frame Frame6{this, "Frame6"};
  ControlArray<CommandButton> cmdCSItem{this, "cmdCSItem", 7};
  ControlArray<Label> lblXCombo{this, "lblXCombo"};
  ControlArray<CommandButton> cmdCSSelect{this, "cmdCSSelect", 24};
  CommandButton cmdSNext{this, "cmdSNext"};
  CommandButton cmdSPrev{this, "cmdSPrev"};
  CommandButton cmdOK2{this, "cmdOK2"};
  CommandButton cmdRefresh2{this, "cmdRefresh2"};
  CommandButton cmdCSOk{this, "cmdCSOk"};
  CommandButton cmdCSUpdate{this, "cmdCSUpdate"};
  Label labelSM1{this, "labelSM1"};
  Label lblindex{this, "lblindex"};
  Label lblItem{this, "lblItem"};
  // The MIX page (5): a preparation's ">>" (cmdPrep 1-8) opens it; a mix
  // item (cmdMix 1-24, twelve at a time) and its quantity become that
  // preparation's text.
  CommandButton cmd6{this, "cmd6"};
  ControlArray<CommandButton> cmdPrep{this, "cmdPrep", 9};
  ControlArray<CommandButton> cmdMix{this, "cmdMix", 25};
  ControlArray<Label> Label8{this, "Label8"};
  ControlArray<Label> Label10{this, "Label10"};
  Label lblMixItem{this, "lblMixItem"};
  TextBox txtMixItem{this, "txtMixItem"};
  Label lblPrepID{this, "lblPrepID"};
  CommandButton cmdMore{this, "cmdMore"};
  CommandButton cmdBack{this, "cmdBack"};
  CommandButton cmdMixNext{this, "cmdMixNext"};
  CommandButton cmdCancelMix{this, "cmdCancelMix"};
  // Each option page (0-3) shows its first five rows, a finger's height
  // each; its MORE > (cmdRowsMore) shows the last three instead, its
  // < BACK (cmdRowsBack) the first five again.
  ControlArray<CommandButton> cmdRowsMore{this, "cmdRowsMore", 4};
  ControlArray<CommandButton> cmdRowsBack{this, "cmdRowsBack", 4};
  // The option pages' typed state, drawn on their squares and page buttons.
  ModifierPages pages{cmdChoose, txtItem, txtPrice, txtCost};
  PageButtons pageButtons{{&cmd1, &cmd2, &cmd3, &cmd4, &cmd5}, kQuickTabChosen};

  // The pizza frame Frame2(3) (quick_pizza.cpp): the pizza order pad, its
  // line labels the elements lblPrice(337), lblSubmenu(7), lblTax(337) and
  // lblID(337); cmdDelPizza deletes the grid's chosen line with its
  // child lines.
  PizzaPad pizza{*this, &ArrayElement(Frame2, 3),
                 {lblPrice(kQuickSlots + 1), ArrayElement(lblSubmenu, 7), lblTax(kQuickSlots + 1),
                  lblID(kQuickSlots + 1)},
                 false};
  CommandButton cmdDelPizza{this, "cmdDelPizza"};

  // Item slots (quick_slots.cpp)
  void cmdItem_Click(int index);
  void cmdEdit_Click(int index);
  void cmdQuantity_Click(int index);
  void cmdUpdateItem_Click();
  // Grid (quick_grid.cpp)
  void RefreshQuickSale();
  void flxg_Click();
  void cmdGridEdit_Click();
  void cmdGridDelete_Click();
  void cmdChangeQnt_Click();
  void cmdChangeQnt2_Click();
  void txtEditQnty_Click();
  void txtEditQnty_GotFocus();
  void cmdUp_Click();
  void cmdDown_Click();
  void cmdGridClear_Click();
  void cmdTab_Click(int index);
  void cmdTab1_Click();
  void cmdTab2_Click();
  void showTabHalf(int half);  // 0 PAGE 1, 1 PAGE 2
  // Finish (quick_finish.cpp)
  void Command2_Click();
  void cmdComplete_Click();
  void cmdMenu_Click();
  void Command1_Click();

  // Pizza frame (quick_pizza.cpp): a new pizza line, or one taken up from the grid.
  void openPizza(bool newLine);
  void cmdDelPizza_Click();

  // Option frame (quick_options.cpp)
  void openPlainOptions(bool newLine);
  void openComboOptions(bool newLine);  // a combination line, its parts loaded
  void LoadLineChildren(std::int64_t lineId);
  void cmdUpdateMS_Click();
  void cmdCSItem_Click(int index);
  void cmdCSSelect_Click(int index);
  void cmdCSOk_Click();
  void cmdCSUpdate_Click();
  // After a part's swap that stored nothing because a part line changed at
  // another terminal: the parts as they now stand, the open one's text.
  void showPartsAsStored();
  void cmdOK2_Click();
  void cmdRefresh2_Click();
  void cmdPrep_Click(int index);
  void cmdMix_Click(int index);
  void showMixHalf(bool second);  // cmdMore_Click, cmdBack_Click
  void showOptionRows(bool last);  // cmdRowsMore_Click, cmdRowsBack_Click
  void cmdMixNext_Click();
  void cmdCancelMix_Click();
  void txtQnt_Click();
  void txtQnt_GotFocus();
  void txtMixItem_Click();
  void txtPrice_Click(int index);
  void cmdClearFrame_Click();
  void cmdClearAll_Click();
  void cmdRefresh_Click();
  void showMixPage();        // cmd6_Click: the MIX page
  void sizeClick(int size);  // cmdSmall_Click ... cmdXlarge_Click: 0 small ... 4 extra large
  void pageClick(int page);  // cmd1_Click ... cmd4_Click
  void cmdChoose_Click(int index);
  void txtItem_GotFocus(int index);
  void cmdOk_Click();
  void cmdSMCancel_Click();
  CommandButton& sizeButton(int size);
  CommandButton& pageButton(int page);

  // FINISH writes each slot's counted presses as one line with the count
  // (drawn ticked on the hidden Check1), else one line a press.
  void setGroupCounted(bool grouped) {
    state_.groupCounted = grouped;
    Check1.setValue(grouped ? 1 : 0);
  }
  // The slot's presses not yet written, drawn on cmdQuantity(slot); and its menu item.
  int pressCount(int slot) const { return state_.padSlots[static_cast<std::size_t>(slot)].presses; }
  void setPressCount(int slot, int count);
  const PadSlot& slotItem(int slot) const { return state_.padSlots[static_cast<std::size_t>(slot)].item; }
  // The slot has an item with a price: a press on it can be written.
  bool slotSells(int slot) const;
  // No quantity waits for the option frame's line (lblChangeID, lblChangeTax,
  // lblChangeSaleP and lblChangeQnt emptied).
  void clearPendingQuantity();
  // The ticket's invoice number on the sales screen in use (0 without one).
  std::int64_t invoice();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  PadLostLine& lostLine();  // the app's, asked by the next item press and every road out
  bool settledToLeave();  // false, its box shown, while the server can't tell of lostLine()
  // The lost line found stored: the ticket's state as read follows it.
  void followStoredLine();
  void layoutControls();  // quick_design.cpp
  void layoutOptions();   // quick_options_design.cpp
  void bindOptionEvents();
  void loadSizes(const std::string& plateId);
  void prefetchOptions(Database& db, const std::string& plateId);
  bool captureQuantity();
  bool acceptExtraPrices();  // false, with the message shown, for a chosen extra's price out of range
  void beginOptions(bool newLine, bool combination);
  void loadSubmenu(const std::string& plateId);
  bool writeChosenRows(std::int64_t targetLine);  // false when the write failed
  void closeOptions();
  // After a delete of lines: the sales screen and the grid refreshed, and a
  // window over a line gone closed with it (CloseWindowsOverGoneLines).
  void showLinesGone(const char* source);
  void bindEvents();
  void fillSlots(const std::string& menuId);  // quick_slots.cpp
  bool editGuard();        // the option frame is open: says so, true
  // What became of a line write of the pad: done (or nothing left to do),
  // failed with its error shown, refused by its line changed at another
  // terminal (told), or by its ticket so changed (told, the pad closed).
  enum class LineWrite { Done, Failed, LineChanged, Refused };
  LineWrite changeQuantity(std::int64_t lineId, double quantity);
  // The line as the grid shows it, for a write that rests on it; none for
  // a line the grid lacks.
  std::optional<ShownLine> shownLine(std::int64_t lineId) const;
  // What the lines `roots` and every line below them come to as the grid
  // shows them; none when a root is not shown.
  std::optional<std::int64_t> shownTreesCents(std::span<const std::int64_t> roots) const;
  // A line write's outcome told: the line changed elsewhere, or its ticket.
  LineWrite toldOf(LineRewrite written, std::int64_t ticket, const std::optional<TicketState>& readAs);
  // Deletes the line and the lines under it, only while it stands as the
  // grid shows it; the checks and the delete in one transaction, so that no
  // other till's payment or void comes between them.
  LineWrite deleteLineTree(const char* source, std::int64_t lineId);
  // After a line write that stored nothing: the sales screen and the grid as
  // the database holds them, the chosen line still chosen while it stands;
  // after a failed write the typed quantity kept, so that the press can be
  // made again.
  void showChosenLineAsStored(const char* source, bool keepTyped);
  bool finish();           // FINISH; false when the pad was not finished
  bool writeCounted();     // the finish steps 1 to 3; false for no ticket
  // The pad's state, typed: the slots, the tab strip, the grid's chosen line
  // and the option frame's rows and steps. The buttons and hidden labels
  // named beside them only show them; draw() paints the hidden labels.
  struct State {
    // The option frame is on a line written by its own item press: Cancel
    // takes that line away; on a line taken up from the grid it keeps it.
    bool optionsOnNewLine = false;
    bool pizzaOnNewLine = false;  // the same for the pizza frame
    std::vector<std::int64_t> optionLinesWritten;  // while the frame is open

    struct SlotValues {
      PadSlot item;
      int presses = 0;
    };
    std::array<SlotValues, kQuickSlots + 1> padSlots{};
    // The menu's tab captions, drawn on cmdTab(1) to (16); the half of the
    // tab strip shown, drawn on PAGE 1 / PAGE 2 (-1 before the load).
    std::array<std::string, 17> tabCaptions{};
    int tabHalf = -1;
    int chosenRow = 0;            // lblX: the grid row taken up
    std::int64_t chosenLine = 0;  // lblQInvoice: its line
    bool lineChosen = false;      // lblQUpdate "Yes"
    std::string chosenQuantity;   // lblPrevQ: its quantity as the grid shows it
    // A quantity typed in the option frame for its line, applied on NEXT >>
    // (lblChangeID, lblChangeQnt).
    std::int64_t pendingLine = 0;
    double pendingQuantity = 0;
    std::string pendingTax, pendingPrice;  // lblChangeTax, lblChangeSaleP: the line's, as read
    // The option frame's rows: 0 the item or meal itself, 1 to 6 a
    // combination's parts (lblComboID, lblSubmenu, lblCMenu, lblXCombo).
    struct OptionRow {
      std::int64_t lineId = 0;  // its ticket line
      std::string submenu;      // its Submenu, as stored
      std::string menu;         // its menu item, as stored
      std::int64_t group = 0;   // a part's alternatives (tblcombo), 0 for none
      std::string item;         // a part's name as its button cmdCSItem(row) shows it
      std::string itemRead;     // a part's line's Item as stored, as read: a swap writes only while it stands so
    };
    std::array<OptionRow, 7> optionRows{};
    bool combination = false;     // lblComboF "T": the frame is on a combination meal
    std::int64_t itemLine = 0;    // lblSID: the line the modifier lines go under
    std::string rowPlate;         // lblPlateID: the menu item whose pages are shown
    std::int64_t rowLine = 0;     // lblSMID: the row's line, which they sort under
    std::string rowSubmenu;       // lblSMSubmenu: that line's Submenu
    bool rowTaxed = false;        // lblSMTax "T"
    bool sized = false;           // lblSize "Yes": the item waits for its size
    int chosenSize = -1;          // the size button lit (0 small ... 4 extra large), -1 none
    bool optionsOpen = false;     // the option frame Frame2(0) is shown
    bool sizeWait = false;        // Label2(1): the pages wait for a size
    bool groupCounted = false;    // Check1: FINISH writes a slot's presses as one line
    int openRow = -1;             // the combination row lit: 0 the meal (cmdUpdateMS), 1-6 a part, -1 none
    bool mealRowOpen = false;     // labelSM1 "cmdUpdateMS": the meal's own row is open, not a part
    int partRow = 0;              // lblindex: the combination row open
    int prepRow = 0;              // lblPrepID: the preparation the MIX page is open for
    std::array<std::string, 25> mixes{};  // cmdMix(1) to (24): the mix items of the definition
    std::string mixItem;                  // lblMixItem: the mix item picked
    std::string mealItem;                 // cmdUpdateMS: the meal's item text
    std::array<std::string, 24> partOptions{};  // cmdCSSelect(0) to (23): the open part's alternatives
    std::string pickedOption;             // lblItem: the alternative picked
    // lblCSCombi: the item text the sales screen's choice takes, the size's tag on it.
    std::string comboText;
  };
  State state_;
  // Whether the opening read the menu's tabs and items (else the pad closes unused).
  bool menuRead_ = false;
  void draw();
  void bindPizzaEvents();
  void chooseLine(std::int64_t id);  // a grid line taken up: lblQInvoice, lblQUpdate "Yes"
  void markSized(bool sized);        // lblSize "Yes" / "No"
  void setTabCaption(int tab, const std::string& caption);
  void showOptionFrame(bool open);
  void drawSizeWait(bool waiting);
  void drawOpenRow(int row);
  void showComboText(const std::string& text);
};

}  // namespace kelvaro
