// The sales screen: one window in two layouts, fraSales2 (1024 x 768 and
// wider) and fraSales1 (800 x 600), the one in use named by frmCurrentSales;
// both layouts carry the same control names, and a control one layout lacks
// is a null control there (writes do nothing, reads are empty). Other areas
// drive it through the calls of sale_calls.h. The screen shows the sale in progress (invoice number,
// banner, header, the logged-in employee, totals and the grid); other
// windows read it as the typed SaleInProgress (sale_in_progress.h), which
// the screen in use hands on from its own typed state at every draw.
//
// The handlers are split by topic: sales_screen.cpp (opening, closing, clock,
// indicators), sales_login.cpp, new_sale.cpp, item_source.cpp,
// sales_commands.cpp (side buttons and menus) and sales_keys.cpp.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock_face.h"
#include "platform/forms/forms.h"
#include "sales/report_calls.h"
#include "sales/sale_lines_grid.h"
#include "sales/sale_in_progress.h"

namespace kelvaro {

class App;
struct CheckoutTicket;

enum class SalesLayout { Small, Wide };  // fraSales1 800 x 600, fraSales2 1024 x 768

// The banners of an open ticket (Label41).
inline constexpr std::string_view kNewSaleBanner =
    "----------------------------------------------  NEW SALE "
    "------------------------------------------------------";
inline constexpr std::string_view kEditSaleBanner =
    "----------------------------------------------  EDIT SALE "
    "----------------------------------------------------";
// The title of a box that refuses a command while a ticket is on the screen.
inline constexpr const char* kTicketOpenTitle = "Ticket Open";

inline constexpr Color kFoodItemColor{0xFFFFC0};  // item source switch, restaurant
inline constexpr Color kInvItemColor{0xFFE0C0};   // item source switch, retail

class SalesScreen : public Form {
 public:
  App& app() const { return *Form::app(); }
  SalesLayout layout() const { return layout_; }
  bool wide() const { return layout_ == SalesLayout::Wide; }

 private:
  const SalesLayout layout_;
  // This form for a control of both layouts and of this one; null otherwise.
  Form* wideOnly() { return layout_ == SalesLayout::Wide ? this : nullptr; }
  Form* smallOnly() { return layout_ == SalesLayout::Small ? this : nullptr; }

 public:
  // Sale header and banner
  Label Label41{this, "Label41"};
  TextBox txtSInvoice{this, "txtSInvoice"};
  Label lblDate{this, "lblDate"};
  Label lblTime{this, "lblTime"};
  Label lblServer{this, "lblServer"};
  Label lblSaleType{this, "lblSaleType"};
  Label lblCustomer{this, "lblCustomer"};
  Label lblCustomer2{wideOnly(), "lblCustomer2"};
  Label lblPhone{wideOnly(), "lblPhone"};
  Label lblPayMethod{this, "lblPayMethod"};
  Label lblPayment{wideOnly(), "lblPayment"};
  Label lblStatus{this, "lblStatus"};
  Label lblCancel{this, "lblCancel"};
  Label lblRefund{this, "lblRefund"};
  Label lblReturn{wideOnly(), "lblReturn"};

  // Log-in block
  TextBox txtEmpID{this, "txtEmpID"};
  Label lblEmpidLabel{wideOnly(), "lblEmpidLabel"};
  Label Label10{wideOnly(), "Label10"};
  Label lblEmployee{this, "lblEmployee"};
  Label lblEmpID{this, "lblEmpID"};
  CommandButton cmdLogin{this, "cmdLogin"};
  CommandButton cmdEmpID{this, "cmdEmpID"};
  CommandButton cmdMgr{this, "cmdMgr"};
  CheckBox Check1{this, "Check1"};
  CommandButton cmdMng{this, "cmdMng"};
  CommandButton cmdClockin{this, "cmdClockin"};

  // Line entry
  ComboBox cboSItem{this, "cboSItem"};
  Label Label2{this, "Label2"};
  Label Label3{this, "Label3"};
  Label Label4{this, "Label4"};
  TextBox txtsUnitCost{this, "txtsUnitCost"};
  TextBox txtsQuantity{this, "txtsQuantity"};
  Label Label8{this, "Label8"};
  TextBox txtItemID{this, "txtItemID"};
  CommandButton cmdGo{this, "cmdGo"};
  Label lblOnhand{this, "lblOnhand"};
  Label lblSOnhand{this, "lblSOnhand"};
  TextBox txtNote{this, "txtNote"};
  CommandButton cmdSAdd{this, "cmdSAdd"};
  CommandButton cmdSDelete{this, "cmdSDelete"};
  CommandButton cmdSClear{this, "cmdSClear"};
  CommandButton cmdDeleteAll{wideOnly(), "cmdDeleteAll"};
  CommandButton cmdSubmenu{this, "cmdSubmenu"};
  CommandButton cmdCombo{this, "cmdCombo"};
  ComboBox cboCombo{this, "cboCombo"};
  Label Label6{this, "Label6"};
  Frame Frame2{this, "Frame2"};
  // Each size button stands over its option (made later, it lies on top).
  OptionButton optSmall{wideOnly(), "optSmall"};
  OptionButton optMedium{wideOnly(), "optMedium"};
  OptionButton optRegular{wideOnly(), "optRegular"};
  OptionButton optLarge{wideOnly(), "optLarge"};
  OptionButton optXlarge{wideOnly(), "optXlarge"};
  CommandButton cmdSmall{wideOnly(), "cmdSmall"};
  CommandButton cmdMedium{wideOnly(), "cmdMedium"};
  CommandButton cmdRegular{wideOnly(), "cmdRegular"};
  CommandButton cmdLarge{wideOnly(), "cmdLarge"};
  CommandButton cmdXlarge{wideOnly(), "cmdXlarge"};
  OptionButton Option1{smallOnly(), "Option1"};
  OptionButton Option2{smallOnly(), "Option2"};
  OptionButton Option3{smallOnly(), "Option3"};
  OptionButton Option4{smallOnly(), "Option4"};
  OptionButton Option5{smallOnly(), "Option5"};
  Grid flxg{this, "flxg"};
  // The grid's lines, typed, in its order: data row r is gridLines[r - 1]
  // (ShowSaleLines and the return view fill both).
  std::vector<SaleGridLine> gridLines;
  bool showsLine(std::int64_t line) const;  // a line of that ID is among them (line_options.cpp)
  // What the line and every line below it come to as shown; none when it
  // is not shown (line_delete.cpp).
  std::optional<std::int64_t> shownTreeCents(std::int64_t line) const;
  CommandButton cmdUp{wideOnly(), "cmdUp"};
  CommandButton cmdDown{wideOnly(), "cmdDown"};
  // Hidden carriers of the line being entered or edited.
  Label lblItemID{this, "lblItemID"};
  Label lblParent{this, "lblParent"};
  Label lblSID{this, "lblSID"};
  Label lblCost{this, "lblCost"};
  Label lblUnit2{this, "lblUnit2"};
  Label lblTax{this, "lblTax"};
  Label lblSubmenu{this, "lblSubmenu"};
  Label lblQuick{this, "lblQuick"};
  TextBox txtSUnit{this, "txtSUnit"};
  TextBox txtSSaleUnit{this, "txtSSaleUnit"};
  Label Label1{smallOnly(), "Label1"};

  // Ticket actions
  CommandButton cmdNewSale{this, "cmdNewSale"};
  CommandButton cmdQMenu{this, "cmdQMenu"};
  CommandButton cmdMenu2{wideOnly(), "cmdMenu2"};
  CommandButton cmdMem{this, "cmdMem"};
  Shape Shape8{wideOnly(), "Shape8"};
  CommandButton cmdRest{this, "cmdRest"};
  CommandButton cmdPending{this, "cmdPending"};
  CommandButton cmdDispatch{wideOnly(), "cmdDispatch"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton cmdPrint2{this, "cmdPrint2"};
  CommandButton cmdReceipt{this, "cmdReceipt"};
  CommandButton cmdLater2{this, "cmdLater2"};
  CommandButton cmdRefund{this, "cmdRefund"};
  CommandButton cmdRefund2{wideOnly(), "cmdRefund2"};
  CommandButton cmdSelectReturn{wideOnly(), "cmdSelectReturn"};
  CommandButton cmdCancelReturn{wideOnly(), "cmdCancelReturn"};
  CommandButton cmdSearch{this, "cmdSearch"};
  CommandButton cmdSearch2{wideOnly(), "cmdSearch2"};
  CommandButton cmdCollect{wideOnly(), "cmdCollect"};
  CommandButton cmdClose{wideOnly(), "cmdClose"};

  // Totals
  Frame Frame1{wideOnly(), "Frame1"};
  Label Label9{wideOnly(), "Label9"};
  Label lblSubTotal{wideOnly(), "lblSubTotal"};
  Label Label7{this, "Label7"};
  Label lblTotalTax{this, "lblTotalTax"};
  Label Label5{this, "Label5"};
  Label lblTotalSales{this, "lblTotalSales"};

  // Clock and order indicators
  Label lblClock{this, "lblClock"};
  Timer tmrClock{this, "tmrClock"};
  Timer tmrClock2{wideOnly(), "tmrClock2"};
  Label lblpickup{wideOnly(), "lblpickup"};
  Label lblChkpickup{wideOnly(), "lblChkpickup"};
  Label lblDelivery{wideOnly(), "lblDelivery"};
  Label lblChkDelivery{wideOnly(), "lblChkDelivery"};
  Label lblschd{wideOnly(), "lblschd"};
  Label lblChkschd{wideOnly(), "lblChkschd"};
  CommandButton cmdChkPickup{wideOnly(), "cmdChkPickup"};
  CommandButton cmdChkDelivery{wideOnly(), "cmdChkDelivery"};
  CommandButton cmdChkSchd{wideOnly(), "cmdChkSchd"};

  // Menus
  Menu mnuFile{this, "mnuFile"};
  Menu mnuDate{this, "mnuDate"};
  Menu mnuPrintWst{this, "mnuPrintWst"};
  Menu mnuMemorize{this, "mnuMemorize"};
  Menu mnuExit{this, "mnuExit"};
  Menu mnuReports{this, "mnuReports"};
  Menu mnuCollect{wideOnly(), "mnuCollect"};
  Menu mnuCustomer{this, "mnuCustomer"};
  Menu mnuPlates{this, "mnuPlates"};
  Menu mnuSales{this, "mnuSales"};
  Menu mnuRefund{this, "mnuRefund"};
  Menu mnuVoid{this, "mnuVoid"};
  Menu mnuItemSales{this, "mnuItemSales"};
  Menu mnuReport{this, "mnuReport"};

  // The log-in caption pair of this layout ("Log IN" / "&Log IN").
  std::string_view logInCaption() const { return wide() ? "Log IN" : "&Log IN"; }
  std::string_view logOutCaption() const { return wide() ? "Log OUT" : "&Log OUT"; }
  // The refund key's caption with no ticket on the screen, as designed.
  std::string_view idleRefundCaption() const { return wide() ? "&Return" : "&REFUND"; }
  // Somebody is logged in / a ticket is open.
  bool loggedIn() const { return !employeeName_.empty(); }
  bool ticketOpen() const { return sale().open(); }
  // The sale in progress this screen shows, as the screen in use keeps it.
  const SaleInProgress& sale() const;
  // The screen's own state of the sale: the marks, the header, the invoice,
  // the amounts (sale_in_progress.h). The writers there change it through
  // change(), which draws the screen from it.
  const SaleScreenState& state() const { return state_; }
  template <std::invocable<SaleScreenState&> F>
  void change(F&& edit) {
    edit(state_);
    draw();
  }
  // Paints the banner, the refund key, the hidden labels, the header, the
  // invoice box, Select Item and the amounts from the state, and hands the
  // sale on to the App's SaleInProgress while this is the screen in use.
  void draw();
  // The ticket as check-out copies it (checkout_handoff.cpp).
  CheckoutTicket checkoutTicket() const;
  // Disables this window after it has shown another one by name; a window
  // not built yet opens nothing and leaves this one enabled. The window, or
  // null when it does not exist.
  Form* showAndWait(std::string_view formName);
  // The same for a window at hand, given back for its typed members.
  template <std::derived_from<Form> W>
  W& showAndWait(W& window) {
    window.show();
    disableUnder(window);
    return window;
  }

  // Opening, clock and indicators (sales_screen.cpp)
  void tmrClock_Timer();
  void tmrClock2_Timer();
  void cmdChkPickup_Click();
  void cmdChkDelivery_Click();
  void cmdChkSchd_Click();
  void txtEmpID_Click();
  void txtEmpID_KeyUp(int& keyCode, int shift);
  void txtEmpID_GotFocus();
  void txtSInvoice_Click();
  void txtSInvoice_KeyUp(int& keyCode, int shift);
  void Label4_Click();
  void flxg_DblClick();
  // Log-in (sales_login.cpp)
  void cmdLogin_Click();
  void cmdEmpID_Click();
  void cmdMgr_Click();
  void Check1_Click();
  void cmdMng_Click();
  void cmdClockin_Click();
  void cmdDispatch_Click();
  // NEW SALE (new_sale.cpp)
  void cmdNewSale_Click();
  void cmdMem_Click();
  // Item source (item_source.cpp)
  void SetUpItemSource();
  void cmdRest_Click();
  // Side commands (sales_commands.cpp)
  void cmdPending_Click();
  void cmdQMenu_Click();
  void cmdMenu2_Click();
  void cmdSearch_Click();
  // Search's work for a number as typed (a ticket's number, or on the wide
  // layout text that opens the customer search). A ticket opened to be
  // worked on that was never finished opens pending, for check-out; one
  // searched for only to be printed (the dispatch, a kitchen reprint) opens
  // finished, as every other ticket does.
  enum class SearchedFor { Opening, Printing };
  void searchTicket(const std::string& number, SearchedFor purpose = SearchedFor::Opening);
  void cmdSearch2_Click();
  void cmdCollect_Click();
  void cmdClose_Click();
  // Line entry (line_entry.cpp): pads, Enter keys, the item pick and look-up
  void EntryBox_Click(TextBox& box);
  void txtItemID_KeyUp(int& keyCode, int shift);
  void txtsUnitCost_KeyUp(int& keyCode, int shift);
  void txtsQuantity_KeyUp(int& keyCode, int shift);
  void txtNote_KeyUp(int& keyCode, int shift);
  void cboSItem_Click();
  void cboSItem_KeyUp(int& keyCode, int shift);
  void Label8_Click();
  void cmdGo_Click();
  void cboCombo_Click();
  // Add Item / Update Item (line_write.cpp)
  void cmdSAdd_Click();
  // Line selection (line_select.cpp)
  void flxg_Click();
  void flxg_RowColChange();
  void flxg_MouseDown();
  void cmdUp_Click();
  void cmdDown_Click();
  // Delete, Clear, Delete All (line_delete.cpp)
  void cmdSDelete_Click();
  void cmdSClear_Click();
  void cmdDeleteAll_Click();
  // Item options (line_options.cpp): modifiers, combination parts, sizes
  void cmdSubmenu_Click();
  void cmdCombo_Click();
  void SizeOption_Click(int size);  // 0 small ... 4 extra large
  void SizeButton_Click(int size);
  OptionButton& sizeOption(int size);
  CommandButton& sizeButton(int size);
  // Check-out, bill later and print hand-offs (checkout_handoff.cpp) and
  // the kitchen ticket (kitchen_ticket.cpp)
  void cmdReceipt_Click();
  void cmdLater2_Click();
  void cmdRefund_Click();  // refund_start.cpp, with cmdRefund2_Click
  void cmdRefund2_Click();
  void cmdPrint_Click() { printTicket({}); }
  void cmdPrint2_Click() { printKitchenTicket({}); }
  // The same with the kitchen ticket printed so: true when it printed.
  bool printTicket(const KitchenPrint& how);
  bool printKitchenTicket(const KitchenPrint& how);
  // Partial returns (return_lines.cpp)
  void cmdSelectReturn_Click();
  void cmdCancelReturn_Click();
  // Menu commands (sales_commands.cpp)
  void mnuDate_Click();
  void mnuPrintWst_Click();
  void mnuMemorize_Click();
  void mnuExit_Click();
  void mnuCustomer_Click();
  void mnuPlates_Click();
  void mnuSales_Click();
  void mnuRefund_Click();
  void mnuVoid_Click();
  void mnuItemSales_Click();
  void mnuReport_Click();

  // The line entry, the ticket's end, the item source and the log-in as
  // typed values. Their writers draw the keys and labels that show them
  // (lblSID, lblParent, lblSubmenu, lblTax, lblCost, lblSOnhand, cmdSAdd,
  // lblCancel, lblStatus, cmdRest, lblEmpID, lblEmployee, lblPhone,
  // cmdLogin); those are never read back.
  enum class EntryMode { Add, Update };                // cmdSAdd "Add Item" / "Update Item"
  enum class TicketEnd { None, Complete, Cancelled };  // lblCancel "", "Complete", "True"
  enum class ItemSource { Food, Inventory };           // cmdRest "FOOD ITEM" / "INV. ITEM"
  // The stored ticket being opened: billed later or finished (lblStatus
  // "Pending" / "Finished"; empty when none).
  enum class TicketStatus { None, Pending, Finished };
  // The line in the entry: the grid line selected last (its ID, Parent and
  // Submenu as stored), the cost of the item picked and the stock shown.
  struct EntryLine {
    std::int64_t id = 0;
    std::int64_t parent = 0;  // above 0: a line under another line
    std::string submenu;      // the menu item its modifiers come from, as stored
    bool taxed = false;       // the item's or line's tax flag reads "T"
    double unitCost = 0;      // as the item stores it, fractions of a cent kept
    double onHand = 0;        // 0 while no stock shows
    std::string itemCode;     // retail: the item's code (ItemID) a written line stores as its ParentID
    std::optional<std::int64_t> stockItem;  // retail: the item's ID, whose stock a written line moves
    std::string unit;         // the unit a written line stores (txtSUnit shows it)
    // The selected line's quantity and Item as stored and its price as shown,
    // as read: Update Item (a part's swap) writes only while it stands so.
    double quantityRead = 0;
    std::string unitPriceRead;
    std::string itemRead;
  };
  const EntryLine& entryLine() const { return atHand_.entryLine; }
  EntryMode entryMode() const { return atHand_.entryMode; }
  TicketEnd ticketEnd() const { return atHand_.ticketEnd; }
  // Another ticket, or none, on the screen (ShowInvoice): nothing of the one
  // before stays, neither its entry, nor its end, nor the picks of its grid
  // and of the order pad.
  void startTicket();
  // The entry loaded from a grid line the screen no longer shows is emptied
  // (CloseWindowsOverGoneLines): no press writes onto a line gone.
  void dropEntryOverGoneLine();
  TicketStatus ticketStatus() const { return ticketStatus_; }
  ItemSource itemSource() const { return itemSource_; }
  std::optional<std::int64_t> loggedInEmployee() const { return employee_; }  // none: nobody
  const std::string& loggedInName() const { return employeeName_; }          // lblEmployee
  // The employee whose sale must find her still on sales duty: none for the
  // manager's log-in (or nobody).
  std::optional<std::int64_t> sellingEmployee() const { return manager_ ? std::nullopt : employee_; }
  // A write found the employee off sales duty (closed out at another
  // terminal, or here): she is told and logged out (sales_login.cpp).
  void refuseOffDuty();
  // That employee was closed out on this terminal: logged out when she is
  // the one logged in, at once, or when the open ticket is left.
  void closedOutHere(std::int64_t empId);
  // The open ticket left the screen (ShowSaleMode): a log-out kept for it is done.
  void ticketLeft();
  void showSelectedLine(const SaleGridLine& line);  // line_select.cpp
  void showItemCost(const Variant& cost);           // line_entry.cpp
  void showTaxFlag(const std::string& flag);        // "T" taxed, as stored
  void showStock(std::optional<double> onHand);     // none empties the stock label
  void showItemCode(const std::string& code, std::optional<std::int64_t> item = std::nullopt);  // retail: lblItemID
  void showUnit(const std::string& unit);           // txtSUnit
  void showEntryMode(EntryMode mode);
  void showTicketEnd(TicketEnd end);                // sales_commands.cpp
  void showTicketStatus(TicketStatus status);       // sales_commands.cpp
  void showItemSource(ItemSource source);           // item_source.cpp
  void showLoggedIn(std::int64_t empId, const std::string& employee);  // sales_login.cpp
  void showCustomerPhone(const std::string& phone);                     // sale_calls.cpp

 private:
  // What the screen holds beside the sale for the ticket it shows: the
  // entry, the ticket's end and the grid's picks. Another ticket or none on
  // the screen replaces it whole (startTicket); a line deleted takes the
  // entry over it with it (dropEntryOverGoneLine).
  struct AtHand {
    EntryLine entryLine;
    EntryMode entryMode = EntryMode::Add;
    TicketEnd ticketEnd = TicketEnd::None;
    bool pickedSinceSelection = false;   // an item was picked after the line selection
    bool lineLoadedByRowChange = false;  // the grid's row change loaded the line its click then selects
  };
  AtHand atHand_;
  TicketStatus ticketStatus_ = TicketStatus::None;
  ItemSource itemSource_ = ItemSource::Food;
  std::optional<std::int64_t> employee_;
  bool manager_ = false;  // the manager logged in (by password), not an employee
  // The employee logged in was closed out on this terminal: she is logged
  // out as soon as no ticket is open, and a refusal meanwhile says so.
  bool closedOutHere_ = false;
  std::string employeeName_;
  std::string customerPhone_;

 protected:
  SalesScreen(std::string name, SalesLayout layout);
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_KeyPress(int& keyAscii) override;         // sales_keys.cpp
  void Form_KeyUp(int& keyCode, int shift) override;  // sales_keys.cpp

 private:
  void layoutControls();  // sales_layout.cpp
  void layoutMenus();
  void bindEvents();
  void showPeriodReport(SalesListing listing);
  bool requireRestaurant();
  bool retailMode() const;      // the business type, trimmed, is "Retail"
  bool restaurantMode() const;  // the business type, trimmed, is "Restaurant"
  void deleteOperation();       // Delete's work, also while the button is disabled
  void emptyEntry();            // the entry fields after a written line
  void emptyLineTexts();        // item, unit, price, quantity, customer, pay method
  void hideItemOptions();       // size frame, part list and Edit Menu Item
  void clearItemOptions();      // the same, the part list emptied too
  void leaveNoTicket();         // the refund key idle, File and Open enabled
  void moveSelection(bool up);  // UP and DWN
  void loadSelectedLine();      // the line selection of the grid's selected row
  void showLoggedOut();  // nobody logged in: ID box shown, Log IN
  void handRefundToCheckout();  // check-out opened in refund mode for the open ticket
  void sayKeptPending(std::int64_t invoice);  // the small layout's word after Bill Later
  TimeOfDayLabel clockShown_{lblClock};
  SaleScreenState state_;
  bool shown_ = false;   // loaded: the sale is handed on while this is the screen in use
  bool inUse() const;    // loaded and named by frmCurrentSales
  void startShowing();   // on load: the App's sale follows this screen
  void stopShowing();    // on unload: the App's sale empties
  void keepDesignedHeader();  // the header as the layout designed its labels
  bool focusItemIdOnShow_ = false;      // retail: the Item ID box takes the focus when the window shows
  void drawEntry();  // the entry's boxes and labels from the emptied entry, the item options hidden
};

class fraSales2 : public SalesScreen {
 public:
  fraSales2() : SalesScreen("fraSales2", SalesLayout::Wide) {}
};

class fraSales1 : public SalesScreen {
 public:
  fraSales1() : SalesScreen("fraSales1", SalesLayout::Small) {}
};

// The sales screen in use (frmCurrentSales), loading it on first use; null
// while its layout is not chosen.
SalesScreen* CurrentSales(App& app);
// The sales screen in use only when it is loaded.
SalesScreen* LoadedSales(App& app);
// Closes, by its own close, the option window (modifiers, pizza) over a
// ticket line the sales screen no longer shows: a window over a line closes
// with its line. Run after a delete of lines and the screen's refresh.
void CloseWindowsOverGoneLines(App& app);

}  // namespace kelvaro
